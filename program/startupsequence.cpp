/*
 * Takes the program from launch to exit. The start locates the conversion tool and loads the
 * presets; if the presets are missing it ends with a message, otherwise it builds the main window
 * and connects it to intake, runs and menus. Process then picks one of two run objects and records
 * it in activeRun, which the update question and the closing code later wait on. Window, views and
 * intake stay null until openMainWindow, so code that can be called earlier tests for null or
 * queues its work. Choices are written to files as they change, and one shared flag limits the
 * warning about failed saves.
 */
#include "program/startupsequence.h"

#include "batch/oneatatimerun.h"
#include "batch/parallelbatchrun.h"
#include "intake/intakecontroller.h"
#ifdef REELBATCHER_UPDATE_CHECK
#include "network/updatefetch.h"
#endif
#include "notification/desktopnotifier.h"
#include "startup/outputformats.h"
#include "startup/presetcatalogue.h"
#include "startup/updatecheck.h"
#include "ui/batchrunpresenter.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowviews.h"
#include "ui/qtfiledialogs.h"
#include "ui/runplacedialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoopLocker>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>

// The message presenter exists before any window so that toolLocated can report problems early;
// openMainWindow gives it the window later.
StartupSequence::StartupSequence(const StartupPlaces &startupPlaces, QObject *parent)
    : QObject(parent)
    , places(startupPlaces)
    , menuBar(state)
    , messagePresenter(state, menuBar)
{}

// Defaulted here, where the included headers complete the types behind the unique pointers, as
// deleting them requires.
StartupSequence::~StartupSequence() = default;

void StartupSequence::start()
{
    QGuiApplication::setQuitOnLastWindowClosed(true);
    state.osversionText = QSysInfo::prettyProductName();
    state.theFiles.clear();
    state.thePresets.clear();
    fillExtensions(state);
    // Connected before the search begins so that an answer given during the call is not missed.
    // The rest of the start hangs on this one answer, and the single-shot connection keeps a
    // repeated signal from opening a second window.
    connect(&locator, &HandBrakeLocator::located, this, &StartupSequence::toolLocated,
            Qt::SingleShotConnection);
    locator.locateHandBrakeCLI();
}

// A tool that was not found does not stop the start: the user is told and the window still opens.
// Missing presets do stop it.
void StartupSequence::toolLocated(const ToolLocation &location)
{
    state.theToolPath = location.prefix;
    if (!location.found)
        messagePresenter.showMessage(App::ltErrHBinstall());
    if (loadPresets(state, places.resourceFolder) == PresetLoadResult::Missing) {
        presetsMissing();
        return;
    }
    openMainWindow();
}

void StartupSequence::presetsMissing()
{
    messagePresenter.showMessage(App::ltErrHBpresets());
    // The program ends once the user has read the message and closed its window.
    connect(messagePresenter.message(), &QObject::destroyed, qApp, &QCoreApplication::quit);
}

void StartupSequence::openMainWindow()
{
    window = std::make_unique<Window1>(state);
    window->useMenus(menuBar);
    window->setMessagePresenter(&messagePresenter);
    messagePresenter.setMainWindow(window.get());
    // Must come before the preferences are read below, because that call dereferences views, which
    // is created here.
    connectMainWindow();

    // The window's opening steps.
    window->buildPopSetPreset();
    window->buildPopExtensions();
    state.initFields();
    window->setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    Preferences(state, *views, QStringLiteral("R"), places.preferencesFile);
    menuBar.OptionsCheckForUpdates->setVisible(canCheckForUpdates());
    // Set before the toggle signal is connected, so showing the stored choice does not write the
    // options file again.
    menuBar.OptionsCheckForUpdates->setChecked(readOptions(places.optionsFile).checkForUpdates);
    connect(&menuBar, &MenuBar1::checkForUpdatesToggled, this,
            &StartupSequence::setCheckForUpdates);
    window->buildPopSetPreset();
    window->show();
    window->raise();
    if (state.hasDonated == 0)
        menuBar.showAboutWindow();

    // The check loads the network and TLS libraries: let the window draw itself first.
    window->installEventFilter(this);

    emit mainWindowShown();
    // The exchange empties the queue as it hands the paths over. By now intake exists, so later
    // calls to openDocuments go straight to it.
    if (!pendingDocuments.isEmpty())
        intake->openDocuments(std::exchange(pendingDocuments, {}));
}

