#pragma once

#include <QImage>

namespace vornika {

inline constexpr int kPictureWidth = 100;
inline constexpr int kPictureHeight = 150;

// The program picture: an open book on a reading stand under a crescent and star, in greens.
QImage drawProgramPicture();

} // namespace vornika
