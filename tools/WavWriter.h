#pragma once

#include <QByteArray>
#include <QString>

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

// A 16-bit mono 8 kHz WAV file of dataBytes of silence, written sparse: the header is real, the
// samples are a hole that reads as zeros and takes no room on the disk, however far past the 2 GiB
// of a signed 32-bit offset it runs.
bool writeSparseSilentWav(const QString &path, qint64 dataBytes);

} // namespace vornika
