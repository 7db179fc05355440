// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/programcontroller.h"

#include "batch/keeping/batchkeeper.h"
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "intake/filelistmodel.h"
#include "intake/intakecontroller.h"
#include "notification/desktopnotifier.h"
#include "notification/sessionpower.h"
#include "notification/sleepinhibitor.h"
#include "startup/updatecheck.h"
#include "ui/batchrunpresenter.h"
#include "ui/commandsdialog.h"
#include "ui/filerowactions.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowviews.h"
#include "ui/pictures.h"
#include "ui/qtfiledialogs.h"
#include "ui/runplacedialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEventLoopLocker>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

// Carries the program from its start to its quit. The start-up steps lead to openMainWindow(),
// which builds the window, lets connectMainWindow() create and wire the objects that need it, then
// restores preferences and a saved batch before showing it. The window's first paint sets off the
// background jobs. From then on the code reacts to signals: a process request picks one of two run
// objects, whose signals drive notices, batch keeping and the action at the end. These objects
// share one App state, and the window-bound pointers stay null until openMainWindow(), so calls
// that may come earlier test them or queue their input.
ProgramController::ProgramController(const ProgramPlaces &programPlaces, QObject *parent)
    : QObject(parent)
    , places(programPlaces)
    , menuBar(state)
    , messagePresenter(state, menuBar)
    , presetSupply(state, places.presets)
    , startupSteps(state, messagePresenter, presetSupply, places.resourceFolder)
    , batchStore(places.batchStateFolder)
{
    connect(&startupSteps, &StartupSteps::mainWindowDue, this, &ProgramController::openMainWindow);
    // A note is stored first and shown if possible. While a run or an open message stands in the
    // way it stays in the list, so several notes can come out together in one message.
    connect(&presetSupply, &PresetSupply::note, this, [this](const QString &text) {
        presetNotes << text;
        showPresetNotes();
    });
}

// Defaulted here and not in the header because the header merely forward-declares most of the
// types held by unique_ptr, and deleting them needs their full definitions.
ProgramController::~ProgramController() = default;

void ProgramController::start()
{
    startupSteps.start();
}

// The order matters: the preferences need the views made by connectMainWindow(), the saved batch
// comes after the preferences, and the window is shown when both are in place.
void ProgramController::openMainWindow()
{
    window = std::make_unique<Window1>(state);
    window->useMenus(menuBar);
    window->setMessagePresenter(&messagePresenter);
    messagePresenter.setMainWindow(window.get());
    connectMainWindow();

    // The window's opening steps.
    if (!presetSupply.hasToolAnswered())
        presetSupply.offerShippedPresets();
    window->buildPopSetPreset();
    window->buildPopExtensions();
    state.initFields();
    window->setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    // "R" reads the file, as "S" in savePreferences() writes it. The result is not used here, so a
    // failed read does not stop the window from opening.
    Preferences(state, *views, QStringLiteral("R"), places.preferencesFile);
    // Copied before the pop-up is built again, so that rememberChoice() gets the preset from the
    // preferences whatever the rebuild does to state.thePreset.
    const QString rememberedPreset = state.thePreset;
    menuBar.OptionsCheckForUpdates->setVisible(canCheckForUpdates());
    window->buildPopSetPreset();
    presetSupply.rememberChoice(rememberedPreset);
    // Comes after the preferences so that the preset, extension and save-in-source choice of a
    // saved batch win over the remembered ones.
    restoreSavedBatch();
    window->show();
    window->raise();
    if (state.hasDonated == 0)
        menuBar.showAboutWindow();

    // The icon and the background work wait until the window has drawn itself.
    window->installEventFilter(this);

    emit mainWindowShown();
    if (!pendingNotice.isEmpty())
        messagePresenter.showMessage(std::exchange(pendingNotice, {}));
    // Paths that arrived early are handed over after restoreSavedBatch(), so a restored batch is
    // in place before them. The exchange empties the queue as it passes the paths on.
    if (!pendingDocuments.isEmpty())
        intake->openDocuments(std::exchange(pendingDocuments, {}));
}

