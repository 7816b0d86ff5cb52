#pragma once

#include "SurahContent.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vornika {

inline constexpr int kPlaceholderSampleRate = 11025;
// Silence after the last cue mark, so the last verse stays on screen a while.
inline constexpr int kPlaceholderTailMs = 3000;
inline constexpr int kChimeMs = 400;

// The playback position, in ms, from which each cue shows: 0 for a Below cue, else its threshold.
std::vector<std::int32_t> cueMarks(std::span<const VerseCue> cues);

// A stand-in for a recitation: 16-bit mono silence with a soft chime at every cue mark, lasting
// kPlaceholderTailMs past the last mark.
std::vector<std::int16_t> placeholderRecording(std::span<const VerseCue> cues, int sampleRate = kPlaceholderSampleRate);

} // namespace vornika
