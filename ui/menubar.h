#pragma once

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
    QAction *FileWhereBatchesRun;
    QAction *FileQuit;
    QAction *EditUndo;
    QAction *EditCut;
    QAction *EditCopy;
    QAction *EditPaste;
    QAction *EditClear;
    QAction *EditSelectAll;
    QAction *About;
    QAction *OptionsCheckForUpdates;
    QAction *BatchProcess;
    QAction *BatchStartOver;
    QAction *BatchStop;
    QAction *HelpHelp;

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
    void whereBatchesRunTriggered();
    void processTriggered();
    void startOverTriggered();
    void stopTriggered();
    void checkForUpdatesToggled(bool check);
    // The about window changed a remembered setting (the donation state).
    void preferencesChanged();

private:
    QAction *makeAction(const char *name, const QString &caption, const QKeySequence &shortcut);
    Splash *takeAboutWindow();
    void updateEditCommands();

    App &app;
    QPointer<Splash> splash;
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
