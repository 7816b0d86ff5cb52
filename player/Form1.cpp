#include "Form1.h"

#include "CueWalk.h"
#include "Fonts.h"
#include "ImageArea.h"
#include "MultimediaControl.h"
#include "ProgramPicture.h"
#include "RecitationPath.h"
#include "Skin.h"
#include "SkinLabel.h"
#include "Texts.h"
#include "ToolTips.h"
#include "Twips.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>

namespace vornika {

namespace {

QGroupBox *makeFrame(QWidget *parent, const char *name, QRect place)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(place);
    frame->setFocusPolicy(Qt::NoFocus);
    return frame;
}

QPushButton *makeButton(QWidget *parent, const char *name, QRect place, std::u16string_view caption,
                        std::u16string_view tip)
{
    auto *button = new QPushButton(qstr(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setToolTip(qstr(tip));
    button->setFont(layoutFont(kButtonFontFamily, 12, 700));
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoDefault(false);
    return button;
}

// A message box is only as wide as its text, but the window manager draws its title in a font
// of its own, often bold and larger than the application's, beside the frame's buttons; too
// narrow a box cuts the title short.
void leaveRoomForTitle(QMessageBox &box)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetricsF title(titleFont);
    const int width = int(std::ceil(title.horizontalAdvance(box.windowTitle()) * 1.25 + 8 * title.height()));
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(),
                      0,
                      1,
                      grid->columnCount());
}

} // namespace

Form1::Form1(const SurahContent &content, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , Frame3(makeFrame(this, "Frame3", twipsRect(120, 0, 5535, 735)))
    , SkinLabel1(new SkinLabel(Frame3, QStringLiteral("SkinLabel1"), layoutFont(kButtonFontFamily, 11.25, 700), 1))
    , Frame1(makeFrame(this, "Frame1", twipsRect(120, 720, 5535, 3255)))
    , Image1(new ImageArea(Frame1))
    , SkinLabel2(new SkinLabel(Frame1, QStringLiteral("SkinLabel2"), layoutFont(kVerseFontFamily, 24, 400), 1))
    , Frame2(makeFrame(this, "Frame2", twipsRect(120, 3960, 5535, 855)))
    , Command1(makeButton(Frame2, "Command1", twipsRect(4200, 240, 1095, 495), texts::kStartCaption, texts::kStartTip))
    , Command3(makeButton(Frame2, "Command3", twipsRect(2880, 240, 1095, 495), texts::kPauseCaption, texts::kPauseTip))
    , Command5(makeButton(Frame2, "Command5", twipsRect(1560, 240, 1095, 495), texts::kAboutCaption, texts::kAboutTip))
    , Command2(makeButton(Frame2, "Command2", twipsRect(240, 240, 1095, 495), texts::kExitCaption, texts::kExitTip))
    , MMControl1(new MultimediaControl(this))
    , Skin1(new Skin(Frame1))
    , m_content(content)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(qstr(content.title));
    setWindowIcon(programIcon());
    const Geometry &g = content.geometry;
    // The default border stays resizable; the controls keep their places whatever the size.
    resize(twipsSize(g.clientWidth, g.clientHeight));

    SkinLabel1->setGeometry(twipsRect(360, 240, 4815, 375));
    SkinLabel1->setCaption(qstr(texts::kInstruction));

    // The image area lies under the verse label, and the label lets the mouse through to it, so
    // a child can drag the window by the verse itself.
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(120, 240, g.imageWidth, g.imageHeight));
    SkinLabel2->setGeometry(twipsRect(g.verseLeft, g.verseTop, g.verseWidth, g.verseHeight));
    SkinLabel2->setCaption(qstr(texts::kVerseStartText));
    SkinLabel2->setAttribute(Qt::WA_TransparentForMouseEvents);

    Command5->setCursor(Qt::WhatsThisCursor);
    Command2->setCursor(Qt::ForbiddenCursor);

    MMControl1->setObjectName(QStringLiteral("MMControl1"));
    MMControl1->setGeometry(twipsRect(120, 4920, 5535, 375));
    MMControl1->setToolTip(qstr(texts::kTransportTip));
    (new ReadableToolTips(this))->watch({Command1, Command3, Command5, Command2, MMControl1});

    setTabOrder(Command2, Command1);
    setTabOrder(Command1, Command5);
    setTabOrder(Command5, Command3);
    setTabOrder(Command3, MMControl1);
    Command1->setFocus();

    m_cueTexts.reserve(content.cues.size());
    std::vector<qint64> marks;
    for (const VerseCue &cue : content.cues) {
        m_cueTexts.push_back(qstr(cue.text));
        marks.push_back(cue.threshold);
    }
    // A tick just past each mark changes the verse on time without a short regular interval.
    MMControl1->setTickMarks(std::move(marks));

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(MMControl1, &MultimediaControl::StatusTick, this, &Form1::MMControl1_StatusTick);
    connect(Image1, &ImageArea::MouseMove, this, &Form1::Image1_MouseMove);

    Form_Load();
}

Form1::~Form1() = default;

float Form1::Left() const { return pixelsToTwips(float(pos().x())); }

void Form1::setLeft(float twips) { move(twipsToPixels(twips), pos().y()); }

float Form1::Top() const { return pixelsToTwips(float(pos().y())); }

void Form1::setTop(float twips) { move(pos().x(), twipsToPixels(twips)); }

void Form1::Form_Load()
{
    // A skin that cannot be read leaves the window in the toolkit's own look.
    Skin1->ApplyToWindow(this);
}

void Form1::Command1_Click()
{
    MMControl1->setDeviceType(QStringLiteral("waveaudio"));
    MMControl1->setFileName(
        recitationPath(programFolder(), QString::fromLatin1(m_content.audioFile), QDir::separator()));
    MMControl1->setCommand(QStringLiteral("open"));
    MMControl1->setCommand(QStringLiteral("play"));
}

void Form1::Command3_Click() { MMControl1->setCommand(QStringLiteral("Pause")); }

void Form1::Command2_Click()
{
    QMessageBox farewell(
        QMessageBox::NoIcon, qstr(texts::kFarewellTitle), qstr(texts::kFarewellMessage), QMessageBox::Ok, this);
    farewell.setWindowModality(Qt::ApplicationModal);
    farewell.setDefaultButton(QMessageBox::Ok);
    farewell.setEscapeButton(QMessageBox::Ok);
    farewell.setLayoutDirection(Qt::RightToLeft);
    // The style's icon for an OK button would crowd its word against the button's border.
    farewell.button(QMessageBox::Ok)->setIcon(QIcon());
    leaveRoomForTitle(farewell);
    farewell.exec();
    Q_EMIT programEndRequested();
}

void Form1::Command5_Click() { Q_EMIT aboutRequested(); }

void Form1::MMControl1_StatusTick()
{
    // A position that does not convert ends this tick; the program goes on.
    walkCues(
        m_content.cues,
        [this] { return MMControl1->PlaybackPosition(); },
        [this](std::size_t cue) { SkinLabel2->setCaption(m_cueTexts[cue]); });
}

void Form1::Image1_MouseMove(int button, int shift, float x, float y)
{
    Q_UNUSED(shift) // a drag with Shift, Ctrl or Alt held moves the window like any other
    dragMove(m_anchors, button, x, y, *this);
}

} // namespace vornika
