#pragma once

#include <QByteArray>
#include <QImage>

namespace vornika {

// An icon file holding this one image at 24 bits per pixel with its 1-bit mask, in which pixels
// less than half opaque are marked transparent. Null if the image is empty or wider or taller
// than an icon directory entry can state (255 pixels).
QByteArray icoFile(const QImage &image);

} // namespace vornika
