/*
 * Defines the Fiderna content set: recording file, cues and a layout using the shared about-box
 * labels.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// Six cues in all, with four verse texts between the opening line and the closing line at 30000.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"إِذَا جَاءَ نَصْرُ اللَّهِ وَالْفَتْحُ"},
    {Comparison::Above, 11500, u"وَرَأَيْتَ النَّاسَ يَدْخُلُونَ فِي دِينِ اللَّهِ أَفْوَاجاً"},
    {Comparison::Above, 20500, u"فَسَبِّحْ بِحَمْدِ رَبِّكَ وَاسْتَغْفِرْه"},
    {Comparison::Above, 25500, u"ُإِنَّهُ كَانَ تَوَّاباً"},
    {Comparison::Above, 30000, u"صدق الله العلي العظيم"},
};

} // namespace

// The verse box starts higher than Hembrol's (600 against 720) and is taller (2415 against 2295),
// so both end at 3015.
const SurahContent kFiderna{
    u"Fiderna",
    "alnaser.wav",
    kCues,
    {
        .clientWidth = 5745,
        .clientHeight = 5400,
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
