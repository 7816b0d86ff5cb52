#include "IcoFile.h"

#include "FileBytes.h"

namespace vornika {

namespace {

constexpr int kDirectoryBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kInfoHeaderBytes = 40;
constexpr int kMaxSide = 255; // 256 would be written as 0, which this writer does not need

// Less than half opaque counts as transparent, the mask having no shades between.
bool masked(QRgb pixel) { return qAlpha(pixel) < 128; }

qsizetype rowBytes(int bits) { return (qsizetype(bits) + 31) / 32 * 4; }

} // namespace

QByteArray icoFile(const QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    if (image.isNull() || width > kMaxSide || height > kMaxSide)
        return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const qsizetype xorRow = rowBytes(24 * width);
    const qsizetype andRow = rowBytes(width);
    const auto imageBytes = std::uint32_t(kInfoHeaderBytes + (xorRow + andRow) * height);

    QByteArray out;
    out.reserve(kDirectoryBytes + kEntryBytes + qsizetype(imageBytes));
    out += le16(0); // reserved
    out += le16(1); // icon
    out += le16(1); // one image

    out.append(char(width));
    out.append(char(height));
    out.append('\0'); // no palette
    out.append('\0'); // reserved
    out += le16(1);   // planes
    out += le16(24);
    out += le32(imageBytes);
    out += le32(kDirectoryBytes + kEntryBytes);

    out += le32(kInfoHeaderBytes);
    out += le32(std::uint32_t(width));
    out += le32(std::uint32_t(2 * height)); // image and mask together
    out += le16(1);
    out += le16(24);
    out += le32(0); // uncompressed
    out += le32(imageBytes - kInfoHeaderBytes);
    for (int unused = 0; unused < 4; ++unused) // resolution and palette counts
        out += le32(0);

    // Both bitmaps run bottom-up, each row padded to 32 bits.
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        const qsizetype rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            // A masked pixel is black in the image, so drawing by mask then image leaves the screen.
            const QRgb pixel = masked(line[x]) ? 0 : line[x];
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
        }
        out.append(QByteArray(xorRow - (out.size() - rowStart), '\0'));
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        QByteArray row(andRow, '\0');
        for (int x = 0; x < width; ++x)
            if (masked(line[x]))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

} // namespace vornika
