/*
 * Maps each playback failure to the status text the strip shows, taking it from the shared text
 * table. None leaves the view default-constructed and empty, which the header gives as the text
 * for no failure.
 */
#include "PlaybackState.h"

#include "Texts.h"

namespace vornika {

QString failureText(PlaybackFailure failure)
{
    using F = PlaybackFailure;
    std::u16string_view text;
    switch (failure) {
    case F::None: break;
    case F::UnknownDevice: text = texts::kStatusUnknownDevice; break;
    case F::UnknownCommand: text = texts::kStatusUnknownCommand; break;
    case F::NotOpen: text = texts::kStatusNotOpen; break;
    case F::FileMissing: text = texts::kStatusFileMissing; break;
    case F::NotAFile: text = texts::kStatusNotAFile; break;
    case F::Unreadable: text = texts::kStatusUnreadable; break;
    case F::EmptyFile: text = texts::kStatusEmptyFile; break;
    case F::Unsupported: text = texts::kStatusUnsupported; break;
    case F::Playback: text = texts::kStatusPlayback; break;
    case F::Stalled: text = texts::kStatusStalled; break;
    }
    return qstr(text);
}

} // namespace vornika
