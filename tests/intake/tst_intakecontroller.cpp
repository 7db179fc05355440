// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/intakecontroller.h"
#include "intake/videofiletypes.h"
#include "intakefakes.h"
#include "testentries.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates an empty file, or empties an existing one; the QFile closes it on leaving. The parent
// folder must exist already, otherwise open fails and the caller's QVERIFY reports it.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

using TestEntries::entryOf;

QStringList shownTexts(const App &app)
{
    return app.theFiles.shownTexts();
}

enum class WayIn
{
    Drop,
    OpenDocuments,
    AddFiles,
    AddFolder
};

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which has to
// happen at global scope. The test tables need it for their WayIn column.
Q_DECLARE_METATYPE(WayIn)

class TestIntakeController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void droppedFolderAddsOnlyItsVideo();
    void sameFileTwiceGivesNeighbouringRows();
    void afterFinishedRun_data();
    void afterFinishedRun();
    void ignoredDuringRun_data();
    void ignoredDuringRun();
    void handedOverDuringRunWaitsForItsEnd();
    void handedOverNoteKeepsTheRunsEndText();
    void addFilesDialog();
    void addFolderDialog();
    void cancelledDialogsChangeNothing();
    void refusedFilesAreNamed();
    void outputFolderChoice_data();
    void outputFolderChoice();
    void outputFolderDialog();

private:
    // Runs one way in with a dialog answer (or drop list) of the given paths.
    void comeIn(WayIn way, const QStringList &paths);

    // One folder serves the whole class and init does not empty it, so files from earlier tests
    // are still there. Tests that scan a folder therefore make a subfolder with a name of their
    // own.
    QTemporaryDir dir;
    const FileTypes1 types;
    App app;
    FakeWindow window{app};
    FakeDialogs dialogs;
    // Holds on to the members above, so it has to be declared after them: members are built in
    // this order and destroyed in reverse.
    IntakeController controller{app, types, dialogs, window};
};

// QTest calls this before each test function and again before each data row. The members live as
// long as the test object, so whatever a test changes in them and a later one relies on has to be
// put back here.
void TestIntakeController::init()
{
    QVERIFY(dir.isValid());
    app.theFiles.clear();
    app.isProcessing = false;
    app.cleanList = false;
    window.log.clear();
    window.messages.clear();
    window.outputFolder.clear();
    window.outputsGoTo.clear();
    controller.setIncludeSubfolders(false);
    // An answer left unset is what the fake dialogs treat as cancelled, so a test that wants a
    // choice made must set one.
    dialogs.filesAnswer.reset();
    dialogs.folderAnswer.reset();
    dialogs.fileRequests.clear();
    dialogs.folderRequests.clear();
}

// The dialog opens inside the action, so its answer has to be in place before the call. Adding a
// folder takes just the first path, as that dialog returns a single folder.
void TestIntakeController::comeIn(WayIn way, const QStringList &paths)
{
    switch (way) {
    case WayIn::Drop:
        controller.dropped(paths);
        break;
    case WayIn::OpenDocuments:
        controller.openDocuments(paths);
        break;
    case WayIn::AddFiles:
        dialogs.filesAnswer = paths;
        controller.FileOpenFile_Action();
        break;
    case WayIn::AddFolder:
        dialogs.folderAnswer = paths.value(0);
        controller.FileOpenFolder_Action();
        break;
    }
}

void TestIntakeController::droppedFolderAddsOnlyItsVideo()
{
    const QString folder = dir.filePath("drop");
    QVERIFY(QDir().mkpath(folder + "/extra"));
    for (const char *name : {"trip.mp4", "trip.mkv", "notes.txt", "extra/inner.mp4"})
        QVERIFY(touch(folder + '/' + QLatin1String(name)));

    controller.dropped({folder});
    // The mkv comes first although the mp4 was created first, because mode S sorts the list. The
    // text file is left out by its type and inner.mp4 because subfolders are off.
    QCOMPARE(shownTexts(app), (QStringList{folder + "/trip.mkv", folder + "/trip.mp4"}));
    QCOMPARE(window.log, QStringList{"ShowFileList S"});
    QVERIFY(window.messages.isEmpty());

    // With subfolders, the outputs' own folder is left alone.
    app.theFiles.clear();
    controller.setIncludeSubfolders(true);
    controller.dropped({folder});
    // No output folder is set yet, so "extra" is searched like any other subfolder.
    QCOMPARE(shownTexts(app), (QStringList{folder + "/extra/inner.mp4", folder + "/trip.mkv",
                                           folder + "/trip.mp4"}));
    // The subfolder is kept relative to the dropped folder, without slashes around it.
    QCOMPARE(app.theFiles.first().subfolder, "extra");
    app.theFiles.clear();
    // The same drop is repeated with just this changed, so the loss of inner.mp4 can be put down
    // to the output folder.
    window.outputsGoTo = folder + "/extra";
    controller.dropped({folder});
    QCOMPARE(shownTexts(app), (QStringList{folder + "/trip.mkv", folder + "/trip.mp4"}));
}