// Creation order matters: the views need the window, intake needs the dialogs and views, and both
// runs need the views.
void StartupSequence::connectMainWindow()
{
    views = std::make_unique<MainWindowViews>(*window, messagePresenter);
    fileDialogs = std::make_unique<QtFileDialogs>(window.get());
    intake = std::make_unique<IntakeController>(state, videoTypes, *fileDialogs, *views);
    oneAtATimeRun = std::make_unique<OneAtATimeRun>(state, *views);
    parallelRun = std::make_unique<ParallelBatchRun>(state, *views);
    runPresenter = std::make_unique<BatchRunPresenter>(state, *window, messagePresenter);
    chosenPlace = readRunPlace(places.runPlaceFile);

    notifier = std::make_unique<DesktopNotifier>();

    connect(window.get(), &Window1::processRequested, this, &StartupSequence::processBatch);
    // Both runs get the same connections, so the handlers work whichever one processBatch picks.
    // The casts give the braced list a single element type.
    for (BatchRun *run : {static_cast<BatchRun *>(oneAtATimeRun.get()),
                          static_cast<BatchRun *>(parallelRun.get())}) {
        runPresenter->follow(*run);
        connect(run, &BatchRun::ended, this, &StartupSequence::runEnded);
        connect(run, &BatchRun::started, this, [this] { runUnderWay(true); });
        connect(run, &BatchRun::finished, this, [this] { runUnderWay(false); });
    }
    // The menu entries trigger the toolbar's actions instead of calling the handlers, so both
    // routes behave alike and a disabled action ignores the menu too.
    connect(&menuBar, &MenuBar1::processTriggered, window->Toolbar11->tbProcess, &QAction::trigger);
    connect(&menuBar, &MenuBar1::startOverTriggered, window->Toolbar11->tbStartOver,
            &QAction::trigger);
    connect(&menuBar, &MenuBar1::stopTriggered, &messagePresenter,
            &MessagePresenter::stopRequested);
    connect(&menuBar, &MenuBar1::whereBatchesRunTriggered, this,
            &StartupSequence::chooseWhereBatchesRun);
    connect(window.get(), &Window1::filesDropped, intake.get(), &IntakeController::dropped);
    connect(window.get(), &Window1::outputFolderButtonPressed, intake.get(),
            &IntakeController::PushButton1_Pressed);
    connect(window.get(), &Window1::closing, this, &StartupSequence::Event_Closing);
    connect(&menuBar, &MenuBar1::fileOpenFileTriggered, intake.get(),
            &IntakeController::FileOpenFile_Action);
    connect(&menuBar, &MenuBar1::fileOpenFolderTriggered, intake.get(),
            &IntakeController::FileOpenFolder_Action);
    connect(&menuBar, &MenuBar1::preferencesChanged, this, &StartupSequence::savePreferences);
}

void StartupSequence::openDocuments(const QStringList &paths)
{
    if (!intake) {
        pendingDocuments += paths;
        return;
    }
    intake->openDocuments(paths);
}

void StartupSequence::raiseMainWindow()
{
    if (!window)
        return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}

// Waits for the window's first paint, then removes itself, so the check is scheduled at most once.
// The zero timer defers it until control is back in the event loop, after this paint has been
// handled. The event is passed on, so drawing is not affected.
bool StartupSequence::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window.get() && event->type() == QEvent::Paint && !updateCheck) {
        window->removeEventFilter(this);
        if (canCheckForUpdates() && menuBar.OptionsCheckForUpdates->isChecked())
            QTimer::singleShot(0, this, &StartupSequence::checkForUpdate);
    }
    return QObject::eventFilter(watched, event);
}

bool StartupSequence::canCheckForUpdates()
{
#ifdef REELBATCHER_UPDATE_CHECK
    return true;
#else
    return false;
#endif
}

// The check is a child of this object and is deleted with it. In a build without the check the
// body is empty.
void StartupSequence::checkForUpdate()
{
#ifdef REELBATCHER_UPDATE_CHECK
    auto *check = new UpdateCheck(this);
    updateCheck = check;
    connect(check, &UpdateCheck::newVersionOffered, this, &StartupSequence::offerNewVersion);
    check->checkForUpdate();
#endif
}

