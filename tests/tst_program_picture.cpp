// The program picture: the icon file drawn at build time, its loading through Qt's reader, and
// the copy the player carries as a resource.
#include "IcoFile.h"
#include "ProgramPicture.h"

#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

using namespace vornika;

namespace {

const QString kIcoPath = QStringLiteral(VORNIKA_PICTURE_ICO);
const QString kPngPath = QStringLiteral(VORNIKA_PICTURE_PNG);

constexpr int kDirectoryAndEntry = 6 + 16;
constexpr int kInfoHeader = 40;

int word(const QByteArray &b, qsizetype at) { return qFromLittleEndian<std::uint16_t>(b.constData() + at); }
qint64 dword(const QByteArray &b, qsizetype at) { return qFromLittleEndian<std::uint32_t>(b.constData() + at); }
int byteAt(const QByteArray &b, qsizetype at) { return quint8(b[at]); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage decodeIco(const QByteArray &ico) { return QImage::fromData(ico, "ico"); }

// Every header field of a one-image, 24-bit icon of this size, and the file size they imply:
// rows of 3 bytes a pixel and of 1 bit a pixel, each padded to 4 bytes.
void verifyIcoHeaders(const QByteArray &ico, int width, int height)
{
    const int colourRow = (width * 3 + 3) / 4 * 4;
    const int maskRow = (width + 31) / 32 * 4;
    const int imageBytes = kInfoHeader + (colourRow + maskRow) * height;

    QCOMPARE(ico.size(), kDirectoryAndEntry + imageBytes);
    QCOMPARE(word(ico, 0), 0);
    QCOMPARE(word(ico, 2), 1); // an icon, not a cursor
    QCOMPARE(word(ico, 4), 1); // one image
    QCOMPARE(byteAt(ico, 6), width);
    QCOMPARE(byteAt(ico, 7), height);
    QCOMPARE(byteAt(ico, 8), 0); // no palette
    QCOMPARE(word(ico, 10), 1);
    QCOMPARE(word(ico, 12), 24);
    QCOMPARE(dword(ico, 14), imageBytes);
    QCOMPARE(dword(ico, 18), kDirectoryAndEntry);

    const int info = kDirectoryAndEntry;
    QCOMPARE(dword(ico, info), kInfoHeader);
    QCOMPARE(dword(ico, info + 4), width);
    QCOMPARE(dword(ico, info + 8), 2 * height); // image and mask
    QCOMPARE(word(ico, info + 12), 1);
    QCOMPARE(word(ico, info + 14), 24);
    QCOMPARE(dword(ico, info + 16), 0); // uncompressed
}

} // namespace

class tst_ProgramPicture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtIcon()
    {
        const QByteArray ico = readFile(kIcoPath);
        QVERIFY2(!ico.isEmpty(), qPrintable(kIcoPath));
        verifyIcoHeaders(ico, 100, 150);

        // The picture is opaque: the mask, the file's last 150 rows of 16 bytes, is clear.
        QCOMPARE(ico.right(150 * 16), QByteArray(150 * 16, '\0'));

        // Qt's own icon reader takes it, and it shows the same picture as the PNG beside it.
        const QImage decoded = decodeIco(ico);
        QCOMPARE(decoded.size(), QSize(100, 150));
        const QImage png(kPngPath);
        QCOMPARE(png.size(), QSize(100, 150));
        QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), png.convertToFormat(QImage::Format_RGB32));
    }

    void playerCarriesIt()
    {
        const QPixmap picture = programPicture();
        QCOMPARE(picture.size(), QSize(100, 150));
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
                 QImage(kPngPath).convertToFormat(QImage::Format_RGB32));
        QVERIFY(!programIcon().isNull());
    }

    // Three pixels a row leave 9 bytes, padded to 12, and a mask row of 1 byte, padded to 4; the
    // picture itself (100 pixels) needs no colour padding, so only a small image shows it.
    void writerPadsAndMasks()
    {
        QImage image(3, 2, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgb(0x10, 0x20, 0x30));
        image.setPixel(1, 0, qRgb(0x40, 0x50, 0x60));
        image.setPixel(2, 0, qRgba(0x70, 0x80, 0x90, 0)); // transparent
        image.setPixel(0, 1, qRgb(0xA0, 0xB0, 0xC0));
        image.setPixel(1, 1, qRgb(0xD0, 0xE0, 0xF0));
        image.setPixel(2, 1, qRgb(0x01, 0x02, 0x03));

        const QByteArray ico = icoFile(image);
        verifyIcoHeaders(ico, 3, 2);
        const int pixels = kDirectoryAndEntry + kInfoHeader;
        // Bottom row first, blue-green-red, then the top row with its transparent pixel black.
        QCOMPARE(ico.mid(pixels, 12), QByteArray("\xC0\xB0\xA0\xF0\xE0\xD0\x03\x02\x01\0\0\0", 12));
        QCOMPARE(ico.mid(pixels + 12, 12), QByteArray("\x30\x20\x10\x60\x50\x40\0\0\0\0\0\0", 12));
        // Mask: the bottom row clear, the top row's third pixel set (most significant bit first).
        QCOMPARE(ico.mid(pixels + 24, 8), QByteArray("\0\0\0\0\x20\0\0\0", 8));

        // Qt's reader takes a 24-bit image as it is and leaves its mask unread, so only the colours
        // and their places can be checked through it.
        const QImage decoded = decodeIco(ico).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(decoded.size(), QSize(3, 2));
        QCOMPARE(decoded.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
        QCOMPARE(decoded.pixel(2, 1), qRgb(0x01, 0x02, 0x03));
    }

    void writerRefusesWhatAnEntryCannotState_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("null") << QImage();
        QTest::newRow("256 wide") << QImage(256, 10, QImage::Format_RGB32);
        QTest::newRow("256 tall") << QImage(10, 256, QImage::Format_RGB32);
    }

    void writerRefusesWhatAnEntryCannotState()
    {
        QFETCH(QImage, image);
        QVERIFY(icoFile(image).isEmpty());
    }
};

QTEST_MAIN(tst_ProgramPicture)
#include "tst_program_picture.moc"
