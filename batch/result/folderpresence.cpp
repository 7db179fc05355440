// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/folderpresence.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>

bool FolderPresence::errorMeansAway(int error)
{
    return error == ENOENT || error == EIO || error == ESTALE || error == ENOTCONN ||
           error == EHOSTDOWN;
}

std::optional<FolderPresence::Seen> FolderPresence::look(const QString &folder)
{
    const QByteArray plain = QFile::encodeName(folder);
    struct stat status = {};
    if (::stat(plain.constData(), &status) != 0)
        return std::nullopt;
    if (!S_ISDIR(status.st_mode)) {
        errno = ENOTDIR;
        return std::nullopt;
    }
    Seen now{status.st_dev, status.st_ino};
    struct statfs disk = {};
    if (::statfs(plain.constData(), &disk) == 0) {
        now.kind = static_cast<qint64>(disk.f_type);
        std::memcpy(&now.fileSystem, &disk.f_fsid, qMin(sizeof now.fileSystem, sizeof disk.f_fsid));
    }
    return now;
}

bool FolderPresence::isSameFolder(const Seen &first, const Seen &now)
{
    if (first.inode != now.inode)
        return false;
    return first.device == now.device ||
           (first.kind == now.kind && first.fileSystem == now.fileSystem);
}

FolderPresence::State FolderPresence::stateOf(const QString &folder)
{
    const std::optional<Seen> now = look(folder);
    if (!now) {
        const int error = errno;
        if (error == ENOTDIR)
            return State::Away;
        if (error == ENOENT && wasDeleted(folder))
            return State::Gone;
        return errorMeansAway(error) ? State::Away : State::There;
    }
    const auto known = seen.find(folder);
    if (known == seen.end()) {
        seen.insert(folder, *now);
        // The parent as it was then tells a deletion from a share that went.
        if (const std::optional<Seen> parent = look(QFileInfo(folder).path())) {
            parentsSeen.insert(folder, *parent);
            if (parent->device != now->device)
                fileSystemRoots.insert(folder);
        }
        return State::There;
    }
    if (!isSameFolder(*known, *now))
        return State::Away;
    known->device = now->device;
    return State::There;
}

bool FolderPresence::wasDeleted(const QString &folder)
{
    const std::optional<Seen> parent = look(QFileInfo(folder).path());
    if (!parent)
        return false;
    const auto firstParent = parentsSeen.constFind(folder);
    // Not there at the first look either: gone as long as its parent stays the same.
    if (firstParent == parentsSeen.cend()) {
        parentsSeen.insert(folder, *parent);
        return !seen.contains(folder);
    }
    // A folder that was the root of its own file system (a mount point) leaves no trace on its
    // parent's when that file system goes.
    return isSameFolder(*firstParent, *parent) && !fileSystemRoots.contains(folder);
}

std::optional<qint64> FolderPresence::bytesAvailable(const QString &folder)
{
    // As QStorageInfo counts them, without reading the table of mounts for every file.
    struct statvfs disk = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return std::nullopt;
    return static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
}

std::optional<qint64> FolderPresence::bytesInAll(const QString &folder)
{
    struct statvfs disk = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return std::nullopt;
    // The blocks kept for the system are no room of the user's.
    const fsblkcnt_t blocks = disk.f_blocks - (disk.f_bfree - disk.f_bavail);
    return static_cast<qint64>(blocks) * static_cast<qint64>(disk.f_frsize);
}

std::optional<QString> FolderPresence::firstIn(const QStringList &folders, State state)
{
    for (const QString &folder : folders)
        if (stateOf(folder) == state)
            return folder;
    return std::nullopt;
}

std::optional<QString> FolderPresence::firstAway(const QStringList &folders)
{
    return firstIn(folders, State::Away);
}

std::optional<QString> FolderPresence::firstGone(const QStringList &folders)
{
    return firstIn(folders, State::Gone);
}
