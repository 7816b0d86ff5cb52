#pragma once

#include <QtGlobal>

namespace vornika {

// Tells a pipeline that makes no progress: still loading after kLoadingBoundMs, or playing while
// its position has stood for longer than kStallMs. Fed what the pipeline shows at each look.
class StallWatch {
public:
    static constexpr qint64 kStallMs = 3000;
    static constexpr qint64 kLoadingBoundMs = 6000;

    // At each new recording.
    void restart(qint64 nowMs)
    {
        m_loadingSinceMs = nowMs;
        m_position = -1;
        m_standingSinceMs = nowMs;
        m_wasMoving = false;
    }

    // moving: the pipeline plays and has not reached the end, so its position ought to move.
    bool stalled(qint64 nowMs, bool loading, bool moving, qint64 position)
    {
        if (loading)
            return nowMs - m_loadingSinceMs > kLoadingBoundMs;
        // Standing counts from the first look that found it meant to move.
        if (!moving || !m_wasMoving || position != m_position) {
            m_position = position;
            m_standingSinceMs = nowMs;
            m_wasMoving = moving;
            return false;
        }
        return nowMs - m_standingSinceMs > kStallMs;
    }

private:
    qint64 m_loadingSinceMs = 0;
    qint64 m_position = -1;
    qint64 m_standingSinceMs = 0;
    bool m_wasMoving = false;
};

} // namespace vornika
