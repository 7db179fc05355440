// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/commandreport.h"
#include "batch/report/filereport.h"
#include "batch/result/conversioncheck.h"
#include "batch/result/workfolders.h"
#include "batch/run/oneatatimerun.h"
#include "core/app.h"
#include "core/fileentry.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "runfixture.h"

#include "core/translations.h"
#include "processes.h"
#include "testfiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

#include <unistd.h>

// The batch run over real files and the real shell, with a stand-in converter whose behaviour
// the preset name chooses.
class TestBatchRun : public QObject, private RunFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots by their names: initTestCase() once at the start, init()
    // before each test function and again before each row of its table. A slot ending in _data
    // fills the table of the slot without that ending. It runs before init() has made the fixture
    // for its rows, so tables can't use dir and hold placeholders for paths instead.
    void initTestCase();
    void init();
    void outcomeOfOneFile_data();
    void outcomeOfOneFile();
    void resultCheck_data();
    void resultCheck();
    void sourceStaysWhereItsDiskHasNoTrash();
    void commandsAfterEachFileAndTheBatch_data();
    void commandsAfterEachFileAndTheBatch();
    void failingCommandsAreReportedAndTheRunGoesOn();
    void closingEndsTheUsersPrograms_data();
    void closingEndsTheUsersPrograms();
    void eventsOfASuccessfulRun();
    void failedFileDoesNotStopTheRun();
    void outcomesOfEntriesAndRetry();
    void filesAreTakenUpInListOrder();
    void partialOutputRemoval_data();
    void partialOutputRemoval();
    void sameFileRefused_data();
    void sameFileRefused();
    void secondEntryWithTheSameOutputTakesTheNextName();
    void outputThatIsAnotherSourceIsRefused();
    void guards_data();
    void guards();
    void failedFileReportsItsStatus();
    void processDuringARunIsIgnored();
    void choicesReadForEveryFile();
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
    void destroyedRunLeavesNothingBehind();

private:
    QString run(); // runs processBatch to its end; returns "" or what went wrong
    // The fixture's folder is the home folder, so that the trash is on the disk of the sources,
    // until the guard goes.
    QScopeGuard<std::function<void()>> homeInFixtureFolder();

    ToolCommand tool;
    // The recorder is built on the run and the app, so it has to go first. Declaring it after
    // batch gives that order when the test object is destroyed; init() and
    // destroyedRunLeavesNothingBehind() reset the two by hand in the same order.
    std::unique_ptr<OneAtATimeRun> batch;
    std::unique_ptr<RunRecorder> recorder;
};

using TestFiles::contentOf;
using namespace BatchReport;
using namespace ConversionVerdict;

void TestBatchRun::initTestCase()
{
    // English says "1 file" and "2 files": its plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
    // With the variable unset the path is empty and the check fails. A failure here makes Qt Test
    // skip the test functions, which could convert nothing without the tool. The shell scripts
    // that some tests write read the same variable from their environment.
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    tool = ToolCommand(path);
}

// Gives each test and each table row a fresh folder, app, run and recorder, so that no marks,
// choices or events carry over. The run is made before the test body sets its choices, and so the
// tests rely on the run seeing later changes to app and choices.
void TestBatchRun::init()
{
    // The old recorder and run go before makeFixture() replaces what they were built on, and the
    // recorder goes before the run that it listens to.
    recorder.reset();
    batch.reset();
    QVERIFY(makeFixture(tool));
    batch = std::make_unique<OneAtATimeRun>(*app, choices);
    recorder = std::make_unique<RunRecorder>(*batch, *app);
}

QScopeGuard<std::function<void()>> TestBatchRun::homeInFixtureFolder()
{
    // Both values are copied into the guard, which puts them back when it goes out of scope. The
    // caller must keep the guard in a named variable for the whole test: a discarded one would
    // restore the environment at once, before the run looks for the trash.
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(dir->path()));
    // XDG_DATA_HOME takes precedence over HOME when the trash is looked up. With it unset the
    // trash is .local/share/Trash under HOME, which is now the fixture's folder. qgetenv() returns
    // a null array for a variable that was not set, so the guard can leave it unset instead of
    // setting it to nothing.
    qunsetenv("XDG_DATA_HOME");
    return qScopeGuard(std::function<void()>([home, dataHome] {
        qputenv("HOME", home);
        if (!dataHome.isNull())
            qputenv("XDG_DATA_HOME", dataHome);
    }));
}

QString TestBatchRun::run()
{
    return runToItsEnd(*batch, *app, *recorder);
}

void TestBatchRun::outcomeOfOneFile_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("outputStays");

    const QString path = QStringLiteral("%1/videos/clip.avi");
    QTest::newRow("converted") << "write" << QString() << true;
    QTest::newRow("status 1, output in write order")
        << "chatter:1"
        << "'" + path + "': Error 1\rout 1\nerr 1\nout 2\nerr 2\nout 3\nerr 3\n\r" << false;
    QTest::newRow("status 255") << "chatter:255"
                                << "'" + path +
                                       "': Error 255\rout 1\nerr 1\nout 2\nerr 2\nout 3\nerr 3\n\r"
                                << false;
    // A shell that dies by a signal has no exit status of its own to report, so the text names the
    // signal where the other rows have "Error" and a number.
    QTest::newRow("shell killed by a signal")
        << "killgroup"
        << "'" + path + "': killed by signal 9 (SIGKILL)\rending the group\n\r" << false;
    // Status 0 alone does not make a success: the output file must exist and, as the next row
    // shows, must not be empty. The command printed nothing here, so the \r after the message and
    // the \r after the command's output stand side by side.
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
    QCOMPARE(contentOf(source), QByteArray("source"));
    // The outcome goes to one of two places. A clean run ends with a status line and no message; a
    // failure ends with a message and an empty status line. The failed entry keeps its in-progress
    // mark in the list, which is how the other tests recognise it too.
    if (report.isEmpty()) {
        QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
        QCOMPARE(recorder->lastStatus(), "Conversion has finished. 1 movie converted.");
        QCOMPARE(recorder->lastMessage(), QString());
    } else {
        QCOMPARE(app->theFiles.shownTexts(), QStringList{inProgressMark(source)});
        QCOMPARE(recorder->lastStatus(), QString());
        QCOMPARE(recorder->lastMessage(), report);
    }
}

