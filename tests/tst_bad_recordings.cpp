// The real program windows with a wrong recording under the program's own recording name: start,
// pause and start again must leave the program responsive, the failure on the strip, the verse
// untouched, and the exit button working.
#include "BarePipeline.h"
#include "Catalogue.h"
#include "CraftedRecordings.h"
#include "Form1.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "Texts.h"
#include "WavWriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

using namespace vornika;
using namespace vornika::testing;
using Failure = MultimediaControl::Failure;
using Mode = MultimediaControl::Mode;

namespace {

// Every row writes and removes the file at this set's recording path; per the recordingSet rule,
// no other test program writes that recording.
const SurahContent &kContent = recordingSet::badRecordings;

// How the path is prepared: Bytes writes the given bytes, even none; Missing leaves nothing there;
// Folder makes a directory; Pipe makes a named pipe; Unreadable writes and then drops read
// permission; BytesThenGood writes only non-empty bytes and later puts a good recording there.
enum class Place : std::uint8_t { Bytes, Missing, Folder, Pipe, Unreadable, BytesThenGood };
// The failure the pipeline itself finds, whichever of its own it is.
constexpr auto kPipelineFailure = Failure::Playback;

// Any of these three counts as the pipeline's verdict; failures found by the file checks are
// compared exactly instead.
bool isPipelineFailure(Failure failure)
{
    return failure == Failure::Unsupported || failure == Failure::Playback || failure == Failure::Stalled;
}

void removeWhateverIsAt(const QString &path)
{
    // Gives the owner read and write again first, so a file left unreadable can be removed; on a
    // missing path both steps simply do nothing.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// Whether a bare media player plays the file at path, asked before the window is.
bool pipelinePlays(const QString &path)
{
    // Polls every 20 ms with no time limit until the bare pipeline reaches its verdict.
    BarePipeline bare(path);
    while (!bare.done())
        QTest::qWait(20);
    return bare.plays();
}

// Clicks and returns how long the click took to come back.
qint64 press(QPushButton *button)
{
    // mouseClick runs the button's slot before it returns, so anything that blocks inside the slot
    // shows up in the elapsed time.
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return clock.elapsed();
}

} // namespace

class BadRecordingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void wrongRecording_data();
    void wrongRecording();
    void refusedStartLeavesTheVerse_data();
    void refusedStartLeavesTheVerse();

private:
    // The recording path beside the test binary, set once; init and cleanup clear it, so each row
    // starts and ends with nothing there.
    QString m_path;
};

void BadRecordingsTest::initTestCase() { m_path = recordingBesideTests(kContent); }

void BadRecordingsTest::init() { removeWhateverIsAt(m_path); }

void BadRecordingsTest::cleanup() { removeWhateverIsAt(m_path); }

void BadRecordingsTest::wrongRecording_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Failure>("failure");

    QTest::newRow("missing") << Place::Missing << QByteArray() << Failure::FileMissing;
    QTest::newRow("zero bytes") << Place::Bytes << QByteArray() << Failure::EmptyFile;
    QTest::newRow("a folder") << Place::Folder << QByteArray() << Failure::NotAFile;
    // Opening a pipe for reading would wait for a writer that never comes.
    QTest::newRow("a named pipe") << Place::Pipe << QByteArray() << Failure::NotAFile;
    // A valid recording, so only the missing read permission decides the failure.
    QTest::newRow("no read permission") << Place::Unreadable << plainWav() << Failure::Unreadable;
    QTest::newRow("random bytes") << Place::Bytes << randomBytes(64 * 1024) << kPipelineFailure;
    // Empty bytes under BytesThenGood write nothing, so the first failure is FileMissing.
    QTest::newRow("missing, then good") << Place::BytesThenGood << QByteArray() << Failure::FileMissing;
    QTest::newRow("random bytes, then good") << Place::BytesThenGood << randomBytes(4096) << kPipelineFailure;
}

