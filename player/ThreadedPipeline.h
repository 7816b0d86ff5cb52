#pragma once

#include "MediaPipeline.h"

namespace vornika {

class PipelineWorker;

// What a pipeline's thread last told: its state, and how many commands it had carried out.
struct PipelineReport {
    MediaPipeline::State state = MediaPipeline::State::Stopped;
    MediaPipeline::Status status = MediaPipeline::Status::Loading;
    MediaPipeline::Error error = MediaPipeline::Error::None;
    MediaPipeline::Sample sample;
    quint64 commandsDone = 0;
};

// A QMediaPlayer that lives its whole life on a thread of its own. The media backend can block
// inside a command for as long as the storage under a recording does not answer, and can deadlock
// a thread that stops or seeks a pipeline still loading; here only that pipeline's thread waits.
// This side hands commands over and reads the thread's last report. Let go, the pipeline is ended
// on its thread; a thread that never comes back is left alone, never waited for.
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
    void take(const vornika::PipelineReport &report);
    template <typename Command> void send(Command command);

    PipelineWorker *m_worker;
    PipelineReport m_report;
    quint64 m_commandsSent = 0;
    // A seek handed over and not yet reported done: reads give its target meanwhile.
    quint64 m_seekCommand = 0;
    qint64 m_seekTargetMs = 0;
};

} // namespace vornika
