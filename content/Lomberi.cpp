#include "Catalogue.h"

namespace vornika {

namespace {

constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 3100, u"قُلْ أَعُوذُ بِرَبِّ الْفَلَقِ"},
    {Comparison::Above, 7688, u"مِنْ شَرِّ مَا خَلَقَ"},
    {Comparison::Above, 11080, u"وَمِنْ شَرِّ غَاسِقٍ إِذَا وَقَبَ"},
    {Comparison::Above, 17800, u"وَمِنْ شَرِّ النَّفَّاثَاتِ فِي الْعُقَدِ"},
    {Comparison::Above, 23000, u"وَمِنْ شَرِّ حَاسِدٍ إِذَا حَسَدَ"},
    {Comparison::Above, 28000, u"صدق الله العلي العظيم"},
};

} // namespace

const SurahContent kLomberi{
    u"Lomberi",
    "alfalak.wav",
    kCues,
    {5745, 5385, 360, 960, 4935, 1935, 5295, 2895, 3930, 2055,
     kUsualAboutLabels},
};

} // namespace vornika
