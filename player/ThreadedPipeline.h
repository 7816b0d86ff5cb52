#pragma once

#include "MediaPipeline.h"

#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QMediaPlayer;

namespace vornika {

class PipelineWorker;

// What a pipeline's thread last told: its state, and how many commands it had carried out.
struct PipelineReport {
    MediaPipeline::State state = MediaPipeline::State::Stopped;
    MediaPipeline::Status status = MediaPipeline::Status::Loading;
    MediaPipeline::Error error = MediaPipeline::Error::None;
    MediaPipeline::Sample sample;
    quint64 commandsDone = 0;
    // Back from taking the source: reports made on the way there do not say so.
    bool sourceTaken = false;
};

// A QMediaPlayer that lives its whole life on a thread of its own. The media backend can block
// inside a command for as long as the storage under a recording does not answer, and can deadlock
// a thread that stops or seeks a pipeline still loading; here only that pipeline's thread waits.
// This side hands commands over and reads the thread's last report. Let go, the pipeline is ended
// on its thread; a thread that never comes back is left alone, never waited for, and one that does
// not come back from taking its source hands the recording to a fresh thread.
class ThreadedPipeline final : public MediaPipeline {
    Q_OBJECT

public:
    explicit ThreadedPipeline(const QUrl &source);
    ~ThreadedPipeline() override;

    void play() override;
    void pause() override;
    void stop() override;
    void setPosition(qint64 positionMs) override;

    State state() const override { return m_report.state; }
    Status status() const override { return m_report.status; }
    Error error() const override { return m_report.error; }
    Sample sample() const override;
    qint64 askPosition() const override;

    // Waits up to waitMs for the threads of all pipelines let go to end; false when some have not,
    // which means a thread is still inside the media backend and the process must not unload it.
    static bool allEnded(int waitMs);

private:
    using Command = std::function<void(QMediaPlayer &)>;
    // Long past what taking a source costs on a loaded machine, and short enough for two more
    // tries within the loading bound of a recording.
    static constexpr int kTakeSourceBoundMs = 1500;
    static constexpr int kMaxTries = 3;

    void startThread();
    void letGoOfThread();
    void retake();
    static void uncount(std::atomic<bool> &counted);
    void take(const vornika::PipelineReport &report);
    void send(Command command);
    void post(quint64 number, Command command);

    QUrl m_source;
    PipelineWorker *m_worker = nullptr;
    // Counts its thread among those not yet ended, until it ends or is given up.
    std::shared_ptr<std::atomic<bool>> m_counted;
    QTimer m_takeWatch;
    // Until the thread is back from taking the source, it may never be: what was handed to it, to
    // hand on again.
    std::vector<std::pair<quint64, Command>> m_unanswered;
    bool m_heard = false;
    int m_tries = 1;
    PipelineReport m_report;
    quint64 m_commandsSent = 0;
    // A seek handed over and not yet reported done: reads give its target meanwhile.
    quint64 m_seekCommand = 0;
    qint64 m_seekTargetMs = 0;
};

} // namespace vornika
