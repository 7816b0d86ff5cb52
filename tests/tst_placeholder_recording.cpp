// The placeholder recordings written beside the programs: valid WAV files the player accepts,
// silent but for a soft chime where each cue begins, lasting a while past the last cue.
#include "Catalogue.h"
#include "PlaceholderRecording.h"
#include "ProgramList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>

using namespace vornika;

namespace {

// Bounds of our own, looser than the generator's: a chime is over within this time of its mark,
// and its first moments are clearly audible yet far from full scale.
constexpr int kChimeAtMostMs = 500;
constexpr int kOnsetMs = 100;
constexpr double kOnsetRmsAtLeast = 1000;
constexpr int kPeakAtMost = 16384;

// When each cue begins: the basmala's Below cue from the start, every Above cue at its threshold.
QList<int> marksOf(std::span<const VerseCue> cues)
{
    QList<int> marks;
    for (const VerseCue &cue : cues)
        marks.append(cue.comparison == Comparison::Below ? 0 : int(cue.threshold));
    return marks;
}

void verifyChimes(std::span<const std::int16_t> samples, int rate, const QList<int> &marks)
{
    QVERIFY(!marks.isEmpty());
    const auto at = [rate](int ms) { return qsizetype(std::int64_t(ms) * rate / 1000); };
    const int last = *std::max_element(marks.begin(), marks.end());
    QCOMPARE(qsizetype(samples.size()), at(last + kPlaceholderTailMs));

    const auto peak = [&](qsizetype from, qsizetype to) {
        int most = 0;
        for (qsizetype i = from; i < to; ++i)
            most = std::max(most, std::abs(int(samples[i])));
        return most;
    };
    QVERIFY(peak(0, samples.size()) <= kPeakAtMost);

    for (qsizetype m = 0; m < marks.size(); ++m) {
        const qsizetype start = at(marks[m]);
        double energy = 0;
        for (qsizetype i = start; i < start + at(kOnsetMs); ++i)
            energy += double(samples[i]) * samples[i];
        const double rms = std::sqrt(energy / double(at(kOnsetMs)));
        QVERIFY2(rms >= kOnsetRmsAtLeast, qPrintable(QStringLiteral("no chime at %1 ms").arg(marks[m])));

        // Silence from the end of this chime up to the next mark, or to the end of the file.
        const qsizetype quietFrom = at(marks[m] + kChimeAtMostMs);
        const qsizetype quietTo = m + 1 < marks.size() ? at(marks[m + 1]) : samples.size();
        if (quietFrom < quietTo)
            QVERIFY2(peak(quietFrom, quietTo) == 0,
                     qPrintable(QStringLiteral("sound between %1 ms and the next mark").arg(marks[m])));
    }
}

} // namespace

class tst_PlaceholderRecording : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void besideEachProgram_data() { addProgramRows("programPath"); }

    void besideEachProgram()
    {
        QFETCH(QString, programPath);
        const QFileInfo program(programPath);
        const SurahContent *content = contentSetByTitle(program.fileName().toStdU16String());
        QVERIFY2(content, "the program has no content set");
        const QString path = program.dir().filePath(QString::fromLatin1(content->audioFile));

        // The plainest WAV there is: one 16-bit PCM channel, a 44-byte header, the samples to the end.
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() > 44);
        const auto u16 = [&bytes](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        const auto u32 = [&bytes](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        QCOMPARE(bytes.first(4), QByteArray("RIFF"));
        QCOMPARE(qsizetype(u32(4)), bytes.size() - 8);
        QCOMPARE(bytes.sliced(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), 16u);
        QCOMPARE(u16(20), 1); // PCM
        QCOMPARE(u16(22), 1);
        const int rate = int(u32(24));
        QCOMPARE(u32(28), quint32(rate * 2));
        QCOMPARE(u16(32), 2);
        QCOMPARE(u16(34), 16);
        QCOMPARE(bytes.sliced(36, 4), QByteArray("data"));
        const qsizetype dataBytes = u32(40);
        QCOMPARE(dataBytes, bytes.size() - 44);
        std::vector<std::int16_t> samples(std::size_t(dataBytes / 2));
        qFromLittleEndian<std::int16_t>(bytes.constData() + 44, qsizetype(samples.size()), samples.data());
        verifyChimes(samples, rate, marksOf(content->cues));
    }

    // A set with the basmala cue alone: one chime at the start and the tail after it.
    void basmalaOnly()
    {
        constexpr VerseCue cues[] = {{Comparison::Below, kBasmalaThreshold, u"x"}};
        verifyChimes(placeholderRecording(cues, 8000), 8000, marksOf(cues));
    }
};

QTEST_GUILESS_MAIN(tst_PlaceholderRecording)
#include "tst_placeholder_recording.moc"
