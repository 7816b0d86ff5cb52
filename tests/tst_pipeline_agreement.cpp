// Recordings of many kinds, each given to a bare media player and to the real main window at once:
// the window plays exactly those the pipeline plays, moving the verse at its marks, and refuses
// the others on its strip without touching the verse.
#include "BarePipeline.h"
#include "CraftedRecordings.h"
#include "Form1.h"
#include "MultimediaControl.h"
#include "SkinLabel.h"
#include "TestSupport.h"
#include "Texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vornika;
using namespace vornika::testing;
using Mode = MultimediaControl::Mode;
using Failure = MultimediaControl::Failure;

namespace {

// Marks well inside the shortest recording that plays, the one cut to half its samples.
constexpr VerseCue kCues[] = {
    {Comparison::Below, kBasmalaThreshold, u"basmala"},
    {Comparison::Above, 150, u"one"},
    {Comparison::Above, 300, u"two"},
};

struct Row {
    QString name;
    std::string audioFile;
    SurahContent content;
    std::unique_ptr<BarePipeline> bare;
    std::unique_ptr<Form1> form;
    // The verse label after each tick, repeats left out.
    QStringList captions;
    int ticks = 0;
    bool sawPlaying = false;

    bool controlDone() const
    {
        const MultimediaControl *control = form->MMControl1;
        return control->failure() != Failure::None || (sawPlaying && control->mode() == Mode::Stopped);
    }
};

} // namespace

class PipelineAgreementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void windowAgreesWithThePipeline_data();
    void windowAgreesWithThePipeline();

private:
    std::vector<std::unique_ptr<Row>> m_rows;
};

void PipelineAgreementTest::initTestCase()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    int index = 0;
    for (CraftedRecording &recording : craftedRecordings()) {
        auto row = std::make_unique<Row>();
        row->name = recording.name;
        row->audioFile = "agreement-" + std::to_string(index++) + ".wav";
        row->content = kWendalo;
        row->content.audioFile = row->audioFile;
        row->content.cues = kCues;
        const QString path = folder.filePath(QString::fromStdString(row->audioFile));
        QVERIFY(writeFile(path, recording.bytes));

        row->bare = std::make_unique<BarePipeline>(path, false);
        row->form = std::make_unique<Form1>(row->content);
        Row *r = row.get();
        // Connected after the window's own handler: sees the label the walk left.
        connect(r->form->MMControl1, &MultimediaControl::StatusTick, this, [r] {
            ++r->ticks;
            const QString caption = r->form->SkinLabel2->Caption();
            if (r->captions.isEmpty() || r->captions.last() != caption)
                r->captions << caption;
        });
        connect(r->form->MMControl1, &MultimediaControl::modeChanged, this, [r](Mode mode) {
            r->sawPlaying = r->sawPlaying || mode == Mode::Playing;
        });
        m_rows.push_back(std::move(row));
    }
    // Started only once all is made, so that the position reports come on time.
    // A few rows at a time: many pipelines starting together hold up the event loop, and with it
    // the position reports and the ticks.
    constexpr std::size_t kBatch = 8;
    for (std::size_t first = 0; first < m_rows.size(); first += kBatch) {
        const auto begin = m_rows.begin() + std::ptrdiff_t(first);
        const auto end = m_rows.begin() + std::ptrdiff_t(std::min(first + kBatch, m_rows.size()));
        for (auto row = begin; row != end; ++row) {
            (*row)->bare->start();
            (*row)->form->Command1->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(begin, end, [](const auto &row) { return row->bare->done() && row->controlDone(); }),
            BarePipeline::kGiveUpMs + 5000);
    }

    QStringList plays, refused;
    for (const auto &row : m_rows)
        (row->bare->plays() ? plays : refused) << QStringLiteral("%1 (%2)").arg(row->name, row->bare->verdict());
    qInfo("The media pipeline plays: %s", qPrintable(plays.join(QStringLiteral("; "))));
    qInfo("The media pipeline refuses: %s", qPrintable(refused.join(QStringLiteral("; "))));
}

void PipelineAgreementTest::cleanupTestCase()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const auto &row : m_rows)
        QFile::remove(folder.filePath(QString::fromStdString(row->audioFile)));
}

void PipelineAgreementTest::windowAgreesWithThePipeline_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        QTest::newRow(qPrintable(m_rows[i]->name)) << int(i);
}

void PipelineAgreementTest::windowAgreesWithThePipeline()
{
    QFETCH(int, index);
    const Row &row = *m_rows[std::size_t(index)];
    const MultimediaControl *control = row.form->MMControl1;
    const auto *status = control->findChild<QLabel *>(QStringLiteral("status"));
    QVERIFY(status);
    const QString why = QStringLiteral("pipeline: %1; control: %2").arg(row.bare->verdict(), control->statusText());

    if (row.bare->plays()) {
        QVERIFY2(control->failure() == Failure::None, qPrintable(why));
        QCOMPARE(control->mode(), Mode::Stopped);
        // The verse followed the marks in order to the last; a tick late enough to pass two marks at
        // once shows only the later.
        const QStringList order{QStringLiteral("basmala"), QStringLiteral("one"), QStringLiteral("two")};
        qsizetype at = 0;
        for (const QString &caption : row.captions) {
            at = order.indexOf(caption, at);
            QVERIFY2(at >= 0, qPrintable(row.captions.join(u',')));
        }
        QVERIFY2(row.captions.size() >= 2 && row.captions.last() == order.last(), qPrintable(row.captions.join(u',')));
        QVERIFY(status->text().isEmpty());
    } else {
        QVERIFY2(control->failure() != Failure::None, qPrintable(why));
        QCOMPARE(control->mode(), Mode::NotOpen);
        QCOMPARE(status->text(), control->statusText());
        QVERIFY(!status->text().isEmpty());
        // A start the pipeline never began leaves the verse as it was.
        if (!row.bare->moved()) {
            QCOMPARE(row.ticks, 0);
            QCOMPARE(row.form->SkinLabel2->Caption(), qstr(texts::kVerseStartText));
        }
    }
}

QTEST_MAIN(PipelineAgreementTest)
#include "tst_pipeline_agreement.moc"
