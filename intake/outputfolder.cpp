// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/outputfolder.h"

#include "core/shellquoting.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> outputFolderText(const QString &plainFolder)
{
    if (plainFolder.contains(u'\n') || plainFolder.contains(u'\r') ||
        plainFolder.contains(QChar(0)))
        return std::nullopt;
    // Qt decodes invalid UTF-8 to U+FFFD: outputs would go to a folder of another name.
    if (plainFolder.contains(QChar::ReplacementCharacter) && !QFileInfo(plainFolder).isDir())
        return std::nullopt;
    QString text = shellQuoted(QDir::cleanPath(plainFolder));
    if (!text.endsWith(u'/'))
        text += u'/';
    return text;
}

std::optional<QString> keptOutputFolderText(const QString &plainFolder)
{
    if (!plainFolder.startsWith(u'/') || !QFileInfo(plainFolder).isDir())
        return std::nullopt;
    return outputFolderText(plainFolder);
}

QString earlierOutputFolder(const QString &keptText)
{
    return shellUnquoted(keptText);
}
