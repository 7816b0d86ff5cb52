#include "SkinLabel.h"

namespace vornika {

SkinLabel::SkinLabel(QWidget *parent, const QString &objectName, const QFont &font, int labelSetting,
                     int wrapSetting)
    : QLabel(parent)
    , m_labelSetting(labelSetting)
    , m_wrapSetting(wrapSetting)
{
    setObjectName(objectName);
    setFont(font);
    setTextFormat(Qt::PlainText);
    setLayoutDirection(Qt::RightToLeft);
    setAlignment(labelSetting == 1 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    setWordWrap(wrapSetting == 1);
    setFocusPolicy(Qt::NoFocus);
}

void SkinLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
}

} // namespace vornika
