// Playback against a pipeline the test scripts, on a clock the test moves on: each row is what the
// user and the pipeline do, in order, and what playback, its ticks and the pipelines show after.
#include "Playback.h"
#include "ScriptedPipeline.h"
#include "StallWatch.h"
#include "StatusTicks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

using namespace vornika;
using vornika::testing::ScriptedPipeline;
using vornika::testing::ScriptedPipelines;

namespace {

// Long enough for the watch to look at least once, even a little late on a busy machine.
constexpr int kLookMs = Playback::kWatchMs + 200;
constexpr qint64 kDurationMs = 60000;
// The most a tick may take to come when it is waited for at all.
constexpr int kTickWaitMs = 1000;
// The tick count of a row where regular ticks run for a while of real time.
constexpr int kAnyTicks = -1;

template <typename T> struct Named {
    const char *name;
    T value;
};

constexpr Named<PlaybackMode> kModes[] = {
    {"notopen", PlaybackMode::NotOpen},
    {"stopped", PlaybackMode::Stopped},
    {"playing", PlaybackMode::Playing},
    {"paused", PlaybackMode::Paused},
};

constexpr Named<PlaybackFailure> kFailures[] = {
    {"none", PlaybackFailure::None},
    {"unknowndevice", PlaybackFailure::UnknownDevice},
    {"unknowncommand", PlaybackFailure::UnknownCommand},
    {"notopen", PlaybackFailure::NotOpen},
    {"filemissing", PlaybackFailure::FileMissing},
    {"notafile", PlaybackFailure::NotAFile},
    {"unreadable", PlaybackFailure::Unreadable},
    {"emptyfile", PlaybackFailure::EmptyFile},
    {"unsupported", PlaybackFailure::Unsupported},
    {"playback", PlaybackFailure::Playback},
    {"stalled", PlaybackFailure::Stalled},
};

constexpr Named<MediaPipeline::State> kStates[] = {
    {"stopped", MediaPipeline::State::Stopped},
    {"playing", MediaPipeline::State::Playing},
    {"paused", MediaPipeline::State::Paused},
};

constexpr Named<MediaPipeline::Status> kStatuses[] = {
    {"loading", MediaPipeline::Status::Loading},
    {"loaded", MediaPipeline::Status::Loaded},
    {"end", MediaPipeline::Status::EndOfMedia},
    {"invalid", MediaPipeline::Status::Invalid},
};

constexpr Named<MediaPipeline::Error> kErrors[] = {
    {"format", MediaPipeline::Error::Format},
    {"access", MediaPipeline::Error::Access},
    {"other", MediaPipeline::Error::Other},
};

template <typename T, std::size_t N> std::optional<T> valueNamed(const Named<T> (&names)[N], const QString &name)
{
    for (const Named<T> &named : names) {
        if (name == QLatin1String(named.name))
            return named.value;
    }
    return std::nullopt;
}

template <typename T, std::size_t N> QString nameOf(const Named<T> (&names)[N], T value)
{
    for (const Named<T> &named : names) {
        if (named.value == value)
            return QString::fromLatin1(named.name);
    }
    return QStringLiteral("?");
}

// An amount in ms: a number, or a base ("stall": the stall rule's bound, "bound": the loading
// bound, "clock": given by the caller) with an optional +n or -n.
std::optional<qint64> amount(const QString &term, qint64 clockBase = 0)
{
    const struct {
        const char *name;
        qint64 value;
    } bases[] = {{"stall", StallWatch::kStallMs}, {"bound", StallWatch::kLoadingBoundMs}, {"clock", clockBase}};
    qint64 base = 0;
    QString rest = term;
    for (const auto &named : bases) {
        if (term.startsWith(QLatin1String(named.name))) {
            base = named.value;
            rest = term.mid(qsizetype(qstrlen(named.name)));
            break;
        }
    }
    if (rest.isEmpty())
        return base;
    bool ok = false;
    const qint64 number = rest.toLongLong(&ok);
    return ok ? std::optional(base + number) : std::nullopt;
}

struct Row {
    const char *name;
    // Steps separated by ';'. The user: open a|b, play, pause, stop, rewind. The pipeline (the
    // newest, or @i for the i-th made): state, status, error, sample <ms> or sample clock±n (on
    // from its last sample by the clock, then ±n). The clock: clock <ms> moves it on, and the watch
    // is given time to look; look gives that time alone; wait <ms> runs the event loop. The ticks:
    // marks <ms>..., sync (waits for a tick), tick <ms> (one came after the step before began, and
    // no later than <ms> after it ended), read (the position is no less than at any tick or read
    // before).
    const char *script;
    const char *mode;
    const char *failure;
    bool started;
    int ticks;
    // modeChanged, in order.
    const char *modes;
    // Each pipeline made, in order: kept, gone or "gone heard" (still listened to when it went),
    // and the commands it was given.
    const char *pipelines;
};

// clang-format off
constexpr Row kRows[] = {
    {"commands with nothing open",
     "play; pause; stop; rewind",
     "notopen", "notopen", false, 0, "", ""},
    {"commands after a failure keep its reason",
     "open a; error format; play; stop; rewind",
     "notopen", "unsupported", false, 0, "stopped notopen", "gone:"},
    {"format error while loading",
     "open a; play; state playing; error format",
     "notopen", "unsupported", false, 0, "stopped playing notopen", "gone: play"},
    {"access error while loading",
     "open a; play; state playing; error access",
     "notopen", "unreadable", false, 0, "stopped playing notopen", "gone: play"},
    {"other error while loading",
     "open a; play; state playing; error other",
     "notopen", "playback", false, 0, "stopped playing notopen", "gone: play"},
    {"error while paused",
     "open a; status loaded; play; state playing; sample 500; pause; state paused; error other",
     "notopen", "playback", false, 2, "stopped playing paused notopen", "gone: play pause"},
    // The pipeline is paused, never stopped, while it loads; it shows as stopped all the same.
    {"stop while loading, then play",
     "open a; play; state playing; stop; state paused; play; state playing; status loaded; sample 300",
     "playing", "none", true, 1, "stopped playing stopped playing", "kept: play pause play"},
    // The pipeline's word lags behind the commands: a play handed over and not yet reported is
    // held all the same.
    {"stop while loading, before the pipeline reports the play",
     "open a; play; stop; state playing; state paused",
     "stopped", "none", false, 0, "stopped playing stopped", "kept: play pause"},
    {"pause before the pipeline reports the play",
     "open a; status loaded; play; pause; state playing; state paused",
     "paused", "none", false, 0, "stopped playing paused", "kept: play pause"},
    {"pause once the play is reported and the recording has ended",
     "open a; status loaded; play; state playing; sample 500; status end; state stopped; pause",
     "stopped", "none", true, 2, "stopped playing stopped", "kept: play"},
    {"the end without having moved",
     "open a; status loaded; play; state playing; status end; state stopped",
     "notopen", "playback", false, 0, "stopped playing notopen", "gone: play"},
    {"the end after moving",
     "open a; status loaded; play; state playing; sample 500; sample 60000; status end; state stopped",
     "stopped", "none", true, 2, "stopped playing stopped", "kept: play"},
    // Standing counts from the first look that found it playing.
    {"playing with the position standing",
     "open a; status loaded; play; state playing; sample 500; look; clock stall+100",
     "notopen", "stalled", false, kAnyTicks, "stopped playing notopen", "gone: play"},
    {"playing with the position moving",
     "open a; status loaded; play; state playing; sample 500; look; clock stall-1000; sample 2500; clock stall-1000",
     "playing", "none", true, kAnyTicks, "stopped playing", "kept: play"},
    {"paused for long",
     "open a; status loaded; play; state playing; sample 500; pause; state paused; clock 10000",
     "paused", "none", true, 2, "stopped playing paused", "kept: play pause"},
    {"loading past the bound",
     "open a; play; state playing; clock bound+100",
     "notopen", "stalled", false, 0, "stopped playing notopen", "gone: play"},
    {"loading within the bound",
     "open a; play; state playing; clock bound-1000",
     "playing", "none", false, 0, "stopped playing", "kept: play"},
    {"another recording opened while one plays",
     "open a; status loaded; play; state playing; sample 500; open b",
     "stopped", "none", false, 1, "stopped playing stopped", "gone: play | kept:"},
    // The earlier pipeline reports after it was let go, before it is gone.
    {"late reports of the earlier recording",
     "open a; status loaded; play; state playing; sample 500; open b; error other @0; state stopped @0; "
     "status end @0; status loaded; play; state playing; sample 300",
     "playing", "none", true, 2, "stopped playing stopped playing", "gone: play | kept: play"},
    {"the open recording opened again",
     "open a; status loaded; play; state playing; sample 500; open a; state stopped",
     "stopped", "none", true, 3, "stopped playing stopped", "kept: play stop setPosition 0"},
    // Just after a regular tick, the pipeline's word jumps past a mark: its tick comes at once, not
    // with the next regular one. A sample behind the clock does not take the position back.
    {"a mark passed between ticks",
     "marks 1000 3000; open a; status loaded; play; state playing; sample 100; wait 30; sample clock+0; "
     "sync; read; sample 1005; tick 50; read; wait 30; sample clock+0; read; sample clock-20; read; wait 150; read",
     "playing", "none", true, kAnyTicks, "stopped playing", "kept: play"},
};
// clang-format on

// One row played out: playback on scripted pipelines and a clock of real time the test moves on.
class Run {
public:
    explicit Run(const QTemporaryDir &dir)
        : m_dir(dir)
        , m_playback(m_made.factory(), [this] { return steadyNs() + m_offsetNs; })
        , m_ticks(m_playback)
        , m_tickSpy(&m_ticks, &StatusTicks::tick)
    {
        m_time.start();
        QObject::connect(
            &m_playback, &Playback::modeChanged, [this](PlaybackMode mode) { m_modes << nameOf(kModes, mode); });
        QObject::connect(&m_ticks, &StatusTicks::tick, [this] {
            m_tickTimesMs.push_back(m_time.elapsed());
            m_furthest = std::max(m_furthest, m_playback.position());
        });
    }

