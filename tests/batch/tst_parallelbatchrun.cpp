// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/filereport.h"
#include "batch/report/runlines.h"
#include "batch/result/conversioncheck.h"
#include "batch/result/workfolders.h"
#include "batch/run/batchrun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/batchentry.h"
#include "core/commandline.h"
#include "core/processsession.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "runfixture.h"

#include "processes.h"
#include "testfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>

// Batches run through the real GNU parallel and the real shell on real files, with a stand-in
// converter whose behaviour the preset name chooses.
class TestParallelBatchRun : public QObject, private RunFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void severalFilesWithAFailure();
    void awkwardNamesReachTheConverter_data();
    void awkwardNamesReachTheConverter();
    void hostilePresetNameRunsNothingElse_data();
    void hostilePresetNameRunsNothingElse();
    void rowsAreMarkedAsJobsEnd();
    void outputCheckAfterExitZero_data();
    void outputCheckAfterExitZero();
    void refusalsAreReportedWithoutDispatch();
    void stopInTheMiddle();
    void abortEndsWithoutAMessage();
    void missingParallelIsReported();
    void bigBatchLeavesTheEventLoopItsTurns();
    void stopWhilePlanning();
    void otherComputersCannotBeUsed_data();
    void otherComputersCannotBeUsed();
    void destroyedRunLeavesNoJobBehind_data();
    void destroyedRunLeavesNoJobBehind();
    void stopEndsAJobThatIgnoresTerm_data();
    void stopEndsAJobThatIgnoresTerm();
    void runGivesItsSessionsTheDefaultGrace();

private:
    QString run();
    ToolCommand makeDeafTool(bool withStray);
    bool deafJobSettled(bool withStray, QStringList &deaf) const;

    QString converter;
    ToolCommand tool;
    QByteArray originalPath;
    QTemporaryDir home;
    std::unique_ptr<ParallelBatchRun> batch;
    std::unique_ptr<RunRecorder> recorder;
};

using TestFiles::contentOf;

namespace {

// The cases that wait out the grace before SIGKILL give a short one, still longer than GNU
// parallel's own signals to its jobs (TERM, 200 ms, TERM, 100 ms, TERM, 50 ms, KILL).
constexpr int shortGraceMs = 1000;

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

void TestParallelBatchRun::initTestCase()
{
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty(),
             "GNU parallel is not installed");
    converter = path;
    tool = ToolCommand(path);
    originalPath = qgetenv("PATH");
    // Whatever the run keeps must land under this home folder, in its cache folder.
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("PARALLEL_HOME");
}

void TestParallelBatchRun::init()
{
    recorder.reset();
    batch.reset();
    QVERIFY(makeFixture(tool));
    batch = std::make_unique<ParallelBatchRun>(*app, choices);
    batch->setJobCount(2);
    recorder = std::make_unique<RunRecorder>(*batch, *app);
}

