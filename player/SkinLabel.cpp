#include "SkinLabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vornika {

SkinLabel::SkinLabel(QWidget *parent, const QString &objectName, const QFont &font, int labelSetting,
                     int wrapSetting)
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

int SkinLabel::textFlags() const { return int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0); }

void SkinLabel::fitText()
{
    // A smaller font would be loaded anew for every size tried, which costs far more than laying
    // out the text; so the stored font lays it out in a box enlarged by 1/scale and is drawn
    // scaled down.
    constexpr qreal kSmallestScale = 0.5;
    constexpr int kSteps = 7;
    const QRectF box = contentsRect();
    const QFontMetricsF metrics(font());
    const auto fitsAt = [&](qreal scale) {
        const QRectF enlarged(0, 0, box.width() / scale, box.height() / scale);
        const QRectF needed = metrics.boundingRect(enlarged, textFlags(), text());
        return needed.width() <= enlarged.width() && needed.height() <= enlarged.height();
    };

    qreal scale = 1.0;
    if (!box.isEmpty() && !fitsAt(1.0)) {
        qreal fits = kSmallestScale;
        qreal fails = 1.0;
        for (int i = 0; i < kSteps; ++i) {
            const qreal middle = (fits + fails) / 2;
            (fitsAt(middle) ? fits : fails) = middle;
        }
        scale = fits;
    }
    if (scale != m_scale) {
        m_scale = scale;
        update();
    }
}

void SkinLabel::paintEvent(QPaintEvent *event)
{
    if (m_scale == 1.0)
        return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRectF box = contentsRect();
    painter.translate(box.topLeft());
    painter.scale(m_scale, m_scale);
    painter.drawText(QRectF(0, 0, box.width() / m_scale, box.height() / m_scale), textFlags(), text());
}

} // namespace vornika