// Called once, from openMainWindow(). The views and file dialogs come first because the objects
// after them take references to them. Qt calls directly connected slots in the order of their
// connection, so moving a connect() below can change behaviour.
void ProgramController::connectMainWindow()
{
    views = std::make_unique<MainWindowViews>(*window, messagePresenter);
    fileDialogs = std::make_unique<QtFileDialogs>(window.get());
    intake = std::make_unique<IntakeController>(state, videoTypes, *fileDialogs, *views);
    oneAtATimeRun = std::make_unique<OneAtATimeRun>(state, *views);
    parallelRun = std::make_unique<ParallelBatchRun>(state, *views);
    runPresenter = std::make_unique<BatchRunPresenter>(state, *window, messagePresenter);
    rowActions = std::make_unique<FileRowActions>(state, *window);
    rowActions->useMenus(menuBar);
    connect(rowActions.get(), &FileRowActions::cannotOpen, &messagePresenter,
            &MessagePresenter::showMessage);
    connect(&menuBar, &MenuBar1::cannotOpen, &messagePresenter, &MessagePresenter::showMessage);
    chosenPlace = readRunPlace(places.runPlaceFile);
    const Options options = readOptions(places.optionsFile);
    // Shown before optionsChanged is connected at the end of this method, so filling the menu with
    // the options just read cannot lead to optionsChosen() and write them back.
    menuBar.showOptions(options);
    views->setOptions(options);
    intake->setIncludeSubfolders(options.includeSubfolders);

    notifier = std::make_unique<DesktopNotifier>();
    sleepInhibitor = std::make_unique<SleepInhibitor>();
    sessionPower = std::make_unique<SessionPower>();

    connect(window.get(), &Window1::processRequested, this, &ProgramController::processBatch);
    batchKeeper = std::make_unique<BatchKeeper>(state, *views, batchStore);
    // Told like the notes about presets: once no run and no other message needs the window.
    connect(batchKeeper.get(), &BatchKeeper::cannotKeep, this, [this](const QString &text) {
        presetNotes << text;
        showPresetNotes();
    });
    // Both runs get the same wiring, so the rest of the class need not know which one is at work.
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (BatchRun *run : {static_cast<BatchRun *>(oneAtATimeRun.get()),
                          static_cast<BatchRun *>(parallelRun.get())}) {
        runPresenter->follow(*run);
        sleepInhibitor->keepAwakeDuring(*run);
        // A "when done" choice holds for one run. Starting another while the countdown of the last
        // one is ticking also cancels that countdown, so the new run is not cut short by a pending
        // quit or power-off.
        connect(run, &BatchRun::started, this, [this] {
            whenDone = WhenDone::Nothing;
            endActionCountdown.cancel();
        });
        connect(run, &BatchRun::ended, this, &ProgramController::runEnded);
        // The files handed over during the run join its list before the keeper writes it.
        connect(run, &BatchRun::finished, intake.get(), &IntakeController::runFinished);
        batchKeeper->follow(*run);
        // Notes held back by showPresetNotes() during the run get their next chance here.
        connect(run, &BatchRun::finished, this, &ProgramController::showPresetNotes);
        connect(run, &BatchRun::started, this, [this] { runUnderWay(true); });
        connect(run, &BatchRun::finished, this, [this] { runUnderWay(false); });
    }
    // The choice is just stored; runEnded() reads it when the run ends, so the user can change it
    // until then.
    connect(&messagePresenter, &MessagePresenter::whenDoneChosen, this,
            [this](WhenDone choice) { whenDone = choice; });
    connect(&endActionCountdown, &EndActionCountdown::ticked, this,
            &ProgramController::showEndActionNotice);
    connect(&endActionCountdown, &EndActionCountdown::due, this, &ProgramController::actAtEnd);
    connect(&messagePresenter, &MessagePresenter::noticeCancelled, &endActionCountdown,
            &EndActionCountdown::cancel);
    connect(sessionPower.get(), &SessionPower::failed, this, [this](const QString &reason) {
        messagePresenter.showMessage(
            tr("The computer could not be suspended or powered off: %1").arg(reason));
    });
    // The menu commands trigger the toolbar's actions, so both ways in follow the same path.
    connect(&menuBar, &MenuBar1::processTriggered, window->Toolbar11->tbProcess, &QAction::trigger);
    connect(&menuBar, &MenuBar1::startOverTriggered, window->Toolbar11->tbStartOver,
            &QAction::trigger);
    connect(&menuBar, &MenuBar1::stopTriggered, &messagePresenter,
            &MessagePresenter::stopRequested);
    connect(&menuBar, &MenuBar1::whereBatchesRunTriggered, this,
            &ProgramController::chooseWhereBatchesRun);
    connect(&menuBar, &MenuBar1::commandsTriggered, this, &ProgramController::chooseCommands);
    connect(window.get(), &Window1::filesDropped, intake.get(), &IntakeController::dropped);
    connect(window.get(), &Window1::outputFolderButtonPressed, intake.get(),
            &IntakeController::PushButton1_Pressed);
    connect(window.get(), &Window1::closing, this, &ProgramController::Event_Closing);
    connect(&menuBar, &MenuBar1::fileOpenFileTriggered, intake.get(),
            &IntakeController::FileOpenFile_Action);
    connect(&menuBar, &MenuBar1::fileOpenFolderTriggered, intake.get(),
            &IntakeController::FileOpenFolder_Action);
    connect(&menuBar, &MenuBar1::preferencesChanged, this, &ProgramController::savePreferences);

    // Every change of the list shows in its model; the choices that decide the outputs count too.
    FileListModel *listModel = window->fileListModel();
    // A plain pointer will do, since Qt drops a connection when its receiver is destroyed. The
    // keeper is declared after the window and so destroyed before it: signals sent while the
    // window is torn down no longer reach it.
    BatchKeeper *keeper = batchKeeper.get();
    connect(listModel, &QAbstractItemModel::modelReset, keeper, &BatchKeeper::batchChanged);
    connect(listModel, &QAbstractItemModel::dataChanged, keeper, &BatchKeeper::batchChanged);
    connect(listModel, &QAbstractItemModel::rowsInserted, keeper, &BatchKeeper::batchChanged);
    connect(listModel, &QAbstractItemModel::rowsRemoved, keeper, &BatchKeeper::batchChanged);
    connect(window->PopupMenuPreset, &QComboBox::currentIndexChanged, keeper,
            &BatchKeeper::batchChanged);
    connect(window->PopupMenuEXT, &QComboBox::currentIndexChanged, keeper,
            &BatchKeeper::batchChanged);
    connect(window->cbSaveInSource, &QCheckBox::toggled, keeper, &BatchKeeper::batchChanged);
    connect(window->cbCrop, &QCheckBox::toggled, keeper, &BatchKeeper::batchChanged);
    // Connected after intake's own handler, which asks for the folder before this runs.
    connect(window.get(), &Window1::outputFolderButtonPressed, keeper, &BatchKeeper::batchChanged);
    connect(&menuBar, &MenuBar1::importPresetsTriggered, this, &ProgramController::importPresets);
    connect(&presetSupply, &PresetSupply::catalogueChanged, window.get(),
            &Window1::buildPopSetPreset);
    connect(&menuBar, &MenuBar1::optionsChanged, this, &ProgramController::optionsChosen);
}

