// Byte-level pieces of RIFF files for tests that need a recording built wrong on purpose.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace vornika::testing {

inline QByteArray le32(std::uint32_t value)
{
    QByteArray out(4, Qt::Uninitialized);
    qToLittleEndian(value, out.data());
    return out;
}

inline QByteArray le16(std::uint16_t value)
{
    QByteArray out(2, Qt::Uninitialized);
    qToLittleEndian(value, out.data());
    return out;
}

// One chunk: id, stated size (the body's own unless given), body, and a pad byte after an odd body.
inline QByteArray chunk(const char *id, const QByteArray &body, qint64 statedSize = -1, bool pad = true)
{
    QByteArray out(id, 4);
    out += le32(std::uint32_t(statedSize < 0 ? body.size() : statedSize));
    out += body;
    if (pad && body.size() % 2 == 1)
        out += '\0';
    return out;
}

struct FormatFields {
    int tag = 1;
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    int blockAlign = -1;  // channels * bits / 8 unless given
    qint64 byteRate = -1; // rate * blockAlign unless given
};

inline QByteArray fmtBody(const FormatFields &f)
{
    const int block = f.blockAlign < 0 ? f.channels * f.bits / 8 : f.blockAlign;
    const qint64 byteRate = f.byteRate < 0 ? qint64(f.rate) * block : f.byteRate;
    return le16(std::uint16_t(f.tag)) + le16(std::uint16_t(f.channels)) + le32(std::uint32_t(f.rate))
        + le32(std::uint32_t(byteRate)) + le16(std::uint16_t(block)) + le16(std::uint16_t(f.bits));
}

// The 40-byte body of an extensible format whose sub-format is the given plain tag.
inline QByteArray extensibleFmtBody(FormatFields f, int subTag, int cbSize = 22)
{
    f.tag = 0xFFFE;
    return fmtBody(f) + le16(std::uint16_t(cbSize)) + le16(std::uint16_t(f.bits)) + le32(4)
        + le16(std::uint16_t(subTag)) + QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
}

// "RIFF", the stated size (the true one unless given), "WAVE", then the chunks as they are.
inline QByteArray riff(const QList<QByteArray> &chunks, qint64 statedSize = -1)
{
    QByteArray body("WAVE");
    for (const QByteArray &c : chunks)
        body += c;
    return QByteArray("RIFF") + le32(std::uint32_t(statedSize < 0 ? body.size() : statedSize)) + body;
}

inline QByteArray silence(qsizetype bytes) { return QByteArray(bytes, '\0'); }

// A plain 16-bit mono PCM file of 8000 samples a second: a quarter second unless told.
inline QByteArray plainWav(qsizetype dataBytes = 4000)
{
    return riff({chunk("fmt ", fmtBody({})), chunk("data", silence(dataBytes))});
}

} // namespace vornika::testing
