#include "WavWriter.h"

#include "LittleEndian.h"

#include <vector>

namespace vornika {

QByteArray wavFile(std::span<const std::int16_t> samples, int sampleRate, int channels)
{
    const auto dataBytes = std::uint32_t(samples.size() * sizeof(std::int16_t));
    QByteArray out;
    out.reserve(qsizetype(44 + dataBytes));
    out.append("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, std::uint16_t(channels));
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate * channels * 2));
    put16(out, std::uint16_t(channels * 2));
    put16(out, 16);
    out.append("data", 4);
    put32(out, dataBytes);
    for (const std::int16_t sample : samples)
        put16(out, std::uint16_t(sample));
    return out;
}

QByteArray silentWav(int milliseconds, int sampleRate)
{
    const std::vector<std::int16_t> silence(std::size_t(std::int64_t(sampleRate) * milliseconds / 1000), 0);
    return wavFile(silence, sampleRate);
}

} // namespace vornika
