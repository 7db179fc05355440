// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileidentity.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// Looks up with stat() which file a path leads to and whether it was written since. The time
// becomes one nanosecond count: 2 s and 5 ns give 2000000005.
FileVersion versionOf(const struct stat &info)
{
    return {info.st_ino, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

} // namespace

std::optional<FileIdentity> fileIdentity(const QString &plainPath)
{
    struct stat info;
    // Any failure of stat() gives none, not just a missing file.
    if (::stat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

std::optional<FileVersion> fileVersion(const QString &plainPath)
{
    struct stat info;
    if (::stat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return std::nullopt;
    return versionOf(info);
}

FileAtPath fileAt(const QString &plainPath)
{
    struct stat info;
    if (::stat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return {};
    // All three values come from the same stat() result, so they describe one file.
    return {fileKindOfMode(info.st_mode), FileIdentity{info.st_dev, info.st_ino}, versionOf(info)};
}
