#include "PlaceholderRecording.h"

#include "FileBytes.h"
#include "WavWriter.h"

#include <QCryptographicHash>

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

// The marking chunk's body: its text, the generation, then the seal (a SHA-256 digest of the
// whole file, taken with the seal's own bytes as zeros).
constexpr char kMarkId[] = "vrnk";
constexpr QByteArrayView kMarkText("Vornika placeholder\0", 20);
constexpr qsizetype kSealBytes = 32;
constexpr qsizetype kMarkBytes = kMarkText.size() + 4 + kSealBytes;
constexpr qsizetype kRiffHeaderBytes = 12;
constexpr qsizetype kChunkHeaderBytes = 8;

// Where the seal stands among the chunks before the samples, or -1 where there is no marking chunk.
qsizetype sealAt(QByteArrayView bytes)
{
    if (bytes.size() < kRiffHeaderBytes || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE")
        return -1;
    for (qsizetype at = kRiffHeaderBytes; at + kChunkHeaderBytes <= bytes.size();) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const auto size = qFromLittleEndian<std::uint32_t>(bytes.data() + at + 4);
        const qsizetype body = at + kChunkHeaderBytes;
        if (id == "data")
            return -1;
        if (id == QByteArrayView(kMarkId, 4) && size == kMarkBytes && body + kMarkText.size() <= bytes.size()
            && bytes.sliced(body, kMarkText.size()) == kMarkText)
            return body + kMarkBytes - kSealBytes;
        at = body + qsizetype(size) + qsizetype(size % 2);
    }
    return -1;
}

QByteArray seal(QByteArrayView file, qsizetype at)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(file.first(at));
    hash.addData(QByteArray(kSealBytes, '\0'));
    hash.addData(file.sliced(at + kSealBytes));
    return hash.result();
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

QByteArray sealedPlaceholder(std::span<const std::int16_t> samples, std::uint32_t generation)
{
    const QByteArray mark = kMarkText.toByteArray() + le32(generation) + QByteArray(kSealBytes, '\0');
    QByteArray file = riff({chunk("fmt ", fmtBody({.rate = kPlaceholderSampleRate})),
                            chunk(kMarkId, mark),
                            chunk("data", pcm16(samples))});
    const qsizetype at = sealAt(file);
    file.replace(at, kSealBytes, seal(file, at));
    return file;
}

QByteArray unmarkedPlaceholder(std::span<const std::int16_t> samples)
{
    return wavFile(samples, kPlaceholderSampleRate);
}

bool carriesPlaceholderChunk(QByteArrayView head) { return sealAt(head) >= 0; }

bool isSealedPlaceholder(QByteArrayView file)
{
    const qsizetype at = sealAt(file);
    return at >= 0 && at + kSealBytes <= file.size() && file.sliced(at, kSealBytes) == seal(file, at);
}

} // namespace vornika