void ProgramController::restoreSavedBatch()
{
    // The claim comes first because the note read next tells of its outcome. That note is shown
    // even when there is no batch to restore.
    const std::optional<SavedBatch> saved = batchStore.claim();
    if (!batchStore.setAsideNote().isEmpty())
        messagePresenter.showMessage(batchStore.setAsideNote());
    if (!saved || !saved->holdsEntries())
        return;
    // Set before the rebuild, so that the pop-up is built with the saved batch's preset in the
    // state.
    state.thePreset = saved->preset;
    window->buildPopSetPreset();
    // findText() gives -1 when the list lacks the saved extension; the pop-up then keeps its
    // present choice.
    const int extensionRow = window->PopupMenuEXT->findText(saved->extension);
    if (extensionRow >= 0)
        window->PopupMenuEXT->setCurrentIndex(extensionRow);
    views->setSaveInSource(saved->saveInSource);
    intake->restoreBatch(*saved);
    views->setAutoCrop(saved->autoCrop);
    // The list keeps the order in which its run takes up the files.
    window->ShowFileList(QStringLiteral("N"));
    // The text is made from state.theFiles, so it has to follow restoreBatch().
    window->setStatusText(BatchKeeper::restoredText(state.theFiles));
}

// Serves notes from both the preset supply and the batch keeper. It can be called at any time: it
// returns without losing a note when it has to wait, and the end of the run or of the open message
// calls it again.
void ProgramController::showPresetNotes()
{
    if (presetNotes.isEmpty() || state.isProcessing)
        return;
    // An open message postpones the notes until it is destroyed. The unique connection keeps
    // further notes arriving meanwhile from adding a second call for the same message.
    if (Message *open = messagePresenter.message()) {
        // Queued: while the window is being destroyed it is no message window any more, and
        // the controller may be going too.
        connect(open, &QObject::destroyed, this, &ProgramController::showPresetNotes,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    // The list is emptied as it is shown, so no note appears twice. Two carriage returns part the
    // notes: "A" and "B" become "A", an empty line, "B".
    messagePresenter.showMessage(std::exchange(presetNotes, {}).join(QString(2, QChar(13))));
}

void ProgramController::importPresets()
{
    OpenFilesRequest request;
    request.title = tr("Import presets");
    request.filterExtensions = {QStringLiteral(".json")};
    request.multipleSelection = true;
    // No value means that no files were chosen, and the presets stay as they are.
    if (const std::optional<QStringList> paths = fileDialogs->openFiles(request))
        presetSupply.importFiles(*paths);
}

void ProgramController::openDocuments(const QStringList &paths)
{
    // intake exists once connectMainWindow() has run. Until then paths from several calls add up
    // in one list, which openMainWindow() hands over.
    if (!intake) {
        pendingDocuments += paths;
        return;
    }
    intake->openDocuments(paths);
}

// Before the window exists a single text is kept, so a second early call replaces the first. Later
// calls show their text at once.
void ProgramController::noteOnce(const QString &text)
{
    if (!window) {
        pendingNotice = text;
        return;
    }
    messagePresenter.showMessage(text);
}

void ProgramController::raiseMainWindow()
{
    if (!window)
        return;
    // showNormal() brings a minimised window back, which raise() alone would not do.
    window->showNormal();
    window->raise();
    window->activateWindow();
}

bool ProgramController::eventFilter(QObject *watched, QEvent *event)
{
    // The filter removes itself at the first paint, so the icon and the jobs are started once. It
    // runs before the window handles the event and passes it on, so the painting still takes
    // place.
    if (watched == window.get() && event->type() == QEvent::Paint) {
        window->removeEventFilter(this);
        showProgramIcon();
        startBackgroundWork();
    }
    return QObject::eventFilter(watched, event);
}

void ProgramController::showProgramIcon()
{
    // Looking the icon up in the desktop's theme costs the first paint several milliseconds.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.reelbatcher.ReelBatcher"),
                                                 picture(QStringLiteral("telly_128"))));
}

