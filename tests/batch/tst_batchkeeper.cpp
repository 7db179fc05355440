// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/keeping/batchkeeper.h"
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/batchentry.h"
#include "core/shellquoting.h"
#include "runfixture.h"

#include "testentries.h"
#include "testfiles.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

// The batch kept on disk as the list and a run change it, with a stand-in converter, and what a
// later start finds there.
class TestBatchKeeper : public QObject, private RunFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void collectedListIsKeptWithItsChoices();
    void changesAreWrittenTogetherLater();
    void writeDelayAfter_data();
    void writeDelayAfter();
    void finishedFileReachesTheDiskWhileTheNextConverts();
    void finishedOrEmptiedBatchIsNotKept_data();
    void finishedOrEmptiedBatchIsNotKept();
    void fileUnderWayIsKeptAsNotDone_data();
    void fileUnderWayIsKeptAsNotDone();
    void fileEndedByStopIsKeptToConvert_data();
    void fileEndedByStopIsKeptToConvert();
    void restoredBatchConvertsOnlyWhatIsLeft();
    void batchThatCannotBeKeptIsToldOnce_data();
    void batchThatCannotBeKeptIsToldOnce();
    void restoredText();

private:
    // The batch a later start finds, once this one's store is gone.
    std::optional<SavedBatch> batchFoundByALaterStart();
    // The store from init() and the one a later start opens both use this path, which is how the
    // second finds what the first wrote.
    QString stateFolder() const { return dir->filePath(QStringLiteral("state")); }

    ToolCommand tool;
    // Declared before the keeper, which is built on it, so that the keeper goes first when the
    // members are destroyed.
    std::unique_ptr<BatchStore> store;
    std::unique_ptr<BatchKeeper> keeper;
};

using TestEntries::entryOf;
using TestFiles::contentOf;

// Runs once before the tests. If it fails, Qt Test runs none of them, so init() can count on the
// tool.
void TestBatchKeeper::initTestCase()
{
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    tool = ToolCommand(path);
}

void TestBatchKeeper::init()
{
    QVERIFY(makeFixture(tool));
    // GNU parallel keeps its state in the program's cache folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir->filePath(QStringLiteral("cache"))));
    // The claim must find nothing, or a test would start with a batch that it did not make. The
    // keeper is given the store only after that.
    store = std::make_unique<BatchStore>(stateFolder());
    QCOMPARE(store->claim(), std::nullopt);
    keeper = std::make_unique<BatchKeeper>(*app, choices, *store);
}

// Runs after each test, a failed one too. The environment belongs to the whole process: left set,
// the variable would hold up converters of the next test.
void TestBatchKeeper::cleanup()
{
    qunsetenv("FAKECONVERTER_WAIT_FOR");
    keeper.reset();
    store.reset();
}

// Ends the keeper, then its store, and claims the same folder with a new store, so the result can
// come only from what is on disk. Afterwards both pointers are null: a test must make its checks
// on them before this call.
std::optional<SavedBatch> TestBatchKeeper::batchFoundByALaterStart()
{
    keeper.reset();
    store.reset();
    BatchStore later(stateFolder());
    return later.claim();
}

void TestBatchKeeper::collectedListIsKeptWithItsChoices()
{
    makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/b c.avi"));
    // Set after init() gave the choices to the keeper, so the saved batch must show them as they
    // are when it is saved.
    choices.autoCrop = true;
    keeper->saveNow();

    SavedBatch expected;
    expected.entries = app->theFiles;
    expected.preset = app->thePreset;
    expected.extension = app->theExtension;
    expected.outputFolder = dir->filePath(QStringLiteral("out")) + u'/';
    expected.autoCrop = true;
    // The same batch is checked in three places: as the keeper states it, as text in the file, and
    // as a later start reads it back. The last check comes last because it ends the keeper and the
    // store.
    QCOMPARE(keeper->keptBatch(), expected);
    QCOMPARE(contentOf(store->batchFile()), expected.toText());
    QCOMPARE(batchFoundByALaterStart(), expected);
}

