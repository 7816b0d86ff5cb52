// The skin as data, and how a skinned label lays out its text.
#include "Fonts.h"
#include "Skin.h"
#include "SkinLabel.h"
#include "SurahContent.h"
#include "Texts.h"

#include "Ink.h"

#include <QRegularExpression>
#include <QTest>

#include <cstdlib>

using namespace vornika;

namespace {

const QByteArray kSettings = R"({"settings": {"m_nHue": 1, "m_BackColor": [250, 252, 252], "m_ForeColor": [40, 40, 40],
    "m_PanelColor": [193, 221, 221], "m_PanelTextColor": [40, 40, 40], "m_bSkinClientArea": true},
    "tones": {"Edge": [1, 2, 3]}})";

} // namespace

class SkinTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vgreenSettings();
    void templateIsFilled();
    void faultySkins_data();
    void faultySkins();
    void unreadableSkinIsLoggedOnce();
    void wrapSetting_data();
    void wrapSetting();
    void longTextShrinksToFitItsBox_data();
    void longTextShrinksToFitItsBox();
    void boxWithNoRoomShowsNothing();
};

void SkinTest::vgreenSettings()
{
    const SkinSettings *skin = Skin::load(QStringLiteral("vgreen"));
    QVERIFY(skin);
    QVERIFY(skin->author.isEmpty() && skin->description.isEmpty() && skin->application.isEmpty());
    QCOMPARE(skin->hue, 1);
    QCOMPARE(skin->backColor, QColor(250, 252, 252));
    QCOMPARE(skin->foreColor, QColor(40, 40, 40));
    QCOMPARE(skin->panelColor, QColor(193, 221, 221));
    QCOMPARE(skin->panelTextColor, QColor(40, 40, 40));
    QVERIFY(!skin->applyColors);
    QVERIFY(skin->skinClientArea);
    QVERIFY(!skin->styleSheet.contains(QLatin1Char('@')));
}

void SkinTest::templateIsFilled()
{
    SkinSettings skin;
    QVERIFY(
        parseSkin(kSettings, QStringLiteral("a { color: @ForeColor@; border: @Edge@ } b { x: @PanelColor@ }"), skin));
    QCOMPARE(skin.styleSheet, QStringLiteral("a { color: #282828; border: #010203 } b { x: #c1dddd }"));
}

void SkinTest::faultySkins_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("styleTemplate");
    const QString plain = QStringLiteral("a { color: @ForeColor@ }");
    QTest::newRow("not JSON") << QByteArray("{oops") << plain;
    QTest::newRow("missing colour") << QByteArray(R"({"settings": {"m_BackColor": [1, 2, 3]}})") << plain;
    QTest::newRow("colour out of range") << QByteArray(kSettings).replace("[40, 40, 40]", "[40, 400, 40]") << plain;
    QTest::newRow("colour of two parts") << QByteArray(kSettings).replace("[1, 2, 3]", "[1, 2]") << plain;
    QTest::newRow("unknown name") << kSettings << QStringLiteral("a { color: @Nowhere@ }");
    QTest::newRow("unterminated name") << kSettings << QStringLiteral("a { color: @ForeColor }");
    QTest::newRow("empty template") << kSettings << QString();
}

void SkinTest::faultySkins()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, styleTemplate);
    SkinSettings skin;
    skin.hue = 42;
    QString why;
    QVERIFY(!parseSkin(settings, styleTemplate, skin, &why));
    QCOMPARE(skin.hue, 42); // untouched on failure
    QVERIFY(!why.isEmpty());
}

void SkinTest::unreadableSkinIsLoggedOnce()
{
    const QRegularExpression warning(QStringLiteral("skin no-such-skin cannot be used: .*no-such-skin\\.json"));
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!Skin::load(QStringLiteral("no-such-skin")));
    QTest::failOnWarning(warning);
    QVERIFY(!Skin::load(QStringLiteral("no-such-skin")));
}

namespace {

QString verses(int copies)
{
    QStringList parts;
    for (int i = 0; i < copies; ++i)
        parts << qstr(kWendalo.cues[4].text);
    return parts.join(QLatin1Char(' '));
}

// A verse label of Wendalo's size, and its ink as it is drawn.
struct VerseBox {
    explicit VerseBox(int wrapSetting = 1)
        : label(&parent, QStringLiteral("SkinLabel2"), layoutFont(kVerseFontFamily, 24, 400), 1, wrapSetting)
    {
        parent.resize(400, 240);
        label.setGeometry(0, 0, 329, 161);
        empty = rendered(&label);
    }
    QRect ink() { return inkBetween(rendered(&label), empty); }
    // Lines are as wide as the box less its margins.
    int lineWidth() const { return label.width() - 4; }

