// Recordings of many kinds made at run time, each under a second of silence, for
// asking the media pipeline which of them it plays.
#pragma once

#include "WavBytes.h"

#include <QRandomGenerator>
#include <QString>

#include <vector>

namespace vornika::testing {

struct CraftedRecording {
    QString name;
    QByteArray bytes;
};

inline constexpr int kCraftedMs = 800;

// Silence of a sample format: what a zero sample looks like in it, repeated for every frame.
inline QByteArray frames(int rate, int channels, const QByteArray &zeroSample)
{
    const qsizetype count = qsizetype(rate) * kCraftedMs / 1000 * channels;
    QByteArray out;
    out.reserve(count * zeroSample.size());
    for (qsizetype i = 0; i < count; ++i)
        out += zeroSample;
    return out;
}

// zero: one silent sample; unsigned 8-bit or zero bytes unless given.
inline QByteArray pcmFile(FormatFields f, std::initializer_list<QByteArray> before = {}, QByteArray zero = {})
{
    if (zero.isEmpty())
        zero = f.bits == 8 ? QByteArray(1, '\x80') : QByteArray(f.bits / 8, '\0');
    QList<QByteArray> chunks(before);
    chunks << chunk("fmt ", fmtBody(f)) << chunk("data", frames(f.rate, f.channels, zero));
    return riff(chunks);
}

// The big-endian twin of RIFF: every field and sample byte-swapped.
inline QByteArray rifx()
{
    constexpr auto big = ByteOrder::Big;
    return riff<big>({chunk<big>("fmt ", fmtBody<big>({})), chunk<big>("data", frames(8000, 1, QByteArray(2, '\0')))});
}

// IMA ADPCM: 256-byte mono blocks of 505 samples, each a 4-byte header and 252 bytes of nibbles.
inline QByteArray imaAdpcm()
{
    constexpr int rate = 8000, block = 256, perBlock = 505;
    const QByteArray fmt
        = fmtBody(
              {.tag = 0x11, .rate = rate, .bits = 4, .blockAlign = block, .byteRate = qint64(rate) * block / perBlock})
        + le16(2) + le16(perBlock);
    QByteArray data;
    for (int samples = 0; samples < rate * kCraftedMs / 1000; samples += perBlock)
        data += QByteArray(block, '\0');
    return riff(
        {chunk("fmt ", fmt), chunk("fact", le32(std::uint32_t(data.size() / block * perBlock))), chunk("data", data)});
}

// Microsoft ADPCM: 256-byte mono blocks of 500 samples, with the standard seven coefficient pairs.
inline QByteArray msAdpcm()
{
    constexpr int rate = 8000, block = 256, perBlock = 500;
    static const int coefficients[7][2]
        = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
    QByteArray fmt
        = fmtBody({.tag = 2, .rate = rate, .bits = 4, .blockAlign = block, .byteRate = qint64(rate) * block / perBlock})
        + le16(32) + le16(perBlock) + le16(7);
    for (const auto &pair : coefficients)
        fmt += le16(std::uint16_t(pair[0])) + le16(std::uint16_t(pair[1]));
    // Each block: predictor 0, delta 16, two zero samples, then zero nibbles.
    const QByteArray header = QByteArray(1, '\0') + le16(16) + le16(0) + le16(0);
    QByteArray data;
    for (int samples = 0; samples < rate * kCraftedMs / 1000; samples += perBlock)
        data += header + QByteArray(block - header.size(), '\0');
    return riff(
        {chunk("fmt ", fmt), chunk("fact", le32(std::uint32_t(data.size() / block * perBlock))), chunk("data", data)});
}

// MPEG-1 layer III at 128 kbit/s, 44.1 kHz: frames whose side information is all zero decode to
// silence, so no encoder is needed.
inline QByteArray mp3(bool withTag)
{
    QByteArray bytes;
    if (withTag)
        bytes = QByteArray("ID3\x04\x00\x00\x00\x00\x00\x0a", 10) + QByteArray(10, '\0');
    const int count = 44100 * kCraftedMs / 1000 / 1152 + 1;
    for (int frame = 0; frame < count; ++frame)
        bytes += QByteArray("\xff\xfb\x90\x64", 4) + QByteArray(413, '\0');
    return bytes;
}

// Ogg's own CRC: polynomial 0x04c11db7, most significant bit first, no reflection.
inline std::uint32_t oggCrc(const QByteArray &page)
{
    std::uint32_t crc = 0;
    for (char byte : page) {
        crc ^= std::uint32_t(std::uint8_t(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

inline QByteArray oggPage(const QByteArray &packetData, const std::vector<int> &packetSizes, int flags,
                          std::uint64_t granule, std::uint32_t sequence)
{
    QByteArray lacing;
    for (int size : packetSizes) {
        for (; size >= 255; size -= 255)
            lacing += char(255);
        lacing += char(size);
    }
    QByteArray page = QByteArray("OggS\0", 5) + char(flags) + word(granule) + le32(0x5EC0DE) + le32(sequence) + le32(0)
        + char(lacing.size()) + lacing + packetData;
    const QByteArray crc = le32(oggCrc(page));
    page.replace(22, 4, crc);
    return page;
}

// Ogg Opus: its two header packets, then 20 ms packets that carry only their table-of-contents
// byte, which a decoder takes as frames to conceal with silence.
inline QByteArray oggOpus()
{
    const QByteArray head
        = QByteArray("OpusHead\x01\x01", 10) + le16(312) + le32(48000) + le16(0) + QByteArray(1, '\0');
    const QByteArray tags = QByteArray("OpusTags") + le32(6) + "vornik" + le32(0);
    QByteArray out = oggPage(head, {int(head.size())}, 0x02, 0, 0) + oggPage(tags, {int(tags.size())}, 0, 0, 1);
    const int packets = kCraftedMs / 20 + 1;
    const QByteArray packet(1, '\xf8'); // CELT full band, 20 ms, mono, one frame
    std::uint32_t sequence = 2;
    for (int first = 0; first < packets; first += 10) {
        const int count = std::min(10, packets - first);
        const bool last = first + count == packets;
        out += oggPage(packet.repeated(count),
                       std::vector<int>(std::size_t(count), 1),
                       last ? 0x04 : 0,
                       std::uint64_t(312 + (first + count) * 960),
                       sequence++);
    }
    return out;
}

inline QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator generator(20240611);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Every kind the table asks the pipeline about.
inline std::vector<CraftedRecording> craftedRecordings()
{
    std::vector<CraftedRecording> out;
    auto add = [&out](const char *name, QByteArray bytes) {
        out.push_back({QString::fromLatin1(name), std::move(bytes)});
    };
    add("PCM 8-bit", pcmFile({.bits = 8}));
    add("PCM 16-bit", pcmFile({}));
    add("PCM 24-bit", pcmFile({.bits = 24}));
    add("PCM 32-bit", pcmFile({.bits = 32}));
    add("float 32-bit", pcmFile({.tag = 3, .bits = 32}));
    add("float 64-bit", pcmFile({.tag = 3, .bits = 64}));
    add("A-law", pcmFile({.tag = 6, .bits = 8}, {}, QByteArray(1, '\xd5')));
    add("mu-law", pcmFile({.tag = 7, .bits = 8}, {}, QByteArray(1, '\xff')));
    add("IMA ADPCM", imaAdpcm());
    add("MS ADPCM", msAdpcm());
    add("2 channels", pcmFile({.channels = 2}));
    add("6 channels", pcmFile({.channels = 6}));
    add("12 channels", pcmFile({.channels = 12}));
    add("800 Hz", pcmFile({.rate = 800}));
    add("11025 Hz", pcmFile({.rate = 11025}));
    add("96000 Hz", pcmFile({.rate = 96000}));
    add("384000 Hz", pcmFile({.rate = 384000}));
    {
        const FormatFields f{};
        const QByteArray data = chunk("data", frames(f.rate, f.channels, QByteArray(2, '\0')));
        add("extensible PCM", riff({chunk("fmt ", extensibleFmtBody(f, 1)), data}));
        const FormatFields g{.bits = 32};
        add("extensible float",
            riff({chunk("fmt ", extensibleFmtBody(g, 3)), chunk("data", frames(g.rate, 1, QByteArray(4, '\0')))}));
        const QByteArray list = chunk("LIST", QByteArray("INFOISFT") + le32(6) + "vornik");
        add("chunk before the format", pcmFile(f, {list}));
        add("chunks after the format and the data", riff({chunk("fmt ", fmtBody(f)), list, data, list}));
        add("odd chunk with its pad byte", riff({chunk("fmt ", fmtBody(f)), chunk("note", "abc"), data}));
        const QByteArray plain = pcmFile(f);
        add("RIFF size counts its own header", QByteArray(plain).replace(4, 4, le32(std::uint32_t(plain.size()))));
        add("RIFF and data sizes 0, as streamed", QByteArray(plain).replace(4, 4, le32(0)).replace(40, 4, le32(0)));
        add("RIFF and data sizes all ones",
            QByteArray(plain).replace(4, 4, le32(0xFFFFFFFF)).replace(40, 4, le32(0xFFFFFFFF)));
        add("samples cut short", plain.left(plain.size() / 2));
        add("ID3 tag in front", QByteArray("ID3\x04\x00\x00\x00\x00\x00\x0a", 10) + QByteArray(10, '\0') + plain);
        add("byte rate disagrees", pcmFile({.byteRate = 1234}));
        add("header only", plain.left(44));
    }
    add("RIFX", rifx());
    add("random bytes", randomBytes(16 * 1024));
    add("MP3 renamed", mp3(false));
    add("MP3 with ID3 renamed", mp3(true));
    add("Ogg Opus renamed", oggOpus());
    return out;
}

} // namespace vornika::testing
