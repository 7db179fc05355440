// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/options.h"

#include <QObject>
#include <QPointer>
#include <QToolBar>

class App;
class QAction;
class QMenuBar;
class Splash;

// The program's one set of menu commands. The actions exist once; every window gets a menu bar
// of its own that shows them, so the commands work the same whichever window is in front.
class MenuBar1 : public QObject
{
    Q_OBJECT

public:
    explicit MenuBar1(App &app, QObject *parent = nullptr);
    ~MenuBar1() override;

    // A menu bar with the File, Edit, Options, Batch, Window and Help menus, owned by the window.
    // Every item and menu without an access key gets a free one.
    QMenuBar *buildMenuBar(QWidget *window) const;

    // The open about window, if any.
    Splash *aboutWindow() const;
    // Shows the about window without waiting, making it if none is open.
    Splash *showAboutWindow();

    QAction *FileOpenFile;
    QAction *FileOpenFolder;
    QAction *FileImportPresets;
    QAction *FileWhereBatchesRun;
    QAction *FileQuit;
    QAction *EditUndo;
    QAction *EditCut;
    QAction *EditCopy;
    QAction *EditPaste;
    QAction *EditClear;
    QAction *EditSelectAll;
    // "When the output already exists": one of three, checked.
    QAction *OptionsSkipExisting;
    QAction *OptionsReplaceExisting;
    QAction *OptionsKeepBoth;
    QAction *OptionsCommands;
    QAction *OptionsKeepSource;
    QAction *OptionsTrashSource;
    QAction *OptionsKeepSourceDate;
    QAction *OptionsTakeSubtitles;
    // "Try a failed file again": one of four, checked, by the count of tries (0 to 3).
    QList<QAction *> OptionsTriesAgain;
    // Checkable: added folders are walked with their subfolders.
    QAction *OptionsIncludeSubfolders;
    // Checkable: HandBrakeCLI runs at low priority.
    QAction *OptionsLowPriority;
    QAction *About;
    QAction *OptionsCheckForUpdates;
    QAction *BatchProcess;
    QAction *BatchStartOver;
    QAction *BatchStop;
    QAction *BatchRetryFailed;
    QAction *HelpHelp;

    // Shows these options checked in the Options menu.
    void showOptions(const Options &options);
    Options shownOptions() const { return options; }

    // Process and Start over wait while a run is under way; Stop acts only then.
    void setRunUnderWay(bool underWay);

public slots:
    void FileOpenFile_Action();
    void FileOpenFolder_Action();
    // Shows the about window modally; returns once it is closed.
    void About_Action();
    void HelpHelp_Action();

signals:
    void fileOpenFileTriggered();
    void fileOpenFolderTriggered();
    void importPresetsTriggered();
    void whereBatchesRunTriggered();
    void commandsTriggered();
    void processTriggered();
    void startOverTriggered();
    void stopTriggered();
    // The about window changed a remembered setting (the donation state).
    void preferencesChanged();
    // Help > Manual could not open the manual, and why, as one line for the message window.
    void cannotOpen(const QString &line);
    // The user changed an option of the Options menu.
    void optionsChanged(const Options &options);

private:
    QAction *makeAction(const char *name, const QString &caption, const QKeySequence &shortcut);
    Splash *takeAboutWindow();
    void updateEditCommands();

    void optionChosen();

    App &app;
    QPointer<Splash> splash;
    Options options;
    // The focused read-only text's selection, which Copy follows.
    QMetaObject::Connection selectionFollowed;
};

// The main window's toolbar: Process, Start over, and an item that carries no command.
class Toolbar1 : public QToolBar
{
    Q_OBJECT

public:
    explicit Toolbar1(QWidget *parent = nullptr);

    QAction *tbProcess;
    QAction *tbStartOver;
    QAction *ToolItem2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
