#include "RecordingPlacement.h"

#include "PlaceholderRecording.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornika {

namespace {

constexpr qsizetype kPlainHeaderBytes = 44;

QString systemError(int error = errno) { return QString::fromLocal8Bit(std::strerror(error)); }

// Reads at most limit bytes (all of them when limit < 0) through a descriptor that never follows a link.
bool readFile(const QByteArray &path, qsizetype limit, QByteArray &out)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile file;
    const bool read = file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (read)
        out = limit < 0 ? file.readAll() : file.read(limit);
    else
        ::close(fd);
    return read && file.error() == QFileDevice::NoError;
}

// Writes bytes beside path under a temporary name, then moves them to path in one step: over what
// lies there when replace is set, else only if nothing lies there by then. Returns 0 or the error.
int writeWhole(const QByteArray &path, const QByteArray &bytes, bool replace)
{
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Everyone may read a recording, as the installed files beside it.
    bool done = ::fchmod(fd, 0644) == 0;
    for (qsizetype at = 0; done && at < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + at, std::size_t(bytes.size() - at));
        done = wrote > 0;
        at += wrote;
    }
    done = done && ::fsync(fd) == 0;
    done = ::close(fd) == 0 && done;
    if (done && replace)
        done = ::rename(temporary.constData(), path.constData()) == 0;
    if (done && !replace) {
        done = ::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, path.constData(), RENAME_NOREPLACE) == 0;
        // A file system that cannot rename without replacing can still link without replacing.
        if (!done && errno == EINVAL)
            done = ::link(temporary.constData(), path.constData()) == 0;
    }
    const int error = done ? 0 : errno;
    ::unlink(temporary.constData());
    return error;
}

} // namespace

PlacementResult placeRecording(const QString &path, std::span<const VerseCue> cues)
{
    const QByteArray name = QFile::encodeName(path);
    const std::vector<std::int16_t> samples = placeholderRecording(cues);
    const QByteArray current = sealedPlaceholder(samples);

    struct stat status { };
    if (::lstat(name.constData(), &status) != 0) {
        if (errno != ENOENT)
            return {Placement::Failed, systemError()};
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return {Placement::Failed, QStringLiteral("cannot make its folder")};
        const int error = writeWhole(name, current, false);
        if (error == EEXIST)
            return {Placement::Kept, QStringLiteral("a file turned up there meanwhile")};
        return {error == 0 ? Placement::Written : Placement::Failed, error == 0 ? QString() : systemError(error)};
    }
    if (S_ISLNK(status.st_mode))
        return {Placement::Kept, QStringLiteral("a symbolic link")};
    if (S_ISDIR(status.st_mode))
        return {Placement::Kept, QStringLiteral("a folder")};
    if (!S_ISREG(status.st_mode))
        return {Placement::Kept, QStringLiteral("not a plain file")};

    // Only a file that looks like a placeholder from its first bytes is read whole.
    const QByteArray unmarked = unmarkedPlaceholder(samples);
    QByteArray bytes;
    if (!readFile(name, kPlaceholderHeadBytes, bytes))
        return {Placement::Kept, QStringLiteral("a file that cannot be read")};
    const bool looksUnmarked = status.st_size == unmarked.size() && bytes.startsWith(unmarked.first(kPlainHeaderBytes));
    if (!looksUnmarked && !carriesPlaceholderChunk(bytes))
        return {Placement::Kept, QStringLiteral("not a placeholder the build wrote")};
    if (!readFile(name, -1, bytes))
        return {Placement::Kept, QStringLiteral("a file that cannot be read")};
    if (bytes == current)
        return {Placement::UpToDate, {}};
    if (bytes != unmarked && !isSealedPlaceholder(bytes))
        return {Placement::Kept, QStringLiteral("not a placeholder the build wrote")};
    if (const int error = writeWhole(name, current, true))
        return {Placement::Failed, systemError(error)};
    return {Placement::Replaced, {}};
}

} // namespace vornika
