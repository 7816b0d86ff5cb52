/*
 * Defines the SurahContent named Wendalo: the recording file it plays, the verse cues taken from
 * kCues, and the sizes and positions of its window parts. Each cue pairs a Comparison and a number
 * with the verse text that belongs to it.
 */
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
    {
        .clientWidth = 5760,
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
