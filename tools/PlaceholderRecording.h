#pragma once

#include "SurahContent.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <vector>

namespace vornika {

inline constexpr int kPlaceholderSampleRate = 11025;
// Silence after the last cue mark, so the last verse stays on screen a while.
inline constexpr int kPlaceholderTailMs = 3000;
inline constexpr int kChimeMs = 400;
// Raised whenever the placeholder file changes. Builds before the file carried its own chunk wrote
// what counts as generation 0 (see unmarkedPlaceholderFile).
inline constexpr std::uint32_t kPlaceholderGeneration = 1;
// The chunk that marks a placeholder stands within this many bytes from the start of its file.
inline constexpr qsizetype kPlaceholderHeadBytes = 4096;

// The playback position, in ms, from which each cue shows: 0 for a Below cue, else its threshold.
std::vector<std::int32_t> cueMarks(std::span<const VerseCue> cues);

// A stand-in for a recitation: 16-bit mono silence with a soft chime at every cue mark, lasting
// kPlaceholderTailMs past the last mark.
std::vector<std::int16_t> placeholderRecording(std::span<const VerseCue> cues, int sampleRate = kPlaceholderSampleRate);

// The samples as the WAV file the build writes: 16-bit mono PCM at kPlaceholderSampleRate, with a
// chunk of its own before the samples naming the file a placeholder of that generation and sealing
// it with a digest of all its bytes, so that no edit of the file passes for a placeholder.
QByteArray sealedPlaceholder(std::span<const std::int16_t> samples, std::uint32_t generation = kPlaceholderGeneration);

// What builds wrote before the marking chunk: the same samples under the plain 44-byte header.
QByteArray unmarkedPlaceholder(std::span<const std::int16_t> samples);

// Whether a file's first bytes carry the marking chunk, sealed or not.
bool carriesPlaceholderChunk(QByteArrayView head);

// Whether a whole file carries the marking chunk, of any generation, and its seal holds.
bool isSealedPlaceholder(QByteArrayView file);

} // namespace vornika
