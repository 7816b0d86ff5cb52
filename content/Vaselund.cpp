/*
 * Defines the content one player window shows: its title, the recording's file name, the verse
 * cues read against the playback position, and the sizes and places of the main and about windows
 * in twips.
 */
#include "Catalogue.h"

namespace vornika {

namespace {

// Order matters, because the walk writes every passing cue and the last one stays shown. At 12000,
// cues one and four onward fail while 4500 and 10000 pass, so the third text stays. At 3000 no cue
// passes, and the label keeps what it had.
constexpr VerseCue kCues[] = {
    {Comparison::Below, 2180, u"بِسْمِ اللهِ الرَّحْمنِ الرَّحِيمِ"},
    {Comparison::Above, 4500, u"أَرَأَيْتَ الَّذِي يُكَذِّبُ بِالدِّينِ"},
    {Comparison::Above, 10000, u"فَذَلِكَ الَّذِي يَدُعُّ الْيَتِيمَ"},
    {Comparison::Above, 16500, u"وَلا يَحُضُّ عَلَى طَعَامِ الْمِسْكِينِ"},
    {Comparison::Above, 23500, u"فَوَيْلٌ لِّلْمُصَلِّينَ"},
    {Comparison::Above, 27500, u"الَّذِينَ هُمْ عَنْ صَلاتِهِمْ سَاهُونَ"},
    {Comparison::Above, 33500, u"الَّذِينَ هُمْ يُرَاؤُونَ"},
    {Comparison::Above, 40000, u"وَيَمْنَعُونَ الْمَاعُونَ"},
    {Comparison::Above, 44000, u"صدق الله العلي العظيم"},
};

} // namespace

// Form2 reads the about labels by index 0 to 7, so this list needs all eight entries.
const SurahContent kVaselund{
    u"Vaselund",
    "almauon.wav",
    kCues,
    {
        .clientWidth = 5745,
        .clientHeight = 5400,
        .verseLeft = 360,
        .verseTop = 720,
        .verseWidth = 4935,
        .verseHeight = 2295,
        .imageWidth = 5295,
        .imageHeight = 2895,
        .aboutClientWidth = 4140,
        .aboutFrameWidth = 2295,
        // left, top, width, height, label setting
        .aboutLabels = {{
            {120, 240, 2055, 255, 1},
            {720, 600, 975, 255, 0},
            {480, 840, 1575, 255, 0},
            {600, 1080, 1215, 255, 0},
            {360, 1320, 1695, 255, 0},
            {240, 1560, 1815, 255, 0},
            {240, 1920, 1815, 255, 0},
            {240, 2160, 1815, 255, 0},
        }},
    },
};

} // namespace vornika
