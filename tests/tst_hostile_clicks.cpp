// The real windows under clicks in orders nobody plans for, with a good recording in place: no
// crash, no window left behind, and the program ends exactly when it should.
#include "Catalogue.h"
#include "Form1.h"
#include "Form2.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "Texts.h"
#include "WavWriter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace vornika;
using Failure = MultimediaControl::Failure;
using Mode = MultimediaControl::Mode;

namespace {

// Every test plays this content set's recording; initTestCase writes it and init hands the set to
// each new Player.
const SurahContent &kContent = recordingSet::hostileClicks;

// init takes this list as a baseline and cleanup waits until it matches again, so any window a
// test leaves showing fails that test.
QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            visible << widget;
    return visible;
}

// Counts Form2 top levels whether shown or not, so an about window that is closed but not yet
// destroyed still counts until it goes.
int aboutWindowCount()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<Form2 *>(widget) != nullptr;
    return count;
}

// Sends a real press and release through the event system, as a user's click would arrive, rather
// than calling the button's click slot.
void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

} // namespace

// Each test gets a fresh Player and main window from init, and cleanup destroys them and checks
// that nothing is left showing.
class HostileClicksTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void startFiftyTimesInQuickSuccession();
    void pauseBeforeAnyStart();
    void pauseManyTimes();
    void startWhilePausedStartsAgain();
    void aboutWindowOpenedAndClosedWhilePlaying();
    void exitWhilePlaying();
    // Runs the application's own event loop, so it comes last.
    void closingTheMainWindowLeavesTheAboutWindowAndTheProgram();

private:
    // Turns the control's PlaybackPosition value into an integer so it can be compared with
    // numbers such as 300.
    qlonglong position() const { return m_form->MMControl1->PlaybackPosition().toLongLong(); }
    QString verse() const { return m_form->SkinLabel2->Caption(); }
    // The default of 200 is enough to show that sound is really moving; some tests pass a larger
    // value so that a later position can be told apart from this one.
    void startAndWaitForPlaying(qlonglong atLeast = 200);

    // Written once in initTestCase and shared by every test; cleanupTestCase removes it.
    QString m_recording;
    QList<QWidget *> m_visibleBefore;
    std::unique_ptr<Player> m_player;
    // A QPointer becomes null when the window is destroyed, which lets cleanup check that the
    // window went with the Player.
    QPointer<Form1> m_form;
};

void HostileClicksTest::initTestCase()
{
    m_recording = recordingBesideTests(kContent);
    QVERIFY(writeFile(m_recording, silentWav(30000)));
}

void HostileClicksTest::cleanupTestCase() { QFile::remove(m_recording); }

