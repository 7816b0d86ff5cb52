#include "Playback.h"

#include "ThreadedPipeline.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace vornika {

PlaybackFailure checkRecording(const QString &path)
{
    if (path.isEmpty())
        return PlaybackFailure::FileMissing;
    const QFileInfo info(path);
    if (!info.exists())
        return PlaybackFailure::FileMissing;
    if (!info.isFile())
        return PlaybackFailure::NotAFile;
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        return PlaybackFailure::Unreadable;
    if (info.size() == 0)
        return PlaybackFailure::EmptyFile;
    return PlaybackFailure::None;
}

Playback::Playback(QObject *parent)
    : Playback([](const QUrl &source) { return std::make_unique<ThreadedPipeline>(source); }, steadyNs, parent)
{ }

Playback::Playback(PipelineFactory pipelines, Clock clock, QObject *parent)
    : QObject(parent)
    , m_pipelines(std::move(pipelines))
    , m_clock(std::move(clock))
{
    m_watch.setInterval(kWatchMs);
    connect(&m_watch, &QTimer::timeout, this, &Playback::watch);
}

Playback::~Playback()
{
    // Deleted now rather than later: the event loop may not run again.
    m_watch.stop();
    if (m_pipeline) {
        m_pipeline->disconnect(this);
        m_pipeline.reset();
    }
}

void Playback::letGo()
{
    m_watch.stop();
    m_started = false;
    m_heldAtStart = false;
    m_playPending = false;
    m_estimate.reset();
    if (!m_pipeline)
        return;
    m_pipeline->disconnect(this);
    // Later, as this may run inside one of the pipeline's own signals.
    m_pipeline.release()->deleteLater();
}

bool Playback::loading() const { return m_pipeline && m_pipeline->status() == MediaPipeline::Status::Loading; }

bool Playback::running() const
{
    return m_mode == Mode::Playing && m_started && m_pipeline->state() == MediaPipeline::State::Playing
        && m_pipeline->status() != MediaPipeline::Status::Loading;
}

qint64 Playback::position() const
{
    if (!m_pipeline || m_mode == Mode::NotOpen)
        return 0;
    const MediaPipeline::Sample sample = m_pipeline->sample();
    if (!running())
        return sample.positionMs;
    const qint64 now = m_clock();
    if (!m_estimate.covers(now))
        m_estimate.sample(sample.positionMs, sample.durationMs, sample.atNs);
    return m_estimate.covers(now) ? m_estimate.at(now) : m_estimate.hold(sample.positionMs);
}

qint64 Playback::pipelinePosition() const { return m_pipeline ? m_pipeline->askPosition() : 0; }

void Playback::open(const QString &path)
{
    if (const Failure refused = checkRecording(path); refused != Failure::None) {
        close(refused);
        return;
    }

    const QFileInfo file(path);
    const FileStamp stamp{file.size(), file.lastModified()};
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_mode != Mode::NotOpen && source == m_source && stamp == m_stamp) {
        // Opening the recording already open goes back to its start, so a further start press
        // restarts the recitation; the pipeline is kept, and one still loading is at its start.
        setFailure(Failure::None);
        m_estimate.reset();
        if (!loading()) {
            m_pipeline->stop();
            // Stopped at the end of the recording, it stays there unless taken back.
            m_pipeline->setPosition(0);
            Q_EMIT positionJumped();
        }
        return;
    }

    // Another recording takes the place of the open one at once: the mode goes from what it was
    // straight to stopped, never through "not open".
    letGo();
    m_source = source;
    m_stamp = stamp;
    m_pipeline = m_pipelines(source);
    MediaPipeline *pipeline = m_pipeline.get();
    connect(pipeline, &MediaPipeline::stateChanged, this, &Playback::onStateChanged);
    connect(pipeline, &MediaPipeline::statusChanged, this, &Playback::onStatusChanged);
    connect(pipeline, &MediaPipeline::sampled, this, &Playback::onSampled);
    connect(pipeline, &MediaPipeline::failed, this, &Playback::onFailed);
    m_stallWatch.restart(nowMs());
    m_watch.start();
    setFailure(Failure::None);
    setMode(Mode::Stopped);
}

void Playback::close(Failure failure)
{
    letGo();
    m_source.clear();
    setFailure(failure);
    setMode(Mode::NotOpen);
}

