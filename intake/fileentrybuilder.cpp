// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/fileentrybuilder.h"

#include <QFileInfo>

NameProblem nameProblemOf(const QString &plainPath)
{
    if (plainPath.contains(u'\n') || plainPath.contains(u'\r'))
        return NameProblem::LineBreak;
    if (plainPath.contains(QChar(0)))
        return NameProblem::Nul;
    // Qt decodes invalid UTF-8 to U+FFFD; a path that then names no file lost its bytes.
    if (plainPath.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(plainPath))
        return NameProblem::NotUnicode;
    return NameProblem::None;
}

BatchEntry makeFileEntry(const QString &plainPath, const QString &subfolder)
{
    BatchEntry entry;
    entry.sourcePath = plainPath;
    entry.subfolder = subfolder;
    return entry;
}
