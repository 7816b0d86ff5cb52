/*
 * Raises the status tick from two timers watching one Playback: a coarse repeating timer that runs
 * only while the playback runs, and a precise single-shot timer re-aimed at the next mark. Every
 * tick, whatever raised it, stores the position it was raised at and then re-aims the mark timer,
 * so the next delay is always worked out from the last tick's position and the current one.
 */
#include "StatusTicks.h"

#include "MarkTick.h"
#include "Playback.h"

#include <algorithm>

namespace vornika {

StatusTicks::StatusTicks(const Playback &playback, QObject *parent)
    : QObject(parent)
    , m_playback(playback)
{
    m_tick.setTimerType(Qt::CoarseTimer);
    m_tick.setInterval(kDefaultUpdateInterval);
    connect(&m_tick, &QTimer::timeout, this, &StatusTicks::raise);
    m_markTick.setTimerType(Qt::PreciseTimer);
    m_markTick.setSingleShot(true);
    connect(&m_markTick, &QTimer::timeout, this, &StatusTicks::raise);

    connect(&playback, &Playback::modeChanged, this, &StatusTicks::follow);
    connect(&playback, &Playback::started, this, &StatusTicks::follow);
    connect(&playback, &Playback::positionJumped, this, &StatusTicks::follow);
    connect(&playback, &Playback::sampled, this, &StatusTicks::scheduleMarkTick);
}

void StatusTicks::follow()
{
    if (m_playback.running())
        m_tick.start();
    else
        m_tick.stop();
    // Only a recording the pipeline has started moves the verse: a refused or failed start
    // leaves it as it was.
    if (m_playback.hasStarted())
        raise();
    else
        scheduleMarkTick();
}

void StatusTicks::raise()
{
    m_lastTickPosition = m_playback.position();
    Q_EMIT tick();
    scheduleMarkTick();
}

void StatusTicks::setMarks(std::vector<qint64> marks)
{
    std::sort(marks.begin(), marks.end());
    m_marks = std::move(marks);
    scheduleMarkTick();
}

void StatusTicks::scheduleMarkTick()
{
    if (!m_playback.running()) {
        m_markTick.stop();
        return;
    }
    const auto delay = nextMarkTickDelay(m_marks, m_lastTickPosition, m_playback.position());
    // With no mark ahead, a mark timer still pending must not fire a tick that is no longer
    // wanted.
    if (!delay) {
        m_markTick.stop();
        return;
    }
    m_markTick.start(int(*delay));
}

} // namespace vornika
