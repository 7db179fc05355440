// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/folderpresence.h"

#include <QFile>
#include <QStorageInfo>

#include <cerrno>
#include <sys/stat.h>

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
    const QString mountPoint = QStorageInfo(folder).rootPath();
    const auto known = mountPoints.constFind(folder);
    if (known == mountPoints.cend()) {
        mountPoints.insert(folder, mountPoint);
        return false;
    }
    return *known != mountPoint;
}

std::optional<QString> FolderPresence::firstAway(const QStringList &folders)
{
    for (const QString &folder : folders)
        if (isAway(folder))
            return folder;
    return std::nullopt;
}
