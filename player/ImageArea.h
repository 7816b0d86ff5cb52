#pragma once

#include <QWidget>

namespace vornika {

// An image area with no picture and no border: it draws nothing and reports every move of the
// pointer over it, with or without a button held, in twips. While a button pressed over it is
// held, the toolkit keeps sending it the moves, also outside it.
class ImageArea : public QWidget {
    Q_OBJECT

public:
    explicit ImageArea(QWidget *parent = nullptr);

Q_SIGNALS:
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt.
    void MouseMove(int button, int shift, float x, float y);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

int buttonState(Qt::MouseButtons buttons);
int shiftState(Qt::KeyboardModifiers modifiers);

} // namespace vornika
