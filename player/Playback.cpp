#include "Playback.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>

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
    : QObject(parent)
{
    m_clock.start();
    m_watch.setInterval(kFirstMoveWatchMs);
    connect(&m_watch, &QTimer::timeout, this, &Playback::watch);
}

Playback::~Playback()
{
    if (m_player) {
        m_player->disconnect(this);
        unload();
    }
}

bool Playback::loading() const { return m_player && m_player->mediaStatus() == QMediaPlayer::LoadingMedia; }

bool Playback::ready() const
{
    if (!m_player || m_mode == Mode::NotOpen || !m_moved)
        return false;
    switch (m_player->mediaStatus()) {
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadingMedia:
    case QMediaPlayer::InvalidMedia: return false;
    default: return true;
    }
}

bool Playback::running() const
{
    return m_mode == Mode::Playing && ready() && m_player->playbackState() == QMediaPlayer::PlayingState;
}

qint64 Playback::position() const
{
    if (!m_player || m_mode == Mode::NotOpen)
        return 0;
    if (!running())
        return m_player->position();
    qint64 now = m_clock.nsecsElapsed();
    if (!m_estimate.covers(now)) {
        m_estimate.sample(m_player->position(), m_player->duration(), m_clock.nsecsElapsed());
        now = m_clock.nsecsElapsed();
    }
    return m_estimate.at(now);
}

qint64 Playback::pipelinePosition() const { return m_player ? m_player->position() : 0; }

void Playback::ensurePlayer()
{
    if (m_player)
        return;
    m_audio = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_audio.get());
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &Playback::onPlayerStateChanged);
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &Playback::onMediaStatusChanged);
    // The player asks the pipeline at its own interval anyway; each answer is a fresh sample.
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        noticeMovement(position);
        if (!running())
            return;
        m_estimate.sample(position, m_player->duration(), m_clock.nsecsElapsed());
        Q_EMIT positionSampled();
    });
    // Handled later: tearing the pipeline down while its own error report is still being delivered
    // holds the event loop up for a second. By then another recording may be open.
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error == QMediaPlayer::NoError || m_mode == Mode::NotOpen)
            return;
        const Failure failure = error == QMediaPlayer::FormatError ? Failure::Unsupported
            : error == QMediaPlayer::AccessDeniedError             ? Failure::Unreadable
                                                                   : Failure::Playback;
        QMetaObject::invokeMethod(
            this,
            [this, failure, opened = m_opened] {
                if (opened == m_opened && m_mode != Mode::NotOpen)
                    close(failure);
            },
            Qt::QueuedConnection);
    });
}

void Playback::unload()
{
    m_watch.stop();
    if (!m_player)
        return;
    if (loading()) {
        // The media backend can deadlock when a pipeline still loading is stopped, sought or torn
        // down: let that one finish loading on its own, then end it, and go on with a new one.
        QMediaPlayer *player = m_player.release();
        QAudioOutput *audio = m_audio.release();
        player->disconnect(this);
        connect(player, &QMediaPlayer::mediaStatusChanged, player, [player, audio](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::LoadingMedia)
                return;
            player->disconnect();
            player->stop();
            player->deleteLater();
            audio->deleteLater();
        });
        return;
    }
    if (m_player->error() != QMediaPlayer::NoError) {
        // Stopping a pipeline that failed, or giving it another source, waits a second for it;
        // ending it does not. A fresh one plays the next recording.
        m_player->disconnect(this);
        m_player.release()->deleteLater();
        m_audio.release()->deleteLater();
        return;
    }
    m_player->stop();
    m_player->setSource(QUrl());
}