// Each row says what a scan of the result and a scan of the source answer, as shell commands for
// the script that resultCheck() writes. The verdict follows from comparing the two lengths, or
// from the job description where the conversion logged one.
void TestBatchRun::resultCheck_data()
{
    QTest::addColumn<QString>("resultScan");
    QTest::addColumn<QString>("sourceScan");
    // What the conversion does before it converts as the stand-in does: log a job description
    // as HandBrakeCLI does, take the source away; and whether the source is then gone.
    QTest::addColumn<QString>("beforeConverting");
    QTest::addColumn<bool>("sourceGone");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("reportLine");
    // Whether the source is to go to the trash once its result has passed the check, and
    // whether it went.
    QTest::addColumn<bool>("trashChosen");
    QTest::addColumn<bool>("trashed");

    // Makes a shell command that prints a scan answer for a title of the given length. Durations
    // are in ticks, 90000 to the second, so title(3) prints 270000.
    const auto title = [](int seconds) {
        return QStringLiteral("echo 'JSON Title Set: {\"TitleList\": [{\"Duration\": {\"Ticks\": "
                              "%1}}]}'")
            .arg(seconds * 90000);
    };
    // The report names the source where this says SOURCE.
    const QString source = QStringLiteral("SOURCE");
    const QString notChecked = notCheckedReport(source);
    // The JSON is printed in two halves with a message on standard error between them. Were the
    // two streams read as one, the message would land inside the JSON and the length would be
    // lost; the rows using this expect the check to pass all the same.
    const QString messageAmidJson =
        "printf 'JSON Title Set: {\"TitleList\": [{\"Duration\":'; echo 'HandBrake has "
        "exited.' >&2; printf ' {\"Ticks\": 90000}}]}\\n'";
    // Each scan answer is tried with both choices for the source. The last two columns are the
    // choice and whether the source went: they agree only where the check passed. In the other
    // rows the last column is false, so a source is never given up for a result that is unchecked
    // or bad.
    for (const bool trash : {false, true}) {
        const char *choice = trash ? "source to the trash" : "source kept";
        QTest::addRow("both read, %s", choice)
            << title(1) << title(1) << QString() << false << true << QString() << trash << trash;
        // HandBrakeCLI's messages go to standard error while its JSON is being written.
        QTest::addRow("a message amid the JSON, %s", choice)
            << messageAmidJson << title(1) << QString() << false << true << QString() << trash
            << trash;
        // The script kills its own shell, so the scan gives no answer. That says nothing against
        // the result: the file is kept and counts as converted, the report says that it was not
        // checked, and the source stays even if the trash was chosen.
        QTest::addRow("scan of the result killed, %s", choice)
            << "kill -KILL $$" << title(1) << QString() << false << true << notChecked << trash
            << false;
        // 127 is the status with which a shell says that it could not find a command. Like the
        // killed scan, it leaves the result unchecked rather than bad.
        QTest::addRow("scan that cannot run, %s", choice)
            << "exit 127" << title(1) << QString() << false << true << notChecked << trash << false;
        QTest::addRow("source no longer readable, %s", choice)
            << title(1) << "exit 2" << QString() << false << true << notChecked << trash << false;
        // Here the scan ran and found no title, which does speak against the result. The output is
        // removed and the file counts as failed, unlike in the rows where the scan itself broke
        // down. Both lengths in the expected check are -1, as none was compared.
        QTest::addRow("result unreadable, %s", choice)
            << "echo 'No title found.'; exit 2" << title(1) << QString() << false << false
            << conversionCheckReport(source, {ConversionCheck::Verdict::Unreadable, -1, -1, 0, 0})
            << trash << false;
        // The source lasts 10 seconds and the result 3, so the result is cut short: it is removed
        // and the report gives both lengths, the expected one first.
        QTest::addRow("result cut short, %s", choice)
            << title(3) << title(10) << QString() << false << false
            << conversionCheckReport(source, {ConversionCheck::Verdict::CutShort, 10, 3, 0, 0})
            << trash << false;
    }
    // HandBrakeCLI's job description says how long the result should be: the source is not
    // scanned, so a source that is gone by the end of its conversion is still checked.
    const auto job = [](int seconds) {
        // Makes a command that logs a job on standard error, as several lines from the "json job:"
        // line to the closing brace. job(10) gives 900000 ticks as the chapter's duration. The
        // text ends in "; " so that further commands, such as taking the source away, can follow
        // it in the script.
        return QStringLiteral("printf '[00:00:00] json job:\\n{\\n    \"Destination\": "
                              "{\"ChapterList\": [{\"Duration\": {\"Ticks\": %1}}]},\\n    "
                              "\"Source\": {\"Path\": \"/v/clip.avi\", \"Range\": {\"End\": 1, "
                              "\"Start\": 1, \"Type\": \"chapter\"}}\\n}\\n' >&2; ")
            .arg(seconds * 90000);
    };
    const QString takeSourceAway = QStringLiteral("rm -f \"$source\"; ");
    // A source scan would exit with 2 here, which in the earlier row led to a "not checked"
    // report. This row expects no report, so the length must have come from the job.
    QTest::newRow("as long as the job, source gone")
        << title(1) << "exit 2" << job(1) + takeSourceAway << true << true << QString() << false
        << false;
    // A scan of the source would answer 10 seconds and condemn the 3-second result. The job says
    // 3, so the result is kept, which shows that the source's own length was not used.
    QTest::newRow("as long as the job, source not scanned")
        << title(3) << title(10) << job(3) << false << true << QString() << false << false;
    QTest::newRow("shorter than the job, source gone")
        << title(3) << title(10) << job(10) + takeSourceAway << true << false
        << conversionCheckReport(source, {ConversionCheck::Verdict::CutShort, 10, 3, 0, 0}) << false
        << false;
    // The reverse case: the source's scan would answer 3 seconds and let the 3-second result pass,
    // but the job's 10 seconds decide, and the result is refused as cut short.
    QTest::newRow("shorter than the job, source scanned as long")
        << title(3) << title(3) << job(10) << false << false
        << conversionCheckReport(source, {ConversionCheck::Verdict::CutShort, 10, 3, 0, 0}) << false
        << false;
}

