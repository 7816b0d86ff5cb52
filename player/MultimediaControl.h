#pragma once

#include "Playback.h"

#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace vornika {

class TransportStrip;

// The multimedia control: a device type, a file name and command strings drive one recording;
// the strip along it acts on the open device by itself. Every failure stays in the control's
// state and shows on the strip; nothing is thrown or shown in a box.
class MultimediaControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DeviceType READ DeviceType WRITE setDeviceType)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(QString Command READ Command WRITE setCommand)

public:
    using Mode = PlaybackMode;
    using Failure = PlaybackFailure;

    // Each wake-up costs CPU; the marks below, not this interval, make a verse change on time.
    static constexpr int kDefaultUpdateInterval = 100;

    explicit MultimediaControl(QWidget *parent = nullptr);
    ~MultimediaControl() override;

    QString DeviceType() const { return m_deviceType; }
    void setDeviceType(const QString &deviceType) { m_deviceType = deviceType; }
    QString FileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    QString Command() const { return m_lastCommand; }
    // Case-insensitive, as the platform's command strings are: open, close, play, pause, stop, prev.
    void setCommand(const QString &command);

    // Milliseconds from the start of the open file; 0 while none is open.
    QVariant PlaybackPosition() const;
    // The media pipeline's own position, asked of it now; for measurements and tests.
    qint64 pipelinePosition() const { return m_playback.pipelinePosition(); }

    Mode mode() const { return m_playback.mode(); }
    Failure failure() const { return m_playback.failure(); }
    QString statusText() const { return failureText(failure()); }

    int updateInterval() const { return m_tick.interval(); }
    // Positions in ms: while playing, a tick also comes as soon as the position has passed each,
    // so a reader comparing the position with them sees the crossing at once.
    void setTickMarks(std::vector<qint64> marks);

Q_SIGNALS:
    // At every update interval while playing, and once at each change of mode or place of a
    // recording the pipeline has started; never for a start that failed.
    void StatusTick();
    void modeChanged(vornika::PlaybackMode mode);

private:
    void onPlaybackChanged();
    void rewind();
    void tick();
    void scheduleMarkTick();

    QString m_deviceType;
    QString m_fileName;
    QString m_lastCommand;
    Playback m_playback;
    Mode m_shownMode = Mode::NotOpen;
    bool m_shownReady = false;
    QTimer m_tick;
    QTimer m_markTick;
    std::vector<qint64> m_marks;
    qint64 m_lastTickPosition = 0;
    TransportStrip *m_strip;
};

} // namespace vornika
