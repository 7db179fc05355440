/*
 * Runs BatchRun over files in a temporary directory, using a converter program named by an
 * environment variable and a recording view in place of the window. init() builds fresh objects
 * for each test, makeSource() puts a file on disk and its entry into the App's list, and run()
 * starts the batch and waits for finished(). The tests then compare the list entries, the recorded
 * view calls, the emitted signals and the files left on disk. Tests that interrupt a run call
 * processBatch() themselves and act while the converter hangs, or from the view's onEntryRewritten
 * hook in the middle of a step.
 */
#include "core/app.h"
#include "core/batchrun.h"
#include "core/fileentry.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "recordingbatchrunview.h"

#include "processes.h"
#include "testfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

// The batch run over real files and the real shell, with a stand-in converter whose behaviour
// the preset name chooses.
class TestBatchRun : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots by itself: initTestCase() once at the start, init() before every
    // test and again before every data row. A slot ending in _data is not a test but fills the
    // table for the slot it is named after.
    void initTestCase();
    void init();
    void outcomeOfOneFile_data();
    void outcomeOfOneFile();
    void callsOfASuccessfulRun();
    void failedFileDoesNotStopTheRun();
    void selectionAndScroll();
    void partialOutputRemoval_data();
    void partialOutputRemoval();
    void sameFileRefused_data();
    void sameFileRefused();
    void secondEntryWithTheSameOutputIsRefused();
    void outputThatIsAnotherSourceIsRefused();
    void guards_data();
    void guards();
    void fullDiskAccessAdviceNotOnLinux();
    void processDuringARunIsIgnored();
    void autoCropReadForEveryFile();
    void remainingCount();
    void abortWhileConverting_data();
    void abortWhileConverting();
    void abortBetweenFiles();
    void abortWhenIdle();
    void progressOfARun();
    void endedTellsTheOutcome_data();
    void endedTellsTheOutcome();
    void stopWhileConverting_data();
    void stopWhileConverting();
    void stopBetweenFiles();

private:
    QString makeSource(const QString &relativePath, const QByteArray &content = "source");
    QString run(); // runs processBatch to its end; returns "" or what went wrong

    // Already quoted for the shell; set once and shared by all tests, while the objects below are
    // renewed for each.
    QString tool;
    // Members are destroyed in reverse order, so the batch goes first, then the view, which holds
    // a reference to the App, then the App and last the directory. Keep this order when adding
    // members.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<App> app;
    std::unique_ptr<RecordingBatchRunView> view;
    std::unique_ptr<BatchRun> batch;
};

using TestFiles::contentOf;

// A failure here ends the whole test program before any test runs. An unset variable fails as
// well, since a null path is not executable.
void TestBatchRun::initTestCase()
{
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    tool = shellQuoted(path);
}

void TestBatchRun::init()
{
    // The batch of the previous test was built on the App and view that are replaced below, so it
    // has to go before them.
    batch.reset();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("videos")));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("out")));
    app = std::make_unique<App>();
    app->theToolPath = tool;
    // The default converter mode, in which a conversion succeeds; tests that need another
    // behaviour overwrite it before the run.
    app->thePreset = QStringLiteral("write");
    app->theExtension = QStringLiteral(".mkv");
    view = std::make_unique<RecordingBatchRunView>(*app);
    // The folder text is shell text, not a plain path: the directory is quoted and the closing
    // slash follows the quoted part.
    view->folderText = shellQuoted(dir->filePath(QStringLiteral("out"))) + u'/';
    batch = std::make_unique<BatchRun>(*app, *view);
}

// Entries are appended in call order, so the first call gives row 0, the second row 1, and so on.
// The parent folder must exist already; init() creates videos and out. Returns the full path, from
// which the tests build the marks they expect.
QString TestBatchRun::makeSource(const QString &relativePath, const QByteArray &content)
{
    const QString path = dir->filePath(relativePath);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    app->theFiles << makeFileEntry(path);
    return path;
}

// Problems come back as text because a failed QVERIFY would only leave this helper, not the
// calling test. Callers compare the result with an empty string, so the reason shows up in the
// failure output.
QString TestBatchRun::run()
{
    // The spy must exist before the start, or a finished() sent from within processBatch() would
    // be missed.
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    // A run with nothing to convert ends within processBatch().
    if (finished.isEmpty() && !finished.wait(10000))
        return QStringLiteral("the run did not finish");
    if (finished.size() != 1)
        return QStringLiteral("finished() came %1 times").arg(finished.size());
    // A new App starts with cleanList false, as abortWhenIdle() shows, so after a test's first run
    // a true value proves that the run set it.
    if (app->isProcessing || !app->cleanList)
        return QStringLiteral("the end-of-run state is wrong");
    return {};
}

