// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/commandreport.h"
#include "batch/report/filereport.h"
#include "batch/report/runreport.h"
#include "batch/result/workfolders.h"
#include "batch/run/afterfilesteps.h"
#include "batch/usercommands/usercommands.h"
#include "core/fileidentity.h"

#include "testchoices.h"
#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Each step after a file, alone, on real files in a folder of the test's own: the source's date,
// the result's move to its final name, the source's way to the trash and the user's program.
class TestAfterFileSteps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepSourceDate_data();
    void keepSourceDate();
    void placeResult_data();
    void placeResult();
    void placeResultFailsWithoutAResult();
    void trashSource_data();
    void trashSource();
    void runCommandAfter_data();
    void runCommandAfter();
    void runCommandAfterBatch_data();
    void runCommandAfterBatch();

private:
    // The shell as the user's program: it writes its arguments, each followed by a NUL byte, to
    // the record file.
    UserCommand recorder() const;
    QStringList recorded() const;
    // A source with content, and its job: its result is written in the work folder of out/.
    PlannedJob jobFor(const QString &name);
    static void writeFile(const QString &path, const QByteArray &content);

    std::unique_ptr<QTemporaryDir> dir;
    QString recordFile;
    // The variables as they were before init(); a null `dataHome` means that XDG_DATA_HOME was not
    // set.
    QByteArray home;
    QByteArray dataHome;
};

// Qt Test calls this before every row of a data-driven test, so no row sees the files, the record
// or the trash of another.
void TestAfterFileSteps::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("videos")));
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("out")));
    recordFile = dir->filePath(QStringLiteral("record"));
    // The trash is the fixture's own: the home folder is the fixture's, on the sources' disk.
    home = qgetenv("HOME");
    dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(dir->path()));
    // With this variable set, the trash would be in the folder it names and not in .local/share
    // below HOME, where trashSource() looks.
    qunsetenv("XDG_DATA_HOME");
}

// Runs after every row, also after a failed one, so a HOME that a test has changed does not last
// beyond its row.
void TestAfterFileSteps::cleanup()
{
    qputenv("HOME", home);
    // An unset variable needs nothing here, as init() has left it unset.
    if (!dataHome.isNull())
        qputenv("XDG_DATA_HOME", dataHome);
    dir.reset();
}

// With `sh -c` the word after the script is $0, here the record file, and what UserCommands adds
// after it becomes "$@". printf repeats its format for each argument, so every one ends with its
// own NUL and may hold spaces or be empty.
UserCommand TestAfterFileSteps::recorder() const
{
    return {QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("printf '%s\\0' \"$@\" > \"$0\""), recordFile}};
}

QStringList TestAfterFileSteps::recorded() const
{
    // No record file means that the program did not run, which the tests expect as an empty list.
    if (!QFileInfo::exists(recordFile))
        return {};
    // The text ends with a NUL, so the split yields one empty string too many at the end: "SRC",
    // "" and "failed", each with its NUL, split into four parts. Only the last is removed; the
    // empty argument in the middle stays.
    QStringList values = QString::fromUtf8(TestFiles::contentOf(recordFile)).split(QChar(0));
    values.removeLast();
    return values;
}

// A failed check marks the test as failed but returns only from this function; the caller goes on.
void TestAfterFileSteps::writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

PlannedJob TestAfterFileSteps::jobFor(const QString &name)
{
    PlannedJob job;
    job.sourcePlain = dir->filePath(QStringLiteral("videos/") + name + QStringLiteral(".avi"));
    job.displayPath = job.sourcePlain;
    job.outputPlain = dir->filePath(QStringLiteral("out/") + name + QStringLiteral(".mkv"));
    job.workPlain = WorkFolders::workPathFor(job.outputPlain);
    // The source must be written before its version is taken, or trashSource() would find it
    // changed in every row.
    writeFile(job.sourcePlain, "source of " + name.toUtf8());
    job.sourceVersion = fileVersion(job.sourcePlain);
    // QVERIFY returns without a value and cannot be used in a function that returns a job, so this
    // only warns. No result is written here: each test that needs one writes it to workPlain
    // itself.
    if (!WorkFolders::prepare(job.workPlain))
        qWarning("The work folder of %s cannot be made", qPrintable(job.outputPlain));
    return job;
}

void TestAfterFileSteps::keepSourceDate_data()
{
    QTest::addColumn<bool>("keepDate");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("dateCopied");
    QTest::newRow("converted, date kept") << true << false << true;
    QTest::newRow("converted, date not kept") << false << false << false;
    // The date is asked for here as well, so only the failure can be the reason that it is not
    // copied.
    QTest::newRow("failed") << true << true << false;
}

