// The skin as data, and how a skinned label lays out its text.
#include "Fonts.h"
#include "Skin.h"
#include "SkinLabel.h"
#include "SurahContent.h"
#include "Texts.h"

#include "Ink.h"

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
    void labelSettings();
    void longTextShrinksToFitItsBox();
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
    QVERIFY(!parseSkin(settings, styleTemplate, skin));
    QCOMPARE(skin.hue, 42); // untouched on failure
}

void SkinTest::labelSettings()
{
    QWidget parent;
    const QFont font = layoutFont(kAboutFontFamily, 8.25, 400);
    SkinLabel centred(&parent, QStringLiteral("a"), font, 1);
    SkinLabel atStart(&parent, QStringLiteral("b"), font, 0);
    QCOMPARE(centred.alignment(), Qt::AlignCenter);
    QCOMPARE(atStart.alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(centred.wordWrap());
    QCOMPARE(centred.focusPolicy(), Qt::NoFocus);
}

void SkinTest::longTextShrinksToFitItsBox()
{
    QWidget parent;
    parent.resize(400, 240);
    SkinLabel label(&parent, QStringLiteral("SkinLabel2"), layoutFont(kVerseFontFamily, 24, 400), 1);
    label.setGeometry(0, 0, 329, 161);
    const QString shortText = qstr(kWendalo.cues[1].text);
    label.setCaption(shortText);
    QCOMPARE(label.textScale(), 1.0);
    label.setCaption(QString());
    const QImage empty = rendered(&label);

    // Three copies of the longest verse cannot fit at 24 points: drawn scaled down, in the
    // stored font, whole inside the box.
    QString longText = qstr(kWendalo.cues[4].text);
    longText = longText + QLatin1Char(' ') + longText + QLatin1Char(' ') + longText;
    label.setCaption(longText);
    const qreal scale = label.textScale();
    QVERIFY(scale < 1.0);
    QVERIFY(scale >= 0.5);
    QCOMPARE(label.font().pointSizeF(), 24.0);
    QCOMPARE(label.Caption(), longText);
    const QRect ink = inkBetween(rendered(&label), empty);
    QVERIFY2(
        label.rect().adjusted(1, 1, -1, -1).contains(ink),
        qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
    // Drawn at the scale reported, and not needlessly small: drawn by QPainter a little larger,
    // broken into lines as wide as the box less its margins, the text would no longer fit.
    const int lineWidth = label.width() - 4;
    const QSize atScale = referenceInk(longText, label.font(), lineWidth, scale);
    QVERIFY2(std::abs(ink.width() - atScale.width()) <= 2 && std::abs(ink.height() - atScale.height()) <= 2,
             qPrintable(QStringLiteral("ink %1x%2, at scale %3 %4x%5")
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(scale)
                            .arg(atScale.width())
                            .arg(atScale.height())));
    const QSize larger = referenceInk(longText, label.font(), lineWidth, scale + 0.03);
    QVERIFY(larger.width() > lineWidth || larger.height() > label.height() - 4);

    // Back to a short verse: back to the stored size.
    label.setCaption(shortText);
    QCOMPARE(label.textScale(), 1.0);
}

QTEST_MAIN(SkinTest)
#include "tst_skin.moc"
