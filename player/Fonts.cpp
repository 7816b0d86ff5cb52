#include "Fonts.h"

#include <QStringList>

namespace vornika {

void installFontSubstitutions()
{
    // Amiri Quran places every stacked mark of a verse. Rasheeq is a narrow Naskh whose bold keeps
    // the longest button caption clear of its border at 12 pt and the instruction on one line at
    // 11.25 pt; the UI cut of Noto Sans Arabic keeps the about texts within their 17-pixel lines.
    QFont::insertSubstitutions(
        kVerseFontFamily,
        {QStringLiteral("Amiri Quran"), QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic UI")});
    QFont::insertSubstitutions(
        kButtonFontFamily,
        {QStringLiteral("Rasheeq"), QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        kAboutFontFamily,
        {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("DejaVu Sans")});
}

QFont layoutFont(const QString &family, qreal pointSize, int weight)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    // The layout keeps weights on the 100-900 scale Qt 6 uses as well.
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace vornika
