#pragma once

#include <QFont>
#include <QString>

namespace vornika {

// The windows name their fonts as the layout stores them; layoutFont() draws each name with an
// Arabic font this system has.
inline const QString kVerseFontFamily = QStringLiteral("DecoType Thuluth");
inline const QString kButtonFontFamily = QStringLiteral("Simplified Arabic");
inline const QString kAboutFontFamily = QStringLiteral("MS Sans Serif");

// The installed family that draws a font the layout names: the first of our choices for it that
// this system has. Any other name, or one with none of its choices installed, stands for itself.
QString installedFamily(const QString &layoutFamily);

// The layout's font as Qt should load it: its installed family named directly, and a font whose
// texts hold characters that family lacks names the rest of its installed choices after it. Qt
// has the system sort all its fonts for a family it lacks before it tries a substitute, and at
// once for a font that lists further families; the first window paid about 4 ms and 2 ms for them.
QFont layoutFont(const QString &family, qreal pointSize, int weight);

} // namespace vornika
