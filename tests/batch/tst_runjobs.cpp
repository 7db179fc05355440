// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/folderpresence.h"
#include "batch/result/workfolders.h"
#include "batch/run/runjobs.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The jobs of a run: the phases that a job goes through and what each phase says of it, and
// what the jobs leave on disk, with real folders and files.
class TestRunJobs : public QObject
{
    Q_OBJECT

private slots:
    void phases_data();
    void phases();
    void onlyUnsettledOutputsGo();
    void deletedFolders();

private:
    static PlannedJob jobIn(const QString &folder, const QString &name);
};

// Only puts paths together and creates nothing on disk. For the folder "/nowhere" and the name "b"
// the source is /nowhere/videos/b.avi, the output /nowhere/out/b.mkv and the work file
// /nowhere/out/.work/b.mkv.
PlannedJob TestRunJobs::jobIn(const QString &folder, const QString &name)
{
    PlannedJob job;
    job.sourcePlain = folder + QStringLiteral("/videos/") + name + QStringLiteral(".avi");
    job.displayPath = job.sourcePlain;
    job.outputPlain = folder + QStringLiteral("/out/") + name + QStringLiteral(".mkv");
    job.workPlain = folder + QStringLiteral("/out/.work/") + name + QStringLiteral(".mkv");
    return job;
}

// The three flags are the state expected after the last step, not after each one.
void TestRunJobs::phases_data()
{
    // What happens to the job, in order: its command starts, its command ends, it runs again,
    // its outcome is final.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("settled");
    QTest::newRow("planned") << QStringList() << false << false << false;
    QTest::newRow("running") << QStringList{"start"} << true << false << false;
    QTest::newRow("checking") << QStringList{"start", "end"} << true << true << false;
    // Running again takes back the end but not the start: ended goes from true to false, while
    // started stays true.
    QTest::newRow("runs again") << QStringList{"start", "end", "again"} << true << false << false;
    QTest::newRow("settled") << QStringList{"start", "end", "settle"} << true << true << true;
    // Settling also counts as the end of the command, so ended is true here without an "end" step.
    QTest::newRow("settled while running")
        << QStringList{"start", "settle"} << true << true << true;
    QTest::newRow("failed before it ran") << QStringList{"settle"} << false << true << true;
    // A start that comes after the outcome still sets started, but it must not reopen the job:
    // ended and settled stay true.
    QTest::newRow("failed, then its start is seen")
        << QStringList{"settle", "start"} << true << true << true;
    QTest::newRow("failed twice before it ran")
        << QStringList{"settle", "settle"} << false << true << true;
    // Without an end before it, the request to run again changes nothing and the job stays as
    // planned.
    QTest::newRow("runs again only after its command ended")
        << QStringList{"again"} << false << false << false;
    QTest::newRow("a settled job does not run again")
        << QStringList{"start", "end", "settle", "again"} << true << true << true;
}

// Plays the steps of a row on the second of two jobs, then compares that job with the row and the
// first job with its planned state.
void TestRunJobs::phases()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, started);
    QFETCH(bool, ended);
    QFETCH(bool, settled);
    RunJobs jobs;
    const qsizetype other = jobs.add(jobIn(QStringLiteral("/nowhere"), QStringLiteral("a")));
    const qsizetype job = jobs.add(jobIn(QStringLiteral("/nowhere"), QStringLiteral("b")));
    // A job is known by its index in the order of adding, so the second one is 1. A wrong index
    // would also show up below, where the first job must be untouched.
    QCOMPARE(job, 1);
    for (const QString &step : std::as_const(steps)) {
        // Whatever is not "start", "end" or "again" is taken as "settle", so a new kind of step
        // needs its own branch here.
        if (step == QStringLiteral("start"))
            jobs.start(job, 1234, 2);
        else if (step == QStringLiteral("end"))
            jobs.commandEnded(job);
        else if (step == QStringLiteral("again"))
            jobs.runAgain(job);
        else
            jobs.settle(job);
    }
    QCOMPARE(jobs.hasStarted(job), started);
    QCOMPARE(jobs.hasEnded(job), ended);
    QCOMPARE(jobs.isSettled(job), settled);
    // The other job of the run stays as it was planned.
    QVERIFY(!jobs.hasStarted(other));
    QVERIFY(!jobs.hasEnded(other));
    QVERIFY(!jobs.isSettled(other));
}

