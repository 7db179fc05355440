// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batchentry.h"
#include "core/fileidentity.h"

#include <QList>
#include <QString>

#include <optional>

// What a run takes up of the batch list and what it passes over.
namespace RunEntries {

// The entries that a run would take up: waiting ones that name a file.
int entriesToConvert(const BatchList &theFiles);
// What stands at an output path: whether anything is there (also a link whose target is missing,
// as writing through it would create a file) and the file it leads to. Most outputs of a run do
// not exist yet, and then one look tells.
struct OutputAtPath
{
    bool taken = false;
    std::optional<FileIdentity> identity = {};
};
OutputAtPath outputAt(const QString &plainPath);
// What a look found at the source of each entry, in the entries' order: no output of the run
// may overwrite one of them. An empty entry or one with a mark, which the run does not convert,
// gets an empty look.
QList<FileAtPath> sourcesToConvert(const BatchList &entries);
// Whether a file is refused because its output path names the source itself: in the same
// spelling, or through another that reaches the same file (links, "..", hard links).
bool refusedAsSameFile(const QString &sourcePath, const QString &outputPath,
                       const std::optional<FileIdentity> &source,
                       const std::optional<FileIdentity> &output);

} // namespace RunEntries