// Writes a converter script from the row, runs one file through it with the home folder moved into
// the fixture, then compares the source, the trash, the output, the list and the report with what
// the row expects.
void TestBatchRun::resultCheck()
{
    QFETCH(QString, resultScan);
    QFETCH(QString, sourceScan);
    QFETCH(QString, beforeConverting);
    QFETCH(bool, sourceGone);
    QFETCH(bool, kept);
    QFETCH(QString, reportLine);
    QFETCH(bool, trashChosen);
    QFETCH(bool, trashed);

    const QString source = makeSource(QStringLiteral("videos/clip.avi"));
    // Converts as the stand-in does; its scans answer as the row says, the result's (in out/)
    // apart from the source's.
    const QString script = dir->filePath(QStringLiteral("scanning tool.sh"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The scans are told apart by the sixth argument, which has to be the path scanned: under out/
    // it is the result, anything else is the source. If the arguments of the scan command change
    // in number or order, this position must change with them.
    file.write(("#!/bin/sh\nsource=" + shellQuoted(source) +
                "\n"
                "[ \"$1\" = --scan ] || { " +
                beforeConverting +
                "exec \"$FAKECONVERTER\" \"$@\"; }\n"
                "case \"$6\" in\n"
                "*/out/*) " +
                resultScan + " ;;\n*) " + sourceScan + " ;;\nesac\n")
                   .toUtf8());
    // Closing writes out the buffered text and releases the file. Linux refuses to execute a file
    // that is still open for writing.
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    app->theToolPath = ToolCommand(script);
    choices.sourceAfterCheck = trashChosen ? CheckedSource::MoveToTrash : CheckedSource::Keep;
    // Must stand before the run, which is when the trash is looked up, and must live to the end of
    // the test. The trash path below is where the moved home folder puts it.
    const auto homeAsItWas = homeInFixtureFolder();
    const QString trash = dir->filePath(QStringLiteral(".local/share/Trash"));

    QCOMPARE(run(), QString());

    // Where the file manager can put it back from.
    QCOMPARE(QFileInfo::exists(source), !trashed && !sourceGone);
    // contentOf() gives "<missing>" for a file that is not there, so this one comparison checks
    // both that the source arrived whole and, in the other rows, that nothing arrived.
    QCOMPARE(contentOf(trash + QStringLiteral("/files/clip.avi")),
             trashed ? QByteArray("source") : QByteArray("<missing>"));
    // The trash keeps the file in files/ and, under the same name in info/, a note of where it
    // came from. Without that note a file manager could not restore it.
    QCOMPARE(QFileInfo::exists(trash + QStringLiteral("/info/clip.avi.trashinfo")), trashed);
    const QString output = dir->filePath(QStringLiteral("out/clip.mkv"));
    QCOMPARE(QFileInfo::exists(output), kept);
    QCOMPARE(app->theFiles.shownTexts(),
             QStringList{kept ? doneMark(source) : inProgressMark(source)});
    // A result that could not be checked is kept and does not count as failed. Only the rows whose
    // result was found bad expect a failed file.
    QCOMPARE(recorder->outcomes.constLast().failedFiles, kept ? 0 : 1);
    QCOMPARE(recorder->lastMessage(),
             QString(reportLine).replace(QStringLiteral("SOURCE"), source));
    // Nothing is left in the work folder.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             kept ? QStringList{QStringLiteral("clip.mkv")} : QStringList());
}

void TestBatchRun::sourceStaysWhereItsDiskHasNoTrash()
{
    // The sources have a disk of their own, where a file takes the place of the user's trash.
    const QString videos = dir->filePath(QStringLiteral("videos"));
    QVERIFY(QDir().mkpath(videos));
    // Returns why the mount was not possible, or nothing when it worked. Mounting needs rights
    // that not every machine gives, so the test is skipped there rather than failed.
    const QString notMounted = TestFiles::mountSmallFileSystem(videos, QStringLiteral("1m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    // Made right after the mount, so that the disk is unmounted however the test ends, a failed
    // check included. The objects declared below are destroyed before it, and so no file of theirs
    // is open on the disk at that moment.
    const auto unmount =
        qScopeGuard([&videos] { QProcess::execute(QStringLiteral("umount"), {videos}); });
    // On a disk other than that of the home folder, the user's trash is a folder named .Trash- and
    // the user's number at the top of the disk. A plain file with that name keeps the folder from
    // being created.
    QFile notATrash(videos + QStringLiteral("/.Trash-") + QString::number(::getuid()));
    QVERIFY(notATrash.open(QIODevice::WriteOnly));
    notATrash.close();
    const QString source = makeSource(QStringLiteral("videos/clip.avi"));
    choices.sourceAfterCheck = CheckedSource::MoveToTrash;
    const auto homeAsItWas = homeInFixtureFolder();

    QCOMPARE(run(), QString());

    // Converted, and said that the source stays.
    QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
    QVERIFY(QFileInfo::exists(dir->filePath(QStringLiteral("out/clip.mkv"))));
    // Failing to move the source to the trash does not turn a good conversion into a failed one:
    // it shows in the report only.
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(recorder->lastMessage(), sourceKeptReport(source));
    QCOMPARE(contentOf(source), QByteArray("source"));
    // Neither copied to the trash of another disk nor put anywhere else.
    QCOMPARE(QDir(dir->filePath(QStringLiteral(".local/share/Trash/files")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // A trash consists of the folders files and info. If its path were put together without a
    // root, the two would turn up in the working directory.
    QCOMPARE(QDir::current().entryList({QStringLiteral("files"), QStringLiteral("info")}),
             QStringList());
}

namespace {

// The shell as the user's program: it appends a line of its arguments, after the word given.
UserCommand appendingTo(const QString &log, const QString &word)
{
    // With sh -c, the argument after the script becomes $0, here the log, and the rest become
    // "$@": the word, then whatever the run adds. printf repeats its format for each argument, so
    // the word "file" with a source, an output and "converted" gives
    // file|SRC/a.avi|OUT/a.mkv|converted|. An empty argument still shows, as two bars side by
    // side.
    return {QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("printf '%s|' \"$@\" >> \"$0\"; echo >> \"$0\""),
             log, word}};
}

} // namespace

void TestBatchRun::commandsAfterEachFileAndTheBatch_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("stopAfterFirst");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("both converted")
        << "b.avi" << false
        << QStringList{"file|SRC/a.avi|OUT/a.mkv|converted|", "file|SRC/b.avi|OUT/b.mkv|converted|",
                       "batch|finished|"};
    // A failed file has no result to hand on, so its output argument is empty but still passed,
    // which keeps the outcome at the same position for the user's program.
    QTest::newRow("one failed") << "c-fail.avi" << false
                                << QStringList{"file|SRC/a.avi|OUT/a.mkv|converted|",
                                               "file|SRC/c-fail.avi||failed|", "batch|failed|"};
    // A stop leaves the second file without a line, as it was never taken up, but the batch's
    // command still runs and is told "stopped".
    QTest::newRow("stopped after the first")
        << "b.avi" << true << QStringList{"file|SRC/a.avi|OUT/a.mkv|converted|", "batch|stopped|"};
}

void TestBatchRun::commandsAfterEachFileAndTheBatch()
{
    QFETCH(QString, second);
    QFETCH(bool, stopAfterFirst);
    QFETCH(QStringList, lines);
    const QString log = dir->filePath(QStringLiteral("log"));
    choices.afterEachFile = appendingTo(log, QStringLiteral("file"));
    choices.afterBatch = appendingTo(log, QStringLiteral("batch"));
    makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/") + second);
    // The stop comes from within the signal that the first file has ended, the last moment before
    // the next entry would be taken up.
    if (stopAfterFirst)
        recorder->onEvent = [this](const QString &event) {
            if (event == QStringLiteral("fileEnded:0"))
                batch->stop();
        };

    QCOMPARE(run(), QString());

    // Every line is there when the run ends: the batch's program ran after each file's.
    lines.replaceInStrings(QStringLiteral("SRC"), dir->filePath(QStringLiteral("videos")));
    lines.replaceInStrings(QStringLiteral("OUT"), dir->filePath(QStringLiteral("out")));
    // The whole log is compared, so a missing, doubled or misplaced line fails the test, not just
    // a wrong one.
    QCOMPARE(QString::fromUtf8(contentOf(log)), lines.join(u'\n') + u'\n');
    QVERIFY(!recorder->lastMessage().contains(QStringLiteral("The command after")));
}

void TestBatchRun::failingCommandsAreReportedAndTheRunGoesOn()
{
    choices.afterEachFile = {QStringLiteral("/bin/sh"),
                             {QStringLiteral("-c"), QStringLiteral("echo no library; exit 2")}};
    // This program cannot be started at all, a different failure from the program above, which
    // runs, prints a line and ends with status 2.
    choices.afterBatch = {QStringLiteral("/nonexistent/program"), {}};
    const QString first = makeSource(QStringLiteral("videos/a.avi"));
    const QString second = makeSource(QStringLiteral("videos/b.avi"));

    QCOMPARE(run(), QString());

    // Both converted; each failure of a program in the report, the batch's last.
    QCOMPARE(app->theFiles.shownTexts(), (QStringList{doneMark(first), doneMark(second)}));
    // The outcome counts conversions. A failing user command is reported but leaves the files as
    // converted.
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    const QString report = recorder->lastMessage();
    const QString afterFiles =
        commandFailedReport(first, commandStatus(2), QStringLiteral("no library")) +
        commandFailedReport(second, commandStatus(2), QStringLiteral("no library"));
    QVERIFY2(report.startsWith(afterFiles), qPrintable(report));
    // The system's words for why the batch's program could not start end its line.
    const QString notStarted =
        commandFailedReport({}, commandNotStarted(QStringLiteral("<why>")), {});
    // The reason that the system gives varies, so a placeholder stands in for it and section()
    // cuts the expected line off just before it. For the rest of the report only this beginning is
    // compared.
    QVERIFY2(
        report.mid(afterFiles.size()).startsWith(notStarted.section(QStringLiteral("<why>"), 0, 0)),
        qPrintable(report));
}

void TestBatchRun::closingEndsTheUsersPrograms_data()
{
    QTest::addColumn<bool>("afterBatch");
    QTest::newRow("after a file, while the run converts") << false;
    QTest::newRow("after the batch") << true;
}

void TestBatchRun::closingEndsTheUsersPrograms()
{
    QFETCH(bool, afterBatch);
    const QString started = dir->filePath(QStringLiteral("started"));
    // Creating the started file tells the test that the program is running. The exec turns the
    // shell into sleep, and the unusual duration stays on its command line, so that the search for
    // living processes at the end finds this one and no unrelated sleep.
    const UserCommand sleeping{
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("echo > \"$0\"; exec sleep 600.75"), started}};
    (afterBatch ? choices.afterBatch : choices.afterEachFile) = sleeping;
    makeSource(QStringLiteral("videos/a.avi"));
    // The second file waits for a file that never comes, so that the run still converts while
    // the first file's program runs.
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(dir->filePath(QStringLiteral("never"))));
    // The variable belongs to the whole test process and is inherited by the commands of later
    // tests, so it has to be removed even when a check fails.
    const auto noWait = qScopeGuard([] { qunsetenv("FAKECONVERTER_WAIT_FOR"); });
    if (!afterBatch)
        makeSource(QStringLiteral("videos/b-late.avi"));
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    QSignalSpy ended(batch.get(), &BatchRun::ended);
    // Started directly rather than through run(), which would wait for the end of the batch, while
    // this test has to act in the middle of it.
    batch->processBatch();
    // The abort must meet a running program. Called before the file appears, it might find nothing
    // to end and the test would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(started), 60000);

    batch->abort();

    // wait() notices signals sent from now on, so this also expects that finished comes after
    // abort() has returned. An aborted run sends no ended signal: nobody is left to read its
    // outcome.
    QVERIFY(finished.wait(60000));
    QCOMPARE(ended.size(), 0);
    QVERIFY(!app->isProcessing);
    QCOMPARE(Processes::livingProcessesMentioning(QStringLiteral("600.75")), QStringList());
}

void TestBatchRun::eventsOfASuccessfulRun()
{
    makeSource(QStringLiteral("videos/clip.avi"));
    QCOMPARE(run(), QString());
    // The order that listeners can rely on: started, then takenUp and fileEnded for the file, then
    // ended with the final text, then finished. app->isProcessing is still true during the events
    // up to ended and is false by the time of finished.
    const QStringList expected{
        "started",  "takenUp:0", "fileEnded:0", "ended:Conversion has finished. 1 movie converted.",
        "finished",
    };
    QCOMPARE(recorder->events, expected);
    QVERIFY(recorder->processingAtEveryEvent);
    QVERIFY(!recorder->processingAtFinish);
    QVERIFY(recorder->outcomes.constLast().inStatusLine);
}

void TestBatchRun::failedFileDoesNotStopTheRun()
{
    QStringList sources;
    for (const char *name : {"a.avi", "b.avi", "c-fail.avi", "d.avi", "e.avi"})
        sources << makeSource(QStringLiteral("videos/") + QString::fromLatin1(name));
    QCOMPARE(run(), QString());

    for (int i = 0; i < sources.size(); ++i)
        QCOMPARE(app->theFiles.at(i).shownText(),
                 i == 2 ? inProgressMark(sources.at(i)) : doneMark(sources.at(i)));
    QCOMPARE(recorder->argumentsOf(QStringLiteral("takenUp")),
             (QStringList{"0", "1", "2", "3", "4"}));
    QCOMPARE(recorder->argumentsOf(QStringLiteral("fileEnded")),
             (QStringList{"0", "1", "2", "3", "4"}));
    QCOMPARE(recorder->lastMessage(),
             "'" + sources.at(2) + "': Error 1\rcannot read the source\n\r");
    QCOMPARE(recorder->lastStatus(), QString());
    QVERIFY(QFileInfo::exists(dir->filePath(QStringLiteral("out/e.mkv"))));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/c-fail.mkv"))));

    // A second Process on the finished list converts nothing and reports the entry count.
    recorder->events.clear();
    // The failed entry is not tried again by itself; it would need a retry, as
    // outcomesOfEntriesAndRetry() shows. The final text counts the entries of the list, so it says
    // 5 although one of them failed and this run converted none.
    QCOMPARE(run(), QString());
    QCOMPARE(recorder->argumentsOf(QStringLiteral("takenUp")), QStringList());
    QCOMPARE(recorder->argumentsOf(QStringLiteral("fileEnded")), QStringList());
    QCOMPARE(recorder->lastStatus(), "Conversion has finished. 5 movies converted.");
}

void TestBatchRun::outcomesOfEntriesAndRetry()
{
    QStringList sources;
    for (const char *name : {"a.avi", "b-fail.avi", "c.avi", "d.avi"})
        sources << makeSource(QStringLiteral("videos/") + QString::fromLatin1(name));
    // c.avi's output is there already, and the existing output is kept.
    QDir().mkpath(dir->filePath(QStringLiteral("out")));
    QFile existing(dir->filePath(QStringLiteral("out/c.mkv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("earlier");
    existing.close();
    // A copy from before the run. The entries put back by a retry are compared with it as a whole,
    // and it must not change when the run writes outcomes into the app's list.
    const BatchList entriesBefore = app->theFiles;
    QCOMPARE(run(), QString());

    // The stored line ends in \r. The report as shown begins with the same line, so its first
    // section, cut at \r, has the text without it.
    QCOMPARE(recorder->outcomes.constLast().countLine, "2 converted, 1 skipped, 1 failed\r");
    QCOMPARE(recorder->outcomes.constLast().shownReport().section(u'\r', 0, 0),
             "2 converted, 1 skipped, 1 failed");
    // Each entry carries its outcome, wherever sorting or removing other rows takes it.
    BatchList reordered = app->theFiles;
    // With four entries, the one at index i moves to 3 - i: a.avi from 0 to 3, b-fail.avi from 1
    // to 2, c.avi from 2 to 1. The state and outcome must move along, as they belong to the entry
    // and not to its row.
    std::reverse(reordered.begin(), reordered.end());
    const BatchEntry &converted = reordered.at(3);
    QCOMPARE(converted.id, entriesBefore.at(0).id);
    QCOMPARE(converted.state, BatchEntry::State::Done);
    QVERIFY(converted.outcome);
    QCOMPARE(converted.outcome->resultPath, dir->filePath(QStringLiteral("out/a.mkv")));
    QCOMPARE(converted.sourcePath, sources.at(0));
    const BatchEntry &failed = reordered.at(2);
    QCOMPARE(failed.state, BatchEntry::State::Failed);
    QVERIFY(failed.outcome);
    QCOMPARE(failed.outcome->reason, "Error 1");
    QCOMPARE(failed.sourcePath, sources.at(1));
    const BatchEntry &skipped = reordered.at(1);
    QCOMPARE(skipped.state, BatchEntry::State::Skipped);
    QVERIFY(skipped.outcome);
    QVERIFY(skipped.outcome->reason.contains(QStringLiteral("already exists")));
    QVERIFY(!entriesBefore.at(0).outcome);

    // Retry failed puts back the failed entry alone, as it was; the next run tries only that.
    QCOMPARE(app->theFiles.retryFailed(), 1);
    QCOMPARE(app->theFiles.at(1), entriesBefore.at(1));
    QCOMPARE(app->theFiles.at(0).shownText(), doneMark(sources.at(0)));
    QCOMPARE(app->theFiles.at(2).shownText(), skippedMark(sources.at(2)));
    recorder->events.clear();
    QCOMPARE(run(), QString());
    QCOMPARE(recorder->argumentsOf(QStringLiteral("takenUp")), QStringList{"1"});
    // The counts are those of this run alone. The converted and skipped entries of the run before
    // keep their marks and are not counted again.
    QCOMPARE(recorder->outcomes.constLast().countLine, "0 converted, 0 skipped, 1 failed\r");

    // Retry on one row puts back any entry a run marked, a converted one too.
    QVERIFY(app->theFiles.retry(3));
    QCOMPARE(app->theFiles.at(3), entriesBefore.at(3));
    // Retry refuses an entry that carries no mark, here the one just put back, and an index past
    // the end: the list has four entries, so 4 is one too far.
    QVERIFY(!app->theFiles.retry(3));
    QVERIFY(!app->theFiles.retry(4));
}

void TestBatchRun::filesAreTakenUpInListOrder()
{
    // Empty entries and marked ones are passed over; the finished text counts every entry.
    for (int i = 0; i < 21; ++i)
        makeSource(QStringLiteral("videos/clip%1.avi").arg(i, 2, 10, QLatin1Char('0')));
    // Entry 3 is marked before the insertion, which only shifts the entries from 5 on. The list
    // then has 22 entries, of which 20 are taken up: 0 to 21 without 3 and 5.
    app->theFiles[3].state = BatchEntry::State::Done;
    app->theFiles.insert(5, BatchEntry());
    QCOMPARE(run(), QString());
    QStringList rows;
    for (int i = 0; i < 22; ++i)
        if (i != 3 && i != 5)
            rows << QString::number(i);
    QCOMPARE(recorder->argumentsOf(QStringLiteral("takenUp")), rows);
    QCOMPARE(recorder->lastStatus(), "Conversion has finished. 22 movies converted.");
}

void TestBatchRun::partialOutputRemoval_data()
{
    QTest::addColumn<bool>("existedBefore");
    QTest::newRow("created by the command") << false;
    QTest::newRow("there before the command") << true;
}

void TestBatchRun::partialOutputRemoval()
{
    QFETCH(bool, existedBefore);
    app->thePreset = QStringLiteral("partial:4");
    // With the choice to replace, the file that is already there does not make the run skip the
    // entry, so the command starts and fails in both rows.
    choices.whenExists = ExistingOutput::Replace;
    makeSource(QStringLiteral("videos/clip.avi"));
    const QString output = dir->filePath(QStringLiteral("out/clip.mkv"));
    if (existedBefore) {
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier movie");
    }
    QCOMPARE(run(), QString());
    // HandBrakeCLI's own error line stands beside the status.
    QCOMPARE(recorder->lastMessage(), "'" + dir->filePath(QStringLiteral("videos/clip.avi")) +
                                          "': Error 4 (Encode failed halfway)\rEncode failed "
                                          "halfway\n\r");
    // The command wrote into the work folder only: the earlier file is as it was, and the work
    // folder is gone with what was written there.
    QCOMPARE(TestFiles::contentOf(output),
             existedBefore ? QByteArray("an earlier movie") : QByteArray("<missing>"));
    // Hidden entries are listed too, so a work folder left behind would be seen whatever its name.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             existedBefore ? QStringList{QStringLiteral("clip.mkv")} : QStringList());
}

void TestBatchRun::sameFileRefused_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("saveInSource");
    QTest::addColumn<QString>("folder");

    QTest::newRow("same spelling") << "videos/clip.mkv" << true << QString();
    // The output would be clip.mkv beside clip.MKV. The names differ in letter case alone, and
    // that is enough for the refusal, even on a file system that keeps the two apart.
    QTest::newRow("other letter case") << "videos/clip.MKV" << true << QString();
    // In this row and the next, the output's path is spelled differently from the source's but
    // leads to the same file, so comparing the texts of the paths would miss it.
    QTest::newRow("chosen folder links to the source's") << "videos/clip.mkv" << false << "link/";
    QTest::newRow("chosen folder through ..") << "videos/clip.mkv" << false << "out/../videos/";
}

void TestBatchRun::sameFileRefused()
{
    QFETCH(QString, source);
    QFETCH(bool, saveInSource);
    QFETCH(QString, folder);

    // The link is made for every row, though only one of them uses it. Through it, link/clip.mkv
    // and videos/clip.mkv are one file.
    QVERIFY(QFile::link(dir->filePath(QStringLiteral("videos")),
                        dir->filePath(QStringLiteral("link"))));
    const QString refused = makeSource(source, "precious");
    // A second, harmless source shows that the run goes on after the refusal.
    const QString other = makeSource(QStringLiteral("videos/zother.avi"));
    choices.saveInSource = saveInSource;
    if (!folder.isEmpty())
        choices.folder = dir->path() + u'/' + folder;
    QCOMPARE(run(), QString());

    QCOMPARE(contentOf(refused), QByteArray("precious"));
    QCOMPARE(app->theFiles.shownTexts(), (QStringList{inProgressMark(refused), doneMark(other)}));
    // The list shows a refused entry with the same text as a failed one. The state tells them
    // apart.
    QCOMPARE(app->theFiles.at(0).state, BatchEntry::State::Refused);
    QVERIFY(app->theFiles.at(0).outcome);
    QCOMPARE(app->theFiles.at(0).outcome->reason, App::ltErrSameFile());
    QCOMPARE(app->theFiles.at(1).state, BatchEntry::State::Done);
    QCOMPARE(recorder->lastMessage(), "'" + refused +
                                          "': not converted because the output file is the "
                                          "same as the input file.\r");
    // A refused file is taken up and ended like any other.
    QCOMPARE(recorder->argumentsOf(QStringLiteral("takenUp")), (QStringList{"0", "1"}));
    QCOMPARE(recorder->argumentsOf(QStringLiteral("fileEnded")), (QStringList{"0", "1"}));
}

void TestBatchRun::secondEntryWithTheSameOutputTakesTheNextName()
{
    const QString first = makeSource(QStringLiteral("videos/clip.avi"));
    const QString second = makeSource(QStringLiteral("videos/clip.mp4"));
    // The first file listed again: it is converted once.
    app->theFiles << makeFileEntry(first);
    QCOMPARE(run(), QString());

    const QString output = dir->filePath(QStringLiteral("out/clip.mkv"));
    // The second entry would also be written to out/clip.mkv, as only the extension of its source
    // differs. It gets a number in its name instead of overwriting the first result.
    const QString numbered = dir->filePath(QStringLiteral("out/clip (2).mkv"));
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(first), doneMark(second), inProgressMark(first)}));
    QVERIFY(contentOf(output).contains(first.toUtf8()));
    QVERIFY(contentOf(numbered).contains(second.toUtf8()));
    // Two lines are expected: the second entry's changed name, and the refusal of the repeated
    // entry. The same source listed again gets no numbered copy, since that would be the same
    // movie twice.
    QCOMPARE(recorder->lastMessage(),
             "'" + second + "': its result is named '" + numbered +
                 "' because another file of this batch has the output '" + output + "'.\r'" +
                 first +
                 "': not converted because another file of this batch was already converted to '" +
                 output + "'.\r");
}

void TestBatchRun::outputThatIsAnotherSourceIsRefused()
{
    // clip.avi would be converted to out/clip.mkv, which is the next file's untouched source.
    const QString first = makeSource(QStringLiteral("videos/clip.avi"));
    // This source lies in the output folder and comes later in the list. Converting the first
    // entry would destroy it before its own turn came.
    const QString second = makeSource(QStringLiteral("out/clip.mkv"), "original movie");
    QCOMPARE(run(), QString());

    QCOMPARE(contentOf(second), QByteArray("original movie"));
    QCOMPARE(app->theFiles.at(0).shownText(), inProgressMark(first));
    QVERIFY(recorder->lastMessage().contains("'" + first + "': not converted because its output '" +
                                             second +
                                             "' is the source of another file of this batch.\r"));
}

void TestBatchRun::guards_data()
{
    QTest::addColumn<QString>("folderText");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("message");

    // Blanks count as no folder. The run ends before it touches the list, as the comparison with
    // the earlier copy shows.
    QTest::newRow("folder text of blanks")
        << " \t " << true << "No folder chosen for converted movies\r";
    QTest::newRow("empty list") << "/tmp/" << false << "No files processed.";
}

void TestBatchRun::guards()
{
    QFETCH(QString, folderText);
    QFETCH(bool, withFile);
    QFETCH(QString, message);

    if (withFile)
        makeSource(QStringLiteral("videos/clip.avi"));
    const BatchList before = app->theFiles;
    choices.folder = folderText;
    QCOMPARE(run(), QString());
    QCOMPARE(app->theFiles, before);
    // A run that cannot start its work still sends started, ended and finished, so a listener that
    // waits for the end is not left waiting. No takenUp comes in between.
    QCOMPARE(recorder->events, (QStringList{"started", "ended:" + message, "finished"}));
    QCOMPARE(recorder->lastMessage(), message);
}

void TestBatchRun::failedFileReportsItsStatus()
{
    app->thePreset = QStringLiteral("chatter:2");
    makeSource(QStringLiteral("videos/clip.avi"));
    QCOMPARE(run(), QString());
    QVERIFY(recorder->lastMessage().startsWith(
        "'" + dir->filePath(QStringLiteral("videos/clip.avi")) + "': Error 2\r"));
}

void TestBatchRun::processDuringARunIsIgnored()
{
    makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/b.avi"));
    // Asks for another run at each recorded event, while one is going on. A request that got
    // through would show as a second started or as files taken up twice in the exact list below.
    recorder->onEvent = [this](const QString &) { batch->processBatch(); };
    QCOMPARE(run(), QString());
    QCOMPARE(recorder->events,
             (QStringList{"started", "takenUp:0", "fileEnded:0", "takenUp:1", "fileEnded:1",
                          "ended:Conversion has finished. 2 movies converted.", "finished"}));
    QVERIFY(recorder->processingAtEveryEvent);
}

void TestBatchRun::choicesReadForEveryFile()
{
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("videos/sub")));
    makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/sub/b.avi"));
    makeSource(QStringLiteral("videos/c.avi"));
    // Auto Crop and "Save in source folder" count from the file taken up after the change: the
    // first file with both ticked, the second with both unticked, the third in its source's
    // folder again.
    choices.saveInSource = true;
    // The change is made while takenUp is being delivered, so it counts for that very file only if
    // the run reads the choices after sending the signal.
    recorder->onEvent = [this](const QString &event) {
        if (!event.startsWith(QStringLiteral("takenUp:")))
            return;
        // Both choices get the same value: true for files 0 and 2, false for file 1.
        choices.autoCrop = choices.saveInSource = event != QStringLiteral("takenUp:1");
    };
    QCOMPARE(run(), QString());
    const QByteArray first = contentOf(dir->filePath(QStringLiteral("videos/a.mkv")));
    QVERIFY(!first.isEmpty());
    QVERIFY(!first.contains("--crop"));
    // Unticked: the chosen folder, not the folder of the file before, and no cropping.
    const QByteArray second = contentOf(dir->filePath(QStringLiteral("out/b.mkv")));
    QVERIFY(second.contains("--crop\n0:0:0:0\n"));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("videos/b.mkv"))));
    QVERIFY(QFileInfo::exists(dir->filePath(QStringLiteral("videos/c.mkv"))));
}

