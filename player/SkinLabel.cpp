#include "SkinLabel.h"

#include "GlyphInk.h"

#include <QPainter>

#include <algorithm>

namespace vornika {

namespace {

// Room kept between the ink and the edge of the box, or the frame's border, on every side.
constexpr int kInkMargin = 2;

// Moves [low, high] by as little as keeps it within [0, room].
qreal shiftInside(qreal low, qreal high, qreal room)
{
    if (low < 0)
        return -low;
    if (high > room)
        return room - high;
    return 0;
}

} // namespace

SkinLabel::SkinLabel(QWidget *parent, const QString &objectName, const QFont &font, int labelSetting, int wrapSetting)
    : QWidget(parent)
    , m_storedFont(font)
    , m_labelSetting(labelSetting)
    , m_wraps(wrapSetting == 1)
{
    setObjectName(objectName);
    setFont(font);
    setLayoutDirection(Qt::RightToLeft);
    setFocusPolicy(Qt::NoFocus);
}

void SkinLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A hidden label paints nothing, so it takes the text at once.
    if (!isVisible()) {
        showCaption();
        return;
    }
    if (m_showQueued)
        return;
    m_showQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_showQueued = false;
            showCaption();
        },
        Qt::QueuedConnection);
}

void SkinLabel::showCaption()
{
    if (m_caption == m_shown)
        return;
    m_shown = m_caption;
    m_laidOut = false;
    // A hidden label lays its text out once it is painted or asked its scale, in the room it
    // has by then.
    if (isVisible())
        fit();
    update();
}

qreal SkinLabel::textScale() const
{
    fit();
    return m_scale;
}

QRect SkinLabel::inkRoom() const
{
    QRect room = contentsRect();
    if (const QWidget *frame = parentWidget())
        room &= frame->contentsRect().translated(-pos());
    return room.marginsRemoved(QMargins(kInkMargin, kInkMargin, kInkMargin, kInkMargin));
}

QRectF SkinLabel::layOut(qreal width, qreal scale) const
{
    m_layout.clearLayout();
    m_layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width / scale);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    m_layout.endLayout();
    return glyphInk(m_layout.glyphRuns());
}

void SkinLabel::fit() const
{
    const QRect room = inkRoom();
    if (m_laidOut && room == m_laidOutRoom)
        return;
    m_laidOut = true;
    m_laidOutRoom = room;
    m_scale = 1.0;
    m_layout.setText(m_shown);
    m_layout.setFont(m_storedFont);
    if (room.isEmpty()) {
        m_layout.clearLayout();
        m_scale = m_shown.isEmpty() ? 1.0 : 0.0;
        return;
    }

    // The stored font lays the text out in a box enlarged by 1/scale and is drawn scaled down: a
    // smaller font would be loaded anew for every size tried, which costs far more.
    QTextOption option(m_labelSetting == 1 ? Qt::AlignHCenter : (Qt::AlignRight | Qt::AlignAbsolute));
    option.setTextDirection(Qt::RightToLeft);
    const QSizeF size = room.size();
    const auto fits = [&](const QRectF &ink, qreal scale) {
        return ink.isEmpty() || (ink.width() * scale <= size.width() && ink.height() * scale <= size.height());
    };

    option.setWrapMode(m_wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
    m_layout.setTextOption(option);
    QRectF ink = layOut(size.width(), 1.0);
    if (!fits(ink, 1.0)) {
        // On one unbroken line the text needs the least room, so a scale at which that line fits
        // is sure to fit; between it and 1, halving keeps the largest scale found to fit.
        option.setWrapMode(QTextOption::NoWrap);
        m_layout.setTextOption(option);
        const QRectF line = layOut(0, 1.0);
        qreal natural = 0;
        for (int i = 0; i < m_layout.lineCount(); ++i)
            natural = std::max(natural, m_layout.lineAt(i).naturalTextWidth());
        constexpr qreal kBelowExact = 1 - 1e-6;
        qreal fitting
            = std::min(size.width() / std::max(line.width(), natural), size.height() / line.height()) * kBelowExact;
        qreal failing = 1.0;
        option.setWrapMode(m_wraps ? QTextOption::WordWrap : QTextOption::NoWrap);
        m_layout.setTextOption(option);
        constexpr int kSteps = 10;
        for (int i = 0; i < kSteps; ++i) {
            const qreal middle = (fitting + failing) / 2;
            (fits(layOut(size.width(), middle), middle) ? fitting : failing) = middle;
        }
        m_scale = fitting;
        ink = layOut(size.width(), m_scale);
    }

    // Across, the ink is centred or ends at the right-hand margin, as the label setting says.
    // Upright, the lines stand in the middle, and ink that would reach into the margin moves the
    // whole text back inside.
    qreal height = 0;
    for (int i = 0; i < m_layout.lineCount(); ++i)
        height += m_layout.lineAt(i).height();
    const QSizeF scaledRoom = size / m_scale;
    QPointF origin(m_labelSetting == 1 ? (scaledRoom.width() - ink.left() - ink.right()) / 2
                                       : scaledRoom.width() - ink.right(),
                   (scaledRoom.height() - height) / 2);
    if (!ink.isEmpty())
        origin.ry() += shiftInside(ink.top() + origin.y(), ink.bottom() + origin.y(), scaledRoom.height());
    // Whole pixels keep the glyphs as crisp as the face's hinting makes them.
    m_origin = QPointF((QPointF(room.topLeft()) + origin * m_scale).toPoint());
}

void SkinLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    fit();
    if (m_layout.lineCount() == 0)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(m_origin);
    painter.scale(m_scale, m_scale);
    m_layout.draw(&painter, QPointF(0, 0));
}

} // namespace vornika
