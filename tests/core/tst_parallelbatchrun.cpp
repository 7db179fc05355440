/*
 * Drives whole batches through ParallelBatchRun with real processes and checks what they leave on
 * disk, in the file list, in the view's recorded calls and among the living processes. init()
 * gives each case a new folder, App, recording view and run. A case queues files with
 * makeSource(), chooses the converter's behaviour through thePreset, then either calls run() to
 * wait for the end or steps through processBatch(), stop() or abort() itself. cleanup() then
 * checks that the case left no running batch, living job or working folder.
 */
#include "core/app.h"
#include "core/batchrun.h"
#include "core/fileentry.h"
#include "core/parallelbatchrun.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "recordingbatchrunview.h"

#include "processes.h"
#include "testfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QTest>

// Batches run through the real GNU parallel and the real shell on real files, with a stand-in
// converter whose behaviour the preset name chooses.
class TestParallelBatchRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void severalFilesWithAFailure();
    void awkwardNamesReachTheConverter_data();
    void awkwardNamesReachTheConverter();
    void rowsAreMarkedAsJobsEnd();
    void outputCheckAfterExitZero_data();
    void outputCheckAfterExitZero();
    void refusalsAreReportedWithoutDispatch();
    void stopInTheMiddle();
    void abortEndsWithoutAMessage();
    void missingParallelIsReported();
    void otherComputersCannotBeUsed_data();
    void otherComputersCannotBeUsed();
    void destroyedRunLeavesNoJobBehind();

private:
    QString makeSource(const QString &name, const QByteArray &content = "source");
    QString outputOf(const QString &name) const;
    QString run();

    QString tool;
    // One home folder serves all cases, so cleanup() can tell after each of them whether a run
    // left something there.
    QTemporaryDir home;
    // The order matters: members are destroyed in reverse, so batch goes before the view and the
    // app it was built on, and the folder goes last of the four.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<App> app;
    std::unique_ptr<RecordingBatchRunView> view;
    std::unique_ptr<ParallelBatchRun> batch;
};

using TestFiles::contentOf;

void TestParallelBatchRun::initTestCase()
{
    // An unset variable gives an empty path, which is not executable, so the check below stops the
    // whole test before any case runs.
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty(),
             "GNU parallel is not installed");
    tool = shellQuoted(path);
    // Whatever the run keeps must land under this home folder, in its cache folder.
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    // Either variable would win over HOME: one moves the cache folder, the other the folder of
    // parallel itself. A value from the caller's session would put files where cleanup() does not
    // look.
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("PARALLEL_HOME");
}

void TestParallelBatchRun::init()
{
    // The last case's run must go first, because the lines below replace the app and the view it
    // was built on. Before the first case there is none, and reset() does nothing.
    batch.reset();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("videos")));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("out")));
    app = std::make_unique<App>();
    app->theToolPath = tool;
    app->thePreset = QStringLiteral("write");
    app->theExtension = QStringLiteral(".mkv");
    view = std::make_unique<RecordingBatchRunView>(*app);
    // outputOf() builds its paths in this same folder, so the two must change together.
    view->folderText = shellQuoted(dir->filePath(QStringLiteral("out"))) + u'/';
    batch = std::make_unique<ParallelBatchRun>(*app, *view);
    // Two cases rely on this number: rowsAreMarkedAsJobsEnd() needs both of its files running at
    // once, and stopInTheMiddle() expects two rows in progress while the third still waits.
    batch->setJobCount(2);
}

