// A stand-in media pipeline that the test scripts: it takes commands down, and reports only what the
// test tells it to, in the order told. What each was told outlives it, so a test can read the
// commands of a pipeline that playback has let go, and whether it was still heard when it went.
#pragma once

#include "MediaPipeline.h"

#include <QMetaMethod>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

namespace vornika::testing {

struct PipelineLog {
    QUrl source;
    QStringList commands;
    bool destroyed = false;
    // Something still listened to it when it went: a late report of it would have been taken in.
    bool heardWhenDestroyed = false;
};

class ScriptedPipeline final : public MediaPipeline {
public:
    explicit ScriptedPipeline(std::shared_ptr<PipelineLog> log)
        : m_log(std::move(log))
    { }

    ~ScriptedPipeline() override
    {
        m_log->destroyed = true;
        m_log->heardWhenDestroyed = heard();
    }

    void play() override { m_log->commands << QStringLiteral("play"); }
    void pause() override { m_log->commands << QStringLiteral("pause"); }
    void stop() override { m_log->commands << QStringLiteral("stop"); }
    void setPosition(qint64 positionMs) override
    {
        m_log->commands << QStringLiteral("setPosition %1").arg(positionMs);
    }

    State state() const override { return m_state; }
    Status status() const override { return m_status; }
    Error error() const override { return m_error; }
    Sample sample() const override { return m_sample; }
    qint64 askPosition() const override { return m_sample.positionMs; }

    // The test's side: each takes the value in, then says so, as a pipeline reports.
    void report(State state)
    {
        m_state = state;
        Q_EMIT stateChanged();
    }
    void report(Status status)
    {
        m_status = status;
        Q_EMIT statusChanged();
    }
    void report(Error error)
    {
        m_error = error;
        Q_EMIT failed();
    }
    void report(Sample sample)
    {
        m_sample = sample;
        Q_EMIT sampled();
    }

    bool heard() const
    {
        return isSignalConnected(QMetaMethod::fromSignal(&MediaPipeline::stateChanged))
            || isSignalConnected(QMetaMethod::fromSignal(&MediaPipeline::statusChanged))
            || isSignalConnected(QMetaMethod::fromSignal(&MediaPipeline::sampled))
            || isSignalConnected(QMetaMethod::fromSignal(&MediaPipeline::failed));
    }

private:
    std::shared_ptr<PipelineLog> m_log;
    State m_state = State::Stopped;
    Status m_status = Status::Loading;
    Error m_error = Error::None;
    Sample m_sample;
};

// Makes scripted pipelines for playback and keeps each, in the order made: the pipeline itself
// while playback holds it, its log for good.
class ScriptedPipelines {
public:
    struct Made {
        QPointer<ScriptedPipeline> pipeline;
        std::shared_ptr<PipelineLog> log;
    };

    PipelineFactory factory()
    {
        return [this](const QUrl &source) {
            auto log = std::make_shared<PipelineLog>();
            log->source = source;
            auto pipeline = std::make_unique<ScriptedPipeline>(log);
            m_made.push_back({pipeline.get(), std::move(log)});
            return pipeline;
        };
    }

    const std::vector<Made> &made() const { return m_made; }

private:
    std::vector<Made> m_made;
};

} // namespace vornika::testing
