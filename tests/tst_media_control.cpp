// The multimedia control against real short recordings played to whatever sink the machine has.
#include "MultimediaControl.h"
#include "TestSupport.h"
#include "Texts.h"
#include "ThreadedPipeline.h"
#include "TransportStrip.h"
#include "WavWriter.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

using namespace vornika;
using Mode = MultimediaControl::Mode;
using Failure = MultimediaControl::Failure;

namespace {

// Turns PlaybackPosition into an integer for comparisons such as position(control) > 300.
qlonglong position(const MultimediaControl &control) { return control.PlaybackPosition().toLongLong(); }

// Issues play straight after open with no wait, so play can arrive while the open is still
// loading.
void openAndPlay(MultimediaControl &control, const QString &path)
{
    openRecording(control, path);
    control.setCommand(QStringLiteral("play"));
}

} // namespace

// Each test builds its own MultimediaControl; the good recording is written once and shared by all
// of them.
class MediaControlTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void playsAndTicksWhileThePositionAdvances();
    void pauseHoldsThePosition();
    void openAgainRestartsFromTheStart();
    void stripActsOnTheOpenDevice();
    void rapidReopeningNeverBlocks();
    void openAfterTheEndStartsAgain();
    void readsFollowThePipelineWhilePlaying();
    void ticksComeJustPastEachMark();
    void nothingOpen();
    void failures_data();
    void failures();
    void goodFileAfterAFailurePlays();
    void statusTexts_data();
    void statusTexts();
    void stripIsOneTabStopWalkedByArrows();
    void stopWhileLoadingShowsStopped();
    void anotherRecordingNeverGreysTheStrip();

private:
    // The folder lives as long as the test object, so m_good stays on disk for the whole run.
    QTemporaryDir m_dir;
    QString m_good;
};

void MediaControlTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_good = m_dir.filePath(QStringLiteral("good.wav"));
    QVERIFY(writeFile(m_good, silentWav(4000)));
}

void MediaControlTest::playsAndTicksWhileThePositionAdvances()
{
    MultimediaControl control;
    // The spy is attached before open, so it catches every tick from the very start.
    QSignalSpy ticks(&control, &MultimediaControl::StatusTick);
    openAndPlay(control, m_good);
    QCOMPARE(control.failure(), Failure::None);
    QTRY_COMPARE(control.mode(), Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 300, 5000);
    const qlonglong earlier = position(control);
    // Clears earlier ticks, so only those during the 500 ms wait are counted.
    ticks.clear();
    QTest::qWait(500);
    QVERIFY(position(control) > earlier);
    // Ticks keep coming at the update interval while playing.
    QVERIFY2(ticks.count() >= 500 / control.updateInterval() - 1, qPrintable(QString::number(ticks.count())));
    // When nothing has failed, the status text is empty.
    QCOMPARE(control.statusText(), QString());
}

void MediaControlTest::pauseHoldsThePosition()
{
    MultimediaControl control;
    openAndPlay(control, m_good);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 200, 5000);
    // Commands are given in mixed case here ("Pause", "pause", "PLAY"), and all of them are
    // expected to work.
    control.setCommand(QStringLiteral("Pause"));
    QTRY_COMPARE(control.mode(), Mode::Paused);
    const qlonglong held = position(control);
    // Held positions are the pipeline's own: no estimate runs on past the pause.
    QCOMPARE(held, control.pipelinePosition());
    // Attached only after the pause, so any tick counted here would mean ticks continued while
    // paused.
    QSignalSpy ticks(&control, &MultimediaControl::StatusTick);
    QTest::qWait(300);
    QCOMPARE(position(control), held);
    QCOMPARE(ticks.count(), 0);
    // Pause again is no toggle.
    control.setCommand(QStringLiteral("pause"));
    QTest::qWait(100);
    QCOMPARE(control.mode(), Mode::Paused);
    QCOMPARE(position(control), held);
    // Play goes on from there.
    control.setCommand(QStringLiteral("PLAY"));
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > held, 3000);
}

void MediaControlTest::openAgainRestartsFromTheStart()
{
    MultimediaControl control;
    openAndPlay(control, m_good);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 800, 5000);
    // Reopening in the middle of playback must drop the position below 300 at once, with no wait.
    openAndPlay(control, m_good);
    QVERIFY(position(control) < 300);
    QTRY_COMPARE(control.mode(), Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 100, 5000);
    // Staying under 800 shows playback began again and did not carry on from the 800 already
    // reached.
    QVERIFY(position(control) < 800);
}