void TestBatchRun::abortWhileConverting_data()
{
    QTest::addColumn<bool>("existedBefore");
    QTest::newRow("output created by the command") << false;
    QTest::newRow("output there before") << true;
}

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
    QTRY_VERIFY_WITH_TIMEOUT(batch->commandRunner().output().contains(u'\n'), 30000);
    const QStringList pids = batch->commandRunner().output().trimmed().split(u' ');
    QCOMPARE(pids.size(), 3);

    batch->abort();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QVERIFY(!Processes::isAlive(pids.at(1).toLongLong()));
    QVERIFY(!Processes::isAlive(pids.at(2).toLongLong()));
    QCOMPARE(QFileInfo::exists(output), existedBefore);
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/b.mkv"))));
    QVERIFY(!app->isProcessing);
    // The abort sets this flag; abortWhenIdle() checks that an abort without a run leaves it
    // alone.
    QVERIFY(app->cleanList);
    batch->abort(); // a second call after the end changes nothing
    QCOMPARE(finished.size(), 1);
}

void TestBatchRun::abortBetweenFiles()
{
    makeSource(QStringLiteral("videos/a.avi"));
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    // Aborts at the first event already, from inside processBatch(), so finished has been sent by
    // the time that call returns, and sent once even though abort() may be called again.
    recorder->onEvent = [this](const QString &) { batch->abort(); };
    batch->processBatch();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!app->isProcessing);
    // The step queued before the abort must not start the entry's command.
    QCoreApplication::processEvents();
    QVERIFY(!batch->commandRunner().isRunning());
    QCOMPARE(finished.size(), 1);
}

