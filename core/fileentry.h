// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One element of the batch list: three fields joined by "~~~", and a fourth for a file found
// in a subfolder of an added folder. After a run took the file up, the element is a status text
// (an in-progress or done mark) with two empty fields.
struct FileEntry
{
    QString sourceShellPath;
    QString sourceShellFolder;
    QString displayPath;
    // The plain path, relative to the added folder, of the subfolder that holds the file: its
    // output goes to the same folder below the chosen output folder. Empty for every other file.
    QString subfolder;

    static const QString separator;

    static FileEntry parse(const QString &entry);
    QString toText() const;
    // What the list shows for this entry: the plain path, or the status text of a mark.
    QString shownText() const;
};

// "--> Processing...: <path>", written when a run takes the file up.
QString inProgressMark(const QString &displayPath);
// "Ready : <path>", written when the file was converted.
QString doneMark(const QString &displayPath);
// "Skipped : <path>", written when the file's output already existed and the user keeps
// existing files.
QString skippedMark(const QString &displayPath);
// Whether a run passes over an entry whose first field is this text.
bool carriesMark(const QString &firstField);
// Whether an entry whose first field is this text was converted.
bool carriesDoneMark(const QString &firstField);
