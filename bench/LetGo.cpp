// Two recordings whose pipelines the player has to let go: one whose data runs past 2 GiB, and one
// on storage that stops answering mid-play. Each is played by the start button of a real Wendalo
// window, in a child started from a folder of its own where the recording lies under the name the
// button looks for. The child measures its event loop from the press for kWatchedMs, from a
// thread of its own, so that a loop that no longer answers is measured too.
#include "LetGo.h"

#include "ChildOutput.h"
#include "Form1.h"
#include "MediaPipeline.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "SurahContent.h"
#include "WavWriter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace vornika {

namespace {

constexpr int kWatchedMs = 20000;
// CPU over the watch's last seconds alone: after the stall verdict, what a let-go pipeline spends.
constexpr int kLastMs = 10000;
constexpr int kBeatMs = 5;
constexpr int kSettleMs = 300;
constexpr int kTeardownBoundMs = 3000;
// The second start press on stuck storage: a while after the failure shows, or at the latest then.
constexpr int kPressAgainAfterMs = 1000;
constexpr int kPressAgainLatestMs = 14000;
// From the child's start to its last line; then a child stuck on its way out is ended.
constexpr int kChildBoundMs = kSettleMs + kWatchedMs + kTeardownBoundMs + 3000;
constexpr int kExitBoundMs = 3000;
constexpr int kMountBoundMs = 5000;
constexpr double kTargetGapMs = 250;
// Past the 2 GiB a signed 32-bit offset holds, and sparse, so it takes no room on the disk.
constexpr qint64 kHugeDataBytes = qint64(3) << 30;

const QString kHugeMode = QStringLiteral("let-go-huge");
const QString kStuckMode = QStringLiteral("let-go-stuck");
const QString kLastLine = QStringLiteral("measured");

// User and system time of every thread of the process, the media pipeline's included.
qint64 processCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

double ms(qint64 ns) { return double(ns) / 1e6; }

QString modeName(PlaybackMode mode)
{
    switch (mode) {
    case PlaybackMode::NotOpen: return QStringLiteral("NotOpen");
    case PlaybackMode::Stopped: return QStringLiteral("Stopped");
    case PlaybackMode::Playing: return QStringLiteral("Playing");
    case PlaybackMode::Paused: return QStringLiteral("Paused");
    }
    return QString::number(int(mode));
}

QString failureName(PlaybackFailure failure)
{
    switch (failure) {
    case PlaybackFailure::None: return QStringLiteral("None");
    case PlaybackFailure::UnknownDevice: return QStringLiteral("UnknownDevice");
    case PlaybackFailure::UnknownCommand: return QStringLiteral("UnknownCommand");
    case PlaybackFailure::NotOpen: return QStringLiteral("NotOpen");
    case PlaybackFailure::FileMissing: return QStringLiteral("FileMissing");
    case PlaybackFailure::NotAFile: return QStringLiteral("NotAFile");
    case PlaybackFailure::Unreadable: return QStringLiteral("Unreadable");
    case PlaybackFailure::EmptyFile: return QStringLiteral("EmptyFile");
    case PlaybackFailure::Unsupported: return QStringLiteral("Unsupported");
    case PlaybackFailure::Playback: return QStringLiteral("Playback");
    case PlaybackFailure::Stalled: return QStringLiteral("Stalled");
    }
    return QString::number(int(failure));
}

// What the event loop's heartbeat saw, shared with the thread that reports it.
class Heartbeat {
public:
    explicit Heartbeat(qint64 startNs)
        : m_lastNs(startNs)
    { }

    void beat(qint64 nowNs)
    {
        const qint64 gap = nowNs - m_lastNs - qint64(kBeatMs) * 1000000;
        if (gap > m_longestNs) {
            m_longestNs = gap;
            m_longestEndNs = nowNs;
        }
        m_lastNs = nowNs;
    }

    // The longest gap up to now, a gap still open counted as it stands; and when it ended.
    struct Gap {
        qint64 ns;
        qint64 endNs;
        bool open;
    };
    Gap longest(qint64 nowNs) const
    {
        const qint64 open = nowNs - m_lastNs - qint64(kBeatMs) * 1000000;
        if (open > m_longestNs)
            return {open, nowNs, true};
        return {m_longestNs, m_longestEndNs, false};
    }

private:
    std::atomic<qint64> m_lastNs;
    std::atomic<qint64> m_longestNs = 0;
    std::atomic<qint64> m_longestEndNs = 0;
};

} // namespace

bool isLetGoChild(const QString &mode) { return mode == kHugeMode || mode == kStuckMode; }

