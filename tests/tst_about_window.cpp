// The about window: one at a time, loaded afresh after closing, its layout, and its link picture.
#include "Fonts.h"
#include "Form1.h"
#include "Form2.h"
#include "Maker.h"
#include "MultimediaControl.h"
#include "Player.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "Texts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace vornika;

namespace {

// What keeps the program alive: it ends when none is left.
int visibleWindows()
{
    // Counts only top-level widgets that are visible, so a window that has been closed but not yet
    // deleted no longer counts.
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += w->isVisible() ? 1 : 0;
    return count;
}

} // namespace

// Stands in for the desktop's browser while a test runs.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Every URL handed to open, in the order it came; the test compares the whole list, so a
    // second open would show as a second entry.
    QList<QUrl> opened;

public Q_SLOTS:
    // A slot because QDesktopServices::setUrlHandler names it as "open" and invokes it by that
    // name with the URL, in place of the desktop's browser.
    void open(const QUrl &url) { opened << url; }
};

class AboutWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneWindowAtATime();
    void closedWindowLoadsAfresh();
    void mainWindowWorksWhileItIsOpen();
    void closingTheMainWindowLeavesItOpen();
    void layout_data();
    void layout();
    void textsFontsAndFrame();
    void pictureOpensTheMakersPage();
};

// A second click on Command5 must hand back the same window; the QPointer turns null if the first
// is deleted, so comparing it with aboutWindow() catches a replacement.
void AboutWindowTest::oneWindowAtATime()
{
    Player player(kWendalo);
    player.showMainWindow();
    QVERIFY(!player.aboutWindow());
    player.mainWindow()->Command5->click();
    QPointer<Form2> first = player.aboutWindow();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    player.mainWindow()->Command5->click();
    QCOMPARE(player.aboutWindow(), first.data());
    // Counts Form2 instances among all top-level widgets, so a second about window would be found
    // even if the player does not hold it.
    int aboutWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        aboutWindows += qobject_cast<Form2 *>(w) ? 1 : 0;
    QCOMPARE(aboutWindows, 1);
    // Modeless and without owner.
    QCOMPARE(first->windowModality(), Qt::NonModal);
    QVERIFY(!first->parentWidget());
}

void AboutWindowTest::closedWindowLoadsAfresh()
{
    Player player(kWendalo);
    player.showMainWindow();
    player.mainWindow()->Command5->click();
    QPointer<Form2> first = player.aboutWindow();
    // Closing must end in deletion, seen as the QPointer going null; QTRY_VERIFY waits because the
    // deletion may come only after a turn of the event loop.
    first->close();
    QTRY_VERIFY(first.isNull());
    player.mainWindow()->Command5->click();
    QVERIFY(player.aboutWindow());
    QVERIFY(player.aboutWindow()->isVisible());
    QVERIFY(!player.aboutWindow()->styleSheet().isEmpty()); // skinned again on load
}

void AboutWindowTest::mainWindowWorksWhileItIsOpen()
{
    Player player(kWendalo);
    player.showMainWindow();
    Form1 *form = player.mainWindow();
    form->Command5->click();
    QVERIFY(player.aboutWindow()->isVisible());
    QVERIFY(form->isEnabled());
    // The main window's own buttons still act.
    form->Command3->click();
    QCOMPARE(form->MMControl1->failure(), MultimediaControl::Failure::NotOpen);
}

void AboutWindowTest::closingTheMainWindowLeavesItOpen()
{
    Player player(kWendalo);
    player.showMainWindow();
    player.mainWindow()->Command5->click();
    QPointer<Form2> about = player.aboutWindow();
    // After the main window goes, the about window must be the one visible window; once it closes
    // as well the count is zero, the point at which the program ends.
    player.mainWindow()->close();
    QTRY_VERIFY(!player.mainWindow());
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(visibleWindows(), 1);
    about->close();
    QTRY_VERIFY(about.isNull());
    QCOMPARE(visibleWindows(), 0);
}

void AboutWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");
    // Rows with -1 skip the setting check; of the label rows only SkinLabel1 expects setting 1,
    // all the others 0.
    QTest::addColumn<int>("labelSetting"); // -1: not a label
    QTest::newRow("Pictuer1") << "Pictuer1" << QRect(8, 8, 105, 153) << -1;
    QTest::newRow("Frame2") << "Frame2" << QRect(120, 0, 137, 161) << -1;
    QTest::newRow("SkinLabel1") << "SkinLabel1" << QRect(8, 16, 121, 17) << 1;
    QTest::newRow("SkinLabel2") << "SkinLabel2" << QRect(40, 40, 65, 17) << 0;
    QTest::newRow("SkinLabel3") << "SkinLabel3" << QRect(24, 56, 105, 17) << 0;
    QTest::newRow("SkinLabel4") << "SkinLabel4" << QRect(32, 72, 81, 17) << 0;
    QTest::newRow("SkinLabel5") << "SkinLabel5" << QRect(16, 88, 113, 17) << 0;
    QTest::newRow("SkinLabel6") << "SkinLabel6" << QRect(8, 104, 121, 17) << 0;
    QTest::newRow("SkinLabel7") << "SkinLabel7" << QRect(8, 128, 121, 17) << 0;
    QTest::newRow("SkinLabel8") << "SkinLabel8" << QRect(8, 144, 121, 17) << 0;
}

void AboutWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    QFETCH(int, labelSetting);
    // Built directly rather than through Player, so the layout is checked on a fresh window whose
    // size must be exactly 262x168.
    Form2 about(kWendalo);
    QCOMPARE(about.size(), QSize(262, 168));
    auto *control = about.findChild<QWidget *>(name);
    QVERIFY(control);
    // geometry() is relative to each widget's parent, so the expected rectangles are in the
    // coordinates of whatever holds that control.
    QCOMPARE(control->geometry(), expected);
    if (labelSetting >= 0)
        QCOMPARE(qobject_cast<SkinLabel *>(control)->labelSetting(), labelSetting);
}

void AboutWindowTest::textsFontsAndFrame()
{
    Form2 about(kWendalo);
    QCOMPARE(about.windowTitle(), qstr(texts::kAboutWindowCaption));
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!about.windowIcon().isNull());

    // The eight captions of SkinLabel1 to SkinLabel8 in order; the first joins the program word
    // with the content's name, and the fourth and eighth come from maker constants rather than
    // from texts.
    const QString expected[8] = {
        qstr(texts::kProgramWord) + QStringLiteral(" Wendalo"),
        qstr(texts::kAboutLabel2),
        qstr(texts::kAboutLabel3),
        maker::kTownAndCountry,
        qstr(texts::kAboutLabel5),
        qstr(texts::kAboutLabel6),
        qstr(texts::kAboutLabel7),
        maker::kContactAddress,
    };
    for (int i = 0; i < 8; ++i) {
        // Index i of SkinLabels must hold the label named SkinLabel(i+1), so the array order and
        // the object names cannot drift apart.
        SkinLabel *label = about.SkinLabels[std::size_t(i)];
        QCOMPARE(label->objectName(), QStringLiteral("SkinLabel%1").arg(i + 1));
        QCOMPARE(label->Caption(), expected[i]);
        QCOMPARE(label->storedFont().family(), installedFamily(kAboutFontFamily));
        QCOMPARE(label->storedFont().pointSizeF(), 8.25);
        QCOMPARE(label->storedFont().weight(), QFont::Normal);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
    // The frame's dark green is the skin's: its text colour and the line it is drawn with.
    about.Frame2->ensurePolished();
    // Read after ensurePolished so the skin's styling is already applied; in the grab, column 0 at
    // half height lies on the frame's left line.
    QCOMPARE(about.Frame2->palette().color(QPalette::WindowText), QColor(0, 64, 0));
    const QImage frame = about.Frame2->grab().toImage();
    QCOMPARE(frame.pixelColor(0, frame.height() / 2), QColor(0, 64, 0));
    QCOMPARE(about.Pictuer1->cursor().shape(), Qt::WhatsThisCursor);
    QCOMPARE(about.Pictuer1->toolTip(), qstr(texts::kPictureTip));
    // A bitwise test, so both TabFocus and StrongFocus pass, since StrongFocus includes the tab
    // bit.
    QVERIFY(about.Pictuer1->focusPolicy() & Qt::TabFocus);
    // The picture at its own size, from the top-left corner.
    QCOMPARE(about.Pictuer1->pixmap().size(), QSize(100, 150));
    // With a 100x150 pixmap in a 105x153 label, top-left alignment leaves the spare pixels at the
    // right and bottom edges.
    QCOMPARE(about.Pictuer1->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

void AboutWindowTest::pictureOpensTheMakersPage()
{
    UrlCatcher catcher;
    const QUrl page(maker::kWebPage);
    // Set before the click and unset right after it, so no browser starts and later tests find no
    // handler left; the click at 20,20 falls inside the picture.
    QDesktopServices::setUrlHandler(page.scheme(), &catcher, "open");
    Player player(kWendalo);
    player.showMainWindow();
    player.mainWindow()->Command5->click();
    Form2 *about = player.aboutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QTest::mouseClick(about->Pictuer1, Qt::LeftButton, {}, QPoint(20, 20));
    QDesktopServices::unsetUrlHandler(page.scheme());
    // Exactly one open, of the maker's page, and the about window stays up and stays the one the
    // player holds.
    QCOMPARE(catcher.opened, QList<QUrl>{page});
    QVERIFY(page.scheme().startsWith(QLatin1String("http")));
    QVERIFY(about->isVisible());
    QCOMPARE(player.aboutWindow(), about);
}

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot in the order it
// is declared.
QTEST_MAIN(AboutWindowTest)
#include "tst_about_window.moc"