// The jobs are put off with zero timers, so they begin when control is back in the event loop and
// do not hold up the paint from which this is called.
void ProgramController::startBackgroundWork()
{
    // Counted before either starts, so that a job that ends at once does not end the count.
    const bool checksForUpdate =
        canCheckForUpdates() && menuBar.OptionsCheckForUpdates->isChecked();
    // When the preset catalogue was empty, StartupSteps has already asked the tool before the
    // window opened, and it need not be asked again.
    const bool asksTool = startupSteps.toolFound() && !presetSupply.hasToolAnswered();
    // With both jobs the count is 3, with one it is 2, with neither it is 1 for the paint alone.
    startupJobsLeft = 1 + int(checksForUpdate) + int(asksTool);
    if (checksForUpdate)
        QTimer::singleShot(0, this, &ProgramController::checkForUpdate);
    // The tool's own presets follow once the window stands.
    if (asksTool) {
        // Single-shot, so a later answer from the tool is not counted as another start-up job.
        connect(&presetSupply, &PresetSupply::answered, this, &ProgramController::startupJobEnded,
                Qt::SingleShotConnection);
        QTimer::singleShot(0, &presetSupply, &PresetSupply::askTool);
    }
    // The paint counts as one job as well: the signal comes from the event loop even when no
    // other job starts.
    QTimer::singleShot(0, this, &ProgramController::startupJobEnded);
}