// Lines, each "key value...", times in ms from the first start press:
//   press T; shown T MODE FAILURE (each change the control shows); gap MS END OPEN(0/1);
//   cpu ALL LAST; teardown done MS | teardown unfinished | teardown unstarted; measured;
//   left T (the event loop has returned; what remains is the process's exit).
int letGoChild(int argc, char **argv)
{
    const bool pressAgain = QString::fromLocal8Bit(argv[1]) == kStuckMode;
    QApplication app(argc, argv);
    auto player = std::make_unique<Player>(kWendalo);
    player->showMainWindow();
    Form1 *form = player->mainWindow();
    MultimediaControl *control = form->MMControl1;

    qint64 pressNs = 0;
    const auto since = [&pressNs](qint64 ns) { return QString::number(ms(ns - pressNs), 'f', 1); };
    std::unique_ptr<Heartbeat> heart;
    std::atomic<qint64> teardownBegunNs = 0;
    std::atomic<qint64> teardownDoneNs = 0;
    std::thread monitor;

    bool pressedAgain = false;
    const auto press = [&] {
        report(QStringLiteral("press %1").arg(since(steadyNs())));
        form->Command1->click();
    };
    const auto pressOnceMore = [&] {
        if (pressedAgain)
            return;
        pressedAgain = true;
        press();
    };

    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(kBeatMs);
    std::pair<PlaybackMode, PlaybackFailure> shown{control->mode(), control->failure()};
    QObject::connect(&beat, &QTimer::timeout, &app, [&] {
        const qint64 now = steadyNs();
        // What comes after the watch, once a stuck loop is let go, is not shown within it.
        if (now - pressNs > qint64(kWatchedMs) * 1000000)
            return;
        heart->beat(now);
        const std::pair seen{control->mode(), control->failure()};
        if (seen == shown)
            return;
        shown = seen;
        report(QStringLiteral("shown %1 %2 %3").arg(since(now), modeName(seen.first), failureName(seen.second)));
        if (pressAgain && seen.second != PlaybackFailure::None)
            QTimer::singleShot(kPressAgainAfterMs, &app, pressOnceMore);
    });

    const auto teardown = [&] {
        beat.stop();
        pressedAgain = true; // no press reaches a window that is gone
        teardownBegunNs = steadyNs();
        player.reset();
        teardownDoneNs = steadyNs();
        QCoreApplication::exit(0);
    };

    QTimer::singleShot(kSettleMs, &app, [&] {
        pressNs = steadyNs();
        heart = std::make_unique<Heartbeat>(pressNs);
        const qint64 cpuAtPress = processCpuNs();
        monitor = std::thread([&, cpuAtPress, start = pressNs] {
            const auto at = [start](int msFromPress) {
                return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(start)
                                                             + std::chrono::milliseconds(msFromPress));
            };
            std::this_thread::sleep_until(at(kWatchedMs - kLastMs));
            const qint64 cpuBeforeLast = processCpuNs();
            std::this_thread::sleep_until(at(kWatchedMs));
            const qint64 cpuAtEnd = processCpuNs();
            const Heartbeat::Gap gap = heart->longest(steadyNs());
            report(QStringLiteral("gap %1 %2 %3").arg(ms(gap.ns), 0, 'f', 1).arg(since(gap.endNs)).arg(int(gap.open)));
            report(QStringLiteral("cpu %1 %2")
                       .arg(ms(cpuAtEnd - cpuAtPress), 0, 'f', 0)
                       .arg(ms(cpuAtEnd - cpuBeforeLast), 0, 'f', 0));
            // The window goes as at the program's end; a loop that does not answer never starts it.
            QMetaObject::invokeMethod(&app, teardown, Qt::QueuedConnection);
            while (!teardownDoneNs && std::chrono::steady_clock::now() < at(kWatchedMs + kTeardownBoundMs))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (teardownDoneNs)
                report(QStringLiteral("teardown done %1").arg(ms(teardownDoneNs - teardownBegunNs), 0, 'f', 1));
            else
                report(teardownBegunNs ? QStringLiteral("teardown unfinished") : QStringLiteral("teardown unstarted"));
            report(kLastLine);
        });
        beat.start();
        press();
        if (pressAgain)
            QTimer::singleShot(kPressAgainLatestMs, &app, pressOnceMore);
    });

    const int code = QApplication::exec();
    if (monitor.joinable())
        monitor.join();
    report(QStringLiteral("left %1").arg(since(steadyNs())));
    return code;
}

namespace {

// The bench program, again, in a folder of the case's own: the start button looks for its
// recording beside the running program.
QString programIn(const QDir &folder)
{
    const QString source = QCoreApplication::applicationFilePath();
    const QString target = folder.filePath(QFileInfo(source).fileName());
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0
        || QFile::copy(source, target))
        return target;
    return {};
}

QString recordingIn(const QDir &folder)
{
    return folder.filePath(QString::fromLatin1(kWendalo.audioFile.data(), qsizetype(kWendalo.audioFile.size())));
}

struct ChildRun {
    QStringList lines;
    QString ending;
    QByteArray errors;
};

