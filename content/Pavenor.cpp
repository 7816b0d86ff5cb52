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
     kUsualAboutLabels},
};

} // namespace vornika
