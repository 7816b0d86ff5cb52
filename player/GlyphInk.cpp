/*
 * Unites the bounding rectangles of every non-empty glyph, each moved to its laid-out position.
 * With no glyphs the result is an empty rectangle.
 */
#include "GlyphInk.h"

#include <QRawFont>

namespace vornika {

QRectF glyphInk(const QList<QGlyphRun> &runs)
{
    QRectF ink;
    for (const QGlyphRun &run : runs) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = face.boundingRect(glyphs[i]);
            // Blank glyphs, such as spaces, add no ink.
            if (!glyph.isEmpty())
                ink |= glyph.translated(positions[i]);
        }
    }
    return ink;
}

} // namespace vornika
