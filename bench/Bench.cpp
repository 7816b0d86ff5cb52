// The benchmark: verse-switch lag, CPU while playing, start-up and peak memory. Every figure is
// taken in a child process of this same program, started again with a mode argument, so that
// no measurement pays for another.
#include "Catalogue.h"
#include "ChildOutput.h"
#include "Fonts.h"
#include "Form1.h"
#include "LetGo.h"
#include "MediaPipeline.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "SkinLabel.h"
#include "SurahContent.h"
#include "Texts.h"
#include "WavWriter.h"

#include <QApplication>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMediaPlayer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

using namespace vornika;

namespace {

// Long enough past the last cue for its switch to be seen, short enough to keep the run brief.
constexpr int kTailMs = 1000;
// Playback before a CPU window opens, so that the pipeline's start-up is not counted.
constexpr int kWarmUpMs = 500;
// Each round plays the whole Wendalo recitation twice, once in the player and once bare.
constexpr int kCpuRounds = 5;
// Rounds of start-up measurement; each round starts one player child and then one reference child,
// and the report gives the median of each side.
constexpr int kStartRounds = 15;
// How long runChild waits for a child to finish; a child still running at that point counts as
// failed, like one that crashed or exited with a non-zero code.
constexpr int kChildTimeoutMs = 180000;

// Resource usage of this process alone, read at the moment of the call; the zero-initialised
// struct is what getrusage fills in.
rusage selfUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

// User plus system CPU time in milliseconds; for example, ru_utime of 1 s 500000 us and ru_stime
// of 0 s 250000 us give 1500 + 250 = 1750 ms.
double cpuMs(const rusage &u)
{
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

// Returns null for a title that names no content set; the parent drops such titles before any
// child is started.
const SurahContent *contentByTitle(const QString &title) { return contentSetByTitle(title.toStdU16String()); }

// Needs at least one cue. The last cue's threshold sets how long the recordings are, when the lag
// child stops watching, and its safety timeout.
std::int32_t lastThreshold(const SurahContent &content) { return content.cues.back().threshold; }

void openAndPlay(MultimediaControl &control, const QString &recording)
{
    // The four commands Command1 gives, with the recording taken from the bench's folder.
    control.setDeviceType(QStringLiteral("waveaudio"));
    // The path comes from the parent's temporary folder, and "open" has to come before "play" so
    // that play has a file to start.
    control.setFileName(recording);
    control.setCommand(QStringLiteral("open"));
    control.setCommand(QStringLiteral("play"));
}

// Which cue a switch to this text answers: the latest cue carrying the text whose threshold the
// position has passed; when none has, the earliest carrying it (the switch came early).
std::optional<std::size_t> cueOfSwitch(const SurahContent &content, const QString &text, qint64 position)
{
    std::optional<std::size_t> passed;
    std::optional<std::size_t> first;
    // Starts at 1 so cue 0 never matches; record has already returned early for its text. For
    // example, if cues 3 and 7 both carry the text with thresholds 1000 and 5000, position 5200
    // gives 7, position 4000 gives 3, and position 800 gives 3 as the earliest. A text that no cue
    // from 1 onwards carries gives nothing, which the caller reports as stray.
    for (std::size_t i = 1; i < content.cues.size(); ++i) {
        if (qstr(content.cues[i].text) != text)
            continue;
        if (!first)
            first = i;
        // Strict comparison, so a switch at exactly a cue's threshold is credited to the cue
        // before it that carries the same text, if there is one.
        if (content.cues[i].threshold < position)
            passed = i;
    }
    return passed ? passed : first;
}

// Watches the verse label: a paint that shows a text other than the last one painted is a
// switch the user sees.
class PaintWatch : public QObject {
public:
    // m_shown starts as what the label already shows, so the text on screen before any switch is
    // never reported.
    PaintWatch(SkinLabel *label, std::function<void(const QString &)> onSwitch)
        : m_label(label)
        , m_shown(label->shownText())
        , m_onSwitch(std::move(onSwitch))
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only paints of the watched label count, and only when the text differs from the previous
        // painted one, so repaints of unchanged text are ignored.
        if (watched == m_label && event->type() == QEvent::Paint && m_label->shownText() != m_shown) {
            m_shown = m_label->shownText();
            m_onSwitch(m_shown);
        }
        // Returning false lets the label go on to handle its paint as usual; the filter only
        // observes.
        return false;
    }

private:
    SkinLabel *m_label;
    QString m_shown;
    std::function<void(const QString &)> m_onSwitch;
};

// Exits with 2 for an unknown title, 3 when the safety timeout fires, and 0 once the recording
// stops or the position passes the last mark plus half the tail. Each recorded switch becomes a
// stdout line "KIND CUE THRESHOLD POSITION".
int childLag(int argc, char **argv, const QString &title, const QString &recording)
{
    QApplication app(argc, argv);
    const SurahContent *content = contentByTitle(title);
    if (!content)
        return 2;
    Player player(*content);
    player.showMainWindow();
    Form1 *form = player.mainWindow();
    MultimediaControl *control = form->MMControl1;
    SkinLabel *label = form->SkinLabel2;

    const auto record = [&](const char *kind, const QString &text) {
        // The position is read before anything else, so the lag the parent derives (position minus
        // threshold) includes no time spent matching the text.
        const qint64 position = control->pipelinePosition();
        if (text == qstr(content->cues[0].text))
            return; // the basmala shows at the start of play, not at a mark
        const std::optional<std::size_t> cue = cueOfSwitch(*content, text, position);
        if (!cue) {
            report(QStringLiteral("stray %1 %2").arg(QLatin1String(kind)).arg(position));
            return;
        }
        report(QStringLiteral("%1 %2 %3 %4")
                   .arg(QLatin1String(kind))
                   .arg(*cue)
                   .arg(content->cues[*cue].threshold)
                   .arg(position));
    };
    // Connected after Form1's own handler, so it runs right after each walk of the cues.
    QString written = label->Caption();
    // written starts as the caption set before play, so only captions that change after that count
    // as written switches; a tick that leaves the caption unchanged records nothing.
    QObject::connect(control, &MultimediaControl::StatusTick, &app, [&] {
        if (label->Caption() == written)
            return;
        written = label->Caption();
        record("write", written);
    });
    PaintWatch watch(label, [&](const QString &text) { record("paint", text); });

    // Recordings are the last threshold plus kTailMs long, so this leaves half the tail after the
    // last cue; for example, a last threshold of 60000 ms gives an end of 60500 ms in a 61000 ms
    // recording.
    const qint64 end = lastThreshold(*content) + kTailMs / 2;
    // The end of the recording stops the control; the stop at "open" comes before any play.
    bool played = false;
    // played latches at the first Playing, so a Stopped that comes before it does not end the run.
    QObject::connect(control, &MultimediaControl::modeChanged, &app, [&played](MultimediaControl::Mode mode) {
        played = played || mode == MultimediaControl::Mode::Playing;
        if (played && mode == MultimediaControl::Mode::Stopped)
            QCoreApplication::exit(0);
    });
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, &app, [&] {
        if (control->pipelinePosition() > end)
            QCoreApplication::exit(0);
    });
    // Checks the position every 100 ms, so the run ends at most about 100 ms after it passes end.
    done.start(100);
    // Play is issued 300 ms into the event loop, after the window has been shown.
    QTimer::singleShot(300, &app, [&] { openAndPlay(*control, recording); });
    // Safety net: a run that neither stops nor reaches end exits with 3 after the last threshold
    // plus 15 s, and runChild treats that as a failure.
    QTimer::singleShot(lastThreshold(*content) + 15000, &app, [] { QCoreApplication::exit(3); });
    return QApplication::exec();
}