void TestBatchRun::outcomeOfOneFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("outputStays");

    // This function runs before init() has made the directory for the row, so the path keeps a %1
    // that the test fills in later.
    const QString path = QStringLiteral("%1/videos/clip.avi");
    // An empty report marks the row that succeeds; the test chooses its checks by it.
    QTest::newRow("converted") << "write" << QString() << true;
    // The tool's lines alternate between out and err, so the report must keep them in the order
    // written, between the "Error 1" line and a closing \r.
    QTest::newRow("status 1, output in write order")
        << "chatter:1"
        << "Error 1\rout 1\nerr 1\nout 2\nerr 2\nout 3\nerr 3\n\r" << false;
    QTest::newRow("status 255") << "chatter:255"
                                << "Error 255\rout 1\nerr 1\nout 2\nerr 2\nout 3\nerr 3\n\r"
                                << false;
    // A shell ended by a signal has no exit status of its own; the report shows a negative number
    // instead and still keeps what was printed before.
    QTest::newRow("shell killed: negative status") << "killgroup"
                                                   << "Error -9\rending the group\n\r" << false;
    // Status 0 alone does not count as success: this row and the next require an output file that
    // exists and is not empty. In the next row the empty file must also be gone afterwards.
    QTest::newRow("status 0 without output file")
        << "nothing"
        << "'" + path +
               "': not converted: HandBrakeCLI ended without an error, but wrote no "
               "output file.\r\r"
        << false;
    QTest::newRow("status 0 with an empty output file")
        << "empty"
        << "'" + path +
               "': not converted: HandBrakeCLI ended without an error, but the output "
               "file is empty.\r\r"
        << false;
}

void TestBatchRun::outcomeOfOneFile()
{
    QFETCH(QString, mode);
    QFETCH(QString, report);
    QFETCH(bool, outputStays);

    app->thePreset = mode;
    const QString source = makeSource(QStringLiteral("videos/clip.avi"));
    report.replace(QStringLiteral("%1"), dir->path());
    QCOMPARE(run(), QString());

    const QString output = dir->filePath(QStringLiteral("out/clip.mkv"));
    QCOMPARE(QFileInfo::exists(output), outputStays);
    // The source must survive unchanged whatever the outcome.
    QCOMPARE(contentOf(source), QByteArray("source"));
    if (report.isEmpty()) {
        // Success turns the entry into a done mark and puts the closing text in the status bar. A
        // failure leaves the in-progress mark, sets no status text and shows the report as a
        // second message.
        QCOMPARE(app->theFiles, QStringList{doneMark(source)});
        QCOMPARE(view->argumentsOf(QStringLiteral("setStatusText")),
                 QStringList{"Conversion has finished. 1 movies converted."});
        QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")), QStringList{"Processing..."});
    } else {
        QCOMPARE(app->theFiles, QStringList{inProgressMark(source)});
        QCOMPARE(view->argumentsOf(QStringLiteral("setStatusText")), QStringList());
        QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")),
                 (QStringList{"Processing...", report}));
    }
}

void TestBatchRun::callsOfASuccessfulRun()
{
    makeSource(QStringLiteral("videos/clip.avi"));
    // A list scrolled down makes the run move it back to row 0. With firstRow at 0 that call does
    // not come, as selectionAndScroll() shows.
    view->firstRow = 2;
    QCOMPARE(run(), QString());
    // The exact order matters here. entryRewritten:0 comes twice, once for the in-progress mark
    // before the row is selected and once for the done mark after the conversion.
    const QStringList expected{
        "hideMessageOkButton",
        "showMessage:Processing...",
        "focusFileList",
        "setFirstVisibleRow:0",
        "entryRewritten:0",
        "selectRow:0",
        "entryRewritten:0",
        "closeMessage",
        "setStatusText:Conversion has finished. 1 movies converted.",
        "setArrowCursor",
    };
    QCOMPARE(view->calls, expected);
    // setArrowCursor bypasses record() in the view, so this flag covers the calls before it but
    // not that last one.
    QVERIFY(view->processingAtEveryCall);
}