void TestParallelBatchRun::cleanup()
{
    // Whatever a failed check left under way ends here, also when a check below fails: a run
    // destroyed under way ends its processes before its destructor returns.
    const auto endEverything = qScopeGuard([this] {
        recorder.reset();
        batch.reset();
        // A survivor that the checks below report must not go on into the next test.
        if (dir) {
            for (const qint64 pid : Processes::livingProcessIdsMentioning(dir->path()))
                ::kill(pid_t(pid), SIGKILL);
        }
        qunsetenv("FAKECONVERTER_WAIT_FOR");
        qputenv("PATH", originalPath);
    });
    // Nothing of a run outlives it, and nothing goes to ~/.parallel.
    QVERIFY(!batch || !batch->isRunning());
    QCOMPARE(Processes::livingProcessesMentioning(dir->path()), QStringList());
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral(".parallel"))));
    QCOMPARE(ParallelBatchRun::cacheFolder(), home.filePath(QStringLiteral(".cache/reelbatcher")));
    // Each run's working files go with the run.
    QCOMPARE(QDir(ParallelBatchRun::cacheFolder())
                 .entryList({QStringLiteral("run-*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

// A stand-in converter that ignores SIGTERM, as does everything that it starts. withStray adds a
// process that leaves the job's process tree and process group at once, beyond the reach of
// parallel's own signals but still in the run's session: only the run's SIGKILL ends it.
// Returns the tool, or nothing when it cannot be made.
ToolCommand TestParallelBatchRun::makeDeafTool(bool withStray)
{
    const QString path = dir->filePath(QStringLiteral("deaf-converter"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\ntrap '' TERM\n");
    // Its command line names the test folder, so that the checks for leftovers see it.
    if (withStray)
        script.write("( exec perl -e 'setpgrp(0, 0); exec @ARGV' /bin/sh -c 'while :; do sleep 1; "
                     "done' \"$0-stray\" & )\n");
    script.write("exec " + toolPrefix(tool).toLocal8Bit() + " \"$@\"\n");
    script.close();
    if (!script.setPermissions(script.permissions() | QFile::ExeOwner))
        return {};
    return ToolCommand(path);
}

// Whether the deaf stand-in runs as it should once started: the converter and its child, and
// with withStray the stray's loop, all ignoring SIGTERM. Until then the stray passes through
// forms that come and go (subshell, perl), so the check looks for each part, not a count.
// `deaf` gets the command lines of the test folder's processes that ignore SIGTERM.
bool TestParallelBatchRun::deafJobSettled(bool withStray, QStringList &deaf) const
{
    deaf = Processes::processesIgnoringTermMentioning(dir->path());
    const auto converters = std::count_if(deaf.cbegin(), deaf.cend(), [this](const QString &line) {
        return line.startsWith(converter + u' ');
    });
    // The loop forks for each sleep: its copy counts as the loop too.
    const bool strayLoops = std::any_of(deaf.cbegin(), deaf.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("/bin/sh -c while")) &&
               line.contains(QStringLiteral("deaf-converter-stray"));
    });
    return converters == 2 && strayLoops == withStray;
}

QString TestParallelBatchRun::run()
{
    return runToItsEnd(*batch, *app, *recorder, 60000);
}

void TestParallelBatchRun::severalFilesWithAFailure()
{
    const QStringList names{"one.avi", "fail.avi", "three.avi", "four.avi"};
    for (const QString &name : names)
        makeSource("videos/" + name);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    for (const QString &name : {names.at(0), names.at(2), names.at(3)}) {
        QVERIFY(contentOf(outputOf(name)).contains(dir->filePath("videos/" + name).toUtf8()));
        QCOMPARE(app->theFiles.at(names.indexOf(name)).shownText(),
                 doneMark(dir->filePath("videos/" + name)));
    }
    // A failed file keeps its in-progress mark and leaves no output behind.
    QCOMPARE(app->theFiles.at(1).shownText(), inProgressMark(dir->filePath("videos/fail.avi")));
    QVERIFY(!QFileInfo::exists(outputOf("fail.avi")));
    const QString report =
        BatchReport::failureReport(dir->filePath("videos/fail.avi"), 1, "cannot read the source\n");
    QCOMPARE(recorder->lastMessage(), report);
    QCOMPARE(ended.size(), 1);
    RunOutcome expected{1, report, false};
    expected.countLine = "3 converted, 0 skipped, 1 failed\r";
    // Its reason apart from the converter's output behind it.
    const qsizetype reasonEnd = report.indexOf(u'\r') + 1;
    expected.reportParts = {{report.left(reasonEnd), report.mid(reasonEnd)}};
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>(), expected);
    // Every row was taken up and ended once, in whatever order the jobs went.
    const QStringList entries{"0", "1", "2", "3"};
    QCOMPARE(sorted(recorder->argumentsOf("takenUp")), entries);
    QCOMPARE(sorted(recorder->argumentsOf("fileEnded")), entries);
}

void TestParallelBatchRun::awkwardNamesReachTheConverter_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &[row, name] : TestFiles::awkwardFileNames())
        QTest::newRow(row) << name;
}

void TestParallelBatchRun::awkwardNamesReachTheConverter()
{
    QFETCH(QString, name);
    const QString source = makeSource("videos/" + name);
    makeSource(QStringLiteral("videos/plain.avi"));
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The converter wrote its arguments one a line: the source and the output arrived whole.
    const QStringList arguments = QString::fromUtf8(contentOf(outputOf(name))).split(u'\n');
    QCOMPARE(arguments.value(arguments.indexOf("-i") + 1), source);
    // The output went into the run's work folder beside it, which is gone now.
    const QFileInfo written(arguments.value(arguments.indexOf("-o") + 1));
    QCOMPARE(written.fileName(), QFileInfo(outputOf(name)).fileName());
    QCOMPARE(QFileInfo(written.path()).path(), QFileInfo(outputOf(name)).path());
    QVERIFY(QFileInfo(written.path()).fileName().startsWith(WorkFolders::namePrefix()));
    QVERIFY(!QFileInfo::exists(written.path()));
    QCOMPARE(app->theFiles.at(0).shownText(), doneMark(source));
    QCOMPARE(recorder->outcomes.size(), 1);
    QCOMPARE(recorder->lastStatus(), BatchReport::finishedText(2));
}

void TestParallelBatchRun::hostilePresetNameRunsNothingElse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("arrivesWhole"); // the shell drops a backslash before a line feed
    QTest::newRow("line feed") << "Nice\ntouch MARKER #" << false;
    QTest::newRow("carriage return") << "a\rtouch MARKER" << true;
    QTest::newRow("tab") << "a\tb" << true;
    QTest::newRow("command substitution") << "$(touch MARKER)" << true;
    QTest::newRow("backquotes") << "`touch MARKER`" << true;
    QTest::newRow("both quotes") << "it's \"x\"; touch MARKER" << true;
    QTest::newRow("backslash") << "a\\b\\" << true;
    QTest::newRow("leading dash") << "-x --preset y" << true;
    QTest::newRow("4 KiB") << QString(4096, u'x') << true;
}

