// Every content set against the rules all sets share, its texts against their stored lengths,
// and the cue walk at the positions where each set's verses change.
#include "Catalogue.h"
#include "CueWalk.h"
#include "TestSupport.h"
#include "Texts.h"

#include <QTest>

#include <array>
#include <initializer_list>
#include <limits>
#include <utility>

using namespace vornika;

// Registering the pointer type lets the data columns and QFETCH carry a const SurahContent
// pointer; addColumn and QFETCH need this for any type Qt does not already know.
Q_DECLARE_METATYPE(const vornika::SurahContent *)

namespace {

// Turns a zero-based cue index into the one-based name used in failure messages, so index 0 reads
// "cue 1", matching the cue numbers in the data rows.
QString cueName(std::size_t index) { return QStringLiteral("cue %1").arg(index + 1); }

// The verse label's design-time text, before any cue has written it.
constexpr int kStartText = 0;
// Expected outcome for cueWalk rows where the writer must not be called at all; -1 cannot clash
// with a cue number, since those start at 1, nor with kStartText.
constexpr int kUnchanged = -1;
// The largest qint32 position lies past every mark in the data, so rows using it expect the set's
// last cue.
constexpr qint32 kFarBeyond = std::numeric_limits<qint32>::max();

// How distinctiveTexts places a feature in the stored text: Start as a prefix, End as a suffix,
// Inside as exactly one occurrence anywhere.
enum class Where { Start, End, Inside };

} // namespace

// Where needs its own registration to be used in addColumn<Where> and QFETCH.
Q_DECLARE_METATYPE(Where)

class CatalogueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogueHoldsEverySetOnce();
    // QTest runs each _data slot before its test slot and then runs the test once per row it
    // added.
    void invariants_data();
    void invariants();
    void distinctiveTexts_data();
    void distinctiveTexts();
    void cueWalk_data();
    void cueWalk();
};

// Checks allContentSets against a fixed list of thirteen in order, checks that each title looks up
// to that same object, and checks that no two sets name the same recording.
void CatalogueTest::catalogueHoldsEverySetOnce()
{
    // The comparison is by pointer and by position, so a set added, dropped or moved in the
    // catalogue fails here until this list matches.
    const std::array<const SurahContent *, 13> expected{&kWendalo,
                                                        &kHembrol,
                                                        &kIvrendo,
                                                        &kDovelin,
                                                        &kPavenor,
                                                        &kUlmarin,
                                                        &kBrenvola,
                                                        &kOrsanel,
                                                        &kFiderna,
                                                        &kLomberi,
                                                        &kQuinsara,
                                                        &kVaselund,
                                                        &kPeldora};
    const auto all = allContentSets();
    // The size check comes first; QCOMPARE returns from the test on failure, so the index loop
    // below never reads past either container.
    QCOMPARE(all.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(all[i], expected[i]);
        // Title lookup must give back the very object in the list, not an equal copy.
        QCOMPARE(contentSetByTitle(expected[i]->title), expected[i]);
        // Each deliverable plays its own recording.
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(expected[i]->audioFile != expected[j]->audioFile,
                     qPrintable(qstr(expected[i]->title) + QStringLiteral(" shares its recording")));
    }
    // Lookup is exact: a known title with one trailing space finds nothing.
    QCOMPARE(contentSetByTitle(u"Wendalo "), nullptr);
    QCOMPARE(contentSetByTitle(u""), nullptr);
}

