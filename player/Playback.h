#pragma once

#include "MediaPipeline.h"
#include "PlaybackState.h"
#include "PositionEstimate.h"
#include "StallWatch.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace vornika {

// Only what is certain without decoding: the pipeline judges everything else. Anything but a
// regular file (a folder, a pipe, a device) is refused before it is opened, as reading it could block.
PlaybackFailure checkRecording(const QString &path);

// One recording in a media pipeline: its life cycle, its position between the pipeline's
// samples, and a watch that turns a pipeline making no progress into a failure. Nothing here
// waits on the pipeline: it is given commands and read through its last report.
class Playback : public QObject {
    Q_OBJECT

public:
    using Mode = PlaybackMode;
    using Failure = PlaybackFailure;

    static constexpr int kWatchMs = 250;

    // Plays through Qt's media player, each recording on a thread of its own.
    explicit Playback(QObject *parent = nullptr);
    Playback(PipelineFactory pipelines, Clock clock, QObject *parent = nullptr);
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
    // The position has moved since the recording was opened: what the pipeline reports is the
    // recording's own. A start that fails never gets here.
    bool hasStarted() const { return m_started; }
    // Milliseconds from the start; while playing, reads between the pipeline's samples advance by
    // the clock, and held positions are the pipeline's own.
    qint64 position() const;
    // Asks the pipeline itself, and waits for it: for measurements and tests only.
    qint64 pipelinePosition() const;
    // Playing and started: the position moves by itself.
    bool running() const;

Q_SIGNALS:
    void modeChanged(vornika::PlaybackMode mode);
    void failureChanged(vornika::PlaybackFailure failure);
    // The position has moved for the first time since the recording was opened.
    void started();
    // The position was taken elsewhere (back to the start) rather than moving there.
    void positionJumped();
    // A fresh position from the pipeline while running.
    void sampled();

private:
    // Lets go of the pipeline, without stopping or waiting for it, and of what was known of its
    // recording.
    void letGo();
    bool loading() const;
    // A command that needs an open recording, given none: reports why and says so.
    bool refusedWhileClosed();
    qint64 nowMs() const { return m_clock() / 1'000'000; }
    void setMode(Mode mode);
    void setFailure(Failure failure);
    void onStateChanged();
    void onStatusChanged();
    void onSampled();
    void onFailed();
    void watch();

    PipelineFactory m_pipelines;
    Clock m_clock;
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

    std::unique_ptr<MediaPipeline> m_pipeline;
    // A cache behind the const read of the position.
    mutable PositionEstimate m_estimate;
    bool m_started = false;
    // Stopped while still loading: the pipeline is paused at the start instead, as stopping or
    // seeking a pipeline that loads can deadlock it; it shows as stopped.
    bool m_heldAtStart = false;
    // A play handed over that the pipeline has not yet reported: its word lags behind, and a pause
    // or stop given meanwhile must still reach it.
    bool m_playPending = false;

    QTimer m_watch;
    StallWatch m_stallWatch;
};

} // namespace vornika
