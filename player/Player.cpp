#include "Player.h"

#include "Form1.h"
#include "Form2.h"
#include "ProgramPicture.h"
#include "Texts.h"
#include "ThreadedPipeline.h"
#include "Translations.h"

#include <QApplication>
#include <QList>
#include <QScreen>
#include <QStyle>

#include <cstdio>
#include <cstdlib>

namespace vornika {

namespace {

// Long enough for a pipeline that answers to end; a program closed is not held up longer.
constexpr int kPipelinesEndMs = 1000;

// What the platform says while the application is made, held back until it is known to start.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler g_outerHandler = nullptr;
QList<HeldMessage> g_held;
QByteArray g_title;

// Without a display Qt gives up with a fatal message, a page of advice on plugins and a core; the
// user is told in one line instead.
void holdStartUpMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s needs a graphical session: no display could be opened.\n", g_title.constData());
        std::_Exit(1);
    }
    g_held.append({type, context.file, context.line, context.function, context.category, text});
}

void releaseStartUpMessages()
{
    qInstallMessageHandler(g_outerHandler);
    for (const HeldMessage &m : std::as_const(g_held)) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(),
                                         m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    g_held.clear();
}

} // namespace

Player::Player(const SurahContent &content)
    : m_content(content)
    , m_form1(new Form1(content))
{
    connect(m_form1, &Form1::aboutRequested, this, &Player::showAboutWindow);
    connect(m_form1, &Form1::programEndRequested, this, &Player::programEndRequested);
}

Player::~Player()
{
    delete m_form2;
    delete m_form1;
}

Form1 *Player::mainWindow() const { return m_form1; }

Form2 *Player::aboutWindow() const { return m_form2; }

void Player::showMainWindow()
{
    centreOnScreen(m_form1);
    m_form1->show();
}

void Player::showAboutWindow()
{
    if (m_form2) {
        m_form2->show();
        m_form2->raise();
        m_form2->activateWindow();
        return;
    }
    m_form2 = new Form2(m_content);
    centreOnScreen(m_form2);
    m_form2->show();
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    window->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
}

int runPlayer(int argc, char **argv, const SurahContent &content)
{
    // The program takes no command line: Qt sees the program name alone.
    Q_UNUSED(argc)
    int programNameOnly = 1;
    g_title = QStringView(content.title).toUtf8();
    g_outerHandler = qInstallMessageHandler(holdStartUpMessage);
    QApplication app(programNameOnly, argv);
    releaseStartUpMessages();
    QApplication::setApplicationName(qstr(content.title));
    QApplication::setWindowIcon(programIcon());
    installToolkitTranslations(&app);

    int code = 0;
    {
        Player player(content);
        QObject::connect(&player, &Player::programEndRequested, &app, [] { QCoreApplication::exit(0); });
        player.showMainWindow();
        code = QApplication::exec();
    }
    // The windows are gone; each recording's pipeline ends on its own thread. One still inside the
    // media backend (its storage does not answer) is not waited for: the process ends around it.
    if (!ThreadedPipeline::allEnded(kPipelinesEndMs)) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace vornika
