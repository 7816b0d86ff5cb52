#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

namespace vornika {

class Playback;

// When the control raises its status tick: at every update interval while a recording runs, once
// at each change of mode or place of a recording that has started (never for a start that
// failed), and as soon as the position has passed each of the marks it is given.
class StatusTicks : public QObject {
    Q_OBJECT

public:
    // Each wake-up costs CPU; the marks, not this interval, make a verse change on time.
    static constexpr int kDefaultUpdateInterval = 100;

    explicit StatusTicks(const Playback &playback, QObject *parent = nullptr);

    int updateInterval() const { return m_tick.interval(); }
    // Positions in ms: while playing, a tick also comes as soon as the position has passed each,
    // so a reader comparing the position with them sees the crossing at once.
    void setMarks(std::vector<qint64> marks);

Q_SIGNALS:
    void tick();

private:
    // The mode changed, or the position moved for the first time or jumped.
    void follow();
    void raise();
    void scheduleMarkTick();

    const Playback &m_playback;
    QTimer m_tick;
    QTimer m_markTick;
    std::vector<qint64> m_marks;
    qint64 m_lastTickPosition = 0;
};

} // namespace vornika