void MediaControlTest::stripActsOnTheOpenDevice()
{
    MultimediaControl control;
    // The strip's buttons are found by their object names.
    auto *play = control.findChild<QToolButton *>(QStringLiteral("play"));
    auto *pause = control.findChild<QToolButton *>(QStringLiteral("pause"));
    auto *rewind = control.findChild<QToolButton *>(QStringLiteral("rewind"));
    auto *stop = control.findChild<QToolButton *>(QStringLiteral("stop"));
    QVERIFY(play && pause && rewind && stop);
    // With nothing open, play is grey; once opened, it turns on, and it goes grey again while
    // playing.
    QVERIFY(!play->isEnabled());

    openRecording(control, m_good);
    QVERIFY(play->isEnabled());
    play->click();
    QTRY_COMPARE(control.mode(), Mode::Playing);
    QVERIFY(!play->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 500, 5000);
    pause->click();
    QTRY_COMPARE(control.mode(), Mode::Paused);
    QSignalSpy ticks(&control, &MultimediaControl::StatusTick);
    rewind->click();
    // Rewind while paused must bring the position back below 50.
    QTRY_VERIFY(position(control) < 50);
    QVERIFY(ticks.count() >= 1); // the label follows the jump back
    play->click();
    QTRY_COMPARE(control.mode(), Mode::Playing);
    stop->click();
    QTRY_COMPARE(control.mode(), Mode::Stopped);
}

void MediaControlTest::readsFollowThePipelineWhilePlaying()
{
    MultimediaControl control;
    // Starting at -1 means the first read can never count as a step back.
    qlonglong last = -1;
    int reads = 0;
    int behind = 0;
    qlonglong worstGap = 0;
    connect(&control, &MultimediaControl::StatusTick, this, [&] {
        if (control.mode() != Mode::Playing)
            return;
        // A walk reads several times in one tick, as the verse display does.
        for (int i = 0; i < 6; ++i) {
            const qlonglong now = position(control);
            // Any read lower than the one before it is counted as going backwards.
            if (now < last)
                ++behind;
            last = now;
            ++reads;
        }
        // The largest gap per tick between the last read and the pipeline's own position; it must
        // stay within 15.
        worstGap = std::max(worstGap, std::abs(last - control.pipelinePosition()));
    });
    // Marks are set so that ticks also come at these positions, not only at the regular interval.
    control.setTickMarks({300, 600, 900, 1200});
    openAndPlay(control, m_good);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 1500, 5000);
    // More than 30 reads means more than five ticks while playing, at six reads each.
    QVERIFY(reads > 30);
    QCOMPARE(behind, 0);
    QVERIFY2(worstGap <= 15, qPrintable(QString::number(worstGap)));
}

void MediaControlTest::ticksComeJustPastEachMark()
{
    // Three marks, all below the 2000 the test waits to pass.
    const std::vector<qint64> marks{450, 1010, 1777};
    MultimediaControl control;
    std::vector<qlonglong> positions;
    std::vector<qint64> pipeline;
    connect(&control, &MultimediaControl::StatusTick, this, [&] {
        positions.push_back(position(control));
        pipeline.push_back(control.pipelinePosition());
    });
    control.setTickMarks(marks);
    openAndPlay(control, m_good);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 2000, 6000);
    for (qint64 mark : marks) {
        // The first tick reading past each mark: for example, mark 450 passes if first read at 462
        // and fails at 470.
        const auto first = std::find_if(positions.begin(), positions.end(), [mark](qlonglong p) { return p > mark; });
        QVERIFY(first != positions.end());
        // Within a few ms of the mark, far sooner than the regular interval would bring it,
        // and never before the pipeline itself reached the mark.
        QVERIFY2(*first - mark <= 15, qPrintable(QStringLiteral("%1 at %2").arg(mark).arg(*first)));
        // The pipeline value recorded at that same tick must itself have reached the mark.
        QVERIFY2(pipeline[std::size_t(first - positions.begin())] >= mark,
                 qPrintable(QStringLiteral("%1 with the pipeline at %2")
                                .arg(mark)
                                .arg(pipeline[std::size_t(first - positions.begin())])));
    }
}

