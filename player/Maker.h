#pragma once

#include <QString>

namespace vornika::maker {

// The maker's own details for the about window: one place to change them.
inline const QString kWebPage = QStringLiteral("https://www.example.org/");
inline const QString kTownAndCountry = QStringLiteral(u"المدينة - البلد");
inline const QString kContactAddress = QStringLiteral("info@example.org");

} // namespace vornika::maker
