// A bare QMediaPlayer, as any program would use it, asked whether it plays a file: the position
// must advance and the end of the media come no sooner than real time allows, with no error on
// the way. The player lives on a thread of its own, as the backend can deadlock the thread that
// gives it a source: a row that meets that fails by its bound instead of hanging the test.
#pragma once

#include <QAudioOutput>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QUrl>

#include <memory>

namespace vornika::testing {

class BarePipeline {
public:
    static constexpr int kGiveUpMs = 20000;
    // How long the end waits for the player's thread; one still stuck in the backend is left.
    static constexpr int kEndWaitMs = 3000;

    // Starts at once unless told to wait for start().
    explicit BarePipeline(const QString &path, bool startNow = true)
        : m_source(QUrl::fromLocalFile(path))
        , m_seen(std::make_shared<Seen>())
        , m_thread(new QThread)
        , m_home(new QObject)
    {
        m_home->moveToThread(m_thread);
        m_thread->start();
        if (startNow)
            start();
    }

    ~BarePipeline()
    {
        QObject *home = m_home;
        QMetaObject::invokeMethod(
            home,
            [home] {
                delete home; // its player and audio output with it
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
        if (m_thread->wait(kEndWaitMs))
            delete m_thread;
    }

    BarePipeline(const BarePipeline &) = delete;
    BarePipeline &operator=(const BarePipeline &) = delete;

    void start()
    {
        {
            const QMutexLocker lock(&m_seen->mutex);
            m_seen->clock.start();
        }
        QMetaObject::invokeMethod(
            m_home,
            [home = m_home, seen = m_seen, source = m_source] {
                auto *audio = new QAudioOutput(home);
                auto *player = new QMediaPlayer(home);
                player->setAudioOutput(audio);
                QObject::connect(player, &QMediaPlayer::positionChanged, home, [seen](qint64 position) {
                    const QMutexLocker lock(&seen->mutex);
                    if (position <= 0)
                        return;
                    seen->firstPosition = seen->firstPosition < 0 ? position : seen->firstPosition;
                    seen->lastPosition = position;
                });
                QObject::connect(
                    player, &QMediaPlayer::errorOccurred, home, [seen](QMediaPlayer::Error error, const QString &text) {
                        const QMutexLocker lock(&seen->mutex);
                        if (error != QMediaPlayer::NoError && seen->error.isEmpty())
                            seen->error = text.isEmpty() ? QStringLiteral("error %1").arg(int(error)) : text;
                    });
                QObject::connect(
                    player, &QMediaPlayer::mediaStatusChanged, home, [seen](QMediaPlayer::MediaStatus status) {
                        const QMutexLocker lock(&seen->mutex);
                        if (status == QMediaPlayer::EndOfMedia && !seen->ended) {
                            seen->ended = true;
                            seen->endedAt = seen->clock.elapsed();
                        }
                    });
                player->setSource(source);
                player->play();
            },
            Qt::QueuedConnection);
    }

    bool done() const
    {
        const QMutexLocker lock(&m_seen->mutex);
        return m_seen->ended || !m_seen->error.isEmpty()
            || (m_seen->clock.isValid() && m_seen->clock.elapsed() > kGiveUpMs);
    }

    bool moved() const
    {
        const QMutexLocker lock(&m_seen->mutex);
        return m_seen->firstPosition > 0;
    }

    bool plays() const
    {
        const QMutexLocker lock(&m_seen->mutex);
        return m_seen->error.isEmpty() && m_seen->ended && m_seen->realTime();
    }

    // Why it does not play, or what it played.
    QString verdict() const
    {
        const QMutexLocker lock(&m_seen->mutex);
        const Seen &seen = *m_seen;
        if (!seen.error.isEmpty())
            return seen.error;
        if (!seen.ended)
            return QStringLiteral("no end within %1 ms").arg(kGiveUpMs);
        if (seen.firstPosition <= 0)
            return QStringLiteral("ended without the position moving");
        if (!seen.realTime())
            return QStringLiteral("ended at %1 ms after %2 ms").arg(seen.lastPosition).arg(seen.endedAt);
        return QStringLiteral("played to %1 ms").arg(seen.lastPosition);
    }

private:
    // What the player's thread saw, read here under the lock.
    struct Seen {
        QMutex mutex;
        QElapsedTimer clock;
        qint64 firstPosition = -1;
        qint64 lastPosition = -1;
        qint64 endedAt = 0;
        QString error;
        bool ended = false;

        // The end came no sooner than the recording's length after the start; when the event loop
        // is held up, reports come late, never early.
        bool realTime() const { return lastPosition >= 100 && endedAt >= lastPosition * 3 / 4; }
    };

    QUrl m_source;
    std::shared_ptr<Seen> m_seen;
    QThread *m_thread;
    // Lives on the thread, and holds the player there.
    QObject *m_home;
};

} // namespace vornika::testing
