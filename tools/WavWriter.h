#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace vornika {

// 16-bit samples as the bytes of a WAV file's data chunk.
QByteArray pcm16(std::span<const std::int16_t> samples);

// A complete 16-bit PCM WAV file (RIFF header, fmt and data chunks) holding these samples,
// interleaved when channels > 1.
QByteArray wavFile(std::span<const std::int16_t> samples, int sampleRate, int channels = 1);

// Silence of the given length, as a WAV file.
QByteArray silentWav(int milliseconds, int sampleRate = 8000);

} // namespace vornika
