// The plain rules under the windows: the cue walk, the position conversion, the recording's
// path and the drag arithmetic.
#include "CueWalk.h"
#include "Drag.h"
#include "MarkTick.h"
#include "RecitationPath.h"
#include "StallWatch.h"
#include "SurahContent.h"
#include "Texts.h"
#include "Twips.h"

#include <QTest>

#include <limits>
#include <vector>

using namespace vornika;

namespace {

// Runs one tick at fixed positions and returns the cue indices written, in order.
std::vector<int> tick(const SurahContent &content, std::vector<QVariant> reads)
{
    std::vector<int> writes;
    std::size_t next = 0;
    // The reader hands out the given positions one per call and keeps returning the last one once
    // the list runs out, so a single position such as {5000} answers all six reads of a walk.
    walkCues(
        content.cues,
        [&] { return reads[std::min(next++, reads.size() - 1)]; },
        [&](std::size_t cue) { writes.push_back(int(cue)); });
    return writes;
}

// Offers the Left, setLeft, Top and setTop calls that dragMove makes on a window, and logs each as
// a letter, lower case for a read and upper case for a write, so a test can check their order.
struct FakeWindow {
    float left = 0;
    float top = 0;
    std::vector<char> calls;
    float Left()
    {
        calls.push_back('l');
        return left;
    }
    void setLeft(float v)
    {
        calls.push_back('L');
        left = v;
    }
    float Top()
    {
        calls.push_back('t');
        return top;
    }
    void setTop(float v)
    {
        calls.push_back('T');
        top = v;
    }
};

} // namespace

// Qt Test runs each private slot as one test, and a slot ending in _data fills the rows for the
// slot of the same name without that ending.
class RulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cueWalkAtFixedPosition_data();
    void cueWalkAtFixedPosition();
    void cueWalkReadsAfreshForEveryCue();
    void cueWalkStopsAtAPositionThatDoesNotConvert();
    void positionConversion_data();
    void positionConversion();
    void wendaloTextsKeepEveryMark();
    void recitationPath_data();
    void recitationPath();
    void twips();
    void drag_data();
    void drag();
    void dragReadsTopAfterSettingLeft();
    void nextMarkTick_data();
    void nextMarkTick();
    void stallWatch_data();
    void stallWatch();
};

// The rows show the walk's rule at one fixed position: cue 0 is written only while the position is
// below 2180, and each later cue only once the position is strictly past its mark, so 10000 writes
// cues 1 and 2 and stops short of cue 3.
void RulesTest::cueWalkAtFixedPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<std::vector<int>>("writes");
    using W = std::vector<int>;
    QTest::newRow("0, before any file") << 0 << W{0};
    QTest::newRow("negative counts as below") << -5000 << W{0};
    QTest::newRow("just below the basmala mark") << 2179 << W{0};
    // 2180 is the first position that no longer writes cue 0, so that comparison is strict.
    QTest::newRow("exactly 2180 passes nothing") << 2180 << W{};
    QTest::newRow("between the marks passes nothing") << 3000 << W{};
    QTest::newRow("exactly the first verse mark passes nothing") << 4500 << W{};
    // 4501 is the first position past cue 1's mark of 4500.
    QTest::newRow("one past the first verse mark") << 4501 << W{1};
    QTest::newRow("10000 passes verses 2 and 3") << 10000 << W{1, 2};
    // 32000 leaves the last cue unwritten, and only 32001 passes it, writing all five later cues.
    QTest::newRow("exactly 32000 stops at verse 5") << 32000 << W{1, 2, 3, 4};
    QTest::newRow("past the last mark") << 32001 << W{1, 2, 3, 4, 5};
    // The extremes of int behave like any large or negative position, with no wrap-around.
    QTest::newRow("far past the last mark") << std::numeric_limits<int>::max() << W{1, 2, 3, 4, 5};
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << W{0};
}

void RulesTest::cueWalkAtFixedPosition()
{
    QFETCH(int, position);
    QFETCH(std::vector<int>, writes);
    // One read serves every cue here, because tick repeats the last given position.
    QCOMPARE(tick(kWendalo, {QVariant(position)}), writes);
}