void Playback::fail(Failure failure) { setFailure(failure); }

bool Playback::refusedWhileClosed()
{
    if (m_mode != Mode::NotOpen)
        return false;
    // Why nothing is open stays the reason shown.
    setFailure(m_failure == Failure::None ? Failure::NotOpen : m_failure);
    return true;
}

void Playback::play()
{
    if (refusedWhileClosed())
        return;
    m_heldAtStart = false;
    m_playPending = m_pipeline->state() != MediaPipeline::State::Playing;
    m_pipeline->play();
    if (!m_watch.isActive())
        m_watch.start();
}

void Playback::pause()
{
    if (refusedWhileClosed())
        return;
    if (m_mode == Mode::Playing || m_playPending)
        m_pipeline->pause();
    m_playPending = false;
}

void Playback::stop()
{
    if (refusedWhileClosed())
        return;
    const bool playPending = std::exchange(m_playPending, false);
    if (!loading()) {
        m_pipeline->stop();
        return;
    }
    // A recording still loading is at its start already; only the backend's seek would hurt.
    m_heldAtStart = true;
    if (m_pipeline->state() != MediaPipeline::State::Stopped || playPending)
        m_pipeline->pause();
    setMode(Mode::Stopped);
}

void Playback::rewind()
{
    if (refusedWhileClosed())
        return;
    m_estimate.reset();
    if (loading())
        return;
    m_pipeline->setPosition(0);
    Q_EMIT positionJumped();
}

void Playback::onStateChanged()
{
    switch (m_pipeline->state()) {
    case MediaPipeline::State::Playing:
        m_playPending = false;
        setMode(Mode::Playing);
        break;
    case MediaPipeline::State::Paused: setMode(m_heldAtStart ? Mode::Stopped : Mode::Paused); break;
    case MediaPipeline::State::Stopped: setMode(Mode::Stopped); break;
    }
}

void Playback::onStatusChanged()
{
    // A recording that ends having never moved holds nothing the pipeline could play.
    if (m_pipeline->status() == MediaPipeline::Status::EndOfMedia && !m_started
        && m_pipeline->sample().positionMs <= 0) {
        close(Failure::Playback);
        return;
    }
    // Loaded at last: the watch may sleep if the recording is held.
    watch();
}

void Playback::onSampled()
{
    const MediaPipeline::Sample sample = m_pipeline->sample();
    if (!m_started && sample.positionMs > 0 && m_pipeline->status() != MediaPipeline::Status::Loading) {
        m_started = true;
        m_estimate.reset();
        Q_EMIT started();
    }
    if (!running())
        return;
    m_estimate.sample(sample.positionMs, sample.durationMs, sample.atNs);
    Q_EMIT sampled();
}

void Playback::onFailed()
{
    // Only the pipeline's own word tells a format it does not know; anything else it refuses is
    // a recording it cannot play, whatever the reason given.
    switch (m_pipeline->error()) {
    case MediaPipeline::Error::None: break;
    case MediaPipeline::Error::Format: close(Failure::Unsupported); break;
    case MediaPipeline::Error::Access: close(Failure::Unreadable); break;
    case MediaPipeline::Error::Other: close(Failure::Playback); break;
    }
}

void Playback::watch()
{
    if (m_mode == Mode::NotOpen) {
        m_watch.stop();
        return;
    }
    const bool moving = m_mode == Mode::Playing && m_pipeline->state() == MediaPipeline::State::Playing
        && m_pipeline->status() != MediaPipeline::Status::EndOfMedia;
    if (m_stallWatch.stalled(nowMs(), loading(), moving, m_pipeline->sample().positionMs)) {
        close(Failure::Stalled);
        return;
    }
    // Held (paused, stopped, at its end) and loaded, a recording cannot stall: the watch sleeps
    // until it plays again.
    if (!moving && !loading())
        m_watch.stop();
    else if (!m_watch.isActive())
        m_watch.start();
}

void Playback::setMode(Mode mode)
{
    m_estimate.reset();
    if (m_mode == mode)
        return;
    m_mode = mode;
    if (mode == Mode::Playing && !m_watch.isActive())
        m_watch.start();
    Q_EMIT modeChanged(mode);
}

void Playback::setFailure(Failure failure)
{
    if (m_failure == failure)
        return;
    m_failure = failure;
    Q_EMIT failureChanged(failure);
}

} // namespace vornika
