// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/regularfile.h"
#include "intake/fileentrybuilder.h"

#include <QList>
#include <QString>
#include <QStringList>

class App;
class FileTypes1;

// A path that was not put on the batch list, and why.
struct RefusedPath
{
    enum class Reason
    {
        LineBreak,
        Nul,
        NotUnicode,
        Missing,  // handed over from outside but not on the disk
        NotAFile, // a named pipe, a socket or a device, which would stall the run
        NotVideo, // given by itself, but neither its name nor its content says video
        Damaged,  // a kept entry that no way in could have made
    };

    QString path;
    Reason reason;
    FileKind kind = FileKind::Regular; // what stands at the path, for NotAFile

    bool operator==(const RefusedPath &other) const = default;
};

// What the window must do once a way in is done.
struct IntakeOutcome
{
    bool refreshList = false; // ShowFileList with "S"
    QList<RefusedPath> refused;
};

// A path as a message shows it: a line break inside a name would split the message's own lines,
// so each one is shown as "\u21B5".
QString shownOnOneLine(QString path);

// The user's text that names every refused path with its reason, one per line, under the
// heading (by default, that the files were not added).
QString refusalMessage(const QList<RefusedPath> &refused, const QString &heading = {});

// How far a folder is walked.
struct FolderWalk
{
    // Every folder below it too, except hidden ones; each file's entry carries its subfolder.
    bool includeSubfolders = false;
    // The plain path of the folder that the outputs go to, never walked into; empty when they
    // go beside their sources.
    QString outputFolder;
};

// Puts files and the video files of folders on the batch list of App. Names that a command line
// cannot carry are refused and reported, never appended.
class FileIntake
{
public:
    FileIntake(App &app, const FileTypes1 &types);

    void setFolderWalk(const FolderWalk &walk) { folderWalk = walk; }

    // Appends the entry of one file, taken without the video test. Returns it when refused;
    // a named pipe, a socket or a device is refused.
    QList<RefusedPath> appendFileEntry(const QString &plainPath, const QString &subfolder = {});
    // Appends every video entry directly inside the folder, and with subfolders included every
    // one below it, never entering a folder twice (a link that leads back up); links stand for
    // their targets. Hidden entries are passed over. Returns the refused video entries.
    QList<RefusedPath> addFolderContents(const QString &folderPath);

    // The entries of a batch kept on disk, appended as if their files were added anew: an entry
    // that a run ended stays as it ended; every waiting one is rebuilt from its plain path and
    // subfolder, which pass the checks of every way in. Returns the entries left out.
    QList<RefusedPath> restoreEntries(const BatchList &keptEntries);
    // The same for the entries of a batch kept by an earlier version, as their texts.
    QList<RefusedPath> restoreEarlierEntries(const QStringList &keptEntries);

    // The four ways in. Each does nothing while a run is under way.
    IntakeOutcome dropped(const QStringList &plainPaths);
    IntakeOutcome openDocuments(const QStringList &paths);
    // Paths handed over from outside, added to the list as it is, also after a run.
    IntakeOutcome takeDocuments(const QStringList &paths);
    IntakeOutcome filesChosen(const QStringList &plainPaths);
    IntakeOutcome folderChosen(const QString &folderPath);

private:
    // A folder goes through addFolderContents, anything else through takeFile.
    QList<RefusedPath> takeItem(const QString &plainPath);
    // A file given by itself: appended when it passes the video test.
    QList<RefusedPath> takeFile(const QString &plainPath);
    // One listed entry of a walked folder that is no folder to walk.
    QList<RefusedPath> takeListedFile(const QByteArray &rawPath, bool mayBeLink,
                                      const QString &subfolder);
    // One kept waiting entry; shownIfDamaged names it when it is no path of a file.
    QList<RefusedPath> restoreEntry(const QString &plainPath, const QString &subfolder,
                                    const QString &shownIfDamaged);
    void startFreshAfterRun();

    App &app;
    const FileTypes1 &types;
    FolderWalk folderWalk;
};
