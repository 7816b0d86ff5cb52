/*
 * Turns a position variant into a 32-bit integer for the cue walk. A missing result stops that
 * tick's walk.
 */
#include "CueWalk.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace vornika {

std::optional<std::int32_t> toInt32Position(const QVariant &value)
{
    // An empty variant counts as position 0, so a Below cue such as 2180 passes.
    if (!value.isValid() || value.isNull())
        return 0;

    // A double holds every 32-bit integer exactly, so these bounds compare exactly.
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();

    switch (value.typeId()) {
    case QMetaType::Int: return value.toInt();
    case QMetaType::LongLong: {
        const qlonglong whole = value.toLongLong();
        if (whole < qlonglong(lowest) || whole > qlonglong(highest))
            return std::nullopt;
        return std::int32_t(whole);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return std::nullopt;
        // The default rounding mode is to nearest with ties to even, as the conversion asks.
        const double rounded = std::nearbyint(number);
        // The range check runs after rounding. For example, 2147483647.6 rounds to 2147483648,
        // which is above highest and gives nothing.
        if (rounded < lowest || rounded > highest)
            return std::nullopt;
        return std::int32_t(rounded);
    }
    // Any other type, such as a string, gives nothing.
    default: return std::nullopt;
    }
}

} // namespace vornika
