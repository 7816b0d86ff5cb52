#pragma once

#include <QGlyphRun>
#include <QList>
#include <QRectF>

namespace vornika {

// What the glyphs of laid-out text really cover, in the layout's coordinates: a face's ascent and
// descent say little about where the marks above and below Arabic letters reach.
QRectF glyphInk(const QList<QGlyphRun> &runs);

} // namespace vornika
