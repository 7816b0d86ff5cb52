#pragma once

#include "PlaybackState.h"
#include "PositionEstimate.h"
#include "StallWatch.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

namespace vornika {

// Only what is certain without decoding: the pipeline judges everything else. Anything but a
// regular file (a folder, a pipe, a device) is refused before it is opened, as reading it could block.
PlaybackFailure checkRecording(const QString &path);

// One recording in the media pipeline: its life cycle, its position between the pipeline's
// samples, and a watch that turns a pipeline making no progress into a failure.
class Playback : public QObject {
    Q_OBJECT

public:
    using Mode = PlaybackMode;
    using Failure = PlaybackFailure;

    static constexpr int kWatchMs = 250;
    static constexpr int kFirstMoveWatchMs = 20;

    explicit Playback(QObject *parent = nullptr);
    ~Playback() override;

    // Opens path afresh, or goes back to the start when it is the recording already open.
    void open(const QString &path);
    // Back to nothing open, keeping this failure.
    void close(Failure failure = Failure::None);
    void play();
    void pause();
    void stop();
    void rewind();
    // A failure of a command that leaves the recording as it is.
    void fail(Failure failure);

    Mode mode() const { return m_mode; }
    Failure failure() const { return m_failure; }
    // The pipeline has taken the recording and its position has moved: what it reports now is the
    // recording's own. A start that fails never gets here.
    bool ready() const;
    // Milliseconds from the start; while playing, reads between the pipeline's samples advance by
    // the clock, and held positions are the pipeline's own.
    qint64 position() const;
    qint64 pipelinePosition() const;
    // Playing and ready: the position moves by itself.
    bool running() const;

Q_SIGNALS:
    // The mode, the failure or the readiness changed.
    void stateChanged();
    // A fresh position from the pipeline while running.
    void positionSampled();

private:
    // Lets go of the pipeline; one still loading is left to finish first.
    void unload();
    bool loading() const;
    // A command that needs an open recording, given none: reports why and says so.
    bool refusedWhileClosed();
    void ensurePlayer();
    void setMode(Mode mode);
    void onPlayerStateChanged();
    void onMediaStatusChanged();
    // The first position past the start makes the recording ready.
    void noticeMovement(qint64 position);
    void updateReadiness();
    void watch();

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

    // Made at the first open, so that start-up does not wait for the media pipeline.
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QMediaPlayer> m_player;
    QElapsedTimer m_clock;
    // A cache behind the const read of the position.
    mutable PositionEstimate m_estimate;
    // Counts the recordings opened, so that a late report of one is not taken for the next's.
    quint64 m_opened = 0;
    bool m_wasReady = false;
    bool m_moved = false;

    QTimer m_watch;
    StallWatch m_stallWatch;
};

} // namespace vornika
