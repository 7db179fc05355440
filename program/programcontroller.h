// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/endaction.h"
#include "core/app.h"
#include "core/resourcefolder.h"
#include "core/savedbatch.h"
#include "intake/videofiletypes.h"
#include "program/startupsteps.h"
#include "settings/options.h"
#include "settings/preferences.h"
#include "settings/runplace.h"
#include "startup/presetsupply.h"
#include "startup/updatecheck.h"
#include "startup/userpresets.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"

#include <QObject>
#include <QStringList>

#include <memory>

class BatchKeeper;
class BatchRun;
class BatchRunPresenter;
class FileRowActions;
class OneAtATimeRun;
class ParallelBatchRun;
class DesktopNotifier;
class SessionPower;
class SleepInhibitor;
struct RunOutcome;
class IntakeController;
class MainWindowViews;
class QtFileDialogs;
class Window1;

// Where the program finds what it reads at start; the defaults are the installed places.
struct ProgramPlaces
{
    QString resourceFolder = ::resourceFolder();
    QString preferencesFile = preferencesFilePath();
    QString runPlaceFile = runPlaceFilePath();
    QString batchStateFolder = ::batchStateFolder();
    PresetPlaces presets{presetCacheFolder(), handBrakeWindowPresetFiles(),
                         importedPresetsFolder()};
    QString optionsFile = optionsFilePath();
    QString updateCheckProgram = ::updateCheckProgram();
};

// The program's controller, from its start to its end: it opens the main window once the start-up
// steps have ended and connects it to the logic; it runs Process where the user chose, acts on the
// end of a run and on "When done", keeps the options and imports presets; and it decides what
// closing the main window does.
class ProgramController : public QObject
{
    Q_OBJECT

public:
    explicit ProgramController(const ProgramPlaces &places = {}, QObject *parent = nullptr);
    ~ProgramController() override;

    // Runs the start-up steps. Finding HandBrakeCLI and checking for a newer version answer
    // later; mainWindowShown() tells when the main window stands.
    void start();

    App &app() { return state; }
    Window1 *mainWindow() const { return window.get(); }
    MessagePresenter &messages() { return messagePresenter; }
    MenuBar1 &menus() { return menuBar; }
    // Where the next Process runs its batch.
    RunPlace runPlace() const { return chosenPlace; }
    // The check for a newer version starts once the main window has been drawn, unless the user
    // turned it off.
    bool hasCheckedForUpdate() const { return updateCheck != nullptr; }
    // Whether this build has the check at all.
    static bool canCheckForUpdates();

public slots:
    // Paths handed over by the desktop: the program's arguments or a second start. They wait
    // until the main window stands.
    void openDocuments(const QStringList &paths);
    // A second start without paths brings the running window forward.
    void raiseMainWindow();
    // A notice for the user, shown once the main window stands.
    void noteOnce(const QString &text);
    // Asks whether to open the download page of a newer version; during a run the question
    // waits until the run has ended and its report has been read.
    void offerNewVersion(const QString &version);

signals:
    void mainWindowShown();
    // Everything the start does in the background has ended. Finding HandBrakeCLI (the Flatpak
    // search too) and bringing back a kept batch end before mainWindowShown(); the tool's preset
    // list and encoders and the update check follow the first paint. Emitted once; from then on
    // the windows show what these jobs left in them.
    void startupWorkDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Notes about the presets wait until no run and no other message needs the message window.
    void showPresetNotes();
    void importPresets();
    void openMainWindow();
    void connectMainWindow();
    // Claims this program's place for its batch and brings back the batch left there.
    void restoreSavedBatch();
    // The windows' icon, which the main window's first paint does not wait for.
    void showProgramIcon();
    void startBackgroundWork();
    void checkForUpdate();
    void startupJobEnded();
    void Event_Closing();
    // Process: the batch runs where the user chose.
    void processBatch();
    void chooseWhereBatchesRun();
    // The programs of the user's own after each file and after the batch.
    void chooseCommands();
    void runEnded(const RunOutcome &outcome);
    void showEndActionNotice(WhenDone choice, int secondsLeft);
    void actAtEnd(WhenDone choice);
    void optionsChosen(const Options &options);
    void runUnderWay(bool underWay);
    // False when the file could not be written; the user is told the first time.
    bool savePreferences();
    void reportUnsavedChoices(const QString &filePath);

    ProgramPlaces places;
    App state;
    FileTypes1 videoTypes;
    MenuBar1 menuBar;
    MessagePresenter messagePresenter;
    PresetSupply presetSupply;
    StartupSteps startupSteps;
    std::unique_ptr<Window1> window;
    std::unique_ptr<MainWindowViews> views;
    std::unique_ptr<QtFileDialogs> fileDialogs;
    std::unique_ptr<IntakeController> intake;
    BatchStore batchStore;
    std::unique_ptr<BatchKeeper> batchKeeper;
    std::unique_ptr<BatchRunPresenter> runPresenter;
    std::unique_ptr<FileRowActions> rowActions;
    std::unique_ptr<OneAtATimeRun> oneAtATimeRun;
    std::unique_ptr<ParallelBatchRun> parallelRun;
    // The run of the last Process.
    BatchRun *activeRun = nullptr;
    RunPlace chosenPlace;
    std::unique_ptr<DesktopNotifier> notifier;
    std::unique_ptr<SleepInhibitor> sleepInhibitor;
    std::unique_ptr<SessionPower> sessionPower;
    // What follows the current run; every run starts with nothing.
    WhenDone whenDone = WhenDone::Nothing;
    EndActionCountdown endActionCountdown;
    // What the ended run showed in the message window, kept below the end action's notice.
    QString endReport;
    QString pendingNotice;
    QStringList presetNotes;
    // Made once, after the first paint of the main window; a child of this object.
    QObject *updateCheck = nullptr;
    int startupJobsLeft = 0;
    QStringList pendingDocuments;
    bool unsavedChoicesReported = false;
};
