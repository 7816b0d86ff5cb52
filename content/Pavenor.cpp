#include "Catalogue.h"

namespace vornika {

namespace {

constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"إِنَّا أَعْطَيْنَاكَ الْكَوْثَرَ"},
    {Comparison::Above, 10000, u"فَصَلِّ لِرَبِّكَ وَانْحَرْ"},
    {Comparison::Above, 14500, u"إِنَّ شَانِئَكَ هُوَ الْأَبْتَرُ"},
    {Comparison::Above, 19500, u"صدق الله العلي العظيم"},
};

} // namespace

const SurahContent kPavenor{
    u"Pavenor",
    "alkawthar.wav",
    kCues,
    {5745, 5385, 360, 720, 4935, 2295, 5295, 2895, 3930, 2055,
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
