// vornika-assets: writes, at build time, what each program carries besides the player.
//   vornika-assets version-source <Title> <out.cpp>   the version block, as a source of the program
//   vornika-assets recording <Title> <folder>          the placeholder recording, under its own name,
//                                                      unless something else lies there
//   vornika-assets picture <out.ico> <out.png>         the program picture
#include "Catalogue.h"
#include "IcoFile.h"
#include "PictureDrawing.h"
#include "RecordingPlacement.h"
#include "VersionBlock.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cstdio>

using namespace vornika;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file, and commit() puts it in place, so a failed run leaves
    // no half-written file at the path.
    QSaveFile file(path);
    // The parent folder is created first. Any failure, from mkpath through commit, gives one
    // message and false.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "vornika-assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

const SurahContent *contentFor(const char *title)
{
    // The title comes from the command line in the local 8-bit encoding and is compared as UTF-16.
    const SurahContent *content = contentSetByTitle(QString::fromLocal8Bit(title).toStdU16String());
    if (!content)
        std::fprintf(stderr, "vornika-assets: no content set is titled %s\n", title);
    return content;
}

QByteArray versionSource(const SurahContent &content)
{
    const QByteArray block = buildVersionBlock(programVersionInfo(QStringView(content.title)));
    // An empty block yields an empty source, which main reports as failure without writing
    // anything.
    if (block.isEmpty())
        return {};
    // `used` keeps the array in the program even though nothing refers to it. The section name is
    // how the version-block test finds it.
    QByteArray out = "// Written by vornika-assets: the version block of " + QStringView(content.title).toUtf8()
        + ".\n// Kept in a section of its own, where a reader of the program file finds it by name.\n"
          "alignas(4) __attribute__((section(\"vs_version_info\"), used)) static const unsigned char kVersionBlock["
        + QByteArray::number(block.size()) + "] = {";
    for (qsizetype i = 0; i < block.size(); ++i) {
        // Twelve bytes per line; each line starts on a new indented row.
        out += i % 12 == 0 ? "\n    " : " ";
        // Each byte is written as two hex digits, for example 5 as "0x05,". The trailing comma
        // after the last byte is allowed in C++.
        out += "0x" + QByteArray::number(quint8(block[i]), 16).rightJustified(2, '0') + ',';
    }
    out += "\n};\n";
    return out;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: vornika-assets version-source <Title> <out.cpp>\n"
                 "       vornika-assets recording <Title> <folder>\n"
                 "       vornika-assets picture <out.ico> <out.png>\n");
    // Exit status 2 marks wrong usage, as distinct from 1 for a failed command.
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Every command takes exactly two arguments after its name, so any other count is wrong usage.
    if (argc != 4)
        return usage();
    const QByteArray command = argv[1];

    if (command == "version-source") {
        const SurahContent *content = contentFor(argv[2]);
        if (!content)
            return 1;
        const QByteArray source = versionSource(*content);
        return !source.isEmpty() && writeFile(QString::fromLocal8Bit(argv[3]), source) ? 0 : 1;
    }
    if (command == "recording") {
        const SurahContent *content = contentFor(argv[2]);
        if (!content)
            return 1;
        // The recording goes into the given folder under the content set's own audio file name.
        const QString path = QDir(QString::fromLocal8Bit(argv[3])).filePath(QString::fromLatin1(content->audioFile));
        const PlacementResult result = placeRecording(path, content->cues);
        switch (result.placement) {
        case Placement::Written: std::printf("Wrote the placeholder recording %s\n", qPrintable(path)); break;
        case Placement::Replaced:
            std::printf("Wrote the placeholder recording %s over an earlier build's\n", qPrintable(path));
            break;
        // An up-to-date recording prints nothing and still succeeds. Only Failed ends with status
        // 1.
        case Placement::UpToDate: break;
        case Placement::Kept: std::printf("Kept %s: %s\n", qPrintable(path), qPrintable(result.why)); break;
        case Placement::Failed:
            std::fprintf(stderr, "vornika-assets: cannot write %s: %s\n", qPrintable(path), qPrintable(result.why));
            return 1;
        }
        return 0;
    }
    if (command == "picture") {
        const QImage picture = drawProgramPicture();
        const QByteArray ico = icoFile(picture);
        QByteArray png;
        QBuffer pngBuffer(&png);
        // The PNG is encoded into memory first, so if either encoding fails, neither file is
        // written.
        if (ico.isEmpty() || !pngBuffer.open(QIODevice::WriteOnly) || !picture.save(&pngBuffer, "PNG"))
            return 1;
        // The ICO file is written first. If it fails, the PNG is not attempted.
        return writeFile(QString::fromLocal8Bit(argv[2]), ico) && writeFile(QString::fromLocal8Bit(argv[3]), png) ? 0
                                                                                                                  : 1;
    }
    return usage();
}