void TestParallelBatchRun::cleanup()
{
    // Nothing of a run outlives it, and nothing goes to ~/.parallel.
    QVERIFY(!batch->isRunning());
    // The folder's name is unique to the case and stands in the arguments of its jobs, so an empty
    // list means that none of them is alive.
    QCOMPARE(Processes::livingProcessesMentioning(dir->path()), QStringList());
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral(".parallel"))));
    // This ties the listing below to the test's own home. A folder that does not exist would list
    // as empty too.
    QCOMPARE(ParallelBatchRun::cacheFolder(), home.filePath(QStringLiteral(".cache/reelbatcher")));
    // Each run's working files go with the run.
    QCOMPARE(QDir(ParallelBatchRun::cacheFolder())
                 .entryList({QStringLiteral("run-*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

// Writes the file and appends its row to theFiles, so the order of calls is the order of the rows
// and a case can address them by index. A name with a folder in it, such as other/same.avi, needs
// that folder to exist beforehand.
QString TestParallelBatchRun::makeSource(const QString &name, const QByteArray &content)
{
    const QString path = dir->filePath(QStringLiteral("videos/") + name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    app->theFiles << makeFileEntry(path);
    return path;
}

// Follows theExtension as it is at the time of the call. With .mkv, one.avi gives out/one.mkv;
// only the part after the last dot is replaced, and a folder in the name is dropped.
QString TestParallelBatchRun::outputOf(const QString &name) const
{
    return dir->filePath(QStringLiteral("out/") + QFileInfo(name).completeBaseName() +
                         app->theExtension);
}

// Returns an empty string when the run ended as it should, or else the reason as text. The caller
// checks it with QVERIFY2, so a failure is reported in the case itself, after any environment
// variable has been put back.
QString TestParallelBatchRun::run()
{
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    batch->processBatch();
    // The signal may come before processBatch() returns. wait() notices only signals that arrive
    // after it is called, so without the first test it would then sit out the full 60 seconds.
    if (finished.isEmpty() && !finished.wait(60000))
        return QStringLiteral("the run did not finish");
    if (finished.size() != 1)
        return QStringLiteral("finished() came %1 times").arg(finished.size());
    if (app->isProcessing || !app->cleanList)
        return QStringLiteral("the end-of-run state is wrong");
    return {};
}

// One bad file among four must not keep the others from being converted, including those queued
// after it.
void TestParallelBatchRun::severalFilesWithAFailure()
{
    const QStringList names{"one.avi", "fail.avi", "three.avi", "four.avi"};
    for (const QString &name : names)
        makeSource(name);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    for (const QString &name : {names.at(0), names.at(2), names.at(3)}) {
        // The output holds the converter's arguments, so finding the source path in it shows that
        // this output was made from its own source and not from another row's.
        QVERIFY(contentOf(outputOf(name)).contains(dir->filePath("videos/" + name).toUtf8()));
        QCOMPARE(app->theFiles.at(names.indexOf(name)), doneMark(dir->filePath("videos/" + name)));
    }
    // A failed file keeps its in-progress mark and leaves no output behind.
    QCOMPARE(app->theFiles.at(1), inProgressMark(dir->filePath("videos/fail.avi")));
    QVERIFY(!QFileInfo::exists(outputOf("fail.avi")));
    const QString report = BatchRunRules::failureReport(1, "cannot read the source\n", false);
    QCOMPARE(view->argumentsOf("showMessage").constLast(), report);
    QCOMPARE(ended.size(), 1);
    // The outcome carries the number of failed files, here 1 of 4, and the same text that the view
    // was shown.
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>(), (RunOutcome{1, report}));
}

// Each name breaks in its own way if a quoting step is lost: blanks split it in two, $HOME and
// $(id) expand, an ampersand or a parenthesis ends the word.
void TestParallelBatchRun::awkwardNamesReachTheConverter_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks") << "a  b c.avi";
    QTest::newRow("single quote") << "it's.avi";
    QTest::newRow("double quotes") << "the \"best\".avi";
    QTest::newRow("dollar") << "$HOME $(id).avi";
    QTest::newRow("ampersand") << "this & that.avi";
    QTest::newRow("parentheses") << "take (2).avi";
    // GNU parallel replaces {} with the argument and {#} with the job's number, so this name must
    // get past parallel as well as the shell.
    QTest::newRow("backslash and braces") << "a\\b {} {#}.avi";
}

void TestParallelBatchRun::awkwardNamesReachTheConverter()
{
    QFETCH(QString, name);
    const QString source = makeSource(name);
    makeSource(QStringLiteral("plain.avi"));
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The converter wrote its arguments one a line: the source and the output arrived whole.
    const QStringList arguments = QString::fromUtf8(contentOf(outputOf(name))).split(u'\n');
    // If the flag is missing, indexOf() gives -1 and the comparison falls on the first argument,
    // never outside the list.
    QCOMPARE(arguments.value(arguments.indexOf("-i") + 1), source);
    QCOMPARE(arguments.value(arguments.indexOf("-o") + 1), outputOf(name));
    QCOMPARE(app->theFiles.at(0), doneMark(source));
    // Comparing the whole list also requires that the status text was set exactly once, with both
    // files counted.
    QCOMPARE(view->argumentsOf("setStatusText"), QStringList{BatchRunRules::finishedText(2)});
}

void TestParallelBatchRun::rowsAreMarkedAsJobsEnd()
{
    // The first file's job goes on only once the second file's row is marked done, which a run
    // that marked rows in list order would never do.
    const QStringList doneMarks{doneMark(makeSource(QStringLiteral("late.avi"))),
                                doneMark(makeSource(QStringLiteral("early.avi")))};
    const QString go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(go));
    QStringList doneOrder;
    // Rewrites that set another mark, such as the in-progress one, are passed over. The first done
    // mark creates the go file and so releases the waiting job; if rows were marked only at the
    // end of the batch, the file would never appear and run() would time out.
    view->onEntryRewritten = [&](int index) {
        if (!doneMarks.contains(app->theFiles.at(index)))
            return;
        doneOrder << app->theFiles.at(index);
        // Opening for writing is enough to create the file, and the temporary closes it at once.
        QFile(go).open(QIODevice::WriteOnly);
    };
    const QString problem = run();
    // Unset before the checks, since a failing check returns from the function and would leave the
    // variable to later cases.
    qunsetenv("FAKECONVERTER_WAIT_FOR");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(doneOrder, (QStringList{doneMarks.at(1), doneMarks.at(0)}));
    QVERIFY(view->processingAtEveryCall);
}

void TestParallelBatchRun::outputCheckAfterExitZero_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("check");
    QTest::newRow("no output file") << "nothing" << int(BatchRunRules::OutputCheck::Missing);
    QTest::newRow("empty output file") << "empty" << int(BatchRunRules::OutputCheck::Empty);
}

// An exit status of zero is not enough for success: the row keeps its in-progress mark and the
// view gets a report that says what is wrong with the output.
void TestParallelBatchRun::outputCheckAfterExitZero()
{
    QFETCH(QString, preset);
    QFETCH(int, check);
    app->thePreset = preset;
    const QString source = makeSource(QStringLiteral("movie.avi"));
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(view->argumentsOf("showMessage").constLast(),
             BatchRunRules::missingOutputReport(
                 source, static_cast<BatchRunRules::OutputCheck>(check), QString()));
    QCOMPARE(app->theFiles.at(0), inProgressMark(source));
    // For the row with the empty file this means that the run removed what the converter had
    // created.
    QVERIFY(!QFileInfo::exists(outputOf("movie.avi")));
}

void TestParallelBatchRun::refusalsAreReportedWithoutDispatch()
{
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("videos/other")));
    const QString first = makeSource(QStringLiteral("same.avi"));
    const QString second = makeSource(QStringLiteral("other/same.avi"));
    // With the source's own extension and the output saved beside it, videos/same.avi would be
    // written onto itself. Both files are refused for this, and both reports arrive joined in one
    // message, in row order.
    app->theExtension = QStringLiteral(".avi");
    view->saveInSource = true;
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(view->argumentsOf("showMessage").constLast(),
             BatchRunRules::sameFileReport(first) + BatchRunRules::sameFileReport(second));
    QCOMPARE(contentOf(first), QByteArray("source"));
    QCOMPARE(contentOf(second), QByteArray("source"));
}

