// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Results appear under their final names only when whole: HandBrakeCLI writes each output into a
// hidden work folder inside the output folder (same file system, same file name), and the
// checked result is moved to its final name. A work folder's name carries the computer and the
// process that made it, and every process keeps a record of its work folders in the cache
// folder, so a later start removes what a process that ended without cleaning up (a crash,
// kill -9, a power cut) left behind, and only that.
namespace WorkFolders {

// ".reelbatcher-work-<computer>-<process id>" for this process.
QString folderName();
// Where HandBrakeCLI writes the output whose final path is outputPlain.
QString workPathFor(const QString &outputPlain);
// Makes the work folder of a work path and records it before anything is written into it;
// false when it cannot be made (the conversion then fails as it writes).
bool prepare(const QString &workPlain);
// Removes the work folder of a work path once nothing is left in it.
void removeIfEmpty(const QString &workPlain);

// The folder that holds the records of every process's work folders.
QString recordFolder();
// Removes the work folders, with everything in them, of processes of this computer that are
// gone, and their records. Called as the program starts.
void removeLeftovers(const QString &records = recordFolder());

// Moves a whole result to its final name. With `replace` it takes the place of a file there;
// otherwise a taken name gives way to the next free "name (2).ext", "name (3).ext", ... No
// existing file is ever overwritten without `replace`. The path it got, or the error.
struct Placed
{
    QString path;
    QString error;
};
Placed placeResult(const QString &workPlain, const QString &outputPlain, bool replace);
// "name (n).ext" beside outputPlain.
QString numberedName(const QString &outputPlain, int number);
// Gives the file the source's modification time; false when it could not.
bool copyModificationTime(const QString &sourcePlain, const QString &targetPlain);

} // namespace WorkFolders
