// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batchentry.h"

#include <QString>

#include <optional>

// One entry of a batch kept by an earlier version of the program, as text: three fields joined
// by "~~~", and a fourth for a file found in a subfolder of an added folder. After a run took the
// file up, the entry is a status text (an in-progress or done mark) with two empty fields.
struct FileEntry
{
    QString sourceShellPath;
    QString sourceShellFolder;
    QString displayPath;
    // The plain path, relative to the added folder, of the subfolder that holds the file.
    QString subfolder;

    static const QString separator;

    static FileEntry parse(const QString &entry);
    QString toText() const;
};

// The entry that a status text of that format stands for (a done, skipped or in-progress mark),
// by the plain path after the mark; none when the text carries no mark.
std::optional<BatchEntry> markedEntry(const QString &firstField);
