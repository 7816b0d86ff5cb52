// The real Wendalo window in a real X session: press start and watch the verses follow.
#include "Form1.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "Texts.h"
#include "WavWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace vornika;

class EndToEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startPlaysAndTheVerseFollows();

private:
    QString m_recording;
};

void EndToEndTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs a real X server");
    // The program looks for its recording in its own folder.
    m_recording = recordingBesideTests(kWendalo);
    QVERIFY(writeFile(m_recording, silentWav(7000)));
}

void EndToEndTest::cleanupTestCase() { QFile::remove(m_recording); }

void EndToEndTest::startPlaysAndTheVerseFollows()
{
    Player player(kWendalo);
    player.showMainWindow();
    Form1 *form = player.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    const QString basmala = qstr(kWendalo.cues[0].text);
    const QString verse2 = qstr(kWendalo.cues[1].text);
    QCOMPARE(form->SkinLabel2->Caption(), qstr(texts::kVerseStartText));

    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form->SkinLabel2->Caption(), basmala, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(form->SkinLabel2->Caption(), verse2, 9000);
    const qlonglong at = form->MMControl1->PlaybackPosition().toLongLong();
    QVERIFY2(at > 4500 && at < 4700, qPrintable(QString::number(at)));

    // Pause holds the verse; a further start goes back to the basmala.
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    QTRY_COMPARE(form->MMControl1->mode(), MultimediaControl::Mode::Paused);
    QTest::qWait(300);
    QCOMPARE(form->SkinLabel2->Caption(), verse2);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(form->SkinLabel2->Caption(), basmala, 3000);
}

QTEST_MAIN(EndToEndTest)
#include "tst_end_to_end.moc"
