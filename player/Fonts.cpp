#include "Fonts.h"

namespace vornika {

QStringList installedFamilies(const QString &layoutFamily)
{
    // Amiri Quran places every stacked mark of a verse. Rasheeq is a narrow Naskh whose bold keeps
    // the longest button caption clear of its border at 12 pt and the instruction on one line at
    // 11.25 pt; the UI cut of Noto Sans Arabic keeps the about texts within their 17-pixel lines.
    if (layoutFamily == kVerseFontFamily)
        return {QStringLiteral("Amiri Quran"), QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic UI")};
    if (layoutFamily == kButtonFontFamily)
        return {QStringLiteral("Rasheeq"), QStringLiteral("Noto Naskh Arabic UI"), QStringLiteral("DejaVu Sans")};
    if (layoutFamily == kAboutFontFamily)
        return {QStringLiteral("Noto Sans Arabic UI"),
                QStringLiteral("Noto Naskh Arabic UI"),
                QStringLiteral("DejaVu Sans")};
    return {layoutFamily};
}

QFont layoutFont(const QString &family, qreal pointSize, int weight)
{
    QFont font;
    font.setFamilies(installedFamilies(family));
    font.setPointSizeF(pointSize);
    // The layout keeps weights on the 100-900 scale Qt 6 uses as well.
    font.setWeight(QFont::Weight(weight));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace vornika
