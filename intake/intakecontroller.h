// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savedbatch.h"
#include "intake/fileintake.h"

#include <QObject>
#include <QString>
#include <QStringList>

class App;
class FileDialogs;
class FileTypes1;

// What intake needs from the main window.
class IntakeView
{
public:
    virtual ~IntakeView() = default;
    // Refills the file list; "S" sorts the batch list first, "N" keeps its order.
    virtual void ShowFileList(const QString &mode) = 0;
    virtual void showMessage(const QString &text) = 0;
    // The folder that the outputs go to, as a plain path with its final "/".
    virtual void setOutputFolder(const QString &plainFolder) = 0;
    // The status line under the file list.
    virtual void setStatusText(const QString &text) = 0;
    virtual QString statusLineText() const = 0;
    // The plain path of the folder that the outputs go to; empty when they go beside their
    // sources or no folder is chosen.
    virtual QString chosenOutputFolder() const = 0;
};

// The four ways files reach the batch list, and the output folder button. While a run is under
// way every way in is ignored, so that the run's entries stay where it addresses them; only
// paths handed over from outside wait for the run's end.
class IntakeController : public QObject
{
    Q_OBJECT

public:
    IntakeController(App &app, const FileTypes1 &types, FileDialogs &dialogs, IntakeView &view,
                     QObject *parent = nullptr);

public slots:
    // Files and folders dropped on the main window, as absolute plain paths.
    void dropped(const QStringList &plainPaths);
    // Absolute paths handed over by the desktop (program arguments or a second start). During a
    // run they wait for its end.
    void openDocuments(const QStringList &paths);
    // A run has ended: the paths handed over during it are added to its list.
    void runFinished();
    // File > Add files...
    void FileOpenFile_Action();
    // File > Add a folder...
    void FileOpenFolder_Action();
    // The output folder's "Select Folder..." button.
    void PushButton1_Pressed();
    // Options > Include subfolders: whether added folders are walked to the bottom.
    void setIncludeSubfolders(bool include);
    // Brings back a batch kept on disk as the list, and its output folder unless the outputs go
    // beside their sources, as if they were added and chosen anew. What does not pass is left
    // out and named in a message.
    void restoreBatch(const SavedBatch &kept);

private:
    // The folder walk as the user has it now.
    FileIntake &intakeNow();
    void apply(const IntakeOutcome &outcome);

    App &app;
    const FileTypes1 &types;
    FileDialogs &dialogs;
    IntakeView &view;
    FileIntake intake;
    QStringList waitingDocuments;
    bool includeSubfolders = false;
};
