#pragma once

// Where text ink lands, read from what Qt really rendered.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

// The pixels that differ between two renderings of one widget, one with and one without its text.
inline QRect inkBetween(const QImage &withText, const QImage &withoutText)
{
    const QImage a = withText.convertToFormat(QImage::Format_RGB32);
    const QImage b = withoutText.convertToFormat(QImage::Format_RGB32);
    QRect ink;
    for (int y = 0; y < a.height() && y < b.height(); ++y) {
        const auto *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width() && x < b.width(); ++x)
            if (lineA[x] != lineB[x])
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// The ink of a text drawn by QPainter itself in a font, on white, in lines no wider than
// lineWidth pixels; its size is the size the text has in that font, or at that scale of it.
inline QSize referenceInk(const QString &text, const QFont &font, int lineWidth, qreal scale = 1.0)
{
    QImage blank(lineWidth + 200, 600, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QImage drawn = blank;
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.translate(100, 100);
    painter.scale(scale, scale);
    painter.drawText(
        QRectF(0, 0, lineWidth / scale, 400 / scale), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.end();
    return inkBetween(drawn, blank).size();
}

// "x,y wxh", for the messages of failed checks.
inline QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString sizeText(const QSize &s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The widget rendered on its own, as its window would show it.
inline QImage rendered(QWidget *widget) { return widget->grab().toImage(); }
