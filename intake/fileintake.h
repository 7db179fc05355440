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
        Separator,
        TrailingTilde,
        NotUnicode,
        Missing,  // handed over from outside but not on the disk
        NotAFile, // a named pipe, a socket or a device, which would stall the run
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

// The user's text that names every refused path with its reason, one per line.
QString refusalMessage(const QList<RefusedPath> &refused);

// Puts files and the video files of folders on the batch list of App. Names that the entry
// format or the shell-quoted form cannot carry are refused and reported, never appended.
class FileIntake
{
public:
    FileIntake(App &app, const FileTypes1 &types);

    // Appends the entry of one file, taken without the video test. Returns it when refused;
    // a named pipe, a socket or a device is refused.
    QList<RefusedPath> appendFileEntry(const QString &plainPath);
    // Appends every video entry directly inside the folder; links stand for their targets.
    // Hidden entries are passed over. Returns the refused video entries.
    QList<RefusedPath> addFolderContents(const QString &folderPath);

    // The four ways in. Each does nothing while a run is under way.
    IntakeOutcome dropped(const QStringList &plainPaths);
    IntakeOutcome openDocuments(const QStringList &paths);
    // Paths handed over from outside, added to the list as it is, also after a run.
    IntakeOutcome takeDocuments(const QStringList &paths);
    IntakeOutcome filesChosen(const QStringList &plainPaths);
    IntakeOutcome folderChosen(const QString &folderPath);

private:
    // A folder goes through addFolderContents, anything else through appendFileEntry.
    QList<RefusedPath> takeItem(const QString &plainPath);
    void startFreshAfterRun();

    App &app;
    const FileTypes1 &types;
};