void BadRecordingsTest::wrongRecording()
{
    QFETCH(Place, place);
    QFETCH(QByteArray, bytes);
    QFETCH(Failure, failure);

    switch (place) {
    case Place::Missing: break;
    case Place::Folder: QVERIFY(QDir().mkpath(m_path)); break;
    // mkfifo returns 0 on success; the pipe takes the recording's own name.
    case Place::Pipe: QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0644), 0); break;
    case Place::Unreadable:
        QVERIFY(writeFile(m_path, bytes));
        QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));
        // If the file still opens for reading, this process ignores permissions and the row cannot
        // produce the failure.
        if (QFile file(m_path); file.open(QIODevice::ReadOnly))
            QSKIP("runs as root, which reads files without read permission: the status text of an "
                  "unreadable recording is checked by tst_media_control's statusTexts instead");
        break;
    case Place::Bytes:
    case Place::BytesThenGood:
        // Empty bytes under BytesThenGood leave the path missing, while Bytes with empty bytes
        // writes a zero-length file.
        if (!bytes.isEmpty() || place == Place::Bytes)
            QVERIFY(writeFile(m_path, bytes));
        break;
    }
    // Only pipeline rows are asked; if this machine's pipeline plays the bytes, there is no
    // failure to check.
    if (isPipelineFailure(failure) && pipelinePlays(m_path))
        QSKIP("the media pipeline of this machine plays these bytes");

    Player player(kContent);
    QSignalSpy ended(&player, &Player::programEndRequested);
    player.showMainWindow();
    Form1 *form = player.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    MultimediaControl *control = form->MMControl1;
    auto *play = control->findChild<QToolButton *>(QStringLiteral("play"));
    auto *status = control->findChild<QLabel *>(QStringLiteral("status"));
    QVERIFY(play && status);
    const QString startText = qstr(texts::kVerseStartText);

    // Start, pause, start again: each press must come back within a second and let the event loop
    // turn, and after each the failure, the disabled play button, the status text and the verse
    // are checked.
    for (QPushButton *button : {form->Command1, form->Command3, form->Command1}) {
        const qint64 took = press(button);
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 took %2 ms").arg(button->objectName()).arg(took)));
        QVERIFY2(eventLoopTurns(), qPrintable(button->objectName()));
        // The pipeline's verdict comes a little later; pause meanwhile finds the file still opening.
        if (isPipelineFailure(failure))
            QTRY_VERIFY_WITH_TIMEOUT(isPipelineFailure(control->failure()), 10000);
        else
            QCOMPARE(control->failure(), failure);
        QCOMPARE(control->mode(), Mode::NotOpen);
        QVERIFY(!play->isEnabled());
        QVERIFY(!status->text().isEmpty());
        QCOMPARE(status->text(), control->statusText());
        QVERIFY(status->property("failed").toBool());
        QCOMPARE(form->SkinLabel2->Caption(), startText);
    }
    // Nothing plays late either.
    QTest::qWait(300);
    QCOMPARE(control->mode(), Mode::NotOpen);
    QCOMPARE(form->SkinLabel2->Caption(), startText);

    // Once the good silent recording replaces the bad one, a start clears the failure at once,
    // reaches Playing, passes position 200, shows the first cue's text and empties the status.
    if (place == Place::BytesThenGood) {
        removeWhateverIsAt(m_path);
        QVERIFY(writeFile(m_path, silentWav(3000)));
        press(form->Command1);
        QCOMPARE(control->failure(), Failure::None);
        QTRY_COMPARE(control->mode(), Mode::Playing);
        QTRY_VERIFY_WITH_TIMEOUT(control->PlaybackPosition().toLongLong() > 200, 5000);
        QCOMPARE(form->SkinLabel2->Caption(), qstr(kContent.cues[0].text));
        QVERIFY(status->text().isEmpty());
        QVERIFY(!status->property("failed").toBool());
    }

    // The exit button still ends the program, once, after its farewell box.
    bool sawFarewell = false;
    // Fires while Command2's click waits inside the farewell box's own event loop; it checks that
    // a box is up and clicks its Ok button.
    QTimer::singleShot(50, [&sawFarewell] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        sawFarewell = true;
        box->button(QMessageBox::Ok)->click();
    });
    press(form->Command2);
    QVERIFY(sawFarewell);
    // One end request, and still one after another turn of the loop, so no second end is queued.
    QCOMPARE(ended.count(), 1);
    QVERIFY(eventLoopTurns());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void BadRecordingsTest::refusedStartLeavesTheVerse_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("deleted") << Place::Missing << QByteArray();
    QTest::newRow("emptied") << Place::Bytes << QByteArray();
    QTest::newRow("replaced by a folder") << Place::Folder << QByteArray();
    QTest::newRow("replaced by bytes the pipeline refuses") << Place::Bytes << randomBytes(4096);
}

void BadRecordingsTest::refusedStartLeavesTheVerse()
{
    QFETCH(Place, place);
    QFETCH(QByteArray, bytes);
    // The recording runs 2000 past the second cue's threshold so playback can reach verse 2; the
    // wait allows 3000 past it.
    const int verse2At = kContent.cues[1].threshold;
    QVERIFY(writeFile(m_path, silentWav(verse2At + 2000)));

    Player player(kContent);
    player.showMainWindow();
    Form1 *form = player.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    MultimediaControl *control = form->MMControl1;
    const QString verse2 = qstr(kContent.cues[1].text);
    press(form->Command1);
    QTRY_COMPARE_WITH_TIMEOUT(form->SkinLabel2->Caption(), verse2, verse2At + 3000);
    press(form->Command3);
    QTRY_COMPARE(control->mode(), Mode::Paused);

    // The recording is swapped while the control holds it paused, so the next start meets the
    // changed path.
    removeWhateverIsAt(m_path);
    if (place == Place::Folder)
        QVERIFY(QDir().mkpath(m_path));
    else if (place == Place::Bytes)
        QVERIFY(writeFile(m_path, bytes));
    // Only the random-bytes row has bytes, so only it asks the bare pipeline.
    if (!bytes.isEmpty() && pipelinePlays(m_path))
        QSKIP("the media pipeline of this machine plays these bytes");

    // Watches from just before the refused start; 300 ms later no StatusTick may have come, and
    // the caption must still be verse 2.
    QSignalSpy ticks(control, &MultimediaControl::StatusTick);
    press(form->Command1);
    QTRY_VERIFY_WITH_TIMEOUT(control->failure() != Failure::None, 10000);
    QCOMPARE(control->mode(), Mode::NotOpen);
    auto *status = control->findChild<QLabel *>(QStringLiteral("status"));
    QVERIFY(status);
    QCOMPARE(status->text(), control->statusText());
    QVERIFY(!status->text().isEmpty());
    QTest::qWait(300);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(form->SkinLabel2->Caption(), verse2);
}

QTEST_MAIN(BadRecordingsTest)
#include "tst_bad_recordings.moc"