void RulesTest::cueWalkReadsAfreshForEveryCue()
{
    // The position moves on during one walk: each cue sees its own read, so verse 5 passes while
    // verse 4 did not, and the basmala was written before the later verses.
    std::vector<QVariant> reads{1000, 4600, 9600, 15000, 20500, 20500};
    // Traced: 1000 is below 2180, so cue 0 is written; 4600 passes 4500 for cue 1; 9600 passes cue
    // 2's mark; 15000 leaves cue 3; and 20500 passes cue 4 but not cue 5's 32000.
    QCOMPARE(tick(kWendalo, reads), (std::vector<int>{0, 1, 2, 4}));

    // A jump back to the start between reads still writes the basmala first, then nothing.
    reads = {100, 100, 100, 100, 100, 100};
    // 100 stays below every later mark, so only cue 0 is written.
    QCOMPARE(tick(kWendalo, reads), (std::vector<int>{0}));

    // Counting shows the walk reads exactly once per cue when every read converts: six reads, of
    // 1000 to 6000, for six cues.
    int readCount = 0;
    walkCues(
        kWendalo.cues, [&] { return QVariant(++readCount * 1000); }, [](std::size_t) {});
    QCOMPARE(readCount, int(kWendalo.cues.size()));
}

void RulesTest::cueWalkStopsAtAPositionThatDoesNotConvert()
{
    // The third read is out of range: cues 1 and 2 are already written, nothing after.
    const std::vector<QVariant> reads{1000, 5000, QVariant(1e12), 40000, 40000, 40000};
    std::vector<int> writes;
    std::size_t next = 0;
    // Unlike tick, this reader indexes the list directly, and next counts the reads the walk made.
    const bool finished = walkCues(
        kWendalo.cues, [&] { return reads[next++]; }, [&](std::size_t cue) { writes.push_back(int(cue)); });
    // walkCues reports false when a read cannot be turned into a position.
    QVERIFY(!finished);
    // Three reads means the walk stops at the failing read and makes none for the cues after it.
    QCOMPARE(next, std::size_t(3));
    // 1000 writes cue 0 and 5000 writes cue 1, and the failed third read writes nothing.
    QCOMPARE(writes, (std::vector<int>{0, 1}));
}

// toInt32Position gives an empty optional when a value cannot become an int, turns an empty
// QVariant into 0, and rounds fractions to the nearest whole number, with halves going to the even
// neighbour.
void RulesTest::positionConversion_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QVariant() << true << 0;
    QTest::newRow("int") << QVariant(4500) << true << 4500;
    QTest::newRow("long long") << QVariant(qlonglong(32001)) << true << 32001;
    // 1 shifted left by 31 is 2147483648, one past the largest int, so it is refused.
    QTest::newRow("long long too large") << QVariant(qlonglong(1) << 31) << false << 0;
    // The expected value is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // in int, so negating it would not give an int.
    QTest::newRow("long long most negative") << QVariant(qlonglong(-2147483648LL)) << true << -2147483647 - 1;
    QTest::newRow("fraction down") << QVariant(4500.4) << true << 4500;
    QTest::newRow("fraction up") << QVariant(4500.6) << true << 4501;
    QTest::newRow("half to even, down") << QVariant(4500.5) << true << 4500;
    QTest::newRow("half to even, up") << QVariant(4501.5) << true << 4502;
    QTest::newRow("negative half to even") << QVariant(-2.5) << true << -2;
    // A fraction of .4 rounds down to 2147483647, the largest int, so the value still converts.
    QTest::newRow("largest that rounds in range") << QVariant(2147483647.4) << true << 2147483647;
    // Halves go to even, so 2147483647.5 rounds to 2147483648, which no longer fits.
    QTest::newRow("half past the largest") << QVariant(2147483647.5) << false << 0;
    QTest::newRow("not a number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << false << 0;
    QTest::newRow("infinite") << QVariant(std::numeric_limits<double>::infinity()) << false << 0;
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << false << 0;
}

void RulesTest::positionConversion()
{
    QFETCH(QVariant, value);
    QFETCH(bool, converts);
    QFETCH(int, expected);
    const auto position = toInt32Position(value);
    QCOMPARE(position.has_value(), converts);
    // Rows that do not convert carry 0 in the expected column, and it is compared only when a
    // value came back.
    if (converts)
        QCOMPARE(*position, expected);
}

