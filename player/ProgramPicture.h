#pragma once

#include <QIcon>
#include <QPixmap>

namespace vornika {

// The program picture, kept as an icon resource with one 100 x 150 image and its mask.
QPixmap programPicture();
QIcon programIcon();

} // namespace vornika
