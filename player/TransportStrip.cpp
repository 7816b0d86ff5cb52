#include "TransportStrip.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>
#include <cstdint>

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

enum class Glyph : std::uint8_t { Rewind, Play, Pause, Stop };

// The transport glyphs, drawn at whatever size is asked: the style's own media icons are first
// looked up in the desktop's icon theme, which cost a sixth of the start-up.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(Glyph glyph)
        : m_glyph(glyph)
    { }

    QIconEngine *clone() const override { return new GlyphEngine(m_glyph); }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const QPalette palette = QGuiApplication::palette();
        const QColor ink = mode == QIcon::Disabled ? palette.color(QPalette::Disabled, QPalette::ButtonText)
                                                   : palette.color(QPalette::Active, QPalette::ButtonText);
        const qreal side = std::min(rect.width(), rect.height()) * 0.75;
        const QRectF box(rect.center().x() + 1 - side / 2, rect.center().y() + 1 - side / 2, side, side);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        const qreal x = box.left(), y = box.top(), w = box.width(), h = box.height();
        switch (m_glyph) {
        case Glyph::Rewind:
            painter->drawRect(QRectF(x, y, w * 0.14, h));
            painter->drawPolygon(QPolygonF{{x + w * 0.14, y + h / 2}, {x + w * 0.57, y}, {x + w * 0.57, y + h}});
            painter->drawPolygon(QPolygonF{{x + w * 0.57, y + h / 2}, {x + w, y}, {x + w, y + h}});
            break;
        case Glyph::Play:
            painter->drawPolygon(QPolygonF{{x + w * 0.12, y}, {x + w * 0.95, y + h / 2}, {x + w * 0.12, y + h}});
            break;
        case Glyph::Pause:
            painter->drawRect(QRectF(x + w * 0.12, y, w * 0.28, h));
            painter->drawRect(QRectF(x + w * 0.6, y, w * 0.28, h));
            break;
        case Glyph::Stop: painter->drawRect(QRectF(x + w * 0.05, y + h * 0.05, w * 0.9, h * 0.9)); break;
        }
        painter->restore();
    }

private:
    Glyph m_glyph;
};

// A transport button that draws the focus frame while the strip shows it as current.
class StripButton : public QToolButton {
public:
    StripButton(QWidget *parent, Glyph glyph, const QString &name)
        : QToolButton(parent)
    {
        setObjectName(name);
        setIcon(QIcon(new GlyphEngine(glyph)));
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
    , m_buttons{new StripButton(this, Glyph::Rewind, QStringLiteral("rewind")),
                new StripButton(this, Glyph::Play, QStringLiteral("play")),
                new StripButton(this, Glyph::Pause, QStringLiteral("pause")),
                new StripButton(this, Glyph::Stop, QStringLiteral("stop"))}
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