// Checks Wendalo's six texts by code unit: the first and last against the shared texts, then the
// last three units of cue 4, then what stands before each shadda.
void RulesTest::wendaloTextsKeepEveryMark()
{
    const auto &cues = kWendalo.cues;
    QCOMPARE(cues.size(), std::size_t(6));
    QVERIFY(cues.front().text == texts::kBasmala);
    QVERIFY(cues.back().text == texts::kClosingFormula);
    // Verse 5 ends with a kasratan and two kasras, all kept.
    const std::u16string_view verse5 = cues[4].text;
    // Guards the three reads from the end below, which index from size() - 3 onwards.
    QVERIFY(verse5.size() > 3);
    QCOMPARE(int(verse5[verse5.size() - 3]), 0x064D);
    QCOMPARE(int(verse5[verse5.size() - 2]), 0x0650);
    QCOMPARE(int(verse5[verse5.size() - 1]), 0x0650);
    // Every shadda stands before its vowel mark, never after one.
    for (const VerseCue &cue : cues)
        for (std::size_t i = 1; i < cue.text.size(); ++i)
            if (cue.text[i] == u'\u0651')
                QVERIFY2(cue.text[i - 1] < u'\u064B' || cue.text[i - 1] > u'\u0650',
                         "a vowel mark stands before a shadda");
}

// The rows show the joining rule: a separator is added between folder and file name unless the
// folder already ends with that same separator, and an empty folder yields the separator and the
// name alone.
void RulesTest::recitationPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");
    const QChar slash = QLatin1Char('/');
    const QChar backslash = QLatin1Char('\\');
    QTest::newRow("no final separator") << QStringLiteral("/opt/vornika") << slash
                                        << QStringLiteral("/opt/vornika/koraysh.wav");
    QTest::newRow("final separator kept single")
        << QStringLiteral("/opt/vornika/") << slash << QStringLiteral("/opt/vornika/koraysh.wav");
    // The root "/" already ends with the separator, so no second one is added.
    QTest::newRow("root") << QStringLiteral("/") << slash << QStringLiteral("/koraysh.wav");
    QTest::newRow("empty folder") << QString() << slash << QStringLiteral("/koraysh.wav");
    QTest::newRow("windows folder") << QStringLiteral("C:\\Quran") << backslash
                                    << QStringLiteral("C:\\Quran\\koraysh.wav");
    QTest::newRow("windows root") << QStringLiteral("C:\\") << backslash << QStringLiteral("C:\\koraysh.wav");
    QTest::newRow("empty folder on windows") << QString() << backslash << QStringLiteral("\\koraysh.wav");
    // A backslash ending a Linux folder name is part of the name, not a separator.
    QTest::newRow("backslash in a linux name")
        << QStringLiteral("/tmp/a\\") << slash << QStringLiteral("/tmp/a\\/koraysh.wav");
    // The trailing blank and the Arabic letters pass through untouched, with no trimming.
    QTest::newRow("arabic and blanks unchanged") << QStringLiteral(u"/home/ولد/برامج القرآن ") << slash
                                                 << QStringLiteral(u"/home/ولد/برامج القرآن /koraysh.wav");
}

void RulesTest::recitationPath()
{
    QFETCH(QString, folder);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    // The separator is passed in, so the slash rows and the backslash rows both run on any host.
    QCOMPARE(vornika::recitationPath(folder, u"koraysh.wav", separator), expected);
}

// Each value here equals the twips divided by 15 and rounded to the nearest pixel: 5760 / 15 =
// 384, 7 / 15 ≈ 0.47 gives 0, 8 / 15 ≈ 0.53 gives 1, and -8 rounds symmetrically to -1.
void RulesTest::twips()
{
    QCOMPARE(twipsToPixels(5760), 384);
    QCOMPARE(twipsToPixels(4935), 329);
    QCOMPARE(twipsToPixels(7), 0);
    QCOMPARE(twipsToPixels(8), 1);
    QCOMPARE(twipsToPixels(-8), -1);
    // twipsRect converts each of its four values on its own, so 120, 720, 5535 and 3255 give 8,
    // 48, 369 and 217 as x, y, width and height.
    QCOMPARE(twipsRect(120, 720, 5535, 3255), QRect(8, 48, 369, 217));
    // A whole pixel count survives the round trip through twips unchanged.
    QCOMPARE(twipsToPixels(pixelsToTwips(123.0F)), 123);
}

