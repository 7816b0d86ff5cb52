#include "SkinLabel.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <algorithm>

namespace vornika {

SkinLabel::SkinLabel(QWidget *parent, const QString &objectName, const QFont &font, int labelSetting, int wrapSetting)
    : QLabel(parent)
    , m_labelSetting(labelSetting)
{
    setObjectName(objectName);
    setFont(font);
    setTextFormat(Qt::PlainText);
    setLayoutDirection(Qt::RightToLeft);
    setAlignment(labelSetting == 1 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    setWordWrap(wrapSetting == 1);
    setFocusPolicy(Qt::NoFocus);
}

void SkinLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A hidden label paints nothing, so it takes the text at once.
    if (!isVisible())
        return showCaption();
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
    if (m_caption == text())
        return;
    setText(m_caption);
    fitText();
}

void SkinLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

namespace {

// Room kept between the ink and the edge of the box on every side, in pixels.
constexpr qreal kInkMargin = 2;

// What the glyphs really cover: a face's line spacing says little about where its marks reach.
QRectF inkOf(const QTextLayout &layout)
{
    QRectF ink;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = face.boundingRect(glyphs[i]);
            if (!glyph.isEmpty())
                ink |= glyph.translated(positions[i]);
        }
    }
    return ink;
}

// Moves [low, high] by as little as keeps it within [0, room]; centres it when it is too long.
qreal shiftInside(qreal low, qreal high, qreal room)
{
    if (high - low > room)
        return (room - low - high) / 2;
    if (low < 0)
        return -low;
    if (high > room)
        return room - high;
    return 0;
}

} // namespace

QRectF SkinLabel::layOut(qreal scale)
{
    const qreal lineWidth = std::max<qreal>(contentsRect().width() - 2 * kInkMargin, 0) / scale;
    m_layout.clearLayout();
    m_layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    m_layout.endLayout();
    return inkOf(m_layout);
}

void SkinLabel::fitText()
{
    // The stored font lays the text out in a box enlarged by 1/scale and is drawn scaled down: a
    // smaller font would be loaded anew for every size tried, which costs far more.
    constexpr qreal kSmallestScale = 0.5;
    constexpr int kSteps = 10;
    QTextOption option(m_labelSetting == 1 ? Qt::AlignHCenter : (Qt::AlignRight | Qt::AlignAbsolute));
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    option.setTextDirection(layoutDirection());
    m_layout.setText(text());
    m_layout.setFont(font());
    m_layout.setTextOption(option);

    const QSizeF room
        = QSizeF(contentsRect().size()).shrunkBy(QMarginsF(kInkMargin, kInkMargin, kInkMargin, kInkMargin));
    const auto fits = [&](const QRectF &ink, qreal scale) {
        return ink.width() * scale <= room.width() && ink.height() * scale <= room.height();
    };
    qreal scale = 1.0;
    QRectF ink = layOut(scale);
    if (!room.isEmpty() && !fits(ink, scale)) {
        qreal fitting = kSmallestScale;
        qreal failing = 1.0;
        for (int i = 0; i < kSteps; ++i) {
            const qreal middle = (fitting + failing) / 2;
            (fits(layOut(middle), middle) ? fitting : failing) = middle;
        }
        scale = fitting;
        ink = layOut(scale);
    }
    m_scale = scale;

    // The lines sit as the label setting places them and are centred upright in the box; ink
    // that would reach into the margin moves the whole text back inside.
    qreal height = 0;
    for (int i = 0; i < m_layout.lineCount(); ++i)
        height += m_layout.lineAt(i).height();
    const QSizeF scaledRoom = room / scale;
    QPointF origin(0, (scaledRoom.height() - height) / 2);
    if (!ink.isEmpty()) {
        origin.rx() += shiftInside(ink.left(), ink.right(), scaledRoom.width());
        origin.ry() += shiftInside(ink.top() + origin.y(), ink.bottom() + origin.y(), scaledRoom.height());
    }
    // Whole pixels keep the glyphs as crisp as the face's hinting makes them.
    const QPointF topLeft = contentsRect().topLeft() + QPointF(kInkMargin, kInkMargin);
    m_origin = QPointF((topLeft + origin * scale).toPoint());
    update();
}

void SkinLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(m_origin);
    painter.scale(m_scale, m_scale);
    m_layout.draw(&painter, QPointF(0, 0));
}

} // namespace vornika
