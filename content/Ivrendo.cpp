/*
 * Defines the Ivrendo content set: recording file, verse cues and a layout using the shared
 * about-box labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// This is the longest cue list shown, at thirteen entries. After the Below cue at 2180, the Above
// thresholds rise steadily to 62500 for the closing line.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"الْقَارِعَةُ"},
    {Comparison::Above, 6500, u"مَا الْقَارِعَةُ"},
    {Comparison::Above, 10088, u"وَمَا أَدْرَاكَ مَا الْقَارِعَةُ"},
    {Comparison::Above, 16080, u"يَوْمَ يَكُونُ النَّاسُ كَالْفَرَاشِ الْمَبْثُوثِ"},
    {Comparison::Above, 24800, u"وَتَكُونُ الْجِبَالُ كَالْعِهْنِ الْمَنفُوشِ"},
    {Comparison::Above, 32000, u"فَأَمَّا مَنْ ثَقُلَتْ مَوَازِينُهُ"},
    {Comparison::Above, 39000, u"فَهُوَ فِي عِيشَةٍ رَّاضِيَةٍ"},
    {Comparison::Above, 43000, u"وَأَمَّا مَنْ خَفَّتْ مَوَازِينُهُ"},
    {Comparison::Above, 50000, u"فَأُمُّهُ هَاوِيَةٌ"},
    {Comparison::Above, 54000, u"وَمَا أَدْرَاكَ مَا هِيَهْ"},
    {Comparison::Above, 59000, u"نَارٌ حَامِيَةٌ"},
    {Comparison::Above, 62500, u"صدق الله العلي العظيم"},
};

} // namespace

// The client area is 5730 by 5385, which is 15 less each way than Hembrol's 5745 by 5400. The
// verse and image numbers are unchanged.
const SurahContent kIvrendo{
    u"Ivrendo",
    "alkariaa.wav",
    kCues,
    {
        .clientWidth = 5730,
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