// Each row starts from a window at (3000, 2000) and checks one dragMove. Button 0 stores the
// pointer as the anchor. Button 1 alone shifts the window by the pointer's offset from the anchor.
// Any other button value changes nothing, even one that includes 1.
void RulesTest::drag_data()
{
    QTest::addColumn<bool>("anchored"); // a move with no button was seen first
    QTest::addColumn<int>("button");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("grabX");
    QTest::addColumn<float>("grabY");
    // Start: window at (3000, 2000), anchors at (600, 450) when anchored.
    QTest::newRow("no button stores anchors, window stays")
        << true << 0 << 900.0F << 750.0F << 3000.0F << 2000.0F << 900.0F << 750.0F;
    // 900 - 600 = 300 added to 3000 gives 3300, and 300 - 450 = -150 added to 2000 gives 1850,
    // while the anchors stay at (600, 450).
    QTest::newRow("left button moves by the pointer's way")
        << true << 1 << 900.0F << 300.0F << 3300.0F << 1850.0F << 600.0F << 450.0F;
    QTest::newRow("right button does nothing")
        << true << 2 << 900.0F << 300.0F << 3000.0F << 2000.0F << 600.0F << 450.0F;
    QTest::newRow("middle button does nothing")
        << true << 4 << 900.0F << 300.0F << 3000.0F << 2000.0F << 600.0F << 450.0F;
    QTest::newRow("left and right do nothing")
        << true << 3 << 900.0F << 300.0F << 3000.0F << 2000.0F << 600.0F << 450.0F;
    QTest::newRow("all three do nothing") << true << 7 << 900.0F << 300.0F << 3000.0F << 2000.0F << 600.0F << 450.0F;
    // With no anchor stored, the offset is the pointer itself: 3000 + 900 = 3900 and 2000 + 300 =
    // 2300, and no anchor is stored afterwards.
    QTest::newRow("never anchored counts as 0") << false << 1 << 900.0F << 300.0F << 3900.0F << 2300.0F << 0.0F << 0.0F;
    // -5000 - 600 + 3000 = -2600 and -9000 - 450 + 2000 = -7450, so nothing holds the window on
    // the screen.
    QTest::newRow("off the screen is allowed")
        << true << 1 << -5000.0F << -9000.0F << -2600.0F << -7450.0F << 600.0F << 450.0F;
}

void RulesTest::drag()
{
    QFETCH(bool, anchored);
    QFETCH(int, button);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(float, grabX);
    QFETCH(float, grabY);
    DragAnchors anchors;
    FakeWindow window{3000, 2000, {}};
    // The anchoring move uses button 0 at (600, 450), the anchors that every anchored row expects.
    if (anchored)
        dragMove(anchors, 0, 600, 450, window);
    window.calls.clear();
    dragMove(anchors, button, x, y, window);
    QCOMPARE(window.left, left);
    QCOMPARE(window.top, top);
    QCOMPARE(anchors.grabX.value_or(0.0F), grabX);
    QCOMPARE(anchors.grabY.value_or(0.0F), grabY);
    // Anchors exist afterwards only if an anchoring move ran, either before this call or as this
    // call.
    QCOMPARE(anchors.grabX.has_value(), anchored || button == 0);
}

// dragMove reads and writes left before it reads top, and a move with no button leaves the window
// untouched and sets only the anchors.
void RulesTest::dragReadsTopAfterSettingLeft()
{
    DragAnchors anchors;
    FakeWindow window;
    // A first move with button 1 and no anchors still moves the window: it reads left, writes it,
    // then reads top and writes it.
    dragMove(anchors, 1, 10, 10, window);
    QCOMPARE(window.calls, (std::vector<char>{'l', 'L', 't', 'T'}));
    window.calls.clear();
    dragMove(anchors, 0, 10, 10, window);
    QVERIFY(window.calls.empty());
}

// The rows follow one rule: the target is 2 ms past the first mark the last tick has not gone
// beyond, and the delay is the time from the position to that target, never below 0. For example,
// from 480 the target is 502, giving 22; a last tick of 501 skips mark 500 and aims at 1502,
// giving 1001.
void RulesTest::nextMarkTick_data()
{
    QTest::addColumn<qint64>("lastTick");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("delay"); // -1: no tick is due
    QTest::newRow("from the start, the first mark") << qint64(0) << qint64(0) << qint64(502);
    QTest::newRow("on the way to a mark") << qint64(0) << qint64(480) << qint64(22);
    QTest::newRow("exactly at a mark, just past it") << qint64(0) << qint64(500) << qint64(2);
    QTest::newRow("passed since the last tick, at once") << qint64(499) << qint64(505) << qint64(0);
    QTest::newRow("a tick at the mark still owes its crossing") << qint64(500) << qint64(500) << qint64(2);
    QTest::newRow("a tick past the mark looks to the next") << qint64(501) << qint64(501) << qint64(1001);
    QTest::newRow("between marks, the later one") << qint64(900) << qint64(950) << qint64(552);
    QTest::newRow("at the last mark") << qint64(2500) << qint64(2500) << qint64(2);
    QTest::newRow("past the last mark, none") << qint64(2501) << qint64(2600) << qint64(-1);
    QTest::newRow("negative position, the first mark") << qint64(-40) << qint64(-40) << qint64(542);
}