void TestBatchRun::abortWhenIdle()
{
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    // Without a run there is nothing to end: neither call may send a signal or mark the list.
    batch->abort();
    batch->stop();
    QCOMPARE(finished.size(), 0);
    QVERIFY(!app->cleanList);
    QCOMPARE(recorder->events, QStringList());
}

void TestBatchRun::progressOfARun()
{
    // A converter that reports progress as HandBrakeCLI does, through the real shell.
    const QString script = dir->filePath(QStringLiteral("progress tool.sh"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n"
               "[ \"$1\" = --scan ] && exec \"$FAKECONVERTER\" \"$@\"\n"
               "while [ $# -gt 0 ]; do [ \"$1\" = -o ] && out=$2; shift; done\n"
               "printf '\\rEncoding: task 1 of 1, 0.00 %%'\n"
               "printf '\\rEncoding: task 1 of 1, 50.00 %% (9.00 fps, avg 9.00 fps, ETA "
               "00h00m05s)'\n"
               "printf 'movie' > \"$out\"\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    app->theToolPath = ToolCommand(script);

    const QString done = makeSource(QStringLiteral("videos/done.avi"));
    // Marked as done before the run, so it must be neither converted nor counted: the progress
    // below says 1 of 2 and 2 of 2, not 3.
    app->theFiles.last().state = BatchEntry::State::Done;
    const QString first = makeSource(QStringLiteral("videos/a.avi"));
    const QString second = makeSource(QStringLiteral("videos/b.avi"));
    QSignalSpy progress(batch.get(), &BatchRun::progressChanged);
    QCOMPARE(run(), QString());

    QList<BatchProgress> shown;
    for (const QList<QVariant> &signal : progress) {
        // The whole batch's estimate depends on the time that the run took; the table of
        // tst_batchprogress shows it.
        BatchProgress progressShown = signal.at(0).value<BatchProgress>();
        progressShown.batchEta.clear();
        shown << progressShown;
    }
    // Fills in the one field that all expected values share. The others are given by position: the
    // file's number, the number of files, the source, the percentage and the remaining time. The
    // line at 0.00 % has no ETA, so that text is empty there; the line at 50.00 % gives 50 and
    // 00h00m05s.
    const auto pausable = [](BatchProgress expected) {
        expected.pauseOffered = true;
        return expected;
    };
    // The entry marked before the run is not among the files that it converts.
    QCOMPARE(shown,
             (QList<BatchProgress>{pausable({1, 2, first, 0, {}, {}}),
                                   pausable({1, 2, first, 50, QStringLiteral("00h00m05s"), {}}),
                                   pausable({2, 2, second, 0, {}, {}}),
                                   pausable({2, 2, second, 50, QStringLiteral("00h00m05s"), {}})}));
}

void TestBatchRun::endedTellsTheOutcome_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<int>("failedFiles");
    QTest::addColumn<QString>("finalTextStart");

    QTest::newRow("all converted")
        << QStringList{"a.avi", "b.avi"} << 0 << "Conversion has finished. 2 movies converted.";
    // When a file fails, the final text is the report, which begins with the quoted path of the
    // failed file. The path lies in the fixture's folder, so only the quote is compared.
    QTest::newRow("one failed") << QStringList{"a.avi", "fail.avi"} << 1 << "'";
    QTest::newRow("two failed") << QStringList{"fail 1.avi", "fail 2.avi"} << 2 << "'";
}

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
    // The outcome travels as the argument of the signal, so it is read from what the spy recorded
    // and not from the run.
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
    // Copies of both entries from before the run. After a stop, the entries must equal them in
    // every compared field, not just in the text shown.
    const BatchEntry stoppedEntry = app->theFiles.at(0);
    const BatchEntry untouched = app->theFiles.at(1);
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    QSignalSpy ended(batch.get(), &BatchRun::ended);
    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(batch->commandRunner().output().contains(u'\n'), 30000);
    const QStringList pids = batch->commandRunner().output().trimmed().split(u' ');
    QCOMPARE(pids.size(), 3);

    batch->stop();
    // The abort arrives while the stop is still ending the command. The two together must lead to
    // a single finished signal.
    if (closedWhileStopping)
        batch->abort();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QVERIFY(!Processes::isAlive(pids.at(1).toLongLong()));
    QVERIFY(!Processes::isAlive(pids.at(2).toLongLong()));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/a.mkv"))));
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/b.mkv"))));
    QVERIFY(!app->isProcessing);
    QVERIFY(app->cleanList);

    const QString stopped = QStringLiteral("The conversion was stopped by the user.\r");
    if (closedWhileStopping) {
        // The program closes: the kept batch holds the file as not yet converted.
        QCOMPARE(app->theFiles.shownTexts(),
                 (QStringList{inProgressMark(first), untouched.shownText()}));
        // The abort wins over the stop: no ended signal and no message, and the first entry keeps
        // its in-progress mark instead of being put back.
        QCOMPARE(ended.size(), 0);
        QCOMPARE(recorder->lastMessage(), QString());
        return;
    }
    // The file that the Stop ended did not fail: its entry is back as it was, and said so.
    QCOMPARE(app->theFiles, (BatchList{stoppedEntry, untouched}));
    QCOMPARE(recorder->argumentsOf("fileEnded"), QStringList{"0"});
    QCOMPARE(ended.size(), 1);
    // The stopped file does not count as failed, hence 0, and the report consists of the one
    // sentence about the stop.
    RunOutcome expected{0, stopped, false, true};
    expected.reportParts = {{stopped}};
    QCOMPARE(ended.first().first().value<RunOutcome>(), expected);
    QCOMPARE(recorder->events.mid(recorder->events.size() - 2),
             (QStringList{"ended:" + stopped, "finished"}));

    // A later run converts the file that was stopped and the one not taken up.
    app->thePreset = QStringLiteral("write");
    // Works because the stop put the first entry back as waiting. Had it stayed marked, the run
    // would pass it over, as it does with marked entries elsewhere.
    QCOMPARE(run(), QString());
    QCOMPARE(app->theFiles.at(0).shownText(), doneMark(first));
    QCOMPARE(app->theFiles.at(1).shownText(),
             doneMark(dir->filePath(QStringLiteral("videos/b.avi"))));
}