// CPU over the whole recitation: from kWarmUpMs after playing starts to the end of the recording.
class CpuWindow {
public:
    // Only the first Playing opens a window, kWarmUpMs later; later Playing signals, for example
    // after a pause, change nothing.
    void playing(QObject *context)
    {
        if (m_started)
            return;
        m_started = true;
        QTimer::singleShot(kWarmUpMs, context, [this] {
            m_before = selfUsage();
            m_fromNs = steadyNs();
        });
    }
    void stopped()
    {
        // A stop before the warm-up has run leaves m_fromNs at zero and is ignored. That covers
        // the stop the control gives at "open", so the child then waits for a later stop.
        if (!m_fromNs)
            return;
        const rusage after = selfUsage();
        const double wallS = double(steadyNs() - m_fromNs) / 1e9;
        // CPU milliseconds per wall-clock second; for example, 1200 ms of CPU over 60 s prints
        // "cpu 20.000".
        report(QStringLiteral("cpu %1").arg((cpuMs(after) - cpuMs(m_before)) / wallS, 0, 'f', 3));
        report(QStringLiteral("seconds %1").arg(wallS, 0, 'f', 1));
        // ru_maxrss is the peak over the whole process life, in KiB on Linux; the parent divides
        // by 1024 for MiB.
        report(QStringLiteral("rss %1").arg(after.ru_maxrss));
        QCoreApplication::exit(0);
    }

private:
    bool m_started = false;
    rusage m_before{};
    qint64 m_fromNs = 0;
};