void RulesTest::nextMarkTick()
{
    QFETCH(qint64, lastTick);
    QFETCH(qint64, position);
    QFETCH(qint64, delay);
    const std::vector<qint64> marks{500, 1500, 2500};
    const std::optional<qint64> due = nextMarkTickDelay(marks, lastTick, position);
    QCOMPARE(due.value_or(-1), delay);
    // With no marks, no tick is ever due.
    QVERIFY(nextMarkTickDelay({}, 0, 0) == std::nullopt);
}

// One look at the pipeline: when, loading or not, meant to be moving or not, at which position.
struct Look {
    // Milliseconds on the clock given to restart, which the test starts at 0.
    qint64 atMs;
    bool loading;
    bool moving;
    qint64 position;
};

// The rows show the watch's rules. While meant to be moving, a position that stands still for more
// than kStallMs is a stall, but exactly kStallMs is not. A pause never stalls, and a resume counts
// afresh from the resuming look. Loading stalls only once it has lasted longer than
// kLoadingBoundMs, moving or not.
void RulesTest::stallWatch_data()
{
    QTest::addColumn<std::vector<Look>>("looks");
    QTest::addColumn<int>("stalledAt"); // index of the first look that finds a stall; -1 none
    using L = std::vector<Look>;
    constexpr qint64 stall = StallWatch::kStallMs;
    constexpr qint64 load = StallWatch::kLoadingBoundMs;
    QTest::newRow("playing and moving") << L{{0, false, true, 0},
                                             {2000, false, true, 2000},
                                             {4000, false, true, 4000},
                                             {8000, false, true, 8000}}
                                        << -1;
    QTest::newRow("playing, standing just the bound")
        << L{{0, false, true, 0}, {100, false, true, 100}, {100 + stall, false, true, 100}} << -1;
    // The position last changed at 100, so 101 + kStallMs is one millisecond past the bound and
    // look 2 is the stall.
    QTest::newRow("playing, standing past the bound")
        << L{{0, false, true, 0}, {100, false, true, 100}, {101 + stall, false, true, 100}} << 2;
    // The standing time counts from restart(0), so kStallMs + 1 with position 0 is the first
    // stall.
    QTest::newRow("never moving from the start")
        << L{{0, false, true, 0}, {stall, false, true, 0}, {stall + 1, false, true, 0}} << 2;
    QTest::newRow("paused for long") << L{{0, false, true, 500},
                                          {100, false, false, 600},
                                          {100 + 2 * stall, false, false, 600}}
                                     << -1;
    QTest::newRow("resumed after a long pause starts afresh") << L{{0, false, false, 600},
                                                                   {10 * stall, false, true, 600},
                                                                   {11 * stall, false, true, 600},
                                                                   {11 * stall + 1, false, true, 600}}
                                                              << 3;
    QTest::newRow("loading within the bound")
        << L{{0, true, true, 0}, {load, true, true, 0}, {load + 100, false, true, 100}} << -1;
    QTest::newRow("loading past the bound") << L{{0, true, false, 0}, {load + 1, true, false, 0}} << 1;
}

void RulesTest::stallWatch()
{
    QFETCH(std::vector<Look>, looks);
    QFETCH(int, stalledAt);
    StallWatch watch;
    // Starts the watch at 0, so the first look already measures from there.
    watch.restart(0);
    int first = -1;
    // Stops feeding looks at the first stall, so stalledAt names only the first one.
    for (std::size_t i = 0; i < looks.size() && first < 0; ++i) {
        const Look &look = looks[i];
        if (watch.stalled(look.atMs, look.loading, look.moving, look.position))
            first = int(i);
    }
    QCOMPARE(first, stalledAt);
}

// Generates main with a Qt application that has no GUI, since none of these rules draws anything.
QTEST_GUILESS_MAIN(RulesTest)
#include "tst_rules.moc"
