// The position between samples of the pipeline: ahead only by the clock, never back while
// playing, never past a reset, the end, or a pipeline that is not yet running in real time.
#include "PositionEstimate.h"

#include <QTest>

using namespace vornika;

namespace {

// Turns milliseconds into nanoseconds, so a row can give step times in milliseconds while the
// estimate is fed nanoseconds; ms(3) is 3'000'000.
constexpr qint64 ms(qint64 n) { return n * 1'000'000; }

// One step: a sample (position, duration) at a time, a reset, or a read expected to give a value
// (-1: the estimate does not cover that time, so the pipeline must be asked).
struct Step {
    // A Reset step uses neither position nor duration. A Read step carries its expected value in
    // position.
    enum Kind { Sample, Reset, Read } kind;
    // This is the time of the step in nanoseconds. For a Reset it is 0 and steps() never looks at
    // it.
    qint64 atNs;
    // Positions are in milliseconds, as the rows show: 3 ms of clock after sample(100, 1100) reads
    // 1103.
    qint64 position = 0;
    qint64 duration = 0;
};

} // namespace

// Registers the vector type so that QTest::addColumn and QFETCH can carry a whole script of steps
// as one data row.
Q_DECLARE_METATYPE(std::vector<Step>)

class PositionEstimateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void steps_data();
    void steps();
};

void PositionEstimateTest::steps_data()
{
    QTest::addColumn<std::vector<Step>>("steps");
    // Duration defaults to 0. A sample's duration only matters where an end must stop the
    // estimate.
    const auto sample = [](qint64 t, qint64 p, qint64 d = 0) { return Step{Step::Sample, ms(t), p, d}; };
    const auto read = [](qint64 t, qint64 expected) { return Step{Step::Read, ms(t), expected, 0}; };
    const Step reset{Step::Reset, 0};

    QTest::newRow("one sample is not enough") << std::vector<Step>{sample(0, 1000), read(3, -1)};
    // Two samples 40 ms apart that both report 0 show no movement, so the estimate must not cover
    // the time after them.
    QTest::newRow("pipeline not yet moving") << std::vector<Step>{sample(0, 0), sample(40, 0), read(41, -1)};
    // A gain of 76 in 10 ms is faster than the clock, so the pipeline is not yet taken to run in
    // real time.
    QTest::newRow("pipeline jumping at start") << std::vector<Step>{sample(0, 0), sample(10, 76), read(11, -1)};
    QTest::newRow("advances with the clock")
        << std::vector<Step>{sample(0, 1000), sample(100, 1100), read(100, 1100), read(103, 1103), read(108, 1108)};
    // At 108 the estimate is 1108, but the sample says 1104. At 111 the sample would give 1107, so
    // the estimate holds at 1108. At 113 the sample gives 1109 and moves past it.
    QTest::newRow("a sample behind the clock holds, never back") << std::vector<Step>{sample(0, 1000),
                                                                                      sample(100, 1100),
                                                                                      read(108, 1108),
                                                                                      sample(108, 1104),
                                                                                      read(108, 1108),
                                                                                      read(111, 1108),
                                                                                      read(113, 1109)};
    // After the reset nothing is covered until new samples come. Those samples may restart at 0,
    // below the 5105 read before.
    QTest::newRow("a reset lets a seek go back") << std::vector<Step>{sample(0, 5000),
                                                                      sample(100, 5100),
                                                                      read(105, 5105),
                                                                      reset,
                                                                      read(106, -1),
                                                                      sample(106, 0),
                                                                      sample(206, 100),
                                                                      read(207, 101)};
    // A read 60 ms after position 34000 would give 34060, but it stops at the duration of 34000.
    QTest::newRow("never past the end") << std::vector<Step>{
        sample(0, 33900, 34000), sample(100, 34000, 34000), read(160, 34000)};
    // The last sample is at 100. A read 150 ms later is still covered, and one 151 ms later is
    // not.
    QTest::newRow("an old sample is not used")
        << std::vector<Step>{sample(0, 1000), sample(100, 1100), read(250, 1250), read(251, -1)};
}

void PositionEstimateTest::steps()
{
    QFETCH(std::vector<Step>, steps);
    PositionEstimate estimate;
    // Each row replays its steps in order on one fresh estimate, so every read sees only the
    // samples and resets before it.
    for (const Step &step : steps) {
        switch (step.kind) {
        case Step::Sample: estimate.sample(step.position, step.duration, step.atNs); break;
        case Step::Reset: estimate.reset(); break;
        case Step::Read:
            if (step.position < 0) {
                QVERIFY(!estimate.covers(step.atNs));
            } else {
                // Coverage is checked before at() is compared, so at() is only called for times
                // the estimate claims to cover.
                QVERIFY(estimate.covers(step.atNs));
                QCOMPARE(estimate.at(step.atNs), step.position);
            }
            break;
        }
    }
}

// No window is shown, so the GUI-less test main is enough.
QTEST_GUILESS_MAIN(PositionEstimateTest)
#include "tst_position_estimate.moc"