    // Fails the test when the step cannot be carried out or its check does not hold.
    void step(const QString &text)
    {
        const qsizetype ticksBefore = m_tickSpy.count();
        carryOut(text);
        m_ticksBeforeLastStep = ticksBefore;
        m_lastStepEndMs = m_time.elapsed();
    }

    // Deletions playback asked for happen, and nothing else: no timer fires.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    const Playback &playback() const { return m_playback; }
    qsizetype ticks() const { return m_tickSpy.count(); }
    QString modes() const { return m_modes.join(u' '); }

    QStringList pipelines() const
    {
        QStringList all;
        for (const ScriptedPipelines::Made &made : m_made.made()) {
            const QString fate = !made.log->destroyed ? QStringLiteral("kept")
                : made.log->heardWhenDestroyed        ? QStringLiteral("gone heard")
                                                      : QStringLiteral("gone");
            all << QStringList{fate + u':', made.log->commands.join(u' ')}.join(u' ').trimmed();
        }
        return all;
    }

private:
    void carryOut(const QString &text)
    {
        QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(!words.isEmpty(), "an empty step");
        std::optional<qsizetype> index;
        if (words.size() > 1 && words.last().startsWith(u'@'))
            index = words.takeLast().mid(1).toInt();
        const QString verb = words.takeFirst();
        const QByteArray why = "step \"" + text.toUtf8() + '"';

        const auto is = [&](const char *name, qsizetype arguments) {
            return verb == QLatin1String(name) && words.size() == arguments;
        };
        using Command = void (Playback::*)();
        const struct {
            const char *verb;
            Command command;
        } commands[] = {
            {"play", &Playback::play},
            {"pause", &Playback::pause},
            {"stop", &Playback::stop},
            {"rewind", &Playback::rewind},
        };
        for (const auto &command : commands) {
            if (is(command.verb, 0))
                return (m_playback.*command.command)();
        }

        if (is("open", 1))
            m_playback.open(m_dir.filePath(words.first() + QStringLiteral(".wav")));
        else if (is("look", 0))
            QTest::qWait(kLookMs);
        else if (is("wait", 1))
            QTest::qWait(words.first().toInt());
        else if (is("clock", 1))
            moveClock(words.first(), why);
        else if (is("sync", 0))
            QVERIFY2(m_tickSpy.wait(kTickWaitMs), why.constData());
        else if (is("tick", 1))
            tickBy(words.first().toInt(), why);
        else if (is("read", 0))
            read(why);
        else if (verb == u"marks")
            setMarks(words, why);
        else if (is("state", 1) || is("status", 1) || is("error", 1) || is("sample", 1))
            report(verb, words.first(), index, why);
        else
            QFAIL((why + ": no such step").constData());
    }

