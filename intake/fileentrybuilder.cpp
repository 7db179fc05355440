// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/fileentrybuilder.h"

#include "core/fileentry.h"
#include "core/shellquoting.h"

#include <QFileInfo>

// Tests whether a path survives being stored as text, then joins the fields of a path that does.
// makeFileEntry() checks nothing, so nameProblemOf() must have passed first. The first problem
// found is the one returned.
NameProblem nameProblemOf(const QString &plainPath)
{
    if (plainPath.contains(u'\n') || plainPath.contains(u'\r'))
        return NameProblem::LineBreak;
    if (plainPath.contains(QChar(0)))
        return NameProblem::Nul;
    if (plainPath.contains(FileEntry::separator))
        return NameProblem::Separator;
    if (plainPath.endsWith(u'~'))
        return NameProblem::TrailingTilde;
    // Qt decodes invalid UTF-8 to U+FFFD; a path that then names no file lost its bytes.
    if (plainPath.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(plainPath))
        return NameProblem::NotUnicode;
    return NameProblem::None;
}

QString makeFileEntry(const QString &plainPath, const QString &subfolder)
{
    // The path must hold a slash: for "/a/b.mkv" this gives "/a", but without one left(-1) would
    // return the whole path. The slash cut off here is added back after the quoting.
    const QString folder = plainPath.left(plainPath.lastIndexOf(u'/'));
    FileEntry entry;
    entry.sourceShellPath = shellQuoted(plainPath);
    entry.sourceShellFolder = shellQuoted(folder) + u'/';
    entry.displayPath = plainPath;
    entry.subfolder = subfolder;
    return entry.toText();
}
