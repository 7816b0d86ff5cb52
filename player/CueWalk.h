#pragma once

#include "SurahContent.h"

#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vornika {

// A position as an automation variant turns into a 4-byte integer: whole numbers unchanged,
// fractions to the nearest (halves to even), an empty value to 0. Out of range or no number
// gives nothing.
std::optional<std::int32_t> toInt32Position(const QVariant &value);

constexpr bool cuePasses(const VerseCue &cue, std::int32_t position)
{
    return cue.comparison == Comparison::Below ? position < cue.threshold : position > cue.threshold;
}

// Walks every cue in order; each cue reads the position afresh and every passing cue is written,
// so the last passing cue decides what stays shown. readPosition() -> QVariant,
// write(std::size_t cueIndex). Returns false when a read does not convert: the walk stops there,
// with the cues before it already written.
template <class ReadPosition, class Write>
bool walkCues(std::span<const VerseCue> cues, ReadPosition &&readPosition, Write &&write)
{
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const std::optional<std::int32_t> position = toInt32Position(readPosition());
        if (!position)
            return false;
        if (cuePasses(cues[i], *position))
            write(i);
    }
    return true;
}

} // namespace vornika
