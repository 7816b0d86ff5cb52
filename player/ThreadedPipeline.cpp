/*
 * Runs each QMediaPlayer on its own QThread through a PipelineWorker, while ThreadedPipeline hands
 * commands over and keeps the worker's last report. Commands travel as queued calls numbered in
 * the order sent; the worker carries them out in that order and stamps each report with the last
 * number done, which is how take tells that a seek has landed. take then emits one signal for each
 * field of the report that changed. A process-wide count of live threads, guarded by a mutex and a
 * condition variable, lets allEnded wait for every pipeline thread to finish.
 */
#include "ThreadedPipeline.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace vornika {

// Steady-clock nanoseconds, so sample stamps stay in order even when the wall clock is changed.
qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

// Pipeline threads not yet ended.
struct LiveThreads {
    std::mutex mutex;
    std::condition_variable ended;
    // Raised before each thread starts and lowered as it finishes; allEnded waits for it to reach
    // zero.
    int count = 0;
    // Every thread ever made; only its first increment matters, to install the wait at exit once.
    int made = 0;
};

constexpr int kEndAtExitMs = 3000;

LiveThreads &liveThreads()
{
    static LiveThreads live;
    return live;
}

MediaPipeline::State stateOf(QMediaPlayer::PlaybackState state)
{
    switch (state) {
    case QMediaPlayer::PlayingState: return MediaPipeline::State::Playing;
    case QMediaPlayer::PausedState: return MediaPipeline::State::Paused;
    case QMediaPlayer::StoppedState: break;
    }
    return MediaPipeline::State::Stopped;
}

MediaPipeline::Status statusOf(QMediaPlayer::MediaStatus status)
{
    switch (status) {
    case QMediaPlayer::NoMedia:
    // NoMedia counts as loading, since a source not yet taken is still on its way.
    case QMediaPlayer::LoadingMedia: return MediaPipeline::Status::Loading;
    case QMediaPlayer::EndOfMedia: return MediaPipeline::Status::EndOfMedia;
    case QMediaPlayer::InvalidMedia: return MediaPipeline::Status::Invalid;
    // Loaded, stalled, buffering and buffered media all still hold a usable recording, so they
    // report Loaded.
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia: break;
    }
    return MediaPipeline::Status::Loaded;
}

MediaPipeline::Error errorOf(QMediaPlayer::Error error)
{
    switch (error) {
    case QMediaPlayer::NoError: return MediaPipeline::Error::None;
    case QMediaPlayer::FormatError: return MediaPipeline::Error::Format;
    case QMediaPlayer::AccessDeniedError: return MediaPipeline::Error::Access;
    case QMediaPlayer::ResourceError:
    case QMediaPlayer::NetworkError: break;
    }
    return MediaPipeline::Error::Other;
}

} // namespace

// The pipeline's own side, on its thread: it carries out the commands in the order given and
// reports after each change, and while playing at kPollMs, each sample stamped when it was read.
class PipelineWorker : public QObject {
    Q_OBJECT

public:
    // Until the position first moves it is looked for closely, as the verse waits for it.
    static constexpr int kFirstMovePollMs = 20;
    static constexpr int kPollMs = 50;

    explicit PipelineWorker(QUrl source)
        : m_source(std::move(source))
        , m_poll(this) // a child, so that it moves to the thread with its worker
    { }

    // Runs on the pipeline thread once it has started, so the player and its audio output are made
    // there and belong to that thread.
    void start()
    {
        m_audio = std::make_unique<QAudioOutput>();
        m_player = std::make_unique<QMediaPlayer>();
        m_player->setAudioOutput(m_audio.get());
        m_poll.setTimerType(Qt::PreciseTimer);
        connect(&m_poll, &QTimer::timeout, this, &PipelineWorker::report);
        connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &PipelineWorker::report);
        connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &PipelineWorker::report);
        connect(m_player.get(), &QMediaPlayer::positionChanged, this, &PipelineWorker::report);
        connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
            // Only the first error is kept; later ones still bring a report.
            if (m_error == MediaPipeline::Error::None)
                m_error = errorOf(error);
            report();
        });
        m_player->setSource(m_source);
        report();
    }

    // Each command counts as done once carried out, so that reports tell which they follow.
    template <typename Command> void run(quint64 number, Command command)
    {
        // A command that arrives before start or after end touches nothing but still counts as
        // done.
        if (m_player)
            command(*m_player);
        m_commandsDone = number;
        report();
    }

    // Ends the pipeline here, on its own thread, and then the thread.
    void end()
    {
        m_poll.stop();
        // Disconnected first, so nothing the player signals while it is being destroyed reaches
        // report.
        if (m_player)
            m_player->disconnect(this);
        m_player.reset();
        m_audio.reset();
        // Quitting ends the event loop; finished then deletes worker and thread and lowers the
        // live count.
        thread()->quit();
    }

    qint64 position() const { return m_player ? m_player->position() : -1; }

Q_SIGNALS:
    void reported(const vornika::PipelineReport &report);

