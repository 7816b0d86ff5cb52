#pragma once

#include "PositionEstimate.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QToolButton;

namespace vornika {

// The multimedia control: a device type, a file name and command strings drive one recording;
// the strip below acts on the open device by itself. Every failure stays in the control's state
// and shows on the strip; nothing is thrown or shown in a box.
class MultimediaControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DeviceType READ DeviceType WRITE setDeviceType)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
    Q_PROPERTY(QString Command READ Command WRITE setCommand)

public:
    enum class Mode : std::uint8_t { NotOpen, Stopped, Playing, Paused };
    enum class Failure : std::uint8_t {
        None,
        UnknownDevice,
        UnknownCommand,
        NotOpen,
        FileMissing,
        NotAFile,
        Unreadable,
        EmptyFile,
        NotWave,
        Playback,
    };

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

    // Milliseconds from the start of the open file; 0 while none is open. While playing, the
    // pipeline is asked once per tick and reads in between advance by the clock; held positions
    // (paused, stopped) are the pipeline's own.
    QVariant PlaybackPosition() const;
    // The media pipeline's own position, asked of it now; for measurements and tests.
    qint64 pipelinePosition() const;

    Mode mode() const { return m_mode; }
    Failure failure() const { return m_failure; }
    QString statusText() const;

    int updateInterval() const { return m_tick.interval(); }
    // Positions in ms: while playing, a tick also comes as soon as the position has passed each,
    // so a reader comparing the position with them sees the crossing at once.
    void setTickMarks(std::vector<qint64> marks);

Q_SIGNALS:
    // At every update interval while playing, and once at each change of mode or place.
    void StatusTick();
    void modeChanged(vornika::MultimediaControl::Mode mode);

private:
    void open();
    void close();
    // Back to nothing open, keeping this failure (None for a plain close).
    void reset(Failure failure);
    // Lets go of the pipeline; one still loading is left to finish first.
    void unload();
    bool loading() const;
    void play();
    void pause();
    void stop();
    void rewind();
    void ensurePlayer();
    void setMode(Mode mode);
    void fail(Failure failure);
    void onPlayerStateChanged();
    // Raises StatusTick and schedules the next mark's. The position read here samples the
    // pipeline when no fresh sample holds; its own position reports usually spare that.
    void tick();
    bool extrapolating() const;
    void scheduleMarkTick();
    void refreshStrip();

    QString m_deviceType;
    QString m_fileName;
    QString m_lastCommand;
    Mode m_mode = Mode::NotOpen;
    Failure m_failure = Failure::None;
    QUrl m_source;
    // The open recording as it was when opened: a changed file is opened afresh.
    struct FileStamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const FileStamp &) const = default;
    };
    FileStamp m_stamp;

    // Made at the first "open", so that start-up does not wait for the media pipeline.
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QMediaPlayer> m_player;
    QTimer m_tick;
    QTimer m_markTick;
    std::vector<qint64> m_marks;
    qint64 m_lastTickPosition = 0;
    QElapsedTimer m_clock;
    // A cache behind the const read of the position.
    mutable PositionEstimate m_estimate;

    QToolButton *m_rewindButton;
    QToolButton *m_playButton;
    QToolButton *m_pauseButton;
    QToolButton *m_stopButton;
    QLabel *m_status;
};

} // namespace vornika