// Runs a case's child to its last line, then gives it kExitBoundMs to end; one that does not is
// helped by unblock when given, then killed.
ChildRun runChild(const QString &program, const QString &mode, const std::function<void()> &unblock = {})
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(program, {mode});
    ChildRun run;
    if (!child.waitForStarted()) {
        run.ending = QStringLiteral("did not start: ") + child.errorString();
        return run;
    }
    QByteArray out;
    const QDeadlineTimer deadline(kChildBoundMs);
    while (!out.contains(kLastLine.toLatin1() + '\n') && !deadline.hasExpired()
           && child.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
        out += child.readAllStandardOutput();

    bool ended = child.waitForFinished(kExitBoundMs);
    if (ended) {
        run.ending = child.exitStatus() == QProcess::CrashExit
            ? QStringLiteral("crashed")
            : QStringLiteral("exited by itself, code %1").arg(child.exitCode());
    } else if (unblock) {
        // A thread whose read the storage holds keeps even a killed process until it is answered.
        unblock();
        ended = child.waitForFinished(kExitBoundMs);
        if (ended)
            run.ending = QStringLiteral("exited only once its storage answered again");
    }
    if (!ended) {
        child.kill();
        child.waitForFinished();
        run.ending = QStringLiteral("killed, as it had not exited in time");
    }
    out += child.readAllStandardOutput();
    run.lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.errors = child.readAllStandardError();
    return run;
}

// Storage that stops answering: the helper's filesystem, mounted while this lives.
class StuckStorage {
public:
    // Empty when mounted, else why not.
    QString mount(const QString &mountPoint)
    {
#ifdef VORNIKA_STUCK_STORAGE
        const QString helper
            = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VORNIKA_STUCK_STORAGE));
        if (!QFileInfo(helper).isExecutable())
            return QStringLiteral("%1 is missing").arg(helper);
        if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
            return QStringLiteral("/dev/fuse does not exist");
        m_mountPoint = mountPoint;
        m_helper.start(helper, {mountPoint});
        QByteArray said;
        const QDeadlineTimer deadline(kMountBoundMs);
        while (!said.contains("mounted\n")
               && m_helper.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            said += m_helper.readAllStandardOutput();
        if (said.contains("mounted\n") && QFileInfo(recording()).isFile())
            return {};
        const QString why = QString::fromLocal8Bit(m_helper.readAllStandardError()).trimmed();
        return QStringLiteral("the filesystem did not mount in %1 s (%2)")
            .arg(kMountBoundMs / 1000)
            .arg(why.isEmpty() ? m_helper.errorString() : why);
#else
        Q_UNUSED(mountPoint)
        return QStringLiteral("the benchmark was built without libfuse3");
#endif
    }

    QString recording() const { return QDir(m_mountPoint).filePath(QStringLiteral("recording.wav")); }

    // Every waiting read is answered from now on.
    void release()
    {
        if (m_helper.state() == QProcess::Running)
            ::kill(pid_t(m_helper.processId()), SIGUSR1);
    }

    ~StuckStorage()
    {
        if (m_helper.state() == QProcess::NotRunning)
            return;
        release();
        // The helper unmounts on its way out; one that does not end leaves a mount to detach.
        m_helper.terminate();
        if (!m_helper.waitForFinished(kExitBoundMs)) {
            m_helper.kill();
            m_helper.waitForFinished();
            QProcess::execute(QStringLiteral("fusermount3"),
                              {QStringLiteral("-u"), QStringLiteral("-z"), m_mountPoint});
        }
    }

private:
    QProcess m_helper;
    QString m_mountPoint;
};

QString seconds(const QString &msText)
{
    return QString::number(msText.toDouble() / 1000, 'f', 2) + QStringLiteral(" s");
}