private:
    void report()
    {
        if (!m_player)
            return;
        PipelineReport report;
        report.state = stateOf(m_player->playbackState());
        report.status = statusOf(m_player->mediaStatus());
        report.error = m_error;
        report.sample = {m_player->position(), m_player->duration(), steadyNs()};
        report.commandsDone = m_commandsDone;
        // Polled only while playing and short of the end, when the position moves on its own;
        // polled faster until the position first leaves zero.
        if (report.state == MediaPipeline::State::Playing && report.status != MediaPipeline::Status::EndOfMedia) {
            const int interval = report.sample.positionMs > 0 ? kPollMs : kFirstMovePollMs;
            // start restarts a running timer, so calling it on every report would keep pushing the
            // timeout back; the timer is only restarted when it is off or needs the other
            // interval.
            if (!m_poll.isActive() || m_poll.interval() != interval)
                m_poll.start(interval);
        } else {
            m_poll.stop();
        }
        Q_EMIT reported(report);
    }

    QUrl m_source;
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QMediaPlayer> m_player;
    QTimer m_poll;
    MediaPipeline::Error m_error = MediaPipeline::Error::None;
    quint64 m_commandsDone = 0;
};

ThreadedPipeline::ThreadedPipeline(const QUrl &source)
    : m_worker(new PipelineWorker(source))
{
    // The backend's shared parts (its list of devices) are made at their first use and belong to
    // the thread that made them: this one, which lives as long as the program.
    static const bool backendMade = [] {
        QMediaDevices::defaultAudioOutput();
        return true;
    }();
    Q_UNUSED(backendMade)

    // Not ours to delete: it ends when its pipeline has, and deletes itself then.
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("pipeline"));
    // The worker has no parent, so it can move; its poll timer, being its child, moves with it.
    m_worker->moveToThread(thread);
    connect(thread, &QThread::started, m_worker, &PipelineWorker::start);
    // Reports are emitted on the pipeline thread; queued, take runs on this object's thread.
    connect(m_worker, &PipelineWorker::reported, this, &ThreadedPipeline::take, Qt::QueuedConnection);
    connect(thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(
        thread,
        &QThread::finished,
        thread,
        [] {
            LiveThreads &live = liveThreads();
            // Direct, so the count drops on the finishing thread itself, with no event loop needed
            // to deliver the call.
            const std::lock_guard lock(live.mutex);
            --live.count;
            live.ended.notify_all();
        },
        Qt::DirectConnection);
    {
        LiveThreads &live = liveThreads();
        const std::lock_guard lock(live.mutex);
        if (live.made++ == 0) {
            // A program that leaves without waiting itself (a test) gives its pipelines a moment
            // to end before Qt is torn down under them.
            qAddPostRoutine([] { allEnded(kEndAtExitMs); });
        }
        // Counted before the thread starts, so its finished handler can never lower the count
        // first.
        ++live.count;
    }
    thread->start();
}

ThreadedPipeline::~ThreadedPipeline()
{
    disconnect(m_worker, nullptr, this, nullptr);
    // Queued behind any commands still pending, so those run first and the worker then tears down
    // on its own thread.
    QMetaObject::invokeMethod(m_worker, &PipelineWorker::end, Qt::QueuedConnection);
}

bool ThreadedPipeline::allEnded(int waitMs)
{
    LiveThreads &live = liveThreads();
    std::unique_lock lock(live.mutex);
    return live.ended.wait_for(lock, std::chrono::milliseconds(waitMs), [&live] { return live.count == 0; });
}

template <typename Command> void ThreadedPipeline::send(Command command)
{
    // Numbers start at 1, so 0 in commandsDone or m_seekCommand means none.
    const quint64 number = ++m_commandsSent;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, number, command] { worker->run(number, command); }, Qt::QueuedConnection);
}

void ThreadedPipeline::play()
{
    send([](QMediaPlayer &player) { player.play(); });
}

void ThreadedPipeline::pause()
{
    send([](QMediaPlayer &player) { player.pause(); });
}

void ThreadedPipeline::stop()
{
    send([](QMediaPlayer &player) { player.stop(); });
}

void ThreadedPipeline::setPosition(qint64 positionMs)
{
    send([positionMs](QMediaPlayer &player) { player.setPosition(positionMs); });
    m_seekCommand = m_commandsSent;
    m_seekTargetMs = positionMs;
}

MediaPipeline::Sample ThreadedPipeline::sample() const
{
    // Until the seek is reported done, the last report still shows the old place, so the target is
    // given instead, stamped now.
    if (m_seekCommand != 0)
        return {m_seekTargetMs, m_report.sample.durationMs, steadyNs()};
    return m_report.sample;
}

qint64 ThreadedPipeline::askPosition() const
{
    struct Answer {
        QSemaphore given;
        std::atomic<qint64> position{-1};
    };
    // Shared, so the answer outlives a timed-out wait: the worker may still write to it after this
    // returns.
    const auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, answer] {
            answer->position = worker->position();
            answer->given.release();
        },
        Qt::QueuedConnection);
    // Waits at most 250 ms, so a worker blocked in the backend yields -1 instead of holding this
    // thread.
    return answer->given.tryAcquire(1, 250) ? answer->position.load() : -1;
}

void ThreadedPipeline::take(const PipelineReport &report)
{
    const PipelineReport was = m_report;
    m_report = report;
    // A report that has carried out the seek's command, or any later one, ends the override.
    if (m_seekCommand != 0 && report.commandsDone >= m_seekCommand)
        m_seekCommand = 0;
    if (report.sample.positionMs != was.sample.positionMs || report.sample.durationMs != was.sample.durationMs)
        Q_EMIT sampled();
    if (report.status != was.status)
        Q_EMIT statusChanged();
    if (report.state != was.state)
        Q_EMIT stateChanged();
    // Only an error newly appearing emits failed, not one that clears.
    if (report.error != was.error && report.error != Error::None)
        Q_EMIT failed();
}

} // namespace vornika

#include "ThreadedPipeline.moc"
