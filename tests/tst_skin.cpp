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
    void initTestCase() { installFontSubstitutions(); }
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

QString inkText(const QRect &ink)
{
    return QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height());
}

QString verses(int copies)
{
    QStringList parts;
    for (int i = 0; i < copies; ++i)
        parts << qstr(kWendalo.cues[4].text);
    return parts.join(QLatin1Char(' '));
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
    QWidget parent;
    parent.resize(400, 240);
    SkinLabel label(&parent, QStringLiteral("SkinLabel2"), layoutFont(kVerseFontFamily, 24, 400), 1, wrapSetting);
    label.setGeometry(0, 0, 329, 161);
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
    const QImage empty = rendered(&label);
    const QString text = qstr(kWendalo.cues[2].text) + QLatin1Char(' ') + qstr(kWendalo.cues[3].text);
    label.setCaption(text);
    const QRect ink = inkBetween(rendered(&label), empty);
    QVERIFY2(label.rect().adjusted(1, 1, -1, -1).contains(ink), qPrintable(inkText(ink)));

    const int lineWidth = label.width() - 4;
    const QSize oneLine = referenceInk(text, label.font(), 5000);
    QVERIFY(oneLine.width() > lineWidth);
    const QSize expected = wrapSetting == 1 ? referenceInk(text, label.font(), lineWidth)
                                            : referenceInk(text, label.font(), 5000, label.textScale());
    QCOMPARE(label.textScale() == 1.0, wrapSetting == 1);
    QVERIFY2(
        std::abs(ink.width() - expected.width()) <= 2 && std::abs(ink.height() - expected.height()) <= 2,
        qPrintable(inkText(ink) + QStringLiteral(", expected %1x%2").arg(expected.width()).arg(expected.height())));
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
    QWidget parent;
    parent.resize(400, 240);
    SkinLabel label(&parent, QStringLiteral("SkinLabel2"), layoutFont(kVerseFontFamily, 24, 400), 1);
    label.setGeometry(0, 0, 329, 161);
    const QString shortText = qstr(kWendalo.cues[1].text);
    label.setCaption(shortText);
    QCOMPARE(label.textScale(), 1.0);
    label.setCaption(QString());
    const QImage empty = rendered(&label);

    // Too long for the box at 24 points: drawn scaled down, in the stored font, whole inside it.
    const QString longText = verses(copies);
    label.setCaption(longText);
    const qreal scale = label.textScale();
    QVERIFY(scale < 1.0);
    QCOMPARE(label.font().pointSizeF(), 24.0);
    QCOMPARE(label.Caption(), longText);
    const QRect ink = inkBetween(rendered(&label), empty);
    QVERIFY2(label.rect().adjusted(1, 1, -1, -1).contains(ink),
             qPrintable(inkText(ink) + QStringLiteral(" at scale %1").arg(scale)));
    // Drawn at the scale reported, and not needlessly small: drawn by QPainter a little larger,
    // broken into lines as wide as the box less its margins, the text would no longer fit.
    const int lineWidth = label.width() - 4;
    const QSize atScale = referenceInk(longText, label.font(), lineWidth, scale);
    QVERIFY2(std::abs(ink.width() - atScale.width()) <= 2 && std::abs(ink.height() - atScale.height()) <= 2,
             qPrintable(QStringLiteral("ink %1, at scale %2 %3x%4")
                            .arg(inkText(ink))
                            .arg(scale)
                            .arg(atScale.width())
                            .arg(atScale.height())));
    const QSize larger = referenceInk(longText, label.font(), lineWidth, scale * 1.05);
    QVERIFY(larger.width() > lineWidth || larger.height() > label.height() - 4);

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
