#include "SkinLabel.h"

#include <QFontMetricsF>

namespace vornika {

SkinLabel::SkinLabel(QWidget *parent, const QString &objectName, const QFont &font, int labelSetting,
                     int wrapSetting)
    : QLabel(parent)
    , m_storedFont(font)
    , m_labelSetting(labelSetting)
    , m_wrapSetting(wrapSetting)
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
    if (caption == text())
        return;
    setText(caption);
    fitText();
}

void SkinLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void SkinLabel::fitText()
{
    constexpr qreal kSmallestShare = 0.5;
    constexpr qreal kStep = 0.25;
    const QRectF box = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const qreal stored = m_storedFont.pointSizeF();
    QFont fitted = m_storedFont;
    for (qreal size = stored; size >= stored * kSmallestShare; size -= kStep) {
        fitted.setPointSizeF(size);
        const QRectF needed = QFontMetricsF(fitted).boundingRect(box, flags, text());
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
    }
    if (fitted != font())
        setFont(fitted);
}

} // namespace vornika
