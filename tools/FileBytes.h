#pragma once

// The bytes of the binary files the tools and the tests write: words in the byte order of their
// format, and RIFF chunks (RIFX, their big-endian twin, for the files a pipeline is asked to refuse).

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <concepts>
#include <cstdint>

namespace vornika {

enum class ByteOrder : std::uint8_t { Little, Big };

template <ByteOrder order = ByteOrder::Little, std::unsigned_integral T> QByteArray word(T value)
{
    QByteArray out(qsizetype(sizeof(T)), Qt::Uninitialized);
    if constexpr (order == ByteOrder::Little)
        qToLittleEndian(value, out.data());
    else
        qToBigEndian(value, out.data());
    return out;
}

inline QByteArray le16(std::uint16_t value) { return word(value); }
inline QByteArray le32(std::uint32_t value) { return word(value); }
inline QByteArray be16(std::uint16_t value) { return word<ByteOrder::Big>(value); }
inline QByteArray be32(std::uint32_t value) { return word<ByteOrder::Big>(value); }

// One chunk: id, stated size (the body's own unless given), body, and a pad byte after an odd body.
template <ByteOrder order = ByteOrder::Little>
QByteArray chunk(const char *id, const QByteArray &body, qint64 statedSize = -1, bool pad = true)
{
    QByteArray out(id, 4);
    out += word<order>(std::uint32_t(statedSize < 0 ? body.size() : statedSize));
    out += body;
    if (pad && body.size() % 2 == 1)
        out += '\0';
    return out;
}

// "RIFF" ("RIFX" big-endian), the stated size (the true one unless given), "WAVE", then the chunks as they are.
template <ByteOrder order = ByteOrder::Little> QByteArray riff(const QList<QByteArray> &chunks, qint64 statedSize = -1)
{
    QByteArray body("WAVE");
    for (const QByteArray &c : chunks)
        body += c;
    return QByteArray(order == ByteOrder::Little ? "RIFF" : "RIFX")
        + word<order>(std::uint32_t(statedSize < 0 ? body.size() : statedSize)) + body;
}

// The fields of a WAVE format chunk.
struct FormatFields {
    int tag = 1; // PCM
    int channels = 1;
    int rate = 8000;
    int bits = 16;
    int blockAlign = -1;  // channels * bits / 8 unless given
    qint64 byteRate = -1; // rate * blockAlign unless given
};

template <ByteOrder order = ByteOrder::Little> QByteArray fmtBody(const FormatFields &f)
{
    const int block = f.blockAlign < 0 ? f.channels * f.bits / 8 : f.blockAlign;
    const qint64 byteRate = f.byteRate < 0 ? qint64(f.rate) * block : f.byteRate;
    return word<order>(std::uint16_t(f.tag)) + word<order>(std::uint16_t(f.channels))
        + word<order>(std::uint32_t(f.rate)) + word<order>(std::uint32_t(byteRate)) + word<order>(std::uint16_t(block))
        + word<order>(std::uint16_t(f.bits));
}

} // namespace vornika
