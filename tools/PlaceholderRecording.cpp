#include "PlaceholderRecording.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vornika {

namespace {

constexpr double kChimeHz = 880.0;
constexpr double kOvertoneHz = 2.0 * kChimeHz;
constexpr double kOvertoneLevel = 0.3;
constexpr double kPeak = 0.2 * 32767 / (1.0 + kOvertoneLevel); // a gentle level, well below full scale
constexpr double kAttackMs = 5.0;
constexpr double kDecayMs = 90.0;

// One chime sample, t ms after its mark: a short attack, an exponential decay and a linear fade
// over the last quarter so it ends on zero instead of a click.
double chime(double t)
{
    const double attack = std::min(1.0, t / kAttackMs);
    const double fade = std::min(1.0, (kChimeMs - t) / (kChimeMs / 4.0));
    const double phase = 2.0 * std::numbers::pi * t / 1000.0;
    const double tone = std::sin(phase * kChimeHz) + kOvertoneLevel * std::sin(phase * kOvertoneHz);
    return kPeak * attack * fade * std::exp(-t / kDecayMs) * tone;
}

} // namespace

std::vector<std::int32_t> cueMarks(std::span<const VerseCue> cues)
{
    std::vector<std::int32_t> marks;
    marks.reserve(cues.size());
    for (const VerseCue &cue : cues)
        marks.push_back(cue.comparison == Comparison::Below ? 0 : cue.threshold);
    return marks;
}

std::vector<std::int16_t> placeholderRecording(std::span<const VerseCue> cues, int sampleRate)
{
    const std::vector<std::int32_t> marks = cueMarks(cues);
    const std::int32_t last = marks.empty() ? 0 : *std::max_element(marks.begin(), marks.end());
    const auto sampleAt = [sampleRate](std::int64_t ms) { return std::size_t(ms * sampleRate / 1000); };

    // Chimes of marks closer than a chime's length overlap; they add, and the sum is clamped.
    std::vector<double> mix(sampleAt(std::int64_t(last) + kPlaceholderTailMs), 0.0);
    const std::size_t chimeSamples = sampleAt(kChimeMs);
    for (const std::int32_t mark : marks) {
        const std::size_t first = sampleAt(mark);
        for (std::size_t i = 0; i < chimeSamples && first + i < mix.size(); ++i)
            mix[first + i] += chime(1000.0 * double(i) / sampleRate);
    }

    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [](double v) {
        return std::int16_t(std::clamp(std::lround(v), -32767L, 32767L));
    });
    return samples;
}

} // namespace vornika
