// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/planning/runentries.h"

#include "core/commandline.h"
#include "core/fileentry.h"
#include "core/shellquoting.h"

#include <QFile>

#include <sys/stat.h>

namespace RunEntries {

int entriesToConvert(const QStringList &theFiles)
{
    int count = 0;
    for (const QString &entry : theFiles)
        if (!entry.isEmpty() && !carriesMark(FileEntry::parse(entry).sourceShellPath))
            ++count;
    return count;
}

OutputAtPath outputAt(const QString &plainPath)
{
    struct stat info;
    if (::lstat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return {};
    if (!S_ISLNK(info.st_mode))
        return {true, FileIdentity{info.st_dev, info.st_ino}};
    return {true, fileIdentity(plainPath)};
}

QList<FileAtPath> sourcesToConvert(const QStringList &entries)
{
    QList<FileAtPath> sources;
    sources.reserve(entries.size());
    for (const QString &entry : entries) {
        const FileEntry fields = FileEntry::parse(entry);
        const bool converted = !entry.isEmpty() && !carriesMark(fields.sourceShellPath);
        sources.append(converted ? fileAt(shellUnquoted(fields.sourceShellPath)) : FileAtPath{});
    }
    return sources;
}

bool refusedAsSameFile(const QString &sourceShellPath, const QString &outputPath,
                       const std::optional<FileIdentity> &source,
                       const std::optional<FileIdentity> &output)
{
    return isSameFile(sourceShellPath, outputPath) || (output && output == source);
}

} // namespace RunEntries
