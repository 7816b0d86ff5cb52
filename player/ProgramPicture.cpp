/*
 * Loads the program picture from the compiled-in resource and wraps it as the window icon.
 */
#include "ProgramPicture.h"

namespace vornika {

namespace {
const QString kPictureResource = QStringLiteral(":/vornika/picture.ico");
} // namespace

QPixmap programPicture() { return QPixmap(kPictureResource); }

QIcon programIcon() { return QIcon(programPicture()); }

} // namespace vornika
