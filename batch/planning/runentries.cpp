// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/planning/runentries.h"

#include "core/commandline.h"

#include <QFile>

#include <sys/stat.h>

namespace RunEntries {

int entriesToConvert(const BatchList &theFiles)
{
    return theFiles.leftToConvert();
}

OutputAtPath outputAt(const QString &plainPath)
{
    struct stat info;
    // lstat looks at the link itself, so a link whose target is missing still counts as taken;
    // stat would fail on it.
    if (::lstat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return {};
    // Anything but a link is identified by this same look, without a second one.
    if (!S_ISLNK(info.st_mode))
        return {true, FileIdentity{info.st_dev, info.st_ino}};
    return {true, fileIdentity(plainPath)};
}

QList<FileAtPath> sourcesToConvert(const BatchList &entries)
{
    QList<FileAtPath> sources;
    sources.reserve(entries.size());
    // Entries passed over still add an empty look, which keeps each index equal to the entry's.
    for (const BatchEntry &entry : entries)
        sources.append(entry.isLeftToConvert() ? fileAt(entry.sourcePath) : FileAtPath{});
    return sources;
}

bool refusedAsSameFile(const QString &sourcePath, const QString &outputPath,
                       const std::optional<FileIdentity> &source,
                       const std::optional<FileIdentity> &output)
{
    // Two empty optionals compare equal: without the test of output, a missing output would match
    // a source that has no identity.
    return isSameFile(sourcePath, outputPath) || (output && output == source);
}

} // namespace RunEntries