// One row per set: its title, its recording's file name, and the length of each cue text in order,
// so the list's size is also the set's cue count.
void CatalogueTest::invariants_data()
{
    QTest::addColumn<const SurahContent *>("content");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("audioFile");
    QTest::addColumn<QList<int>>("lengths"); // UTF-16 code units of each text, in cue order

    // Every row starts with 34 and ends with 21, because invariants requires the first cue to be
    // the basmala text and the last to be the closing formula.
    QTest::newRow("Wendalo") << &kWendalo << QStringLiteral("Wendalo") << QStringLiteral("koraysh.wav")
                             << QList<int>{34, 17, 43, 36, 57, 21};
    // Hembrol and Pavenor with 5 cues and Ivrendo with 13 sit on the bounds that invariants
    // accepts.
    QTest::newRow("Hembrol") << &kHembrol << QStringLiteral("Hembrol") << QStringLiteral("alaser.wav")
                             << QList<int>{34, 11, 29, 98, 21};
    QTest::newRow("Ivrendo") << &kIvrendo << QStringLiteral("Ivrendo") << QStringLiteral("alkariaa.wav")
                             << QList<int>{34, 12, 16, 32, 49, 44, 35, 29, 34, 19, 26, 15, 21};
    QTest::newRow("Dovelin") << &kDovelin << QStringLiteral("Dovelin") << QStringLiteral("alhomaza.wav")
                             << QList<int>{34, 33, 33, 33, 36, 31, 26, 37, 31, 23, 21};
    QTest::newRow("Pavenor") << &kPavenor << QStringLiteral("Pavenor") << QStringLiteral("alkawthar.wav")
                             << QList<int>{34, 32, 27, 32, 21};
    QTest::newRow("Ulmarin") << &kUlmarin << QStringLiteral("Ulmarin") << QStringLiteral("altakathur.wav")
                             << QList<int>{34, 24, 28, 25, 31, 41, 21, 37, 46, 21};
    QTest::newRow("Brenvola") << &kBrenvola << QStringLiteral("Brenvola") << QStringLiteral("almasad.wav")
                              << QList<int>{34, 34, 40, 29, 34, 32, 21};
    QTest::newRow("Orsanel") << &kOrsanel << QStringLiteral("Orsanel") << QStringLiteral("alnnas.wav")
                             << QList<int>{34, 29, 15, 15, 35, 39, 26, 21};
    QTest::newRow("Fiderna") << &kFiderna << QStringLiteral("Fiderna") << QStringLiteral("alnaser.wav")
                             << QList<int>{34, 38, 60, 41, 24, 21};
    QTest::newRow("Lomberi") << &kLomberi << QStringLiteral("Lomberi") << QStringLiteral("alfalak.wav")
                             << QList<int>{34, 30, 21, 33, 41, 33, 21};
    QTest::newRow("Quinsara") << &kQuinsara << QStringLiteral("Quinsara") << QStringLiteral("alkafiron.wav")
                              << QList<int>{34, 31, 27, 37, 33, 37, 29, 21};
    QTest::newRow("Vaselund") << &kVaselund << QStringLiteral("Vaselund") << QStringLiteral("almauon.wav")
                              << QList<int>{34, 39, 35, 39, 24, 39, 25, 25, 21};
    QTest::newRow("Peldora") << &kPeldora << QStringLiteral("Peldora") << QStringLiteral("alfeel.wav")
                             << QList<int>{34, 56, 41, 40, 37, 31, 21};
}

