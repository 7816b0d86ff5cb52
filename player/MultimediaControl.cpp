#include "MultimediaControl.h"

#include "WavFile.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace vornika {

namespace {

MultimediaControl::Failure failureOf(WavProblem problem)
{
    using F = MultimediaControl::Failure;
    switch (problem) {
    case WavProblem::None: return F::None;
    case WavProblem::Missing: return F::FileMissing;
    case WavProblem::NotAFile: return F::NotAFile;
    case WavProblem::Unreadable: return F::Unreadable;
    case WavProblem::Empty: return F::EmptyFile;
    case WavProblem::NotWave: return F::NotWave;
    }
    return F::NotWave;
}

QToolButton *makeButton(QWidget *parent, QStyle::StandardPixmap icon, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

MultimediaControl::MultimediaControl(QWidget *parent)
    : QWidget(parent)
    , m_rewindButton(makeButton(this, QStyle::SP_MediaSkipBackward, QStringLiteral("rewind")))
    , m_playButton(makeButton(this, QStyle::SP_MediaPlay, QStringLiteral("play")))
    , m_pauseButton(makeButton(this, QStyle::SP_MediaPause, QStringLiteral("pause")))
    , m_stopButton(makeButton(this, QStyle::SP_MediaStop, QStringLiteral("stop")))
    , m_status(new QLabel(this))
{
    m_tick.setTimerType(Qt::CoarseTimer);
    m_tick.setInterval(kDefaultUpdateInterval);
    connect(&m_tick, &QTimer::timeout, this, &MultimediaControl::tick);
    m_markTick.setTimerType(Qt::PreciseTimer);
    m_markTick.setSingleShot(true);
    connect(&m_markTick, &QTimer::timeout, this, &MultimediaControl::tick);
    m_clock.start();

    setAttribute(Qt::WA_StyledBackground);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *strip = new QHBoxLayout(this);
    strip->setContentsMargins(2, 0, 2, 0);
    strip->setSpacing(1);
    for (QToolButton *button : {m_rewindButton, m_playButton, m_pauseButton, m_stopButton})
        strip->addWidget(button);
    strip->addWidget(m_status, 1);
    setTabOrder(m_rewindButton, m_playButton);
    setTabOrder(m_playButton, m_pauseButton);
    setTabOrder(m_pauseButton, m_stopButton);

    connect(m_rewindButton, &QToolButton::clicked, this, [this] { rewind(); });
    connect(m_playButton, &QToolButton::clicked, this, [this] { play(); });
    connect(m_pauseButton, &QToolButton::clicked, this, [this] { pause(); });
    connect(m_stopButton, &QToolButton::clicked, this, [this] { stop(); });
    refreshStrip();
}

MultimediaControl::~MultimediaControl()
{
    // The window around us is being torn down: stopping must not call back into it.
    blockSignals(true);
    m_tick.stop();
    if (m_player) {
        m_player->disconnect(this);
        unload();
    }
}

void MultimediaControl::setCommand(const QString &command)
{
    m_lastCommand = command;
    const QString verb = command.trimmed().toLower();
    if (verb == QLatin1String("open"))
        open();
    else if (verb == QLatin1String("close"))
        close();
    else if (verb == QLatin1String("play"))
        play();
    else if (verb == QLatin1String("pause"))
        pause();
    else if (verb == QLatin1String("stop"))
        stop();
    else if (verb == QLatin1String("prev"))
        rewind();
    else
        fail(Failure::UnknownCommand);
}

QVariant MultimediaControl::PlaybackPosition() const
{
    if (!m_player || m_mode == Mode::NotOpen)
        return qlonglong(0);
    if (!extrapolating())
        return qlonglong(m_player->position());
    qint64 now = m_clock.nsecsElapsed();
    if (!m_estimate.covers(now)) {
        m_estimate.sample(m_player->position(), m_player->duration(), m_clock.nsecsElapsed());
        now = m_clock.nsecsElapsed();
    }
    return qlonglong(m_estimate.at(now));
}

bool MultimediaControl::extrapolating() const
{
    return m_mode == Mode::Playing && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void MultimediaControl::tick()
{
    m_lastTickPosition = PlaybackPosition().toLongLong();
    Q_EMIT StatusTick();
    scheduleMarkTick();
}

void MultimediaControl::setTickMarks(std::vector<qint64> marks)
{
    std::sort(marks.begin(), marks.end());
    m_marks = std::move(marks);
    scheduleMarkTick();
}

void MultimediaControl::scheduleMarkTick()
{
    if (!extrapolating() || m_marks.empty())
        return m_markTick.stop();
    // A mark the last tick had not yet passed still owes a tick, even when the position has
    // passed it since: a rescheduling just after the crossing must not skip it.
    const auto next = std::lower_bound(m_marks.begin(), m_marks.end(), m_lastTickPosition);
    if (next == m_marks.end())
        return m_markTick.stop();
    // A mark is passed once the position is above it; one more millisecond keeps the tick from
    // coming before the pipeline itself has passed it.
    constexpr qint64 kPastMarkMs = 2;
    const qint64 position = PlaybackPosition().toLongLong();
    m_markTick.start(int(std::max<qint64>(0, *next + kPastMarkMs - position)));
}

qint64 MultimediaControl::pipelinePosition() const { return m_player ? m_player->position() : 0; }

void MultimediaControl::ensurePlayer()
{
    if (m_player)
        return;
    m_audio = std::make_unique<QAudioOutput>();
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_audio.get());
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &MultimediaControl::onPlayerStateChanged);
    // The player asks the pipeline at its own interval anyway; each answer is a fresh sample.
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (!extrapolating())
            return;
        m_estimate.sample(position, m_player->duration(), m_clock.nsecsElapsed());
        scheduleMarkTick();
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error == QMediaPlayer::NoError)
            return;
        reset(Failure::Playback);
    });
}

