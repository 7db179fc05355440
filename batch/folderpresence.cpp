// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/folderpresence.h"

#include <QFile>
#include <QStorageInfo>

#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>

bool FolderPresence::errorMeansAway(int error)
{
    return error == ENOENT || error == EIO || error == ESTALE || error == ENOTCONN ||
           error == EHOSTDOWN;
}

bool FolderPresence::isAway(const QString &folder)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return errorMeansAway(errno);
    if (!S_ISDIR(status.st_mode))
        return true;
    const auto known = seen.find(folder);
    if (known == seen.end()) {
        seen.insert(folder, {status.st_dev, status.st_ino, QStorageInfo(folder).rootPath()});
        return false;
    }
    // Only another folder at the path costs a look at the mounts.
    if (known->device == status.st_dev && known->inode == status.st_ino)
        return false;
    if (QStorageInfo(folder).rootPath() != known->mountPoint)
        return true;
    known->device = status.st_dev;
    known->inode = status.st_ino;
    return false;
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

std::optional<QString> FolderPresence::firstAway(const QStringList &folders)
{
    for (const QString &folder : folders)
        if (isAway(folder))
            return folder;
    return std::nullopt;
}