void ProgramController::startupJobEnded()
{
    // With two jobs the count goes 3, 2, 1, 0 and the signal is sent at 0. The first test keeps
    // any further call from lowering the count or sending it again.
    if (startupJobsLeft > 0 && --startupJobsLeft == 0)
        emit startupWorkDone();
}

bool ProgramController::canCheckForUpdates()
{
#ifdef REELBATCHER_UPDATE_CHECK
    return true;
#else
    return false;
#endif
}

void ProgramController::checkForUpdate()
{
#ifdef REELBATCHER_UPDATE_CHECK
    auto *check = new UpdateCheck(places.updateCheckProgram, versionFileUrl(), {}, this);
    // Stays set after the check has finished, which is why hasCheckedForUpdate() remains true.
    updateCheck = check;
    connect(check, &UpdateCheck::newVersionOffered, this, &ProgramController::offerNewVersion);
    connect(check, &UpdateCheck::finished, this, &ProgramController::startupJobEnded);
    // Started after both signals are connected, so that a check that ends at once still reaches
    // startupJobEnded().
    check->checkForUpdate();
#endif
}

void ProgramController::offerNewVersion(const QString &version)
{
    // A run's message window is not the place for the question, nor is the report it ends with:
    // the question waits for the run to end and its report to be read.
    if (state.isProcessing) {
        // processBatch() sets activeRun before it starts a run, so this is the run under way. The
        // version is captured by value because the reference may be gone by the time the run
        // finishes.
        connect(
            activeRun, &BatchRun::finished, this,
            [this, version] {
                // Both ways lead back into offerNewVersion(), which tests for a run again: if the
                // user has started another one meanwhile, the question waits for that one too.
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

void ProgramController::runEnded(const RunOutcome &outcome)
{
    // The message window counts as well: a user who watches it needs no notification. The
    // application's state, unlike the active window, does not change the moment the run closes
    // the message window.
    const bool programActive = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (const std::optional<QString> notice = runEndNotice(outcome, programActive))
        notifier->notify(*notice);
    if (endActionFollows(whenDone, outcome)) {
        // Set before the countdown starts, since showEndActionNotice() reads it at each tick. A
        // report already in the status line leaves it empty, which also clears the one from an
        // earlier run.
        endReport = outcome.inStatusLine ? QString() : outcome.shownReport();
        endActionCountdown.start(whenDone);
    }
}

// Called at each tick with the seconds left, so the whole text is built anew each time. The report
// follows below an empty line; without one the notice stands alone.
void ProgramController::showEndActionNotice(WhenDone choice, int secondsLeft)
{
    const QString notice = endActionNotice(choice, secondsLeft);
    messagePresenter.showCancellableNotice(
        endReport.isEmpty() ? notice : notice + QStringLiteral("\r\r") + endReport);
}

void ProgramController::actAtEnd(WhenDone choice)
{
    // Takes the countdown notice away first, so that it is not left on the screen after the
    // computer wakes from a suspend.
    messagePresenter.closeMessage();
    switch (choice) {
    case WhenDone::Quit:
        // As the Quit command: the main window's closing ends the program.
        QApplication::closeAllWindows();
        return;
    case WhenDone::Suspend:
        sessionPower->suspend();
        return;
    case WhenDone::PowerOff:
        sessionPower->powerOff();
        return;
    // Listed so that the switch covers its values without a default, which lets a compiler warn
    // when a new one is added.
    case WhenDone::Nothing:
        return;
    }
}

void ProgramController::runUnderWay(bool underWay)
{
    menuBar.setRunUnderWay(underWay);
}

void ProgramController::processBatch()
{
    // A request during a run is ignored, so activeRun cannot change under the code that waits for
    // it or aborts it.
    if (state.isProcessing)
        return;
    if (chosenPlace.runsOneAtATime()) {
        activeRun = oneAtATimeRun.get();
    } else {
        // The target is handed over at each start, so a place chosen during a run counts from the
        // next one.
        parallelRun->setTarget(chosenPlace.parallelTarget());
        activeRun = parallelRun.get();
    }
    activeRun->processBatch();
}

// open() returns at once, so the choice is handled in the accepted handler. The dialog deletes
// itself when closed, hence the allocation with new.
void ProgramController::chooseWhereBatchesRun()
{
    auto *dialog = new RunPlaceDialog(chosenPlace, *fileDialogs, window.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Taken over before it is written: if the file cannot be written, the choice still holds
        // until the program ends.
        chosenPlace = dialog->chosen();
        if (!writeRunPlace(places.runPlaceFile, chosenPlace))
            messagePresenter.showMessage(tr("Could not save the choice of where batches run in %1.")
                                             .arg(places.runPlaceFile));
    });
    dialog->open();
}

void ProgramController::chooseCommands()
{
    const Options shown = menuBar.shownOptions();
    auto *dialog =
        new CommandsDialog(shown.afterEachFile, shown.afterBatch, *fileDialogs, window.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Read again when the dialog is accepted, so that the two commands are replaced and the
        // other options keep the values the menu shows at that moment.
        Options options = menuBar.shownOptions();
        options.afterEachFile = dialog->afterEachFile();
        options.afterBatch = dialog->afterBatch();
        menuBar.showOptions(options);
        // Called directly, so that applying and saving do not depend on showOptions() sending
        // optionsChanged.
        optionsChosen(options);
    });
    dialog->open();
}

void ProgramController::optionsChosen(const Options &options)
{
    // The options take effect before they are written, so a failed write costs their keeping and
    // not their use.
    views->setOptions(options);
    intake->setIncludeSubfolders(options.includeSubfolders);
    if (!writeOptions(places.optionsFile, options))
        reportUnsavedChoices(places.optionsFile);
}

bool ProgramController::savePreferences()
{
    // Without views there is nothing to save yet, and that counts as success.
    if (!views || Preferences(state, *views, QStringLiteral("S"), places.preferencesFile))
        return true;
    reportUnsavedChoices(places.preferencesFile);
    return false;
}

void ProgramController::reportUnsavedChoices(const QString &filePath)
{
    // The exchange sets the flag and gives its old value, so the first failure is told and later
    // ones are silent. Options and preferences share the flag: after a failure of one, a failure
    // of the other is not reported.
    if (std::exchange(unsavedChoicesReported, true))
        return;
    messagePresenter.showMessage(
        tr("Your choices could not be saved in %1. They stay in force until the program ends.")
            .arg(filePath));
}

void ProgramController::Event_Closing()
{
    // Copied before savePreferences(), which may set the flag.
    const bool reportedBefore = unsavedChoicesReported;
    // True when this very call failed and put up the message. If the save fails for the first time
    // now, the program quits once that message is closed; if a failure was told before, no new
    // message opens and it quits without waiting.
    const bool reportShown = !savePreferences() && !reportedBefore;
    if (!state.isProcessing) {
        // Written at once, as the program may quit right after this.
        batchKeeper->saveNow();
        // The user reads why the choices are lost before the program ends.
        if (reportShown)
            connect(messagePresenter.message(), &QObject::destroyed, qApp, &QCoreApplication::quit);
        else
            QCoreApplication::quit();
        return;
    }
    // Stay alive until the running conversion has ended and its partial output is gone.
    auto keepRunning = std::make_shared<QEventLoopLocker>();
    // The lambda holds its own share of the locker, which keeps the event loop alive after this
    // method returns and the windows are gone. Releasing it and quitting happen together when the
    // run has finished.
    const auto quitOnceEnded = [keepRunning]() mutable {
        keepRunning.reset();
        QCoreApplication::quit();
    };
    // Connected before abort(), so that a run that finishes at once is not missed. The slots that
    // connectMainWindow() connected to the same signal come earlier in the order and so run before
    // the quit.
    connect(activeRun, &BatchRun::finished, this, quitOnceEnded, Qt::SingleShotConnection);
    activeRun->abort();
}