void TestBatchRun::failedFileDoesNotStopTheRun()
{
    QStringList sources;
    // The preset stays at "write", so it is the source name that makes the third file fail.
    for (const char *name : {"a.avi", "b.avi", "c-fail.avi", "d.avi", "e.avi"})
        sources << makeSource(QStringLiteral("videos/") + QString::fromLatin1(name));
    QCOMPARE(run(), QString());

    // Index 2, the failed file, keeps its in-progress mark while the files before and after it are
    // done.
    for (int i = 0; i < sources.size(); ++i)
        QCOMPARE(app->theFiles.at(i),
                 i == 2 ? inProgressMark(sources.at(i)) : doneMark(sources.at(i)));
    QCOMPARE(view->argumentsOf(QStringLiteral("selectRow")),
             (QStringList{"0", "1", "2", "3", "4"}));
    QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")),
             (QStringList{"Processing...", "Error 1\rcannot read the source\n\r"}));
    // One failure is enough to suppress the status text, even though four files were converted.
    QCOMPARE(view->argumentsOf(QStringLiteral("setStatusText")), QStringList());
    QVERIFY(QFileInfo::exists(dir->filePath(QStringLiteral("out/e.mkv"))));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/c-fail.mkv"))));

    // A second Process on the finished list converts nothing and reports the entry count.
    view->calls.clear();
    QCOMPARE(run(), QString());
    // Neither a done mark nor an in-progress mark is taken up again, so the failed file is not
    // retried.
    QCOMPARE(view->argumentsOf(QStringLiteral("entryRewritten")), QStringList());
    QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")), QStringList{"Processing..."});
    // The 5 includes c-fail.avi, since entries are counted and not conversions.
    QCOMPARE(view->argumentsOf(QStringLiteral("setStatusText")),
             QStringList{"Conversion has finished. 5 movies converted."});
}

void TestBatchRun::selectionAndScroll()
{
    for (int i = 0; i < 21; ++i)
        makeSource(QStringLiteral("videos/clip%1.avi").arg(i, 2, 10, QLatin1Char('0')));
    QCOMPARE(run(), QString());
    QStringList rows;
    for (int i = 0; i < 21; ++i)
        rows << QString::number(i);
    QCOMPARE(view->argumentsOf(QStringLiteral("selectRow")), rows);
    // The list starts at the top and scrolls once the row is past the 15th.
    QCOMPARE(view->argumentsOf(QStringLiteral("setFirstVisibleRow")),
             (QStringList{"1", "2", "3", "4", "5"}));
    QCOMPARE(view->argumentsOf(QStringLiteral("setStatusText")),
             QStringList{"Conversion has finished. 21 movies converted."});
}

void TestBatchRun::partialOutputRemoval_data()
{
    QTest::addColumn<bool>("existedBefore");
    QTest::newRow("created by the command") << false;
    QTest::newRow("there before the command") << true;
}

// A failed command's output is deleted only if it was not there before the command started. The
// earlier file is therefore written before run(), and the test checks its existence but not its
// content.
void TestBatchRun::partialOutputRemoval()
{
    QFETCH(bool, existedBefore);
    app->thePreset = QStringLiteral("partial:4");
    makeSource(QStringLiteral("videos/clip.avi"));
    const QString output = dir->filePath(QStringLiteral("out/clip.mkv"));
    if (existedBefore) {
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier movie");
    }
    QCOMPARE(run(), QString());
    // value(1) is the message after "Processing..."; it gives an empty string when there is none,
    // so the comparison fails instead of reading past the end of the list.
    QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")).value(1),
             "Error 4\rEncode failed halfway\n\r");
    // The command overwrote the earlier file; it is not ours to remove.
    QCOMPARE(QFileInfo::exists(output), existedBefore);
}

// Each row makes the output path lead back to the source by another route, so comparing the path
// strings alone would not catch them all.
void TestBatchRun::sameFileRefused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("saveInSource");
    QTest::addColumn<QString>("folder");

    QTest::newRow("same spelling") << "videos/clip.mkv" << true << QString();
    // With the extension .mkv the output is clip.mkv, which differs from clip.MKV only in case; it
    // is refused even where the file system keeps the two apart.
    QTest::newRow("other letter case") << "videos/clip.MKV" << true << QString();
    // link is a symbolic link to videos, so link/clip.mkv and videos/clip.mkv are one file.
    QTest::newRow("chosen folder links to the source's") << "videos/clip.mkv" << false << "link/";
    QTest::newRow("chosen folder through ..") << "videos/clip.mkv" << false << "out/../videos/";
}

