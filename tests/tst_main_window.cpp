// Form1 as the child and parent meet it: its layout, its texts, and the ways out of the program.
#include "Catalogue.h"
#include "Fonts.h"
#include "Form1.h"
#include "ImageArea.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "Skin.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "Texts.h"
#include "WavWriter.h"

#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

using namespace vornika;

// Most tests build a Form1 directly from kWendalo; the last one uses a Player, so that closing and
// destroying the window can be observed.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void textsAndFonts();
    void layoutFontsDrawInstalledFaces_data();
    void layoutFontsDrawInstalledFaces();
    void windowFrameAndPointers();
    void tabOrderSkipsFramesAndLabels();
    void startsShowingItsStartingTextAndPlaysNothing();
    void resizingMovesNoControl();
    void skinIsApplied();
    void farewellEndsTheProgram_data();
    void farewellEndsTheProgram();
    void closingTheWindowDestroysItAndItsControl();
};

void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected"); // pixels, 15 twips each
    // geometry() is relative to each control's parent, so each row gives the position inside
    // whatever holds that control.
    QTest::newRow("Frame3") << "Frame3" << QRect(8, 0, 369, 49);
    QTest::newRow("SkinLabel1") << "SkinLabel1" << QRect(24, 16, 321, 25);
    QTest::newRow("Frame1") << "Frame1" << QRect(8, 48, 369, 217);
    QTest::newRow("SkinLabel2") << "SkinLabel2" << QRect(24, 40, 329, 161);
    QTest::newRow("Image1") << "Image1" << QRect(8, 16, 353, 193);
    QTest::newRow("Frame2") << "Frame2" << QRect(8, 264, 369, 57);
    QTest::newRow("Command1") << "Command1" << QRect(280, 16, 73, 33);
    QTest::newRow("Command3") << "Command3" << QRect(192, 16, 73, 33);
    QTest::newRow("Command5") << "Command5" << QRect(104, 16, 73, 33);
    QTest::newRow("Command2") << "Command2" << QRect(16, 16, 73, 33);
    QTest::newRow("MMControl1") << "MMControl1" << QRect(8, 328, 369, 25);
}

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    Form1 form(kWendalo);
    // The form's client size is fixed at 384 by 360 pixels for every row.
    QCOMPARE(form.size(), QSize(384, 360));
    // findChild searches the whole tree by objectName, so controls nested inside frames are found
    // too.
    auto *control = form.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), expected);
}

void MainWindowTest::textsAndFonts()
{
    Form1 form(kWendalo);
    QCOMPARE(form.windowTitle(), QStringLiteral("Wendalo"));
    // Pairs each button with its expected caption and tooltip so that one loop checks all four.
    const struct {
        QPushButton *button;
        std::u16string_view caption, tip;
    } buttons[] = {
        {form.Command1, texts::kStartCaption, texts::kStartTip},
        {form.Command3, texts::kPauseCaption, texts::kPauseTip},
        {form.Command5, texts::kAboutCaption, texts::kAboutTip},
        {form.Command2, texts::kExitCaption, texts::kExitTip},
    };
    for (const auto &b : buttons) {
        QCOMPARE(b.button->text(), qstr(b.caption));
        QCOMPARE(b.button->toolTip(), qstr(b.tip));
        // installedFamily gives the family name as the installed font reports it, which is what
        // the button's font carries.
        QCOMPARE(b.button->font().family(), installedFamily(kButtonFontFamily));
        QCOMPARE(b.button->font().pointSizeF(), 12.0);
        QCOMPARE(b.button->font().weight(), QFont::Bold);
    }
    QCOMPARE(form.SkinLabel1->Caption(), qstr(texts::kInstruction));
    QCOMPARE(form.SkinLabel1->storedFont().family(), installedFamily(kButtonFontFamily));
    // The instruction label uses the button family at 11.25 pt, a little smaller than the buttons'
    // 12 pt.
    QCOMPARE(form.SkinLabel1->storedFont().pointSizeF(), 11.25);
    QCOMPARE(form.SkinLabel1->storedFont().weight(), QFont::Bold);
    QCOMPARE(form.SkinLabel2->storedFont().family(), installedFamily(kVerseFontFamily));
    QCOMPARE(form.SkinLabel2->storedFont().pointSizeF(), 24.0);
    QCOMPARE(form.SkinLabel2->storedFont().weight(), QFont::Normal);
    // Both labels are built with setting 1, as SkinLabel2 is in the label update tests.
    QCOMPARE(form.SkinLabel1->labelSetting(), 1);
    QCOMPARE(form.SkinLabel2->labelSetting(), 1);
    QCOMPARE(form.MMControl1->toolTip(), qstr(texts::kTransportTip));
}

