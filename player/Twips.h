#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

namespace vornika {

// Layouts are measured in twips (1440 per inch); at 96 logical dpi that is 15 per pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Round half away from zero so a negative place mirrors a positive one.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline float pixelsToTwips(float pixels) { return pixels * float(kTwipsPerPixel); }

inline int twipsToPixels(float twips) { return int(std::lround(twips / float(kTwipsPerPixel))); }

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

constexpr QSize twipsSize(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }

} // namespace vornika
