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
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A hidden label paints nothing, so it takes the text at once.
    if (!isVisible())
        return showCaption();
    if (m_showQueued)
        return;
    m_showQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_showQueued = false;
        showCaption();
    }, Qt::QueuedConnection);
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

void SkinLabel::fitText()
{
    constexpr int kQuarterPoints = 4;
    const QRectF box = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const auto fits = [&](const QFont &candidate) {
        const QRectF needed = QFontMetricsF(candidate).boundingRect(box, flags, text());
        return needed.width() <= box.width() && needed.height() <= box.height();
    };

    QFont fitted = m_storedFont;
    if (!fits(fitted)) {
        // Search in quarter points between half the stored size and the stored size.
        const int stored = int(m_storedFont.pointSizeF() * kQuarterPoints);
        int low = stored / 2;
        int high = stored - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            fitted.setPointSizeF(qreal(middle) / kQuarterPoints);
            if (fits(fitted))
                low = middle;
            else
                high = middle - 1;
        }
        fitted.setPointSizeF(qreal(low) / kQuarterPoints);
    }
    if (fitted != font())
        setFont(fitted);
}

} // namespace vornika
