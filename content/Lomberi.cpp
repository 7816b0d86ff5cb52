/*
 * Defines the Lomberi content set: recording file, cues and a layout using the shared about-box
 * labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// Its first Above cue comes earliest of all the sets, at 3100. The closing line is at 28000.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 3100, u"قُلْ أَعُوذُ بِرَبِّ الْفَلَقِ"},
    {Comparison::Above, 7688, u"مِنْ شَرِّ مَا خَلَقَ"},
    {Comparison::Above, 11080, u"وَمِنْ شَرِّ غَاسِقٍ إِذَا وَقَبَ"},
    {Comparison::Above, 17800, u"وَمِنْ شَرِّ النَّفَّاثَاتِ فِي الْعُقَدِ"},
    {Comparison::Above, 23000, u"وَمِنْ شَرِّ حَاسِدٍ إِذَا حَسَدَ"},
    {Comparison::Above, 28000, u"صدق الله العلي العظيم"},
};

} // namespace

// The verse box starts lower, at 960, and is shorter, at 1935, so it ends at 2895, exactly the
// image height.
const SurahContent kLomberi{
    u"Lomberi",
    "alfalak.wav",
    kCues,
    {
        .clientWidth = 5745,
        .clientHeight = 5385,
        .verseLeft = 360,
        .verseTop = 960,
        .verseWidth = 4935,
        .verseHeight = 1935,
        .imageWidth = 5295,
        .imageHeight = 2895,
        .aboutClientWidth = 3930,
        .aboutFrameWidth = 2055,
        .aboutLabels = kUsualAboutLabels,
    },
};

} // namespace vornika
