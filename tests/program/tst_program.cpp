// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/keeping/batchkeeper.h"
#include "batch/report/runlines.h"
#include "batch/result/workfolders.h"
#include "batch/run/batchrun.h"
#include "core/commandline.h"
#include "core/savedbatch.h"
#include "core/shellquoting.h"
#include "core/startedprocesses.h"
#include "handover/instancehandover.h"
#include "intake/filelistmodel.h"
#include "mediatools.h"
#include "presentation/accesskeys.h"
#include "processes.h"
#include "program/programcontroller.h"
#include "settings/options.h"
#include "settings/preferences.h"
#include "startup/updatecheck.h"
#include "testentries.h"
#include "testfiles.h"
#include "ui/aboutwindow.h"
#include "ui/commandsdialog.h"
#include "ui/mainwindow.h"
#include "ui/messagewindow.h"
#include "ui/runplacedialog.h"
#include "ui/runprogresspanel.h"
#include "urlcatcher.h"
#include "workerhosts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocalServer>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The whole program in this process: its start-up, drops on the real window, conversions with
// the real HandBrakeCLI, a second start handing over its paths, and closing during a run.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the tests, and init and cleanup around every test and
    // every row of its data. A slot named like a test with _data behind it fills the rows of that
    // test and is not run as a test itself. So the tests share the clip that initTestCase makes,
    // while init gives each of them a home folder of its own.
    void initTestCase();
    void init();
    void cleanup();
    void firstStartOnAFreshMachine();
    void missingPresetCatalogueEndsTheProgram();
    void dropsOnTheRealWindow();
    void folderTreeKeepsItsShapeInTheOutput();
    void droppedFilesAreConvertedByProcess();
    void secondStartHandsItsPathsToTheRunningWindow();
    void squattedSocketFolderStillOpensTheWindow();
    void commandLine_data();
    void commandLine();
    void helpInEveryLanguage_data();
    void helpInEveryLanguage();
    void keyboardOnlyUserAddsStartsStopsAndQuits();
    void rowsAfterACorpusRunByKeyboardAlone();
    void updateCheckCanBeTurnedOff();
    void updateCheckRunsInItsHelper();
    void updateQuestionWaitsForTheRun();
    void unsavedChoicesAreReportedOnce();
    void closingDuringARunLeavesNothingBehind_data();
    void closingDuringARunLeavesNothingBehind();
    void progressRisesAndStopEndsTheConversion();
    void chosenPlaceConvertsSeveralClipsAtOnce();
    void sourceToTheTrashAndACommandAfterEachFile();
    void otherComputersConvertTheClips();
    void batchComesBackAfterAKill();
    void keptBatchIsTakenInAnew_data();
    void keptBatchIsTakenInAnew();
    void oversizedKeptBatchIsSetAside();
    void wholeResultLeftBehindIsPlacedAtStart();
    void killedProgramLeavesNoConversionRunning_data();
    void killedProgramLeavesNoConversionRunning();
    void killedProgramLeavesNoUsersProgramRunning();
    void pathsHandedOverDuringARunAreAddedAtItsEnd();
    void presetsFollowTheInstalledTool();
    void emptyCatalogueTakesTheToolsList();
    void emptyCatalogueWithoutTheToolsListStartsEmpty_data();
    void emptyCatalogueWithoutTheToolsListStartsEmpty();
    void startupWorkDoneComesAfterTheToolsAnswer();

private:
    std::unique_ptr<ProgramController> startProgram(const QString &resources = RESOURCE_FOLDER);
    std::unique_ptr<ProgramController> startProgram(const ProgramPlaces &places);
    // Waits until what the program does at start in the background has ended (the tool's preset
    // list, the update check): from then on the windows show what they keep showing.
    bool waitForStartupWork();
    void drop(const QStringList &paths);
    QAction *toolbarItem(const char *name) const;
    int exitCodeOfEventLoop(int watchdogMs);
    // Puts a HandBrakeCLI of another version first on PATH, under both names the program looks
    // for; PATH comes back at cleanup().
    void useStandInTool();

    // The home folder of the running test, replaced in init(). The program keeps its settings and
    // its state in it, so the folder has to outlive the program; cleanup() ends the program while
    // the folder still stands.
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<ProgramController> program;
    // Records startupWorkDone of the program that startProgram() made last. A test that calls
    // startProgram() twice gets a new spy with the second program, so a signal of the first one
    // does not count for it.
    std::unique_ptr<QSignalSpy> startupWork;
    // Path of the one-second clip that the tests share. They copy it under the names they need and
    // convert the copies, since a run may take its source away, as the one with the trash option
    // does.
    QString clip;
    QTemporaryDir clips;
    // PATH as it was before a test changed it; empty means that cleanup() has nothing to put back.
    // It has to be filled before PATH is changed, or the changed value would be the one that comes
    // back.
    QByteArray savedPath;
};

using namespace Qt::StringLiterals;

namespace {

// A preset for runs that have to reach their end. Tests that must catch a conversion in the middle
// choose a slower preset, a longer clip or both.
const QString fastPreset = QStringLiteral("Very Fast 480p30");

// Where a key that the user presses goes: to an open menu, else to the focused widget.
QWidget *keyboardTarget()
{
    // The menu is asked for first because Qt gives the keys to an open popup while focusWidget()
    // still names the widget beneath it. In the other order a key meant for a menu entry would
    // reach the file list.
    if (QWidget *menu = QApplication::activePopupWidget())
        return menu;
    if (QWidget *focused = QApplication::focusWidget())
        return focused;
    // This can be null while no window of the process is active, so the test that presses keys
    // waits for its window to become active before it asks for a target.
    return QApplication::activeWindow();
}

// Whether the list draws an icon beside the row, as its delegate prepares the row for drawing.
bool drawsIconBeside(const QListView *list, const QModelIndex &index)
{
    // initStyleOption is protected in QStyledItemDelegate. The using declaration makes it public
    // in this local struct, and a member pointer taken through it still has the type of the base
    // class. It can therefore be called on the list's own delegate, which is no Delegate, and as
    // the method is virtual the call reaches the override of that delegate.
    struct Delegate : QStyledItemDelegate
    {
        using QStyledItemDelegate::initStyleOption;
    };
    // A row whose delegate is of another kind, or that has none, counts as drawn without an icon.
    // A check that expects an icon then fails with its message instead of crashing on a null
    // pointer.
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(list->itemDelegateForIndex(index));
    if (!delegate)
        return false;
    QStyleOptionViewItem option;
    option.widget = list;
    (delegate->*&Delegate::initStyleOption)(&option, index);
    // The flag alone is not enough: it only says that the row keeps room for a decoration, and
    // with a null icon nothing would show in that room.
    return option.features.testFlag(QStyleOptionViewItem::HasDecoration) && !option.icon.isNull();
}

} // namespace

// Makes the shared clip once, because encoding it for each test would cost time. makeClip returns
// an error text that is empty on success. If a check fails here, Qt Test runs none of the tests,
// which could do nothing without the clip.
void TestProgram::initTestCase()
{
    QVERIFY(clips.isValid());
    clip = clips.filePath(QStringLiteral("clip.avi"));
    const QString made = MediaTools::makeClip(clip, 1);
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

// Points the desktop's base folders into a new home before a program starts, so a test neither
// reads nor changes the settings of the user who runs it. Processes started from the test inherit
// these variables, which is how a second start finds the same settings, kept batches and socket as
// the program in this process.
void TestProgram::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    qputenv("XDG_CONFIG_HOME", home->filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", home->filePath(QStringLiteral("state")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home->path().toLocal8Bit());
}

// Runs after a failed test as well, so what has to be undone in any case belongs here and not at
// the end of a test. The spy goes before the program that it watches, and the program ends before
// PATH changes back under it.
void TestProgram::cleanup()
{
    startupWork.reset();
    program.reset();
    // The exchange leaves savedPath empty, so a later test that did not touch PATH has nothing
    // restored after it.
    if (!savedPath.isEmpty())
        qputenv("PATH", std::exchange(savedPath, {}));
}

std::unique_ptr<ProgramController> TestProgram::startProgram(const QString &resources)
{
    ProgramPlaces places;
    places.resourceFolder = resources;
    places.preferencesFile = preferencesFilePath();
    return startProgram(places);
}

// Makes the program and starts it. The spy stands before start() is called, so an early signal is
// not missed. The caller's member `program` is filled only after this returns: code that runs
// during the start still finds it null, or finds the program before this one.
std::unique_ptr<ProgramController> TestProgram::startProgram(const ProgramPlaces &places)
{
    auto started = std::make_unique<ProgramController>(places);
    startupWork = std::make_unique<QSignalSpy>(started.get(), &ProgramController::startupWorkDone);
    started->start();
    return started;
}

bool TestProgram::waitForStartupWork()
{
    // QSignalSpy::wait() answers only to a signal that arrives while it waits. Without the look at
    // the spy first, a signal that had already come would cost the full two minutes and then give
    // false. Without a started program there is no spy, and the answer is false at once.
    return startupWork && (!startupWork->isEmpty() || startupWork->wait(120000));
}

// Sends the window the two events that end a drag from a file manager: the enter, which has to be
// accepted because a refused drag brings no drop, and then the drop. sendEvent() returns when the
// window has handled the event, so callers can compare the rows directly afterwards. The paths
// have to be absolute, as they become file URLs.
void TestProgram::drop(const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    Window1 *window = program->mainWindow();
    const QPoint middle = window->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
}

QAction *TestProgram::toolbarItem(const char *name) const
{
    return program->mainWindow()->findChild<QAction *>(QString::fromLatin1(name));
}

// Runs the event loop until the program ends it, and returns the exit code. When nothing ends it
// within watchdogMs, the watchdog does so with 99; the callers compare with 0, so a program that
// does not quit shows up as a failed check and not as a test that hangs.
int TestProgram::exitCodeOfEventLoop(int watchdogMs)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    watchdog.start(watchdogMs);
    return QCoreApplication::exec();
}

void TestProgram::firstStartOnAFreshMachine()
{
    program = startProgram();
    // The spy is made after start() has returned and the wait still expects the signal: the window
    // is shown later, from the event loop, and not inside start().
    QSignalSpy shown(program.get(), &ProgramController::mainWindowShown);
    QVERIFY(shown.wait(20000));

    // There was no preferences file before this start, so the program itself has written the one
    // that is read here. The comparison is byte for byte. Its first line is 0, and the about
    // window opens below; tests that want that window away write 1 there.
    QFile preferences(preferencesFilePath());
    QVERIFY(preferences.open(QIODevice::ReadOnly));
    QCOMPARE(preferences.readAll(), QByteArray("0\n\n[output]\n\n[v]\n\n\n"));

    Window1 *window = program->mainWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("tst_program"));
    QVERIFY(program->menus().aboutWindow() && program->menus().aboutWindow()->isVisible());
    QCOMPARE(window->PopupMenuPreset->currentIndex(), 0);
    QCOMPARE(program->app().thePreset, program->app().thePresets.first());
    QCOMPARE(window->PopupMenuEXT->currentText(), QStringLiteral(".m4v"));
    QCOMPARE(program->app().theExtension, QStringLiteral(".m4v"));
    QVERIFY(!window->cbSaveInSource->isChecked());
    QVERIFY(!window->cbCrop->isChecked());
    // HandBrakeCLI is installed: no message about a missing tool, and commands start with it.
    QVERIFY(!program->messages().isMessageOpen());
    QVERIFY(toolPrefix(program->app().theToolPath).endsWith(QStringLiteral("HandBrakeCLI")));
    QCOMPARE(window->fileListModel()->rows(), QStringList{"Drag movies onto this window..."});
    QVERIFY(waitForStartupWork());
    // The check for a new version is part of the work at start, so it has been made by now if this
    // build has one. In a build without it both sides are false.
    QCOMPARE(program->hasCheckedForUpdate(), ProgramController::canCheckForUpdates());
}

void TestProgram::missingPresetCatalogueEndsTheProgram()
{
    QTemporaryDir emptyResources;
    // An empty folder has no preset catalogue in it. This differs from a catalogue that is there
    // but empty, with which the program does start, as the tests of the empty catalogue show.
    program = startProgram(emptyResources.path());
    QTRY_VERIFY_WITH_TIMEOUT(program->messages().isMessageOpen(), 20000);
    QCOMPARE(program->messages().message()->TextArea1->toPlainText(), App::ltErrHBpresets());
    QVERIFY(!program->mainWindow());

    // The program waits for the user to close the message, then ends.
    QTimer::singleShot(200, program->messages().message(), &QWidget::close);
    // The message is closed by the timer while this loop runs. An exit asked for before exec() has
    // begun has no effect, so closing the message first and entering the loop afterwards could end
    // in the watchdog's 99.
    QCOMPARE(exitCodeOfEventLoop(10000), 0);
}