void MediaControlTest::rapidReopeningNeverBlocks()
{
    // Opening while the previous open still loads, the same file or another, with the event
    // loop turning a little or not at all in between: the backend must never be caught mid-load.
    const QString other = m_dir.filePath(QStringLiteral("other.wav"));
    QVERIFY(writeFile(other, silentWav(3000)));
    MultimediaControl control;
    // 120 opens that alternate files (every third one uses other.wav) and vary the gap: i % 4 == 0
    // turns the loop once, 1 waits i % 7 ms, and 2 or 3 do not wait; for example, i = 5 opens
    // good.wav after a 5 ms wait.
    for (int i = 0; i < 120; ++i) {
        openAndPlay(control, i % 3 == 0 ? other : m_good);
        if (i % 4 == 0)
            QCoreApplication::processEvents();
        else if (i % 4 == 1)
            QTest::qWait(i % 7);
    }
    // The last open must win: it must play, name good.wav and report no failure.
    openAndPlay(control, m_good);
    QTRY_COMPARE(control.mode(), Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 300, 5000);
    QCOMPARE(control.FileName(), m_good);
    QCOMPARE(control.failure(), Failure::None);
}

void MediaControlTest::openAfterTheEndStartsAgain()
{
    const QString shortOne = m_dir.filePath(QStringLiteral("short.wav"));
    // A 600-long recording is short enough to play to its end within the 5000 ms allowed below.
    QVERIFY(writeFile(shortOne, silentWav(600)));
    MultimediaControl control;
    openAndPlay(control, shortOne);
    QTRY_COMPARE(control.mode(), Mode::Playing);
    QTRY_COMPARE_WITH_TIMEOUT(control.mode(), Mode::Stopped, 5000);
    openAndPlay(control, shortOne);
    QTRY_COMPARE(control.mode(), Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 100, 3000);
    // Staying below 550 shows the second open started from the beginning again.
    QVERIFY2(position(control) < 550, qPrintable(QString::number(position(control))));
}

void MediaControlTest::nothingOpen()
{
    MultimediaControl control;
    // Before anything is opened, the position reads 0.
    QCOMPARE(position(control), 0);
    control.setCommand(QStringLiteral("Pause"));
    QCOMPARE(control.mode(), Mode::NotOpen);
    QCOMPARE(control.failure(), Failure::NotOpen);
    QVERIFY(!control.statusText().isEmpty());
}

void MediaControlTest::failures_data()
{
    QTest::addColumn<QString>("deviceType");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // written under fileName unless empty and not "touch"
    QTest::addColumn<int>("failure");
    const QString waveaudio = QStringLiteral("waveaudio");
    // "touch" writes an empty file and "mkdir" makes a folder; an empty content column creates
    // nothing at all.
    QTest::newRow("missing") << waveaudio << QStringLiteral("absent.wav") << QByteArray() << int(Failure::FileMissing);
    QTest::newRow("empty") << waveaudio << QStringLiteral("empty.wav") << QByteArray("touch")
                           << int(Failure::EmptyFile);
    QTest::newRow("a folder") << waveaudio << QStringLiteral("folder.wav") << QByteArray("mkdir")
                              << int(Failure::NotAFile);
    // The file here is good, so only the unknown device type can cause the failure.
    QTest::newRow("unknown device") << QStringLiteral("cdaudio") << QStringLiteral("good.wav") << QByteArray()
                                    << int(Failure::UnknownDevice);
    // An empty path is reported as a missing file.
    QTest::newRow("no file name") << waveaudio << QString() << QByteArray() << int(Failure::FileMissing);
}

void MediaControlTest::failures()
{
    QFETCH(QString, deviceType);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = fileName.isEmpty() ? QString() : dir.filePath(fileName);
    // The good.wav row uses the shared recording, not a path in the fresh folder.
    if (fileName == QLatin1String("good.wav"))
        path = m_good;
    else if (content == "touch")
        QVERIFY(writeFile(path, {}));
    else if (content == "mkdir")
        QVERIFY(QDir().mkpath(path));
    else if (!content.isEmpty())
        QVERIFY(writeFile(path, content));

    MultimediaControl control;
    auto *play = control.findChild<QToolButton *>(QStringLiteral("play"));
    auto *status = control.findChild<QLabel *>(QStringLiteral("status"));
    control.setDeviceType(deviceType);
    control.setFileName(path);
    // Play after a failed open must leave the open's failure in place rather than replace it.
    control.setCommand(QStringLiteral("open"));
    control.setCommand(QStringLiteral("play"));
    QCOMPARE(int(control.failure()), failure);
    QCOMPARE(control.mode(), Mode::NotOpen);
    QCOMPARE(position(control), 0);
    QVERIFY(!play->isEnabled());
    QVERIFY(!status->text().isEmpty());
    // The strip's status label shows exactly the control's status text.
    QCOMPARE(status->text(), control.statusText());
    // Pause and an unknown command are taken calmly too.
    control.setCommand(QStringLiteral("Pause"));
    control.setCommand(QStringLiteral("eject"));
    // An unknown command replaces the earlier failure with UnknownCommand, and the control stays
    // not open.
    QCOMPARE(control.failure(), Failure::UnknownCommand);
    QCOMPARE(control.mode(), Mode::NotOpen);
}

