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