void TestProgram::dropsOnTheRealWindow()
{
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();

    const QString folder = home->filePath(QStringLiteral("Trip"));
    QVERIFY(QDir().mkpath(folder + "/extra"));
    // All five are copies of one clip, so what gets onto the list is decided here by name and
    // place and not by content.
    for (const char *name : {"trip.mp4", "trip.mkv", "trip.srt", "notes.txt", "extra/inside.mp4"})
        QVERIFY(QFile::copy(clip, folder + "/" + QString::fromLatin1(name)));
    drop({folder});
    // The .mkv comes first although it was copied second, so the rows are sorted. inside.mp4 is
    // missing because subfolders are left out unless the option for them is set. The subtitles and
    // the text file are passed over without a message, as the user dropped the folder and did not
    // pick them.
    QCOMPARE(window->fileListModel()->rows(),
             (QStringList{folder + "/trip.mkv", folder + "/trip.mp4"}));
    QVERIFY(!program->messages().isMessageOpen());

    // A movie dropped with its subtitles and a text file: the others are named, not listed.
    const QString single = folder + "/trip.mkv";
    drop({single, folder + "/trip.srt", folder + "/notes.txt"});
    // The movie was on the list from the folder already and now stands there twice: a second drop
    // adds to the list, and a path that is on it is not refused.
    QCOMPARE(window->fileListModel()->rows(), (QStringList{single, single, folder + "/trip.mp4"}));
    QVERIFY(program->messages().isMessageOpen());
    const QString message = program->messages().message()->TextArea1->toPlainText();
    QVERIFY2(message.contains(folder + "/trip.srt (it is not a video file)"), qPrintable(message));
    QVERIFY2(message.contains(folder + "/notes.txt (it is not a video file)"), qPrintable(message));
}

void TestProgram::folderTreeKeepsItsShapeInTheOutput()
{
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();

    // The option is off at first and remembered once set.
    QAction *includeSubfolders = program->menus().OptionsIncludeSubfolders;
    QVERIFY(includeSubfolders->isCheckable());
    QVERIFY(!includeSubfolders->isChecked());
    includeSubfolders->trigger();
    // The options file is read directly after the trigger, so the choice has to be on disk by then
    // and not first when the program ends.
    QVERIFY(readOptions(optionsFilePath()).includeSubfolders);

    // Three levels of clips with subtitles and notes beside them, a hidden folder, a link back
    // up, and the output folder inside the tree.
    const QString tree = home->filePath(QStringLiteral("Collection"));
    const QString out = tree + QStringLiteral("/converted");
    const QStringList clipNames{"a.mkv", "Season 1/b.webm", "Season 1/Disc 2/c.ts",
                                "Season 1/Disc 2/Extras/d.mkv"};
    // The names stand in the order in which the list is expected to show them: the file of a
    // folder first, then what lies deeper. expectedRows below is built from the same list and
    // relies on that.
    for (const QString &name : clipNames) {
        QVERIFY(QDir().mkpath(QFileInfo(tree + u'/' + name).path()));
        const QString made = MediaTools::makeClip(tree + u'/' + name, 1);
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    // No video has the name of these, so that none is taken as its subtitles.
    for (const char *name : {"z.srt", "notes.txt", "Season 1/y.ass", "Season 1/Disc 2/c.nfo",
                             ".hidden/e.mkv", "converted/old.mkv"}) {
        // These must stay off the list, some for their ending, one for its hidden folder and one
        // for lying in the output folder. They are copies of a real clip, so a file that got in by
        // mistake would convert and change the number of movies and the list of outputs.
        QVERIFY(QDir().mkpath(QFileInfo(tree + u'/' + QLatin1String(name)).path()));
        QVERIFY(QFile::copy(tree + QStringLiteral("/a.mkv"), tree + u'/' + QLatin1String(name)));
    }
    // A walk that followed this link would come back to the top of the tree and find the same
    // clips again under longer paths. The expected rows hold each clip once.
    QVERIFY(QFile::link(tree, tree + QStringLiteral("/Season 1/Disc 2/back to the top")));

    window->TextAreaOutput->setText(shellQuoted(out) + u'/');
    drop({tree});
    QStringList expectedRows;
    for (const QString &name : clipNames)
        expectedRows << tree + u'/' + name;
    QCOMPARE(window->fileListModel()->rows(), expectedRows);
    QVERIFY(!program->messages().isMessageOpen());

    window->PopupMenuPreset->setCurrentIndex(window->PopupMenuPreset->findText(fastPreset));
    window->PopupMenuEXT->setCurrentIndex(window->PopupMenuEXT->findText(QStringLiteral(".mp4")));
    toolbarItem("tbProcess")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 240000);
    // A report in the message window says what failed.
    const Message *report = program->messages().message();
    // The pointer is null after a run without failures. The message is built with the same test on
    // it, because QVERIFY2 must not read the text of a report that does not exist.
    QVERIFY2(!report, qPrintable(report ? report->TextArea1->toPlainText() : QString()));
    QCOMPARE(window->ProcInfo->text(),
             QStringLiteral("Conversion has finished. 4 movies converted."));

    QStringList outputs;
    QDirIterator found(out, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        outputs << QDir(out).relativeFilePath(found.next());
    // The sort compares characters by their code, where capitals come before small letters. So
    // \"Season 1/Disc 2/Extras\" stands before \"Season 1/Disc 2/c.mp4\", and that before \"Season
    // 1/b.mp4\".
    outputs.sort();
    QCOMPARE(outputs, (QStringList{"Season 1/Disc 2/Extras/d.mp4", "Season 1/Disc 2/c.mp4",
                                   "Season 1/b.mp4", "a.mp4", "old.mkv"}));
    // old.mkv lay in the output folder before the run and is no result of it. It is on the list
    // above to show that the run left it there, and it is passed over by the probing.
    for (const QString &output : std::as_const(outputs)) {
        if (output.endsWith(QStringLiteral(".mp4")))
            QVERIFY2(MediaTools::probe(out + u'/' + output, QStringLiteral("format=format_name"))
                         .contains("mp4"),
                     qPrintable(output));
    }
}

void TestProgram::droppedFilesAreConvertedByProcess()
{
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();

    const QString folder = home->filePath(QStringLiteral("My Videos"));
    QVERIFY(QDir().mkpath(folder));
    const QString second = folder + "/b clip.avi";
    const QString first = folder + "/a clip.avi";
    QVERIFY(QFile::copy(clip, second));
    QVERIFY(QFile::copy(clip, first));
    // The files are dropped in the reverse of the order that is expected, so the comparison fails
    // if the list merely keeps the order of the drop.
    drop({second, first});
    QCOMPARE(window->fileListModel()->rows(), (QStringList{first, second}));
    QCOMPARE(window->ProcInfo->text(), QStringLiteral("Number of files read : 2"));

    window->PopupMenuPreset->setCurrentIndex(window->PopupMenuPreset->findText(fastPreset));
    window->PopupMenuEXT->setCurrentIndex(window->PopupMenuEXT->findText(QStringLiteral(".mkv")));
    window->cbSaveInSource->setChecked(true);
    toolbarItem("tbProcess")->trigger();
    // The run is under way as soon as trigger() returns, and the conversions then go on in the
    // event loop that the next line keeps turning. A wait for the end without this check would
    // also pass if the run had never begun.
    QVERIFY(program->app().isProcessing);
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 120000);

    QCOMPARE(window->ProcInfo->text(),
             QStringLiteral("Conversion has finished. 2 movies converted."));
    QCOMPARE(window->fileListModel()->rows(),
             (QStringList{"Ready : " + first, "Ready : " + second}));
    for (const QString &output : {folder + "/a clip.mkv", folder + "/b clip.mkv"})
        QVERIFY(
            MediaTools::probe(output, QStringLiteral("format=format_name")).contains("matroska"));

    // A drop after the finished run starts a fresh list.
    drop({first});
    // The two finished rows are gone. Dropping onto a list that has not been converted adds to it
    // instead, as the test of the drops shows.
    QCOMPARE(window->fileListModel()->rows(), QStringList{first});
}

void TestProgram::secondStartHandsItsPathsToTheRunningWindow()
{
    // The handover in this process takes the part of the first start. The program started further
    // down is a process of its own but inherits XDG_RUNTIME_DIR from init(), so both work out the
    // same socket path.
    InstanceHandover handover(InstanceHandover::defaultSocketPath());
    QCOMPARE(handover.start({}), InstanceHandover::Role::First);
    program = startProgram();
    connect(&handover, &InstanceHandover::pathsHandedOver, program.get(),
            &ProgramController::openDocuments);
    QVERIFY(waitForStartupWork());

    const QString folder = home->filePath(QStringLiteral("Trip"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(clip, folder + "/day one.avi"));
    QVERIFY(QFile::copy(clip, folder + "/notes.txt"));

    QProcess secondStart;
    // The path is given relative to this folder, which is not the folder of the test's process.
    // The row expected at the end is absolute, so the second start has to resolve \"Trip\" before
    // it hands it over; the receiving side would look for it in the wrong place.
    secondStart.setWorkingDirectory(home->path());
    secondStart.start(QStringLiteral(PROGRAM_BINARY), {QStringLiteral("Trip")});
    // The running window answers once it took the paths: the test's event loop keeps running.
    QTRY_COMPARE_WITH_TIMEOUT(secondStart.state(), QProcess::NotRunning, 20000);
    QCOMPARE(secondStart.exitCode(), 0);
    // By then the file is on the list.
    QCOMPARE(program->mainWindow()->fileListModel()->rows(), QStringList{folder + "/day one.avi"});
}

void TestProgram::squattedSocketFolderStillOpensTheWindow()
{
    // No runtime folder of the user's own: the socket's place in the temporary folder was made
    // first by another account (by nobody, when the test may give it away), which listens there.
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const auto restoreTemp = qScopeGuard([&savedTemp] { qputenv("TMPDIR", savedTemp); });
    const QString temp = home->filePath(QStringLiteral("tmp"));
    qputenv("TMPDIR", QFile::encodeName(temp));
    // This holds for the rest of this test alone, as init() sets the variable again before the
    // next one.
    qunsetenv("XDG_RUNTIME_DIR");
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // Without XDG_RUNTIME_DIR Qt uses a folder runtime-<user name> in the temporary folder, and
    // wants it open to its owner alone. Made here beforehand with access for others, it does not
    // fit, and the socket path is expected in the folder with the user's id instead, as the
    // comparison below shows.
    const QString runtime =
        temp + "/runtime-" + QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
    const QString squatted = temp + QStringLiteral("/reelbatcher-%1").arg(::getuid());
    for (const QString &folder : {runtime, squatted}) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, everyone));
    }
    // Only root may give a folder away. Run by an ordinary user, the test keeps the folder as its
    // own, and it is the permissions for others that make it unfit.
    if (::getuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(squatted).constData(), 65534, 65534), 0);
    QCOMPARE(InstanceHandover::defaultSocketPath(), squatted + "/handover.socket");
    QLocalServer stranger;
    QVERIFY(stranger.listen(InstanceHandover::defaultSocketPath()));
    // Counts whoever connects to the stranger's socket. The events are handled during the wait for
    // the preferences file, so a connection made by the started program would be on record when
    // the count is compared with 0.
    QSignalSpy connections(&stranger, &QLocalServer::newConnection);

    QProcess start;
    start.setWorkingDirectory(home->path());
    start.start(QStringLiteral(PROGRAM_BINARY), {QStringLiteral("clip.avi")});
    // This start opens a window and does not end by itself. The guard ends it when a check fails
    // too; QProcess would otherwise be destroyed with its process still running.
    const auto endIt = qScopeGuard([&start] {
        start.kill();
        start.waitForFinished(60000);
    });
    // The main window reads the preferences as it opens, and writes them when there are none.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(preferencesFilePath()), 60000);
    // The preferences file shows that the start got as far as its window. The process must also be
    // alive still, as one that had handed its path over would have ended.
    QCOMPARE(start.state(), QProcess::Running);
    QCOMPARE(connections.count(), 0);

    // It says why, once, as soon as its window stands.
    program = startProgram();
    // The note is given before the window stands, and the checks below expect it to be kept until
    // it can be shown.
    program->noteOnce(QStringLiteral("why"));
    QVERIFY(waitForStartupWork());
    QTRY_VERIFY(program->messages().message());
    QCOMPARE(program->messages().message()->TextArea1->toPlainText(), "why");
}

