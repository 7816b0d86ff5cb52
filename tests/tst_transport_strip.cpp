// The transport strip in the main window as a user meets it: what its tooltip says wherever the
// pointer rests, what a failure leaves for a screen reader, and how it takes the keyboard while
// nothing is open.
#include "Form1.h"
#include "Ink.h"
#include "MultimediaControl.h"
#include "TestSupport.h"
#include "TransportStrip.h"
#include "WavWriter.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>

using namespace vornika;
using Mode = MultimediaControl::Mode;

namespace {

QString description(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QStringLiteral("<no accessible interface>");
}

// The words a tooltip shows, whatever lines it was broken into.
QString shownWords(const QString &toolTip)
{
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText().simplified();
}

} // namespace

class TransportStripTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toolTipIsTheControlsOwnAllOverTheStrip_data();
    void toolTipIsTheControlsOwnAllOverTheStrip();
    void failureIsReadOutAndClearedWithIt();
    void nothingOpenTheStripShowsItsFocusAndKeepsTheArrows();
};

void TransportStripTest::toolTipIsTheControlsOwnAllOverTheStrip_data()
{
    QTest::addColumn<bool>("failed");
    QTest::newRow("nothing open") << false;
    QTest::newRow("failure shown") << true;
}

void TransportStripTest::toolTipIsTheControlsOwnAllOverTheStrip()
{
    QFETCH(bool, failed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Form1 form(kWendalo);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MultimediaControl *control = form.MMControl1;
    auto *status = control->findChild<QLabel *>(QStringLiteral("status"));
    QVERIFY(status);
    if (failed) {
        openRecording(*control, dir.filePath(QStringLiteral("absent.wav")));
        QCOMPARE(control->failure(), MultimediaControl::Failure::FileMissing);
        // The failure is on the strip for all to see.
        QVERIFY(status->isVisible());
        QVERIFY(!status->text().isEmpty());
        QCOMPARE(status->text(), control->statusText());
    }
    const QString tip = control->toolTip();
    QVERIFY(!tip.isEmpty());

    // Every pixel along the top, middle and bottom rows of the control: buttons, status and the
    // gaps between them. The help event goes where the application would send it, to the
    // deepest widget under the pointer, and travels up from there.
    QSet<QWidget *> receivers;
    const QString other = QStringLiteral("another tooltip");
    for (const int y : {0, control->height() / 2, control->height() - 1}) {
        for (int x = 0; x < control->width(); ++x) {
            const QPoint inForm = control->mapTo(&form, QPoint(x, y));
            QWidget *under = form.childAt(inForm);
            QVERIFY(under);
            receivers.insert(under);
            // A tooltip of another text is up first, so one the event fails to show is not missed.
            QToolTip::showText(form.mapToGlobal(inForm), other, &form);
            QHelpEvent event(QEvent::ToolTip, under->mapFrom(&form, inForm), form.mapToGlobal(inForm));
            QApplication::sendEvent(under, &event);
            const QString where = QStringLiteral("at %1,%2 over %3").arg(x).arg(y).arg(under->objectName());
            QVERIFY2(QToolTip::isVisible(), qPrintable(where));
            QVERIFY2(shownWords(QToolTip::text()) == tip.simplified(),
                     qPrintable(where + QStringLiteral(": ") + shownWords(QToolTip::text())));
        }
    }
    QToolTip::hideText();
    // The rows crossed all four buttons, the status and the strip's own gaps.
    for (const char *name : {"rewind", "play", "pause", "stop"})
        QVERIFY2(receivers.contains(control->findChild<QToolButton *>(QLatin1String(name))), name);
    QVERIFY(receivers.contains(status));
    QVERIFY(receivers.contains(control->findChild<TransportStrip *>()));
}

void TransportStripTest::failureIsReadOutAndClearedWithIt()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("good.wav"));
    QVERIFY(writeFile(good, silentWav(500)));
    Form1 form(kWendalo);
    form.show();
    MultimediaControl *control = form.MMControl1;
    auto *strip = control->findChild<TransportStrip *>();
    auto *status = control->findChild<QLabel *>(QStringLiteral("status"));
    QVERIFY(strip && status);

    openRecording(*control, dir.filePath(QStringLiteral("absent.wav")));
    const QString failure = control->statusText();
    QVERIFY(!failure.isEmpty());
    // Whoever reads the focused strip, or its status, out loud hears the failure.
    QCOMPARE(description(strip), failure);
    QCOMPARE(description(status), failure);
    QCOMPARE(status->text(), failure);

    openRecording(*control, good);
    QVERIFY(control->mode() != Mode::NotOpen);
    QCOMPARE(control->statusText(), QString());
    QCOMPARE(description(strip), QString());
    QCOMPARE(description(status), QString());
    QCOMPARE(status->text(), QString());
}

void TransportStripTest::nothingOpenTheStripShowsItsFocusAndKeepsTheArrows()
{
    Form1 form(kWendalo);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    MultimediaControl *control = form.MMControl1;
    auto *strip = control->findChild<TransportStrip *>();
    QVERIFY(strip);
    QCOMPARE(control->mode(), Mode::NotOpen);
    QCOMPARE(strip->currentButton(), nullptr);

    // The stop before the strip in the tab order.
    form.Command3->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form.Command3));
    const QImage unfocused = rendered(strip);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(strip));
    const QImage focused = rendered(strip);
    QCOMPARE(focused.size(), unfocused.size());
    // The frame goes round the strip as a whole, since no button can wear it.
    const QRect frame = inkBetween(focused, unfocused);
    QVERIFY2(frame.width() > strip->width() * 9 / 10 && frame.height() > strip->height() * 2 / 3,
             qPrintable(rectText(frame) + QStringLiteral(" of ") + rectText(strip->rect())));

    const Qt::LayoutDirection laidOut = control->layoutDirection();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        control->setLayoutDirection(direction);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(strip));
        }
    }
    control->setLayoutDirection(laidOut);
    QCOMPARE(control->mode(), Mode::NotOpen);
    QCOMPARE(rendered(strip), focused);

    // Tab still leaves, and the frame goes with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(QApplication::focusWidget() != strip);
    QCOMPARE(rendered(strip), unfocused);
}

QTEST_MAIN(TransportStripTest)
#include "tst_transport_strip.moc"
