#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>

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

// Reads a RIFF WAVE header from the start of a file of fileSize bytes. Every chunk up to and
// including the sample data must lie inside the file, and the format must be one a wave device
// plays (PCM or float, 1 to 8 channels, a real rate and sample size).
WavCheck parseWavHeader(QByteArrayView head, std::int64_t fileSize);

// Checks the file at path before the media pipeline sees it, so that a wrong file is reported
// plainly instead of half-playing.
WavCheck checkWavFile(const QString &path);

} // namespace vornika
