/*
 * Paints the program picture onto a kPictureWidth by kPictureHeight RGB32 image with antialiasing,
 * layer by layer from back to front: the sky gradient with its star lattice and border, then the
 * crescent and star, the stand, the book and a row of stars along the bottom. The order matters
 * because each layer paints over the ones before, so the book hides the top of the stand. Each
 * helper sets its own pen and brush before it draws and relies on nothing left by another.
 */
#include "PictureDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace vornika {

namespace {

const QColor kNight(0x0d, 0x3b, 0x2a);
const QColor kLeaf(0x2f, 0x7d, 0x52);
const QColor kMint(0xa8, 0xdc, 0xb8);
const QColor kCream(0xf6, 0xf0, 0xd8);
const QColor kWood(0x9a, 0x6b, 0x3c);
const QColor kWoodDark(0x5e, 0x3f, 0x22);
const QColor kCover(0x1e, 0x5e, 0x3c);

// An eight-pointed star of two squares, one turned by 45 degrees.
QPainterPath eightPointStar(QPointF centre, double radius)
{
    QPainterPath path;
    for (int square = 0; square < 2; ++square) {
        QPolygonF corners;
        for (int i = 0; i < 4; ++i) {
            // Square 0 takes corners at 0, 90, 180 and 270 degrees, and square 1 takes them at 45,
            // 135, 225 and 315 degrees.
            const double angle = std::numbers::pi / 4 * (2 * i + square);
            corners << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
        corners << corners.first();
        path.addPolygon(corners);
    }
    // Winding fill keeps the area where the squares overlap filled, and simplified() merges the
    // two squares into one outline.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

void drawSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0, kNight);
    sky.setColorAt(1, kLeaf);
    p.fillRect(QRectF(0, 0, kPictureWidth, kPictureHeight), sky);

    // A faint lattice of stars over the whole ground.
    QColor faint = kMint;
    faint.setAlpha(28);
    p.setPen(Qt::NoPen);
    p.setBrush(faint);
    // Eight rows of five stars 20 px apart, with odd rows shifted 10 px right; row 1, column 0
    // sits at (20, 30).
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawPath(eightPointStar(QPointF(10 + 20 * col + (row % 2) * 10, 10 + 20 * row), 5));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kMint, 1.5));
    // The border is inset 3.5 px on each side, so horizontally it runs from 3.5 to 96.5.
    p.drawRoundedRect(QRectF(3.5, 3.5, kPictureWidth - 7, kPictureHeight - 7), 6, 6);
}

void drawCrescentAndStar(QPainter &p)
{
    QPainterPath moon;
    moon.addEllipse(QPointF(44, 32), 15, 15);
    QPainterPath bite;
    bite.addEllipse(QPointF(51, 28), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(kCream);
    // The bite's centre lies right of and above the moon's, so the crescent opens to the upper
    // right, where the star sits.
    p.drawPath(moon.subtracted(bite));
    p.drawPath(eightPointStar(QPointF(57, 27), 4.5));
}

void drawStand(QPainter &p)
{
    // Two boards crossing below the book, as a folding reading stand does.
    p.setPen(QPen(kWoodDark, 1.2));
    p.setBrush(kWood);
    // Side mirrors each board about x = 50. For side -1 the board runs from x 72–80 at the bottom
    // to x 26–34 at the top, so the two boards cross.
    for (const int side : {-1, 1}) {
        QPainterPath board;
        board.moveTo(50 - side * 30, 134);
        board.lineTo(50 - side * 22, 134);
        board.lineTo(50 + side * 24, 80);
        board.lineTo(50 + side * 16, 80);
        board.closeSubpath();
        p.drawPath(board);
    }
}

void drawBook(QPainter &p)
{
    for (const int side : {-1, 1}) {
        // Mirrors dx about the spine at x = 50, so one loop body draws both halves.
        const auto at = [side](double dx, double y) { return QPointF(50 + side * dx, y); };

        QPainterPath cover;
        cover.moveTo(at(0, 104));
        cover.lineTo(at(38, 88));
        cover.lineTo(at(38, 62));
        cover.quadTo(at(20, 66), at(0, 78));
        cover.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kCover);
        p.drawPath(cover);

        QPainterPath page;
        page.moveTo(at(0, 100));
        page.quadTo(at(16, 90), at(34, 86));
        page.lineTo(at(34, 62));
        page.quadTo(at(16, 64), at(0, 76));
        page.closeSubpath();
        p.setPen(QPen(kMint.darker(130), 0.8));
        p.setBrush(kCream);
        p.drawPath(page);

        // Lines of writing, drawn as strokes since the picture holds no text.
        p.setPen(QPen(kLeaf, 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 4; ++line) {
            const double y = 71 + 5.5 * line;
            p.drawLine(at(6, y + 1.5), at(29, y - 4.5 + 0.4 * line));
        }
    }
    // The spine is drawn after both halves so it lies on top of their inner edges.
    p.setPen(QPen(kWoodDark, 1.2));
    p.drawLine(QPointF(50, 76), QPointF(50, 101));
}

void drawGround(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kMint);
    // Five stars on y = 141, at x = 18, 34, 50, 66 and 82.
    for (int i = 0; i < 5; ++i)
        p.drawPath(eightPointStar(QPointF(18 + 16 * i, 141), 4));
}

} // namespace

QImage drawProgramPicture()
{
    // The image starts uninitialised; drawSky's fillRect covers every pixel before anything else
    // draws.
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p);
    drawCrescentAndStar(p);
    drawStand(p);
    drawBook(p);
    drawGround(p);
    return image;
}

} // namespace vornika
