#include "ToolTips.h"

#include "GlyphInk.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vornika {

namespace {

// Lines of some 45 characters, which the eye follows back to the next line's start without
// searching for it.
constexpr qreal kReadingWidthInCharacters = 45;

int layOut(QTextLayout &layout, qreal width)
{
    layout.beginLayout();
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    return layout.lineCount();
}

// Whole pixels that keep a length clear, with two more of air: one is taken by the softened edges
// of the glyphs.
int room(qreal needed) { return int(std::ceil(std::max<qreal>(needed, 0))) + 2; }

} // namespace

QString readableToolTip(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);

    qreal fits = QFontMetricsF(font).averageCharWidth() * kReadingWidthInCharacters;
    const int lines = layOut(layout, fits);
    if (lines > 1) {
        qreal tooNarrow = 0;
        for (int i = 0; i < 12; ++i) {
            const qreal middle = (tooNarrow + fits) / 2;
            (layOut(layout, middle) > lines ? tooNarrow : fits) = middle;
        }
        layOut(layout, fits);
    }

    // One paragraph a line: its top margin keeps the marks above the line clear of the line
    // before, or of the tooltip's edge, and the last one's bottom margin the marks below it.
    QString html;
    qreal inkBelowLast = 0; // how far the previous line's ink reaches below its own bottom
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF ink = glyphInk(line.glyphRuns());
        const qreal above = line.y() - ink.top();
        const qreal below = ink.bottom() - (line.y() + line.height());
        const bool last = i == layout.lineCount() - 1;
        html += QStringLiteral("<p dir=\"rtl\" style=\"white-space:pre; margin-top:%1px; margin-bottom:%2px\">%3</p>")
                    .arg(room(above + inkBelowLast))
                    .arg(last ? room(below) : 0)
                    .arg(text.mid(line.textStart(), line.textLength()).trimmed().toHtmlEscaped());
        inkBelowLast = below;
    }
    return html;
}

ReadableToolTips::ReadableToolTips(QObject *parent)
    : QObject(parent)
{ }

void ReadableToolTips::watch(std::initializer_list<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->installEventFilter(this);
}

bool ReadableToolTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->toolTip().isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                       readableToolTip(widget->toolTip(), QToolTip::font()),
                       widget,
                       QRect(),
                       widget->toolTipDuration());
    return true;
}

} // namespace vornika