void TestBatchRun::sameFileRefused()
{
    QFETCH(QString, source);
    QFETCH(bool, saveInSource);
    QFETCH(QString, folder);

    QVERIFY(QFile::link(dir->filePath(QStringLiteral("videos")),
                        dir->filePath(QStringLiteral("link"))));
    // The content is distinctive so that an overwritten source would be noticed below.
    const QString refused = makeSource(source, "precious");
    // A harmless second entry shows that a refusal, like a failure, does not stop the run.
    const QString other = makeSource(QStringLiteral("videos/zother.avi"));
    view->saveInSource = saveInSource;
    // An empty folder keeps the text from init(). Otherwise only the directory is quoted and the
    // row's part is appended as it stands, e.g. out/../videos/.
    if (!folder.isEmpty())
        view->folderText = shellQuoted(dir->path()) + u'/' + folder;
    QCOMPARE(run(), QString());

    QCOMPARE(contentOf(refused), QByteArray("precious"));
    QCOMPARE(app->theFiles, (QStringList{inProgressMark(refused), doneMark(other)}));
    QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")),
             (QStringList{"Processing...", "'" + refused +
                                               "': not converted because the output file is "
                                               "the same as the input file.\r"}));
}

// clip.avi and clip.mp4 both lead to out/clip.mkv; the entry that comes first in the list wins and
// the later one is refused.
void TestBatchRun::secondEntryWithTheSameOutputIsRefused()
{
    const QString first = makeSource(QStringLiteral("videos/clip.avi"));
    const QString second = makeSource(QStringLiteral("videos/clip.mp4"));
    QCOMPARE(run(), QString());

    const QString output = dir->filePath(QStringLiteral("out/clip.mkv"));
    QCOMPARE(app->theFiles, (QStringList{doneMark(first), inProgressMark(second)}));
    // The converter writes its arguments into the output, so finding the first source's path there
    // proves that the second did not replace the file.
    QVERIFY(contentOf(output).contains(first.toUtf8()));
    QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")).value(1),
             "'" + second +
                 "': not converted because another file of this batch was already "
                 "converted to '" +
                 output + "'.\r");
}

void TestBatchRun::outputThatIsAnotherSourceIsRefused()
{
    // clip.avi would be converted to out/clip.mkv, which is the next file's untouched source.
    const QString first = makeSource(QStringLiteral("videos/clip.avi"));
    const QString second = makeSource(QStringLiteral("out/clip.mkv"), "original movie");
    QCOMPARE(run(), QString());

    QCOMPARE(contentOf(second), QByteArray("original movie"));
    QCOMPARE(app->theFiles.at(0), inProgressMark(first));
    // The second entry's own output is out/clip.mkv as well, the same as its source, so the final
    // text can hold more than this sentence. That is why the test uses contains() and not
    // equality.
    QVERIFY(view->argumentsOf(QStringLiteral("showMessage"))
                .value(1)
                .contains("'" + first + "': not converted because its output '" + second +
                          "' is the source of another file of this batch.\r"));
}

void TestBatchRun::guards_data()
{
    QTest::addColumn<QString>("folderText");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("message");

    QTest::newRow("folder text of blanks")
        << " \t " << true << "No folder chosen for converted movies\r";
    QTest::newRow("empty list") << "/tmp/" << false << "No files processed.";
}

// A run that is turned away still goes through its normal end: finished() comes once, which run()
// checks, the message is closed once and the cursor is restored last.
void TestBatchRun::guards()
{
    QFETCH(QString, folderText);
    QFETCH(bool, withFile);
    QFETCH(QString, message);

    if (withFile)
        makeSource(QStringLiteral("videos/clip.avi"));
    const QStringList before = app->theFiles;
    view->folderText = folderText;
    QCOMPARE(run(), QString());
    // The entry must not even get an in-progress mark, or a later run would skip it.
    QCOMPARE(app->theFiles, before);
    QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")),
             (QStringList{"Processing...", message}));
    QCOMPARE(view->calls.count(QStringLiteral("closeMessage")), 1);
    QCOMPARE(view->calls.last(), "setArrowCursor");
}

