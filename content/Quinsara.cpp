/*
 * Defines the Quinsara content set: recording file, cues and a layout with its own about-box
 * labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// Eight cues with Above thresholds from 4500 to 38500. The same verse text appears at 14500 and at
// 27500.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"قُلْ يَا أَيُّهَا الْكَافِرُونَ"},
    {Comparison::Above, 9000, u"لا أَعْبُدُ مَا تَعْبُدُونَ"},
    {Comparison::Above, 14500, u"وَلا أَنْتُمْ عَابِدُونَ مَا أَعْبُدُ"},
    {Comparison::Above, 21900, u"وَلا أَنَا عَابِدٌ مَا عَبَدتُّمْ"},
    {Comparison::Above, 27500, u"وَلا أَنْتُمْ عَابِدُونَ مَا أَعْبُدُ"},
    {Comparison::Above, 33000, u"لَكُمْ دِينُكُمْ وَلِيَ دِينِ"},
    {Comparison::Above, 38500, u"صدق الله العلي العظيم"},
};

} // namespace

// The about client and frame widths, 4170 and 2295, are each 240 above the usual 3930 and 2055, so
// their difference stays at 1875. Only the first label uses setting 1. Most label rows end at
// 2055; for example, 480 + 1575 = 2055 and 240 + 1815 = 2055.
const SurahContent kQuinsara{
    u"Quinsara",
    "alkafiron.wav",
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
        .aboutClientWidth = 4170,
        .aboutFrameWidth = 2295,
        // left, top, width, height, label setting
        .aboutLabels = {{
            {120, 240, 2055, 255, 1},
            {720, 600, 975, 255, 0},
            {480, 840, 1575, 255, 0},
            {600, 1080, 1215, 255, 0},
            {360, 1320, 1695, 255, 0},
            {240, 1560, 1815, 255, 0},
            {240, 1920, 1815, 255, 0},
            {240, 2160, 1815, 255, 0},
        }},
    },
};

} // namespace vornika
