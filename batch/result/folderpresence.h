// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// Whether the folders of a run are still there. A folder is away when its file system answers as
// a share that dropped does (ENOENT, EIO, ESTALE, ENOTCONN, EHOSTDOWN), or when its path now
// leads to another folder than at its first look: an unmounted share leaves its empty mount
// point behind, and another file system may be mounted in its place. A share mounted again is
// back, whatever device number it got, when the folder is the same: the same inode on a file
// system of the same kind and identity. A folder that was deleted is gone, not away: it is not
// there, and its parent is, on the file system that held the folder at the first look.
class FolderPresence
{
public:
    enum class State
    {
        There,
        Away,
        Gone
    };

    // Whether an error of stat() says that the folder is away, not merely closed to the user.
    static bool errorMeansAway(int error);

    State stateOf(const QString &folder);
    bool isAway(const QString &folder) { return stateOf(folder) == State::Away; }
    // The first of the folders that is away, or that is gone; none when none is.
    std::optional<QString> firstAway(const QStringList &folders);
    std::optional<QString> firstGone(const QStringList &folders);

    // The bytes that the user may still write on the folder's disk; none when it cannot be told.
    static std::optional<qint64> bytesAvailable(const QString &folder);
    // The bytes that the user could write on the folder's disk if nothing were on it; none when
    // it cannot be told.
    static std::optional<qint64> bytesInAll(const QString &folder);

private:
    // A folder as a look found it: its device and inode, and its file system's kind and identity
    // (statfs), which stay the same when a share comes back under another device number.
    struct Seen
    {
        dev_t device = 0;
        ino_t inode = 0;
        qint64 kind = 0;
        quint64 fileSystem = 0;
    };
    static std::optional<Seen> look(const QString &folder);
    // The same folder, also when it came back under another device number.
    static bool isSameFolder(const Seen &first, const Seen &now);
    // Whether the folder, not there, was deleted: its parent is there, the same as at its first
    // look, and held the folder on its own file system.
    bool wasDeleted(const QString &folder);
    std::optional<QString> firstIn(const QStringList &folders, State state);

    // Each folder as the first look found it; the device is the last one seen there.
    QHash<QString, Seen> seen;
    // The parent of each folder that was looked at, as the first look found it.
    QHash<QString, Seen> parentsSeen;
    // The folders that were the roots of their file systems at the first look (mount points).
    QSet<QString> fileSystemRoots;
};
