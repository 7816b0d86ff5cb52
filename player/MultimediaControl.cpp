#include "MultimediaControl.h"

#include "MarkTick.h"
#include "TransportStrip.h"

#include <QHBoxLayout>

#include <algorithm>

namespace vornika {

MultimediaControl::MultimediaControl(QWidget *parent)
    : QWidget(parent)
    , m_strip(new TransportStrip(this))
{
    m_tick.setTimerType(Qt::CoarseTimer);
    m_tick.setInterval(kDefaultUpdateInterval);
    connect(&m_tick, &QTimer::timeout, this, &MultimediaControl::tick);
    m_markTick.setTimerType(Qt::PreciseTimer);
    m_markTick.setSingleShot(true);
    connect(&m_markTick, &QTimer::timeout, this, &MultimediaControl::tick);

    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_strip);
    // The control is one tab stop, as the platform's is; the strip takes the keys.
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_strip);

    connect(m_strip, &TransportStrip::rewindRequested, this, &MultimediaControl::rewind);
    connect(m_strip, &TransportStrip::playRequested, &m_playback, &Playback::play);
    connect(m_strip, &TransportStrip::pauseRequested, &m_playback, &Playback::pause);
    connect(m_strip, &TransportStrip::stopRequested, &m_playback, &Playback::stop);
    connect(&m_playback, &Playback::stateChanged, this, &MultimediaControl::onPlaybackChanged);
    connect(&m_playback, &Playback::positionSampled, this, &MultimediaControl::scheduleMarkTick);
}

MultimediaControl::~MultimediaControl()
{
    // The window around us is being torn down: stopping must not call back into it.
    blockSignals(true);
    m_playback.disconnect(this);
    m_tick.stop();
    m_markTick.stop();
}

void MultimediaControl::setCommand(const QString &command)
{
    m_lastCommand = command;
    const QString verb = command.trimmed().toLower();
    if (verb == QLatin1String("open")) {
        if (m_deviceType.compare(QLatin1String("waveaudio"), Qt::CaseInsensitive) != 0)
            return m_playback.close(Failure::UnknownDevice);
        m_playback.open(m_fileName);
    } else if (verb == QLatin1String("close")) {
        m_playback.close();
    } else if (verb == QLatin1String("play")) {
        m_playback.play();
    } else if (verb == QLatin1String("pause")) {
        m_playback.pause();
    } else if (verb == QLatin1String("stop")) {
        m_playback.stop();
    } else if (verb == QLatin1String("prev")) {
        rewind();
    } else {
        m_playback.fail(Failure::UnknownCommand);
    }
}

QVariant MultimediaControl::PlaybackPosition() const { return qlonglong(m_playback.position()); }

void MultimediaControl::rewind()
{
    m_playback.rewind();
    if (m_playback.ready())
        tick();
}

void MultimediaControl::onPlaybackChanged()
{
    const Mode mode = m_playback.mode();
    const bool ready = m_playback.ready();
    const bool modeChangedNow = mode != m_shownMode;
    const bool readyNow = ready && !m_shownReady;
    m_shownMode = mode;
    m_shownReady = ready;
    m_strip->setState(mode, statusText());
    if (m_playback.running())
        m_tick.start();
    else
        m_tick.stop();
    if (modeChangedNow)
        Q_EMIT modeChanged(mode);
    // Only a recording the pipeline has started moves the verse: a refused or failed start
    // leaves it as it was.
    if (ready && (modeChangedNow || readyNow))
        tick();
    else
        scheduleMarkTick();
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
    if (!m_playback.running())
        return m_markTick.stop();
    const auto delay = nextMarkTickDelay(m_marks, m_lastTickPosition, PlaybackPosition().toLongLong());
    if (!delay)
        return m_markTick.stop();
    m_markTick.start(int(*delay));
}

} // namespace vornika
