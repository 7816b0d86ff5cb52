/*
 * Defines the Hembrol content set: recording file, cues and a layout using the shared about-box
 * labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// Its first Above cue is at 4100 rather than 4500. Three verses lead to the closing line at 23200.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4100, u"وَالْعَصْرِ"},
    {Comparison::Above, 6988, u"إِنَّ الإِنسَانَ لَفِي خُسْرٍ"},
    {Comparison::Above, 12980, u"إِلاَّ الَّذِينَ آمَنُوا وَعَمِلُوا الصَّالِحَاتِ وَتَوَاصَوْا بِالْحَقِّ وَتَوَاصَوْا بِالصَّبْرِ"},
    {Comparison::Above, 23200, u"صدق الله العلي العظيم"},
};

} // namespace

// The verse box fills the width exactly: 360 + 4935 = 5295.
const SurahContent kHembrol{
    u"Hembrol",
    "alaser.wav",
    kCues,
    {
        .clientWidth = 5745,
        .clientHeight = 5400,
        .verseLeft = 360,
        .verseTop = 720,
        .verseWidth = 4935,
        .verseHeight = 2295,
        .imageWidth = 5295,
        .imageHeight = 2895,
        .aboutClientWidth = 3930,
        .aboutFrameWidth = 2055,
        .aboutLabels = kUsualAboutLabels,
    },
};

} // namespace vornika
