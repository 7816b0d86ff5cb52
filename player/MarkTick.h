#pragma once

#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <span>

namespace vornika {

// A mark is passed once the position is above it; the extra millisecond keeps the tick from
// coming before the pipeline itself has passed it.
inline constexpr qint64 kPastMarkMs = 2;

// How long from now, with the position at position, the tick for the next mark is due; none when
// no mark is left. marks are sorted. A mark the last tick had not yet passed still owes a tick,
// even when the position has passed it since: a rescheduling just after the crossing must not
// skip it.
inline std::optional<qint64> nextMarkTickDelay(std::span<const qint64> marks, qint64 lastTickPosition, qint64 position)
{
    const auto next = std::lower_bound(marks.begin(), marks.end(), lastTickPosition);
    if (next == marks.end())
        return std::nullopt;
    return std::max<qint64>(0, *next + kPastMarkMs - position);
}

} // namespace vornika