// A file already listed is added again rather than merged. The list goes from a, to a b, and the
// third drop is sorted in beside its twin to give a a b.
void TestIntakeController::sameFileTwiceGivesNeighbouringRows()
{
    const QString a = dir.filePath("a clip.avi");
    const QString b = dir.filePath("b.mp4");
    QVERIFY(touch(a));
    QVERIFY(touch(b));

    controller.dropped({a});
    controller.dropped({b});
    controller.dropped({a});
    QCOMPARE(shownTexts(app), (QStringList{a, a, b}));
    // Three equal log lines: each drop refreshes the display once.
    QCOMPARE(window.log, QStringList(3, "ShowFileList S"));
}

void TestIntakeController::afterFinishedRun_data()
{
    QTest::addColumn<WayIn>("way");
    QTest::addColumn<bool>("startsFresh");

    QTest::newRow("drop empties the list first") << WayIn::Drop << true;
    QTest::newRow("handed-over paths empty the list first") << WayIn::OpenDocuments << true;
    QTest::newRow("Add files appends") << WayIn::AddFiles << false;
}

// cleanList marks a list left over from a finished run. Ways in that start fresh empty the list
// and clear the flag, so that a further drop would add to the new list; Add files leaves both the
// old entries and the flag.
void TestIntakeController::afterFinishedRun()
{
    QFETCH(WayIn, way);
    QFETCH(bool, startsFresh);

    const QString fresh = dir.filePath("new.mp4");
    QVERIFY(touch(fresh));
    app.theFiles = {entryOf("/old/z.mp4", BatchEntry::State::Done)};
    app.cleanList = true;

    comeIn(way, {fresh});
    QCOMPARE(app.cleanList, !startsFresh);
    QStringList expected{fresh};
    // The finished entry goes last because its shown text starts with "R", which sorts after the
    // slash of the new path.
    if (!startsFresh)
        expected += "Ready : /old/z.mp4";
    QCOMPARE(shownTexts(app), expected);
    QStringList expectedLog;
    // Emptying also resets the display: the old rows go, the hint comes back, and then the refresh
    // with the new file follows. The log checks that order.
    if (startsFresh)
        expectedLog = QStringList{"removeAllRows", "addRow Drag movies onto this window..."};
    expectedLog += "ShowFileList S";
    QCOMPARE(window.log, expectedLog);
}

void TestIntakeController::ignoredDuringRun_data()
{
    QTest::addColumn<WayIn>("way");

    QTest::newRow("drop") << WayIn::Drop;
    QTest::newRow("Add files") << WayIn::AddFiles;
    QTest::newRow("Add a folder") << WayIn::AddFolder;
}

// During a run the list must stay exactly as it is, since the run is working through it. cleanList
// is set as well, to show that a drop does not empty the list either.
void TestIntakeController::ignoredDuringRun()
{
    QFETCH(WayIn, way);

    const QString folder = dir.filePath("during");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(touch(folder + "/late.mp4"));
    const BatchList running{entryOf("/in/b.mp4", BatchEntry::State::InProgress),
                            entryOf("/in/a.mp4")};
    app.theFiles = running;
    app.isProcessing = true;
    app.cleanList = true;

    // The file dialog answers with a file, while the other two ways take the folder that holds it.
    comeIn(way, {way == WayIn::AddFiles ? folder + "/late.mp4" : folder});
    QCOMPARE(app.theFiles, running);
    QVERIFY(app.cleanList);
    QVERIFY(window.log.isEmpty());
    // The fakes record each request, so empty records mean the actions gave up before opening a
    // dialog, not after an answer.
    QVERIFY(dialogs.fileRequests.isEmpty());
    QVERIFY(dialogs.folderRequests.isEmpty());
}