void MainWindowTest::layoutFontsDrawInstalledFaces_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("face");
    // Every verse, marks and all, and the fixed texts in Arabic letters alone.
    QStringList verses{qstr(texts::kVerseStartText), qstr(texts::kBasmala), qstr(texts::kClosingFormula)};
    // Gathers the cue texts of every content set after the three fixed texts, so that no verse
    // escapes the font check.
    for (const SurahContent *content : allContentSets())
        for (const VerseCue &cue : content->cues)
            verses << qstr(cue.text);
    const QStringList captions{
        qstr(texts::kStartCaption), qstr(texts::kPauseCaption), qstr(texts::kAboutCaption), qstr(texts::kExitCaption)};
    // The about dates' slashes come from another font, like the programs' Latin names.
    const QStringList about{
        qstr(texts::kProgramWord), qstr(texts::kAboutLabel2), qstr(texts::kAboutLabel3), qstr(texts::kAboutLabel7)};
    // The last column names the face that every glyph run must come from.
    QTest::newRow("verse") << layoutFont(kVerseFontFamily, 24, 400) << verses << QStringLiteral("Amiri Quran");
    QTest::newRow("buttons") << layoutFont(kButtonFontFamily, 12, 700) << captions << QStringLiteral("Rasheeq");
    QTest::newRow("instruction") << layoutFont(kButtonFontFamily, 11.25, 700) << QStringList{qstr(texts::kInstruction)}
                                 << QStringLiteral("Rasheeq");
    QTest::newRow("about") << layoutFont(kAboutFontFamily, 8.25, 400) << about << QStringLiteral("Noto Sans Arabic UI");
    QStringList titles;
    for (const SurahContent *content : allContentSets())
        titles << qstr(content->title);
    // Latin titles are expected in DejaVu Sans, a different face from the Arabic about texts in
    // the row above.
    QTest::newRow("about, Latin names") << layoutFont(kAboutFontFamily, 8.25, 400) << titles
                                        << QStringLiteral("DejaVu Sans");
}

void MainWindowTest::layoutFontsDrawInstalledFaces()
{
    QFETCH(QFont, font);
    QFETCH(QStringList, texts);
    QFETCH(QString, face);
    for (const QString &text : std::as_const(texts)) {
        // A single line is enough to shape the text; each resulting glyph run records the raw font
        // its glyphs came from.
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY2(!runs.isEmpty(), qPrintable(text));
        // A glyph taken from a fallback font would show a mark or letter in another hand.
        for (const QGlyphRun &run : runs)
            QVERIFY2(run.rawFont().familyName().compare(face, Qt::CaseInsensitive) == 0,
                     qPrintable(QStringLiteral("%1: drawn in %2").arg(text, run.rawFont().familyName())));
    }
}

void MainWindowTest::windowFrameAndPointers()
{
    Form1 form(kWendalo);
    const Qt::WindowFlags flags = form.windowFlags();
    // The frame offers minimize, close and the system menu, but no maximize.
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.windowIcon().isNull());
    // About shows the what's-this pointer and Exit the forbidden pointer; Start and Pause keep the
    // ordinary arrow.
    QCOMPARE(form.Command5->cursor().shape(), Qt::WhatsThisCursor);
    QCOMPARE(form.Command2->cursor().shape(), Qt::ForbiddenCursor);
    QCOMPARE(form.Command1->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(form.Command3->cursor().shape(), Qt::ArrowCursor);
    // The verse label lets the mouse through to the image area under it.
    QVERIFY(form.SkinLabel2->testAttribute(Qt::WA_TransparentForMouseEvents));
    // With mouse tracking on, the image area receives mouse moves even with no button held.
    QVERIFY(form.Image1->hasMouseTracking());
    const QRect image = form.Image1->geometry();
    // The verse label's rectangle lies inside the image area's, so mouse events passing through
    // the label fall within the image area.
    QVERIFY(image.contains(form.SkinLabel2->geometry()));
}

void MainWindowTest::tabOrderSkipsFramesAndLabels()
{
    Form1 form(kWendalo);
    form.show();
    // Tab moves focus only in an active window, so the test waits for activation before any keys
    // are sent.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The control is one stop, whether its buttons are grey or not.
    const QStringList order{QStringLiteral("Command2"),
                            QStringLiteral("Command1"),
                            QStringLiteral("Command5"),
                            QStringLiteral("Command3"),
                            QStringLiteral("MMControl1"),
                            QStringLiteral("Command2")};
    // hasFocus is also true when focus sits on the control's focus proxy, so an inner widget
    // holding focus still reads as MMControl1.
    const auto stopName = [&form] {
        QWidget *focus = form.focusWidget();
        return form.MMControl1->hasFocus() ? form.MMControl1->objectName() : focus->objectName();
    };
    // A short silent recording in a temporary folder is used for the pass with a device open.
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("r.wav"));
    QFile file(recording);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(silentWav(500)) > 0);
    file.close();
    // The first pass runs with nothing open and the second with the recording open; both must
    // visit the same stops.
    for (const bool open : {false, true}) {
        if (open) {
            openRecording(*form.MMControl1, recording);
            QVERIFY(form.MMControl1->mode() != MultimediaControl::Mode::NotOpen);
        }
        form.Command2->setFocus();
        QStringList visited{stopName()};
        // Five Tabs from Command2 must pass the other four stops and come back to Command2.
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
            visited << stopName();
        }
        QCOMPARE(visited, order);
    }
}