void TestProgram::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // printsOnly marks the calls that have to work without a window system; commandLine() takes
    // the display variables away for them. handedOver lists the paths expected at the running
    // instance, as typed, and an empty list means that nothing may arrive.
    QTest::addColumn<bool>("printsOnly");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QStringList>("handedOver");

    const QStringList none;
    QTest::newRow("help") << QStringList{"--help"} << true << 0 << "Usage: " << none;
    QTest::newRow("short help") << QStringList{"-h"} << true << 0 << "--version" << none;
    QTest::newRow("version") << QStringList{"--version"} << true << 0 << "ReelBatcher 3.6.0\n"
                             << none;
    QTest::newRow("version beside a path and a window-system option")
        << QStringList{"a.avi", "-style", "fusion", "--version"} << true << 0
        << "ReelBatcher 3.6.0\n"
        << none;
    // After -- nothing is an option any more, so --help is a path here: no help is printed, and
    // both words go to the running instance.
    QTest::newRow("a path that looks like an option, after --")
        << QStringList{"--", "-x.avi", "--help"} << false << 0 << QString()
        << QStringList{"-x.avi", "--help"};
    QTest::newRow("plain paths") << QStringList{"a.avi", "b c.mkv"} << false << 0 << QString()
                                 << QStringList{"a.avi", "b c.mkv"};
    QTest::newRow("an unknown option") << QStringList{"-x.avi"} << false << 1 << "x.avi" << none;
}

void TestProgram::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, printsOnly);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    QFETCH(QStringList, handedOver);

    // A running instance: whatever the start hands over reaches it.
    InstanceHandover running(InstanceHandover::defaultSocketPath());
    QCOMPARE(running.start({}), InstanceHandover::Role::First);
    QSignalSpy handed(&running, &InstanceHandover::pathsHandedOver);

    QProcess start;
    start.setWorkingDirectory(home->path());
    start.setProcessChannelMode(QProcess::MergedChannels);
    // Options that only print need no window system at all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only for these calls: a row that hands paths over or fails on an unknown option keeps the
    // environment as it is, and the check is then about its output, its exit code and what
    // arrives.
    if (printsOnly) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    start.setProcessEnvironment(environment);
    start.start(QStringLiteral(PROGRAM_BINARY), arguments);
    QTRY_VERIFY_WITH_TIMEOUT(start.state() == QProcess::NotRunning, 60000);
    const QString output = QString::fromLocal8Bit(start.readAll());
    QVERIFY2(start.exitStatus() == QProcess::NormalExit, qPrintable(output));
    QCOMPARE(start.exitCode(), exitCode);
    QVERIFY2(output.contains(printed), qPrintable(output));

    if (handedOver.isEmpty()) {
        // The process has ended by now and events were handled while it ran, so a handover made by
        // it would have been counted. For paths that are expected, the signal gets a little more
        // time below.
        QCOMPARE(handed.count(), 0);
        return;
    }
    QTRY_COMPARE(handed.count(), 1);
    QStringList expected;
    // The paths have to arrive absolute, resolved against the working directory of the start.
    // \"-x.avi\", for example, is expected as that name inside the home folder.
    for (const QString &path : std::as_const(handedOver))
        expected << home->filePath(path);
    QCOMPARE(handed.first().first().toStringList(), expected);
}

void TestProgram::helpInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paths");
    QTest::addColumn<QString>("description");
    QTest::newRow("en") << "en_GB.UTF-8"
                        << "[paths...]"
                        << "Converts many video files";
    QTest::newRow("de") << "de_DE.UTF-8"
                        << "[Pfade...]"
                        << "Videodateien oder Ordner";
    QTest::newRow("es") << "es_ES.UTF-8"
                        << "[rutas...]"
                        << "";
    QTest::newRow("fr") << "fr_FR.UTF-8"
                        << "[chemins...]"
                        << "";
    QTest::newRow("it") << "it_IT.UTF-8"
                        << "[percorsi...]"
                        << "";
    QTest::newRow("nl") << "nl_NL.UTF-8"
                        << "[paden...]"
                        << "";
}

// --help speaks the desktop's language, the name of its arguments too.
void TestProgram::helpInEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, paths);
    QFETCH(QString, description);
    QProcess start;
    start.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Both variables are set because gettext and Qt look at LANGUAGE before the locale, so a value
    // from the desktop of whoever runs the test would win over LC_ALL. It takes the two-letter
    // code: \"de_DE.UTF-8\" gives \"de\".
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), locale.left(2));
    start.setProcessEnvironment(environment);
    start.start(QStringLiteral(PROGRAM_BINARY), {QStringLiteral("--help")});
    QTRY_VERIFY_WITH_TIMEOUT(start.state() == QProcess::NotRunning, 60000);
    const QString output = QString::fromUtf8(start.readAll());
    QCOMPARE(start.exitCode(), 0);
    QVERIFY2(output.contains(paths), qPrintable(output));
    QVERIFY2(output.contains(description), qPrintable(output));
    // The English word must be gone in the other languages. This catches a help text in which the
    // translated name appears somewhere while the usage line still has the English one.
    if (!locale.startsWith(u"en"))
        QVERIFY2(!output.contains(u"paths"), qPrintable(output));
}

