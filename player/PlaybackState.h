#pragma once

#include <QString>

#include <cstdint>

namespace vornika {

enum class PlaybackMode : std::uint8_t { NotOpen, Stopped, Playing, Paused };

enum class PlaybackFailure : std::uint8_t {
    None,
    UnknownDevice,
    UnknownCommand,
    NotOpen,
    FileMissing,
    NotAFile,
    Unreadable,
    EmptyFile,
    // The media pipeline's own verdicts.
    Unsupported,
    Playback,
    Stalled,
};

// The Arabic status the strip shows for a failure; empty for none.
QString failureText(PlaybackFailure failure);

} // namespace vornika