bool MultimediaControl::loading() const
{
    return m_player && m_player->mediaStatus() == QMediaPlayer::LoadingMedia;
}

void MultimediaControl::unload()
{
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
    m_player->stop();
    m_player->setSource(QUrl());
}

void MultimediaControl::open()
{
    if (m_deviceType.compare(QLatin1String("waveaudio"), Qt::CaseInsensitive) != 0)
        return reset(Failure::UnknownDevice);
    const WavCheck check = checkWavFile(m_fileName);
    if (check.problem != WavProblem::None)
        return reset(failureOf(check.problem));

    const QFileInfo file(m_fileName);
    const FileStamp stamp{file.size(), file.lastModified()};
    const QUrl source = QUrl::fromLocalFile(m_fileName);
    if (m_mode != Mode::NotOpen && source == m_source && stamp == m_stamp) {
        // Opening the recording already open goes back to its start, so a further start press
        // restarts the recitation; the pipeline is kept, and one still loading is at its start.
        m_failure = Failure::None;
        refreshStrip();
        if (!loading()) {
            m_player->stop();
            // Stopped at the end of the recording, it stays there unless taken back.
            if (m_player->position() != 0)
                m_player->setPosition(0);
        }
        return;
    }

    reset(Failure::None);
    ensurePlayer();
    m_source = source;
    m_stamp = stamp;
    m_player->setSource(source);
    setMode(Mode::Stopped);
}

void MultimediaControl::reset(Failure failure)
{
    unload();
    m_source.clear();
    setMode(Mode::NotOpen);
    fail(failure);
}

void MultimediaControl::close() { reset(Failure::None); }

void MultimediaControl::play()
{
    if (m_mode == Mode::NotOpen)
        return fail(m_failure == Failure::None ? Failure::NotOpen : m_failure);
    m_player->play();
}

void MultimediaControl::pause()
{
    if (m_mode == Mode::NotOpen)
        return fail(m_failure == Failure::None ? Failure::NotOpen : m_failure);
    if (m_mode == Mode::Playing)
        m_player->pause();
}

void MultimediaControl::stop()
{
    if (m_mode == Mode::NotOpen)
        return fail(m_failure == Failure::None ? Failure::NotOpen : m_failure);
    // A recording still loading is at its start already; only the backend's seek would hurt.
    if (loading())
        m_player->pause();
    else
        m_player->stop();
}

void MultimediaControl::rewind()
{
    if (m_mode == Mode::NotOpen)
        return fail(m_failure == Failure::None ? Failure::NotOpen : m_failure);
    m_estimate.reset();
    if (!loading())
        m_player->setPosition(0);
    tick();
}

void MultimediaControl::onPlayerStateChanged()
{
    if (m_mode == Mode::NotOpen)
        return;
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState: setMode(Mode::Playing); break;
    case QMediaPlayer::PausedState: setMode(Mode::Paused); break;
    case QMediaPlayer::StoppedState: setMode(Mode::Stopped); break;
    }
}

void MultimediaControl::setMode(Mode mode)
{
    m_estimate.reset();
    if (mode == Mode::Playing)
        m_tick.start();
    else
        m_tick.stop();
    if (m_mode == mode)
        return;
    m_mode = mode;
    refreshStrip();
    Q_EMIT modeChanged(mode);
    tick();
}

void MultimediaControl::fail(Failure failure)
{
    m_failure = failure;
    refreshStrip();
}

QString MultimediaControl::statusText() const
{
    switch (m_failure) {
    case Failure::None: return {};
    case Failure::UnknownDevice: return QStringLiteral(u"نوع الجهاز غير معروف");
    case Failure::UnknownCommand: return QStringLiteral(u"أمر غير معروف");
    case Failure::NotOpen: return QStringLiteral(u"لا يوجد ملف مفتوح");
    case Failure::FileMissing: return QStringLiteral(u"ملف التلاوة غير موجود");
    case Failure::NotAFile: return QStringLiteral(u"مسار التلاوة ليس ملفا");
    case Failure::Unreadable: return QStringLiteral(u"تعذرت قراءة ملف التلاوة");
    case Failure::EmptyFile: return QStringLiteral(u"ملف التلاوة فارغ");
    case Failure::NotWave: return QStringLiteral(u"ملف التلاوة ليس بصيغة WAV");
    case Failure::Playback: return QStringLiteral(u"تعذر تشغيل ملف التلاوة");
    }
    return {};
}

void MultimediaControl::refreshStrip()
{
    const bool open = m_mode != Mode::NotOpen;
    m_rewindButton->setEnabled(open);
    m_playButton->setEnabled(open && m_mode != Mode::Playing);
    m_pauseButton->setEnabled(m_mode == Mode::Playing);
    m_stopButton->setEnabled(m_mode == Mode::Playing || m_mode == Mode::Paused);
    const QString text = statusText();
    m_status->setText(text);
    m_status->setToolTip(text);
    m_status->setProperty("failed", m_failure != Failure::None);
    m_status->style()->unpolish(m_status);
    m_status->style()->polish(m_status);
}

} // namespace vornika