void TestParallelBatchRun::hostilePresetNameRunsNothingElse()
{
    QFETCH(QString, text);
    QFETCH(bool, arrivesWhole);
    const QString marker = dir->filePath(QStringLiteral("marker"));
    app->thePreset = QStringLiteral("write:") + QString(text).replace("MARKER", marker);
    const QStringList sources{makeSource(QStringLiteral("videos/a.avi")),
                              makeSource(QStringLiteral("videos/b.avi"))};
    run();
    // One job per file, each with the whole name after --preset, and nothing else ran.
    QVERIFY(!QFileInfo::exists(marker));
    for (const QString &source : sources) {
        const QString name = QFileInfo(source).fileName();
        QCOMPARE(app->theFiles.at(sources.indexOf(source)).shownText(), doneMark(source));
        const QStringList arguments = QString::fromUtf8(contentOf(outputOf(name))).split(u'\n');
        QCOMPARE(arguments.count(QStringLiteral("--preset")), 1);
        if (arrivesWhole)
            QCOMPARE(arguments.value(arguments.indexOf("--preset") + 1), app->thePreset);
    }
    QCOMPARE(recorder->lastStatus(), BatchReport::finishedText(2));
}

void TestParallelBatchRun::rowsAreMarkedAsJobsEnd()
{
    // The first file's job goes on only once the second file's row is marked done, which a run
    // that marked rows in list order would never do.
    const QStringList doneMarks{doneMark(makeSource(QStringLiteral("videos/late.avi"))),
                                doneMark(makeSource(QStringLiteral("videos/early.avi")))};
    const QString go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(go));
    QStringList doneOrder;
    const auto forget = qScopeGuard([this] { recorder->onEvent = nullptr; });
    recorder->onEvent = [&](const QString &event) {
        const QString prefix = QStringLiteral("fileEnded:");
        if (!event.startsWith(prefix))
            return;
        const QString entry = app->theFiles.value(event.mid(prefix.size()).toInt()).shownText();
        if (!doneMarks.contains(entry))
            return;
        doneOrder << entry;
        QFile(go).open(QIODevice::WriteOnly);
    };
    const QString problem = run();
    qunsetenv("FAKECONVERTER_WAIT_FOR");
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(doneOrder, (QStringList{doneMarks.at(1), doneMarks.at(0)}));
    QVERIFY(recorder->processingAtEveryEvent);
}