void MediaControlTest::goodFileAfterAFailurePlays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("koraysh.wav"));
    MultimediaControl control;
    // The first open fails because the file does not exist yet; writing it and opening again on
    // the same control must then play and clear the status.
    openAndPlay(control, path);
    QCOMPARE(control.failure(), Failure::FileMissing);
    QVERIFY(writeFile(path, silentWav(2000)));
    openAndPlay(control, path);
    QCOMPARE(control.failure(), Failure::None);
    QTRY_COMPARE(control.mode(), Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 100, 5000);
    QVERIFY(control.statusText().isEmpty());
}

void MediaControlTest::statusTexts_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");
    // Converts each expected text with qstr so that every row reads as a single line.
    const auto row = [](const char *name, Failure failure, std::u16string_view text) {
        QTest::newRow(name) << failure << qstr(text);
    };
    // None must map to an empty text.
    row("none", Failure::None, {});
    row("unknown device", Failure::UnknownDevice, texts::kStatusUnknownDevice);
    row("unknown command", Failure::UnknownCommand, texts::kStatusUnknownCommand);
    row("nothing open", Failure::NotOpen, texts::kStatusNotOpen);
    row("missing", Failure::FileMissing, texts::kStatusFileMissing);
    row("not a file", Failure::NotAFile, texts::kStatusNotAFile);
    row("unreadable", Failure::Unreadable, texts::kStatusUnreadable);
    row("empty", Failure::EmptyFile, texts::kStatusEmptyFile);
    row("format the pipeline does not take", Failure::Unsupported, texts::kStatusUnsupported);
    row("pipeline failed", Failure::Playback, texts::kStatusPlayback);
    row("pipeline stalled", Failure::Stalled, texts::kStatusStalled);
}

void MediaControlTest::statusTexts()
{
    QFETCH(Failure, failure);
    QFETCH(QString, text);
    QCOMPARE(failureText(failure), text);
    // Each failure reads differently from every other.
    for (int other = 0; other <= int(Failure::Stalled); ++other) {
        if (other != int(failure))
            QVERIFY(failureText(Failure(other)) != text);
    }
    TransportStrip strip;
    auto *status = strip.findChild<QLabel *>(QStringLiteral("status"));
    QVERIFY(status);
    // The strip is fed directly, without a control; its "failed" property must be true for every
    // failure except None.
    strip.setState(Mode::NotOpen, failureText(failure));
    QCOMPARE(status->text(), text);
    QCOMPARE(status->property("failed").toBool(), failure != Failure::None);
}