void Playback::open(const QString &path)
{
    if (const Failure refused = checkRecording(path); refused != Failure::None)
        return close(refused);

    const QFileInfo file(path);
    const FileStamp stamp{file.size(), file.lastModified()};
    const QUrl source = QUrl::fromLocalFile(path);
    if (m_mode != Mode::NotOpen && source == m_source && stamp == m_stamp) {
        // Opening the recording already open goes back to its start, so a further start press
        // restarts the recitation; the pipeline is kept, and one still loading is at its start.
        m_failure = Failure::None;
        if (!loading()) {
            m_player->stop();
            // Stopped at the end of the recording, it stays there unless taken back.
            if (m_player->position() != 0)
                m_player->setPosition(0);
        }
        Q_EMIT stateChanged();
        return;
    }

    close(Failure::None);
    ensurePlayer();
    ++m_opened;
    m_source = source;
    m_stamp = stamp;
    m_moved = false;
    m_player->setSource(source);
    m_stallWatch.restart(m_clock.elapsed());
    m_watch.start(kFirstMoveWatchMs);
    setMode(Mode::Stopped);
}

void Playback::close(Failure failure)
{
    // Closed first, so that the pipeline stopping on its way out is not taken for a stop.
    m_mode = Mode::NotOpen;
    m_estimate.reset();
    unload();
    m_source.clear();
    m_failure = failure;
    m_wasReady = false;
    Q_EMIT stateChanged();
}

void Playback::fail(Failure failure)
{
    m_failure = failure;
    Q_EMIT stateChanged();
}

bool Playback::refusedWhileClosed()
{
    if (m_mode != Mode::NotOpen)
        return false;
    // Why nothing is open stays the reason shown.
    fail(m_failure == Failure::None ? Failure::NotOpen : m_failure);
    return true;
}

void Playback::play()
{
    if (refusedWhileClosed())
        return;
    m_player->play();
}

void Playback::pause()
{
    if (refusedWhileClosed())
        return;
    if (m_mode == Mode::Playing)
        m_player->pause();
}

void Playback::stop()
{
    if (refusedWhileClosed())
        return;
    // A recording still loading is at its start already; only the backend's seek would hurt.
    if (loading())
        m_player->pause();
    else
        m_player->stop();
}

void Playback::rewind()
{
    if (refusedWhileClosed())
        return;
    m_estimate.reset();
    if (!loading())
        m_player->setPosition(0);
}

void Playback::onPlayerStateChanged()
{
    if (m_mode == Mode::NotOpen)
        return;
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState: setMode(Mode::Playing); break;
    case QMediaPlayer::PausedState: setMode(Mode::Paused); break;
    case QMediaPlayer::StoppedState: setMode(Mode::Stopped); break;
    }
}

void Playback::onMediaStatusChanged()
{
    if (m_mode == Mode::NotOpen)
        return;
    // A recording that ends having never moved holds nothing the pipeline could play.
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia && !m_moved && m_player->position() <= 0)
        return close(Failure::Playback);
    updateReadiness();
}

void Playback::noticeMovement(qint64 position)
{
    if (m_moved || position <= 0)
        return;
    m_moved = true;
    updateReadiness();
}

void Playback::updateReadiness()
{
    if (ready() == m_wasReady)
        return;
    m_wasReady = ready();
    m_estimate.reset();
    Q_EMIT stateChanged();
}

void Playback::watch()
{
    if (m_mode == Mode::NotOpen)
        return m_watch.stop();
    // The pipeline reports its position only now and then: the first movement is looked for
    // closely, as the verse waits for it.
    noticeMovement(m_player->position());
    m_watch.setInterval(m_moved ? kWatchMs : kFirstMoveWatchMs);
    const bool moving = m_mode == Mode::Playing && m_player->playbackState() == QMediaPlayer::PlayingState
        && m_player->mediaStatus() != QMediaPlayer::EndOfMedia;
    if (m_stallWatch.stalled(m_clock.elapsed(), loading(), moving, m_player->position()))
        return close(Failure::Stalled);
    // Held (paused, stopped, at its end) and loaded, a recording cannot stall: the watch sleeps
    // until it plays again.
    if (!moving && !loading())
        m_watch.stop();
}

void Playback::setMode(Mode mode)
{
    m_estimate.reset();
    if (m_mode == mode)
        return;
    m_mode = mode;
    if (mode == Mode::Playing && !m_watch.isActive())
        m_watch.start();
    Q_EMIT stateChanged();
}

} // namespace vornika
