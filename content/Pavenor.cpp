/*
 * Defines the Pavenor content set: recording file, cues and a layout using the shared about-box
 * labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// This is the shortest cue list, at five entries, ending at 19500.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"إِنَّا أَعْطَيْنَاكَ الْكَوْثَرَ"},
    {Comparison::Above, 10000, u"فَصَلِّ لِرَبِّكَ وَانْحَرْ"},
    {Comparison::Above, 14500, u"إِنَّ شَانِئَكَ هُوَ الْأَبْتَرُ"},
    {Comparison::Above, 19500, u"صدق الله العلي العظيم"},
};

} // namespace

// The layout matches Hembrol's except for the client height, which is 5385 instead of 5400.
const SurahContent kPavenor{
    u"Pavenor",
    "alkawthar.wav",
    kCues,
    {
        .clientWidth = 5745,
        .clientHeight = 5385,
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