void TestProgram::keyboardOnlyUserAddsStartsStopsAndQuits()
{
    const QString longClip = home->filePath(QStringLiteral("a long clip.avi"));
    // Sixty seconds of film, so that the conversion is still going on when Escape is pressed.
    const QString made = MediaTools::makeClip(longClip, 60, QStringLiteral("640x360"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // The about window stays away: its donation state is remembered.
    QVERIFY(QDir().mkpath(home->filePath(QStringLiteral("config"))));
    QFile remembered(preferencesFilePath());
    QVERIFY(remembered.open(QIODevice::WriteOnly));
    remembered.write("1\n\n[output]\n\n[v]\n3.6\n[p]\np:\nc:0\n\n");
    remembered.close();

    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // File > Add files... with Ctrl+O; the file name is typed where the dialog puts the focus.
    QTimer::singleShot(0, this, [longClip] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // A failed check must not leave the dialog waiting.
        const auto close = qScopeGuard([dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
        QWidget *typed = dialog->focusWidget();
        QVERIFY(typed);
        // fileNameEdit is the object name of the input line in Qt's own file dialog. The
        // comparison shows that the focus is there from the start, so the name can be typed
        // without a click or a Tab. A dialog of the desktop would have no such child.
        QCOMPARE(typed, dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")));
        // The dialog opens in the folder of the clip, as it would after the user went there.
        dialog->setDirectory(QFileInfo(longClip).absolutePath());
        QTest::keyClicks(typed, QFileInfo(longClip).fileName());
        QTest::keyClick(typed, Qt::Key_Return);
        // The first Return may take the completer's proposal, which is the same path.
        if (dialog->isVisible())
            QTest::keyClick(typed, Qt::Key_Return);
    });
    // The timer above is set before this key is pressed because keyClick may not return until the
    // dialog is closed. Its code then runs in the event loop that serves the open dialog; written
    // after this line, it could come too late to answer it.
    QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(window->fileListModel()->rows(), QStringList{longClip}, 20000);

    // The preset: Alt and its caption's letter, then the arrow keys.
    QTest::keyClick(window, accessKeyOf(window->StaticText181->text()).toLatin1(), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), window->PopupMenuPreset);
    const int fast = window->PopupMenuPreset->findText(fastPreset);
    // findText() gives -1 for a missing preset, and with 0 the loop below would press no key at
    // all. In both cases the arrow keys would go untested.
    QVERIFY(fast > 0);
    // Presses Down until the wanted row is reached; from row 0 to row 3, for example, that is
    // three times. The comparison after it shows that the program took over the choice and not
    // just the combo box.
    while (window->PopupMenuPreset->currentIndex() < fast)
        QTest::keyClick(window->PopupMenuPreset, Qt::Key_Down);
    QCOMPARE(program->app().thePreset, fastPreset);
    // Save in source folder, by its letter.
    QTest::keyClick(window, accessKeyOf(window->cbSaveInSource->text()).toLatin1(),
                    Qt::AltModifier);
    QTRY_VERIFY(window->cbSaveInSource->isChecked());

    // Batch > Process with Ctrl+Return; Escape stops the run.
    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(program->app().isProcessing, 20000);
    // HandBrakeCLI writes into the hidden work folder beside the source until the result is whole.
    const QString output = home->filePath(QStringLiteral("a long clip.m4v"));
    // Looks for the name anywhere in the home folder, hidden folders included. During the run it
    // finds the unfinished file in the work folder, and after the stop it shows that neither this
    // nor a result is left.
    const auto filesNamedLikeTheOutput = [this] {
        QStringList found;
        QDirIterator files(home->path(), {QStringLiteral("a long clip.m4v")},
                           QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            found << files.next();
        return found;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!filesNamedLikeTheOutput().isEmpty(), 60000);
    // The file found by the wait above is therefore the one in the work folder. Somebody who opens
    // the folder during the run does not see an unfinished film under its final name.
    QVERIFY(!QFile::exists(output));
    QVERIFY(program->messages().isMessageOpen());
    QTest::keyClick(program->messages().message(), Qt::Key_Escape);
    // One key has two meanings in this window: during the run Escape stops it, and afterwards,
    // when the same window holds the report, it closes that. So the end of the run has to be seen
    // before Escape is pressed again.
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 60000);
    QCOMPARE(filesNamedLikeTheOutput(), QStringList());
    QCOMPARE(program->messages().message()->TextArea1->toPlainText(),
             QStringLiteral("The conversion was stopped by the user.\n"));

    // Escape now closes the report; Ctrl+Q ends the program.
    QTest::keyClick(program->messages().message(), Qt::Key_Escape);
    QTRY_VERIFY(!program->messages().isMessageOpen());
    // The window manager gives the focus back to the main window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(exitCodeOfEventLoop(60000), 0);
}

void TestProgram::rowsAfterACorpusRunByKeyboardAlone()
{
    const QString videos = home->filePath(QStringLiteral("Videos"));
    QString corpusError;
    const QList<MediaTools::CorpusFile> corpus = MediaTools::makeCorpus(videos, &corpusError);
    QVERIFY2(corpusError.isEmpty(), qPrintable(corpusError));
    // The about window stays away; the results go to a folder of their own, with a fast preset.
    const QString out = home->filePath(QStringLiteral("converted"));
    QVERIFY(QDir().mkpath(out));
    QVERIFY(QDir().mkpath(home->filePath(QStringLiteral("config"))));
    QFile remembered(preferencesFilePath());
    QVERIFY(remembered.open(QIODevice::WriteOnly));
    // Both values are put in by one call of arg(), which replaces the two places together. In two
    // calls, a % with a number in the folder's path could be taken for a place of the second.
    remembered.write(QStringLiteral("1\n\n[output]\n%1/\n[v]\n3.6\n[p]\np:%2\nc:0\n\n")
                         .arg(shellQuoted(out), fastPreset)
                         .toUtf8());
    remembered.close();

    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // A reference, so later checks see the list as the program changes it, while entriesBefore
    // below is a copy of the entries as they were before the run.
    const App &app = program->app();
    QCOMPARE(app.thePreset, fastPreset);
    const FileListModel *rows = window->fileListModel();
    drop({videos});
    const QStringList sources = rows->rows();
    QCOMPARE(sources.size(), corpus.size());
    const BatchList entriesBefore = app.theFiles;
    QList<int> failing;
    // The rows are sorted and the corpus need not be, so each broken film is looked up by its
    // path. `failing` then holds row numbers, with which the rest of the test works.
    for (const MediaTools::CorpusFile &film : corpus) {
        QVERIFY2(sources.contains(film.path), qPrintable(film.path));
        if (!film.converts)
            failing << int(sources.indexOf(film.path));
    }
    std::sort(failing.begin(), failing.end());
    // The number is fixed so that a corpus without broken films does not turn the checks of the
    // failed rows into loops that test nothing.
    QCOMPARE(failing.size(), 3);

    // Starts the run with the keyboard and comes back when its report is closed and the main
    // window is active again. A failed check in here leaves just the lambda, not the test, so each
    // call has to be followed by a look at currentTestFailed().
    const auto processByKeyboard = [&] {
        QTest::keyClick(keyboardTarget(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(app.isProcessing);
        QTRY_VERIFY_WITH_TIMEOUT(!app.isProcessing, 600000);
        // The report of the failures is in front; Escape closes it, and the window manager gives
        // the focus back to the main window.
        Message *report = program->messages().message();
        QVERIFY(report && report->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(report));
        QTest::keyClick(keyboardTarget(), Qt::Key_Escape);
        QTRY_VERIFY(!program->messages().isMessageOpen());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    };

    // Batch > Process by its shortcut: the broken files fail and say why, the others are done.
    processByKeyboard();
    if (QTest::currentTestFailed())
        return;
    for (int row = 0; row < sources.size(); ++row) {
        const QModelIndex index = rows->index(row);
        const QString &source = sources.at(row);
        // A converted row has its mark, no note and no icon.
        if (!failing.contains(row)) {
            QCOMPARE(app.theFiles.at(row).shownText(), doneMark(source));
            QVERIFY2(!index.data(Qt::ToolTipRole).isValid(), qPrintable(source));
            QVERIFY2(!drawsIconBeside(window->FileList, index), qPrintable(source));
            continue;
        }
        // A failed row keeps the mark of a file in progress. What tells it from a row that is
        // being converted is the icon and the note.
        QCOMPARE(app.theFiles.at(row).shownText(), inProgressMark(source));
        QVERIFY2(drawsIconBeside(window->FileList, index), qPrintable(source));
        // The reason is given twice, as the tip for the mouse and as the description that a screen
        // reader speaks. The prefix alone is not enough: something has to follow it.
        for (int role : {int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)}) {
            const QString note = index.data(role).toString();
            QVERIFY2(note.startsWith(QStringLiteral("failed: ")) &&
                         note.size() > QStringLiteral("failed: ").size(),
                     qPrintable(source + QStringLiteral(": ") + note));
        }
    }
    // scripts/screenshots.sh asks for the picture of the window after the run.
    const QString pictures = qEnvironmentVariable("REELBATCHER_SCREENSHOT_FOLDER");
    if (!pictures.isEmpty())
        QVERIFY(window->grab().save(QDir(pictures).filePath(QStringLiteral("after-run.png"))));

    // Batch > Retry failed by the menu's access keys puts exactly the failed rows back as they
    // were.
    QTest::keyClick(keyboardTarget(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    QTest::keyClick(keyboardTarget(), Qt::Key_F);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    for (int row = 0; row < sources.size(); ++row) {
        const QModelIndex index = rows->index(row);
        if (failing.contains(row)) {
            // The whole entry is compared with the copy from before the first run, not just the
            // shown text. A trace of the failure left in the entry would be carried into the next
            // run.
            QCOMPARE(app.theFiles.at(row), entriesBefore.at(row));
            QCOMPARE(index.data().toString(), sources.at(row));
            QVERIFY(!index.data(Qt::AccessibleDescriptionRole).isValid());
            QVERIFY(!drawsIconBeside(window->FileList, index));
        } else {
            QCOMPARE(app.theFiles.at(row).shownText(), doneMark(sources.at(row)));
        }
    }

    // The next Process takes up those rows alone: each row taken up is rewritten.
    QSignalSpy rowsChanged(rows, &QAbstractItemModel::dataChanged);
    processByKeyboard();
    if (QTest::currentTestFailed())
        return;
    QSet<int> rewritten;
    // The arguments of dataChanged are the first index, the last index and the roles. Only changes
    // of the shown text count, since taking up a file changes its mark; a change of the note alone
    // does not mean that the row was converted again.
    for (const QList<QVariant> &change : std::as_const(rowsChanged)) {
        if (change.at(2).value<QList<int>>().contains(Qt::DisplayRole))
            rewritten.insert(change.at(0).toModelIndex().row());
    }
    // Equal sets say both things: each failed row was tried again, and no finished one was
    // touched.
    QCOMPARE(rewritten, QSet<int>(failing.cbegin(), failing.cend()));
    for (int row = 0; row < sources.size(); ++row) {
        const bool failed = failing.contains(row);
        QCOMPARE(app.theFiles.at(row).shownText(),
                 failed ? inProgressMark(sources.at(row)) : doneMark(sources.at(row)));
        QCOMPARE(drawsIconBeside(window->FileList, rows->index(row)), failed);
    }

    // The Menu key on a converted row opens its menu; its first entry opens the result.
    UrlCatcher catcher({QStringLiteral("file")});
    // Finds the first converted row. With rows 0, 1 and 4 failing, for example, it stops at 2.
    // From the top of the list Down is then pressed that many times.
    int converted = 0;
    while (failing.contains(converted))
        ++converted;
    QCOMPARE(QApplication::focusWidget(), window->FileList);
    QTest::keyClick(keyboardTarget(), Qt::Key_Home);
    for (int row = 0; row < converted; ++row)
        QTest::keyClick(keyboardTarget(), Qt::Key_Down);
    QCOMPARE(window->FileList->currentIndex().row(), converted);
    QTest::keyClick(keyboardTarget(), Qt::Key_Menu);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QTest::keyClick(keyboardTarget(), Qt::Key_Down);
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Open the result"));
    QTest::keyClick(keyboardTarget(), Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // completeBaseName() takes off the last ending alone, so \"a.b.avi\" gives \"a.b\" and the
    // result keeps the rest of the name.
    const QString result =
        out + u'/' + QFileInfo(sources.at(converted)).completeBaseName() + app.theExtension;
    QVERIFY2(QFileInfo::exists(result), qPrintable(result));
    // Exactly one address was opened, and it is that of the result and not that of the source.
    // UrlCatcher records it in place of a player that would open on the screen.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(result)});
}

void TestProgram::updateCheckCanBeTurnedOff()
{
    if (!ProgramController::canCheckForUpdates())
        QSKIP("built without the update check");
    program = startProgram();
    QVERIFY(waitForStartupWork());
    QAction *check = program->menus().OptionsCheckForUpdates;
    QVERIFY(check->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(program->hasCheckedForUpdate(), 20000);

    // Turned off, the next start does not check.
    check->trigger();
    // Read from the file, since the second program in this test learns about the choice from there
    // alone.
    QVERIFY(!readOptions(optionsFilePath()).checkForUpdates);
    // The first program has to be gone before the next starts. An assignment alone would make and
    // start the new one first and end the old one afterwards, with both alive in between.
    program.reset();
    program = startProgram();
    QVERIFY(waitForStartupWork());
    QVERIFY(QTest::qWaitForWindowExposed(program->mainWindow()));
    QVERIFY(!program->menus().OptionsCheckForUpdates->isChecked());
    // The check would start right after the first paint.
    program->mainWindow()->repaint();
    QCoreApplication::processEvents();
    QVERIFY(!program->hasCheckedForUpdate());
}

// The helper fetches the version file; the program's own process loads no TLS library.
void TestProgram::updateCheckRunsInItsHelper()
{
    if (!ProgramController::canCheckForUpdates())
        QSKIP("built without the update check");
    // The build tree's program finds the real helper beside it.
    QVERIFY(QFileInfo(updateCheckProgramFor(QFileInfo(PROGRAM_BINARY).path())).isExecutable());

    const QString helper = home->filePath(QStringLiteral("update-check-stand-in"));
    QFile script(helper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script takes the part of the helper. It insists on being called with -- and then the
    // address of the version file, and ends with 3 otherwise. For the right call it prints a line
    // in the form of that file with version 99.0, which is newer than the program.
    script.write("#!/bin/sh\n[ \"$1\" = -- ] && [ \"$2\" = \"" + versionFileUrl().toEncoded() +
                 "\" ] || exit 3\nprintf \"document.write('v99.0');\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    ProgramPlaces places;
    places.resourceFolder = RESOURCE_FOLDER;
    places.preferencesFile = preferencesFilePath();
    places.updateCheckProgram = helper;

    bool asked = false;
    // Plays the user who answers the question. It looks twenty times a second and is started
    // before the program, because the question comes during the work at start. The member
    // `program` is null until startProgram() returns, hence the test for it.
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, this, [this, &asked, &answer] {
        Message *question = program ? program->messages().message() : nullptr;
        // The second button tells a question from a plain message, which does not show it. A note
        // that happens to be open is therefore left alone.
        if (!question || !question->PushButton2->isVisible())
            return;
        answer.stop();
        asked = question->TextArea1->toPlainText().contains(QStringLiteral("(v99.0)"));
        question->PushButton2->click();
    });
    answer.start();
    program = startProgram(places);
    QVERIFY(waitForStartupWork());
    // The question has been shown and answered by the time the work at start is reported as done,
    // so nothing has to be waited for here.
    QVERIFY(asked);
    QCOMPARE(program->app().msgOK, 0);
    // The maps file of a process names each library that is loaded in it. The check with the
    // network work is over now, and if it had been done in this process, the TLS library or Qt's
    // plugin for it would stand there.
    const QByteArray libraries = TestFiles::contentOf(QStringLiteral("/proc/self/maps"));
    for (const char *tls : {"libssl", "libcrypto", "/plugins/tls/"})
        QVERIFY2(!libraries.contains(tls), tls);
}

void TestProgram::updateQuestionWaitsForTheRun()
{
    const QString longClip = home->filePath(QStringLiteral("a long clip.avi"));
    const QString made = MediaTools::makeClip(longClip, 60, QStringLiteral("640x360"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();
    drop({longClip});
    window->cbSaveInSource->setChecked(true);
    toolbarItem("tbProcess")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(program->app().isProcessing, 20000);

    // The run's window keeps its Stop; no question takes it over.
    program->offerNewVersion(QStringLiteral("3.7"));
    Message *running = program->messages().message();
    // The message window is shared by the progress, the report and the question. A question put
    // into it now would take away the user's way to stop the run, so the window must still show
    // the run's text and no second button.
    QVERIFY(running && !running->PushButton2->isVisible());
    QCOMPARE(running->TextArea1->toPlainText(), App::ltProcessing());

    program->menus().BatchStop->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 60000);
    // The end of the run does not bring the question yet either: the report is shown first, and it
    // has to be closed by the user.
    Message *report = program->messages().message();
    QVERIFY(report && !report->PushButton2->isVisible());
    QCOMPARE(report->TextArea1->toPlainText(),
             QStringLiteral("The conversion was stopped by the user.\n"));

    // Once the report is read, the question comes; Cancel opens nothing.
    bool asked = false;
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, this, [this, &asked, &answer] {
        Message *question = program->messages().message();
        if (!question || !question->PushButton2->isVisible())
            return;
        answer.stop();
        asked = question->TextArea1->toPlainText().contains(QStringLiteral("(v3.7)"));
        question->PushButton2->click();
    });
    // Started before the report is closed. The click on the next line may open the question at
    // once, and the timer has to be running to answer it.
    answer.start();
    report->PushButton1->click();
    QTRY_VERIFY_WITH_TIMEOUT(asked, 20000);
    // The question was answered with its second button, and msgOK is still 0.
    QCOMPARE(program->app().msgOK, 0);
}

void TestProgram::unsavedChoicesAreReportedOnce()
{
    // A file where the preferences' folder should be: nothing can be written there.
    QFile blocker(home->filePath(QStringLiteral("not a folder")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ProgramPlaces places;
    places.resourceFolder = RESOURCE_FOLDER;
    // The parent of this path is a file, so neither the folder nor the preferences can be made
    // there. This fails for root too, whom missing permissions would not stop.
    places.preferencesFile = blocker.fileName() + QStringLiteral("/rlb-prefs.ini");
    program = startProgram(places);
    QVERIFY(waitForStartupWork());
    if (Splash *about = program->menus().aboutWindow())
        about->close();

    // Stands for any change of a choice that makes the program write its preferences. The write
    // fails, and the message has to name the file that could not be written.
    emit program->menus().preferencesChanged();
    QVERIFY(program->messages().isMessageOpen());
    QVERIFY(
        program->messages().message()->TextArea1->toPlainText().contains(places.preferencesFile));
    program->messages().closeMessage();

    // Told once: the next failed write is silent, and closing ends the program.
    emit program->menus().preferencesChanged();
    QVERIFY(!program->messages().isMessageOpen());
    program->menus().FileQuit->trigger();
    // The preferences are still not writable while the program closes. That must neither keep it
    // open nor bring another message that nobody in this test would answer.
    QCOMPARE(exitCodeOfEventLoop(60000), 0);
}

void TestProgram::closingDuringARunLeavesNothingBehind_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("one file at a time") << 1;
    QTest::newRow("two files at once") << 2;
}

void TestProgram::closingDuringARunLeavesNothingBehind()
{
    QFETCH(int, jobs);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(QStringLiteral("cache"))));
    // The number of jobs is written before the program starts, which reads it then. One job and
    // several take different ways, so the test runs for both.
    QVERIFY(writeRunPlace(runPlaceFilePath(), {jobs}));
    const QString longClip = home->filePath(QStringLiteral("long clip.avi"));
    const QString made = MediaTools::makeClip(longClip, 60, QStringLiteral("640x360"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString outFolder = home->filePath(QStringLiteral("converted"));
    QVERIFY(QDir().mkpath(outFolder));

    program = startProgram();
    QVERIFY(waitForStartupWork());
    QCOMPARE(program->runPlace().jobs, jobs);
    Window1 *window = program->mainWindow();
    drop({longClip});
    // A slow preset together with a film of sixty seconds: the run must not be finished before the
    // window is closed.
    window->PopupMenuPreset->setCurrentIndex(
        window->PopupMenuPreset->findText(QStringLiteral("HQ 1080p30 Surround")));
    window->TextAreaOutput->setText(outFolder + "/");
    toolbarItem("tbProcess")->trigger();

    const QString output = outFolder + "/long clip.m4v";
    // HandBrakeCLI writes into the work folder; the final name stays free until the end.
    const QString workOutput = WorkFolders::workPathFor(output);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(workOutput), 30000);
    QVERIFY(!QFile::exists(output));
    QVERIFY(program->app().isProcessing);
    // Shows that the search finds the processes of the run while they live. Without it, the empty
    // list after closing could also come from a search that finds nothing.
    QVERIFY(!Processes::livingProcessesMentioning(outFolder).isEmpty());

    // Closes the window from within the event loop, as a click by the user would, so the program's
    // request to end reaches a running loop.
    QTimer::singleShot(0, window, &QWidget::close);
    QCOMPARE(exitCodeOfEventLoop(20000), 0);

    QCOMPARE(Processes::livingProcessesMentioning(outFolder), QStringList());
    QVERIFY(!QFile::exists(output));
    // The whole work folder has to be gone, not just the unfinished film in it. The path is taken
    // from the name that was worked out before the run ended.
    QVERIFY(!QFileInfo::exists(QFileInfo(workOutput).path()));
    // Several at once run through GNU parallel, which keeps its state in the cache folder.
    QCOMPARE(QFileInfo::exists(home->filePath(QStringLiteral("cache/reelbatcher/parallel"))),
             jobs > 1);
    QFile preferences(preferencesFilePath());
    QVERIFY(preferences.open(QIODevice::ReadOnly));
    // The output folder was typed in this session, so it has to be among the preferences even when
    // the program is closed during a run.
    QVERIFY(preferences.readAll().contains("\n[output]\n" + outFolder.toUtf8() + "/\n"));
}

void TestProgram::progressRisesAndStopEndsTheConversion()
{
    const QString longClip = home->filePath(QStringLiteral("a long clip.avi"));
    const QString made = MediaTools::makeClip(longClip, 60, QStringLiteral("640x360"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString shortClip = home->filePath(QStringLiteral("b short clip.avi"));
    QVERIFY(QFile::copy(clip, shortClip));
    const QString outFolder = home->filePath(QStringLiteral("converted"));
    QVERIFY(QDir().mkpath(outFolder));

    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();
    drop({longClip, shortClip});
    window->PopupMenuPreset->setCurrentIndex(
        window->PopupMenuPreset->findText(QStringLiteral("HQ 1080p30 Surround")));
    window->TextAreaOutput->setText(outFolder + "/");
    toolbarItem("tbProcess")->trigger();

    // The window that the user watches shows the first file and its rising percentage.
    const auto panel = [this]() -> RunProgressPanel * {
        Message *message = program->messages().message();
        return message ? message->progressPanel() : nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(panel() && panel()->fileBar->value() > 0, 60000);
    QCOMPARE(panel()->fileLabel->text(), "File 1 of 2: " + longClip);
    QCOMPARE(panel()->remainingLabel->text(), QStringLiteral("Still 2 files left to convert."));
    // A first sample and then a higher one show that the bar moves during the file. A single value
    // above zero could also come from a bar that is set once.
    const int firstSample = panel()->fileBar->value();
    QTRY_VERIFY_WITH_TIMEOUT(panel()->fileBar->value() > firstSample, 30000);
    QVERIFY(panel()->percentLabel->text().contains(QStringLiteral(" %")));
    QVERIFY(panel()->batchBar->value() > 0);
    // The first of two files is not the whole batch, so the bar of the batch has to stay behind
    // the bar of the file.
    QVERIFY(panel()->batchBar->value() < panel()->fileBar->value());

    const QString output = outFolder + "/a long clip.m4v";
    const QString workOutput = WorkFolders::workPathFor(output);
    QVERIFY(QFile::exists(workOutput));
    QVERIFY(!QFile::exists(output));
    QVERIFY(!Processes::livingProcessesMentioning(outFolder).isEmpty());
    QTest::mouseClick(panel()->stopButton, Qt::LeftButton);
    // Everything has to come true within two seconds: the run is over, its processes are gone and
    // no file is left under either name. The user should not have to wait for the film to be
    // finished.
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing &&
                                 Processes::livingProcessesMentioning(outFolder).isEmpty() &&
                                 !QFile::exists(output) && !QFile::exists(workOutput),
                             2000);

    // The file that the Stop ended is back in the list, not marked.
    QCOMPARE(window->fileListModel()->rows(), (QStringList{longClip, shortClip}));
    QVERIFY(program->messages().isMessageOpen());
    QCOMPARE(program->messages().message()->TextArea1->toPlainText(),
             QStringLiteral("The conversion was stopped by the user.\n"));
    // No film is left in the output folder, neither of the stopped file nor of the second one,
    // which had not been taken up.
    QCOMPARE(QDir(outFolder).entryList(QDir::Files), QStringList());

    // Process converts the stopped file and the one not taken up.
    window->PopupMenuPreset->setCurrentIndex(window->PopupMenuPreset->findText(fastPreset));
    toolbarItem("tbProcess")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 180000);
    QCOMPARE(window->fileListModel()->rows(),
             (QStringList{"Ready : " + longClip, "Ready : " + shortClip}));
    QCOMPARE(QDir(outFolder).entryList(QDir::Files),
             (QStringList{"a long clip.m4v", "b short clip.m4v"}));
}

void TestProgram::chosenPlaceConvertsSeveralClipsAtOnce()
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(QStringLiteral("cache"))));
    const QByteArray realHome = qgetenv("HOME");
    // HOME leads into the test's folder, so that a state folder which GNU parallel makes by itself
    // would appear there, where the end of the test looks for it.
    qputenv("HOME", QFile::encodeName(home->path()));
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();
    QVERIFY(program->runPlace().runsOneAtATime());

    program->menus().FileWhereBatchesRun->trigger();
    auto *dialog = window->findChild<RunPlaceDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->oneAtATime->isChecked());
    // The number belongs to the choice of several at once and can be changed only while that is
    // selected.
    QVERIFY(!dialog->jobCount->isEnabled());
    dialog->severalAtOnce->setChecked(true);
    QVERIFY(dialog->jobCount->isEnabled());
    dialog->jobCount->setValue(2);
    dialog->accept();
    QCOMPARE(program->runPlace(), RunPlace{2});
    QFile setting(home->filePath(QStringLiteral("config/rlb-engine.ini")));
    QVERIFY(setting.open(QIODevice::ReadOnly));
    // The exact content of the settings file. There is nothing in it about other computers, which
    // were not chosen.
    QCOMPARE(setting.readAll(), QByteArray("[engine]\njobs=2\n"));

    const QString folder = home->filePath(QStringLiteral("Two at once"));
    QVERIFY(QDir().mkpath(folder));
    // Spaces, an apostrophe, brackets, an ampersand and a dollar sign: the names pass through the
    // command lines of GNU parallel and have to come out as they are, without a shell acting on
    // them.
    const QString first = folder + "/a clip's (1).avi";
    const QString second = folder + "/b & $clip.avi";
    QVERIFY(QFile::copy(clip, first));
    QVERIFY(QFile::copy(clip, second));
    drop({first, second});
    window->PopupMenuPreset->setCurrentIndex(window->PopupMenuPreset->findText(fastPreset));
    window->PopupMenuEXT->setCurrentIndex(window->PopupMenuEXT->findText(QStringLiteral(".mkv")));
    window->cbSaveInSource->setChecked(true);
    toolbarItem("tbProcess")->trigger();
    QVERIFY(program->app().isProcessing);
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 120000);
    qputenv("HOME", realHome);

    QCOMPARE(window->ProcInfo->text(),
             QStringLiteral("Conversion has finished. 2 movies converted."));
    QCOMPARE(window->fileListModel()->rows(),
             (QStringList{"Ready : " + first, "Ready : " + second}));
    for (const QString &output : {folder + "/a clip's (1).mkv", folder + "/b & $clip.mkv"})
        QVERIFY(
            MediaTools::probe(output, QStringLiteral("format=format_name")).contains("matroska"));
    // GNU parallel kept its state in the program's cache folder.
    QVERIFY(!QFileInfo::exists(home->filePath(QStringLiteral(".parallel"))));
    QVERIFY(QFileInfo(home->filePath(QStringLiteral("cache/reelbatcher/parallel"))).isDir());
}

void TestProgram::sourceToTheTrashAndACommandAfterEachFile()
{
    // The trash of the test's own home folder, on the disk of its files.
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home->path()));
    // With this variable unset the data folder is .local/share in HOME, and the desktop's trash
    // lies in there. So the file is looked for below the home folder of the test and does not land
    // in the trash of the user.
    qunsetenv("XDG_DATA_HOME");
    const auto homeAsItWas = qScopeGuard([&realHome] { qputenv("HOME", realHome); });
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();

    // Options > When a result has been checked, the source > Move it to the trash; and
    // Options > Commands…, with a program after each file that writes down what it gets.
    program->menus().OptionsTrashSource->trigger();
    program->menus().OptionsCommands->trigger();
    auto *dialog = window->findChild<CommandsDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    const QString record = home->filePath(QStringLiteral("record"));
    const QString script = QStringLiteral("printf '%s\\0' \"$@\" > \"$0\"");
    dialog->fileProgram->setText(QStringLiteral("/bin/sh"));
    // The field holds one argument on each line, here three. The shell takes the first word after
    // its script as $0, so the record's path becomes the file to write to and is not among \"$@\".
    // What the program adds after it, the source, the result and the outcome, becomes \"$@\" and
    // is written with a NUL after each.
    dialog->fileArguments->setPlainText(QStringLiteral("-c\n") + script + u'\n' + record);
    dialog->accept();
    const Options saved = readOptions(optionsFilePath());
    QCOMPARE(saved.checkedSource, CheckedSource::MoveToTrash);
    QCOMPARE(saved.afterEachFile,
             (UserCommand{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, record}}));
    QCOMPARE(saved.afterBatch, UserCommand{});

    const QString folder = home->filePath(QStringLiteral("Films"));
    QVERIFY(QDir().mkpath(folder));
    // A name that a shell would take apart: a command in brackets, quotes and spaces. It has to
    // reach the trash and the user's program unchanged.
    const QString source = folder + QStringLiteral("/a $(film) 'one'.avi");
    QVERIFY(QFile::copy(clip, source));
    drop({source});
    window->PopupMenuPreset->setCurrentIndex(window->PopupMenuPreset->findText(fastPreset));
    window->PopupMenuEXT->setCurrentIndex(window->PopupMenuEXT->findText(QStringLiteral(".mkv")));
    window->cbSaveInSource->setChecked(true);
    toolbarItem("tbProcess")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 120000);

    QCOMPARE(window->ProcInfo->text(), BatchReport::finishedText(1));
    const QString result = folder + QStringLiteral("/a $(film) 'one'.mkv");
    QVERIFY(MediaTools::probe(result, QStringLiteral("format=format_name")).contains("matroska"));
    // The source is in the trash, where the file manager can put it back from.
    QVERIFY(!QFileInfo::exists(source));
    // The content is compared with the shared clip of which the source was a copy, so it is the
    // whole file that was moved.
    QCOMPARE(TestFiles::contentOf(home->filePath(QStringLiteral(".local/share/Trash/files/a "
                                                                "$(film) 'one'.avi"))),
             TestFiles::contentOf(clip));
    // Each of the three values ends with a NUL, so the split gives four pieces and the last is
    // empty. The separator cannot occur in a path, so each value is sure to be one argument of its
    // own.
    QCOMPARE(QString::fromUtf8(TestFiles::contentOf(record)).split(QChar(0)),
             (QStringList{source, result, QStringLiteral("converted"), QString()}));
}

void TestProgram::otherComputersConvertTheClips()
{
    // Two workers that do not see this machine's /tmp: the clips reach them by copying.
    WorkerHosts workers(2, true);
    if (!workers.skipReason().isEmpty())
        QSKIP(qPrintable(workers.skipReason()));
    QVERIFY2(workers.ok(), qPrintable(workers.error()));
    const QByteArray path = qgetenv("PATH");
    // The workers' folder goes first on PATH, so that the commands in it are found before those of
    // the system.
    qputenv("PATH", (workers.binFolder() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(QStringLiteral("cache"))));
    // A login file chosen earlier, while this computer ran the batches.
    QVERIFY(writeRunPlace(runPlaceFilePath(), {2, false, workers.loginFile()}));
    // A preset saved in HandBrake's window: 640x360 at a fixed quality. The workers get it with
    // the batch.
    QProcess exporting;
    // HandBrakeCLI takes the fast preset, changes size and quality and prints the outcome under a
    // new name as a preset file. The program then finds it in the place where HandBrake's window
    // keeps its presets, which lies below XDG_CONFIG_HOME.
    exporting.start(QStringLiteral("HandBrakeCLI"), {"-Z", fastPreset, "-w", "640", "-l", "360",
                                                     "-q", "30", "--preset-export", "Tiny 360"});
    QVERIFY(exporting.waitForFinished(60000));
    const QString windowPresets = home->filePath(QStringLiteral("config/ghb/presets.json"));
    QVERIFY(QDir().mkpath(QFileInfo(windowPresets).path()));
    QFile saved(windowPresets);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(exporting.readAllStandardOutput());
    saved.close();
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();

    program->menus().FileWhereBatchesRun->trigger();
    auto *dialog = window->findChild<RunPlaceDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->severalAtOnce->isChecked());
    QCOMPARE(dialog->loginFile->text(), workers.loginFile());
    dialog->otherComputers->setChecked(true);
    dialog->copying->setChecked(true);
    dialog->accept();
    const RunPlace chosen{2, true, workers.loginFile(), WorkerStorage::Copying};
    QCOMPARE(program->runPlace(), chosen);
    // Compared in memory first and then as read back from the file, so a part that is not saved
    // shows up here.
    QCOMPARE(readRunPlace(runPlaceFilePath()), chosen);

    const QString folder = home->filePath(QStringLiteral("On other computers"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList sources{folder + "/a \"clip\" it's (1).avi", folder + "/b & $clip.avi"};
    for (const QString &source : sources)
        QVERIFY(QFile::copy(clip, source));
    drop(sources);
    // The user's own presets come first.
    QCOMPARE(window->PopupMenuPreset->itemText(0), QStringLiteral("Tiny 360"));
    window->PopupMenuPreset->setCurrentIndex(0);
    window->PopupMenuEXT->setCurrentIndex(window->PopupMenuEXT->findText(QStringLiteral(".mkv")));
    window->cbSaveInSource->setChecked(true);
    toolbarItem("tbProcess")->trigger();
    QVERIFY(program->app().isProcessing);
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 240000);
    qputenv("PATH", path);

    QCOMPARE(window->ProcInfo->text(),
             QStringLiteral("Conversion has finished. 2 movies converted."));
    QCOMPARE(window->fileListModel()->rows(),
             (QStringList{"Ready : " + sources.at(0), "Ready : " + sources.at(1)}));
    for (const QString &output : {folder + "/a \"clip\" it's (1).mkv", folder + "/b & $clip.mkv"}) {
        QVERIFY(
            MediaTools::probe(output, QStringLiteral("format=format_name")).contains("matroska"));
        // The size proves that the workers used the user's own preset. One file's probe gives the
        // width and the height on two lines, and what may follow them is cut off.
        QCOMPARE(MediaTools::probe(output, "stream=width,height").split(u'\n').mid(0, 2),
                 (QStringList{"640", "360"}));
    }
}

void TestProgram::useStandInTool()
{
    const QString tools = home->filePath(QStringLiteral("tools"));
    QVERIFY(QDir().mkpath(tools));
    for (const char *name : {"fr.handbrake.HandBrakeCLI", "HandBrakeCLI"})
        QVERIFY(QFile::copy(HANDBRAKE_STANDIN, tools + u'/' + QLatin1String(name)));
    // This file is closed when the method ends and is complete before a caller starts the program.
    QFile version(tools + QStringLiteral("/version"));
    QVERIFY(version.open(QIODevice::WriteOnly));
    version.write("0.9.9-test");
    savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools) + ':' + savedPath);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(QStringLiteral("cache"))));
}

