#include "program/startupsequence.h"

#include "batch/oneatatimerun.h"
#include "batch/parallelbatchrun.h"
#include "batch/workfolders.h"
#include "intake/intakecontroller.h"
#include "network/updatefetch.h"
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

StartupSequence::StartupSequence(const StartupPlaces &startupPlaces, QObject *parent)
    : QObject(parent)
    , places(startupPlaces)
    , menuBar(state)
    , messagePresenter(state, menuBar)
{}

StartupSequence::~StartupSequence() = default;

void StartupSequence::start()
{
    QGuiApplication::setQuitOnLastWindowClosed(true);
    state.osversionText = QSysInfo::prettyProductName();
    state.theFiles.clear();
    state.thePresets.clear();
    fillExtensions(state);
    // What conversions of a program that crashed or was killed left half written goes now.
    WorkFolders::removeLeftovers();
    connect(&locator, &HandBrakeLocator::located, this, &StartupSequence::toolLocated,
            Qt::SingleShotConnection);
    locator.locateHandBrakeCLI();
}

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
    connectMainWindow();

    // The window's opening steps.
    window->buildPopSetPreset();
    window->buildPopExtensions();
    state.initFields();
    window->setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());

    Preferences(state, *views, QStringLiteral("R"), places.preferencesFile);
    window->buildPopSetPreset();
    window->show();
    window->raise();
    if (state.hasDonated == 0)
        menuBar.showAboutWindow();

    // The check loads the network and TLS libraries: let the window draw itself first.
    window->installEventFilter(this);

    emit mainWindowShown();
    if (!pendingDocuments.isEmpty())
        intake->openDocuments(std::exchange(pendingDocuments, {}));
}

void StartupSequence::connectMainWindow()
{
    views = std::make_unique<MainWindowViews>(*window, messagePresenter);
    fileDialogs = std::make_unique<QtFileDialogs>(window.get());
    intake = std::make_unique<IntakeController>(state, videoTypes, *fileDialogs, *views);
    oneAtATimeRun = std::make_unique<OneAtATimeRun>(state, *views);
    parallelRun = std::make_unique<ParallelBatchRun>(state, *views);
    runPresenter = std::make_unique<BatchRunPresenter>(state, *window, messagePresenter);
    chosenPlace = readRunPlace(places.runPlaceFile);
    const Options options = readOptions(places.optionsFile);
    menuBar.showOptions(options);
    views->setOptions(options);

    notifier = std::make_unique<DesktopNotifier>();

    connect(window.get(), &Window1::processRequested, this, &StartupSequence::processBatch);
    for (BatchRun *run : {static_cast<BatchRun *>(oneAtATimeRun.get()),
                          static_cast<BatchRun *>(parallelRun.get())}) {
        runPresenter->follow(*run);
        connect(run, &BatchRun::ended, this, &StartupSequence::runEnded);
    }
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
    connect(&menuBar, &MenuBar1::optionsChanged, this, &StartupSequence::optionsChosen);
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

bool StartupSequence::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window.get() && event->type() == QEvent::Paint && !updateCheck) {
        window->removeEventFilter(this);
        QTimer::singleShot(0, this, &StartupSequence::checkForUpdate);
    }
    return QObject::eventFilter(watched, event);
}

void StartupSequence::checkForUpdate()
{
    updateCheck = std::make_unique<UpdateCheck>();
    connect(updateCheck.get(), &UpdateCheck::newVersionOffered, this,
            &StartupSequence::offerNewVersion);
    updateCheck->checkForUpdate();
}

void StartupSequence::offerNewVersion(const QString &version)
{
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
        if (!writeRunPlace(places.runPlaceFile, chosenPlace))
            messagePresenter.showMessage(tr("Could not save the choice of where batches run in %1.")
                                             .arg(places.runPlaceFile));
    });
    dialog->open();
}

void StartupSequence::optionsChosen(const Options &options)
{
    views->setOptions(options);
    if (!writeOptions(places.optionsFile, options))
        messagePresenter.showMessage(
            tr("Could not save the options in %1.").arg(places.optionsFile));
}

void StartupSequence::savePreferences()
{
    if (views)
        Preferences(state, *views, QStringLiteral("S"), places.preferencesFile);
}

void StartupSequence::Event_Closing()
{
    savePreferences();
    if (!state.isProcessing) {
        QCoreApplication::quit();
        return;
    }
    // Stay alive until the running conversion has ended and its partial output is gone.
    auto keepRunning = std::make_shared<QEventLoopLocker>();
    const auto quitOnceEnded = [keepRunning]() mutable {
        keepRunning.reset();
        QCoreApplication::quit();
    };
    connect(activeRun, &BatchRun::finished, this, quitOnceEnded, Qt::SingleShotConnection);
    activeRun->abort();
}
