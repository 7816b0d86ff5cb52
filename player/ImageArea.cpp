/*
 * Turns Qt mouse moves into MouseMove signals. The buttons and modifiers become 1/2/4 bit masks,
 * and the position becomes twips local to the area.
 */
#include "ImageArea.h"

#include "Twips.h"

#include <QMouseEvent>

namespace vornika {

int buttonState(Qt::MouseButtons buttons)
{
    // Left and middle held together give 1 | 4 = 5. The drag acts only on exactly 1, so a second
    // button stops the window from moving.
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0)
        | (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

ImageArea::ImageArea(QWidget *parent)
    : QWidget(parent)
{
    // Moves with no button held store the drag anchors, so they must be reported too.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ImageArea::mouseMoveEvent(QMouseEvent *event)
{
    // The position is relative to this widget, so the twips are measured from the area's top-left
    // corner.
    const QPointF at = event->position();
    Q_EMIT MouseMove(buttonState(event->buttons()),
                     shiftState(event->modifiers()),
                     pixelsToTwips(float(at.x())),
                     pixelsToTwips(float(at.y())));
}

} // namespace vornika
