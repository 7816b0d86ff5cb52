// The WAV check alone: which headers pass, byte by byte, and files too large to read in one go.
#include "WavBytes.h"
#include "WavFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vornika;
using namespace vornika::testing;

// Registers WavProblem with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(vornika::WavProblem)

class WavFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void header_data();
    void header();
    void statedFileSizeBoundsEveryChunk();
    void metadataLargerThanAFirstReadComesBeforeTheFormat();
};

void WavFileTest::header_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WavProblem>("problem");
    QTest::addColumn<int>("channels"); // checked when the header passes

    // With default fields the fmt chunk is 8 header bytes plus a 16-byte body, 24 bytes. The rows
    // below that compute RIFF sizes rely on this.
    const QByteArray fmt = chunk("fmt ", fmtBody({}));
    const QByteArray data = chunk("data", silence(800));
    const auto stereo24 = FormatFields{.channels = 2, .rate = 44100, .bits = 24};
    const auto float32 = FormatFields{.tag = 3, .rate = 48000, .bits = 32};

    // The defaults give one channel of 16-bit samples, so one frame is 2 bytes; the "16-bit float"
    // and "data shorter than a frame" rows depend on this.
    QTest::newRow("plain PCM") << riff({fmt, data}) << WavProblem::None << 1;
    QTest::newRow("8-bit") << riff({chunk("fmt ", fmtBody({.bits = 8})), data}) << WavProblem::None << 1;
    QTest::newRow("24-bit stereo") << riff({chunk("fmt ", fmtBody(stereo24)), chunk("data", silence(600))})
                                   << WavProblem::None << 2;
    QTest::newRow("32-bit float") << riff({chunk("fmt ", fmtBody(float32)), data}) << WavProblem::None << 1;
    QTest::newRow("eight channels") << riff({chunk("fmt ", fmtBody({.channels = 8})), data}) << WavProblem::None << 8;
    // A chunk before fmt is stepped over by its stated size rather than refused.
    QTest::newRow("LIST before fmt") << riff({chunk("LIST", QByteArray("INFOISFT") + le32(6) + "tests\0"), fmt, data})
                                     << WavProblem::None << 1;
    // A chunk of odd size is followed by one pad byte, so the next chunk header starts at an even
    // offset.
    QTest::newRow("odd chunk padded") << riff({chunk("note", "abc"), fmt, data}) << WavProblem::None << 1;
    // Without the pad byte, the fmt chunk's header is read one byte early and the file is refused.
    QTest::newRow("odd chunk unpadded") << riff({chunk("note", "abc", -1, false), fmt, data}) << WavProblem::NotWave << 0;
    QTest::newRow("extensible PCM") << riff({chunk("fmt ", extensibleFmtBody(stereo24, 1)), chunk("data", silence(600))})
                                    << WavProblem::None << 2;
    QTest::newRow("extensible float") << riff({chunk("fmt ", extensibleFmtBody(float32, 3)), data}) << WavProblem::None << 1;
    // These three pass a look at the plain tag alone, and the pipeline then fails on them.
    QTest::newRow("extensible without sub-format") << riff({chunk("fmt ", fmtBody({.tag = 0xFFFE})), data})
                                                   << WavProblem::NotWave << 0;
    QTest::newRow("extensible MP3") << riff({chunk("fmt ", extensibleFmtBody({}, 0x55)), data}) << WavProblem::NotWave << 0;
    // Tag 3 with the default 16 bits: float is accepted only at 32 bits, as in the "32-bit float"
    // row.
    QTest::newRow("16-bit float") << riff({chunk("fmt ", fmtBody({.tag = 3})), data}) << WavProblem::NotWave << 0;
    // The pipeline ends such a file at once, playing nothing and reporting nothing.
    QTest::newRow("byte rate 0") << riff({chunk("fmt ", fmtBody({.byteRate = 0})), data}) << WavProblem::NotWave << 0;
    // A mono 16-bit frame is 2 bytes, so a stated block alignment of 4 contradicts the other
    // fields.
    QTest::newRow("block size wrong") << riff({chunk("fmt ", fmtBody({.blockAlign = 4})), data}) << WavProblem::NotWave << 0;
    QTest::newRow("mu-law") << riff({chunk("fmt ", fmtBody({.tag = 7, .bits = 8})), data}) << WavProblem::NotWave << 0;
    // Block alignment is set to 2 so that only the bit depth is at fault.
    QTest::newRow("12-bit") << riff({chunk("fmt ", fmtBody({.bits = 12, .blockAlign = 2})), data})
                            << WavProblem::NotWave << 0;
    QTest::newRow("zero channels") << riff({chunk("fmt ", fmtBody({.channels = 0})), data}) << WavProblem::NotWave << 0;
    QTest::newRow("nine channels") << riff({chunk("fmt ", fmtBody({.channels = 9})), data}) << WavProblem::NotWave << 0;
    QTest::newRow("zero rate") << riff({chunk("fmt ", fmtBody({.rate = 0})), data}) << WavProblem::NotWave << 0;
    // 14 of the 16 body bytes, so the fmt chunk is too short to hold the fields.
    QTest::newRow("short fmt") << riff({chunk("fmt ", fmtBody({}).left(14)), data}) << WavProblem::NotWave << 0;
    QTest::newRow("data before fmt") << riff({data, fmt}) << WavProblem::NotWave << 0;
    QTest::newRow("no data") << riff({fmt}) << WavProblem::NotWave << 0;
    QTest::newRow("empty data") << riff({fmt, chunk("data", {})}) << WavProblem::NotWave << 0;
    QTest::newRow("data shorter than a frame") << riff({fmt, chunk("data", QByteArray(1, '\0'))}) << WavProblem::NotWave << 0;
    // The third argument states a size of 801, one byte more than the 800 that follow.
    QTest::newRow("data past the end") << riff({fmt, chunk("data", silence(800), 801)}) << WavProblem::NotWave << 0;
    QTest::newRow("data size absurd") << riff({fmt, chunk("data", silence(800), 0xFFFFFFFF)}) << WavProblem::NotWave << 0;
    QTest::newRow("chunk size absurd") << riff({chunk("LIST", "INFO", 0xFFFFFFF0), fmt, data}) << WavProblem::NotWave << 0;
    // 4 for "WAVE" + 24 for fmt + 808 for data is the exact 836 bytes. A stated size one byte
    // larger still passes, as the allowance for a pad byte.
    QTest::newRow("RIFF one pad byte over") << riff({fmt, chunk("data", silence(800))}, 4 + 24 + 808 + 1) << WavProblem::None << 1;
    // Two bytes over the true size is more than a pad byte and is refused.
    QTest::newRow("RIFF two bytes over") << riff({fmt, chunk("data", silence(800))}, 4 + 24 + 808 + 2) << WavProblem::NotWave << 0;
    QTest::newRow("RIFF size absurd") << riff({fmt, data}, 0xFFFFFFFF) << WavProblem::NotWave << 0;
    // A stated RIFF size of 3 cannot even cover the 4-byte form type.
    QTest::newRow("RIFF size too small") << riff({fmt, data}, 3) << WavProblem::NotWave << 0;
    QTest::newRow("not WAVE") << QByteArray("RIFF") + le32(4) + "AVI " << WavProblem::NotWave << 0;
    QTest::newRow("header cut in fmt") << riff({fmt, data}).left(30) << WavProblem::NotWave << 0;
    // Eleven bytes is less than the 12-byte RIFF header.
    QTest::newRow("header cut at 11 bytes") << riff({fmt, data}).left(11) << WavProblem::NotWave << 0;
    // Only a wholly empty input reports Empty; every other failure above is NotWave.
    QTest::newRow("nothing") << QByteArray() << WavProblem::Empty << 0;
}