void CatalogueTest::invariants()
{
    QFETCH(const SurahContent *, content);
    QFETCH(QString, title);
    QFETCH(QString, audioFile);
    QFETCH(QList<int>, lengths);

    // The stored title is compared as a QString, so a title differing only in letter case or
    // spacing fails.
    QCOMPARE(qstr(content->title), title);

    // A bare ASCII file name: the player joins it to its own folder.
    const std::string_view file = content->audioFile;
    // Latin-1 decoding maps each byte to one character; the checks below limit those bytes to
    // printable ASCII, so this compares the exact bytes.
    QCOMPARE(QString::fromLatin1(file.data(), qsizetype(file.size())), audioFile);
    // Requiring more than four characters guarantees a non-empty name before the ".wav" ending.
    QVERIFY(file.size() > 4 && file.ends_with(".wav"));
    // Each byte must lie above the space and below DEL, and must not be a slash, backslash or
    // colon, so the name cannot point into another folder or drive.
    for (const char ch : file)
        QVERIFY2(ch > ' ' && ch < 0x7f && ch != '/' && ch != '\\' && ch != ':', qPrintable(audioFile));

    const std::span<const VerseCue> cues = content->cues;
    // Cue counts run from 5 to 13 inclusive; a set outside that range fails before any cue is
    // read.
    QVERIFY(cues.size() >= 5 && cues.size() <= 13);
    // Matching counts keep lengths[i] in range in the loop below.
    QCOMPARE(qsizetype(cues.size()), lengths.size());

    // The first cue fires while the position is below 2180. cueWalk's rows show 2179 still giving
    // cue 1 and 2180 giving nothing.
    QCOMPARE(cues.front().comparison, Comparison::Below);
    QCOMPARE(cues.front().threshold, 2180);
    QCOMPARE(qstr(cues.front().text), qstr(texts::kBasmala));
    QCOMPARE(qstr(cues.back().text), qstr(texts::kClosingFormula));

    for (std::size_t i = 0; i < cues.size(); ++i) {
        const VerseCue &cue = cues[i];
        const QString where = cueName(i);
        if (i > 0) {
            // Every later cue fires above its mark, and the marks strictly increase, so any
            // position has passed a leading run of them and none after.
            QVERIFY2(cue.comparison == Comparison::Above, qPrintable(where));
            // From cue 2 on this also puts the first Above mark beyond the basmala's 2180.
            QVERIFY2(cue.threshold > cues[i - 1].threshold, qPrintable(where));
        }
        // Only the middle cues are searched; the first and last must instead equal those two texts
        // exactly.
        if (i > 0 && i + 1 < cues.size()) {
            QVERIFY2(cue.text.find(texts::kBasmala) == std::u16string_view::npos, qPrintable(where));
            QVERIFY2(cue.text.find(texts::kClosingFormula) == std::u16string_view::npos, qPrintable(where));
        }
        // Lengths count UTF-16 code units, so adding, dropping or changing any single mark changes
        // the count and fails the row.
        QVERIFY2(qsizetype(cue.text.size()) == lengths[qsizetype(i)],
                 qPrintable(where + QStringLiteral(" is %1 code units long").arg(cue.text.size())));
        for (std::size_t j = 0; j < cue.text.size(); ++j) {
            // With no surrogates, every character is one code unit, so these lengths equal
            // character counts and the toUcs4 comparison in distinctiveTexts sees the same
            // sequence.
            QVERIFY2(!QChar::isSurrogate(cue.text[j]), qPrintable(where));
            // A shadda stands before its vowel mark; a normalised text would have them swapped.
            if (cue.text[j] == u'\u0651' && j > 0)
                QVERIFY2(cue.text[j - 1] < u'\u064B' || cue.text[j - 1] > u'\u0650',
                         qPrintable(where + QStringLiteral(" has a mark before a shadda")));
        }
    }

    // The measurements every deliverable shares.
    const Geometry &g = content->geometry;
    // The verse area ends exactly at the image's right edge: 360 + 4935 = 5295.
    QCOMPARE(g.verseLeft, 360);
    QCOMPARE(g.verseWidth, 4935);
    QCOMPARE(g.imageWidth, 5295);
    // There are eight labels, each 255 tall. Because the tops are usually 240 apart, a label
    // reaches 15 into the next; for example, 840 + 255 = 1095, which passes 1080.
    constexpr std::array<int, 8> tops{240, 600, 840, 1080, 1320, 1560, 1920, 2160};
    for (std::size_t i = 0; i < tops.size(); ++i) {
        QCOMPARE(g.aboutLabels[i].top, tops[i]);
        QCOMPARE(g.aboutLabels[i].height, 255);
        // Each setting is 0 or 1. The first label is always 1 and the last two are always 0, while
        // the rest may differ between sets.
        QVERIFY(g.aboutLabels[i].labelSetting == 0 || g.aboutLabels[i].labelSetting == 1);
    }
    QCOMPARE(g.aboutLabels[0].labelSetting, 1);
    QCOMPARE(g.aboutLabels[6].labelSetting, 0);
    QCOMPARE(g.aboutLabels[7].labelSetting, 0);
}