// The version text names macOS and the command fails with status 2, yet the report must begin with
// the error itself and nothing placed before it.
void TestBatchRun::fullDiskAccessAdviceNotOnLinux()
{
    app->osversionText = QStringLiteral("macOS 10.15.7");
    app->thePreset = QStringLiteral("chatter:2");
    makeSource(QStringLiteral("videos/clip.avi"));
    QCOMPARE(run(), QString());
    QVERIFY(view->argumentsOf(QStringLiteral("showMessage")).value(1).startsWith("Error 2\r"));
}

void TestBatchRun::processDuringARunIsIgnored()
{
    makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/b.avi"));
    // The hook calls processBatch() from inside the running batch, twice for each entry.
    view->onEntryRewritten = [this](int) { batch->processBatch(); };
    QCOMPARE(run(), QString());
    // hideMessageOkButton is the first call of a run, so a count of 1 shows that no nested run
    // began. A restart would also break the 0, 0, 1, 1 sequence below.
    QCOMPARE(view->calls.count(QStringLiteral("hideMessageOkButton")), 1);
    QCOMPARE(view->argumentsOf(QStringLiteral("entryRewritten")),
             (QStringList{"0", "0", "1", "1"}));
    QVERIFY(view->processingAtEveryCall);
}

// Guards against reading the tick box once at the start: the hook changes it during the run, and
// each command must reflect the value at the time it is built.
void TestBatchRun::autoCropReadForEveryFile()
{
    makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/b.avi"));
    // Untick before the first command is built, tick again before the second.
    view->onEntryRewritten = [this](int index) { view->autoCrop = index != 0; };
    QCOMPARE(run(), QString());
    // Unticked means an explicit --crop 0:0:0:0, ticked means no crop option at all. The converter
    // lists its arguments one per line, hence the \n between option and value.
    QVERIFY(contentOf(dir->filePath(QStringLiteral("out/a.mkv"))).contains("--crop\n0:0:0:0\n"));
    QVERIFY(!contentOf(dir->filePath(QStringLiteral("out/b.mkv"))).contains("--crop"));
}

void TestBatchRun::remainingCount()
{
    for (const char *name : {"a.avi", "b.avi", "c.avi", "d.avi"})
        makeSource(QStringLiteral("videos/") + QString::fromLatin1(name));
    QSignalSpy counts(batch.get(), &BatchRun::remainingCountChanged);
    QCOMPARE(run(), QString());
    QStringList texts;
    for (const QList<QVariant> &signal : counts)
        texts << signal.at(0).toString();
    // The count leaves out the file being converted: with four files the first gives 3, then 2,
    // then 1 in the singular, and the last gives an empty text.
    QCOMPARE(texts, (QStringList{"Still 3 files left to convert.", "Still 2 files left to convert.",
                                 "Only 1 file left to convert.", ""}));
}

void TestBatchRun::abortWhileConverting_data()
{
    QTest::addColumn<bool>("existedBefore");
    QTest::newRow("output created by the command") << false;
    QTest::newRow("output there before") << true;
}

// In "hang" mode the converter prints one line of process numbers and then keeps running, which
// lets the test interrupt a live command and check that its processes are gone.
void TestBatchRun::abortWhileConverting()
{
    QFETCH(bool, existedBefore);
    app->thePreset = QStringLiteral("hang");
    makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/b.avi"));
    const QString output = dir->filePath(QStringLiteral("out/a.mkv"));
    if (existedBefore) {
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    // The newline shows that the whole line has arrived; splitting earlier could yield a cut-off
    // number.
    QTRY_VERIFY(batch->commandRunner().output().contains(u'\n'));
    const QStringList pids = batch->commandRunner().output().trimmed().split(u' ');
    QCOMPARE(pids.size(), 3);

    batch->abort();
    // The end may come only after the processes have died, so the test keeps the event loop
    // running until then.
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!Processes::isAlive(pids.at(1).toLongLong()));
    QVERIFY(!Processes::isAlive(pids.at(2).toLongLong()));
    // The same rule as for a failed command: a partial file is removed if the command created it
    // and left alone if it was there before.
    QCOMPARE(QFileInfo::exists(output), existedBefore);
    // An abort ends the whole run, so the second file is never started.
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/b.mkv"))));
    QVERIFY(!app->isProcessing);
    QVERIFY(app->cleanList);
    batch->abort(); // a second call after the end changes nothing
    QCOMPARE(finished.size(), 1);
}