void TestParallelBatchRun::stopInTheMiddle()
{
    app->thePreset = QStringLiteral("hang");
    const QString kept = dir->filePath(QStringLiteral("out/kept.mkv"));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::WriteOnly));
    keptFile.write("the user's own file");
    // Closed before the run starts, so that the text is on disk and no late flush can mix with
    // what the converter writes.
    keptFile.close();
    const QStringList sources{makeSource("first.avi"), makeSource("kept.avi"),
                              makeSource("third.avi")};
    // Two jobs run at once and neither ends by itself, so the third row must still have this text
    // after the stop.
    const QString untouched = app->theFiles.at(2);
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    batch->processBatch();
    // Both jobs run: their rows carry the in-progress mark and they wrote half a movie.
    QTRY_COMPARE_WITH_TIMEOUT(
        app->theFiles.mid(0, 2),
        (QStringList{inProgressMark(sources.at(0)), inProgressMark(sources.at(1))}), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(outputOf("first.avi")), QByteArray("half a movie"), 30000);
    // The job has by now written over the earlier text, which is why the check after the stop asks
    // only that the file exists.
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(kept), QByteArray("half a movie"), 30000);

    batch->stop();
    // Only a signal that comes after stop() has returned counts here, so the run has to end
    // through the event loop and not inside the call.
    QVERIFY(finished.wait(30000));
    QCOMPARE(ended.size(), 1);
    QVERIFY(!app->isProcessing);
    QCOMPARE(Processes::livingProcessesMentioning(dir->path()), QStringList());
    QVERIFY(!QFileInfo::exists(outputOf("first.avi")));
    // A file that was there before the run is the user's: the run does not remove it.
    QVERIFY(QFileInfo::exists(kept));
    QCOMPARE(app->theFiles.at(2), untouched);
    QVERIFY(!QFileInfo::exists(outputOf("third.avi")));
    QCOMPARE(view->argumentsOf("showMessage").constLast(), BatchRunRules::stoppedReport());
}

// Where stop() ends with ended() and a message, abort() gives neither. finished() still comes, and
// the half-written output is removed as after a stop.
void TestParallelBatchRun::abortEndsWithoutAMessage()
{
    app->thePreset = QStringLiteral("hang");
    const QString source = makeSource(QStringLiteral("movie.avi"));
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    batch->processBatch();
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(outputOf("movie.avi")), QByteArray("half a movie"), 30000);
    // Counted once the job is running, so that messages shown while the run started do not matter.
    const qsizetype messagesBefore = view->argumentsOf("showMessage").size();
    batch->abort();
    QVERIFY(finished.wait(30000));
    QCOMPARE(ended.size(), 0);
    QCOMPARE(view->argumentsOf("showMessage").size(), messagesBefore);
    QVERIFY(!QFileInfo::exists(outputOf("movie.avi")));
    QCOMPARE(app->theFiles.at(0), inProgressMark(source));
}

