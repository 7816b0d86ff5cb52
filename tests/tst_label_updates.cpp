// The verse label lays out and repaints only when the text it shows changes, however many
// captions the cue walk writes in one tick.
#include "Fonts.h"
#include "SkinLabel.h"
#include "SurahContent.h"
#include "Texts.h"

#include <QTest>

using namespace vornika;

namespace {

QString cueText(std::size_t i) { return qstr(kWendalo.cues[i].text); }

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class LabelUpdatesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void writesInOnePassShowTheLast_data();
    void writesInOnePassShowTheLast();
    void hiddenLabelTakesTheTextAtOnce();

private:
    QWidget *m_window = nullptr;
    SkinLabel *m_label = nullptr;
};

void LabelUpdatesTest::init()
{
    m_window = new QWidget;
    m_label = new SkinLabel(m_window, QStringLiteral("SkinLabel2"), layoutFont(kVerseFontFamily, 24, 400), 1);
    m_label->setGeometry(24, 40, 329, 161);
    m_label->setCaption(cueText(1));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QTest::qWait(20);
}

void LabelUpdatesTest::cleanup() { delete m_window; }

void LabelUpdatesTest::writesInOnePassShowTheLast_data()
{
    QTest::addColumn<QList<int>>("writes"); // cue indices written in one pass, as a tick does
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("repaints");
    QTest::newRow("same text again") << QList<int>{1} << 1 << false;
    // A tick past the fifth mark writes cues 2 to 5; the label already shows cue 5's text.
    QTest::newRow("walk ending on the text shown") << QList<int>{2, 3, 4, 1} << 1 << false;
    QTest::newRow("walk ending on a new verse") << QList<int>{1, 2, 3} << 3 << true;
    QTest::newRow("one new verse") << QList<int>{5} << 5 << true;
}

void LabelUpdatesTest::writesInOnePassShowTheLast()
{
    QFETCH(QList<int>, writes);
    QFETCH(int, shown);
    QFETCH(bool, repaints);
    PaintCounter paints(m_label);
    for (int cue : writes) {
        m_label->setCaption(cueText(std::size_t(cue)));
        // The caption follows every write at once, as the walk writes it.
        QCOMPARE(m_label->Caption(), cueText(std::size_t(cue)));
    }
    QTest::qWait(50);
    QCOMPARE(m_label->shownText(), cueText(std::size_t(shown)));
    QCOMPARE(m_label->Caption(), cueText(std::size_t(shown)));
    if (repaints)
        QCOMPARE(paints.count, 1);
    else
        QCOMPARE(paints.count, 0);
}

void LabelUpdatesTest::hiddenLabelTakesTheTextAtOnce()
{
    m_window->hide();
    m_label->setCaption(cueText(4));
    QCOMPARE(m_label->shownText(), cueText(4));
}

QTEST_MAIN(LabelUpdatesTest)
#include "tst_label_updates.moc"
