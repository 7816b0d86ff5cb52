#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace vornika {

// The fixed part of a version block (VS_FIXEDFILEINFO); versions as four parts, most significant first.
struct FixedFileInfo {
    std::array<std::uint16_t, 4> fileVersion{1, 0, 0, 0};
    std::array<std::uint16_t, 4> productVersion{1, 0, 0, 0};
    std::uint32_t fileFlagsMask = 0x3F;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOs = 4;   // 32-bit Windows
    std::uint32_t fileType = 1; // application
    std::uint32_t fileSubtype = 0;

    bool operator==(const FixedFileInfo &) const = default;
};

struct StringTable {
    QString key;                                // language and code page in hex, e.g. "040904B0"
    QList<std::pair<QString, QString>> strings; // in the order they are stored

    bool operator==(const StringTable &) const = default;
};

// What a VS_VERSIONINFO block holds.
struct VersionInfo {
    FixedFileInfo fixed;
    QList<StringTable> stringTables;
    QList<std::uint32_t> translations; // language in the low word, code page in the high word

    bool operator==(const VersionInfo &) const = default;
};

inline constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;

// The version block every deliverable carries; only the title differs between them.
VersionInfo programVersionInfo(QStringView title);

// The block laid out as a Windows version resource holds it: little-endian words, UTF-16LE keys
// and values, every member aligned to 32 bits from the start of the block.
QByteArray buildVersionBlock(const VersionInfo &info);

// Reads a block back, checking every length, alignment and key on the way; null if anything is off.
std::optional<VersionInfo> parseVersionBlock(QByteArrayView block);

} // namespace vornika