void MediaControlTest::stripIsOneTabStopWalkedByArrows()
{
    QWidget window;
    // A button placed before the control gives Tab somewhere to come from and to return to.
    auto *before = new QPushButton(QStringLiteral("before"), &window);
    auto *control = new MultimediaControl(&window);
    control->setGeometry(0, 40, 360, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *strip = control->findChild<TransportStrip *>();
    auto button = [control](const char *name) { return control->findChild<QToolButton *>(QLatin1String(name)); };
    QVERIFY(strip && button("rewind") && button("play") && button("pause") && button("stop"));

    // Nothing open: every button is grey, yet the control still takes the focus.
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(control->hasFocus());
    // With every button grey there is no current button, and Space below does nothing.
    QCOMPARE(strip->currentButton(), nullptr);
    QTest::keyClick(strip, Qt::Key_Space);
    QCOMPARE(control->mode(), Mode::NotOpen);

    openRecording(*control, m_good);
    // After open, play becomes the current button.
    QCOMPARE(strip->currentButton(), button("play"));
    // A snapshot of play while it is current, used below to show that the focus frame moved away
    // from it.
    const QImage shownCurrent = button("play")->grab().toImage();
    QTest::keyClick(strip, Qt::Key_Left);
    QCOMPARE(strip->currentButton(), button("rewind"));
    // The focus frame moved with it.
    QVERIFY(button("play")->grab().toImage() != shownCurrent);
    QTest::keyClick(strip, Qt::Key_Left);
    // Left at rewind stays at rewind: the arrows do not wrap around.
    QCOMPARE(strip->currentButton(), button("rewind"));
    QTest::keyClick(strip, Qt::Key_Right);
    QCOMPARE(strip->currentButton(), button("play"));
    // Pause and stop are grey while stopped: the arrow passes over nothing.
    QTest::keyClick(strip, Qt::Key_Right);
    // Right from play stays on play, because pause and stop are grey while stopped.
    QCOMPARE(strip->currentButton(), button("play"));

    QTest::keyClick(strip, Qt::Key_Space);
    QTRY_COMPARE(control->mode(), Mode::Playing);
    // Play went grey; the next button on takes its place.
    QCOMPARE(strip->currentButton(), button("pause"));
    QTest::keyClick(strip, Qt::Key_Right);
    QCOMPARE(strip->currentButton(), button("stop"));
    QTest::keyClick(strip, Qt::Key_Space);
    QTRY_COMPARE(control->mode(), Mode::Stopped);
    QVERIFY(control->hasFocus());
    // After stop, the control keeps the focus and play is current again.
    QCOMPARE(strip->currentButton(), button("play"));
    // Laid out right to left, the buttons run the other way and so do the arrows.
    control->setLayoutDirection(Qt::RightToLeft);
    // In right-to-left layout, Right moves toward rewind, the opposite of the left-to-right case
    // above.
    QTest::keyClick(strip, Qt::Key_Right);
    QCOMPARE(strip->currentButton(), button("rewind"));
    // QTRY gives the layout time to redo the placement so that rewind ends up to the right of
    // play.
    QTRY_VERIFY(button("rewind")->geometry().left() > button("play")->geometry().left());

    // One more Tab leaves the control altogether.
    QTest::keyClick(strip, Qt::Key_Tab);
    QVERIFY(before->hasFocus());
}

void MediaControlTest::stopWhileLoadingShowsStopped()
{
    // Samples past 2 GiB keep the media pipeline loading for seconds.
    const QString huge = m_dir.filePath(QStringLiteral("huge.wav"));
    // A sparse file of 3 << 30 bytes (3 GiB) declared as silent audio.
    QVERIFY(writeSparseSilentWav(huge, qint64(3) << 30));
    {
        MultimediaControl control;
        auto *play = control.findChild<QToolButton *>(QStringLiteral("play"));
        auto *stop = control.findChild<QToolButton *>(QStringLiteral("stop"));
        openAndPlay(control, huge);
        QTRY_COMPARE(control.mode(), Mode::Playing);
        control.setCommand(QStringLiteral("stop"));
        // Stop is checked with no wait: the mode must read Stopped at once, even while loading.
        QCOMPARE(control.mode(), Mode::Stopped);
        // A second later, a load that finishes in the meantime must not turn the mode back to
        // Playing.
        QTest::qWait(1000);
        QCOMPARE(control.mode(), Mode::Stopped);
        QCOMPARE(control.failure(), Failure::None);
        QVERIFY(play->isEnabled());
        QVERIFY(!stop->isEnabled());
    }
    // Let go while it loads, its thread ends with it rather than reading on.
    QVERIFY(ThreadedPipeline::allEnded(20000));
}

void MediaControlTest::anotherRecordingNeverGreysTheStrip()
{
    const QString other = m_dir.filePath(QStringLiteral("other.wav"));
    QVERIFY(writeFile(other, silentWav(3000)));
    MultimediaControl control;
    auto *rewind = control.findChild<QToolButton *>(QStringLiteral("rewind"));
    openAndPlay(control, m_good);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 300, 5000);
    std::vector<Mode> modes;
    bool everGrey = false;
    // Records every mode change, and whether rewind was ever grey at that moment, during the
    // switch to another recording.
    connect(&control, &MultimediaControl::modeChanged, this, [&](Mode mode) {
        modes.push_back(mode);
        everGrey = everGrey || !rewind->isEnabled();
    });
    openAndPlay(control, other);
    QTRY_VERIFY_WITH_TIMEOUT(position(control) > 200, 5000);
    QCOMPARE(control.mode(), Mode::Playing);
    // Switching recordings must never pass through NotOpen or grey out the strip.
    QVERIFY(std::find(modes.begin(), modes.end(), Mode::NotOpen) == modes.end());
    QVERIFY(!everGrey);
    // At least two mode changes must be seen during the switch.
    QVERIFY(modes.size() >= 2);
}

QTEST_MAIN(MediaControlTest)
#include "tst_media_control.moc"
