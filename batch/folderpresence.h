// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// Whether the folders of a run are still there. A folder is away when it is gone, when its file
// system answers as a share that dropped does (ENOENT, EIO, ESTALE, ENOTCONN, EHOSTDOWN), or when
// its path now leads to a file system mounted elsewhere than at its first look: an unmounted
// share leaves its empty mount point behind. A share mounted again at its place is back, whatever
// device number it got.
class FolderPresence
{
public:
    // Whether an error of stat() says that the folder is away, not merely closed to the user.
    static bool errorMeansAway(int error);

    bool isAway(const QString &folder);
    // The first of the folders that is away; none when all are there.
    std::optional<QString> firstAway(const QStringList &folders);

    // The bytes that the user may still write on the folder's disk; none when it cannot be told.
    static std::optional<qint64> bytesAvailable(const QString &folder);
    // The bytes that the user could write on the folder's disk if nothing were on it; none when
    // it cannot be told.
    static std::optional<qint64> bytesInAll(const QString &folder);

private:
    struct Seen
    {
        dev_t device = 0;
        ino_t inode = 0;
        // Where its file system was mounted at the first look.
        QString mountPoint;
    };
    // Each folder as the first look found it; the device and inode are the last ones seen there.
    QHash<QString, Seen> seen;
};