    void read(const QByteArray &why)
    {
        const qint64 position = m_playback.position();
        QVERIFY2(position >= m_furthest,
                 (why + " went back from " + QByteArray::number(m_furthest) + " to " + QByteArray::number(position))
                     .constData());
        m_furthest = position;
    }

    void moveClock(const QString &term, const QByteArray &why)
    {
        const std::optional<qint64> ms = amount(term);
        QVERIFY2(ms && *ms >= 0, why.constData());
        m_offsetNs += *ms * 1'000'000;
        QTest::qWait(kLookMs);
    }

    void tickBy(int withinMs, const QByteArray &why)
    {
        QVERIFY2(QTest::qWaitFor([this] { return m_tickSpy.count() > m_ticksBeforeLastStep; }, kTickWaitMs),
                 (why + ": no tick").constData());
        const qint64 cameMs = m_tickTimesMs[std::size_t(m_ticksBeforeLastStep)] - m_lastStepEndMs;
        QVERIFY2(cameMs <= withinMs, (why + ": the tick came after " + QByteArray::number(cameMs) + " ms").constData());
    }

    void setMarks(const QStringList &words, const QByteArray &why)
    {
        std::vector<qint64> marks;
        for (const QString &word : words) {
            const std::optional<qint64> mark = amount(word);
            QVERIFY2(mark, why.constData());
            marks.push_back(*mark);
        }
        m_ticks.setMarks(std::move(marks));
    }