void CatalogueTest::distinctiveTexts_data()
{
    // Each row names a set, a one-based cue number, the whole expected text, a short feature from
    // it, and where that feature must appear.
    QTest::addColumn<const SurahContent *>("content");
    QTest::addColumn<int>("cue");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("feature");
    QTest::addColumn<Where>("where");

    // Builds each text from a u"" literal of escapes, so the source holds only ASCII.
    const auto text = [](const char16_t *escaped) { return QString::fromUtf16(escaped); };

    QTest::newRow("Wendalo 5 ends in kasratan, kasra, kasra")
        << &kWendalo << 5
        << text(u"\u0627\u0644\u0651\u064E\u0630\u0650\u064A\u0020\u0623\u064E\u0637\u0652\u0639\u064E\u0645\u064E"
                u"\u0647\u064F\u0645\u0652\u0020\u0645\u0650\u0646\u0652\u0020\u062C\u064F\u0648\u0639\u064D\u0020"
                u"\u0648\u064E\u0622\u0645\u064E\u0646\u064E\u0647\u064F\u0645\u0652\u0020\u0645\u0650\u0646\u0652"
                u"\u0020\u062E\u064E\u0648\u0652\u0641\u064D\u0650\u0650")
        << text(u"\u0641\u064D\u0650\u0650") << Where::End;
    QTest::newRow("Fiderna 4 ends on a bare heh")
        << &kFiderna << 4
        << text(u"\u0641\u064E\u0633\u064E\u0628\u0651\u0650\u062D\u0652\u0020\u0628\u0650\u062D\u064E\u0645\u0652"
                u"\u062F\u0650\u0020\u0631\u064E\u0628\u0651\u0650\u0643\u064E\u0020\u0648\u064E\u0627\u0633\u0652"
                u"\u062A\u064E\u063A\u0652\u0641\u0650\u0631\u0652\u0647")
        << text(u"\u0631\u0652\u0647") << Where::End;
    QTest::newRow("Fiderna 5 opens on a lone damma")
        << &kFiderna << 5
        << text(u"\u064F\u0625\u0650\u0646\u0651\u064E\u0647\u064F\u0020\u0643\u064E\u0627\u0646\u064E\u0020\u062A"
                u"\u064E\u0648\u0651\u064E\u0627\u0628\u0627\u064B")
        << text(u"\u064F\u0625") << Where::Start;
    QTest::newRow("Brenvola 3 holds a double blank")
        << &kBrenvola << 3
        << text(u"\u0645\u064E\u0627\u0020\u0623\u064E\u063A\u0652\u0646\u064E\u0649\u0020\u0639\u064E\u0646\u0652"
                u"\u0647\u064F\u0020\u0645\u064E\u0627\u0644\u064F\u0647\u064F\u0020\u0648\u064E\u0645\u064E\u0627"
                u"\u0020\u0020\u0643\u064E\u0633\u064E\u0628\u064E")
        << text(u"\u0627\u0020\u0020\u0643") << Where::Inside;
    QTest::newRow("Peldora 2 ends in two kasras")
        << &kPeldora << 2
        << text(u"\u0623\u064E\u0644\u064E\u0645\u0652\u0020\u062A\u064E\u0631\u064E\u0649\u0020\u0643\u064E\u064A"
                u"\u0652\u0641\u064E\u0020\u0641\u064E\u0639\u064E\u0644\u064E\u0020\u0631\u064E\u0628\u0651\u064F"
                u"\u0643\u064E\u0020\u0628\u0650\u0623\u064E\u0635\u0652\u062D\u064E\u0627\u0628\u0650\u0020\u0627"
                u"\u0644\u0652\u0641\u0650\u064A\u0644\u0650\u0650")
        << text(u"\u0644\u0650\u0650") << Where::End;
    QTest::newRow("Peldora 3 ends in kasratan, fatha")
        << &kPeldora << 3
        << text(u"\u0623\u064E\u0644\u064E\u0645\u0652\u0020\u064A\u064E\u062C\u0652\u0639\u064E\u0644\u0652\u0020"
                u"\u0643\u064E\u064A\u0652\u062F\u064E\u0647\u064F\u0645\u0652\u0020\u0641\u0650\u064A\u0020\u062A"
                u"\u064E\u0636\u0652\u0644\u0650\u064A\u0644\u064D\u064E")
        << text(u"\u0644\u064D\u064E") << Where::End;

    // One text in two cues, kept as two entries.
    const QString quinsara
        = text(u"\u0648\u064E\u0644\u0627\u0020\u0623\u064E\u0646\u0652\u062A\u064F\u0645\u0652\u0020"
               u"\u0639\u064E\u0627\u0628\u0650\u062F\u064F\u0648\u0646\u064E\u0020\u0645\u064E\u0627"
               u"\u0020\u0623\u064E\u0639\u0652\u0628\u064F\u062F\u064F");
    // Quinsara cues 4 and 6 share one text. Using the whole text as a Start feature simply checks
    // that each entry matches, one row per entry.
    QTest::newRow("Quinsara 4") << &kQuinsara << 4 << quinsara << quinsara << Where::Start;
    QTest::newRow("Quinsara 6") << &kQuinsara << 6 << quinsara << quinsara << Where::Start;
}