void TestBatchRun::abortBetweenFiles()
{
    makeSource(QStringLiteral("videos/a.avi"));
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    // The first rewrite sets the in-progress mark before any command runs, so the abort falls
    // between taking up the entry and starting its command.
    view->onEntryRewritten = [this](int) { batch->abort(); };
    batch->processBatch();
    // No event loop has run yet, so the abort must have sent finished() directly, within
    // processBatch().
    QCOMPARE(finished.size(), 1);
    QVERIFY(!app->isProcessing);
    // The step queued before the abort must not start the entry's command.
    QCoreApplication::processEvents();
    QVERIFY(!batch->commandRunner().isRunning());
    QCOMPARE(finished.size(), 1);
}

// Without a run, both calls must do nothing: no signal, no view call and cleanList still false.
void TestBatchRun::abortWhenIdle()
{
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->abort();
    batch->stop();
    QCOMPARE(finished.size(), 0);
    QVERIFY(!app->cleanList);
    QCOMPARE(view->calls, QStringList());
}

void TestBatchRun::progressOfARun()
{
    // A converter that reports progress as HandBrakeCLI does, through the real shell.
    const QString script = dir->filePath(QStringLiteral("progress tool.sh"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The loop walks through the arguments and keeps the one after -o as the output path. The
    // progress texts begin with a carriage return and no newline, so they have to be recognised
    // without waiting for a line end; %% prints a single percent sign.
    file.write("#!/bin/sh\n"
               "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
               "printf '\\rEncoding: task 1 of 1, 0.00 %%'\n"
               "printf '\\rEncoding: task 1 of 1, 50.00 %% (9.00 fps, avg 9.00 fps, ETA "
               "00h00m05s)'\n"
               "printf 'movie' > \"$out\"\n");
    // Closing writes the buffered text to disk before the shell runs the script.
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    app->theToolPath = shellQuoted(script);

    const QString done = makeSource(QStringLiteral("videos/done.avi"));
    // Replaces the entry that makeSource() just added with its done mark, so the run skips it.
    app->theFiles.last() = doneMark(done);
    const QString first = makeSource(QStringLiteral("videos/a.avi"));
    const QString second = makeSource(QStringLiteral("videos/b.avi"));
    QSignalSpy progress(batch.get(), &BatchRun::progressChanged);
    QCOMPARE(run(), QString());

    QList<BatchProgress> shown;
    for (const QList<QVariant> &signal : progress)
        shown << signal.at(0).value<BatchProgress>();
    // The entry marked before the run is not among the files that it converts.
    QCOMPARE(shown, (QList<BatchProgress>{{1, 2, first, 0, {}},
                                          {1, 2, first, 50, QStringLiteral("00h00m05s")},
                                          {2, 2, second, 0, {}},
                                          {2, 2, second, 50, QStringLiteral("00h00m05s")}}));
}

void TestBatchRun::endedTellsTheOutcome_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<int>("failedFiles");
    QTest::addColumn<QString>("finalTextStart");

    QTest::newRow("all converted")
        << QStringList{"a.avi", "b.avi"} << 0 << "Conversion has finished. 2 movies converted.";
    QTest::newRow("one failed") << QStringList{"a.avi", "fail.avi"} << 1 << "Error 1\r";
    // With two failures the text still begins with the first one's report. The 1 is the exit
    // status, not the number of failed files.
    QTest::newRow("two failed") << QStringList{"fail 1.avi", "fail 2.avi"} << 2 << "Error 1\r";
}

// Checks ended(), which carries the failure count and the final text for listeners that do not see
// the view.
void TestBatchRun::endedTellsTheOutcome()
{
    QFETCH(QStringList, sources);
    QFETCH(int, failedFiles);
    QFETCH(QString, finalTextStart);
    for (const QString &source : sources)
        makeSource(QStringLiteral("videos/") + source);
    QSignalSpy ended(batch.get(), &BatchRun::ended);
    QCOMPARE(run(), QString());
    QCOMPARE(ended.size(), 1);
    const RunOutcome outcome = ended.first().first().value<RunOutcome>();
    QCOMPARE(outcome.failedFiles, failedFiles);
    QVERIFY2(outcome.finalText.startsWith(finalTextStart), qPrintable(outcome.finalText));
}

void TestBatchRun::stopWhileConverting_data()
{
    QTest::addColumn<bool>("closedWhileStopping");
    QTest::newRow("stop") << false;
    QTest::newRow("program closed while stopping") << true;
}

void TestBatchRun::stopWhileConverting()
{
    QFETCH(bool, closedWhileStopping);
    app->thePreset = QStringLiteral("hang");
    const QString first = makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/b.avi"));
    // Kept before the start so that the second entry can be compared with its original text
    // afterwards.
    const QString untouched = app->theFiles.at(1);
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    QSignalSpy ended(batch.get(), &BatchRun::ended);
    batch->processBatch();
    QTRY_VERIFY(batch->commandRunner().output().contains(u'\n'));
    const QStringList pids = batch->commandRunner().output().trimmed().split(u' ');
    QCOMPARE(pids.size(), 3);

    batch->stop();
    // An abort while the stop is still under way takes over: finished() comes once, but neither
    // ended() nor the stop message follows.
    if (closedWhileStopping)
        batch->abort();
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!Processes::isAlive(pids.at(1).toLongLong()));
    QVERIFY(!Processes::isAlive(pids.at(2).toLongLong()));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/a.mkv"))));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/b.mkv"))));
    // The interrupted entry keeps its in-progress mark, and the one not yet reached stays as it
    // was.
    QCOMPARE(app->theFiles, (QStringList{inProgressMark(first), untouched}));
    QVERIFY(!app->isProcessing);
    QVERIFY(app->cleanList);

    const QString stopped = QStringLiteral("The conversion was stopped by the user.\r");
    if (closedWhileStopping) {
        QCOMPARE(ended.size(), 0);
        QVERIFY(!view->argumentsOf(QStringLiteral("showMessage")).contains(stopped));
        return;
    }
    QCOMPARE(ended.size(), 1);
    // The interrupted file does not count as failed, so the outcome has 0 failures and only the
    // stop text.
    QCOMPARE(ended.first().first().value<RunOutcome>(), (RunOutcome{0, stopped}));
    QCOMPARE(view->calls.mid(view->calls.size() - 3),
             (QStringList{"closeMessage", "showMessage:" + stopped, "setArrowCursor"}));

    // A later run converts the rows that the stopped one did not take up.
    app->thePreset = QStringLiteral("write");
    QCOMPARE(run(), QString());
    // The interrupted file is not tried again because its mark remains; only b.avi is converted.
    QCOMPARE(app->theFiles.at(0), inProgressMark(first));
    QCOMPARE(app->theFiles.at(1), doneMark(dir->filePath(QStringLiteral("videos/b.avi"))));
}

