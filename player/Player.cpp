#include "Player.h"

#include "Fonts.h"
#include "Form1.h"
#include "Form2.h"
#include "ProgramPicture.h"
#include "Translations.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace vornika {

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
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
}

int runPlayer(int argc, char **argv, const SurahContent &content)
{
    // The program takes no command line: Qt sees the program name alone.
    Q_UNUSED(argc)
    int programNameOnly = 1;
    QApplication app(programNameOnly, argv);
    QApplication::setApplicationName(QStringView(content.title).toString());
    QApplication::setWindowIcon(programIcon());
    installFontSubstitutions();
    installToolkitTranslations(&app);

    Player player(content);
    QObject::connect(&player, &Player::programEndRequested, &app, [] { QCoreApplication::exit(0); });
    player.showMainWindow();
    return QApplication::exec();
}

} // namespace vornika
