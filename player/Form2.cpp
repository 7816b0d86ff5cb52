/*
 * Builds the about window: a picture that opens the maker's web page when clicked, and a frame of
 * eight labels. The label places come from the content's geometry, and their texts come from fixed
 * texts and the title. The skin is applied once every child exists.
 */
#include "Form2.h"

#include "Fonts.h"
#include "Maker.h"
#include "ProgramPicture.h"
#include "Skin.h"
#include "SkinLabel.h"
#include "Texts.h"
#include "ToolTips.h"
#include "Twips.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QMouseEvent>
#include <QUrl>

namespace vornika {

namespace {

// The height is the same for every content; only the width comes from the geometry.
constexpr int kClientHeight = 2520;

} // namespace

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

// A click counts only when the left button is released inside the box, so pressing and then
// dragging off cancels it.
void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Click();
}

// With no parent and WA_DeleteOnClose, closing the window deletes it and its children. Its title
// bar offers no minimize button.
Form2::Form2(const SurahContent &content)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , Pictuer1(new PictureBox(this))
    , Frame2(new QGroupBox(this))
    , SkinLabels{}
    , Skin1(new Skin(this))
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qstr(texts::kAboutWindowCaption));
    setWindowIcon(programIcon());
    const Geometry &g = content.geometry;
    resize(twipsSize(g.aboutClientWidth, kClientHeight));

    Pictuer1->setObjectName(QStringLiteral("Pictuer1"));
    Pictuer1->setGeometry(twipsRect(120, 120, 1575, 2295));
    Pictuer1->setPixmap(programPicture());
    Pictuer1->setCursor(Qt::WhatsThisCursor);
    Pictuer1->setToolTip(qstr(texts::kPictureTip));
    (new ReadableToolTips(this))->watch({Pictuer1});
    Pictuer1->setFocusPolicy(Qt::StrongFocus);

    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(twipsRect(1800, 0, g.aboutFrameWidth, 2415));
    Frame2->setFocusPolicy(Qt::NoFocus);

    // The caption order matches the aboutLabels order. The first caption joins the program word
    // and the title with a space.
    const std::array<QString, 8> captions{
        qstr(texts::kProgramWord) + QLatin1Char(' ') + qstr(content.title),
        qstr(texts::kAboutLabel2),
        qstr(texts::kAboutLabel3),
        maker::kTownAndCountry,
        qstr(texts::kAboutLabel5),
        qstr(texts::kAboutLabel6),
        qstr(texts::kAboutLabel7),
        maker::kContactAddress,
    };
    const QFont font = layoutFont(kAboutFontFamily, 8.25, 400);
    // Each label takes its place from g.aboutLabels at the same index and is named SkinLabel1 to
    // SkinLabel8 from i + 1.
    for (std::size_t i = 0; i < SkinLabels.size(); ++i) {
        const LabelPlace &place = g.aboutLabels[i];
        auto *label = new SkinLabel(Frame2, QStringLiteral("SkinLabel%1").arg(i + 1), font, place.labelSetting);
        label->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
        label->setCaption(captions[i]);
        SkinLabels[i] = label;
    }

    connect(Pictuer1, &PictureBox::Click, this, &Form2::Pictuer1_Click);
    // Form_Load runs last, after the picture, the frame and all the labels exist.
    Form_Load();
}

void Form2::Form_Load() { Skin1->ApplyToWindow(this); }

void Form2::Pictuer1_Click()
{
    // Whether a browser opened is not this window's concern; it stays open either way.
    QDesktopServices::openUrl(QUrl(maker::kWebPage));
}

} // namespace vornika
