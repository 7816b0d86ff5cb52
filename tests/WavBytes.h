// Byte-level pieces of RIFF files for tests that need a recording built wrong on purpose.
#pragma once

#include "FileBytes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>

namespace vornika::testing {

// The 40-byte body of an extensible format whose sub-format is the given plain tag.
inline QByteArray extensibleFmtBody(FormatFields f, int subTag, int cbSize = 22)
{
    f.tag = 0xFFFE;
    return fmtBody(f) + le16(std::uint16_t(cbSize)) + le16(std::uint16_t(f.bits)) + le32(4)
        + le16(std::uint16_t(subTag)) + QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
}

inline QByteArray silence(qsizetype bytes) { return QByteArray(bytes, '\0'); }

// A plain 16-bit mono PCM file of 8000 samples a second: a quarter second unless told.
inline QByteArray plainWav(qsizetype dataBytes = 4000)
{
    return riff({chunk("fmt ", fmtBody({})), chunk("data", silence(dataBytes))});
}

// A PCM file whose samples run past 2 GiB, written sparse: the header is real, the samples are
// holes that read as silence and take no room on the disk.
inline bool writeSparseWav(const QString &path, qint64 dataBytes)
{
    const QByteArray header
        = riff({chunk("fmt ", fmtBody({.channels = 2, .rate = 44100})), chunk("data", {}, dataBytes)},
               4 + 8 + 16 + 8 + dataBytes);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size()
        && file.resize(header.size() + dataBytes);
}

} // namespace vornika::testing