    void report(const QString &what, const QString &value, std::optional<qsizetype> index, const QByteArray &why)
    {
        const auto &made = m_made.made();
        const qsizetype at = index.value_or(qsizetype(made.size()) - 1);
        QVERIFY2(at >= 0 && at < qsizetype(made.size()), (why + ": no such pipeline").constData());
        ScriptedPipeline *pipeline = made[std::size_t(at)].pipeline;
        QVERIFY2(pipeline, (why + ": that pipeline is gone").constData());

        if (what == u"sample") {
            const MediaPipeline::Sample last = pipeline->sample();
            const qint64 now = steadyNs() + m_offsetNs;
            const std::optional<qint64> position = amount(value, last.positionMs + (now - last.atNs) / 1'000'000);
            QVERIFY2(position, why.constData());
            return pipeline->report(MediaPipeline::Sample{*position, kDurationMs, now});
        }
        if (const auto state = valueNamed(kStates, value); what == u"state" && state)
            return pipeline->report(*state);
        if (const auto status = valueNamed(kStatuses, value); what == u"status" && status)
            return pipeline->report(*status);
        if (const auto error = valueNamed(kErrors, value); what == u"error" && error)
            return pipeline->report(*error);
        QFAIL((why + ": no such value").constData());
    }

    const QTemporaryDir &m_dir;
    qint64 m_offsetNs = 0;
    ScriptedPipelines m_made;
    Playback m_playback;
    StatusTicks m_ticks;
    QSignalSpy m_tickSpy;
    QElapsedTimer m_time;
    QStringList m_modes;
    std::vector<qint64> m_tickTimesMs;
    qsizetype m_ticksBeforeLastStep = 0;
    qint64 m_lastStepEndMs = 0;
    qint64 m_furthest = std::numeric_limits<qint64>::min();
};

} // namespace

class PlaybackTableTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void table_data();
    void table();

private:
    QTemporaryDir m_dir;
};

void PlaybackTableTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Never decoded: the scripted pipeline stands in for the one that would.
    for (const char *name : {"a.wav", "b.wav"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("RIFF") == 4);
    }
}

void PlaybackTableTest::table_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("modes");
    QTest::addColumn<QStringList>("pipelines");
    for (const Row &row : kRows) {
        QStringList pipelines;
        for (const QString &pipeline : QString::fromLatin1(row.pipelines).split(u'|', Qt::SkipEmptyParts))
            pipelines << pipeline.trimmed();
        QTest::newRow(row.name) << QString::fromLatin1(row.script) << QString::fromLatin1(row.mode)
                                << QString::fromLatin1(row.failure) << row.started << row.ticks
                                << QString::fromLatin1(row.modes) << pipelines;
    }
}

void PlaybackTableTest::table()
{
    QFETCH(QString, script);
    QFETCH(QString, mode);
    QFETCH(QString, failure);
    QFETCH(bool, started);
    QFETCH(int, ticks);
    QFETCH(QString, modes);
    QFETCH(QStringList, pipelines);

    Run run(m_dir);
    for (const QString &step : script.split(u';', Qt::SkipEmptyParts)) {
        run.step(step.trimmed());
        if (QTest::currentTestFailed())
            return;
    }
    run.settle();

    QCOMPARE(nameOf(kModes, run.playback().mode()), mode);
    QCOMPARE(nameOf(kFailures, run.playback().failure()), failure);
    QCOMPARE(run.playback().hasStarted(), started);
    if (ticks != kAnyTicks)
        QCOMPARE(run.ticks(), qsizetype(ticks));
    QCOMPARE(run.modes(), modes);
    QCOMPARE(run.pipelines(), pipelines);
}

QTEST_GUILESS_MAIN(PlaybackTableTest)
#include "tst_playback_table.moc"
