// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/resourcefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Looks at the disk on every call and accepts only a folder, not a plain file of that name.
QString resourceFolderFor(const QString &executableFolder)
{
    const QString besideExecutable = QDir(executableFolder).filePath(QStringLiteral("resources"));
    if (QFileInfo(besideExecutable).isDir())
        return besideExecutable;
    // cleanPath() folds the ".." as text, so /usr/bin gives /usr/share/reelbatcher.
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/reelbatcher"));
    if (QFileInfo(installed).isDir())
        return installed;
    return besideExecutable;
}

QString resourceFolder()
{
    return resourceFolderFor(QCoreApplication::applicationDirPath());
}
