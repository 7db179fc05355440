// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/regularfile.h"

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <sys/types.h>

// A file as the file system knows it, whatever spelling of its path led there.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
};
inline size_t qHash(const FileIdentity &identity, size_t seed = 0)
{
    return qHashMulti(seed, quint64(identity.device), quint64(identity.inode));
}
std::optional<FileIdentity> fileIdentity(const QString &plainPath);
// Which file is at a path and whether it was written since it was looked at: its inode, size and
// modification time. Not its device, which a share that is mounted again may change.
struct FileVersion
{
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileVersion &) const = default;
};
std::optional<FileVersion> fileVersion(const QString &plainPath);
// What a path leads to (links followed), from one look at the file system: its kind and, when
// something is there, which file it is and its version.
struct FileAtPath
{
    FileKind kind = FileKind::Missing;
    std::optional<FileIdentity> identity = {};
    std::optional<FileVersion> version = {};
};
FileAtPath fileAt(const QString &plainPath);
