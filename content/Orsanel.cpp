/*
 * Defines the Orsanel content set: recording file, cues and a layout using the shared about-box
 * labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// There are eight cues: the opening line, six verses from 4500 upward, and the closing line at
// 37000.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"قُلْ أَعُوذُ بِرَبِّ النَّاسِ"},
    {Comparison::Above, 9500, u"مَلِكِ النَّاسِ"},
    {Comparison::Above, 13500, u"إِلَهِ النَّاسِ"},
    {Comparison::Above, 18200, u"مِنْ شَرِّ الْوَسْوَاسِ الْخَنَّاسِ"},
    {Comparison::Above, 24500, u"الَّذِي يُوَسْوِسُ فِي صُدُورِ النَّاسِ"},
    {Comparison::Above, 31500, u"مِنْ الْجِنَّةِ وَالنَّاسِ"},
    {Comparison::Above, 37000, u"صدق الله العلي العظيم"},
};

} // namespace

// This layout has Fiderna's taller verse box (600 + 2415 = 3015) together with the 5385 client
// height used by Pavenor and Lomberi.
const SurahContent kOrsanel{
    u"Orsanel",
    "alnnas.wav",
    kCues,
    {
        .clientWidth = 5745,
        .clientHeight = 5385,
        .verseLeft = 360,
        .verseTop = 600,
        .verseWidth = 4935,
        .verseHeight = 2415,
        .imageWidth = 5295,
        .imageHeight = 2895,
        .aboutClientWidth = 3930,
        .aboutFrameWidth = 2055,
        .aboutLabels = kUsualAboutLabels,
    },
};

} // namespace vornika
