#pragma once

#include <QFont>
#include <QString>

namespace vornika {

// The windows name their fonts as the layout stores them; installFontSubstitutions() maps each
// name to Arabic fonts this system has.
inline const QString kVerseFontFamily = QStringLiteral("DecoType Thuluth");
inline const QString kButtonFontFamily = QStringLiteral("Simplified Arabic");
inline const QString kAboutFontFamily = QStringLiteral("MS Sans Serif");

void installFontSubstitutions();

QFont layoutFont(const QString &family, qreal pointSize, int weight);

} // namespace vornika
