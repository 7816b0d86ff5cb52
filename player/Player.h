#pragma once

#include "SurahContent.h"

#include <QObject>
#include <QPointer>

namespace vornika {

class Form1;
class Form2;

// The program's two windows: Form1 from the start, and the one Form2 once asked for.
class Player : public QObject {
    Q_OBJECT

public:
    explicit Player(const SurahContent &content);
    ~Player() override;

    Form1 *mainWindow() const;
    Form2 *aboutWindow() const;

    void showMainWindow();
    // Loads Form2 afresh if it is not open; there is never a second one.
    void showAboutWindow();

Q_SIGNALS:
    void programEndRequested();

private:
    const SurahContent &m_content;
    QPointer<Form1> m_form1;
    QPointer<Form2> m_form2;
};

// Places a window's client area in the middle of the screen it is on.
void centreOnScreen(QWidget *window);

// The whole program for one content set: the windows, the event loop, nothing read from the
// command line or the environment.
int runPlayer(int argc, char **argv, const SurahContent &content);

} // namespace vornika