void TestParallelBatchRun::outputCheckAfterExitZero_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("check");
    QTest::newRow("no output file") << "nothing" << int(ConversionVerdict::OutputCheck::Missing);
    QTest::newRow("empty output file") << "empty" << int(ConversionVerdict::OutputCheck::Empty);
}

void TestParallelBatchRun::outputCheckAfterExitZero()
{
    QFETCH(QString, preset);
    QFETCH(int, check);
    app->thePreset = preset;
    const QString source = makeSource(QStringLiteral("videos/movie.avi"));
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(recorder->lastMessage(),
             BatchReport::missingOutputReport(
                 source, static_cast<ConversionVerdict::OutputCheck>(check), QString()));
    QCOMPARE(app->theFiles.at(0).shownText(), inProgressMark(source));
    QVERIFY(!QFileInfo::exists(outputOf("movie.avi")));
}

void TestParallelBatchRun::refusalsAreReportedWithoutDispatch()
{
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("videos/other")));
    const QString first = makeSource(QStringLiteral("videos/same.avi"));
    const QString second = makeSource(QStringLiteral("videos/other/same.avi"));
    app->theExtension = QStringLiteral(".avi");
    choices.saveInSource = true;
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(recorder->lastMessage(),
             BatchReport::sameFileReport(first) + BatchReport::sameFileReport(second));
    QCOMPARE(contentOf(first), QByteArray("source"));
    QCOMPARE(contentOf(second), QByteArray("source"));
    // A refused file is taken up and ended like any other, and keeps its in-progress mark.
    QCOMPARE(recorder->argumentsOf("takenUp"), (QStringList{"0", "1"}));
    QCOMPARE(recorder->argumentsOf("fileEnded"), (QStringList{"0", "1"}));
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{inProgressMark(first), inProgressMark(second)}));
}

void TestParallelBatchRun::stopInTheMiddle()
{
    app->thePreset = QStringLiteral("hang");
    choices.whenExists = ExistingOutput::Replace;
    const QString kept = dir->filePath(QStringLiteral("out/kept.mkv"));
    QFile keptFile(kept);
    QVERIFY(keptFile.open(QIODevice::WriteOnly));
    keptFile.write("the user's own file");
    keptFile.close();
    const QStringList sources{makeSource("videos/first.avi"), makeSource("videos/kept.avi"),
                              makeSource("videos/third.avi")};
    const QList<BatchEntry> stoppedEntries = app->theFiles.mid(0, 2);
    const BatchEntry untouched = app->theFiles.at(2);
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    batch->processBatch();
    // Both jobs run: their rows carry the in-progress mark and they wrote half a movie.
    QTRY_COMPARE_WITH_TIMEOUT(
        app->theFiles.shownTexts().mid(0, 2),
        (QStringList{inProgressMark(sources.at(0)), inProgressMark(sources.at(1))}), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(WorkFolders::workPathFor(outputOf("first.avi"))),
                              QByteArray("half a movie"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(WorkFolders::workPathFor(kept)), QByteArray("half a movie"),
                              30000);

    batch->stop();
    QVERIFY(finished.wait(30000));
    QCOMPARE(ended.size(), 1);
    QVERIFY(!app->isProcessing);
    QCOMPARE(Processes::livingProcessesMentioning(dir->path()), QStringList());
    QVERIFY(!QFileInfo::exists(outputOf("first.avi")));
    // A file that was there before the run is the user's: a result that was not whole never
    // took its place.
    QCOMPARE(contentOf(kept), QByteArray("the user's own file"));
    // The files that the Stop ended are back as they were, for the next Process.
    QCOMPARE(app->theFiles.mid(0, 2), stoppedEntries);
    QCOMPARE(app->theFiles.at(2), untouched);
    QVERIFY(!QFileInfo::exists(outputOf("third.avi")));
    QCOMPARE(recorder->lastMessage(), BatchReport::stoppedReport());
}

void TestParallelBatchRun::abortEndsWithoutAMessage()
{
    app->thePreset = QStringLiteral("hang");
    const QString source = makeSource(QStringLiteral("videos/movie.avi"));
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    batch->processBatch();
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(WorkFolders::workPathFor(outputOf("movie.avi"))),
                              QByteArray("half a movie"), 30000);
    const qsizetype outcomesBefore = recorder->outcomes.size();
    batch->abort();
    QVERIFY(finished.wait(30000));
    QCOMPARE(ended.size(), 0);
    // Nothing is shown: neither a report nor the finished text.
    QCOMPARE(recorder->outcomes.size(), outcomesBefore);
    QVERIFY(!QFileInfo::exists(outputOf("movie.avi")));
    QCOMPARE(app->theFiles.at(0).shownText(), inProgressMark(source));
}

