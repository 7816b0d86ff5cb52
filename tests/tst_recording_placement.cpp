// What the build and the install do with whatever lies where a program's recording goes: they
// write the placeholder only where nothing lies or where a build wrote one; anything else is kept
// as it was, byte for byte, and named in one line. The build's own command runs for the build, a
// real `cmake --install` of the program's recording for the install.
#include "Catalogue.h"
#include "PlaceholderRecording.h"
#include "SurahContent.h"
#include "WavBytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vornika;

namespace {

// Build runs the assets tool directly on a folder. Install runs cmake --install for the
// recording's component.
enum class Via : std::uint8_t { Build, Install };
// Each value is one thing put at the recording's path before the run. whatLiesThere_data pairs
// each with the outcome it must have.
enum class Lying : std::uint8_t {
    Nothing,
    CurrentPlaceholder,
    UnmarkedPlaceholder,
    OtherSealedPlaceholder,
    EditedPlaceholder,
    UnmarkedHeaderOtherSamples,
    UsersWav,
    UsersOtherFile,
    Folder,
    LinkToUsersFile,
    LinkToPlaceholder,
    DanglingLink,
};
// Written means the path ends up holding m_current exactly. Kept means it is left untouched and
// named in exactly one line starting "Kept ".
enum class Expect : std::uint8_t { Written, Kept };

// The file name here, the tool's "Wendalo" argument and the "Wendalo-recording" component must all
// name the same recording.
const SurahContent &kContent = kWendalo;
// What builds before the marking chunk wrote beside Wendalo, as measured on such a build.
constexpr char kUnmarkedWendaloMd5[] = "55f0142a37d3c86e90cefae2e3ca26e6";

// Yields an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the file opens and every byte is written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The bytes are taken by value and one bit of one byte is toggled. Used on the last byte, this
// keeps the header intact while the samples no longer match it.
QByteArray flipped(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(bytes[at] ^ 0x01);
    return bytes;
}

} // namespace

class RecordingPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void whatLiesThere_data();
    void whatLiesThere();

private:
    std::vector<std::int16_t> m_samples;
    QByteArray m_current;
    QByteArray m_unmarked;
};

// The three byte arrays are built once and shared by every row. If unmarkedPlaceholder changes its
// output, the hash check fails the whole test.
void RecordingPlacementTest::initTestCase()
{
    m_samples = placeholderRecording(kContent.cues);
    m_current = sealedPlaceholder(m_samples);
    m_unmarked = unmarkedPlaceholder(m_samples);
    QCOMPARE(QCryptographicHash::hash(m_unmarked, QCryptographicHash::Md5).toHex(), QByteArray(kUnmarkedWendaloMd5));
}

void RecordingPlacementTest::whatLiesThere_data()
{
    QTest::addColumn<Via>("via");
    QTest::addColumn<Lying>("lying");
    QTest::addColumn<Expect>("expect");
    const struct {
        const char *name;
        Lying lying;
        Expect expect;
    } rows[] = {
        {"nothing", Lying::Nothing, Expect::Written},
        {"the current placeholder", Lying::CurrentPlaceholder, Expect::Written},
        {"a placeholder from before the marking chunk", Lying::UnmarkedPlaceholder, Expect::Written},
        {"a sealed placeholder of other samples and generation", Lying::OtherSealedPlaceholder, Expect::Written},
        {"a placeholder whose samples were edited", Lying::EditedPlaceholder, Expect::Kept},
        {"the unmarked header over other samples", Lying::UnmarkedHeaderOtherSamples, Expect::Kept},
        {"a user's WAV", Lying::UsersWav, Expect::Kept},
        {"a user's file that is no WAV", Lying::UsersOtherFile, Expect::Kept},
        {"a folder", Lying::Folder, Expect::Kept},
        {"a link to a user's file", Lying::LinkToUsersFile, Expect::Kept},
        {"a link to an unmarked placeholder", Lying::LinkToPlaceholder, Expect::Kept},
        {"a link to nothing", Lying::DanglingLink, Expect::Kept},
    };
    // Every one of the 12 cases runs once by build and once by install, giving 24 rows named by
    // way and case.
    for (const Via via : {Via::Build, Via::Install})
        for (const auto &row : rows)
            QTest::addRow("%s, %s", via == Via::Build ? "build" : "install", row.name)
                << via << row.lying << row.expect;
}

