// Both windows of every deliverable, built offscreen with its own content set: the measurements,
// label settings and title in which the deliverables differ.
#include "Catalogue.h"
#include "Form1.h"
#include "Form2.h"
#include "ImageArea.h"
#include "SkinLabel.h"
#include "Texts.h"

#include <QGroupBox>
#include <QTest>

#include <array>

using namespace vornika;

namespace {

// Every measurement here is a whole number of pixels at 15 twips each.
constexpr int px(int twips) { return twips / 15; }

// One about label's rectangle in twips, and the value its labelSetting must report.
struct Place {
    int left;
    int top;
    int width;
    int height;
    int setting;
};
using AboutLabels = std::array<Place, 8>;

// The three layouts of the about labels among the deliverables, in twips.
constexpr AboutLabels kUsualLabels{{{120, 240, 1815, 255, 1},
                                    {600, 600, 975, 255, 0},
                                    {360, 840, 1575, 255, 0},
                                    {480, 1080, 1215, 255, 0},
                                    {240, 1320, 1695, 255, 0},
                                    {120, 1560, 1815, 255, 0},
                                    {120, 1920, 1815, 255, 0},
                                    {120, 2160, 1815, 255, 0}}};
// Brenvola differs from the usual layout in its second to fifth labels, and in its first six
// labels all having setting 1.
constexpr AboutLabels kBrenvolaLabels{{{120, 240, 1815, 255, 1},
                                       {360, 600, 1215, 255, 1},
                                       {120, 840, 1815, 255, 1},
                                       {360, 1080, 1335, 255, 1},
                                       {120, 1320, 1815, 255, 1},
                                       {120, 1560, 1815, 255, 1},
                                       {120, 1920, 1815, 255, 0},
                                       {120, 2160, 1815, 255, 0}}};
// As the usual layout with the first label 240 twips wider and most labels shifted 120 twips
// right, for the two deliverables whose about window is wider.
constexpr AboutLabels kWideLabels{{{120, 240, 2055, 255, 1},
                                   {720, 600, 975, 255, 0},
                                   {480, 840, 1575, 255, 0},
                                   {600, 1080, 1215, 255, 0},
                                   {360, 1320, 1695, 255, 0},
                                   {240, 1560, 1815, 255, 0},
                                   {240, 1920, 1815, 255, 0},
                                   {240, 2160, 1815, 255, 0}}};

// One deliverable's own measurements, in twips.
struct Expected {
    // Passed to both windows; the remaining fields are what those windows must show for it.
    const SurahContent *content;
    const char16_t *title;
    int clientWidth;
    int clientHeight;
    int verseTop;
    int verseHeight;
    int imageHeight;
    int aboutClientWidth;
    int aboutFrameWidth;
    const AboutLabels *labels;
};

// One row per deliverable; the row's index is the only test datum, and the title also names the
// row.
const std::array<Expected, 13> kExpected{{
    {&kWendalo, u"Wendalo", 5760, 5400, 600, 2415, 2895, 3930, 2055, &kUsualLabels},
    {&kHembrol, u"Hembrol", 5745, 5400, 720, 2295, 2895, 3930, 2055, &kUsualLabels},
    {&kIvrendo, u"Ivrendo", 5730, 5385, 720, 2295, 2895, 3930, 2055, &kUsualLabels},
    {&kDovelin, u"Dovelin", 5745, 5400, 720, 2295, 2895, 3930, 2055, &kUsualLabels},
    {&kPavenor, u"Pavenor", 5745, 5385, 720, 2295, 2895, 3930, 2055, &kUsualLabels},
    {&kUlmarin, u"Ulmarin", 5760, 5400, 720, 2175, 2895, 3930, 2055, &kUsualLabels},
    {&kBrenvola, u"Brenvola", 5745, 5400, 720, 2295, 2895, 3930, 2055, &kBrenvolaLabels},
    {&kOrsanel, u"Orsanel", 5745, 5385, 600, 2415, 2895, 3930, 2055, &kUsualLabels},
    {&kFiderna, u"Fiderna", 5745, 5400, 600, 2415, 2895, 3930, 2055, &kUsualLabels},
    {&kLomberi, u"Lomberi", 5745, 5385, 960, 1935, 2895, 3930, 2055, &kUsualLabels},
    {&kQuinsara, u"Quinsara", 5745, 5400, 720, 2295, 2895, 4170, 2295, &kWideLabels},
    {&kVaselund, u"Vaselund", 5745, 5400, 720, 2295, 2895, 4140, 2295, &kWideLabels},
    {&kPeldora, u"Peldora", 5760, 5400, 720, 2415, 3015, 3930, 2055, &kUsualLabels},
}};

void addRows()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kExpected.size(); ++i)
        QTest::newRow(QString::fromUtf16(kExpected[i].title).toLatin1().constData()) << int(i);
}

} // namespace

class WindowsPerSetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mainWindow_data();
    void mainWindow();
    void aboutWindow_data();
    void aboutWindow();
};

void WindowsPerSetTest::mainWindow_data() { addRows(); }

void WindowsPerSetTest::mainWindow()
{
    QFETCH(int, index);
    const Expected &e = kExpected[std::size_t(index)];

    Form1 form(*e.content);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QString::fromUtf16(e.title));
    // The window size is compared with the client measurements, for example 5760 by 5400 twips
    // gives 384 by 360 pixels.
    QCOMPARE(form.size(), QSize(px(e.clientWidth), px(e.clientHeight)));
    QCOMPARE(form.SkinLabel2->geometry(), QRect(px(360), px(e.verseTop), px(4935), px(e.verseHeight)));
    // Image1's position and width are the same in every set; only its height varies, 2895 twips
    // (193 px) or, for Peldora, 3015 (201 px).
    QCOMPARE(form.Image1->geometry(), QRect(px(120), px(240), px(5295), px(e.imageHeight)));
}

void WindowsPerSetTest::aboutWindow_data() { addRows(); }

void WindowsPerSetTest::aboutWindow()
{
    QFETCH(int, index);
    const Expected &e = kExpected[std::size_t(index)];

    Form2 form(*e.content);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Every about window is 2520 twips (168 px) high; only its width varies by set.
    QCOMPARE(form.size(), QSize(px(e.aboutClientWidth), px(2520)));
    QCOMPARE(form.Frame2->geometry(), QRect(px(1800), 0, px(e.aboutFrameWidth), px(2415)));
    // Each label must sit inside Frame2, so its geometry is relative to the frame's top left at
    // 1800 twips (120 px) across.
    for (std::size_t i = 0; i < form.SkinLabels.size(); ++i) {
        const Place &place = (*e.labels)[i];
        const SkinLabel *label = form.SkinLabels[i];
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), form.Frame2);
        QCOMPARE(label->geometry(), QRect(px(place.left), px(place.top), px(place.width), px(place.height)));
        QCOMPARE(label->labelSetting(), place.setting);
    }
    const QString programWord = qstr(texts::kProgramWord);
    // The first label's caption joins the program word and the set's title with one space.
    QCOMPARE(form.SkinLabels[0]->Caption(), programWord + QLatin1Char(' ') + QString::fromUtf16(e.title));
}

QTEST_MAIN(WindowsPerSetTest)
#include "tst_windows_per_set.moc"