void StartupSequence::offerNewVersion(const QString &version)
{
    // A run's message window is not the place for the question, nor is the report it ends with:
    // the question waits for the run to end and its report to be read.
    if (state.isProcessing) {
        connect(
            activeRun, &BatchRun::finished, this,
            [this, version] {
                if (Message *report = messagePresenter.message())
                    connect(report, &QObject::destroyed, this,
                            [this, version] { offerNewVersion(version); });
                else
                    offerNewVersion(version);
            },
            Qt::SingleShotConnection);
        return;
    }
    if (messagePresenter.askQuestion(newVersionQuestion(version)))
        QDesktopServices::openUrl(downloadPageUrl());
}

void StartupSequence::runEnded(const RunOutcome &outcome)
{
    // The message window counts as well: a user who watches it needs no notification. The
    // application's state, unlike the active window, does not change the moment the run closes
    // the message window.
    const bool programActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (const std::optional<QString> notice = runEndNotice(outcome, programActive))
        notifier->notify(*notice);
}

// Reads the whole file and changes one field, so the other stored options survive the write.
void StartupSequence::setCheckForUpdates(bool check)
{
    Options options = readOptions(places.optionsFile);
    options.checkForUpdates = check;
    if (!writeOptions(places.optionsFile, options))
        reportUnsavedChoices(places.optionsFile);
}

void StartupSequence::runUnderWay(bool underWay)
{
    menuBar.setRunUnderWay(underWay);
}

// activeRun is set before the run starts, because offerNewVersion and Event_Closing use it
// whenever isProcessing is true. The target is passed on at each Process, so a new choice of place
// applies from the next batch and leaves the current one alone.
void StartupSequence::processBatch()
{
    if (state.isProcessing)
        return;
    if (chosenPlace.runsOneAtATime()) {
        activeRun = oneAtATimeRun.get();
    } else {
        parallelRun->setTarget(chosenPlace.parallelTarget());
        activeRun = parallelRun.get();
    }
    activeRun->processBatch();
}

void StartupSequence::chooseWhereBatchesRun()
{
    auto *dialog = new RunPlaceDialog(chosenPlace, *fileDialogs, window.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        chosenPlace = dialog->chosen();
        // The new place is already in force here; a failed write only means that it is not kept
        // for the next start.
        if (!writeRunPlace(places.runPlaceFile, chosenPlace))
            messagePresenter.showMessage(tr("Could not save the choice of where batches run in %1.")
                                             .arg(places.runPlaceFile));
    });
    dialog->open();
}

bool StartupSequence::savePreferences()
{
    // Before the views exist there is nothing to save, and that counts as success.
    if (!views || Preferences(state, *views, QStringLiteral("S"), places.preferencesFile))
        return true;
    reportUnsavedChoices(places.preferencesFile);
    return false;
}

void StartupSequence::reportUnsavedChoices(const QString &filePath)
{
    // The exchange returns the old flag and sets it in one step. Preferences and options share it,
    // so after a failure with one file, a failure with the other stays silent.
    if (std::exchange(unsavedChoicesReported, true))
        return;
    messagePresenter.showMessage(
        tr("Your choices could not be saved in %1. They stay in force until the program ends.")
            .arg(filePath));
}

void StartupSequence::Event_Closing()
{
    // Read before saving, since a failed save sets the flag. First failure: false before, so a
    // message has just been shown and the exit waits for it. Later failure: true before, no new
    // message, so the program quits at once.
    const bool reportedBefore = unsavedChoicesReported;
    const bool reportShown = !savePreferences() && !reportedBefore;
    if (!state.isProcessing) {
        // The user reads why the choices are lost before the program ends.
        if (reportShown)
            connect(messagePresenter.message(), &QObject::destroyed, qApp, &QCoreApplication::quit);
        else
            QCoreApplication::quit();
        return;
    }
    // Stay alive until the running conversion has ended and its partial output is gone.
    auto keepRunning = std::make_shared<QEventLoopLocker>();
    const auto quitOnceEnded = [keepRunning]() mutable {
        keepRunning.reset();
        QCoreApplication::quit();
    };
    // Connected before abort, so a run that finishes inside that call still ends the program.
    connect(activeRun, &BatchRun::finished, this, quitOnceEnded, Qt::SingleShotConnection);
    activeRun->abort();
}
