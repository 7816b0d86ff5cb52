#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>

namespace vornika {

// A complete 16-bit PCM WAV file (RIFF header, fmt and data chunks) holding these samples,
// interleaved when channels > 1.
QByteArray wavFile(std::span<const std::int16_t> samples, int sampleRate, int channels = 1);

// Silence of the given length, as a WAV file.
QByteArray silentWav(int milliseconds, int sampleRate = 8000);

} // namespace vornika
