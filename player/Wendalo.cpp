#include "SurahContent.h"

namespace vornika {

namespace {

constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"لإِيلافِ قُرَيْشٍ"},
    {Comparison::Above, 9500, u"إِيلافِهِمْ رِحْلَةَ الشِّتَاءِ وَالصَّيْفِ"},
    {Comparison::Above, 15500, u"فَلْيَعْبُدُوا رَبَّ هَذَا الْبَيْتِ"},
    {Comparison::Above, 20000, u"الَّذِي أَطْعَمَهُمْ مِنْ جُوعٍ وَآمَنَهُمْ مِنْ خَوْفٍِِ"},
    {Comparison::Above, 32000, u"صدق الله العلي العظيم"},
};

} // namespace

const SurahContent kWendalo{
    u"Wendalo",
    "koraysh.wav",
    kCues,
    {5760, 5400, 360, 600, 4935, 2415, 5295, 2895, 3930, 2055,
     kUsualAboutLabels},
};

} // namespace vornika