void TestBatchKeeper::changesAreWrittenTogetherLater()
{
    makeSource(QStringLiteral("videos/a.avi"));
    // The loop never goes back to the event loop, so a file that exists right after it would have
    // been written inside a call of batchChanged().
    for (int change = 0; change < 1000; ++change)
        keeper->batchChanged();
    // Nothing is written while the changes come in; once they stop, the last state is.
    QVERIFY(!QFileInfo::exists(store->batchFile()));
    // No batchChanged() follows in this test, so the write has to take the list as it is when it
    // happens, not as it was at the last call.
    makeSource(QStringLiteral("videos/b.avi"));
    QTRY_VERIFY(QFileInfo::exists(store->batchFile()));
    QCOMPARE(SavedBatch::fromText(contentOf(store->batchFile()))->entries.shownTexts(),
             app->theFiles.shownTexts());
}

// The rows fit a delay of 20 times the last write, held between 250 and 5000 ms. A write of 12 ms
// would give 240 and is raised to 250; one of 100 ms gives 2000.
void TestBatchKeeper::writeDelayAfter_data()
{
    QTest::addColumn<qint64>("writeMs");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("a short list") << qint64(0) << 250;
    QTest::newRow("a write of a twentieth of the moment") << qint64(12) << 250;
    // Writing takes a twentieth of the time at most.
    QTest::newRow("100,000 entries") << qint64(100) << 2000;
    // 20 times 2000 ms would be 40,000 ms. The upper bound wins, so that changes do not stay
    // unwritten that long.
    QTest::newRow("a very slow disk") << qint64(2000) << 5000;
}

void TestBatchKeeper::writeDelayAfter()
{
    QFETCH(qint64, writeMs);
    QFETCH(int, delayMs);
    QCOMPARE(BatchKeeper::writeDelayAfter(writeMs), delayMs);
}

void TestBatchKeeper::finishedFileReachesTheDiskWhileTheNextConverts()
{
    const QString go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(go));
    const QStringList sources{makeSource(QStringLiteral("videos/a late.avi")),
                              makeSource(QStringLiteral("share/more/b.avi"))};
    // Copied before the run changes the entries, to have the text of a file that is not yet
    // converted for the comparisons below.
    const BatchList before = app->theFiles;
    OneAtATimeRun run(*app, choices);
    keeper->follow(run);
    QSignalSpy finished(&run, &BatchRun::finished);
    run.processBatch();
    // Text that does not parse gives an empty list, which matches no expected one, so the waiting
    // comparisons look again instead of failing at once.
    const auto onDisk = [this] {
        const std::optional<SavedBatch> kept = SavedBatch::fromText(contentOf(store->batchFile()));
        return kept ? kept->entries.shownTexts() : QStringList();
    };

    // Nothing calls for a write: the run's changes are written by themselves, a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(onDisk(), before.shownTexts(), 20000);
    // The first file ends; the second one's folder is away with the share that holds it (a
    // folder deleted from a disk that is there would not come back), so the run holds before it.
    QVERIFY(QDir(dir->path()).rename(QStringLiteral("share"), QStringLiteral("away")));
    // Opening the file is enough to create it, and that lets the first converter go on. It comes
    // after the rename, or the second file could start before its folder is away.
    QVERIFY(QFile(go).open(QIODevice::WriteOnly));
    QTRY_VERIFY_WITH_TIMEOUT(run.isWaiting(), 20000);
    // A crash from a moment after the first file ended keeps it done.
    const QStringList firstDone{doneMark(sources.at(0)), before.at(1).shownText()};
    QTRY_COMPARE_WITH_TIMEOUT(onDisk(), firstDone, 20000);

    // And so does the run's end.
    run.stop();
    // The signal may have come already, during stop() or before it. wait() sees only a later one,
    // so the spy is looked at first.
    QVERIFY(!finished.isEmpty() || finished.wait(60000));
    QCOMPARE(onDisk(), firstDone);
    QCOMPARE(batchFoundByALaterStart()->entries.shownTexts(), firstDone);
}

void TestBatchKeeper::finishedOrEmptiedBatchIsNotKept_data()
{
    QTest::addColumn<bool>("startOver");
    QTest::newRow("a run went through the list") << false;
    QTest::newRow("Start over") << true;
}

