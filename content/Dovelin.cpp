/*
 * Defines the Dovelin content set: recording file, verse cues and a layout that uses the shared
 * about-box labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// There are eleven cues: one Below at 2180, then Above thresholds rising from 4500 to 50000 for
// the closing line. Keep new cues in threshold order.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"وَيْلٌ لِكُلِّ هُمَزَةٍ لُّمَزَةٍ"},
    {Comparison::Above, 9500, u"الَّذِي جَمَعَ مَالاً وَعَدَّدَهُ"},
    {Comparison::Above, 14500, u"يَحْسَبُ أَنَّ مَالَهُ أَخْلَدَهُ"},
    {Comparison::Above, 20200, u"كَلاَّ لَيُنْبَذَنَّ فِي الْحُطَمَةِ"},
    {Comparison::Above, 25500, u"وَمَا أَدْرَاكَ مَا الْحُطَمَةِ"},
    {Comparison::Above, 31500, u"نَارُ اللَّهِ الْمُوقَدَةُ"},
    {Comparison::Above, 36500, u"الَّتِي تَطَّلِعُ عَلَى الْأَفْئِدَةِ"},
    {Comparison::Above, 41000, u"إِنَّهَا عَلَيْهِمْ مُّؤْصَدَةٌ"},
    {Comparison::Above, 46000, u"فِي عَمَدٍ مُّمَدَّدَةٍ"},
    {Comparison::Above, 50000, u"صدق الله العلي العظيم"},
};

} // namespace

// The layout numbers match Hembrol's exactly. The verse box spans 360 + 4935 = 5295, the image
// width, and the about box's client width exceeds its frame by 3930 − 2055 = 1875.
const SurahContent kDovelin{
    u"Dovelin",
    "alhomaza.wav",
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