void TestIntakeController::handedOverDuringRunWaitsForItsEnd()
{
    // Paths handed over during a run wait for runFinished. A controller of its own keeps them from
    // turning up in other tests through the shared one.
    IntakeController ownController{app, types, dialogs, window};
    const QString folder = dir.filePath("handed");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(touch(folder + "/one.mp4"));
    QVERIFY(touch(folder + "/two.mkv"));
    const BatchList running{entryOf("/in/b.mp4", BatchEntry::State::InProgress),
                            entryOf("/in/a.mp4")};
    app.theFiles = running;
    app.isProcessing = true;

    ownController.openDocuments({folder + "/one.mp4"});
    // A second call adds to the waiting paths instead of replacing them. The missing file is
    // accepted for now and reported when the paths are read at the end of the run.
    ownController.openDocuments({folder + "/two.mkv", folder + "/gone.mp4"});
    QCOMPARE(app.theFiles, running);
    QVERIFY(window.log.isEmpty());
    // A run that ends while another is under way is not yet the end.
    ownController.runFinished();
    QCOMPARE(app.theFiles, running);

    // The run ends; its outcome stays and the files join it.
    app.theFiles[1].state = BatchEntry::State::Done;
    // This has to be false before runFinished is called, or the paths go on waiting. cleanList is
    // true here, yet the run's entries must stay: files that waited join the list, whereas paths
    // opened after a finished run replace it.
    app.isProcessing = false;
    app.cleanList = true;
    ownController.runFinished();
    // The order follows the shown texts: a hyphen sorts before a slash, and a slash before "R".
    // The two running entries thus end up on either side of the new files.
    QCOMPARE(shownTexts(app), (QStringList{"--> Processing...: /in/b.mp4", folder + "/one.mp4",
                                           folder + "/two.mkv", "Ready : /in/a.mp4"}));
    QCOMPARE(window.log, QStringList{"ShowFileList S"});
    // Counts the files added, so 2 of the 3 paths handed over; the missing one is named in the
    // message instead.
    QCOMPARE(window.statusText, QStringLiteral("Files handed over during the run were added: 2"));
    QCOMPARE(window.messages.size(), 1);
    QVERIFY(window.messages.first().contains(folder + "/gone.mp4 (it does not exist)"));

    // They were added once.
    ownController.runFinished();
    // Two entries from the run and two added. Had the paths still been waiting, the second call
    // would have brought more.
    QCOMPARE(app.theFiles.size(), 4);
}

void TestIntakeController::handedOverNoteKeepsTheRunsEndText()
{
    IntakeController ownController{app, types, dialogs, window};
    const QString handed = dir.filePath("handed.mp4");
    QVERIFY(touch(handed));
    app.theFiles = {entryOf("/in/a.mp4")};
    app.isProcessing = true;
    ownController.openDocuments({handed});

    app.theFiles[0].state = BatchEntry::State::Done;
    app.isProcessing = false;
    app.cleanList = true;
    const QString finished = QStringLiteral("Conversion has finished. 1 movie converted.");
    // Stands for the text a run leaves behind. It must be set before runFinished, which appends
    // its note after a blank instead of replacing the text.
    window.statusText = finished;
    ownController.runFinished();

    QCOMPARE(app.theFiles.size(), 2);
    QCOMPARE(window.statusText,
             finished + QStringLiteral(" Files handed over during the run were added: 1"));
}

void TestIntakeController::addFilesDialog()
{
    const QString clip = dir.filePath("clip.mkv");
    QVERIFY(touch(clip));
    // The same file chosen twice gives two rows, as with drops, but one refresh, because both come
    // in a single answer.
    dialogs.filesAnswer = QStringList{clip, clip};
    controller.FileOpenFile_Action();

    QCOMPARE(dialogs.fileRequests.size(), 1);
    const OpenFilesRequest &request = dialogs.fileRequests.first();
    QCOMPARE(request.actionCaption, "Add selected files");
    QCOMPARE(request.cancelCaption, "Cancel");
    QCOMPARE(request.suggestedName, QString());
    QCOMPARE(request.title, "Select one or more movie files");
    QCOMPARE(request.prompt, "Select one or more movie files");
    QVERIFY(request.multipleSelection);
    QCOMPARE(request.filterExtensions, types.filterExtensions());
    // Comparing with the types object alone would still pass if its list lost entries, so a few
    // extensions are checked by name.
    for (const char *extension : {".mov", ".mkv", ".webm", ".ts"})
        QVERIFY(request.filterExtensions.contains(QLatin1String(extension)));
    QCOMPARE(shownTexts(app), (QStringList{clip, clip}));
    QCOMPARE(window.log, QStringList{"ShowFileList S"});
}

