#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

namespace vornika {

enum class WavProblem : std::uint8_t { None, Missing, NotAFile, Unreadable, Empty, NotWave };

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::int64_t dataBytes = 0;
};

struct WavCheck {
    WavProblem problem = WavProblem::None;
    WavFormat format;
};

// Up to length bytes of the file from offset on; fewer at its end or when reading fails.
using ReadAt = std::function<QByteArray(std::int64_t offset, std::int64_t length)>;

// Walks the RIFF WAVE chunks of a file of fileSize bytes, reading each chunk header where it lies,
// so that metadata of any size may come before the format. Every chunk up to and including the
// sample data must lie inside the file, and the format must be one the media pipeline really
// plays: integer PCM of 8 to 32 bits or 32-bit float, plain or extensible, 1 to 8 channels, a real
// rate, and a block size and byte rate that agree with them.
WavCheck parseWav(const ReadAt &read, std::int64_t fileSize);

// The same over the first bytes of a file; a chunk header beyond head counts as missing.
WavCheck parseWavHeader(QByteArrayView head, std::int64_t fileSize);

// Checks the file at path before the media pipeline sees it, so that a wrong file is reported
// plainly instead of half-playing. Anything but a regular file (a folder, a pipe, a device) is
// refused before it is opened, as reading it could block.
WavCheck checkWavFile(const QString &path);

} // namespace vornika
