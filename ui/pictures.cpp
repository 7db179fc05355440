// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include "core/resourcefolder.h"

#include <QDir>
#include <QHash>

const QIcon &picture(const QString &name)
{
    static QHash<QString, QIcon> loaded;
    auto found = loaded.find(name);
    if (found != loaded.end())
        return *found;

    // Qt adds the "@2x"/"@3x" file that suits the screen and reads a file only when the
    // picture is first drawn, so the start of the program decodes no picture it does not show.
    QIcon icon;
    icon.addFile(QDir(resourceFolder()).filePath(name + QLatin1String(".png")));
    return *loaded.insert(name, icon);
}