// Gives three jobs a half-written work file each, brings them to different phases and checks whose
// file outlives removeUnsettledOutputs().
void TestRunJobs::onlyUnsettledOutputsGo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out")));
    RunJobs jobs;
    for (const char *name : {"settled", "running", "planned"}) {
        PlannedJob job = jobIn(dir.path(), QString::fromLatin1(name));
        // Only a work folder of this process's own is written to.
        job.workPlain = WorkFolders::workPathFor(job.outputPlain);
        // Must succeed before the files are written below, as opening a QFile for writing does not
        // create missing folders.
        QVERIFY(WorkFolders::prepare(job.workPlain));
        jobs.add(job);
    }
    // These indexes follow the order of the names in the loop above; change both together.
    const qsizetype settled = 0;
    const qsizetype running = 1;
    const qsizetype planned = 2;
    // The planned job gets a file too although it is never started, which shows that removal
    // depends on the job being unsettled and not on its having run.
    for (const qsizetype job : {settled, running, planned}) {
        QFile work(jobs.at(job).workPlain);
        QVERIFY(work.open(QIODevice::WriteOnly));
        QCOMPARE(work.write("half written"), 12);
    }
    jobs.start(settled, 0, 0);
    jobs.commandEnded(settled);
    jobs.settle(settled);
    // Started but neither ended nor settled, so its file has to go.
    jobs.start(running, 0, 0);

    jobs.removeUnsettledOutputs();

    // Comparing the content, not just the existence, shows that the settled file was left
    // untouched.
    QCOMPARE(TestFiles::contentOf(jobs.at(settled).workPlain), QByteArray("half written"));
    QVERIFY(!QFile::exists(jobs.at(running).workPlain));
    QVERIFY(!QFile::exists(jobs.at(planned).workPlain));
    jobs.settle(running);
    jobs.settle(planned);
    // This file survived the removal above, so it is taken away here before the work folders are
    // cleared.
    WorkFolders::removeResult(jobs.at(settled).workPlain);
    jobs.removeWorkFolders();
    // Hidden entries are listed as well, so a work folder left behind under a dot name would fail
    // the comparison.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Uses three jobs with a folder tree each: "kept" loses nothing, "gone" loses its source folder
// and "lost" its output folder. Only folders are created, no movies.
void TestRunJobs::deletedFolders()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *folder :
         {"kept/videos", "kept/out", "gone/videos", "gone/out", "lost/videos", "lost/out"})
        QVERIFY(QDir(dir.path()).mkpath(QString::fromLatin1(folder)));
    RunJobs jobs;
    // The same object goes into every query, so that a later one can build on what an earlier one
    // saw.
    FolderPresence presence;
    const qsizetype kept =
        jobs.add(jobIn(dir.filePath(QStringLiteral("kept")), QStringLiteral("a")));
    const qsizetype goneSource =
        jobs.add(jobIn(dir.filePath(QStringLiteral("gone")), QStringLiteral("b")));
    const qsizetype goneOutput =
        jobs.add(jobIn(dir.filePath(QStringLiteral("lost")), QStringLiteral("c")));
    // Seen first, so that their removal is a deletion and not a folder that never was.
    QCOMPARE(
        jobs.deletedFoldersOf(presence, {kept, goneSource, goneOutput}),
        (QList<std::pair<qsizetype, QString>>{{kept, {}}, {goneSource, {}}, {goneOutput, {}}}));
    // Only the videos folder of this job goes and its out folder stays, so the answer must name
    // the source side. The next removal is the reverse case.
    const QString sourceFolder = dir.filePath(QStringLiteral("gone/videos"));
    QVERIFY(QDir(sourceFolder).removeRecursively());
    const QString outputFolder = dir.filePath(QStringLiteral("lost/out"));
    QVERIFY(QDir(outputFolder).removeRecursively());

    // The answer has one pair for each job asked about, in the order asked, with an empty string
    // where no folder was deleted.
    QCOMPARE(jobs.deletedFoldersOf(presence, {kept, goneSource, goneOutput}),
             (QList<std::pair<qsizetype, QString>>{
                 {kept, {}}, {goneSource, sourceFolder}, {goneOutput, outputFolder}}));
    // Asks about a single job; here a job that still has its folders gives no value at all instead
    // of an empty string.
    QCOMPARE(jobs.goneFolderOf(presence, goneSource), std::optional<QString>(sourceFolder));
    QCOMPARE(jobs.goneFolderOf(presence, kept), std::optional<QString>());
}

QTEST_GUILESS_MAIN(TestRunJobs)
#include "tst_runjobs.moc"