// No timeout of its own: if the recording never stops, the parent's kChildTimeoutMs ends the wait
// and counts the round as failed.
int childCpuPlayer(int argc, char **argv, const QString &recording)
{
    QApplication app(argc, argv);
    Player player(kWendalo);
    player.showMainWindow();
    MultimediaControl *control = player.mainWindow()->MMControl1;
    CpuWindow window;
    QObject::connect(control, &MultimediaControl::modeChanged, &app, [&](MultimediaControl::Mode mode) {
        if (mode == MultimediaControl::Mode::Playing)
            window.playing(&app);
        else if (mode == MultimediaControl::Mode::Stopped)
            window.stopped();
    });
    QTimer::singleShot(300, &app, [&] { openAndPlay(*control, recording); });
    return QApplication::exec();
}

// The same recording through a QMediaPlayer with no window and no cue handling, as the baseline
// for the CPU and memory ratios.
int childCpuBare(int argc, char **argv, const QString &recording)
{
    // A plain QCoreApplication, so no widget machinery adds to the baseline.
    QCoreApplication app(argc, argv);
    QAudioOutput audio;
    QMediaPlayer player;
    player.setAudioOutput(&audio);
    CpuWindow window;
    QObject::connect(&player, &QMediaPlayer::playbackStateChanged, &app, [&](QMediaPlayer::PlaybackState state) {
        if (state == QMediaPlayer::PlayingState)
            window.playing(&app);
        else if (state == QMediaPlayer::StoppedState)
            window.stopped();
    });
    QTimer::singleShot(300, &app, [&] {
        player.setSource(QUrl::fromLocalFile(recording));
        player.play();
    });
    return QCoreApplication::exec();
}

