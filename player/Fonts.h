#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vornika {

// The windows name their fonts as the layout stores them; layoutFont() draws each name with
// Arabic fonts this system has.
inline const QString kVerseFontFamily = QStringLiteral("DecoType Thuluth");
inline const QString kButtonFontFamily = QStringLiteral("Simplified Arabic");
inline const QString kAboutFontFamily = QStringLiteral("MS Sans Serif");

// The installed families that draw a font the layout names, first choice first; any other name
// stands for itself.
QStringList installedFamilies(const QString &layoutFamily);

// The layout's font as Qt should load it: its families given as installed. For a family it lacks,
// Qt has the system sort every font for fallbacks before it tries a substitute, which cost the
// first window about 4 ms.
QFont layoutFont(const QString &family, qreal pointSize, int weight);

} // namespace vornika
