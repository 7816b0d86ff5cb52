// Every fixed text of every program, drawn in its real widget: at its stored size, whole inside
// its box and its frame with room to spare, placed as its label setting says. Sizes and ink are
// read from what Qt rendered.
#include "Catalogue.h"
#include "Form1.h"
#include "Form2.h"
#include "MultimediaControl.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "Texts.h"

#include "Ink.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <cstdlib>

using namespace vornika;

namespace {

QString describe(const QString &what, const QRect &ink, const QSize &reference, const QRect &box)
{
    return QStringLiteral("%1: ink %2, in its font %3, box %4")
        .arg(what, rectText(ink), sizeText(reference), sizeText(box.size()));
}

bool sameSize(const QSize &drawn, const QSize &reference)
{
    // A glyph placed a fraction of a pixel apart may colour one more column or row.
    return std::abs(drawn.width() - reference.width()) <= 1 && std::abs(drawn.height() - reference.height()) <= 1;
}

// The frame's inside: what lies within the line drawn along its edges, read from its pixels.
QRect insideBorder(QWidget *frame)
{
    const QImage image = rendered(frame);
    const QColor line = image.pixelColor(0, image.height() / 2);
    const int midX = image.width() / 2;
    const int midY = image.height() / 2;
    int top = 0, bottom = image.height() - 1, left = 0, right = image.width() - 1;
    while (top < midY && image.pixelColor(midX, top) == line)
        ++top;
    while (bottom > midY && image.pixelColor(midX, bottom) == line)
        --bottom;
    while (left < midX && image.pixelColor(left, midY) == line)
        ++left;
    while (right > midX && image.pixelColor(right, midY) == line)
        --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Draws text in the label, then nothing, and compares the ink with the text drawn by QPainter in
// the label's font, broken into lines as wide as the box less a 2-pixel margin on each side. The
// ink keeps that margin from the box and, in a frame, from the frame's border; setting 1 centres
// it, setting 0 ends it at the right-hand margin, where a right-to-left line starts.
void checkLabel(SkinLabel *label, const QString &text, qreal pointSize, const QRect &frameInside = {})
{
    QCOMPARE(label->font().pointSizeF(), pointSize);
    label->setCaption(text);
    QTRY_COMPARE(label->shownText(), text);
    const QImage withText = rendered(label);
    label->setCaption(QString());
    QTRY_VERIFY(label->shownText().isEmpty());
    const QRect ink = inkBetween(withText, rendered(label));
    const QSize reference = referenceInk(text, label->font(), label->width() - 4);
    const QString what = describe(label->objectName() + QLatin1Char(' ') + text, ink, reference, label->rect());
    QVERIFY2(!ink.isEmpty(), qPrintable(what));
    QVERIFY2(label->rect().adjusted(1, 1, -1, -1).contains(ink), qPrintable(what));
    QVERIFY2(sameSize(ink.size(), reference), qPrintable(what));
    QCOMPARE(label->textScale(), 1.0);

    const int leftGap = ink.left();
    const int rightGap = label->width() - 1 - ink.right();
    const QString gaps = what + QStringLiteral(", %1 clear on the left, %2 on the right").arg(leftGap).arg(rightGap);
    if (label->labelSetting() == 0)
        QVERIFY2(rightGap >= 1 && rightGap <= 3, qPrintable(gaps));
    else
        QVERIFY2(std::abs(leftGap - rightGap) <= 2, qPrintable(gaps));

    if (!frameInside.isNull()) {
        const QRect inFrame = ink.translated(label->pos());
        QVERIFY2(frameInside.adjusted(2, 2, -2, -2).contains(inFrame),
                 qPrintable(what
                            + QStringLiteral(", in the frame %1, whose inside is %2")
                                  .arg(rectText(inFrame), rectText(frameInside))));
    }
}

// A caption keeps clear of its button's border, which is 2 pixels wide while it has the focus.
void checkButton(QPushButton *button)
{
    QCOMPARE(button->font().pointSizeF(), 12.0);
    const QString caption = button->text();
    const QImage withText = rendered(button);
    button->setText(QString());
    const QRect ink = inkBetween(withText, rendered(button));
    button->setText(caption);
    const QSize reference = referenceInk(caption, button->font(), 1000);
    const QString what = describe(button->objectName() + QLatin1Char(' ') + caption, ink, reference, button->rect());
    QVERIFY2(button->rect().adjusted(4, 4, -4, -4).contains(ink), qPrintable(what));
    QVERIFY2(sameSize(ink.size(), reference), qPrintable(what));
}

// The tooltip a widget shows when the mouse rests on it.
QLabel *shownToolTip(QWidget *widget)
{
    const QPoint at = widget->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &rest);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            return qobject_cast<QLabel *>(window);
    return nullptr;
}

// A tooltip's text keeps 2 pixels clear of the tooltip's border, the marks above its first line
// included. A text that one line holds stays on one line; a longer one goes over lines of no
// more than 60 characters of the tooltip's font, the widest a reader follows with ease.
void checkToolTip(QWidget *widget)
{
    QLabel *tip = shownToolTip(widget);
    QVERIFY2(tip, qPrintable(widget->objectName()));
    const QImage withText = rendered(tip);
    const QString shown = tip->text();
    tip->setText(QString());
    const QRect ink = inkBetween(withText, rendered(tip));
    tip->setText(shown);
    QToolTip::hideText();

    const QSize oneLine = referenceInk(widget->toolTip(), tip->font(), 5000);
    const QRect inside = insideBorder(tip);
    const QString what
        = describe(widget->objectName() + QLatin1Char(' ') + widget->toolTip(), ink, oneLine, tip->rect())
        + QStringLiteral(", inside the border %1,%2 %3x%4")
              .arg(inside.x())
              .arg(inside.y())
              .arg(inside.width())
              .arg(inside.height());
    QVERIFY2(!ink.isEmpty(), qPrintable(what));
    QVERIFY2(inside.adjusted(2, 2, -2, -2).contains(ink), qPrintable(what));
    const qreal readable = 60 * QFontMetricsF(tip->font()).averageCharWidth();
    if (oneLine.width() <= readable) {
        QVERIFY2(sameSize(ink.size(), oneLine), qPrintable(what));
    } else {
        QVERIFY2(ink.width() <= readable, qPrintable(what));
        QVERIFY2(ink.height() > oneLine.height(), qPrintable(what));
    }
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFixedText_data();
    void everyFixedText();
    void everyToolTip();
};

void TextFitTest::everyFixedText_data()
{
    QTest::addColumn<const SurahContent *>("content");
    for (const SurahContent *content : allContentSets())
        QTest::newRow(qPrintable(qstr(content->title))) << content;
}

void TextFitTest::everyFixedText()
{
    QFETCH(const SurahContent *, content);
    Form1 form(*content);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (QPushButton *button : {form.Command1, form.Command3, form.Command5, form.Command2})
        checkButton(button);
    checkLabel(form.SkinLabel1, qstr(texts::kInstruction), 11.25);
    checkLabel(form.SkinLabel2, qstr(texts::kVerseStartText), 24);
    for (const VerseCue &cue : content->cues)
        checkLabel(form.SkinLabel2, qstr(cue.text), 24);

    Form2 about(*content);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QRect frameInside = insideBorder(about.Frame2);
    for (SkinLabel *label : about.SkinLabels)
        checkLabel(label, label->Caption(), 8.25, frameInside);
}

void TextFitTest::everyToolTip()
{
    Form1 form(kWendalo);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (QWidget *widget :
         std::initializer_list<QWidget *>{form.Command1, form.Command3, form.Command5, form.Command2, form.MMControl1})
        checkToolTip(widget);
    Form2 about(kWendalo);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    checkToolTip(about.Pictuer1);
}

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"