void MainWindowTest::startsShowingItsStartingTextAndPlaysNothing()
{
    Form1 form(kWendalo);
    form.show();
    QCOMPARE(form.SkinLabel2->Caption(), qstr(texts::kVerseStartText));
    QCOMPARE(form.MMControl1->mode(), MultimediaControl::Mode::NotOpen);
    // After 100 ms the label still shows the starting text, so nothing has started playing by
    // itself.
    QTest::qWait(100);
    QCOMPARE(form.SkinLabel2->Caption(), qstr(texts::kVerseStartText));
}

void MainWindowTest::resizingMovesNoControl()
{
    Form1 form(kWendalo);
    form.show();
    const QRect verse = form.SkinLabel2->geometry();
    const QRect strip = form.MMControl1->geometry();
    // The window is enlarged, and the checks below require both the verse label and the transport
    // strip to keep their geometry.
    form.resize(600, 500);
    QCOMPARE(form.SkinLabel2->geometry(), verse);
    QCOMPARE(form.MMControl1->geometry(), strip);
}

void MainWindowTest::skinIsApplied()
{
    Form1 form(kWendalo);
    QVERIFY(!form.styleSheet().isEmpty());
    // The skin sets the window's background and text colours to these exact values.
    QCOMPARE(form.palette().color(QPalette::Window), QColor(250, 252, 252));
    QCOMPARE(form.palette().color(QPalette::WindowText), QColor(40, 40, 40));
    QVERIFY(Skin::load(QStringLiteral("vgreen")));
    // A skin that cannot be read is reported, not thrown, and leaves the window as it was.
    QWidget plain;
    // The expected warning is swallowed; if it never comes, QTest reports that as a failure.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("skin no-such-skin cannot be used")));
    // With no parent and a skin name that does not exist, applying the skin must fail and must
    // leave the widget without a stylesheet.
    Skin missing(nullptr, QStringLiteral("no-such-skin"));
    QVERIFY(!missing.ApplyToWindow(&plain));
    QVERIFY(plain.styleSheet().isEmpty());
}

void MainWindowTest::farewellEndsTheProgram_data()
{
    // Each row closes the farewell box in a different way, and all three must end the program the
    // same way.
    QTest::addColumn<FarewellClose>("how");
    QTest::newRow("OK button") << FarewellClose::OkButton;
    QTest::newRow("Escape key") << FarewellClose::EscapeKey;
    QTest::newRow("close button") << FarewellClose::CloseButton;
}

void MainWindowTest::farewellEndsTheProgram()
{
    QFETCH(FarewellClose, how);
    Form1 form(kWendalo);
    form.show();
    QSignalSpy ended(&form, &Form1::programEndRequested);
    bool sawFarewell = false;
    // The box is application-modal and the click does not return while it shows, so this 20 ms
    // timer runs inside the box's loop and inspects it there.
    QTimer::singleShot(20, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        sawFarewell = true;
        QCOMPARE(box->windowTitle(), qstr(texts::kFarewellTitle));
        QCOMPARE(box->text(), qstr(texts::kFarewellMessage));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(ended.count(), 0); // nothing ends before the box is closed
    });
    closeFarewellSoon(how);
    // click() blocks in the box's modal loop until closeFarewellSoon closes it.
    form.Command2->click();
    // Fails if the timer never found a message box.
    QVERIFY(sawFarewell);
    QCOMPARE(ended.count(), 1);
}

void MainWindowTest::closingTheWindowDestroysItAndItsControl()
{
    // A Player is used here because the window destroys itself on close, and the Player owns it.
    Player player(kWendalo);
    QSignalSpy ended(&player, &Player::programEndRequested);
    QPointer<Form1> form = player.mainWindow();
    QPointer<MultimediaControl> control = form->MMControl1;
    player.showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->close();
    QTRY_VERIFY(form.isNull());
    // The multimedia control is a child of the form and is destroyed along with it.
    QVERIFY(control.isNull());
    QCOMPARE(ended.count(), 0); // no farewell on the title-bar close
}

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