void TestAfterFileSteps::keepSourceDate()
{
    QFETCH(bool, keepDate);
    QFETCH(bool, failed);
    QFETCH(bool, dateCopied);
    PlannedJob job = jobFor(QStringLiteral("a"));
    job.keepSourceDate = keepDate;
    // A date in 2001, far from that of a file just written, and in whole seconds, so a file system
    // that keeps no fractions returns it unchanged.
    const QDateTime sourceDate = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    {
        // setFileTime() needs an open file; the block closes it again before the step runs.
        QFile source(job.sourcePlain);
        QVERIFY(source.open(QIODevice::ReadWrite));
        QVERIFY(source.setFileTime(sourceDate, QFileDevice::FileModificationTime));
    }
    writeFile(job.workPlain, "result");
    const QDateTime resultDate = QFileInfo(job.workPlain).lastModified();
    // If both dates were the same, the rows could not tell a copied date from one left alone.
    QVERIFY(resultDate != sourceDate);
    RunReport report;
    // In order: the job, whether the result passed its check, the failure text (empty for a file
    // that did not fail), the path of the placed result and the run's report.
    EndedFile file{job, true, failed ? QStringLiteral("failed\n") : QString(), {}, report};

    KeepSourceDate{}(file);

    // The date is looked for on the file in the work folder, since the result has not been placed
    // yet at this step.
    QCOMPARE(QFileInfo(job.workPlain).lastModified(), dateCopied ? sourceDate : resultDate);
    QCOMPARE(report.text(), QString());
}

void TestAfterFileSteps::placeResult_data()
{
    QTest::addColumn<bool>("nameTaken");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("failed");
    // Where the result is afterwards, below out/; empty when it stays in its work folder.
    QTest::addColumn<QString>("placedAs");
    // What stands at the job's own output path afterwards, whichever name the result got.
    // "<missing>" is the text expected of contentOf() when no file is there.
    QTest::addColumn<QByteArray>("atFinalName");
    QTest::newRow("free name") << false << false << false << "a.mkv" << QByteArray("result");
    // The earlier file keeps a.mkv with its content, and the result moves beside it under the
    // numbered name.
    QTest::newRow("name taken, kept")
        << true << false << false << "a (2).mkv" << QByteArray("earlier");
    QTest::newRow("name taken, replaced")
        << true << true << false << "a.mkv" << QByteArray("result");
    QTest::newRow("failed") << false << false << true << QString() << QByteArray("<missing>");
}

void TestAfterFileSteps::placeResult()
{
    QFETCH(bool, nameTaken);
    QFETCH(bool, replace);
    QFETCH(bool, failed);
    QFETCH(QString, placedAs);
    QFETCH(QByteArray, atFinalName);
    PlannedJob job = jobFor(QStringLiteral("a"));
    job.replaceExisting = replace;
    writeFile(job.workPlain, "result");
    // The name is taken only after the job was made, so the step itself has to notice the file.
    if (nameTaken)
        writeFile(job.outputPlain, "earlier");
    const QString failure = failed ? QStringLiteral("failed\n") : QString();
    RunReport report;
    EndedFile file{job, true, failure, {}, report};

    PlaceResult{}(file);

    QCOMPARE(TestFiles::contentOf(job.outputPlain), atFinalName);
    // Placing a result adds no failure, and a failure from before keeps its text.
    QCOMPARE(file.failure, failure);
    if (placedAs.isEmpty()) {
        QCOMPARE(file.resultPath, QString());
        // The result of a failed file is neither moved nor deleted by this step.
        QCOMPARE(TestFiles::contentOf(job.workPlain), QByteArray("result"));
    } else {
        QCOMPARE(file.resultPath, dir->filePath(QStringLiteral("out/") + placedAs));
        QCOMPARE(TestFiles::contentOf(file.resultPath), QByteArray("result"));
        // The result is moved, not copied: nothing stays behind in the work folder.
        QVERIFY(!QFileInfo::exists(job.workPlain));
    }
}

