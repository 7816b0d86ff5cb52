#pragma once

#include "PlaybackState.h"

#include <QString>
#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

namespace vornika {

// The strip of transport buttons and the status beside them. It only asks for play, pause, stop
// and rewind, and shows the state it is given. It is one tab stop: the arrow keys move between
// the enabled buttons, and Space presses the current one, which wears the focus frame.
class TransportStrip : public QWidget {
    Q_OBJECT

public:
    explicit TransportStrip(QWidget *parent = nullptr);

    // The button Space presses; none while every button is disabled.
    QToolButton *currentButton() const;

public Q_SLOTS:
    // failureText: empty when nothing failed.
    void setState(vornika::PlaybackMode mode, const QString &failureText);

Q_SIGNALS:
    void rewindRequested();
    void playRequested();
    void pauseRequested();
    void stopRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The nearest enabled button from index on, going by step; -1 when none.
    int enabledFrom(int index, int step) const;
    void setCurrent(int index);
    void showCurrent();

    std::array<QToolButton *, 4> m_buttons;
    QLabel *m_status;
    int m_current = 1;
};

} // namespace vornika
