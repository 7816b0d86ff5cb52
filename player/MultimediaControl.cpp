/*
 * Puts the playback object behind a command-string interface. The strip's buttons call playback
 * directly, while setCommand parses verbs and sends them to the same slots. Mode and failure
 * changes refresh the strip, and the tick object's ticks go out again as StatusTick.
 */
#include "MultimediaControl.h"

#include "TransportStrip.h"

#include <QHBoxLayout>

namespace vornika {

MultimediaControl::MultimediaControl(QWidget *parent)
    : QWidget(parent)
    , m_ticks(m_playback)
    , m_strip(new TransportStrip(this))
{
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_strip);
    // The control is one tab stop, as the platform's is; the strip takes the keys.
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(m_strip);

    connect(m_strip, &TransportStrip::rewindRequested, &m_playback, &Playback::rewind);
    connect(m_strip, &TransportStrip::playRequested, &m_playback, &Playback::play);
    connect(m_strip, &TransportStrip::pauseRequested, &m_playback, &Playback::pause);
    connect(m_strip, &TransportStrip::stopRequested, &m_playback, &Playback::stop);
    // Connection order makes the strip update before modeChanged is passed on to listeners.
    connect(&m_playback, &Playback::modeChanged, this, &MultimediaControl::showState);
    connect(&m_playback, &Playback::failureChanged, this, &MultimediaControl::showState);
    connect(&m_playback, &Playback::modeChanged, this, &MultimediaControl::modeChanged);
    connect(&m_ticks, &StatusTicks::tick, this, &MultimediaControl::StatusTick);
}

MultimediaControl::~MultimediaControl()
{
    // The window around us is being torn down: letting the recording go must not call back into it.
    blockSignals(true);
    m_playback.disconnect(this);
    m_ticks.disconnect(this);
}

void MultimediaControl::setCommand(const QString &command)
{
    // The raw command is kept even when it turns out unknown.
    m_lastCommand = command;
    // Trimming and lowercasing make " Pause " and "pause" the same verb.
    const QString verb = command.trimmed().toLower();
    if (verb == QLatin1String("open")) {
        // The device type is compared without regard to case. Any other device closes playback
        // with UnknownDevice, and the file is not opened.
        if (m_deviceType.compare(QLatin1String("waveaudio"), Qt::CaseInsensitive) != 0) {
            m_playback.close(Failure::UnknownDevice);
            return;
        }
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
        m_playback.rewind();
    } else {
        // Any other verb, such as "seek", is reported as an UnknownCommand failure.
        m_playback.fail(Failure::UnknownCommand);
    }
}

// The position goes out as a qlonglong variant, so toInt32Position takes its LongLong branch and
// range-checks it.
QVariant MultimediaControl::PlaybackPosition() const { return qlonglong(m_playback.position()); }

void MultimediaControl::showState() { m_strip->setState(m_playback.mode(), statusText()); }

} // namespace vornika