void TestParallelBatchRun::missingParallelIsReported()
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir emptyFolder;
    // With an empty folder as the whole PATH no program can be found by name. The old value is put
    // back before the first check that could return early.
    qputenv("PATH", QFile::encodeName(emptyFolder.path()));
    makeSource(QStringLiteral("movie.avi"));
    const QStringList before = app->theFiles;
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    qputenv("PATH", path);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(app->theFiles, before);
    QVERIFY(view->argumentsOf("showMessage").constLast().contains("GNU parallel is not installed"));
    QCOMPARE(ended.size(), 1);
    // A file that was never dispatched still counts as failed.
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, 1);
}

void TestParallelBatchRun::otherComputersCannotBeUsed_data()
{
    QTest::addColumn<QByteArray>("logins");
    QTest::addColumn<int>("storage");
    // The tools on PATH; all of this computer's where none are named.
    QTest::addColumn<QStringList>("tools");
    QTest::addColumn<QString>("expected");

    const QByteArray worker("1/worker1\n");
    QTest::newRow("login file missing")
        << QByteArray() << int(WorkerStorage::SharedFolders) << QStringList() << "cannot be read";
    // Neither a line that starts with # nor a blank line counts as a computer.
    QTest::newRow("login file without a computer")
        << QByteArray("# 2/alice@studio-pc\n\n") << int(WorkerStorage::SharedFolders)
        << QStringList() << "names no computer";
    QTest::newRow("ssh not installed") << worker << int(WorkerStorage::SharedFolders)
                                       << QStringList{"parallel"} << "'openssh-client'";
    // Has ssh, so that the check gets as far as rsync, which the row's copying storage needs.
    QTest::newRow("rsync not installed, copying")
        << worker << int(WorkerStorage::Copying) << QStringList{"parallel", "ssh"} << "'rsync'";
}

void TestParallelBatchRun::otherComputersCannotBeUsed()
{
    QFETCH(QByteArray, logins);
    QFETCH(int, storage);
    QFETCH(QStringList, tools);
    QFETCH(QString, expected);
    const QString loginFile = dir->filePath(QStringLiteral("logins"));
    // A null array means that no login file is written at all; an empty one would create an empty
    // file.
    if (!logins.isNull()) {
        QFile file(loginFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(logins);
    }
    batch->setTarget({2, loginFile, static_cast<WorkerStorage>(storage)});
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir toolFolder;
    // The links must be made while the full PATH is still set, because findExecutable() searches
    // it. Afterwards PATH holds only the named tools: with parallel alone in the list, ssh cannot
    // be found.
    for (const QString &name : std::as_const(tools))
        QVERIFY(QFile::link(QStandardPaths::findExecutable(name), toolFolder.filePath(name)));
    if (!tools.isEmpty())
        qputenv("PATH", QFile::encodeName(toolFolder.path()));
    makeSource(QStringLiteral("one.avi"));
    makeSource(QStringLiteral("two.avi"));
    const QStringList before = app->theFiles;
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    qputenv("PATH", path);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // One clear report; no row is touched, so the next Process tries them all again.
    const QString report = view->argumentsOf("showMessage").constLast();
    QVERIFY2(report.contains(expected), qPrintable(report));
    // Two files are queued, so a report for each of them would show up here as a second carriage
    // return.
    QCOMPARE(report.count(u'\r'), 1);
    QCOMPARE(app->theFiles, before);
    // Both queued files count as failed, though neither was started.
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, 2);
}

void TestParallelBatchRun::destroyedRunLeavesNoJobBehind()
{
    app->thePreset = QStringLiteral("hang");
    makeSource(QStringLiteral("movie.avi"));
    batch->processBatch();
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(outputOf("movie.avi")), QByteArray("half a movie"), 30000);
    // Without a living job at this point, the empty list after the reset would prove nothing.
    QVERIFY(!Processes::livingProcessesMentioning(dir->path()).isEmpty());
    batch.reset();
    // parallel, sent SIGTERM, ends the job itself once the run object is gone.
    QTRY_COMPARE_WITH_TIMEOUT(Processes::livingProcessesMentioning(dir->path()), QStringList(),
                              30000);
    // cleanup() asks the run whether it is running, so there must be an object again.
    batch = std::make_unique<ParallelBatchRun>(*app, *view);
}

// Creates an application without a display, whose event loop the signal spies and the waiting
// macros need.
QTEST_GUILESS_MAIN(TestParallelBatchRun)
#include "tst_parallelbatchrun.moc"
