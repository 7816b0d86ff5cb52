#pragma once

#include "SurahContent.h"

#include <QString>

#include <cstdint>
#include <span>

namespace vornika {

enum class Placement : std::uint8_t {
    Written,  // nothing lay there
    Replaced, // a placeholder of an earlier build lay there
    UpToDate, // the placeholder this build writes lay there already
    Kept,     // something else lies there, left as it was
    Failed,
};

struct PlacementResult {
    Placement placement;
    QString why; // for Kept and Failed
};

// Puts the placeholder recording of these cues at path, but only where nothing lies or where the
// file there is a placeholder a build wrote (the one before the marking chunk included). Anything
// else is kept as it is: a user's recording, a folder, a symbolic link (never followed). The file
// appears whole or not at all, and where nothing lay, a file that turns up meanwhile is kept.
PlacementResult placeRecording(const QString &path, std::span<const VerseCue> cues);

} // namespace vornika
