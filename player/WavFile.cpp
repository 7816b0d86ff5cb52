#include "WavFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace vornika {

namespace {

constexpr std::int64_t kHeadBytes = 64 * 1024;

std::uint32_t le32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24;
}

std::uint16_t le16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return std::uint16_t(u[0] | u[1] << 8);
}

WavCheck notWave() { return {WavProblem::NotWave, {}}; }

} // namespace

WavCheck parseWavHeader(QByteArrayView head, std::int64_t fileSize)
{
    if (fileSize <= 0)
        return {WavProblem::Empty, {}};
    if (head.size() < 12 || std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "WAVE", 4) != 0)
        return notWave();
    // Writers disagree on the pad byte, so allow one byte of slack at the end.
    const std::int64_t riffEnd = 8 + std::int64_t(le32(head.data() + 4));
    if (riffEnd < 12 || riffEnd > fileSize + 1)
        return notWave();

    WavFormat format;
    bool haveFormat = false;
    std::int64_t at = 12;
    while (at + 8 <= head.size()) {
        const char *chunk = head.data() + at;
        const std::int64_t size = le32(chunk + 4);
        const std::int64_t body = at + 8;
        if (body + size > fileSize)
            return notWave();
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > head.size())
                return notWave();
            const char *f = head.data() + body;
            const int tag = le16(f);
            format.channels = le16(f + 2);
            format.sampleRate = int(le32(f + 4));
            format.bitsPerSample = le16(f + 14);
            const int blockAlign = le16(f + 12);
            const bool knownTag = tag == 1 || tag == 3 || tag == 0xFFFE;
            const bool knownBits = format.bitsPerSample == 8 || format.bitsPerSample == 16
                || format.bitsPerSample == 24 || format.bitsPerSample == 32;
            if (!knownTag || !knownBits || format.channels < 1 || format.channels > 8
                || format.sampleRate < 1000 || format.sampleRate > 384000
                || blockAlign != format.channels * format.bitsPerSample / 8)
                return notWave();
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat || size <= 0)
                return notWave();
            format.dataBytes = size;
            return {WavProblem::None, format};
        }
        at = body + size + (size & 1);
    }
    return notWave();
}

WavCheck checkWavFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {WavProblem::Missing, {}};
    if (!info.isFile())
        return {WavProblem::NotAFile, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {WavProblem::Unreadable, {}};
    const std::int64_t size = file.size();
    if (size == 0)
        return {WavProblem::Empty, {}};
    const QByteArray head = file.read(std::min(size, kHeadBytes));
    return parseWavHeader(head, size);
}

} // namespace vornika
