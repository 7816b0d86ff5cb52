#pragma once

// What several tests need alike: Qt strings of our texts, a turn of the event loop, the farewell
// box closed once it is up, a file written whole, which content set's recording a test writes,
// and a recording opened through the control's command strings.

#include "Catalogue.h"
#include "MultimediaControl.h"
#include "SurahContent.h"
#include "Texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <string_view>

using vornika::qstr;

// True once the event loop has run a zero timer, within a second.
inline bool eventLoopTurns()
{
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 1000);
}

enum class FarewellClose : std::uint8_t { OkButton, EscapeKey, CloseButton };

// Closes the farewell box, once it is up, the way asked; fails the test if no box came up.
inline void closeFarewellSoon(FarewellClose how = FarewellClose::OkButton)
{
    QTimer::singleShot(50, [how] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        switch (how) {
        case FarewellClose::OkButton: box->button(QMessageBox::Ok)->click(); break;
        case FarewellClose::EscapeKey: QTest::keyClick(box, Qt::Key_Escape); break;
        case FarewellClose::CloseButton: box->close(); break;
        }
    });
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The test programs run side by side from one folder, where the player looks for its recording.
// A test that writes a recording there takes a content set that no other test writes the
// recording of: Wendalo's is the end-to-end test's.
namespace recordingSet {
inline const vornika::SurahContent &badRecordings = vornika::kHembrol;
inline const vornika::SurahContent &hostileClicks = vornika::kIvrendo;
// Its copies write theirs in folders of their own; the set is kept apart all the same.
inline const vornika::SurahContent &oddFolders = vornika::kPavenor;
} // namespace recordingSet

// Where the player, run inside this test program, looks for the content set's recording.
inline QString recordingBesideTests(const vornika::SurahContent &content)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(content.audioFile));
}

// Opens a recording on the control as the start button does, by device type, file name and "open".
inline void openRecording(vornika::MultimediaControl &control, const QString &path)
{
    control.setDeviceType(QStringLiteral("waveaudio"));
    control.setFileName(path);
    control.setCommand(QStringLiteral("open"));
}
