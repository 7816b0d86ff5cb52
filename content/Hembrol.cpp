#include "Catalogue.h"

namespace vornika {

namespace {

constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4100, u"وَالْعَصْرِ"},
    {Comparison::Above, 6988, u"إِنَّ الإِنسَانَ لَفِي خُسْرٍ"},
    {Comparison::Above, 12980, u"إِلاَّ الَّذِينَ آمَنُوا وَعَمِلُوا الصَّالِحَاتِ وَتَوَاصَوْا بِالْحَقِّ وَتَوَاصَوْا بِالصَّبْرِ"},
    {Comparison::Above, 23200, u"صدق الله العلي العظيم"},
};

} // namespace

const SurahContent kHembrol{
    u"Hembrol",
    "alaser.wav",
    kCues,
    {5745, 5400, 360, 720, 4935, 2295, 5295, 2895, 3930, 2055,
     kUsualAboutLabels},
};

} // namespace vornika
