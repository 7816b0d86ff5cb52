#pragma once

#include "SurahContent.h"

#include <QLabel>
#include <QWidget>

#include <array>

class QGroupBox;

namespace vornika {

class Skin;
class SkinLabel;

// A picture box: draws its picture at the picture's own size from its top-left corner.
class PictureBox : public QLabel {
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

Q_SIGNALS:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The about window; it has no owner and is destroyed when closed.
class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(const SurahContent &content);

    PictureBox *const Pictuer1;
    QGroupBox *const Frame2;
    std::array<SkinLabel *, 8> SkinLabels; // SkinLabel1 to SkinLabel8
    Skin *const Skin1;

private:
    void Form_Load();
    void Pictuer1_Click();
};

} // namespace vornika
