// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/outputfolder.h"

#include "core/shellquoting.h"

#include <QDir>
#include <QFileInfo>

// Checks output folders and converts them to and from shell-quoted text; a kept folder passes the
// same check as a chosen one.
std::optional<QString> checkedOutputFolder(const QString &plainFolder)
{
    if (plainFolder.contains(u'\n') || plainFolder.contains(u'\r') ||
        plainFolder.contains(QChar(0)))
        return std::nullopt;
    // Qt decodes invalid UTF-8 to U+FFFD: outputs would go to a folder of another name.
    if (plainFolder.contains(QChar::ReplacementCharacter) && !QFileInfo(plainFolder).isDir())
        return std::nullopt;
    QString folder = QDir::cleanPath(plainFolder);
    // cleanPath leaves a trailing slash only on the root: "/videos//out/" ends as "/videos/out/",
    // and "/" stays "/".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

std::optional<QString> keptOutputFolder(const QString &plainFolder)
{
    // A relative path would name a different folder whenever the current directory differs.
    if (!plainFolder.startsWith(u'/') || !QFileInfo(plainFolder).isDir())
        return std::nullopt;
    return checkedOutputFolder(plainFolder);
}

QString shownOutputFolder(const QString &plainFolder)
{
    return shellQuoted(plainFolder);
}

QString plainOutputFolder(const QString &shownText)
{
    return shellUnquoted(shownText);
}

QString earlierOutputFolder(const QString &keptText)
{
    return plainOutputFolder(keptText);
}