void TestAfterFileSteps::placeResultFailsWithoutAResult()
{
    // The result went from its work folder before it could be placed: the file fails, and what
    // stands at its final name stays.
    const PlannedJob job = jobFor(QStringLiteral("a"));
    // jobFor() has made the work folder but no result in it, so the step finds nothing to move.
    writeFile(job.outputPlain, "earlier");
    RunReport report;
    EndedFile file{job, true, {}, {}, report};

    PlaceResult{}(file);

    // The report names the file, where it was to go, and why it could not.
    const QString withoutReason =
        BatchReport::placingFailedReport(job.displayPath, job.outputPlain, {}).chopped(1);
    // The expected text is the report with an empty reason, less its last character, so that the
    // real reason may follow. The reason comes from the system and is not compared.
    QVERIFY2(file.failure.startsWith(withoutReason), qPrintable(file.failure));
    // The 1 makes up for the character cut off. If the report without a reason has 80 characters,
    // `withoutReason` has 79, and a failure of 80 is refused while one of 81 passes.
    QVERIFY2(file.failure.size() > withoutReason.size() + 1, qPrintable(file.failure));
    QCOMPARE(file.resultPath, QString());
    QCOMPARE(TestFiles::contentOf(job.outputPlain), QByteArray("earlier"));
}

void TestAfterFileSteps::trashSource_data()
{
    using namespace BatchReport;
    QTest::addColumn<bool>("trashChosen");
    QTest::addColumn<bool>("checkPassed");
    QTest::addColumn<bool>("failed");
    // The source was written again after it was planned, or could not be looked at then.
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("versionKnown");
    // The home folder is a file, so the disk has no trash for the user.
    QTest::addColumn<bool>("noTrash");
    QTest::addColumn<bool>("trashed");
    // The report's line about the source, with SRC for its path.
    QTest::addColumn<QString>("report");
    const QString src = QStringLiteral("SRC");
    // The one row in which the source goes. Every other row differs from it in a single condition,
    // so each condition is shown to keep the source by itself.
    QTest::newRow("checked result")
        << true << true << false << false << true << false << true << QString();
    // In this row and the next two the source stays without a word in the report; in the last
    // three the user had reason to expect it in the trash and is told why it is still there.
    QTest::newRow("kept by choice")
        << false << true << false << false << true << false << false << QString();
    QTest::newRow("result not checked")
        << true << false << false << false << true << false << false << QString();
    QTest::newRow("failed") << true << true << true << false << true << false << false << QString();
    QTest::newRow("source changed")
        << true << true << false << true << true << false << false << sourceChangedReport(src);
    // Without a version from the planning nobody can tell whether the source is still the same, so
    // it counts as changed.
    QTest::newRow("source not looked at")
        << true << true << false << false << false << false << false << sourceChangedReport(src);
    QTest::newRow("no trash") << true << true << false << false << true << true << false
                              << sourceKeptReport(src);
}

void TestAfterFileSteps::trashSource()
{
    QFETCH(bool, trashChosen);
    QFETCH(bool, checkPassed);
    QFETCH(bool, failed);
    QFETCH(bool, changed);
    QFETCH(bool, versionKnown);
    QFETCH(bool, noTrash);
    QFETCH(bool, trashed);
    QFETCH(QString, report);
    PlannedJob job = jobFor(QStringLiteral("a"));
    job.trashSource = trashChosen;
    // This comes after jobFor() has taken the version. The content grows from 11 to 33 bytes, so
    // the two differ in size and not only in their time, which could be the same for two quick
    // writes.
    if (changed)
        writeFile(job.sourcePlain, "written again, longer than before");
    if (!versionKnown)
        job.sourceVersion.reset();
    if (noTrash) {
        const QString notAFolder = dir->filePath(QStringLiteral("home-file"));
        writeFile(notAFolder, "");
        // The new value holds for this row only: cleanup() puts the old one back and init() sets
        // it anew.
        qputenv("HOME", QFile::encodeName(notAFolder));
    }
    RunReport runReport;
    // A line from before shows that the step adds to the report and does not replace it.
    runReport += QStringLiteral("earlier lines\n");
    EndedFile file{
        job, checkPassed, failed ? QStringLiteral("failed\n") : QString(), {}, runReport};

    TrashSource{}(file);

    QCOMPARE(QFileInfo::exists(job.sourcePlain), !trashed);
    const QString trashFolder = dir->filePath(QStringLiteral(".local/share/Trash/files"));
    // The list of a folder that does not exist is empty, so this also holds for rows in which no
    // trash was ever made.
    QCOMPARE(QDir(trashFolder).entryList(QDir::Files),
             trashed ? QStringList{"a.avi"} : QStringList());
    // The rows are made before the job exists, so its path can be filled in only here.
    report.replace(QStringLiteral("SRC"), job.displayPath);
    QCOMPARE(runReport.text(), QStringLiteral("earlier lines\n") + report);
}