    QWidget parent;
    SkinLabel label;
    QImage empty;
};

// Ink and reference agree within the pixel that antialiasing may add on each side.
QString mismatch(const QRect &ink, const QSize &reference)
{
    if (std::abs(ink.width() - reference.width()) <= 2 && std::abs(ink.height() - reference.height()) <= 2)
        return {};
    return QStringLiteral("ink %1, expected %2").arg(rectText(ink), sizeText(reference));
}

} // namespace

void SkinTest::wrapSetting_data()
{
    QTest::addColumn<int>("wrapSetting");
    QTest::newRow("1: broken into lines") << 1;
    QTest::newRow("0: one line") << 0;
}

// Two verses are too wide for the box on one line: the second setting 1 breaks them into lines
// at the stored size, 0 keeps them on one line and scales it down.
void SkinTest::wrapSetting()
{
    QFETCH(int, wrapSetting);
    VerseBox box(wrapSetting);
    QCOMPARE(box.label.focusPolicy(), Qt::NoFocus);
    const QString text = qstr(kWendalo.cues[2].text) + QLatin1Char(' ') + qstr(kWendalo.cues[3].text);
    box.label.setCaption(text);
    const QRect ink = box.ink();
    QVERIFY2(box.label.rect().adjusted(1, 1, -1, -1).contains(ink), qPrintable(rectText(ink)));

    const QFont font = box.label.font();
    QVERIFY(referenceInk(text, font, 5000).width() > box.lineWidth());
    QCOMPARE(box.label.textScale() == 1.0, wrapSetting == 1);
    const QSize expected = wrapSetting == 1 ? referenceInk(text, font, box.lineWidth())
                                            : referenceInk(text, font, 5000, box.label.textScale());
    const QString wrong = mismatch(ink, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void SkinTest::longTextShrinksToFitItsBox_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("three verses") << 3;
    // Past half the stored size, where the shrinking once stopped and let the text overflow.
    QTest::newRow("twelve verses") << 12;
}

void SkinTest::longTextShrinksToFitItsBox()
{
    QFETCH(int, copies);
    VerseBox box;
    SkinLabel &label = box.label;
    const QString shortText = qstr(kWendalo.cues[1].text);
    label.setCaption(shortText);
    QCOMPARE(label.textScale(), 1.0);

    // Too long for the box at 24 points: drawn scaled down, in the stored font, whole inside it.
    const QString longText = verses(copies);
    label.setCaption(longText);
    const qreal scale = label.textScale();
    QVERIFY(scale < 1.0);
    QCOMPARE(label.font().pointSizeF(), 24.0);
    QCOMPARE(label.Caption(), longText);
    const QRect ink = box.ink();
    QVERIFY2(label.rect().adjusted(1, 1, -1, -1).contains(ink),
             qPrintable(rectText(ink) + QStringLiteral(" at scale %1").arg(scale)));
    // Drawn at the scale reported, and not needlessly small: drawn by QPainter a little larger,
    // broken into lines as wide as the box less its margins, the text would no longer fit.
    const QString wrong = mismatch(ink, referenceInk(longText, label.font(), box.lineWidth(), scale));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral(" at scale %1").arg(scale)));
    const QSize larger = referenceInk(longText, label.font(), box.lineWidth(), scale * 1.05);
    QVERIFY(larger.width() > box.lineWidth() || larger.height() > label.height() - 4);

    // Back to a short verse: back to the stored size.
    label.setCaption(shortText);
    QCOMPARE(label.textScale(), 1.0);
}

void SkinTest::boxWithNoRoomShowsNothing()
{
    QWidget parent;
    parent.resize(100, 100);
    SkinLabel label(&parent, QStringLiteral("a"), layoutFont(kAboutFontFamily, 8.25, 400), 0);
    label.setGeometry(10, 10, 4, 40); // no column left once 2 pixels are kept clear on each side
    const QImage empty = rendered(&label);
    label.setCaption(qstr(texts::kAboutLabel2));
    QCOMPARE(label.textScale(), 0.0);
    QCOMPARE(rendered(&label), empty);
}

QTEST_MAIN(SkinTest)
#include "tst_skin.moc"