void TestBatchKeeper::finishedOrEmptiedBatchIsNotKept()
{
    QFETCH(bool, startOver);
    makeSource(QStringLiteral("videos/a.avi"));
    makeSource(QStringLiteral("videos/fail.avi"));
    keeper->saveNow();
    // The file has to be there first, or its absence at the end would prove nothing.
    QVERIFY(QFileInfo::exists(store->batchFile()));

    if (startOver) {
        app->initFields();
        keeper->saveNow();
    } else {
        OneAtATimeRun run(*app, choices);
        // This branch never calls saveNow() after the run: following the run must be enough for
        // the kept file to go.
        keeper->follow(run);
        RunRecorder recorder(run, *app);
        QCOMPARE(runToItsEnd(run, *app, recorder), QString());
        // The failed file keeps its mark: nothing is left to convert.
        QVERIFY(!recorder.lastMessage().isEmpty());
    }
    QVERIFY(!QFileInfo::exists(store->batchFile()));
    QCOMPARE(batchFoundByALaterStart(), std::nullopt);
}

void TestBatchKeeper::fileUnderWayIsKeptAsNotDone_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("2 files at once") << 2;
}

void TestBatchKeeper::fileUnderWayIsKeptAsNotDone()
{
    QFETCH(int, jobs);
    const QString go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(go));
    // The first name lacks "late", so that file ends by itself while the others are held. With 2
    // jobs the third may start once the first is done, so the wait below looks only at the first
    // two.
    const QStringList sources{makeSource(QStringLiteral("videos/a.avi")),
                              makeSource(QStringLiteral("videos/b late.avi")),
                              makeSource(QStringLiteral("videos/c late.avi"))};
    const BatchList before = app->theFiles;
    std::unique_ptr<BatchRun> run;
    if (jobs == 1) {
        run = std::make_unique<OneAtATimeRun>(*app, choices);
    } else {
        auto parallel = std::make_unique<ParallelBatchRun>(*app, choices);
        parallel->setJobCount(jobs);
        run = std::move(parallel);
    }
    keeper->follow(*run);
    QSignalSpy finished(run.get(), &BatchRun::finished);
    run->processBatch();

    // The first file is done; the waiting one is under way, and kept as not yet converted.
    QTRY_VERIFY_WITH_TIMEOUT(app->theFiles.at(0).shownText() == doneMark(sources.at(0)) &&
                                 app->theFiles.at(1).shownText() == inProgressMark(sources.at(1)),
                             60000);
    keeper->saveNow();
    // The list in memory shows the second file in progress at this moment, but the kept text must
    // show it as it was before the run.
    const QStringList expected{doneMark(sources.at(0)), before.at(1).shownText(),
                               before.at(2).shownText()};
    QCOMPARE(SavedBatch::fromText(contentOf(store->batchFile()))->entries.shownTexts(), expected);

    // The program closes in the middle: the files under way stay to be converted.
    run->abort();
    QVERIFY(!finished.isEmpty() || finished.wait(60000));
    // After abort() the entry in memory is still in progress, so the plain entry found on disk is
    // the keeper's doing, not a copy of the list.
    QCOMPARE(app->theFiles.at(1).state, BatchEntry::State::InProgress);
    QCOMPARE(batchFoundByALaterStart()->entries.shownTexts(), expected);
}

void TestBatchKeeper::fileEndedByStopIsKeptToConvert_data()
{
    fileUnderWayIsKeptAsNotDone_data();
}

void TestBatchKeeper::fileEndedByStopIsKeptToConvert()
{
    QFETCH(int, jobs);
    // This test never creates `go`, so neither file can finish by itself and only the stop can end
    // them.
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(dir->filePath(QStringLiteral("go"))));
    const QStringList sources{makeSource(QStringLiteral("videos/a late.avi")),
                              makeSource(QStringLiteral("videos/b late.avi"))};
    const BatchList before = app->theFiles;
    std::unique_ptr<BatchRun> run;
    if (jobs == 1) {
        run = std::make_unique<OneAtATimeRun>(*app, choices);
    } else {
        auto parallel = std::make_unique<ParallelBatchRun>(*app, choices);
        parallel->setJobCount(jobs);
        run = std::move(parallel);
    }
    keeper->follow(*run);
    QSignalSpy finished(run.get(), &BatchRun::finished);
    run->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(app->theFiles.at(0).state == BatchEntry::State::InProgress, 60000);

    run->stop();
    QVERIFY(!finished.isEmpty() || finished.wait(60000));
    // Nothing was converted: the whole list stays for the next Process, here and on disk.
    QCOMPARE(app->theFiles, before);
    // Asked before the next line, which destroys the keeper.
    QVERIFY(keeper->holdsWork());
    QCOMPARE(batchFoundByALaterStart()->entries.shownTexts(), before.shownTexts());
}

