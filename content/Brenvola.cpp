/*
 * Defines the Brenvola content set: its recording file, its verse cues, and a layout that spells
 * out its own about-box labels instead of using the shared kUsualAboutLabels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// The cues run in rising threshold order. The first cue is the only Below one, at 2180. The Above
// thresholds climb from 4500 to 32000, which belongs to the closing line.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"تَبَّتْ يَدَا أَبِي لَهَبٍ وَتَبَّ"},
    {Comparison::Above, 9500, u"مَا أَغْنَى عَنْهُ مَالُهُ وَمَا  كَسَبَ"},
    {Comparison::Above, 15500, u"سَيَصْلَى نَاراً ذَاتَ لَهَبٍ"},
    {Comparison::Above, 20500, u"وَامْرَأَتُهُ حَمَّالَةَ الْحَطَبِ"},
    {Comparison::Above, 25500, u"فِي جِيدِهَا حَبْلٌ مِنْ مَّسَدٍ"},
    {Comparison::Above, 32000, u"صدق الله العلي العظيم"},
};

} // namespace

// The verse box ends at 360 + 4935 = 5295, which is the image width. Each label's right edge stays
// inside the 2055 frame; the widest is 120 + 1815 = 1935. Only the last two labels use setting 0.
const SurahContent kBrenvola{
    u"Brenvola",
    "almasad.wav",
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
        // left, top, width, height, label setting
        .aboutLabels = {{
            {120, 240, 1815, 255, 1},
            {360, 600, 1215, 255, 1},
            {120, 840, 1815, 255, 1},
            {360, 1080, 1335, 255, 1},
            {120, 1320, 1815, 255, 1},
            {120, 1560, 1815, 255, 1},
            {120, 1920, 1815, 255, 0},
            {120, 2160, 1815, 255, 0},
        }},
    },
};

} // namespace vornika
