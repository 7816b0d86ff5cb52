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
     kUsualAboutLabels},
};

} // namespace vornika
