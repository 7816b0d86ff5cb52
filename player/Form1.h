#pragma once

#include "Drag.h"
#include "SurahContent.h"

#include <QString>
#include <QWidget>

#include <vector>

class QGroupBox;
class QPushButton;

namespace vornika {

class ImageArea;
class MultimediaControl;
class Skin;
class SkinLabel;

// The main window. Its controls keep the names the rest of the system knows them by.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(const SurahContent &content, QWidget *parent = nullptr);
    ~Form1() override;

    // The window's place on the screen in twips, as the drag moves it.
    float Left() const;
    void setLeft(float twips);
    float Top() const;
    void setTop(float twips);

    const DragAnchors &anchors() const { return m_anchors; }

    QGroupBox *const Frame3;
    SkinLabel *const SkinLabel1;
    QGroupBox *const Frame1;
    ImageArea *const Image1;
    SkinLabel *const SkinLabel2;
    QGroupBox *const Frame2;
    QPushButton *const Command1;
    QPushButton *const Command3;
    QPushButton *const Command5;
    QPushButton *const Command2;
    MultimediaControl *const MMControl1;
    Skin *const Skin1;

Q_SIGNALS:
    void aboutRequested();
    // The farewell box was closed: the program ends now.
    void programEndRequested();

private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void MMControl1_StatusTick();
    void Image1_MouseMove(int button, int shift, float x, float y);

    const SurahContent &m_content;
    // The cue texts made once, so a tick writes without converting.
    std::vector<QString> m_cueTexts;
    DragAnchors m_anchors;
};

} // namespace vornika
