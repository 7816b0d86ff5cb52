#pragma once

#include "Playback.h"
#include "StatusTicks.h"

#include <QString>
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

    int updateInterval() const { return m_ticks.updateInterval(); }
    // Positions in ms: while playing, a tick also comes as soon as the position has passed each.
    void setTickMarks(std::vector<qint64> marks) { m_ticks.setMarks(std::move(marks)); }

Q_SIGNALS:
    // At every update interval while playing, and once at each change of mode or place of a
    // recording the pipeline has started; never for a start that failed.
    void StatusTick();
    void modeChanged(vornika::PlaybackMode mode);

private:
    void showState();

    QString m_deviceType;
    QString m_fileName;
    QString m_lastCommand;
    Playback m_playback;
    StatusTicks m_ticks;
    TransportStrip *m_strip;
};

} // namespace vornika