void TestBatchRun::stopBetweenFiles()
{
    const QString first = makeSource(QStringLiteral("videos/a.avi"));
    const QString second = makeSource(QStringLiteral("videos/b.avi"));
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    QSignalSpy ended(batch.get(), &BatchRun::ended);
    // Stop in the moment after the first file was converted.
    view->onEntryRewritten = [this](int index) {
        // The hook fires twice per entry. Only the done mark starts with "Ready", so the first
        // rewrite passes and the stop comes once the file is finished.
        if (app->theFiles.at(index).startsWith(QStringLiteral("Ready")))
            batch->stop();
    };
    batch->processBatch();
    QTRY_COMPARE(finished.size(), 1);
    // Unlike an abort, a stop between files still reports its outcome through ended().
    QCOMPARE(ended.size(), 1);
    QCOMPARE(app->theFiles.at(0), doneMark(first));
    // Equality with a newly built entry shows that the second file got no mark at all, so a later
    // run can still take it up.
    QCOMPARE(app->theFiles.at(1), makeFileEntry(second));
    QCOMPARE(view->argumentsOf(QStringLiteral("showMessage")).last(),
             QStringLiteral("The conversion was stopped by the user.\r"));
    // The step queued before the stop must not take up the next entry.
    QCoreApplication::processEvents();
    QVERIFY(!batch->commandRunner().isRunning());
    QCOMPARE(app->theFiles.at(1), makeFileEntry(second));
}

// Creates a QCoreApplication for the event loop that the signals and waits depend on, without
// needing a display.
QTEST_GUILESS_MAIN(TestBatchRun)
#include "tst_batchrun.moc"
