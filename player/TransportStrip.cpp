#include "TransportStrip.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

namespace vornika {

namespace {

void drawFocusFrame(QWidget *widget)
{
    QStylePainter painter(widget);
    QStyleOptionFocusRect frame;
    frame.initFrom(widget);
    frame.rect = widget->rect().adjusted(1, 1, -1, -1);
    frame.backgroundColor = widget->palette().color(QPalette::Button);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

// A skin may style a widget by this property; it is restyled only when the value changes.
bool setStyleProperty(QWidget *widget, const char *name, bool value)
{
    if (widget->property(name).toBool() == value)
        return false;
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    return true;
}

// A transport button that draws the focus frame while the strip shows it as current.
class StripButton : public QToolButton {
public:
    StripButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &name)
        : QToolButton(parent)
    {
        setObjectName(name);
        setIcon(style()->standardIcon(icon));
        setAutoRaise(true);
        // The strip takes the focus for all four.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        if (property("current").toBool())
            drawFocusFrame(this);
    }
};

constexpr int kRewind = 0, kPlay = 1, kPause = 2, kStop = 3;

} // namespace

TransportStrip::TransportStrip(QWidget *parent)
    : QWidget(parent)
    , m_buttons{new StripButton(this, QStyle::SP_MediaSkipBackward, QStringLiteral("rewind")),
                new StripButton(this, QStyle::SP_MediaPlay, QStringLiteral("play")),
                new StripButton(this, QStyle::SP_MediaPause, QStringLiteral("pause")),
                new StripButton(this, QStyle::SP_MediaStop, QStringLiteral("stop"))}
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("strip"));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_StyledBackground);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(1);
    for (QToolButton *button : m_buttons)
        layout->addWidget(button);
    layout->addWidget(m_status, 1);

    connect(m_buttons[kRewind], &QToolButton::clicked, this, &TransportStrip::rewindRequested);
    connect(m_buttons[kPlay], &QToolButton::clicked, this, &TransportStrip::playRequested);
    connect(m_buttons[kPause], &QToolButton::clicked, this, &TransportStrip::pauseRequested);
    connect(m_buttons[kStop], &QToolButton::clicked, this, &TransportStrip::stopRequested);
    setState(PlaybackMode::NotOpen, {});
}

void TransportStrip::setState(PlaybackMode mode, const QString &failureText)
{
    const bool open = mode != PlaybackMode::NotOpen;
    m_buttons[kRewind]->setEnabled(open);
    m_buttons[kPlay]->setEnabled(open && mode != PlaybackMode::Playing);
    m_buttons[kPause]->setEnabled(mode == PlaybackMode::Playing);
    m_buttons[kStop]->setEnabled(mode == PlaybackMode::Playing || mode == PlaybackMode::Paused);
    m_status->setText(failureText);
    // The tooltip over the whole strip is the control's own; a screen reader hears the failure
    // on the strip, which has the focus, and on the status.
    setAccessibleDescription(failureText);
    m_status->setAccessibleDescription(failureText);
    setStyleProperty(m_status, "failed", !failureText.isEmpty());
    // A current button that went grey hands over to its nearest enabled neighbour.
    if (m_current < 0 || !m_buttons[std::size_t(m_current)]->isEnabled()) {
        const int from = m_current < 0 ? kPlay : m_current;
        int next = enabledFrom(from, 1);
        if (next < 0)
            next = enabledFrom(from, -1);
        setCurrent(next);
    }
}

QToolButton *TransportStrip::currentButton() const
{
    return m_current < 0 ? nullptr : m_buttons[std::size_t(m_current)];
}

int TransportStrip::enabledFrom(int index, int step) const
{
    for (int i = index; i >= 0 && i < int(m_buttons.size()); i += step) {
        if (m_buttons[std::size_t(i)]->isEnabled())
            return i;
    }
    return -1;
}

void TransportStrip::setCurrent(int index)
{
    m_current = index;
    showCurrent();
}

void TransportStrip::showCurrent()
{
    // With every button grey the strip itself is current, so that the skin frames it.
    setStyleProperty(this, "current", hasFocus() && m_current < 0);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (setStyleProperty(m_buttons[i], "current", hasFocus() && int(i) == m_current))
            m_buttons[i]->update();
    }
    update();
}

void TransportStrip::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    if (event->key() == Qt::Key_Right)
        step = 1;
    else if (event->key() == Qt::Key_Left)
        step = -1;
    if (step != 0) {
        // The buttons follow the layout's direction: the arrow moves the way it points.
        if (layoutDirection() == Qt::RightToLeft)
            step = -step;
        if (m_current >= 0) {
            if (const int next = enabledFrom(m_current + step, step); next >= 0)
                setCurrent(next);
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        if (QToolButton *button = currentButton())
            button->animateClick();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TransportStrip::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    showCurrent();
}

void TransportStrip::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    showCurrent();
}

void TransportStrip::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // With every button grey the focus still shows, on the strip as a whole.
    if (hasFocus() && m_current < 0)
        drawFocusFrame(this);
}

} // namespace vornika