void CatalogueTest::distinctiveTexts()
{
    QFETCH(const SurahContent *, content);
    QFETCH(int, cue);
    QFETCH(QString, expected);
    QFETCH(QString, feature);
    QFETCH(Where, where);

    // The cue number is one-based, so a value equal to the cue count is allowed and cue - 1
    // indexes the last cue.
    QVERIFY(std::size_t(cue) <= content->cues.size());
    const QString stored = qstr(content->cues[std::size_t(cue - 1)].text);
    switch (where) {
    case Where::Start: QVERIFY(stored.startsWith(feature)); break;
    case Where::End: QVERIFY(stored.endsWith(feature)); break;
    // Inside demands exactly one occurrence; for example, Brenvola 3 must hold its double blank
    // once, neither doubled nor lost.
    case Where::Inside: QCOMPARE(stored.count(feature), 1); break;
    }
    // The texts are compared as code points. That matches a code-unit comparison here because no
    // stored text has surrogates, and a failure lists whole characters.
    QCOMPARE(stored.toUcs4(), expected.toUcs4());
}

void CatalogueTest::cueWalk_data()
{
    QTest::addColumn<QString>("set");
    // before is what the label shows when the walk starts, and it becomes the value of shown.
    QTest::addColumn<int>("before"); // what the label shows: kStartText or a cue number
    QTest::addColumn<qint32>("position");
    QTest::addColumn<int>("after");         // a cue number, or kUnchanged: nothing is written
    QTest::addColumn<QList<int>>("writes"); // cue numbers written in order, where it matters

    // The row name combines set, position and starting label, for example "Hembrol at 4100,
    // showing 1". Leaving writes empty checks only the final label, not the sequence.
    const auto row = [](const char *set, int before, qint32 position, int after, QList<int> writes = {}) {
        QTest::addRow("%s at %d, showing %d", set, position, before)
            << QString::fromLatin1(set) << before << position << after << writes;
    };
    // At its mark a cue does not pass yet; one millisecond on it does.
    const auto marks = [&row](const char *set, std::initializer_list<std::pair<qint32, int>> thresholds) {
        for (const auto &[threshold, cue] : thresholds) {
            // Every generated row starts from kStartText, so a write of cue - 1 shows the walk did
            // write and did not keep the starting label.
            row(set, kStartText, threshold, cue == 2 ? kUnchanged : cue - 1);
            row(set, kStartText, threshold + 1, cue);
        }
    };

    // 0 is below 2180, so only cue 1 is written, and the walk stops there.
    row("Wendalo", kStartText, 0, 1, {1});
    // Negative positions, down to the qint32 minimum, also count as below 2180; whatever the label
    // showed before, cue 1 is written.
    row("Wendalo", 5, -1, 1, {1});
    row("Wendalo", 4, std::numeric_limits<qint32>::min(), 1, {1});
    // 2180 is not below the basmala's mark and not above any later mark, so nothing is written and
    // the label keeps showing cue 3.
    row("Wendalo", 3, 2180, kUnchanged);
    row("Wendalo", 4, 4500, kUnchanged);
    // Passing two Above marks writes both cues in order, 2 then 3; cue 1 is skipped since 10000 is
    // not below 2180.
    row("Wendalo", kStartText, 10000, 3, {2, 3});
    row("Wendalo", kStartText, 32000, 5, {2, 3, 4, 5});
    // One millisecond past 32000 passes every Wendalo mark, so all five Above cues are written and
    // the walk ends on cue 6.
    row("Wendalo", 1, 32001, 6, {2, 3, 4, 5, 6});

    // 2179 is the last position still below the basmala's 2180.
    row("Hembrol", kStartText, 2179, 1);
    row("Hembrol", kStartText, 2180, kUnchanged);
    row("Hembrol", 1, 4100, kUnchanged);
    marks("Hembrol", {{4100, 2}, {6988, 3}, {12980, 4}, {23200, 5}});
    row("Hembrol", 1, 20000, 4, {2, 3, 4});
    // A position past every mark leaves Hembrol on its last cue, 5.
    row("Hembrol", 1, kFarBeyond, 5);

    row("Ivrendo", kStartText, 0, 1);
    row("Ivrendo", 1, 2180, kUnchanged);
    row("Ivrendo", 6, 4500, kUnchanged);
    marks("Ivrendo",
          {{4500, 2},
           {6500, 3},
           {10088, 4},
           {16080, 5},
           {24800, 6},
           {32000, 7},
           {39000, 8},
           {43000, 9},
           {50000, 10},
           {54000, 11},
           {59000, 12},
           {62500, 13}});
    row("Ivrendo", 1, 45000, 9, {2, 3, 4, 5, 6, 7, 8, 9});
    row("Ivrendo", 1, kFarBeyond, 13, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});

    row("Dovelin", kStartText, 2179, 1, {1});
    row("Dovelin", kStartText, 2180, kUnchanged);
    row("Dovelin", 1, 4500, kUnchanged);
    row("Dovelin", 8, 3000, kUnchanged); // a jump back keeps the verse shown further on
    marks("Dovelin",
          {{4500, 2},
           {9500, 3},
           {14500, 4},
           {20200, 5},
           {25500, 6},
           {31500, 7},
           {36500, 8},
           {41000, 9},
           {46000, 10},
           {50000, 11}});
    row("Dovelin", 1, 30000, 6, {2, 3, 4, 5, 6});
    row("Dovelin", 1, 50001, 11, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});

    row("Pavenor", kStartText, 2179, 1, {1});
    row("Pavenor", 1, 2180, kUnchanged);
    row("Pavenor", 4, 4500, kUnchanged);
    marks("Pavenor", {{4500, 2}, {10000, 3}, {14500, 4}, {19500, 5}});
    row("Pavenor", 1, 12000, 3, {2, 3});
    row("Pavenor", 1, 19501, 5, {2, 3, 4, 5});

    // The starting label does not matter below 2180: cue 1 replaces cue 7.
    row("Ulmarin", 7, 2179, 1);
    row("Ulmarin", kStartText, 2180, kUnchanged);
    row("Ulmarin", 1, 4100, kUnchanged);
    marks("Ulmarin",
          {{4100, 2}, {8688, 3}, {13280, 4}, {18000, 5}, {24000, 6}, {29500, 7}, {33100, 8}, {42000, 9}, {48000, 10}});
    row("Ulmarin", 1, 30000, 7, {2, 3, 4, 5, 6, 7});
    row("Ulmarin", 1, kFarBeyond, 10);

    row("Brenvola", kStartText, 2179, 1);
    row("Brenvola", kStartText, 2180, kUnchanged);
    row("Brenvola", 1, 4500, kUnchanged);
    marks("Brenvola", {{4500, 2}, {9500, 3}, {15500, 4}, {20500, 5}, {25500, 6}, {32000, 7}});
    row("Brenvola", 1, 21000, 5, {2, 3, 4, 5});
    row("Brenvola", 1, kFarBeyond, 7);

    row("Orsanel", kStartText, 2179, 1);
    row("Orsanel", 1, 2180, kUnchanged);
    row("Orsanel", 1, 4500, kUnchanged);
    marks("Orsanel", {{4500, 2}, {9500, 3}, {13500, 4}, {18200, 5}, {24500, 6}, {31500, 7}, {37000, 8}});
    row("Orsanel", 1, 20000, 5, {2, 3, 4, 5});
    row("Orsanel", 1, kFarBeyond, 8);
    row("Orsanel", 8, 0, 1, {1}); // played again from the beginning

    row("Fiderna", kStartText, 2179, 1);
    row("Fiderna", 1, 2180, kUnchanged);
    row("Fiderna", 1, 4500, kUnchanged);
    marks("Fiderna", {{4500, 2}, {11500, 3}, {20500, 4}, {25500, 5}, {30000, 6}});
    row("Fiderna", 1, 24000, 4, {2, 3, 4});
    row("Fiderna", 1, 27000, 5, {2, 3, 4, 5});
    row("Fiderna", 1, kFarBeyond, 6);
    row("Fiderna", 6, 0, 1, {1});

    row("Lomberi", kStartText, 0, 1);
    row("Lomberi", 1, 2180, kUnchanged);
    row("Lomberi", 1, 3100, kUnchanged);
    marks("Lomberi", {{3100, 2}, {7688, 3}, {11080, 4}, {17800, 5}, {23000, 6}, {28000, 7}});
    row("Lomberi", 1, 20000, 5, {2, 3, 4, 5});
    row("Lomberi", 1, kFarBeyond, 7);

    row("Quinsara", kStartText, 0, 1);
    row("Quinsara", 1, 2180, kUnchanged);
    row("Quinsara", 1, 4500, kUnchanged);
    marks("Quinsara", {{4500, 2}, {9000, 3}, {14500, 4}, {21900, 5}, {27500, 6}, {33000, 7}, {38500, 8}});
    // Cue 4's text is written by cue 4 and again by cue 6, whose text it is too.
    row("Quinsara", 1, 30000, 6, {2, 3, 4, 5, 6});
    row("Quinsara", 1, kFarBeyond, 8);

    row("Vaselund", kStartText, 2179, 1);
    row("Vaselund", kStartText, 2180, kUnchanged);
    row("Vaselund", 1, 4500, kUnchanged);
    marks("Vaselund", {{4500, 2}, {10000, 3}, {16500, 4}, {23500, 5}, {27500, 6}, {33500, 7}, {40000, 8}, {44000, 9}});
    row("Vaselund", 1, 20000, 4, {2, 3, 4});
    row("Vaselund", 1, kFarBeyond, 9, {2, 3, 4, 5, 6, 7, 8, 9});

    row("Peldora", kStartText, 2179, 1);
    row("Peldora", kStartText, 2180, kUnchanged);
    row("Peldora", 1, 4500, kUnchanged);
    marks("Peldora", {{4500, 2}, {10088, 3}, {16080, 4}, {23800, 5}, {30000, 6}, {36000, 7}});
    row("Peldora", 1, 20000, 4, {2, 3, 4});
    row("Peldora", 1, kFarBeyond, 7, {2, 3, 4, 5, 6, 7});
}