// The child's lines as the report's; the longest gap, or nothing when the child gave none.
std::optional<double> reportCase(QTextStream &out, const ChildRun &run, bool pressedAgain)
{
    std::optional<double> longest;
    QString gap, cpu, teardown;
    QString left = QStringLiteral("never left its event loop; ");
    QStringList failures, modes, presses;
    for (const QString &line : run.lines) {
        const QStringList p = line.split(QLatin1Char(' '));
        if (p[0] == QLatin1String("gap") && p.size() == 4) {
            longest = p[1].toDouble();
            gap = QStringLiteral("%1 ms, %2 %3")
                      .arg(p[1],
                           p[3] == QLatin1String("1") ? QStringLiteral("still open at") : QStringLiteral("ending at"))
                      .arg(seconds(p[2]));
        } else if (p[0] == QLatin1String("cpu") && p.size() == 3) {
            cpu = QStringLiteral("%1 ms over the %2 s, %3 ms over the last %4 s (a core busy throughout: %5 and %6)")
                      .arg(p[1])
                      .arg(kWatchedMs / 1000)
                      .arg(p[2])
                      .arg(kLastMs / 1000)
                      .arg(kWatchedMs)
                      .arg(kLastMs);
        } else if (p[0] == QLatin1String("shown") && p.size() == 4) {
            if (modes.isEmpty() || !modes.last().startsWith(p[2] + QLatin1Char(' ')))
                modes << QStringLiteral("%1 at %2").arg(p[2], seconds(p[1]));
            if (p[3] != QLatin1String("None"))
                failures << QStringLiteral("%1 at %2").arg(p[3], seconds(p[1]));
        } else if (p[0] == QLatin1String("left") && p.size() == 2) {
            left = QStringLiteral("left its event loop at %1; ").arg(seconds(p[1]));
        } else if (p[0] == QLatin1String("press") && p.size() == 2) {
            presses << seconds(p[1]);
        } else if (p[0] == QLatin1String("teardown") && p.size() >= 2) {
            const QString bound = QString::number(kTeardownBoundMs / 1000);
            teardown = p[1] == QLatin1String("done") && p.size() == 3 ? p[2] + QStringLiteral(" ms")
                : p[1] == QLatin1String("unfinished")
                ? QStringLiteral("begun, not done in %1 s").arg(bound)
                : QStringLiteral("never begun in %1 s: the event loop did not answer").arg(bound);
        }
    }
    const auto row = [&out](const char *name, const QString &value) {
        out << QStringLiteral("  %1 %2\n").arg(QLatin1String(name), -24).arg(value);
    };
    if (longest) {
        row("longest event-loop gap", gap);
        row("CPU", cpu);
        row("failure shown", failures.isEmpty() ? QStringLiteral("none") : failures.join(QStringLiteral(", ")));
        row("modes shown", modes.join(QStringLiteral(", ")));
        if (pressedAgain)
            row("second start press",
                presses.size() > 1 ? QStringLiteral("handled at ") + presses[1]
                                   : QStringLiteral("never handled in the %1 s").arg(kWatchedMs / 1000));
        row("teardown of the window", teardown);
    }
    row("child process", left + run.ending);
    if (!longest)
        out << "  no figures; its errors:\n" << QString::fromLocal8Bit(run.errors) << "\n";
    out.flush();
    return longest;
}

QString targetLine(const char *name, const std::optional<double> &gap)
{
    if (!gap)
        return QStringLiteral("  longest gap < %1 ms, %2: not measured\n").arg(kTargetGapMs).arg(QLatin1String(name));
    return QStringLiteral("  longest gap < %1 ms, %2: %3  %4\n")
        .arg(kTargetGapMs)
        .arg(QLatin1String(name))
        .arg(*gap, 0, 'f', 1)
        .arg(*gap < kTargetGapMs ? QStringLiteral("met") : QStringLiteral("NOT met"));
}

} // namespace

int letGoBenchmark(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "Let-go benchmark: " << QThread::idealThreadCount() << " cores, Qt " << qVersion()
        << "; the Wendalo window offscreen, its start button pressed, watched for " << kWatchedMs / 1000
        << " s from the press\n";

    std::optional<double> hugeGap;
    {
        out << "\nA recording whose data runs past 2 GiB (" << (kHugeDataBytes >> 30)
            << " GiB of silence in a sparse file)\n";
        out.flush();
        QTemporaryDir dir;
        QString program;
        if (!dir.isValid() || (program = programIn(QDir(dir.path()))).isEmpty()
            || !writeSparseSilentWav(recordingIn(QDir(dir.path())), kHugeDataBytes)) {
            out << "  not measured: its folder could not be made\n";
        } else {
            hugeGap = reportCase(out, runChild(program, kHugeMode), false);
        }
    }

    std::optional<double> stuckGap;
    {
        out << "\nA recording on storage that stops answering after 3 s of play (FUSE), the start button"
               " pressed again after the failure shows\n";
        out.flush();
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QString program;
        if (!dir.isValid() || !folder.mkdir(QStringLiteral("storage")) || (program = programIn(folder)).isEmpty()) {
            out << "  not measured: its folder could not be made\n";
        } else {
            StuckStorage storage;
            const QString why = storage.mount(folder.filePath(QStringLiteral("storage")));
            if (!why.isEmpty()) {
                out << "  not measured: " << why << "\n";
            } else if (!QFile::link(storage.recording(), recordingIn(folder))) {
                out << "  not measured: the recording could not be linked into its folder\n";
            } else {
                stuckGap = reportCase(out, runChild(program, kStuckMode, [&storage] { storage.release(); }), true);
            }
        }
    }

    out << "\nTarget\n" << targetLine("huge recording", hugeGap) << targetLine("stuck storage", stuckGap);
    return hugeGap || stuckGap ? 0 : 1;
}

} // namespace vornika