void HostileClicksTest::init()
{
    // Taken before the Player exists, so the Player's own windows are not part of the baseline.
    m_visibleBefore = visibleTopLevels();
    m_player = std::make_unique<Player>(kContent);
    m_form = m_player->mainWindow();
    m_player->showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void HostileClicksTest::cleanup()
{
    // Destroying the Player must destroy the main window at once; the check below does not wait.
    m_player.reset();
    QVERIFY(m_form.isNull());
    // QTRY keeps the event loop turning while it retries, so windows that close a little later
    // still pass.
    QTRY_COMPARE(visibleTopLevels(), m_visibleBefore);
    QTRY_COMPARE(aboutWindowCount(), 0);
}

void HostileClicksTest::startAndWaitForPlaying(qlonglong atLeast)
{
    // Waits for Playing first and then for the position, with up to 5000 ms for the position, so
    // later steps act on a recording that is really advancing.
    click(m_form->Command1);
    QTRY_COMPARE(m_form->MMControl1->mode(), Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(position() >= atLeast, 5000);
}

void HostileClicksTest::startFiftyTimesInQuickSuccession()
{
    // Fifty clicks arrive with no loop turn between them.
    for (int i = 0; i < 50; ++i)
        click(m_form->Command1);
    QVERIFY(eventLoopTurns());
    QCOMPARE(m_form->MMControl1->failure(), Failure::None);
    QTRY_COMPARE(m_form->MMControl1->mode(), Mode::Playing);
    // One recording plays, from the start, and the verses follow it.
    QTRY_VERIFY_WITH_TIMEOUT(position() > 300, 5000);
    // Once past 300 but still under 2000, playback is shown to run from near the start and not
    // from a point further on.
    QVERIFY2(position() < 2000, qPrintable(QString::number(position())));
    QCOMPARE(verse(), qstr(kContent.cues[0].text));
    // The position keeps advancing after the flood of clicks.
    const qlonglong earlier = position();
    QTRY_VERIFY(position() > earlier);
}

void HostileClicksTest::pauseBeforeAnyStart()
{
    // Pause with nothing open is clicked three times and must leave the control not open, with a
    // NotOpen failure and the label still on its starting text.
    for (int i = 0; i < 3; ++i)
        click(m_form->Command3);
    QVERIFY(eventLoopTurns());
    QCOMPARE(m_form->MMControl1->failure(), Failure::NotOpen);
    QCOMPARE(m_form->MMControl1->mode(), Mode::NotOpen);
    QCOMPARE(verse(), qstr(texts::kVerseStartText));
    // Start still works afterwards and clears the complaint.
    startAndWaitForPlaying();
    QCOMPARE(m_form->MMControl1->failure(), Failure::None);
    QVERIFY(m_form->MMControl1->statusText().isEmpty());
}

void HostileClicksTest::pauseManyTimes()
{
    // Forty pauses must end in Paused, so Pause does not toggle back to playing.
    startAndWaitForPlaying(400);
    for (int i = 0; i < 40; ++i)
        click(m_form->Command3);
    QTRY_COMPARE(m_form->MMControl1->mode(), Mode::Paused);
    const qlonglong held = position();
    const QString shown = verse();
    // Over 300 ms a paused control must hold both its position and its verse.
    QTest::qWait(300);
    QCOMPARE(position(), held);
    QCOMPARE(verse(), shown);
    QCOMPARE(m_form->MMControl1->failure(), Failure::None);
}

void HostileClicksTest::startWhilePausedStartsAgain()
{
    // Waiting for 1200 makes the held position clearly larger than the restarted one checked
    // below.
    startAndWaitForPlaying(1200);
    click(m_form->Command3);
    QTRY_COMPARE(m_form->MMControl1->mode(), Mode::Paused);
    const qlonglong held = position();
    QVERIFY(held >= 1200);
    click(m_form->Command1);
    QTRY_COMPARE(m_form->MMControl1->mode(), Mode::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(position() > 100, 5000);
    // Start while paused restarts from the beginning rather than resuming: for example, held at
    // 1300 and now at 150, and the label is back on the first cue.
    QVERIFY2(position() < held, qPrintable(QStringLiteral("%1 after %2").arg(position()).arg(held)));
    QCOMPARE(verse(), qstr(kContent.cues[0].text));
}

void HostileClicksTest::aboutWindowOpenedAndClosedWhilePlaying()
{
    startAndWaitForPlaying();
    // Two quick clicks must still give exactly one about window.
    click(m_form->Command5);
    click(m_form->Command5);
    QPointer<Form2> about = m_player->aboutWindow();
    QVERIFY(about);
    QCOMPARE(aboutWindowCount(), 1);

    // Twenty rounds of closing the about window, waiting until it is destroyed and the Player no
    // longer returns it, then opening it again.
    for (int i = 0; i < 20; ++i) {
        about = m_player->aboutWindow();
        QVERIFY(about && about->isVisible());
        about->close();
        QTRY_VERIFY(about.isNull());
        QCOMPARE(m_player->aboutWindow(), nullptr);
        click(m_form->Command5);
    }
    QCOMPARE(aboutWindowCount(), 1);
    // Two more windows than the baseline: the main window and the about window.
    QTRY_COMPARE(visibleTopLevels().size(), m_visibleBefore.size() + 2);
    // The recording went on all along.
    QCOMPARE(m_form->MMControl1->mode(), Mode::Playing);
    const qlonglong earlier = position();
    QTRY_VERIFY(position() > earlier);
    // Closes the last about window so that cleanup finds none.
    m_player->aboutWindow()->close();
    QTRY_COMPARE(aboutWindowCount(), 0);
}

void HostileClicksTest::exitWhilePlaying()
{
    startAndWaitForPlaying();
    // The spy counts how many end requests the exit click produces.
    QSignalSpy ended(m_player.get(), &Player::programEndRequested);
    closeFarewellSoon();
    click(m_form->Command2);
    // The count is checked right after the click returns, so the request has already come by then.
    QCOMPARE(ended.count(), 1);
    QVERIFY(eventLoopTurns());
    // Turning the loop adds no second request, and no modal box is left open.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void HostileClicksTest::closingTheMainWindowLeavesTheAboutWindowAndTheProgram()
{
    startAndWaitForPlaying();
    click(m_form->Command5);
    QPointer<Form2> about = m_player->aboutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(about));

    // The program's own loop, as it runs in every deliverable: it ends when the last window closes.
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    // Set by the 300 ms timer only if the main window is already destroyed while the about window
    // still shows and lastWindowClosed has not yet fired.
    bool aboutOutlivedMain = false;
    // Runs once exec has started; with m_form as its context, the timer does not fire if the
    // window is already gone.
    QTimer::singleShot(0, m_form, [this] { m_form->close(); });
    QTimer::singleShot(300, about, [&] {
        aboutOutlivedMain = m_form.isNull() && about && about->isVisible() && lastClosed.isEmpty();
        about->close();
    });
    // If the loop never ends, this exits it with code 2 after 10 s, which fails the comparison
    // below instead of hanging the run.
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    safety.start(10000);
    // Code 0 means the loop ended in the normal way, after the about window, as the last window,
    // was closed.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aboutOutlivedMain);
    QCOMPARE(lastClosed.count(), 1);
    // The about window is destroyed too, not merely hidden.
    QTRY_VERIFY(about.isNull());
    QVERIFY(m_form.isNull());
}

QTEST_MAIN(HostileClicksTest)
#include "tst_hostile_clicks.moc"
