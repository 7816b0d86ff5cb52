#include "Fonts.h"

#include <QStringList>

namespace vornika {

void installFontSubstitutions()
{
    // Amiri Quran places every stacked mark of a verse; Naskh faces read best at button size.
    QFont::insertSubstitutions(kVerseFontFamily,
                               {QStringLiteral("Amiri Quran"), QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic")});
    QFont::insertSubstitutions(kButtonFontFamily,
                               {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(kAboutFontFamily,
                               {QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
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
