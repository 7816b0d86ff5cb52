/*
 * Defines the Peldora content set: recording file, cues and a layout using the shared about-box
 * labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// Seven cues: the opening line, five verses, and the closing line at 36000.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"أَلَمْ تَرَى كَيْفَ فَعَلَ رَبُّكَ بِأَصْحَابِ الْفِيلِِ"},
    {Comparison::Above, 10088, u"أَلَمْ يَجْعَلْ كَيْدَهُمْ فِي تَضْلِيلٍَ"},
    {Comparison::Above, 16080, u"وَأَرْسَلَ عَلَيْهِمْ طَيْراً أَبَابِيلَ"},
    {Comparison::Above, 23800, u"تَرْمِيهِمْ بِحِجَارَةٍ مِنْ سِجِّيلٍ"},
    {Comparison::Above, 30000, u"فَجَعَلَهُمْ كَعَصْفٍ مَأْكُولٍ"},
    {Comparison::Above, 36000, u"صدق الله العلي العظيم"},
};

} // namespace

// Both the image and the client area are larger than Hembrol's: 3015 tall against 2895, and 5760
// wide against 5745. The verse box runs from 720 to 720 + 2415 = 3135.
const SurahContent kPeldora{
    u"Peldora",
    "alfeel.wav",
    kCues,
    {
        .clientWidth = 5760,
        .clientHeight = 5400,
        .verseLeft = 360,
        .verseTop = 720,
        .verseWidth = 4935,
        .verseHeight = 2415,
        .imageWidth = 5295,
        .imageHeight = 3015,
        .aboutClientWidth = 3930,
        .aboutFrameWidth = 2055,
        .aboutLabels = kUsualAboutLabels,
    },
};

} // namespace vornika