// Reports the moment the first window has been painted: a zero timer queued at its first paint
// event runs once that whole paint pass (its children included) has been drawn and flushed. On
// an X server a window is painted only once it is mapped and exposed; the check says so.
class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // m_seen keeps this to the first qualifying paint, so a single report is made even though
        // the filter stays installed on the application.
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && isExposed(static_cast<QWidget *>(watched))) {
            m_seen = true;
            // A zero-delay timer runs only after the event being handled has returned, so the
            // timestamp falls after this paint has been handled.
            QTimer::singleShot(0, this, [] {
                // An absolute steadyNs reading; the parent subtracts the startedNs it took before
                // starting the child, so both ends use the same clock.
                report(QStringLiteral("painted %1").arg(steadyNs()));
                report(QStringLiteral("rss %1").arg(selfUsage().ru_maxrss));
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    static bool isExposed(const QWidget *window)
    {
        return window->windowHandle() && window->windowHandle()->isExposed();
    }

    bool m_seen = false;
};

// The probe has no parent and lives until the process exits; installed on qApp, it sees the events
// of every widget.
void installFirstPaintProbe() { qApp->installEventFilter(new FirstPaintProbe); }

int childStartPlayer(int argc, char **argv)
{
    // The program exactly as a deliverable runs it; the probe joins as the application is made.
    qAddPreRoutine(installFirstPaintProbe);
    // qAddPreRoutine runs installFirstPaintProbe when runPlayer constructs its application, so the
    // probe is in place before any window exists.
    return runPlayer(argc, argv, kWendalo);
}

QFont face(const QString &layoutFamily, qreal pointSize, QFont::Weight weight)
{
    // The family as installed on this system for the layout's family name, so the reference draws
    // with the same faces as the player.
    QFont font(installedFamily(layoutFamily));
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

// What a plain Qt program does to show what the player's first window shows: the faces that
// window draws with, named as installed, and a style sheet of the skin's kind, in one window.
int childStartReference(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFirstPaintProbe();
    QWidget window;
    window.setObjectName(QStringLiteral("reference"));
    // The layout takes ownership of each widget added to it, and the window on the stack deletes
    // them when this function returns.
    auto *layout = new QVBoxLayout(&window);
    auto *instruction = new QLabel(qstr(texts::kInstruction));
    instruction->setFont(face(kButtonFontFamily, 11.25, QFont::Bold));
    auto *verse = new QLabel(qstr(texts::kBasmala));
    verse->setFont(face(kVerseFontFamily, 24, QFont::Normal));
    verse->setAlignment(Qt::AlignCenter);
    auto *button = new QPushButton(qstr(texts::kStartCaption));
    button->setFont(face(kButtonFontFamily, 12, QFont::Bold));
    for (QWidget *widget :
         {static_cast<QWidget *>(instruction), static_cast<QWidget *>(verse), static_cast<QWidget *>(button)})
        layout->addWidget(widget);
    window.setStyleSheet(QStringLiteral(
        "#reference { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #e8f0e8, stop: 1 #d0e0d0); }"
        "QLabel { color: #003000; background: transparent; }"
        "QPushButton { color: #003000; border: 1px solid #608060; border-radius: 7px; padding: 4px;"
        " background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #f0f8f0, stop: 1 #a0c8a0); }"
        "QPushButton:hover { background: #c0e0c0; }"));
    window.show();
    // The probe ends the loop with exit code 0 after the first paint; nothing else stops this
    // child.
    return QApplication::exec();
}

struct ChildResult {
    bool ok = false;
    qint64 startedNs = 0;
    QStringList lines;
};

// The offscreen platform unless an X display is given, on which the child meets a real X server.
ChildResult runChild(const QStringList &arguments, const QString &xDisplay = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (xDisplay.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), xDisplay);
    }
    child.setProcessEnvironment(env);
    ChildResult result;
    // Taken just before the process is started, so the start-up figures include launching the
    // process and loading libraries.
    result.startedNs = steadyNs();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // A timeout, a crash and a non-zero code are handled alike: stderr is printed and ok stays
    // false with no lines, so the measure that started the child gives up.
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0) {
        std::fprintf(stderr,
                     "child %s failed (exit %d):\n%s\n",
                     qPrintable(arguments.join(QLatin1Char(' '))),
                     child.exitCode(),
                     child.readAllStandardError().constData());
        return result;
    }
    result.ok = true;
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    // Empty lines are dropped; each remaining line is one report line from the child.
    result.lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

// Only lines of exactly two words are matched, and the first one with the key wins. A missing key
// gives nullopt, which callers turn into 0; a value that does not parse also gives 0.
std::optional<double> valueOf(const ChildResult &result, const QString &key)
{
    for (const QString &line : result.lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 2 && parts[0] == key)
            return parts[1].toDouble();
    }
    return std::nullopt;
}