void TestAfterFileSteps::runCommandAfter_data()
{
    using namespace BatchReport;
    QTest::addColumn<bool>("commandSet");
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("failed");
    // The arguments that the program got after the user's own; none when it did not run.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("report");
    const int none = int(EarlyEnd::None);
    QTest::newRow("converted") << true << none << false << QStringList{"SRC", "RESULT", "converted"}
                               << QString();
    // The result is passed as an empty argument, not left out, so the outcome is always the third.
    // The test hands over a result path in this row too; the failure alone makes the step withhold
    // it.
    QTest::newRow("failed") << true << none << true << QStringList{"SRC", "", "failed"}
                            << QString();
    QTest::newRow("no program") << false << none << false << QStringList() << QString();
    // After a stop the program is not run and the report says so; when the program is closing (the
    // next row) it is not run either, but nothing is reported.
    QTest::newRow("stopped") << true << int(EarlyEnd::Stop) << false << QStringList()
                             << commandFailedReport(QStringLiteral("SRC"), commandNotRunAfterStop(),
                                                    {});
    QTest::newRow("closing") << true << int(EarlyEnd::Abort) << false << QStringList() << QString();
}

void TestAfterFileSteps::runCommandAfter()
{
    QFETCH(bool, commandSet);
    QFETCH(int, ending);
    QFETCH(bool, failed);
    QFETCH(QStringList, arguments);
    QFETCH(QString, report);
    const PlannedJob job = jobFor(QStringLiteral("a"));
    TestChoices choices;
    if (commandSet)
        choices.afterEachFile = recorder();
    UserCommands commands;
    // Watches from before the step, so that a failure told while the program is being started is
    // counted too.
    QSignalSpy failedCommands(&commands, &UserCommands::failed);
    const EarlyEnd runEnding = EarlyEnd(ending);
    RunReport runReport;
    EndedFile file{job, true, failed ? QStringLiteral("failed\n") : QString(), job.outputPlain,
                   runReport};

    RunCommandAfter{commands, choices, runEnding}(file);

    QSignalSpy idle(&commands, &UserCommands::idle);
    // isIdle() is asked first: if the commands were done before the spy was made, or none was
    // started, idle() would not come again and the wait would last its full 60 seconds. The record
    // file is read only after this, as it may be incomplete while the program runs.
    QVERIFY(commands.isIdle() || idle.wait(60000));
    QCOMPARE(failedCommands.size(), 0);
    arguments.replaceInStrings(QStringLiteral("SRC"), job.sourcePlain);
    arguments.replaceInStrings(QStringLiteral("RESULT"), job.outputPlain);
    QCOMPARE(recorded(), arguments);
    report.replace(QStringLiteral("SRC"), job.displayPath);
    QCOMPARE(runReport.text(), report);
}

void TestAfterFileSteps::runCommandAfterBatch_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("anyFailed");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("finished") << int(EarlyEnd::None) << false << "finished";
    QTest::newRow("failed") << int(EarlyEnd::None) << true << "failed";
    QTest::newRow("stopped") << int(EarlyEnd::Stop) << false << "stopped";
    // A stop outranks failures: the program is told "stopped" although files have failed.
    QTest::newRow("stopped with failures") << int(EarlyEnd::Stop) << true << "stopped";
}

void TestAfterFileSteps::runCommandAfterBatch()
{
    QFETCH(int, ending);
    QFETCH(bool, anyFailed);
    QFETCH(QString, outcome);
    TestChoices choices;
    UserCommands commands;
    // Made while no program is chosen. isSet() turning true after the choice below shows that the
    // choices are looked up at each call and not copied here.
    const RunCommandAfterBatch afterBatch(commands, choices);
    QVERIFY(!afterBatch.isSet());
    choices.afterBatch = recorder();
    QVERIFY(afterBatch.isSet());
    QSignalSpy failedCommands(&commands, &UserCommands::failed);

    afterBatch(EarlyEnd(ending), anyFailed);

    QSignalSpy idle(&commands, &UserCommands::idle);
    QVERIFY(commands.isIdle() || idle.wait(60000));
    QCOMPARE(failedCommands.size(), 0);
    // No source and no result after the batch: the outcome alone.
    QCOMPARE(recorded(), QStringList{outcome});
}

// Gives the tests a QCoreApplication, whose event loop the waits for idle() need, without
// requiring a display.
QTEST_GUILESS_MAIN(TestAfterFileSteps)
#include "tst_afterfilesteps.moc"
