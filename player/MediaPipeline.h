#pragma once

#include <QObject>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>

namespace vornika {

// Monotonic nanoseconds: the one clock that playback's samples, estimates and watches read.
using Clock = std::function<qint64()>;
qint64 steadyNs();

// One recording in a media pipeline, as playback needs it. Commands are handed over and never
// waited for; what it reports is its latest word, which may lag behind the commands. Destroying it
// lets the pipeline go without waiting for anything: what is left ends on its own.
class MediaPipeline : public QObject {
    Q_OBJECT

public:
    enum class State : std::uint8_t { Stopped, Playing, Paused };
    enum class Status : std::uint8_t { Loading, Loaded, EndOfMedia, Invalid };
    enum class Error : std::uint8_t { None, Format, Access, Other };

    // The position as the pipeline gave it, and when, by the playback clock.
    struct Sample {
        qint64 positionMs = 0;
        qint64 durationMs = 0;
        qint64 atNs = 0;
    };

    using QObject::QObject;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 positionMs) = 0;

    virtual State state() const = 0;
    virtual Status status() const = 0;
    virtual Error error() const = 0;
    virtual Sample sample() const = 0;

    // Asks the pipeline for its position and waits a little for the answer; -1 without one. For
    // measurements and tests: the player itself never waits on a pipeline.
    virtual qint64 askPosition() const = 0;

Q_SIGNALS:
    // Each after the state it names has been taken in.
    void stateChanged();
    void statusChanged();
    void sampled();
    void failed();
};

// Makes the pipeline of one recording, which starts loading it at once.
using PipelineFactory = std::function<std::unique_ptr<MediaPipeline>(const QUrl &source)>;

} // namespace vornika