void TestParallelBatchRun::missingParallelIsReported()
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir emptyFolder;
    qputenv("PATH", QFile::encodeName(emptyFolder.path()));
    makeSource(QStringLiteral("videos/movie.avi"));
    const BatchList before = app->theFiles;
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    qputenv("PATH", path);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(app->theFiles, before);
    QVERIFY(recorder->lastMessage().contains("GNU parallel is not installed"));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, 1);
}

void TestParallelBatchRun::bigBatchLeavesTheEventLoopItsTurns()
{
    // Without GNU parallel the run ends as soon as every file is planned.
    QTemporaryDir emptyFolder;
    qputenv("PATH", QFile::encodeName(emptyFolder.path()));
    constexpr int files = 3000;
    for (int i = 0; i < files; ++i)
        makeSource(QStringLiteral("videos/clip %1.avi").arg(i));
    int turns = 0;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, [&turns] { ++turns; });
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    turn.start();
    batch->processBatch();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    turn.stop();
    // The planning left the event loop a turn between its slices.
    QVERIFY2(turns >= 2, qPrintable(QString::number(turns)));
    QVERIFY(recorder->lastMessage().contains("GNU parallel is not installed"));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, files);
}

void TestParallelBatchRun::stopWhilePlanning()
{
    // Should the Stop go unheard, the run ends at the missing GNU parallel instead.
    QTemporaryDir emptyFolder;
    qputenv("PATH", QFile::encodeName(emptyFolder.path()));
    for (int i = 0; i < 3000; ++i)
        makeSource(QStringLiteral("videos/clip %1.avi").arg(i));
    const BatchList before = app->theFiles;
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    batch->processBatch();
    QVERIFY(batch->isRunning());
    batch->stop();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(recorder->lastMessage(), BatchReport::stoppedReport());
    // No file was taken up: every row is as it was, for the next Process.
    QCOMPARE(recorder->argumentsOf("takenUp"), QStringList());
    QCOMPARE(app->theFiles, before);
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
    QTest::newRow("login file without a computer")
        << QByteArray("# 2/alice@studio-pc\n\n") << int(WorkerStorage::SharedFolders)
        << QStringList() << "names no computer";
    // Reading a named pipe would wait for a writer that never comes.
    QTest::newRow("login file is a named pipe")
        << QByteArray("pipe") << int(WorkerStorage::SharedFolders) << QStringList()
        << "cannot be read: it is a named pipe, not a file";
    QTest::newRow("ssh not installed") << worker << int(WorkerStorage::SharedFolders)
                                       << QStringList{"parallel"} << "'openssh-client'";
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
    if (logins == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(loginFile).constData(), 0600), 0);
    } else if (!logins.isNull()) {
        QFile file(loginFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(logins);
    }
    batch->setTarget({2, loginFile, static_cast<WorkerStorage>(storage)});
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir toolFolder;
    for (const QString &name : std::as_const(tools))
        QVERIFY(QFile::link(QStandardPaths::findExecutable(name), toolFolder.filePath(name)));
    if (!tools.isEmpty())
        qputenv("PATH", QFile::encodeName(toolFolder.path()));
    makeSource(QStringLiteral("videos/one.avi"));
    makeSource(QStringLiteral("videos/two.avi"));
    const BatchList before = app->theFiles;
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    qputenv("PATH", path);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // One clear report; no row is touched, so the next Process tries them all again.
    const QString report = recorder->lastMessage();
    QVERIFY2(report.contains(expected), qPrintable(report));
    QCOMPARE(report.count(u'\r'), 1);
    QCOMPARE(app->theFiles, before);
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, 2);
}

