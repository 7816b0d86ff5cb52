/*
 * Joins a folder and a file name into a recitation path, and reads the running program's folder
 * with native separators.
 */
#include "RecitationPath.h"

#include <QCoreApplication>
#include <QDir>

namespace vornika {

QString recitationPath(const QString &folder, QStringView fileName, QChar separator)
{
    QString path = folder;
    if (path.isEmpty() || path.back() != separator)
        path += separator;
    path += fileName;
    return path;
}

QString programFolder() { return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()); }

} // namespace vornika
