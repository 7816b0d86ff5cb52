#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace vornika {

// The playback position between samples of the media pipeline: while playing, it advances from
// the last sample by a monotonic clock, so a tick asks the pipeline once however many cues read
// it. Reads never go back until reset (a sample a little behind the clock holds the last value
// given), never pass the end, and a sample older than kMaxAgeNs is not used. Nothing is
// extrapolated until two samples show the pipeline running in real time: it starts in fits.
class PositionEstimate {
public:
    // Longer than the media player's own position reports (50 or 100 ms by backend).
    static constexpr qint64 kMaxAgeNs = 150'000'000;
    static constexpr qint64 kRealTimeToleranceMs = 5;

    // durationMs <= 0: the end is not known.
    void sample(qint64 positionMs, qint64 durationMs, qint64 nowNs)
    {
        const qint64 movedMs = positionMs - m_positionMs;
        const qint64 passedMs = (nowNs - m_sampledAtNs) / 1'000'000;
        m_realTime = m_valid && movedMs > 0 && std::abs(movedMs - passedMs) <= kRealTimeToleranceMs;
        m_positionMs = positionMs;
        m_durationMs = durationMs;
        m_sampledAtNs = nowNs;
        m_valid = true;
    }

    // At a pause, stop, seek or new file: the next read takes a fresh sample and may go back.
    void reset()
    {
        m_valid = false;
        m_realTime = false;
        m_lastGivenMs = std::numeric_limits<qint64>::min();
    }

    bool covers(qint64 nowNs) const
    {
        return m_realTime && nowNs >= m_sampledAtNs && nowNs - m_sampledAtNs <= kMaxAgeNs;
    }

    // Only when covers(nowNs).
    qint64 at(qint64 nowNs)
    {
        qint64 advanced = m_positionMs + (nowNs - m_sampledAtNs) / 1'000'000;
        if (m_durationMs > 0)
            advanced = std::min(advanced, std::max(m_durationMs, m_positionMs));
        m_lastGivenMs = std::max(m_lastGivenMs, advanced);
        return m_lastGivenMs;
    }

    // A read while the samples do not cover the clock: the sample itself, or the last value given
    // when that was further on.
    qint64 hold(qint64 positionMs)
    {
        m_lastGivenMs = std::max(m_lastGivenMs, positionMs);
        return m_lastGivenMs;
    }

private:
    qint64 m_positionMs = 0;
    qint64 m_durationMs = 0;
    qint64 m_sampledAtNs = 0;
    qint64 m_lastGivenMs = std::numeric_limits<qint64>::min();
    bool m_valid = false;
    bool m_realTime = false;
};

} // namespace vornika