void TestParallelBatchRun::destroyedRunLeavesNoJobBehind_data()
{
    QTest::addColumn<bool>("deaf");
    QTest::addColumn<bool>("withStray");
    QTest::newRow("converter's child ignores SIGTERM") << false << false;
    QTest::newRow("converter ignores SIGTERM") << true << false;
    QTest::newRow("a process that left the job ignores SIGTERM") << true << true;
}

void TestParallelBatchRun::destroyedRunLeavesNoJobBehind()
{
    QFETCH(bool, deaf);
    QFETCH(bool, withStray);
    if (deaf) {
        app->theToolPath = makeDeafTool(withStray);
        QVERIFY(!app->theToolPath.isEmpty());
    }
    batch->setGracePeriodMs(shortGraceMs);
    app->thePreset = QStringLiteral("hang");
    makeSource(QStringLiteral("videos/movie.avi"));
    batch->processBatch();
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(WorkFolders::workPathFor(outputOf("movie.avi"))),
                              QByteArray("half a movie"), 30000);
    QVERIFY(!Processes::livingProcessesMentioning(dir->path()).isEmpty());
    if (deaf) {
        QStringList deafProcesses;
        QTRY_VERIFY2_WITH_TIMEOUT(deafJobSettled(withStray, deafProcesses),
                                  qPrintable(deafProcesses.join(u'\n')), 30000);
    }
    batch.reset();
    // Nothing waits here: the run's processes are gone once its destructor has returned, and
    // so is the half-written movie.
    QCOMPARE(Processes::livingProcessesMentioning(dir->path()), QStringList());
    QVERIFY(!QFileInfo::exists(outputOf("movie.avi")));
}

void TestParallelBatchRun::stopEndsAJobThatIgnoresTerm_data()
{
    QTest::addColumn<bool>("withStray");
    QTest::newRow("converter ignores SIGTERM") << false;
    QTest::newRow("a process that left the job ignores SIGTERM") << true;
}

void TestParallelBatchRun::stopEndsAJobThatIgnoresTerm()
{
    QFETCH(bool, withStray);
    app->theToolPath = makeDeafTool(withStray);
    QVERIFY(!app->theToolPath.isEmpty());
    batch->setGracePeriodMs(shortGraceMs);
    app->thePreset = QStringLiteral("hang");
    const QString source = makeSource(QStringLiteral("videos/movie.avi"));
    const BatchEntry entryBefore = app->theFiles.at(0);
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    batch->processBatch();
    QTRY_COMPARE_WITH_TIMEOUT(contentOf(WorkFolders::workPathFor(outputOf("movie.avi"))),
                              QByteArray("half a movie"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(app->theFiles.at(0).shownText(), inProgressMark(source), 30000);
    // Every one of them runs, deaf to SIGTERM.
    QStringList deaf;
    QTRY_VERIFY2_WITH_TIMEOUT(deafJobSettled(withStray, deaf), qPrintable(deaf.join(u'\n')), 30000);

    batch->stop();
    // SIGKILL follows once the grace period is over; the margin is for a busy machine.
    constexpr int marginMs = 25000;
    QVERIFY(finished.wait(shortGraceMs + marginMs));
    QCOMPARE(ended.size(), 1);
    QVERIFY(!app->isProcessing);
    QCOMPARE(Processes::livingProcessesMentioning(dir->path()), QStringList());
    QVERIFY(!QFileInfo::exists(outputOf("movie.avi")));
    QCOMPARE(app->theFiles.at(0), entryBefore);
    QCOMPARE(recorder->lastMessage(), BatchReport::stoppedReport());
}

void TestParallelBatchRun::runGivesItsSessionsTheDefaultGrace()
{
    QCOMPARE(ParallelBatchRun(*app, choices).gracePeriodMs(), ProcessSession::defaultGracePeriodMs);
}

QTEST_GUILESS_MAIN(TestParallelBatchRun)
#include "tst_parallelbatchrun.moc"