void TestBatchKeeper::restoredBatchConvertsOnlyWhatIsLeft()
{
    const QStringList sources{makeSource(QStringLiteral("videos/a.avi")),
                              makeSource(QStringLiteral("videos/b.avi"))};
    // Marked done by hand, with no conversion, so no output exists for it. If one is there at the
    // end, the later run converted the file again.
    app->theFiles[0].state = BatchEntry::State::Done;
    keeper->saveNow();
    const std::optional<SavedBatch> found = batchFoundByALaterStart();
    QVERIFY(found);

    // A later start with the batch it found.
    App later;
    later.theToolPath = tool;
    later.theFiles = found->entries;
    later.thePreset = found->preset;
    later.theExtension = found->extension;
    OneAtATimeRun run(later, choices);
    RunRecorder recorder(run, later);
    QCOMPARE(runToItsEnd(run, later, recorder), QString());
    // The recorded argument is the entry's index: only the second file, index 1, was taken up.
    QCOMPARE(recorder.argumentsOf(QStringLiteral("takenUp")), QStringList{"1"});
    QCOMPARE(later.theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1))}));
    QVERIFY(!QFileInfo::exists(outputOf(sources.at(0))));
    QVERIFY(QFileInfo::exists(outputOf(sources.at(1))));
}

void TestBatchKeeper::batchThatCannotBeKeptIsToldOnce_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("reason");
    QTest::newRow("state folder cannot be made") << false << QStringLiteral("cannot be made");
    QTest::newRow("disk full") << true << QStringLiteral("File too large");
}

void TestBatchKeeper::batchThatCannotBeKeptIsToldOnce()
{
    QFETCH(bool, diskFull);
    QFETCH(QString, reason);
    makeSource(QStringLiteral("videos/a.avi"));
    // A good save first, whose bytes the failing saves must leave alone.
    keeper->saveNow();
    const QByteArray before = contentOf(store->batchFile());
    QVERIFY(!before.isEmpty());
    // A place where nothing can be kept: a file stands where its folder would be.
    const QString blocked = dir->filePath(QStringLiteral("blocked"));
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    BatchStore unclaimable(blocked + QStringLiteral("/reelbatcher"));
    unclaimable.claim();
    BatchKeeper blockedKeeper(*app, choices, unclaimable);
    // The full disk is tried on the usual keeper, whose store works until the limit is set. The
    // other row uses the keeper whose folder cannot be made.
    BatchKeeper &failing = diskFull ? *keeper : blockedKeeper;
    QSignalSpy told(&failing, &BatchKeeper::cannotKeep);

    // A disk that takes no more than a few bytes per file, as a full disk would.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, whose text is the "File too large" that the row expects.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again. The other row keeps its limit.
    tiny.rlim_cur = diskFull ? 4 : saved.rlim_cur;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    makeSource(QStringLiteral("videos/b.avi"));
    failing.saveNow();
    failing.saveNow();
    // Put back before the checks: a failing QCOMPARE returns from the function and would leave the
    // limit to the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    QCOMPARE(told.size(), 1);
    const QString text = told.first().first().toString();
    QVERIFY2(text.startsWith(QStringLiteral("The batch cannot be kept for a later start: ")) &&
                 text.contains(reason),
             qPrintable(text));
    // What was kept before stays whole.
    QCOMPARE(contentOf(store->batchFile()), before);
}

void TestBatchKeeper::restoredText()
{
    // One entry of each kind: the failed one counts in the total of 3 but not among the done,
    // which gives "1 of 3".
    const BatchList entries{entryOf(QStringLiteral("/a.avi"), BatchEntry::State::Done),
                            entryOf(QStringLiteral("/b.avi"), BatchEntry::State::Failed),
                            entryOf(QStringLiteral("/c.avi"))};
    QCOMPARE(
        BatchKeeper::restoredText(entries),
        QStringLiteral("The batch that did not finish is back: 1 of 3 files done. Process converts "
                       "the rest."));
}

// Runs the tests with a QCoreApplication: the delayed writes and the signals have an event loop,
// and no display is needed.
QTEST_GUILESS_MAIN(TestBatchKeeper)
#include "tst_batchkeeper.moc"
