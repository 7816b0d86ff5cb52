// Dragging the real main window by its verse area, in a real X session.
#include "Form1.h"
#include "ImageArea.h"
#include "SkinLabel.h"

#include <QApplication>
#include <QCursor>
#include <QGroupBox>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

using namespace vornika;

namespace {

void moveOver(QWidget *area, QPoint local, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
{
    QMouseEvent move(
        QEvent::MouseMove, QPointF(local), QPointF(area->mapToGlobal(local)), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(area, &move);
}

// Moves the real pointer and waits until the X server has it there.
void putPointer(QPoint global)
{
    QCursor::setPos(global);
    QTRY_COMPARE(QCursor::pos(), global);
}

// Every drag starts from the same known place of the window, with the real pointer off the window
// wherever it rested before, so that no real event reaches the window but those a test makes.
void showAtStart(Form1 &form)
{
    putPointer(QPoint(100, 100));
    form.move(200, 150);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.pos(), QPoint(200, 150));
    QVERIFY(!form.frameGeometry().contains(QCursor::pos()));
}

} // namespace

class DragTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void leftButtonDragsTheWindow();
    void otherButtonsDoNothing();
    void theVerseItselfIsAHandle();
    void movesKeepComingOutsideTheAreaWhileTheButtonIsHeld();

private:
    QPoint m_pointerAtStart;
};

void DragTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs a real X server");
    m_pointerAtStart = QCursor::pos();
}

void DragTest::cleanupTestCase() { QCursor::setPos(m_pointerAtStart); }

void DragTest::leftButtonDragsTheWindow()
{
    Form1 form(kWendalo);
    showAtStart(form);
    if (QTest::currentTestFailed())
        return;

    moveOver(form.Image1, {40, 30}, Qt::NoButton); // anchors at (600, 450) twips
    QCOMPARE(form.pos(), QPoint(200, 150));
    moveOver(form.Image1, {70, 20}, Qt::LeftButton); // the pointer went 30 right, 10 up
    QTRY_COMPARE(form.pos(), QPoint(230, 140));
    // With Shift held the drag is the same.
    moveOver(form.Image1, {50, 40}, Qt::LeftButton, Qt::ShiftModifier);
    QTRY_COMPARE(form.pos(), QPoint(240, 150));
    // After release a fresh anchor is taken and the window stays.
    moveOver(form.Image1, {10, 10}, Qt::NoButton);
    QTRY_COMPARE(form.pos(), QPoint(240, 150));
    QCOMPARE(form.anchors().grabX.value_or(-1), 150.0F);
}

void DragTest::otherButtonsDoNothing()
{
    Form1 form(kWendalo);
    showAtStart(form);
    if (QTest::currentTestFailed())
        return;
    moveOver(form.Image1, {40, 30}, Qt::NoButton);
    for (Qt::MouseButtons buttons :
         {Qt::MouseButtons(Qt::RightButton), Qt::MouseButtons(Qt::MiddleButton), Qt::LeftButton | Qt::RightButton}) {
        moveOver(form.Image1, {90, 90}, buttons);
        QTest::qWait(20);
        QCOMPARE(form.pos(), QPoint(200, 150));
        QCOMPARE(form.anchors().grabX.value_or(-1), 600.0F);
    }
}

void DragTest::theVerseItselfIsAHandle()
{
    Form1 form(kWendalo);
    showAtStart(form);
    if (QTest::currentTestFailed())
        return;
    const QPoint middleOfVerse = form.SkinLabel2->geometry().center();
    QCOMPARE(form.Frame1->childAt(middleOfVerse), form.Image1);
    QVERIFY(!form.anchors().grabX.has_value());
    // A real pointer move over the verse reaches the image area and stores the anchors.
    putPointer(form.Frame1->mapToGlobal(middleOfVerse));
    QTRY_VERIFY(form.anchors().grabX.has_value());
}

void DragTest::movesKeepComingOutsideTheAreaWhileTheButtonIsHeld()
{
    Form1 form(kWendalo);
    showAtStart(form);
    if (QTest::currentTestFailed())
        return;
    // Through the window, as the window system delivers them, so the press grabs the mouse.
    QWindow *window = form.windowHandle();
    const QPoint grab = form.Image1->mapTo(&form, QPoint(40, 30));
    QTest::mouseMove(window, grab);
    QTRY_COMPARE(form.anchors().grabX.value_or(-1), 600.0F);
    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    QTest::mouseMove(window, grab + QPoint(30, -10));
    QTRY_COMPARE(form.pos(), QPoint(230, 140));
    // Below the verse area, over the buttons' frame: the image area still gets the move, and the
    // window follows the pointer 240 down from the grabbed point.
    const QPoint outside = grab + QPoint(0, 240);
    QVERIFY(!form.Image1->geometry().contains(form.Frame1->mapFrom(&form, outside)));
    QTest::mouseMove(window, outside);
    QTRY_COMPARE(form.pos(), QPoint(230, 380));
    QTest::mouseRelease(window, Qt::LeftButton, {}, outside);
}

QTEST_MAIN(DragTest)
#include "tst_drag.moc"