void TestProgram::presetsFollowTheInstalledTool()
{
    useStandInTool();
    program = startProgram();
    QSignalSpy shown(program.get(), &ProgramController::mainWindowShown);
    QVERIFY(shown.wait(20000));
    Window1 *window = program->mainWindow();
    // The shipped catalogue first, then the tool's own list without its hardware presets.
    QVERIFY(window->PopupMenuPreset->findText(fastPreset) >= 0);
    // The window opens with the shipped presets and does not wait for the tool. When its list
    // comes, it replaces them: two entries remain, in the tool's own order and not sorted by name.
    QTRY_COMPARE_WITH_TIMEOUT(window->PopupMenuPreset->count(), 2, 60000);
    QCOMPARE(window->PopupMenuPreset->itemText(0), QStringLiteral("Gamma 720p"));
    QCOMPARE(window->PopupMenuPreset->itemText(1), QStringLiteral("Beta 480p"));
    // The preset that was chosen from the shipped list is not among the tool's, so the first of
    // the new list takes its place in the program as well as in the window.
    QCOMPARE(program->app().thePreset, QStringLiteral("Gamma 720p"));
    QTRY_VERIFY_WITH_TIMEOUT(program->messages().isMessageOpen(), 60000);
    // The presets that were left out are named to the user, one on each line.
    const QString note = program->messages().message()->TextArea1->toPlainText();
    QVERIFY2(note.contains(QStringLiteral("H.265 NVENC 1080p\nH.265 QSV 1080p")), qPrintable(note));
}