void TestIntakeController::addFolderDialog()
{
    const QString folder = dir.filePath("chosen");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(touch(folder + "/b.vob"));
    QVERIFY(touch(folder + "/a.txt"));
    dialogs.folderAnswer = folder;
    controller.FileOpenFolder_Action();

    QCOMPARE(dialogs.folderRequests.size(), 1);
    const SelectFolderRequest &request = dialogs.folderRequests.first();
    QCOMPARE(request.actionCaption, "Select Folder");
    QCOMPARE(request.cancelCaption, "Cancel");
    QCOMPARE(request.suggestedName, QString());
    QCOMPARE(request.title, "Select a Folder with Movie Files");
    QCOMPARE(request.prompt, "Select a Folder with Movie Files");
    // Adding a folder starts in Documents, while choosing the output folder starts on the Desktop.
    QCOMPARE(request.initialFolder,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(shownTexts(app), QStringList{folder + "/b.vob"});

    // A folder without video still refreshes the list.
    window.log.clear();
    // The answer is optional, hence the dereference below. The list keeps its one entry, b.vob, so
    // an empty folder neither adds nor removes anything.
    dialogs.folderAnswer = dir.filePath("empty");
    QVERIFY(QDir().mkpath(*dialogs.folderAnswer));
    controller.FileOpenFolder_Action();
    QCOMPARE(app.theFiles.size(), 1);
    QCOMPARE(window.log, QStringList{"ShowFileList S"});
}

// init has left both answers unset, so all three dialogs come back cancelled. The folder dialog is
// asked twice, once to add a folder and once for the output folder. Unlike an empty folder, a
// cancelled dialog does not even refresh the list.
void TestIntakeController::cancelledDialogsChangeNothing()
{
    app.theFiles = {entryOf("/in/a.mp4")};
    window.outputFolder = "/kept/";
    controller.FileOpenFile_Action();
    controller.FileOpenFolder_Action();
    controller.PushButton1_Pressed();

    QCOMPARE(dialogs.fileRequests.size(), 1);
    QCOMPARE(dialogs.folderRequests.size(), 2);
    QCOMPARE(app.theFiles.size(), 1);
    QVERIFY(window.log.isEmpty());
    QVERIFY(window.messages.isEmpty());
    QCOMPARE(window.outputFolder, "/kept/");
}

void TestIntakeController::refusedFilesAreNamed()
{
    const QString good = dir.filePath("good.mp4");
    const QString bad = dir.filePath("bad\nname.mp4");
    QVERIFY(touch(good));
    QVERIFY(touch(bad));

    // The refused file comes first, to show that it does not stop the good one after it from being
    // added.
    controller.dropped({bad, good});
    QCOMPARE(shownTexts(app), QStringList{good});
    QCOMPARE(window.log, QStringList{"ShowFileList S"});
    QCOMPARE(window.messages.size(), 1);
    // A line break in a file name is what gets it refused, so the message has to show the name in
    // its one-line form.
    QVERIFY(window.messages.first().contains(shownOnOneLine(bad)));
    QVERIFY(!window.messages.first().contains(good));
}

// An accepted folder is shown with exactly one slash at its end, so the root and a path that
// already has one gain nothing. In the cleaned row the double slash shrinks to one, "." drops out
// and "b/.." cancels itself, leaving "/in/a/c" plus the slash. A refused folder leaves the earlier
// value in place.
void TestIntakeController::outputFolderChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << "/home/ann/Converted"
                           << "/home/ann/Converted/";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("blank") << "/home/ann/My Movies"
                           << "/home/ann/My Movies/";
    QTest::newRow("trailing slash") << "/home/ann/Converted/"
                                    << "/home/ann/Converted/";
    QTest::newRow("specials") << "/in/it's $x"
                              << "/in/it's $x/";
    QTest::newRow("cleaned") << "/in//a/./b/../c"
                             << "/in/a/c/";
    QTest::newRow("line break refused") << "/in/two\nlines"
                                        << "/before/";
}

void TestIntakeController::outputFolderChoice()
{
    QFETCH(QString, chosen);
    QFETCH(QString, shown);

    // Differs from the accepted results, so an unchanged folder can be told from a newly set one.
    window.outputFolder = "/before/";
    dialogs.folderAnswer = chosen;
    controller.PushButton1_Pressed();
    QCOMPARE(window.outputFolder, shown);
    const bool refused = chosen.contains(u'\n');
    QCOMPARE(window.messages.size(), refused ? 1 : 0);
    // The message shows the line break as an arrow sign, which keeps the refused path on one line.
    if (refused)
        QVERIFY(window.messages.first().endsWith(QStringLiteral("/in/two\u21B5lines")));
}

void TestIntakeController::outputFolderDialog()
{
    // No answer is set, so the dialog is cancelled, but the fake has recorded the request by then.
    controller.PushButton1_Pressed();
    QCOMPARE(dialogs.folderRequests.size(), 1);
    const SelectFolderRequest &request = dialogs.folderRequests.first();
    QCOMPARE(request.actionCaption, "Select");
    // Empty here, unlike the "Cancel" that the two adding dialogs pass.
    QCOMPARE(request.cancelCaption, QString());
    QCOMPARE(request.suggestedName, QString());
    QCOMPARE(request.title, "Select Folder");
    QCOMPARE(request.prompt, "Select folder where to save converted movies");
    QCOMPARE(request.initialFolder,
             QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

// The window and dialogs are fakes, so the tests run without a graphical application object.
QTEST_GUILESS_MAIN(TestIntakeController)
#include "tst_intakecontroller.moc"
