// The placeholder recordings written beside the programs: valid WAV files the player accepts,
// silent but for a soft chime where each cue begins, lasting a while past the last cue.
#include "Catalogue.h"
#include "PlaceholderRecording.h"
#include "ProgramList.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMediaPlayer>
#include <QTest>
#include <QUrl>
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

quint16 u16(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 u32(const QByteArray &bytes, qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }

// The bodies of a RIFF WAVE file's chunks by id; empty unless the file is laid out whole, each
// chunk within the size its RIFF header states, which is the file's own.
using Chunks = QMap<QByteArray, QByteArray>;
Chunks chunksOf(const QByteArray &bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.sliced(8, 4) != "WAVE"
        || u32(bytes, 4) != bytes.size() - 8)
        return {};
    Chunks chunks;
    for (qsizetype at = 12; at < bytes.size();) {
        const qsizetype size = at + 8 <= bytes.size() ? u32(bytes, at + 4) : bytes.size();
        if (at + 8 + size > bytes.size())
            return {};
        chunks.insert(bytes.sliced(at, 4), bytes.sliced(at + 8, size));
        at += 8 + size + size % 2;
    }
    return chunks;
}

struct Recording {
    const SurahContent *content;
    QString path;
};

// The content set of a built program, and where its recording lies.
Recording recordingBeside(const QString &programPath)
{
    const QFileInfo program(programPath);
    const SurahContent *content = contentSetByTitle(program.fileName().toStdU16String());
    if (!content)
        return {};
    return {content, program.dir().filePath(QString::fromLatin1(content->audioFile))};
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
        const auto [content, path] = recordingBeside(programPath);
        QVERIFY2(content, "the program has no content set");

        // One 16-bit PCM channel; the samples in the last chunk, to the end of the file.
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        const Chunks chunks = chunksOf(bytes);
        QVERIFY(chunks.contains("fmt ") && chunks.contains("data"));
        const QByteArray format = chunks.value("fmt ");
        QCOMPARE(format.size(), 16);
        QCOMPARE(u16(format, 0), 1); // PCM
        QCOMPARE(u16(format, 2), 1);
        const int rate = int(u32(format, 4));
        QCOMPARE(u32(format, 8), quint32(rate * 2));
        QCOMPARE(u16(format, 12), 2);
        QCOMPARE(u16(format, 14), 16);
        const QByteArray data = chunks.value("data");
        QVERIFY(bytes.endsWith(data));
        std::vector<std::int16_t> samples(std::size_t(data.size() / 2));
        qFromLittleEndian<std::int16_t>(data.constData(), qsizetype(samples.size()), samples.data());
        verifyChimes(samples, rate, marksOf(content->cues));
    }

    // The media pipeline takes the file as long as its samples last and plays it to its end.
    void thePipelinePlaysItThrough_data() { addProgramRows("programPath"); }

    void thePipelinePlaysItThrough()
    {
        QFETCH(QString, programPath);
        const auto [content, path] = recordingBeside(programPath);
        QVERIFY2(content, "the program has no content set");
        const std::vector<std::int32_t> marks = cueMarks(content->cues);
        const qint64 lengthMs = *std::max_element(marks.begin(), marks.end()) + kPlaceholderTailMs;

        QMediaPlayer player;
        QAudioOutput audio;
        player.setAudioOutput(&audio);
        player.setSource(QUrl::fromLocalFile(path));
        QTRY_COMPARE_WITH_TIMEOUT(player.mediaStatus(), QMediaPlayer::LoadedMedia, 10000);
        QVERIFY2(qAbs(player.duration() - lengthMs) <= 10, qPrintable(QString::number(player.duration())));
        player.setPosition(lengthMs - 300);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.mediaStatus(), QMediaPlayer::EndOfMedia, 10000);
        QCOMPARE(player.error(), QMediaPlayer::NoError);
        QVERIFY2(player.position() >= lengthMs - 100, qPrintable(QString::number(player.position())));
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