// Takes a copy so the caller's order stays as it was; an empty list gives 0. For example, {3, 1,
// 2, 10} sorts to 1, 2, 3, 10 and gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Largest value, or 0 for an empty list, the same value median gives for empty input.
double worst(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

QString fixed(double value, int decimals = 1) { return QString::number(value, 'f', decimals); }

QString verdict(bool met) { return met ? QStringLiteral("met") : QStringLiteral("NOT met"); }

// An X server of the bench's own, on a display number the server itself picks as free.
class XServer {
public:
    // A server still running is asked to end, with up to 3 s to do so.
    ~XServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(3000);
        }
    }

    // The display, ":N", or empty when no server started.
    QString start()
    {
        // With -displayfd 1 the server picks a free display itself and writes its number to its
        // stdout; -nolisten tcp keeps it off the network.
        m_process.start(QStringLiteral("Xvfb"),
                        {QStringLiteral("-displayfd"),
                         QStringLiteral("1"),
                         QStringLiteral("-screen"),
                         QStringLiteral("0"),
                         QStringLiteral("1280x1024x24"),
                         QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
        if (!m_process.waitForStarted(5000))
            return {};
        QByteArray number;
        // Reads until a whole line has arrived; a server that says nothing within 10 s leaves
        // number incomplete or empty, and toInt then fails.
        while (!number.contains('\n') && m_process.waitForReadyRead(10000))
            number += m_process.readAllStandardOutput();
        bool ok = false;
        const int display = number.trimmed().toInt(&ok);
        return ok ? QStringLiteral(":%1").arg(display) : QString();
    }

private:
    QProcess m_process;
};

// The lags of one content set in ms, position minus threshold, kept apart for painted and written
// switches. They can be negative when a switch came before its cue's mark, and stray counts
// switches that matched no cue.
struct LagRow {
    QString title;
    std::vector<double> paint;
    std::vector<double> write;
    int stray = 0;
};

struct CpuFigures {
    std::vector<double> player;
    std::vector<double> bare;
    std::vector<double> rssPlayer;
    std::vector<double> rssBare;
    // Playback length in seconds, taken from the player child of the last round.
    double seconds = 0;
};

struct StartFigures {
    std::vector<double> player;
    std::vector<double> reference;
    std::vector<double> rssReference;
};

// Verse-switch lag over whole recitations, one child per content set.
std::optional<std::vector<LagRow>> measureLag(const QStringList &titles,
                                              const std::function<QString(const SurahContent &)> &recordingFor)
{
    std::vector<LagRow> rows;
    for (const QString &title : titles) {
        // Dereferenced without a check, because parent has already removed the titles that match
        // no content set.
        const SurahContent &content = *contentByTitle(title);
        // One child per title; a failed child ends the whole lag measurement with nullopt and no
        // rows.
        const ChildResult child = runChild({QStringLiteral("lag"), title, recordingFor(content)});
        if (!child.ok)
            return std::nullopt;
        LagRow row{title, {}, {}, 0};
        for (const QString &line : child.lines) {
            const QStringList p = line.split(QLatin1Char(' '));
            // A "stray KIND POSITION" line has three words and only adds to the count; the
            // four-word lines give lag = position (p[3]) minus threshold (p[2]).
            if (p[0] == QLatin1String("stray"))
                ++row.stray;
            else if (p.size() == 4)
                (p[0] == QLatin1String("paint") ? row.paint : row.write).push_back(p[3].toDouble() - p[2].toDouble());
        }
        rows.push_back(row);
    }
    return rows;
}

// CPU while playing, interleaved rounds of the player and the bare media player.
std::optional<CpuFigures> measureCpu(const QString &recording)
{
    CpuFigures figures;
    // Player and bare children alternate in each round, so a slow spell on the machine falls on
    // both sides alike.
    for (int round = 0; round < kCpuRounds; ++round) {
        const ChildResult player = runChild({QStringLiteral("cpu-player"), recording});
        const ChildResult bare = runChild({QStringLiteral("cpu-bare"), recording});
        if (!player.ok || !bare.ok)
            return std::nullopt;
        figures.player.push_back(valueOf(player, QStringLiteral("cpu")).value_or(0));
        figures.rssPlayer.push_back(valueOf(player, QStringLiteral("rss")).value_or(0));
        figures.bare.push_back(valueOf(bare, QStringLiteral("cpu")).value_or(0));
        figures.rssBare.push_back(valueOf(bare, QStringLiteral("rss")).value_or(0));
        figures.seconds = valueOf(player, QStringLiteral("seconds")).value_or(0);
    }
    return figures;
}

// Start-up to the first painted window, measured from before the child is started; offscreen, or
// on the X display given, where the first paint comes once the window is mapped and exposed.
std::optional<StartFigures> measureStartUp(const QString &xDisplay = {})
{
    StartFigures figures;
    for (int round = 0; round < kStartRounds; ++round) {
        const ChildResult player = runChild({QStringLiteral("start-player")}, xDisplay);
        const ChildResult reference = runChild({QStringLiteral("start-reference")}, xDisplay);
        if (!player.ok || !reference.ok)
            return std::nullopt;
        // Painted timestamp minus start time, in ns, divided by 1e6 to give ms.
        figures.player.push_back((valueOf(player, QStringLiteral("painted")).value_or(0) - double(player.startedNs))
                                 / 1e6);
        figures.reference.push_back(
            (valueOf(reference, QStringLiteral("painted")).value_or(0) - double(reference.startedNs)) / 1e6);
        figures.rssReference.push_back(valueOf(reference, QStringLiteral("rss")).value_or(0));
    }
    return figures;
}

// One row of the lag table: a name, a count and the four figures, in columns under the heading.
void lagLine(QTextStream &out, const QString &name, const QString &count, const std::array<QString, 4> &figures)
{
    // A negative width left-aligns the name, and the positive widths right-align the figures under
    // the headings.
    out << QStringLiteral("  %1 %2 %3 %4 %5 %6\n")
               .arg(name, -10)
               .arg(count, 9)
               .arg(figures[0], 15)
               .arg(figures[1], 14)
               .arg(figures[2], 15)
               .arg(figures[3], 14);
}

void lagLine(QTextStream &out, const QString &name, const std::vector<double> &paint, const std::vector<double> &write)
{
    lagLine(out,
            name,
            QString::number(paint.size()),
            {fixed(median(paint)), fixed(worst(paint)), fixed(median(write)), fixed(worst(write))});
}

// allPaint is filled for the caller, which judges the lag targets on it; the written lags are only
// reported.
void reportLag(QTextStream &out, const std::vector<LagRow> &rows, std::vector<double> &allPaint)
{
    std::vector<double> allWrite;
    int stray = 0;
    out << "\nVerse-switch lag: pipeline position past the cue's mark, in ms\n";
    lagLine(out,
            QStringLiteral("set"),
            QStringLiteral("switches"),
            {QStringLiteral("painted median"),
             QStringLiteral("painted worst"),
             QStringLiteral("written median"),
             QStringLiteral("written worst")});
    for (const LagRow &row : rows) {
        lagLine(out, row.title, row.paint, row.write);
        allPaint.insert(allPaint.end(), row.paint.begin(), row.paint.end());
        allWrite.insert(allWrite.end(), row.write.begin(), row.write.end());
        stray += row.stray;
    }
    lagLine(out, QStringLiteral("all"), allPaint, allWrite);
    // Only printed when some switch matched no cue.
    if (stray)
        out << "  " << stray << " switches matched no cue\n";
}

void reportStartUp(QTextStream &out, const StartFigures &start, const std::optional<StartFigures> &startX)
{
    const auto section = [&out](const char *where, const StartFigures &figures) {
        // A ratio of player to reference start-up; a reference median of 0 (no rounds) prints a
        // ratio of 0.
        const double player = median(figures.player), reference = median(figures.reference);
        out << "\nStart-up " << where << ", process start to first painted window, ms (median of " << kStartRounds
            << ")\n";
        out << "  player " << fixed(player) << "   reference window " << fixed(reference) << "   ratio "
            << fixed(reference > 0 ? player / reference : 0, 2) << "\n";
    };
    section("offscreen", start);
    if (startX)
        section("on an X server (Xvfb)", *startX);
    else
        out << "\nStart-up on an X server: not measured, no Xvfb could be started\n";
}

void startUpTargets(QTextStream &out, const StartFigures &start, const std::optional<StartFigures> &startX)
{
    const auto target = [&out](const char *where, const StartFigures &figures) {
        const double player = median(figures.player), reference = median(figures.reference);
        const double ratio = reference > 0 ? player / reference : 0;
        // Met only when the reference median is positive and the player takes at most 1.25 times
        // as long.
        out << "  start-up ratio <= 1.25, " << where << ": " << fixed(ratio, 2) << "  "
            << verdict(reference > 0 && ratio <= 1.25) << "\n";
    };
    target("offscreen", start);
    if (startX)
        target("X server", *startX);
}

void reportFigures(QTextStream &out, const std::vector<LagRow> &lagRows, const CpuFigures &cpu,
                   const StartFigures &start, const std::optional<StartFigures> &startX)
{
    std::vector<double> allPaint;
    reportLag(out, lagRows, allPaint);

    const double cpuP = median(cpu.player), cpuB = median(cpu.bare);
    // rusage peaks in KiB divided by 1024 give MiB; for example, 204800 KiB shows as 200.0.
    const double memP = median(cpu.rssPlayer) / 1024, memB = median(cpu.rssBare) / 1024;
    const double memR = median(start.rssReference) / 1024;
    out << "\nCPU while playing the whole Wendalo recitation (" << fixed(cpu.seconds) << " s), ms of CPU per s"
        << " of playback, median of " << kCpuRounds << "\n";
    out << "  player " << fixed(cpuP, 2) << "   bare QMediaPlayer " << fixed(cpuB, 2) << "   ratio "
        << fixed(cpuB > 0 ? cpuP / cpuB : 0, 2) << "\n";
    reportStartUp(out, start, startX);
    out << "\nPeak resident memory, MiB\n";
    out << "  player while playing " << fixed(memP) << "   bare player " << fixed(memB) << "   reference window "
        << fixed(memR) << "\n";

    out << "\nTargets\n";
    // Without any painted switch both lag targets read "NOT met", rather than being met on the
    // zeros that median and worst give for empty input.
    const bool sawSwitches = !allPaint.empty();
    out << "  worst lag <= 16 ms: " << fixed(worst(allPaint)) << "  " << verdict(sawSwitches && worst(allPaint) <= 16)
        << "\n";
    out << "  median lag <= 8 ms: " << fixed(median(allPaint)) << "  " << verdict(sawSwitches && median(allPaint) <= 8)
        << "\n";
    out << "  CPU ratio <= 1.5: " << fixed(cpuP / cpuB, 2) << "  " << verdict(cpuP <= 1.5 * cpuB) << "\n";
    startUpTargets(out, start, startX);
    // The player's peak while playing has to fit within the bare player's plus the reference
    // window's.
    out << "  memory <= bare + reference: " << fixed(memP) << " vs " << fixed(memB + memR) << "  "
        << verdict(memP <= memB + memR) << "\n";
}

int parent(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // By default the lag runs over these two sets; --all replaces them with every content set, and
    // any title matching none is then dropped.
    QStringList titles{QStringLiteral("Wendalo"), QStringLiteral("Pavenor")};
    if (args.contains(QStringLiteral("--all"))) {
        titles.clear();
        for (const SurahContent *content : allContentSets())
            titles << qstr(content->title);
    }
    titles.erase(std::remove_if(titles.begin(), titles.end(), [](const QString &t) { return !contentByTitle(t); }),
                 titles.end());

    // The temporary folder, and the recordings in it, are removed when parent returns.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const auto recordingFor = [&](const SurahContent &content) {
        // Each recording is written once per title and then reused; its length is the last
        // threshold plus kTailMs of silence. A failed write gives an empty path, and the child
        // that gets it is expected to fail.
        const QString path = dir.filePath(qstr(content.title) + QStringLiteral(".wav"));
        if (!QFile::exists(path)) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(silentWav(lastThreshold(content) + kTailMs)) <= 0)
                return QString();
        }
        return path;
    };

    QTextStream out(stdout);
    out << "Vornika benchmark: " << QThread::idealThreadCount() << " cores, Qt " << qVersion()
        << ", offscreen and Xvfb, silent 8 kHz recordings\n";
    out.flush();

    // The start-up alone takes well under a minute.
    const bool startUpOnly = args.contains(QStringLiteral("--start-up"));
    std::optional<std::vector<LagRow>> lag;
    std::optional<CpuFigures> cpu;
    if (!startUpOnly) {
        lag = measureLag(titles, recordingFor);
        // A failed lag measurement skips the CPU rounds, and either failure ends the program with
        // 1.
        cpu = lag ? measureCpu(recordingFor(kWendalo)) : std::nullopt;
        if (!cpu)
            return 1;
    }
    // Start-up is measured offscreen in every mode and on an X server when one starts; a failed
    // child in either run ends the program with 1.
    const std::optional<StartFigures> start = measureStartUp();
    if (!start)
        return 1;
    // A server of our own, so that no other program's windows share it.
    XServer server;
    // An empty display means Xvfb was missing or gave no number; the X section then reads "not
    // measured" instead of failing.
    const QString xDisplay = server.start();
    std::optional<StartFigures> startX;
    if (!xDisplay.isEmpty()) {
        startX = measureStartUp(xDisplay);
        if (!startX)
            return 1;
    }
    if (startUpOnly) {
        reportStartUp(out, *start, startX);
        out << "\nTargets\n";
        startUpTargets(out, *start, startX);
    } else {
        reportFigures(out, *lag, *cpu, *start, startX);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // argv[1] picks the role: each child mode re-enters this same binary, and anything else, flags
    // included, runs the parent.
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Each child mode only runs when its arguments are present; with too few, control falls
    // through to the parent.
    if (mode == QLatin1String("lag") && argc > 3)
        return childLag(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (mode == QLatin1String("cpu-player") && argc > 2)
        return childCpuPlayer(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String("cpu-bare") && argc > 2)
        return childCpuBare(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String("start-player"))
        return childStartPlayer(argc, argv);
    if (mode == QLatin1String("start-reference"))
        return childStartReference(argc, argv);
    // Child modes of the let-go benchmark, which runs this binary again from a folder of its own.
    if (isLetGoChild(mode))
        return letGoChild(argc, argv);
    if (mode == QLatin1String("--let-go"))
        return letGoBenchmark(argc, argv);
    return parent(argc, argv);
}
