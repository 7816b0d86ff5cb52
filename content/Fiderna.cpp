#include "Catalogue.h"

namespace vornika {

namespace {

constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"إِذَا جَاءَ نَصْرُ اللَّهِ وَالْفَتْحُ"},
    {Comparison::Above, 11500, u"وَرَأَيْتَ النَّاسَ يَدْخُلُونَ فِي دِينِ اللَّهِ أَفْوَاجاً"},
    {Comparison::Above, 20500, u"فَسَبِّحْ بِحَمْدِ رَبِّكَ وَاسْتَغْفِرْه"},
    {Comparison::Above, 25500, u"ُإِنَّهُ كَانَ تَوَّاباً"},
    {Comparison::Above, 30000, u"صدق الله العلي العظيم"},
};

} // namespace

const SurahContent kFiderna{
    u"Fiderna",
    "alnaser.wav",
    kCues,
    {5745, 5400, 360, 600, 4935, 2415, 5295, 2895, 3930, 2055,
     {{{120, 240, 1815, 255, 1},
       {600, 600, 975, 255, 0},
       {360, 840, 1575, 255, 0},
       {480, 1080, 1215, 255, 0},
       {240, 1320, 1695, 255, 0},
       {120, 1560, 1815, 255, 0},
       {120, 1920, 1815, 255, 0},
       {120, 2160, 1815, 255, 0}}}},
};

} // namespace vornika