void TestProgram::emptyCatalogueTakesTheToolsList()
{
    useStandInTool();
    QTemporaryDir resources;
    QFile empty(resources.filePath(QStringLiteral("defaultpresets.txt")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    program = startProgram(resources.path());
    QVERIFY(waitForStartupWork());
    // Nothing from a shipped catalogue can be in this list, so both names have to come from the
    // tool's answer.
    QCOMPARE(program->app().thePresets, (QStringList{"Gamma 720p", "Beta 480p"}));
    QCOMPARE(program->mainWindow()->PopupMenuPreset->currentText(), QStringLiteral("Gamma 720p"));
}

void TestProgram::emptyCatalogueWithoutTheToolsListStartsEmpty_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<bool>("toolThere");

    const QByteArray empty;
    // The length is given because a text taken without it would end at the NUL. It counts 7 bytes
    // for the first line, 16 for the second and 1 for the NUL, which makes 24, so the NUL is the
    // last byte of the catalogue.
    const QByteArray notText("Other/\n    Alpha 1080p\n\0\n", 24);
    QTest::newRow("an empty file, no tool") << empty << false;
    QTest::newRow("a NUL byte, no tool") << notText << false;
    QTest::newRow("an empty file, a tool without a list") << empty << true;
    QTest::newRow("a NUL byte, a tool without a list") << notText << true;
}

void TestProgram::emptyCatalogueWithoutTheToolsListStartsEmpty()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(bool, toolThere);

    // Either no HandBrakeCLI at all, or one that answers nothing the program can read.
    const QString tools = home->filePath(QStringLiteral("tools"));
    QVERIFY(QDir().mkpath(tools));
    if (toolThere) {
        for (const char *name : {"fr.handbrake.HandBrakeCLI", "HandBrakeCLI"}) {
            QFile tool(tools + u'/' + QLatin1String(name));
            QVERIFY(tool.open(QIODevice::WriteOnly));
            // A tool that can be started but ends with an error and prints nothing. The program
            // finds it, so there is no reason to report a missing one, and still gets no presets.
            tool.write("#!/bin/sh\nexit 2\n");
            tool.close();
            QVERIFY(tool.setPermissions(tool.permissions() | QFile::ExeOwner));
        }
    }
    savedPath = qgetenv("PATH");
    // Without a tool the empty folder is the whole of PATH, since a HandBrakeCLI installed on the
    // machine would be found in the rest of it. With the tool in the folder, being first is
    // enough.
    qputenv("PATH",
            toolThere ? QFile::encodeName(tools) + ':' + savedPath : QFile::encodeName(tools));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(QStringLiteral("cache"))));
    QTemporaryDir resources;
    QFile file(resources.filePath(QStringLiteral("defaultpresets.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(catalogue);
    file.close();

    program = startProgram(resources.path());
    QSignalSpy shown(program.get(), &ProgramController::mainWindowShown);
    QVERIFY(shown.wait(60000));
    QVERIFY(program->mainWindow()->isVisible());
    // The readable line before the NUL does not count either: a catalogue that is not text gives
    // no presets at all.
    QCOMPARE(program->app().thePresets, QStringList());
    QCOMPARE(program->mainWindow()->PopupMenuPreset->count(), 0);
    // Only a missing tool is reported.
    const QString shownText = program->messages().message()
                                  ? program->messages().message()->TextArea1->toPlainText()
                                  : QString();
    // A tool that is there without giving a list brings no message; the text is then expected to
    // be empty.
    QCOMPARE(shownText, toolThere ? QString() : App::ltErrHBinstall());
}

void TestProgram::startupWorkDoneComesAfterTheToolsAnswer()
{
    useStandInTool();
    // The tool takes its time over its preset list, as a busy machine's does.
    QFile slow(home->filePath(QStringLiteral("tools/slow")));
    QVERIFY(slow.open(QIODevice::WriteOnly));
    slow.close();
    program = startProgram();
    QSignalSpy done(program.get(), &ProgramController::startupWorkDone);
    // The checks below follow without any further wait. That is the point of the test: each thing
    // has to be in place at the moment of the signal, and a signal sent before the tool's answer
    // would find the shipped presets in the window.
    QVERIFY(done.wait(120000));

    // Nothing is still on its way: the pop-up holds the tool's list, the note about the presets
    // left out is shown, and the update check was made.
    Window1 *window = program->mainWindow();
    QCOMPARE(window->PopupMenuPreset->count(), 2);
    QCOMPARE(window->PopupMenuPreset->itemText(0), QStringLiteral("Gamma 720p"));
    QVERIFY(program->messages().isMessageOpen());
    QVERIFY(program->messages().message()->TextArea1->toPlainText().contains(
        QStringLiteral("H.265 NVENC 1080p")));
    QCOMPARE(program->hasCheckedForUpdate(), ProgramController::canCheckForUpdates());
}

void TestProgram::batchComesBackAfterAKill()
{
    const QString folder = home->filePath(QStringLiteral("My Videos"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList sources{folder + "/a first.avi", folder + "/b long.avi",
                              folder + "/c last.avi"};
    QVERIFY(QFile::copy(clip, sources.at(0)));
    // The second film is longer than the others, so that there is time to kill the program while
    // it is being converted.
    const QString made = MediaTools::makeClip(sources.at(1), 12, QStringLiteral("320x180"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QVERIFY(QFile::copy(clip, sources.at(2)));
    const QString outFolder = home->filePath(QStringLiteral("converted"));
    QVERIFY(QDir().mkpath(outFolder));
    PreferenceSettings settings;
    settings.hasDonated = 1;
    settings.outputFolderText = outFolder + u'/';
    settings.preset = fastPreset;
    QVERIFY(writePreferencesFile(preferencesFilePath(), settings));

    // The program converts the clips and is killed while it converts the second.
    QProcess first;
    // The program runs as a process of its own, because the one in the test's process cannot be
    // killed without ending the test.
    first.start(QStringLiteral(PROCESS_ON_START), QStringList{RESOURCE_FOLDER} + sources);
    const QString keptBatches = batchStateFolder();
    // Reads the batch that the running program keeps on disk. When there is not exactly one file,
    // or it cannot be read as a batch, the answer is an empty list; the wait below takes that as
    // not yet and looks again.
    const auto keptEntries = [&keptBatches] {
        const QStringList files = QDir(keptBatches).entryList({"batch-*.txt"}, QDir::Files);
        if (files.size() != 1)
            return QStringList();
        const auto batch =
            SavedBatch::fromText(TestFiles::contentOf(keptBatches + u'/' + files.first()));
        return batch ? batch->entries.shownTexts() : QStringList();
    };
    // HandBrakeCLI reads the second source, after the first file was marked done.
    QTRY_VERIFY_WITH_TIMEOUT(
        keptEntries().value(0).startsWith("Ready : ") &&
            !Processes::livingProgramIdsMentioning("HandBrakeCLI", sources.at(1)).isEmpty(),
        120000);
    first.kill();
    QVERIFY(first.waitForFinished(60000));
    // The crash takes the conversion down as well, as a power cut would.
    for (const qint64 pid : Processes::livingProcessIdsMentioning(outFolder))
        ::kill(pid_t(pid), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(Processes::livingProcessesMentioning(outFolder).isEmpty(), 60000);
    const auto workFolders = [&outFolder] {
        return QDir(outFolder).entryList({".reelbatcher-work-*"}, QDir::Dirs | QDir::Hidden);
    };
    // The killed program had no chance to tidy up, and its work folder is still there. This is
    // what makes its absence after the next start mean something.
    QCOMPARE(workFolders().size(), 1);

    // The next start brings the batch back, its first file done and its choices as they were.
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();
    QCOMPARE(window->fileListModel()->rows(),
             (QStringList{"Ready : " + sources.at(0), sources.at(1), sources.at(2)}));
    // The text is compared with the one that BatchKeeper makes for the same list, so a change of
    // its wording does not break this test.
    QCOMPARE(window->ProcInfo->text(), BatchKeeper::restoredText(program->app().theFiles));
    QCOMPARE(window->TextAreaOutput->text(), outFolder + u'/');
    QCOMPARE(program->app().thePreset, fastPreset);
    // Nothing half-written under a final name, and the killed program's work folder is gone.
    QCOMPARE(QDir(outFolder).entryList(QDir::Files), QStringList{"a first.m4v"});
    QCOMPARE(workFolders(), QStringList());

    // Process converts the rest; a batch that went to its end does not come back.
    toolbarItem("tbProcess")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 180000);
    QCOMPARE(window->fileListModel()->rows(),
             (QStringList{"Ready : " + sources.at(0), "Ready : " + sources.at(1),
                          "Ready : " + sources.at(2)}));
    const auto seconds = [&outFolder](const char *name) {
        return MediaTools::probe(outFolder + u'/' + QLatin1String(name),
                                 QStringLiteral("format=duration"))
            .toDouble();
    };
    QVERIFY(seconds("a first.m4v") > 0.5);
    // The source has twelve seconds, so a film of more than eleven is whole. What was written of
    // it before the kill must not have been kept as the result.
    QVERIFY(seconds("b long.m4v") > 11);
    QVERIFY(seconds("c last.m4v") > 0.5);
    // The finished batch is removed from the state folder, where the next start would otherwise
    // find it and bring it back.
    QTRY_COMPARE(QDir(keptBatches).entryList({"batch-*.txt"}, QDir::Files), QStringList());
}

namespace {

// The processes of a run that may write into the output folder: HandBrakeCLI, GNU parallel, the
// shells of the jobs and the ssh clients; not an ssh master connection, which leads a session of
// its own and ends when idle.
QStringList conversionProcesses(const QString &mentioning)
{
    QStringList found;
    for (const qint64 pid : Processes::livingProcessIdsMentioning(mentioning)) {
        const Processes::ProcessStat stat = Processes::statOf(pid);
        // The name is taken from the program file behind the process and not from its command
        // line, in which a shell may name HandBrakeCLI without being it.
        const QString program =
            QFileInfo(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget())
                .fileName();
        // A process whose session has its own id leads that session. For ssh this marks the master
        // connection; the clients of the jobs belong to the session of another process and are
        // counted.
        if (program == u"ssh" && stat.session == pid)
            continue;
        // The name, the id and the state are put into the text because a failed comparison prints
        // the list and so shows what was still running.
        found << program + u' ' + QString::number(pid) + u' ' + stat.state;
    }
    return found;
}

// The watchers that the program started beside its children (see LifeLine).
QList<qint64> watchersOf(qint64 programPid)
{
    QList<qint64> found;
    for (const qint64 pid : Processes::livingProcessIdsMentioning(u"reelbatcher-watcher"_s)) {
        // The watcher hangs below the child and not below the program. If program 100 has started
        // child 120 and the watcher is 121, the parent of 121 is 120 and the parent of 120 is 100,
        // so 121 is taken. Watchers of another program's children are left out.
        const qint64 child = Processes::statOf(pid).parent;
        if (Processes::statOf(child).parent == programPid)
            found << pid;
    }
    return found;
}

// The files that any process holds open in the folder.
QStringList filesHeldOpenIn(const QString &folder)
{
    QStringList held;
    // With the slash at the end, a folder whose name merely begins in the same way does not count.
    const QString prefix = folder + u'/';
    for (const QString &pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        // The entries in fd are links to what a process has open. System is among the filters
        // because links to sockets and pipes lead to no file. Folders of /proc that belong to no
        // process have no fd and add nothing.
        QDirIterator fds(u"/proc/"_s + pid + u"/fd"_s, QDir::System | QDir::Files);
        while (fds.hasNext()) {
            const QString target = QFileInfo(fds.next()).symLinkTarget();
            if (target.startsWith(prefix))
                held << target;
        }
    }
    return held;
}

} // namespace

// A program that ended between a result's check and its move left the whole result in its work
// folder: the next start puts it at its name and says so.
void TestProgram::wholeResultLeftBehindIsPlacedAtStart()
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(QStringLiteral("cache"))));
    const QString out = home->filePath(QStringLiteral("converted"));
    // The name begins as the program's own work folders do, so the next start can take it for one
    // of them.
    const QString work = out + u'/' + WorkFolders::namePrefix() + QStringLiteral("Left01");
    QVERIFY(QDir().mkpath(work));
    QVERIFY(QFile::copy(clip, work + QStringLiteral("/film.m4v")));
    struct stat folder = {};
    QVERIFY(::stat(QFile::encodeName(work).constData(), &folder) == 0);
    // Device and inode number tell this folder from another that was made later under the same
    // path. On device 2049 with inode 77, for example, the text is \"2049 77\".
    const QByteArray identity = QByteArray::number(quint64(folder.st_dev)) + ' ' +
                                QByteArray::number(quint64(folder.st_ino));
    const QString output = out + QStringLiteral("/film.m4v");
    // Of a process that is gone: no process has that id.
    QVERIFY(QDir().mkpath(WorkFolders::recordFolder()));
    // The name holds the computer, a process id and a number. The id is the largest that fits into
    // a signed 32-bit value, which lies above what Linux gives to a process.
    QFile record(WorkFolders::recordFolder() + u'/' + QSysInfo::machineHostName() +
                 QStringLiteral("-2147483647-1"));
    QVERIFY(record.open(QIODevice::WriteOnly));
    // Three lines: the folder, the result in it, and the word that this result is whole together
    // with the name it is meant to get. Spaces separate the parts, so the paths are
    // percent-encoded; a space in one becomes %20 and does not split it.
    record.write("folder " + identity + ' ' + QFile::encodeName(work).toPercentEncoding() +
                 "\nresult " + identity + " film.m4v\nwhole " + identity + " film.m4v " +
                 QFile::encodeName(output).toPercentEncoding() + '\n');
    record.close();

    program = startProgram();
    QVERIFY(waitForStartupWork());
    QTRY_VERIFY_WITH_TIMEOUT(program->messages().isMessageOpen(), 20000);
    QCOMPARE(program->messages().message()->TextArea1->toPlainText(),
             QStringLiteral("A conversion that an earlier start of the program did not finish "
                            "placing was put at '") +
                 output + QStringLiteral("'.\n"));
    // The film arrived whole under its final name. The work folder and the record must be gone as
    // well, or the next start would go through the same again.
    QCOMPARE(TestFiles::contentOf(output), TestFiles::contentOf(clip));
    QVERIFY(!QFileInfo::exists(work));
    QVERIFY(!record.exists());
}

void TestProgram::killedProgramLeavesNoConversionRunning_data()
{
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("otherComputers");
    QTest::addColumn<bool>("paused");
    // The watchers are ended too: only the next start can end what the program left.
    QTest::addColumn<bool>("watchersKilled");

    // The rows cross the number of jobs with pausing and with the end of the watchers. A paused
    // run is a case of its own because a process that is stopped does not react to a plain request
    // to end until it goes on.
    QTest::newRow("one at a time") << 1 << false << false << false;
    QTest::newRow("one at a time, paused") << 1 << false << true << false;
    QTest::newRow("two at once") << 2 << false << false << false;
    QTest::newRow("two at once, paused") << 2 << false << true << false;
    QTest::newRow("other computers") << 2 << true << false << false;
    QTest::newRow("one at a time, watchers killed") << 1 << false << false << true;
    QTest::newRow("one at a time, paused, watchers killed") << 1 << false << true << true;
    QTest::newRow("two at once, watchers killed") << 2 << false << false << true;
    QTest::newRow("two at once, paused, watchers killed") << 2 << false << true << true;
}

void TestProgram::killedProgramLeavesNoConversionRunning()
{
    QFETCH(int, jobs);
    QFETCH(bool, otherComputers);
    QFETCH(bool, paused);
    QFETCH(bool, watchersKilled);
    std::unique_ptr<WorkerHosts> workers;
    if (otherComputers) {
        workers = std::make_unique<WorkerHosts>(2);
        if (!workers->skipReason().isEmpty())
            QSKIP(qPrintable(workers->skipReason()));
        QVERIFY2(workers->ok(), qPrintable(workers->error()));
        // Kept in the member and not in a variable of the test, so that cleanup() puts PATH back
        // when one of the many checks below fails.
        savedPath = qgetenv("PATH");
        qputenv("PATH", (workers->binFolder() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    }
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(u"cache"_s)));
    // The workers cannot see this test's folders: they get copies of the sources.
    QVERIFY(writeRunPlace(runPlaceFilePath(),
                          otherComputers
                              ? RunPlace{jobs, true, workers->loginFile(), WorkerStorage::Copying}
                              : RunPlace{jobs}));
    const QString folder = home->filePath(u"My Videos"_s);
    QVERIFY(QDir().mkpath(folder));
    // Long enough that no file is done before the end.
    const QStringList sources{folder + u"/a long.avi"_s, folder + u"/b long.avi"_s,
                              folder + u"/c long.avi"_s};
    const QString made = MediaTools::makeClip(sources.first(), 300, u"320x180"_s);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    for (const QString &source : sources.mid(1))
        QVERIFY(QFile::copy(sources.first(), source));
    const QString outFolder = home->filePath(u"converted"_s);
    QVERIFY(QDir().mkpath(outFolder));
    PreferenceSettings settings;
    settings.hasDonated = 1;
    settings.outputFolderText = outFolder + u'/';
    settings.preset = fastPreset;
    QVERIFY(writePreferencesFile(preferencesFilePath(), settings));

    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (paused)
        environment.insert(u"PAUSE_WHEN_CONVERTING"_s, u"1"_s);
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(PROCESS_ON_START), QStringList{RESOURCE_FOLDER} + sources);
    QVERIFY(first.waitForStarted(60000));
    // Kept in a variable, as processId() gives 0 once the process has ended, and the records of
    // the run are looked for by this id at the end.
    const qint64 firstPid = first.processId();
    const auto endFirst = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished(60000);
    });
    // Here and on the workers, whose copies keep the sources' names.
    const auto converting = [] {
        return Processes::livingProgramIdsMentioning(u"HandBrakeCLI"_s, u" long.avi"_s);
    };
    const auto allHeld = [&] {
        const QList<qint64> pids = converting();
        // all_of is true for an empty list, so the list is tested first; otherwise a run without
        // any conversion would pass as paused. The state T in /proc means that a process has been
        // stopped by a signal.
        return !pids.isEmpty() && std::all_of(pids.cbegin(), pids.cend(), [](qint64 pid) {
            return Processes::statOf(pid).state == 'T';
        });
    };
    // However slow the machine, the run tells when it has taken up a file (and when it pressed
    // Pause); its processes then stand as they should within moments.
    QByteArray told;
    const QByteArray awaited = paused ? "paused\n" : "converting\n";
    // Ends when the word has come, when the process ends, or when nothing arrives for ten minutes.
    // The output is collected, because one read may bring just a part of a line.
    while (!told.contains(awaited) && first.state() == QProcess::Running &&
           first.waitForReadyRead(600000))
        told += first.readAllStandardOutput();
    QVERIFY2(told.contains(awaited), told.constData());
    // One job needs one conversion and two jobs need two, so that the kill meets both. When
    // paused, what counts is that none of the conversions found is still going on.
    QTRY_VERIFY_WITH_TIMEOUT(paused ? allHeld() : converting().size() >= qMin(jobs, 2), 30000);
    if (watchersKilled) {
        // Every watcher, also of a process that starts while the first ones are ended.
        const auto killWatchers = [firstPid] {
            const QList<qint64> watchers = watchersOf(firstPid);
            for (const qint64 pid : watchers)
                ::kill(pid_t(pid), SIGKILL);
            return watchers.size();
        };
        // The first call has to find watchers, or the rows without them would not differ from the
        // others. The calls after it kill again what they find, until one finds none.
        QVERIFY(killWatchers() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(killWatchers(), 0, 20000);
    }
    const auto workFolders = [&outFolder] {
        return QDir(outFolder).entryList({WorkFolders::namePrefix() + u'*'},
                                         QDir::Dirs | QDir::Hidden);
    };
    QCOMPARE(workFolders().size(), 1);
    // The name is taken down now, as the folder can be asked for open files after the kill without
    // searching for it again.
    const QString deadWorkFolder = outFolder + u'/' + workFolders().constFirst();

    ::kill(pid_t(firstPid), SIGKILL);
    QVERIFY(first.waitForFinished(60000));
    // Where the watchers were killed as well, nothing ends the conversions at this point, and
    // these checks are left out. Those rows are about the next start alone.
    if (!watchersKilled) {
        // Everything of the run ends with the program, held or not, on this computer and on the
        // workers, and nothing writes into its work folder any more.
        QTRY_COMPARE_WITH_TIMEOUT(conversionProcesses(home->path()), QStringList(), 10000);
        if (otherComputers)
            QTRY_COMPARE_WITH_TIMEOUT(conversionProcesses(u" long.avi"_s), QStringList(), 10000);
        QCOMPARE(filesHeldOpenIn(deadWorkFolder), QStringList());
    }

    // The next start ends whatever is left, then removes the dead run's work folder.
    program = startProgram();
    // There is no waiting here: the processes have to be ended and the folder removed before
    // start() returns. A conversion that was still writing could otherwise get in the way of the
    // new program.
    QCOMPARE(conversionProcesses(home->path()), QStringList());
    QCOMPARE(workFolders(), QStringList());
    QSignalSpy shown(program.get(), &ProgramController::mainWindowShown);
    QVERIFY(shown.wait(20000));
    // The dashes on both sides keep the id whole, so that 123 does not match a record of process
    // 1234.
    const QString ofFirst = u'-' + QString::number(firstPid) + u'-';
    for (const QString &record : QDir(StartedProcesses::recordFolder()).entryList(QDir::Files))
        QVERIFY2(!record.contains(ofFirst), qPrintable(record));
}

void TestProgram::keptBatchIsTakenInAnew_data()
{
    // The two rows hold the same batch in the two forms, and the checks after the start are the
    // same for both.
    QTest::addColumn<bool>("earlierVersion");
    QTest::newRow("kept by this version") << false;
    QTest::newRow("kept by the earlier version") << true;
}

void TestProgram::keptBatchIsTakenInAnew()
{
    QFETCH(bool, earlierVersion);
    PreferenceSettings settings;
    settings.hasDonated = 1;
    QVERIFY(writePreferencesFile(preferencesFilePath(), settings));
    const QString folder = home->filePath(QStringLiteral("My Videos"));
    QVERIFY(QDir().mkpath(folder));
    // The name is a command to a shell. The file exists, so it has to come back to the list under
    // exactly this name.
    const QString source = folder + QStringLiteral("/x$(touch${IFS}y).avi");
    QVERIFY(QFile::copy(clip, source));
    const QString missing = folder + QStringLiteral("/gone.avi");
    // A batch file that someone wrote: texts that would run commands, and a missing file. The
    // earlier version kept shell forms beside the plain paths.
    QByteArray text;
    if (earlierVersion) {
        text = "ReelBatcher batch 1\npreset=\nextension=\noutput=$(touch${IFS}z)/\n"
               "saveInSource=0\nautoCrop=0\n[entries]\n";
        // The parts of an entry are separated by ~~~. In the first two the plain path comes last,
        // after the shell forms, and it is this path that has to appear in the list or in the
        // message. The third is marked as done and has no plain path.
        for (const QString &entry : {QStringLiteral("x$(touch${IFS}y).avi~~~/~~~") + source,
                                     QStringLiteral("/tmp/$x.avi~~~/tmp/~~~") + missing,
                                     QStringLiteral("Ready : /done.avi~~~~~~")})
            text += entry.toUtf8() + '\n';
    } else {
        // The present form is written by SavedBatch itself, so this row follows the format if that
        // changes, while the text of the earlier one is fixed above.
        SavedBatch kept;
        kept.entries = {TestEntries::entryOf(source), TestEntries::entryOf(missing),
                        TestEntries::entryOf(QStringLiteral("/done.avi"), BatchEntry::State::Done)};
        kept.outputFolder = QStringLiteral("$(touch${IFS}z)/");
        text = kept.toText();
    }
    QVERIFY(QDir().mkpath(batchStateFolder()));
    QFile file(batchStateFolder() + QStringLiteral("/batch-1.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    program = startProgram();
    QSignalSpy shown(program.get(), &ProgramController::mainWindowShown);
    QVERIFY(shown.wait(20000));
    // As if the file were added anew, from its plain path.
    QCOMPARE(program->app().theFiles.shownTexts(),
             (QStringList{source, QStringLiteral("Ready : /done.avi")}));
    // The file that exists waits for its conversion. The finished one stays as it was, though no
    // file of that name was made: a missing source is a reason to leave out a waiting file, not a
    // done one.
    QCOMPARE(program->app().theFiles.at(0).state, BatchEntry::State::Waiting);
    QCOMPARE(program->app().theFiles.at(1).state, BatchEntry::State::Done);
    // The kept output folder is text that would run a command. It does not get into the field, and
    // the message tells the user what was left out.
    QCOMPARE(program->mainWindow()->TextAreaOutput->text(), QString());
    QVERIFY(program->messages().message());
    const QString message = program->messages().message()->TextArea1->toPlainText();
    QVERIFY2(message.contains(missing + " (it does not exist)") &&
                 message.contains("$(touch${IFS}z)/"),
             qPrintable(message));
}

void TestProgram::oversizedKeptBatchIsSetAside()
{
    PreferenceSettings settings;
    settings.hasDonated = 1;
    QVERIFY(writePreferencesFile(preferencesFilePath(), settings));
    QVERIFY(QDir().mkpath(batchStateFolder()));
    QFile file(batchStateFolder() + QStringLiteral("/batch-1.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A batch that can be read, followed by one line four times as long as the limit. So it is the
    // size that the program objects to, and not a file that makes no sense from its start.
    file.write(SavedBatch{}.toText());
    file.write(QByteArray(SavedBatch::maxLineBytes * 4, 'a') + '\n');
    file.close();

    // The program starts with an empty list and says where the batch went.
    program = startProgram();
    QSignalSpy shown(program.get(), &ProgramController::mainWindowShown);
    QVERIFY(shown.wait(20000));
    QCOMPARE(program->app().theFiles.shownTexts(), QStringList());
    // The file is renamed and not deleted, with its old name at the front, so the user can still
    // get at it. The message has to hold the new name.
    const QStringList aside =
        QDir(batchStateFolder()).entryList({QStringLiteral("batch-1-too-large-*.txt")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(program->messages().message());
    const QString message = program->messages().message()->TextArea1->toPlainText();
    QVERIFY2(message.contains(aside.constFirst()), qPrintable(message));
}

void TestProgram::killedProgramLeavesNoUsersProgramRunning()
{
    // After the file, a program of the user's own whose work leaves its process group.
    const QString marker =
        u"3600."_s + QString::number(QRandomGenerator::global()->bounded(1000000));
    // Ends whatever still carries the mark when the test is left early, since the processes would
    // otherwise sleep on for an hour. If all went well, it finds nothing.
    const auto endLeftovers = qScopeGuard([&marker] {
        for (const qint64 pid : Processes::livingProcessIdsMentioning(marker))
            ::kill(pid_t(pid), SIGKILL);
    });
    const QString log = home->filePath(u"log"_s);
    Options options;
    options.afterEachFile = {u"/bin/bash"_s, Processes::leavingItsGroup(marker, log)};
    QVERIFY(writeOptions(optionsFilePath(), options));
    const QString outFolder = home->filePath(u"converted"_s);
    QVERIFY(QDir().mkpath(outFolder));
    PreferenceSettings settings;
    settings.hasDonated = 1;
    settings.outputFolderText = outFolder + u'/';
    settings.preset = fastPreset;
    QVERIFY(writePreferencesFile(preferencesFilePath(), settings));
    const QString source = home->filePath(u"clip.avi"_s);
    QVERIFY(QFile::copy(clip, source));

    QProcess first;
    first.start(QStringLiteral(PROCESS_ON_START), {RESOURCE_FOLDER, source});
    QVERIFY(first.waitForStarted(60000));
    const auto endFirst = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished(60000);
    });
    // The file is converted, and its program's work runs: the program, timeout and the job of
    // `set -m` lead three process groups of one session.
    QTRY_COMPARE_WITH_TIMEOUT(Processes::livingProgramIdsMentioning(u"sleep"_s, marker).size(), 2,
                              120000);
    // The number of groups shows that the test has the case it wants: a signal to the group of the
    // user's program would miss the other two. They do share one session.
    QSet<qint64> groups;
    QSet<qint64> sessions;
    for (const qint64 pid : Processes::livingProcessIdsMentioning(marker)) {
        groups << Processes::statOf(pid).group;
        sessions << Processes::statOf(pid).session;
    }
    QCOMPARE(groups.size(), 3);
    QCOMPARE(sessions.size(), 1);
    // One line with the path of the source: the user's program ran once and got the right file.
    QCOMPARE(TestFiles::contentOf(log), QFile::encodeName(source) + '\n');

    ::kill(pid_t(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(60000));

    // Nothing of it waits for the next start.
    QTRY_COMPARE_WITH_TIMEOUT(Processes::livingProcessesMentioning(marker), QStringList(), 20000);
}

void TestProgram::pathsHandedOverDuringARunAreAddedAtItsEnd()
{
    program = startProgram();
    QVERIFY(waitForStartupWork());
    Window1 *window = program->mainWindow();
    const QString folder = home->filePath(QStringLiteral("Handed"));
    QVERIFY(QDir().mkpath(folder));
    const QString converted = folder + "/a converted.avi";
    const QString handed = folder + "/b handed.avi";
    QVERIFY(QFile::copy(clip, converted));
    QVERIFY(QFile::copy(clip, handed));
    drop({converted});
    window->PopupMenuPreset->setCurrentIndex(window->PopupMenuPreset->findText(fastPreset));
    window->cbSaveInSource->setChecked(true);
    toolbarItem("tbProcess")->trigger();
    QVERIFY(program->app().isProcessing);

    // As a second start or "Open with" hands it over.
    program->openDocuments({handed});
    // A list that grew during the run would change what the run is working on, so the path is kept
    // aside. The file shows up once the run is over.
    QCOMPARE(program->app().theFiles.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!program->app().isProcessing, 120000);
    // The finished row stays beside the new one. A drop after a run clears the finished rows
    // instead, but here the user has not yet seen the outcome.
    QCOMPARE(window->fileListModel()->rows(), (QStringList{handed, "Ready : " + converted}));
    // The run's own end text stays in view, with a word about the files that joined the list.
    QCOMPARE(window->ProcInfo->text(),
             BatchReport::finishedText(1) +
                 QStringLiteral(" Files handed over during the run were added: 1"));
}

// Unlike the guiless form, this makes a QApplication, which the windows of the program need.
QTEST_MAIN(TestProgram)
#include "tst_program.moc"
