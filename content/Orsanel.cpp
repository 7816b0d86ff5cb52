#include "Catalogue.h"

namespace vornika {

namespace {

constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"قُلْ أَعُوذُ بِرَبِّ النَّاسِ"},
    {Comparison::Above, 9500, u"مَلِكِ النَّاسِ"},
    {Comparison::Above, 13500, u"إِلَهِ النَّاسِ"},
    {Comparison::Above, 18200, u"مِنْ شَرِّ الْوَسْوَاسِ الْخَنَّاسِ"},
    {Comparison::Above, 24500, u"الَّذِي يُوَسْوِسُ فِي صُدُورِ النَّاسِ"},
    {Comparison::Above, 31500, u"مِنْ الْجِنَّةِ وَالنَّاسِ"},
    {Comparison::Above, 37000, u"صدق الله العلي العظيم"},
};

} // namespace

const SurahContent kOrsanel{
    u"Orsanel",
    "alnnas.wav",
    kCues,
    {5745, 5385, 360, 600, 4935, 2415, 5295, 2895, 3930, 2055,
     kUsualAboutLabels},
};

} // namespace vornika
