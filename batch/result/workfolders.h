// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Results appear under their final names only when whole: HandBrakeCLI writes each output into a
// hidden work folder inside the output folder (same file system, same file name), and the
// checked result is moved to its final name. A work folder cannot already exist: it is made
// under a name nobody can foresee, by this process alone (as mkdtemp does), and checked to be a
// real folder of this user before anything goes into it. Every process keeps a record of its
// work folders (with their device and inode) and of the results it puts in them, in the cache
// folder, so a later start removes what a process that ended without cleaning up (a crash,
// kill -9, a power cut) left behind, and only that. Nothing here follows a link at a work
// folder's name or at a result's name inside it.
namespace WorkFolders {

// How every work folder's name begins.
QString namePrefix();
// Where HandBrakeCLI writes the output whose final path is outputPlain: inside this process's
// work folder for the output's folder, made and recorded at the first call for that folder.
// When no work folder can be made there, a path in a folder that does not exist, of a name
// nobody can foresee, so that the conversion fails as it writes, with HandBrakeCLI's words.
QString workPathFor(const QString &outputPlain);
// The folder of those work paths for the outputs in outputFolder: the same name in it is the
// work path of an output.
QString workFolderFor(const QString &outputFolder);
// Records the result's name before anything is written, so that a later start may remove it;
// false when the work path is not in a work folder of this process.
bool prepare(const QString &workPlain);
// Prepares many results at once, as a run planned in slices does: each work folder is checked
// once and the names are recorded with one write.
void prepareAll(const QStringList &workPlains);
// Makes a file of this content at filePlain, a name in a work folder of this process, recorded
// as the results are, readable by this user alone. Nothing at that name is followed or replaced.
// Empty when it was made whole; else why not, and nothing is left of it.
QString makeFile(const QString &filePlain, const QByteArray &content);
// Removes a result, or what there is of it, from its work folder: a link there goes, never what
// it leads to.
void removeResult(const QString &workPlain);
// Removes the work folder of a work path once nothing is left in it.
void removeIfEmpty(const QString &workPlain);

// Records that the result at workPlain is whole and checked, and its final path, so that a
// later start puts it there should this process end before it does (placeResult() records it).
void noteWhole(const QString &workPlain, const QString &outputPlain);

// The folder that holds the records of every process's work folders.
QString recordFolder();
// A whole result that an ended process left in its work folder: its final path, and the path it
// was put at, or why it could not be put anywhere (it was removed then).
struct LeftResult
{
    QString outputPlain;
    QString placedPath;
    QString error;
};
// Of processes of this computer that are gone: puts each result they recorded as whole at its
// final name, or the next free numbered one ("name (2).ext"), and removes the other results they
// recorded from the work folders they recorded, then those folders once empty, and their
// records. A folder that is no longer the recorded one (see placeResult()) is left alone. Called
// as the program starts; the whole results it found.
QList<LeftResult> removeLeftovers(const QString &records = recordFolder());

// Moves a whole result, a regular file, to its final name. Its work folder is the one this
// process made when it holds the same inode on a file system of the same kind and identity,
// whatever device number it has now (a share that came back). With `replace` it takes the place of
// a file there; otherwise a taken name gives way to the next free "name (2).ext",
// "name (3).ext", ... No existing file is ever overwritten without `replace`. The path it got,
// or the error.
struct Placed
{
    QString path;
    QString error;
};
Placed placeResult(const QString &workPlain, const QString &outputPlain, bool replace);
// "name (n).ext" beside outputPlain.
QString numberedName(const QString &outputPlain, int number);
// Gives the file the source's modification time (a link at its name keeps its own target's);
// false when it could not.
bool copyModificationTime(const QString &sourcePlain, const QString &targetPlain);

} // namespace WorkFolders
