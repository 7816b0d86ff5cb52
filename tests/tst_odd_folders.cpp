// A program placed in a folder whose path holds Arabic letters, blanks, a backslash or URL
// characters finds its recording there and plays it. This test copies itself with a recording
// into each such folder and runs the copy, which presses start on the real window in its own
// process, so the folder comes from the running program exactly as in a deliverable.
#include "Catalogue.h"
#include "Form1.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "RecitationPath.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "WavWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vornika;
using Failure = MultimediaControl::Failure;
using Mode = MultimediaControl::Mode;

namespace {

const SurahContent &kContent = recordingSet::oddFolders;

// Set only for the copy, to the folder it was placed in.
constexpr char kFolderVariable[] = "VORNIKA_ODD_FOLDER";

} // namespace

// What the copy runs, inside the odd folder.
class PlaysFromItsFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startPlaysTheRecordingBesideTheProgram();
};

void PlaysFromItsFolder::startPlaysTheRecordingBesideTheProgram()
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    QCOMPARE(programFolder(), folder);

    Player player(kContent);
    player.showMainWindow();
    Form1 *form = player.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    MultimediaControl *control = form->MMControl1;
    QCOMPARE(control->FileName(), folder + QLatin1Char('/') + QLatin1String(kContent.audioFile));
    QCOMPARE(control->failure(), Failure::None);
    QTRY_COMPARE(control->mode(), Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(control->PlaybackPosition().toLongLong() > 300, 5000);
    QCOMPARE(form->SkinLabel2->Caption(), qstr(kContent.cues[0].text));
}

class OddFoldersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordingFoundAndPlayed_data();
    void recordingFoundAndPlayed();
};

void OddFoldersTest::recordingFoundAndPlayed_data()
{
    QTest::addColumn<QString>("relativeFolder");
    QTest::newRow("Arabic letters") << QStringLiteral(u"تلاوة");
    QTest::newRow("blanks") << QStringLiteral("  two  blanks ");
    QTest::newRow("backslash inside a name") << QStringLiteral("back\\slash");
    QTest::newRow("backslash ending a name") << QStringLiteral("ends in\\");
    QTest::newRow("URL characters") << QStringLiteral("100% #1 ?x=%20");
    QTest::newRow("all, nested") << QStringLiteral(u"سورة الفيل/مع فراغ/a\\b c");
}

void OddFoldersTest::recordingFoundAndPlayed()
{
    QFETCH(QString, relativeFolder);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = QDir(QDir(root.path()).canonicalPath()).filePath(relativeFolder);
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(QDir(folder).dirName(), relativeFolder.section(QLatin1Char('/'), -1));

    const QString program = QDir(folder).filePath(QStringLiteral("player"));
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile recording(QDir(folder).filePath(QLatin1String(kContent.audioFile)));
    QVERIFY(recording.open(QIODevice::WriteOnly));
    QVERIFY(recording.write(silentWav(4000)) > 0);
    recording.close();

    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kFolderVariable), folder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(program, {});
    QVERIFY2(copy.waitForStarted(), qPrintable(copy.errorString()));
    QVERIFY(copy.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(copy.readAll());
    QVERIFY2(copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("PASS   : PlaysFromItsFolder::startPlaysTheRecordingBesideTheProgram()")),
             qPrintable(output));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kFolderVariable)) {
        PlaysFromItsFolder copy;
        return QTest::qExec(&copy, argc, argv);
    }
    OddFoldersTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_odd_folders.moc"