void TestBatchRun::stopBetweenFiles()
{
    const QString first = makeSource(QStringLiteral("videos/a.avi"));
    const QString second = makeSource(QStringLiteral("videos/b.avi"));
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    QSignalSpy ended(batch.get(), &BatchRun::ended);
    // Stop in the moment after the first file was converted.
    recorder->onEvent = [this](const QString &event) {
        if (event == QStringLiteral("fileEnded:0"))
            batch->stop();
    };
    batch->processBatch();
    // Started without run(), so the test waits for finished itself. The first file is a full
    // conversion and keeps its mark; the second must look as if no run had reached it.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(app->theFiles.at(0).shownText(), doneMark(first));
    QCOMPARE(app->theFiles.at(1).shownText(), second);
    QCOMPARE(app->theFiles.at(1).state, BatchEntry::State::Waiting);
    QCOMPARE(recorder->lastMessage(), QStringLiteral("The conversion was stopped by the user.\r"));
    // The step queued before the stop must not take up the next entry.
    QCoreApplication::processEvents();
    QVERIFY(!batch->commandRunner().isRunning());
    QCOMPARE(app->theFiles.at(1).shownText(), second);
    QCOMPARE(app->theFiles.at(1).state, BatchEntry::State::Waiting);
}

void TestBatchRun::destroyedRunLeavesNothingBehind()
{
    app->thePreset = QStringLiteral("hang");
    makeSource(QStringLiteral("videos/a.avi"));
    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(batch->commandRunner().output().contains(u'\n'), 30000);
    const QStringList pids = batch->commandRunner().output().trimmed().split(u' ');
    QCOMPARE(pids.size(), 3);
    const QString output = dir->filePath(QStringLiteral("out/a.mkv"));
    // The command writes to a path in a work folder, not to the output itself. Waiting for that
    // file makes sure that there is something to remove when the run is destroyed.
    const QString workOutput = WorkFolders::workPathFor(output);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(workOutput), 30000);

    // As when the program ends in the middle of a file: nothing of the command outlives the run.
    recorder.reset();
    // The checks follow at once, with no event loop in between, so the destructor itself has to
    // end the processes and remove the work folder before it returns.
    batch.reset();
    for (const QString &pid : pids)
        QVERIFY2(!Processes::isAlive(pid.toLongLong()), qPrintable(pid));
    QVERIFY(!QFileInfo::exists(output));
    // The parent of the work file is the work folder, which must be gone as well as the file.
    QVERIFY(!QFileInfo::exists(QFileInfo(workOutput).path()));
}

// Makes a main() with a QCoreApplication, which initTestCase() needs for the translations, and
// without a GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestBatchRun)
#include "tst_batchrun.moc"
