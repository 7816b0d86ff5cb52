// Byte-level pieces of RIFF files for tests that need a recording built wrong on purpose.
#pragma once

#include "FileBytes.h"

#include <QByteArray>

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

} // namespace vornika::testing
