// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/sourcetrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool madePrivateFolder(const QString &path)
{
    QDir().mkdir(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QFileInfo(path).isDir();
}

// The user's own trash, where Qt turns when a disk has none: should Qt fail to make it, it would
// put the file in a "files" folder of the working folder instead.
bool homeTrashStands()
{
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataFolder.isEmpty() || !QDir().mkpath(dataFolder))
        return false;
    const QString trash = QDir(dataFolder).filePath(QStringLiteral("Trash"));
    return madePrivateFolder(trash) && madePrivateFolder(trash + QStringLiteral("/files")) &&
           madePrivateFolder(trash + QStringLiteral("/info"));
}

} // namespace

SourceTrash::Outcome SourceTrash::moveToTrash(const QString &plainPath,
                                              const FileVersion &converted)
{
    if (!homeTrashStands())
        return Outcome::NoTrash;
    // Looked at right before the move, which goes by the path: the system offers no move of an
    // open file.
    if (fileVersion(plainPath) != converted)
        return Outcome::Changed;
    return QFile::moveToTrash(plainPath) ? Outcome::Moved : Outcome::NoTrash;
}
