/*
 * Decides whether a file is a RIFF WAVE recording that the player can handle, and if so gives its
 * format and the byte count of its samples. parseWav walks the chunks through a ReadAt callback
 * that fetches bytes by offset, so the same walk serves an in-memory head of the file
 * (parseWavHeader) and an open file (checkWavFile). The walk stops at the first data chunk that
 * follows a valid fmt chunk, and readFormat judges the fmt body.
 */
#include "WavFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace vornika {

namespace {

// Files with more chunks than this before their samples are not recordings.
constexpr int kMaxChunks = 1024;

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
constexpr int kFormatExtensible = 0xFFFE;
// The extensible fmt body runs to the end of the sub-format tail: the tail starts at offset 26 and
// holds 14 bytes, so it ends at byte 40.
constexpr qsizetype kExtensibleFormatBytes = 40;
// The sub-format GUID of an extensible format is the plain format tag followed by these bytes.
constexpr char kSubFormatTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

std::uint32_t le32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    // Bytes go through unsigned char so a high byte is not sign-extended; 0x10 0x00 0x00 0x00
    // gives 16.
    return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24;
}

int le16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    // The result always lies in 0..65535.
    return u[0] | u[1] << 8;
}

WavCheck notWave() { return {WavProblem::NotWave, {}}; }

// The fmt chunk's body, or false when it describes nothing the pipeline plays.
bool readFormat(const QByteArray &fmt, WavFormat &format)
{
    // The fields read below reach up to offset 15, so a shorter body cannot describe a format.
    if (fmt.size() < 16)
        return false;
    const char *f = fmt.constData();
    int tag = le16(f);
    format.channels = le16(f + 2);
    format.sampleRate = int(le32(f + 4));
    const std::uint32_t byteRate = le32(f + 8);
    const int blockAlign = le16(f + 12);
    format.bitsPerSample = le16(f + 14);
    // The count at offset 16 must cover the extra 22 bytes, and the tag at 24 then stands in for
    // the plain one.
    if (tag == kFormatExtensible) {
        if (fmt.size() < kExtensibleFormatBytes || le16(f + 16) < 22
            || std::memcmp(f + 26, kSubFormatTail, sizeof kSubFormatTail - 1) != 0)
            return false;
        tag = le16(f + 24);
    }
    const int bits = format.bitsPerSample;
    const bool knownSamples = (tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32))
        || (tag == kFormatFloat && bits == 32);
    // For example, 2 channels of 16 bits at 44100 Hz need a blockAlign of 4 and a byteRate of
    // 176400.
    return knownSamples && format.channels >= 1 && format.channels <= 8 && format.sampleRate >= 1000
        && format.sampleRate <= 384000 && blockAlign == format.channels * bits / 8
        && byteRate == std::uint32_t(format.sampleRate) * std::uint32_t(blockAlign);
}

} // namespace

WavCheck parseWav(const ReadAt &read, std::int64_t fileSize)
{
    if (fileSize <= 0)
        return {WavProblem::Empty, {}};
    const QByteArray riff = read(0, 12);
    if (riff.size() < 12 || std::memcmp(riff.constData(), "RIFF", 4) != 0
        || std::memcmp(riff.constData() + 8, "WAVE", 4) != 0)
        return notWave();
    // Writers disagree on the pad byte, so allow one byte of slack at the end.
    const std::int64_t riffEnd = 8 + std::int64_t(le32(riff.constData() + 4));
    // The RIFF size must at least cover its own 12-byte header.
    if (riffEnd < 12 || riffEnd > fileSize + 1)
        return notWave();

    WavFormat format;
    bool haveFormat = false;
    std::int64_t at = 12;
    // Fewer than 8 bytes left for a header, or the chunk limit being reached, ends the walk as
    // NotWave.
    for (int chunks = 0; chunks < kMaxChunks && at + 8 <= fileSize; ++chunks) {
        const QByteArray header = read(at, 8);
        if (header.size() < 8)
            return notWave();
        const std::int64_t size = le32(header.constData() + 4);
        const std::int64_t body = at + 8;
        // A chunk running past the file is refused, so samples cut short fail here.
        if (body + size > fileSize)
            return notWave();
        if (std::memcmp(header.constData(), "fmt ", 4) == 0) {
            // At most 40 bytes are read, and anything beyond them is ignored.
            if (size < 16 || !readFormat(read(body, std::min<std::int64_t>(size, kExtensibleFormatBytes)), format))
                return notWave();
            haveFormat = true;
        } else if (std::memcmp(header.constData(), "data", 4) == 0) {
            // Data before any fmt chunk is refused, and so is data that is too short to hold a
            // single frame.
            if (!haveFormat || size < format.channels * format.bitsPerSample / 8)
                return notWave();
            format.dataBytes = size;
            // Chunks after the data are never read.
            return {WavProblem::None, format};
        }
        // Chunks of odd size are followed by one pad byte.
        at = body + size + (size & 1);
    }
    return notWave();
}

WavCheck parseWavHeader(QByteArrayView head, std::int64_t fileSize)
{
    return parseWav(
        [head](std::int64_t offset, std::int64_t length) {
            // An offset past the head yields an empty read, which the walk treats as a missing
            // header.
            if (offset >= head.size())
                return QByteArray();
            return head.sliced(qsizetype(offset), qsizetype(std::min<std::int64_t>(length, head.size() - offset)))
                .toByteArray();
        },
        fileSize);
}

WavCheck checkWavFile(const QString &path)
{
    const QFileInfo info(path);
    // The file's existence and kind are checked before it is opened, so a missing path and a
    // folder give distinct problems.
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
    return parseWav(
        [&file](std::int64_t offset, std::int64_t length) {
            // A failed seek yields an empty read.
            return file.seek(offset) ? file.read(length) : QByteArray();
        },
        size);
}

} // namespace vornika
