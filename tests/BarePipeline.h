// A bare QMediaPlayer, as any program would use it, asked whether it plays a file: the position
// must advance and the end of the media come no sooner than real time allows, with no error on
// the way.
#pragma once

#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QUrl>

namespace vornika::testing {

class BarePipeline : public QObject {
public:
    static constexpr int kGiveUpMs = 20000;

    // Starts at once unless told to wait for start().
    explicit BarePipeline(const QString &path, bool startNow = true)
        : m_source(QUrl::fromLocalFile(path))
    {
        m_player.setAudioOutput(&m_audio);
        connect(&m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
            if (position <= 0)
                return;
            m_firstPosition = m_firstPosition < 0 ? position : m_firstPosition;
            m_lastPosition = position;
        });
        connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &text) {
            if (error != QMediaPlayer::NoError && m_error.isEmpty())
                m_error = text.isEmpty() ? QStringLiteral("error %1").arg(int(error)) : text;
        });
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia && !m_ended) {
                m_ended = true;
                m_endedAt = m_clock.elapsed();
            }
        });
        if (startNow)
            start();
    }

    void start()
    {
        m_clock.start();
        m_player.setSource(m_source);
        m_player.play();
    }

    bool done() const { return m_ended || !m_error.isEmpty() || (m_clock.isValid() && m_clock.elapsed() > kGiveUpMs); }

    bool moved() const { return m_firstPosition > 0; }

    bool plays() const { return m_error.isEmpty() && m_ended && realTime(); }

    // Why it does not play, or what it played.
    QString verdict() const
    {
        if (!m_error.isEmpty())
            return m_error;
        if (!m_ended)
            return QStringLiteral("no end within %1 ms").arg(kGiveUpMs);
        if (!moved())
            return QStringLiteral("ended without the position moving");
        if (!realTime())
            return QStringLiteral("ended at %1 ms after %2 ms").arg(m_lastPosition).arg(m_endedAt);
        return QStringLiteral("played to %1 ms").arg(m_lastPosition);
    }

private:
    // The end came no sooner than the recording's length after the start; when the event loop
    // is held up, reports come late, never early.
    bool realTime() const { return m_lastPosition >= 100 && m_endedAt >= m_lastPosition * 3 / 4; }

    QUrl m_source;
    QAudioOutput m_audio;
    QMediaPlayer m_player;
    QElapsedTimer m_clock;
    qint64 m_firstPosition = -1;
    qint64 m_lastPosition = -1;
    qint64 m_endedAt = 0;
    QString m_error;
    bool m_ended = false;
};

} // namespace vornika::testing
