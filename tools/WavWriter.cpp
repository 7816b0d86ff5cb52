/*
 * Builds 16-bit PCM WAV files in memory, from given samples or from silence, and writes a silent
 * WAV to disk whose data is a sparse hole. Each file is assembled with riff, chunk and fmtBody.
 */
#include "WavWriter.h"

#include "FileBytes.h"

#include <QFile>

#include <vector>

namespace vornika {

QByteArray pcm16(std::span<const std::int16_t> samples)
{
    QByteArray out(qsizetype(samples.size() * sizeof(std::int16_t)), Qt::Uninitialized);
    qToLittleEndian<std::int16_t>(samples.data(), qsizetype(samples.size()), out.data());
    return out;
}

QByteArray wavFile(std::span<const std::int16_t> samples, int sampleRate, int channels)
{
    return riff({chunk("fmt ", fmtBody({.channels = channels, .rate = sampleRate})), chunk("data", pcm16(samples))});
}

QByteArray silentWav(int milliseconds, int sampleRate)
{
    // The 64-bit product keeps sampleRate times milliseconds from overflowing int; for example,
    // 8000 Hz and 250 ms give 2000 samples.
    const std::vector<std::int16_t> silence(std::size_t(std::int64_t(sampleRate) * milliseconds / 1000), 0);
    return wavFile(silence, sampleRate);
}

bool writeSparseSilentWav(const QString &path, qint64 dataBytes)
{
    // The declared RIFF size is the 4-byte WAVE tag, the fmt chunk's 8-byte header and 16-byte
    // body, the data chunk's 8-byte header and the samples.
    const QByteArray header
        = riff({chunk("fmt ", fmtBody({})), chunk("data", {}, dataBytes)}, 4 + 8 + 16 + 8 + dataBytes);
    QFile file(path);
    // The resize runs only after a full header write, and it extends the file with zeros past the
    // header.
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size()
        && file.resize(header.size() + dataBytes);
}

} // namespace vornika