void CatalogueTest::cueWalk()
{
    QFETCH(QString, set);
    QFETCH(int, before);
    QFETCH(qint32, position);
    QFETCH(int, after);
    QFETCH(QList<int>, writes);

    // Sets are found by title, so a misspelt set name in the data fails the row at the QVERIFY.
    const SurahContent *content = contentSetByTitle(set.toStdU16String());
    QVERIFY(content);

    // Only the writer changes shown, so it keeps before when nothing is written.
    int shown = before;
    QList<int> written;
    // walkCues gets the cues, a reader returning the position as a QVariant, and a writer given a
    // zero-based cue index. Every row supplies a qint32, and each must report true.
    const bool converted = walkCues(
        content->cues,
        [position] { return QVariant(position); },
        [&](std::size_t cue) {
            // The zero-based index becomes the one-based cue number used in the data.
            shown = int(cue) + 1;
            written.append(shown);
        });
    QVERIFY(converted);
    // For kUnchanged rows the test asserts that nothing was written, and shown is not compared.
    if (after == kUnchanged) {
        QCOMPARE(written, QList<int>{});
    } else {
        QCOMPARE(shown, after);
        // An empty writes list checks only the final label, not the order of writes.
        if (!writes.isEmpty())
            QCOMPARE(written, writes);
    }
}

// These checks build no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
