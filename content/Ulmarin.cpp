/*
 * Defines the Ulmarin content set: recording file, cues and a layout using the shared about-box
 * labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// Ten cues; the first Above cue is at 4100, and the thresholds climb to the closing line at 48000.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4100, u"أَلْهَاكُمْ التَّكَاثُرُ"},
    {Comparison::Above, 8688, u"حَتَّى زُرْتُمْ الْمَقَابِرَ"},
    {Comparison::Above, 13280, u"كَلاَّ سَوْفَ تَعْلَمُونَ"},
    {Comparison::Above, 18000, u"ثُمَّ كَلاَّ سَوْفَ تَعْلَمُونَ"},
    {Comparison::Above, 24000, u"كَلاَّ لَوْ تَعْلَمُونَ عِلْمَ الْيَقِينِ"},
    {Comparison::Above, 29500, u"لَتَرَوْنَ الْجَحِيمَ"},
    {Comparison::Above, 33100, u"ثُمَّ لَتَرَوْنَهَا عَيْنَ الْيَقِينِ"},
    {Comparison::Above, 42000, u"ثُمَّ لَتُسْأَلُنَّ يَوْمَئِذٍ عَنْ النَّعِيمِ"},
    {Comparison::Above, 48000, u"صدق الله العلي العظيم"},
};

} // namespace

// The client area is wider than Hembrol's (5760 against 5745). The verse box is shorter, so it
// ends at 720 + 2175 = 2895, exactly the image height.
const SurahContent kUlmarin{
    u"Ulmarin",
    "altakathur.wav",
    kCues,
    {
        .clientWidth = 5760,
        .clientHeight = 5400,
        .verseLeft = 360,
        .verseTop = 720,
        .verseWidth = 4935,
        .verseHeight = 2175,
        .imageWidth = 5295,
        .imageHeight = 2895,
        .aboutClientWidth = 3930,
        .aboutFrameWidth = 2055,
        .aboutLabels = kUsualAboutLabels,
    },
};

} // namespace vornika