void WavFileTest::header()
{
    QFETCH(QByteArray, bytes);
    QFETCH(WavProblem, problem);
    QFETCH(int, channels);
    // Here the whole file is in memory, so the file size passed is the length of the bytes.
    const WavCheck check = parseWavHeader(bytes, bytes.size());
    QCOMPARE(check.problem, problem);
    if (problem == WavProblem::None) {
        QCOMPARE(check.format.channels, channels);
        // A passing header must also report at least one data byte; empty data was refused above.
        QVERIFY(check.format.dataBytes > 0);
    }
}

void WavFileTest::statedFileSizeBoundsEveryChunk()
{
    // A header read from a file that was cut after it: the sizes it states are held against the file.
    const QByteArray whole = riff({chunk("fmt ", fmtBody({})), chunk("data", silence(800))});
    // The first 44 bytes are the 12-byte RIFF header, the 24-byte fmt chunk and the data chunk
    // header. With the true size of 844, the 800 data bytes fit within the file.
    QCOMPARE(parseWavHeader(whole.left(44), whole.size()).problem, WavProblem::None);
    // Told the file is only 44 bytes long, the data chunk's stated 800 bytes lie past its end.
    QCOMPARE(parseWavHeader(whole.left(44), 44).problem, WavProblem::NotWave);
    QCOMPARE(parseWavHeader(whole.left(44), whole.size()).format.dataBytes, 800);
}

void WavFileTest::metadataLargerThanAFirstReadComesBeforeTheFormat()
{
    // Tag writers put a picture or long notes in a chunk before the format.
    const QByteArray bytes = riff({chunk("LIST", QByteArray("INFO") + silence(300'000)), chunk("fmt ", fmtBody({})),
                                   chunk("data", silence(8000))});
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("tagged.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    // Reads from the file rather than from memory, so the chunk walk must go beyond the bytes a
    // first read brings in.
    const WavCheck check = checkWavFile(file.fileName());
    QCOMPARE(check.problem, WavProblem::None);
    QCOMPARE(check.format.dataBytes, 8000);
}

QTEST_GUILESS_MAIN(WavFileTest)
#include "tst_wav_file.moc"
