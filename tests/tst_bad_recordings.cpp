// The real program windows with a wrong recording under the program's own recording name: start,
// pause and start again must leave the program responsive, the failure on the strip, the verse
// untouched, and the exit button working.
#include "Catalogue.h"
#include "Form1.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "Texts.h"
#include "WavBytes.h"
#include "WavWriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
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

const SurahContent &kContent = recordingSet::badRecordings;

enum class Place : std::uint8_t { Bytes, Missing, Folder, Pipe, Unreadable, BytesThenGood };

void removeWhateverIsAt(const QString &path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator generator(20240611);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// An ID3v2 tag, then MPEG-1 layer III frame headers (128 kbit/s, 44.1 kHz) with empty frames.
QByteArray mp3Bytes()
{
    QByteArray bytes("ID3\x04\x00\x00\x00\x00\x00\x0a", 10);
    bytes += QByteArray(10, '\0');
    for (int frame = 0; frame < 8; ++frame)
        bytes += QByteArray("\xff\xfb\x90\x64", 4) + QByteArray(413, '\0');
    return bytes;
}

// An Ogg page holding a Vorbis identification header.
QByteArray oggBytes()
{
    QByteArray vorbis("\x01vorbis", 7);
    vorbis += le32(0) + QByteArray(1, '\x01') + le32(8000) + le32(0) + le32(64000) + le32(0) + QByteArray("\xb8\x01", 2);
    QByteArray page("OggS\x00\x02", 6);
    page += QByteArray(8, '\0') + le32(0x1234) + le32(0) + le32(0) + QByteArray(1, '\x01')
        + QByteArray(1, char(vorbis.size())) + vorbis;
    return page + page + page;
}

// Clicks and returns how long the click took to come back.
qint64 press(QPushButton *button)
{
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

private:
    QString m_path;
};

void BadRecordingsTest::initTestCase()
{
    m_path = recordingBesideTests(kContent);
}

void BadRecordingsTest::init() { removeWhateverIsAt(m_path); }

void BadRecordingsTest::cleanup() { removeWhateverIsAt(m_path); }

void BadRecordingsTest::wrongRecording_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Failure>("failure");

    const QByteArray fmt = chunk("fmt ", fmtBody({}));
    const QByteArray data = chunk("data", silence(8000));
    QTest::newRow("missing") << Place::Missing << QByteArray() << Failure::FileMissing;
    QTest::newRow("zero bytes") << Place::Bytes << QByteArray() << Failure::EmptyFile;
    QTest::newRow("random bytes") << Place::Bytes << randomBytes(64 * 1024) << Failure::NotWave;
    QTest::newRow("RIFF size absurd") << Place::Bytes << riff({fmt, data}, 0xFFFFFFFF) << Failure::NotWave;
    QTest::newRow("data size absurd") << Place::Bytes << riff({fmt, chunk("data", silence(8000), 0xFFFFFFF0)})
                                      << Failure::NotWave;
    QTest::newRow("chunk size absurd") << Place::Bytes << riff({chunk("LIST", "INFO", 0x7FFFFFFF), fmt, data})
                                       << Failure::NotWave;
    QTest::newRow("header cut short") << Place::Bytes << plainWav().left(30) << Failure::NotWave;
    QTest::newRow("samples cut short") << Place::Bytes << plainWav(8000).left(1000) << Failure::NotWave;
    QTest::newRow("zero channels") << Place::Bytes << riff({chunk("fmt ", fmtBody({.channels = 0})), data})
                                   << Failure::NotWave;
    QTest::newRow("zero rate") << Place::Bytes << riff({chunk("fmt ", fmtBody({.rate = 0})), data}) << Failure::NotWave;
    QTest::newRow("zero byte rate") << Place::Bytes << riff({chunk("fmt ", fmtBody({.byteRate = 0})), data})
                                    << Failure::NotWave;
    QTest::newRow("MP3 renamed") << Place::Bytes << mp3Bytes() << Failure::NotWave;
    QTest::newRow("Ogg renamed") << Place::Bytes << oggBytes() << Failure::NotWave;
    QTest::newRow("a folder") << Place::Folder << QByteArray() << Failure::NotAFile;
    // Opening a pipe for reading would wait for a writer that never comes.
    QTest::newRow("a named pipe") << Place::Pipe << QByteArray() << Failure::NotAFile;
    QTest::newRow("no read permission") << Place::Unreadable << plainWav() << Failure::Unreadable;
    QTest::newRow("missing, then good") << Place::BytesThenGood << QByteArray() << Failure::FileMissing;
    QTest::newRow("MP3, then good") << Place::BytesThenGood << mp3Bytes() << Failure::NotWave;
}

void BadRecordingsTest::wrongRecording()
{
    QFETCH(Place, place);
    QFETCH(QByteArray, bytes);
    QFETCH(Failure, failure);

    switch (place) {
    case Place::Missing: break;
    case Place::Folder: QVERIFY(QDir().mkpath(m_path)); break;
    case Place::Pipe: QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0644), 0); break;
    case Place::Unreadable:
        QVERIFY(writeFile(m_path, bytes));
        QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));
        if (QFile file(m_path); file.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
        break;
    case Place::Bytes:
    case Place::BytesThenGood:
        if (!bytes.isEmpty() || place == Place::Bytes)
            QVERIFY(writeFile(m_path, bytes));
        break;
    }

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

    for (QPushButton *button : {form->Command1, form->Command3, form->Command1}) {
        const qint64 took = press(button);
        QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 took %2 ms").arg(button->objectName()).arg(took)));
        QVERIFY2(eventLoopTurns(), qPrintable(button->objectName()));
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
    QTimer::singleShot(50, [&sawFarewell] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        sawFarewell = true;
        box->button(QMessageBox::Ok)->click();
    });
    press(form->Command2);
    QVERIFY(sawFarewell);
    QCOMPARE(ended.count(), 1);
    QVERIFY(eventLoopTurns());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

QTEST_MAIN(BadRecordingsTest)
#include "tst_bad_recordings.moc"
