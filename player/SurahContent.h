#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vornika {

enum class Comparison : std::uint8_t { Below, Above };

struct VerseCue {
    Comparison comparison;
    std::int32_t threshold; // ms of playback position
    std::u16string_view text;
};

// One about label of Form2, in twips inside its frame.
struct LabelPlace {
    int left;
    int top;
    int width;
    int height;
    int labelSetting; // 0 or 1, see SkinLabel
};

// The window measurements a content set gives, in twips. Some are the same in all thirteen sets
// (the verse label's left and width, the image area's width, the about labels' tops and
// height); they stay here, beside the rest of each window's table.
struct Geometry {
    int clientWidth;
    int clientHeight;
    int verseLeft;
    int verseTop;
    int verseWidth;
    int verseHeight;
    int imageWidth;
    int imageHeight;
    int aboutClientWidth;
    int aboutFrameWidth;
    std::array<LabelPlace, 8> aboutLabels;
};

struct SurahContent {
    std::u16string_view title;
    std::string_view audioFile; // bare ASCII file name, looked up in the program's folder
    std::span<const VerseCue> cues;
    Geometry geometry;
};

// The about labels of Wendalo, which most content sets share.
inline constexpr std::array<LabelPlace, 8> kUsualAboutLabels{{
    {120, 240, 1815, 255, 1},
    {600, 600, 975, 255, 0},
    {360, 840, 1575, 255, 0},
    {480, 1080, 1215, 255, 0},
    {240, 1320, 1695, 255, 0},
    {120, 1560, 1815, 255, 0},
    {120, 1920, 1815, 255, 0},
    {120, 2160, 1815, 255, 0},
}};

// The mark of the basmala's Below cue, which opens every cue list. The content sets write the
// number out, as their tables do; test fixtures build their own cue lists from it.
inline constexpr std::int32_t kBasmalaThreshold = 2180;

// The content set the player itself carries.
extern const SurahContent kWendalo;

} // namespace vornika
