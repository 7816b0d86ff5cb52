#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace vornika {

// Folder, one separator unless the folder already ends in one, then the file name; nothing is
// trimmed or changed. An empty folder has no last character, so it takes a separator too.
QString recitationPath(const QString &folder, QStringView fileName, QChar separator);

// The running program's folder, in the platform's own spelling, read afresh on every call.
QString programFolder();

} // namespace vornika