void RecordingPlacementTest::whatLiesThere()
{
    QFETCH(Via, via);
    QFETCH(Lying, lying);
    QFETCH(Expect, expect);

    // The temporary directory and all it holds are removed when the row ends.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString prefix = root.filePath(QStringLiteral("prefix"));
    // A build places the recording in root/bin. An install places it under the prefix in the
    // install folder's Wendalo directory, the same place the command below targets.
    const QString folder = via == Via::Build ? root.filePath(QStringLiteral("bin"))
                                             : QDir(prefix).filePath(QStringLiteral(VORNIKA_INSTALL_DIR "/Wendalo"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QString::fromLatin1(kContent.audioFile));
    // Link targets live outside the recording's folder. For DanglingLink this file is never
    // created.
    const QString elsewhere = root.filePath(QStringLiteral("mine.wav"));
    const QByteArray usersWav = testing::plainWav();

    QByteArray before; // what a kept file must still hold
    switch (lying) {
    case Lying::Nothing: break;
    case Lying::CurrentPlaceholder: before = m_current; break;
    case Lying::UnmarkedPlaceholder: before = m_unmarked; break;
    case Lying::OtherSealedPlaceholder:
        // Other cues and a newer generation still count as a sealed placeholder, so this row
        // expects Written.
        before = sealedPlaceholder(placeholderRecording(kHembrol.cues), kPlaceholderGeneration + 1);
        break;
    case Lying::EditedPlaceholder: before = flipped(m_current, m_current.size() - 1); break;
    case Lying::UnmarkedHeaderOtherSamples: before = flipped(m_unmarked, m_unmarked.size() - 1); break;
    case Lying::UsersWav: before = usersWav; break;
    case Lying::UsersOtherFile: before = "the words of the surah, to learn by heart\n"; break;
    // The path itself becomes a directory holding a user's WAV. Neither may be touched.
    case Lying::Folder:
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeAll(QDir(path).filePath(QStringLiteral("inside.wav")), usersWav));
        break;
    case Lying::LinkToUsersFile:
    case Lying::LinkToPlaceholder:
        // The target is written first, then the link is made at the path. Before stays empty, so
        // nothing writes through the link.
        QVERIFY(writeAll(elsewhere, lying == Lying::LinkToUsersFile ? usersWav : m_unmarked));
        QVERIFY(QFile::link(elsewhere, path));
        break;
    case Lying::DanglingLink: QVERIFY(QFile::link(elsewhere, path)); break;
    }
    // Before is empty for Nothing, Folder and the link cases, so only plain files are written at
    // the path.
    if (!before.isEmpty())
        QVERIFY(writeAll(path, before));
    // This is empty where no target was written. The link cases compare against it to show the
    // target was not changed.
    const QByteArray elsewhereBefore = readAll(elsewhere);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With DESTDIR removed, the install lands under the given prefix rather than a staged root.
    environment.remove(QStringLiteral("DESTDIR"));
    process.setProcessEnvironment(environment);
    if (via == Via::Build)
        process.start(QStringLiteral(VORNIKA_ASSETS_TOOL),
                      {QStringLiteral("recording"), QStringLiteral("Wendalo"), folder});
    else
        process.start(QStringLiteral(VORNIKA_CMAKE),
                      {QStringLiteral("--install"),
                       QStringLiteral(VORNIKA_BINARY_DIR),
                       QStringLiteral("--component"),
                       QStringLiteral("Wendalo-recording"),
                       QStringLiteral("--prefix"),
                       prefix});
    // A run longer than 60 seconds fails the row.
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Both the exit status and the exit code are checked. A failure prints stdout followed by
    // stderr.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(output + QString::fromLocal8Bit(process.readAllStandardError())));

    QStringList keptLines;
    for (const QString &line : output.split(u'\n'))
        if (line.startsWith(u"Kept "))
            keptLines << line;
    const QFileInfo there(path);
    if (expect == Expect::Written) {
        QVERIFY2(keptLines.isEmpty(), qPrintable(output));
        // A written result must be a plain file, not a link. The mask check below only requires
        // read for owner, group and others, whatever other bits are set.
        QVERIFY(there.isFile() && !there.isSymLink());
        QVERIFY(readAll(path) == m_current);
        QCOMPARE(there.permissions() & (QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther),
                 QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    } else {
        QCOMPARE(keptLines.size(), 1);
        // The one Kept line must begin with the full path that was kept.
        QVERIFY2(keptLines.first().startsWith(QStringLiteral("Kept ") + path), qPrintable(keptLines.first()));
        switch (lying) {
        case Lying::Folder:
            QVERIFY(there.isDir());
            QVERIFY(readAll(QDir(path).filePath(QStringLiteral("inside.wav"))) == usersWav);
            break;
        case Lying::LinkToUsersFile:
        case Lying::LinkToPlaceholder:
        case Lying::DanglingLink:
            // A link must still point at the same target, the target's bytes must be unchanged,
            // and a dangling target must still not exist.
            QVERIFY(there.isSymLink());
            QCOMPARE(there.symLinkTarget(), elsewhere);
            QVERIFY(readAll(elsewhere) == elsewhereBefore);
            QCOMPARE(QFileInfo::exists(elsewhere), lying != Lying::DanglingLink);
            break;
        // Every other kept case must hold the same bytes it was given.
        default: QVERIFY(readAll(path) == before);
        }
    }
    // Nothing is left beside it, not even half a file.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QString::fromLatin1(kContent.audioFile)});
}

// The placement runs in child processes, so no GUI application object is needed.
QTEST_GUILESS_MAIN(RecordingPlacementTest)
#include "tst_recording_placement.moc"
