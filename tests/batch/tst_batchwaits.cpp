// SPDX-License-Identifier: GPL-3.0-or-later
// A run that meets a folder that is away or a disk without room holds, says why, and goes on once
// the folder is back or there is room; the files it held are not failed. A failure that a second
// try may cure is tried again, as many times as the user chose.
#include "batch/report/filereport.h"
#include "batch/report/runlines.h"
#include "batch/result/folderpresence.h"
#include "batch/result/workfolders.h"
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/translations.h"
#include "intake/fileentrybuilder.h"
#include "mediatools.h"
#include "processes.h"
#include "runfixture.h"
#include "testfiles.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTest>

#include <csignal>
#include <cstring>
#include <functional>

using namespace BatchReport;
using TestFiles::contentOf;

class TestBatchWaits : public QObject, public RunFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sourceFolderAwayAndBack_data();
    void sourceFolderAwayAndBack();
    void fullOutputDiskHoldsUntilThereIsRoom_data();
    void fullOutputDiskHoldsUntilThereIsRoom();
    void diskSmallerThanTheEstimateHoldsNothing_data();
    void diskSmallerThanTheEstimateHoldsNothing();
    void outputFolderAwayWhileTheLastResultIsChecked_data();
    void outputFolderAwayWhileTheLastResultIsChecked();
    void checkThatFailsAfterTheLastRoundRunsItsFileAgain_data();
    void checkThatFailsAfterTheLastRoundRunsItsFileAgain();
    void deletedFolderFailsItsFiles_data();
    void deletedFolderFailsItsFiles();
    void stopWhileWaiting_data();
    void stopWhileWaiting();
    void failureWithEveryFolderThereStaysAFailure_data();
    void failureWithEveryFolderThereStaysAFailure();
    void failureThatMayPassIsTriedAgain_data();
    void failureThatMayPassIsTriedAgain();
    void converterKilledBySignalIsTriedAgain_data();
    void converterKilledBySignalIsTriedAgain();
    void resultTooBigForItsDiskFailsOnce_data();
    void resultTooBigForItsDiskFailsOnce();
    void resultTooBigBesideAResultThatStays();
    void realResultTooBigForItsDiskFailsOnce_data();
    void realResultTooBigForItsDiskFailsOnce();
    void failuresWhileWaitingCountAsTries_data();
    void failuresWhileWaitingCountAsTries();

private:
    // One row for each place on this computer.
    static void addPlaces();
    // The run of the row's place, which looks again for what it waits for every 20 ms.
    void makeRun();
    // Unmounts the sources once the first file has ended, while the second converts, then lets
    // it go on, so that it fails.
    void unmountDuringTheSecondFile();
    // Three sources in videos/, a folder bound over it from real/; the second one's conversion
    // waits for the file `go`. Empty, or why the folders cannot be mounted here.
    QString bindThreeSources();
    void unmountSources();
    void bindSourcesAgain();

    ToolCommand tool;
    QString videos;
    QString real;
    QString go;
    QStringList sources;
    std::unique_ptr<BatchRun> batch;
    std::unique_ptr<RunRecorder> recorder;
    // Whatever a test mounted goes with it, also when a check failed.
    QStringList mounted;
};

void TestBatchWaits::initTestCase()
{
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    tool = ToolCommand(path);
}

void TestBatchWaits::init()
{
    QVERIFY(makeFixture(tool));
    go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(go));
    sources.clear();
}

void TestBatchWaits::cleanup()
{
    // A run under way ends before its folders go.
    recorder.reset();
    batch.reset();
    for (auto folder = mounted.crbegin(); folder != mounted.crend(); ++folder)
        QProcess::execute(QStringLiteral("umount"), {*folder});
    mounted.clear();
    qunsetenv("FAKECONVERTER_WAIT_FOR");
}

void TestBatchWaits::addPlaces()
{
    QTest::addColumn<bool>("filesAtOnce");
    QTest::newRow("one at a time") << false;
    QTest::newRow("2 at once") << true;
}

void TestBatchWaits::makeRun()
{
    QFETCH(bool, filesAtOnce);
    if (filesAtOnce) {
        auto parallel = std::make_unique<ParallelBatchRun>(*app, choices);
        parallel->setJobCount(2);
        batch = std::move(parallel);
    } else {
        batch = std::make_unique<OneAtATimeRun>(*app, choices);
    }
    batch->setWaitInterval(20);
    recorder = std::make_unique<RunRecorder>(*batch, *app);
}

void TestBatchWaits::unmountDuringTheSecondFile()
{
    QTRY_VERIFY_WITH_TIMEOUT(recorder->events.contains(QStringLiteral("takenUp:1")), 60000);
    // The first file has ended with its check, which reads its source too: the folder goes only
    // while the second file converts.
    QTRY_VERIFY_WITH_TIMEOUT(recorder->events.contains(QStringLiteral("fileEnded:0")), 60000);
    // One at a time takes a file up before its command starts; GNU parallel once it has.
    if (const auto *oneAtATime = qobject_cast<OneAtATimeRun *>(batch.get()))
        QTRY_VERIFY_WITH_TIMEOUT(oneAtATime->commandRunner().isRunning(), 60000);
    unmountSources();
    QFile(go).open(QIODevice::WriteOnly);
}

QString TestBatchWaits::bindThreeSources()
{
    videos = dir->filePath(QStringLiteral("videos"));
    real = dir->filePath(QStringLiteral("real"));
    QDir().mkpath(real);
    const QString notBound = TestFiles::bindFolder(real, videos);
    if (!notBound.isEmpty())
        return notBound;
    mounted << videos;
    for (const QString &name :
         {QStringLiteral("a.avi"), QStringLiteral("b-late.avi"), QStringLiteral("c-late.avi")})
        sources << makeSource(QStringLiteral("videos/") + name);
    return {};
}

void TestBatchWaits::unmountSources()
{
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {videos}), 0);
    mounted.removeAll(videos);
}

void TestBatchWaits::bindSourcesAgain()
{
    QCOMPARE(TestFiles::bindFolder(real, videos), QString());
    mounted << videos;
}

void TestBatchWaits::sourceFolderAwayAndBack_data()
{
    QTest::addColumn<bool>("filesAtOnce");
    QTest::addColumn<bool>("duringTheFile");
    QTest::newRow("one at a time, away before the file starts") << false << false;
    QTest::newRow("one at a time, away while it converts: it runs again") << false << true;
    // GNU parallel starts the files on its own: the folder goes while they convert.
    QTest::newRow("2 at once, away while they convert: they run again") << true << true;
}

void TestBatchWaits::sourceFolderAwayAndBack()
{
    QFETCH(bool, filesAtOnce);
    QFETCH(bool, duringTheFile);
    const QString notBound = bindThreeSources();
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    makeRun();
    // A try that a wait cost counts: the one try again that the program offers at first.
    choices.triesAgain = 1;
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    if (!duringTheFile) {
        QFile(go).open(QIODevice::WriteOnly);
        recorder->onEvent = [this](const QString &event) {
            if (event == QStringLiteral("takenUp:1"))
                unmountSources();
        };
    }

    batch->processBatch();
    if (duringTheFile)
        unmountDuringTheSecondFile();
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);
    QCOMPARE(waiting.constFirst().constFirst().toString(), waitingForFolderText(videos));
    QCOMPARE(waitingForFolderText(videos),
             QStringLiteral("Waiting for ") + videos + QStringLiteral(" to come back…"));
    QCOMPARE(finished.size(), 0);
    if (!filesAtOnce) {
        // It holds: nothing after the second file is taken up, and the second has not ended.
        QVERIFY(!recorder->events.contains(QStringLiteral("takenUp:2")));
        QVERIFY(!recorder->events.contains(QStringLiteral("fileEnded:1")));
    }

    bindSourcesAgain();
    QVERIFY(finished.size() == 1 || finished.wait(60000));

    QCOMPARE(waiting.constLast().constFirst().toString(), QString());
    QCOMPARE(
        app->theFiles.shownTexts(),
        (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1)), doneMark(sources.at(2))}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(recorder->lastMessage(), QString());
    // Each result is whole: the converter's own, not what a failed try left.
    for (const QString &source : std::as_const(sources))
        QVERIFY2(contentOf(outputOf(source)).contains(source.toUtf8()), qPrintable(source));
}

void TestBatchWaits::fullOutputDiskHoldsUntilThereIsRoom_data()
{
    addPlaces();
}

void TestBatchWaits::fullOutputDiskHoldsUntilThereIsRoom()
{
    makeRun();
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString notMounted = TestFiles::mountSmallFileSystem(out, QStringLiteral("80m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mounted << out;
    // The ballast leaves less room than any file may need: the source's size and the margin.
    const QString ballast = out + QStringLiteral("/ballast");
    QVERIFY(TestFiles::writeBallast(ballast, 70));
    QFile(go).open(QIODevice::WriteOnly);
    sources << makeSource(QStringLiteral("videos/a.avi"))
            << makeSource(QStringLiteral("videos/b.avi"));
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);
    const QString status = waiting.constFirst().constFirst().toString();
    const qint64 free = QStorageInfo(out).bytesAvailable();
    const qint64 need = QFileInfo(sources.at(0)).size() + BatchRun::roomMarginBytes;
    QCOMPARE(status, diskShortText(out, free, need));
    const QLocale locale;
    QCOMPARE(status, QStringLiteral("The disk of ") + out + QStringLiteral(" has ") +
                         locale.formattedDataSize(free) + QStringLiteral("; this file may need ") +
                         locale.formattedDataSize(need) +
                         QStringLiteral(". The batch goes on when there is room."));
    QVERIFY(!QFileInfo::exists(outputOf(sources.at(0))));

    QVERIFY(QFile::remove(ballast));
    QVERIFY(finished.size() == 1 || finished.wait(60000));

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1))}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(waiting.constLast().constFirst().toString(), QString());
}

void TestBatchWaits::diskSmallerThanTheEstimateHoldsNothing_data()
{
    addPlaces();
}

// A source's size and the margin are only a ceiling of what its result takes: on a disk that
// holds less in all, waiting for that much room could never end, so the files are converted.
void TestBatchWaits::diskSmallerThanTheEstimateHoldsNothing()
{
    makeRun();
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString notMounted = TestFiles::mountSmallFileSystem(out, QStringLiteral("16m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mounted << out;
    QVERIFY(BatchRun::roomMarginBytes > *FolderPresence::bytesInAll(out));
    QFile(go).open(QIODevice::WriteOnly);
    sources << makeSource(QStringLiteral("videos/a.avi"))
            << makeSource(QStringLiteral("videos/b.avi"));
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);

    QCOMPARE(runToItsEnd(*batch, *app, *recorder), QString());

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1))}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(waiting.size(), 0);
}

void TestBatchWaits::outputFolderAwayWhileTheLastResultIsChecked_data()
{
    addPlaces();
}

// The last file's result cannot be read by its check because the output folder went away after
// the conversion had ended: the file runs again once the folder is back.
void TestBatchWaits::outputFolderAwayWhileTheLastResultIsChecked()
{
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString kept = dir->filePath(QStringLiteral("kept"));
    QVERIFY(QDir().mkpath(kept));
    const QString notBound = TestFiles::bindFolder(kept, out);
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    mounted << out;
    const QString scanGo = dir->filePath(QStringLiteral("scan-go"));
    qputenv("FAKECONVERTER_SCAN_WAIT_FOR", QFile::encodeName(scanGo));
    const auto unset = qScopeGuard([] { qunsetenv("FAKECONVERTER_SCAN_WAIT_FOR"); });
    QFile(go).open(QIODevice::WriteOnly);
    sources << makeSource(QStringLiteral("videos/last-late.avi"));
    makeRun();
    // A try that a wait cost counts: the one try again that the program offers at first.
    choices.triesAgain = 1;
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo::exists(scanGo + QStringLiteral(".scanning")),
                              qPrintable(recorder->events.join(u' ') + recorder->lastMessage()),
                              60000);
    // GNU parallel has ended with its only file, so only the check is left of the run.
    QTRY_VERIFY_WITH_TIMEOUT(
        Processes::livingProcessesMentioning(ParallelBatchRun::cacheFolder()).isEmpty(), 60000);
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {out}), 0);
    mounted.removeAll(out);
    QFile(scanGo).open(QIODevice::WriteOnly);
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);
    QCOMPARE(finished.size(), 0);

    QCOMPARE(TestFiles::bindFolder(kept, out), QString());
    mounted << out;
    QVERIFY(finished.size() == 1 || finished.wait(60000));

    QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(sources.at(0))});
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QVERIFY(contentOf(outputOf(sources.at(0))).contains(sources.at(0).toUtf8()));
}

void TestBatchWaits::checkThatFailsAfterTheLastRoundRunsItsFileAgain_data()
{
    // One at a time checks each result before it takes up the next file.
    QTest::addColumn<bool>("filesAtOnce");
    QTest::newRow("2 at once") << true;
}

// A wait began while the second file converted, for the third file's folder, and ended. GNU
// parallel has ended with every file; then the second file's check fails, as its result is not
// there any more. What the wait held may have failed it: it runs again, and the run ends.
void TestBatchWaits::checkThatFailsAfterTheLastRoundRunsItsFileAgain()
{
    const QString other = dir->filePath(QStringLiteral("other"));
    const QString otherReal = dir->filePath(QStringLiteral("other-real"));
    QVERIFY(QDir().mkpath(otherReal) && QDir().mkpath(other));
    const QString notBound = TestFiles::bindFolder(otherReal, other);
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    mounted << other;
    const QString scanGo = dir->filePath(QStringLiteral("scan-go"));
    qputenv("FAKECONVERTER_SCAN_WAIT_FOR", QFile::encodeName(scanGo));
    const auto unset = qScopeGuard([] { qunsetenv("FAKECONVERTER_SCAN_WAIT_FOR"); });
    // The first two take both places and wait for `go`; the third waits for a place.
    sources << makeSource(QStringLiteral("videos/a-late.avi"))
            << makeSource(QStringLiteral("videos/b-late.avi"))
            << makeSource(QStringLiteral("other/c.avi"));
    makeRun();
    choices.triesAgain = 1;
    // Once both run, the third file's folder goes: the run waits before GNU parallel starts it.
    recorder->onEvent = [&](const QString &event) {
        if (event == QStringLiteral("takenUp:1") &&
            QProcess::execute(QStringLiteral("umount"), {other}) == 0)
            mounted.removeAll(other);
    };
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting() || !finished.isEmpty(), 60000);
    QVERIFY2(batch->isWaiting(), qPrintable(recorder->events.join(u' ')));
    QFile(go).open(QIODevice::WriteOnly);
    QCOMPARE(TestFiles::bindFolder(otherReal, other), QString());
    mounted << other;
    // The third file is converted, GNU parallel has ended, and the first two results are checked.
    QTRY_VERIFY_WITH_TIMEOUT(recorder->events.contains(QStringLiteral("fileEnded:2")), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(
        Processes::livingProcessesMentioning(ParallelBatchRun::cacheFolder()).isEmpty(), 60000);
    QVERIFY(QFileInfo::exists(scanGo + QStringLiteral(".scanning")));
    const QString out = dir->filePath(QStringLiteral("out"));
    const QStringList workFolders =
        QDir(out).entryList({WorkFolders::namePrefix() + u'*'}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(workFolders.size(), 1);
    QVERIFY(QFile::remove(out + u'/' + workFolders.constFirst() + QStringLiteral("/b-late.mkv")));
    QFile(scanGo).open(QIODevice::WriteOnly);
    QVERIFY2(finished.size() == 1 || finished.wait(60000), qPrintable(recorder->events.join(u' ')));

    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(
        app->theFiles.shownTexts(),
        (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1)), doneMark(sources.at(2))}));
    for (const QString &source : std::as_const(sources))
        QVERIFY2(contentOf(outputOf(source)).contains(source.toUtf8()), qPrintable(source));
}

void TestBatchWaits::deletedFolderFailsItsFiles_data()
{
    QTest::addColumn<bool>("filesAtOnce");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<bool>("whileItConverts");
    for (const auto &[filesAtOnce, place] :
         {std::pair{false, "one at a time"}, {true, "2 at once"}}) {
        QTest::addRow("%s, the source's folder, before Process", place)
            << filesAtOnce << "videos/gone" << false;
        QTest::addRow("%s, the source's folder, while the file converts", place)
            << filesAtOnce << "videos/gone" << true;
        // Made as the run plans the file, so deleted only after that.
        QTest::addRow("%s, the output's subfolder, while the file converts", place)
            << filesAtOnce << "out/gone" << true;
    }
}

// A folder deleted on a disk that is there does not come back: its file fails with the reason,
// and the file after it, in another folder, is converted.
void TestBatchWaits::deletedFolderFailsItsFiles()
{
    QFETCH(QString, deleted);
    QFETCH(bool, whileItConverts);
    makeRun();
    sources << makeSource(QStringLiteral("videos/a.avi"))
            << makeSource(QStringLiteral("videos/gone/b-late.avi"), "source",
                          QStringLiteral("gone"))
            << makeSource(QStringLiteral("videos/c.avi"));
    const QString folder = dir->filePath(deleted);
    if (!whileItConverts) {
        QVERIFY(QDir(folder).removeRecursively());
        QFile(go).open(QIODevice::WriteOnly);
    }
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    if (whileItConverts) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder->events.contains(QStringLiteral("takenUp:1")), 60000);
        if (const auto *oneAtATime = qobject_cast<OneAtATimeRun *>(batch.get()))
            QTRY_VERIFY_WITH_TIMEOUT(oneAtATime->commandRunner().isRunning(), 60000);
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QDir(folder).removeRecursively());
        QFile(go).open(QIODevice::WriteOnly);
    }
    QVERIFY(finished.size() == 1 || finished.wait(60000));

    QCOMPARE(waiting.size(), 0);
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), inProgressMark(sources.at(1)),
                          doneMark(sources.at(2))}));
    const QString report = recorder->outcomes.constLast().finalText;
    QVERIFY2(report.contains(folderDeletedReport(sources.at(1), folder)), qPrintable(report));
    QCOMPARE(folderDeletedReport(sources.at(1), folder).trimmed(),
             u'\'' + sources.at(1) + QStringLiteral("': not converted: its folder ") + folder +
                 QStringLiteral(" was deleted."));
    const std::optional<EntryOutcome> &outcome = app->theFiles.at(1).outcome;
    QCOMPARE(app->theFiles.at(1).state, BatchEntry::State::Failed);
    QVERIFY(outcome);
    QCOMPARE(outcome->reason, QStringLiteral("not converted: its folder ") + folder +
                                  QStringLiteral(" was deleted."));
    for (const int converted : {0, 2})
        QVERIFY(
            contentOf(outputOf(sources.at(converted))).contains(sources.at(converted).toUtf8()));
}

void TestBatchWaits::stopWhileWaiting_data()
{
    addPlaces();
}

void TestBatchWaits::stopWhileWaiting()
{
    const QString notBound = bindThreeSources();
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    makeRun();
    // A try that a wait cost counts: the one try again that the program offers at first.
    choices.triesAgain = 1;
    const BatchList before = app->theFiles;
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    unmountDuringTheSecondFile();
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);

    batch->stop();
    // No folder came back, and the run has ended all the same.
    QVERIFY(finished.size() == 1 || finished.wait(60000));
    QVERIFY(!batch->isWaiting());
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QVERIFY(recorder->outcomes.constLast().stopped);
    // The files that waited are as they were, for the next Process.
    QCOMPARE(app->theFiles.at(0).shownText(), doneMark(sources.at(0)));
    QCOMPARE(app->theFiles.at(1), before.at(1));
    QCOMPARE(app->theFiles.at(2), before.at(2));
}

void TestBatchWaits::failureWithEveryFolderThereStaysAFailure_data()
{
    addPlaces();
}

void TestBatchWaits::failureWithEveryFolderThereStaysAFailure()
{
    makeRun();
    // The source is gone, but its folder and the output's are there: a failure of its own.
    const QString source = makeSource(QStringLiteral("videos/gone-late.avi"));
    QVERIFY(QFile::remove(source));
    QFile(go).open(QIODevice::WriteOnly);
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);

    QCOMPARE(runToItsEnd(*batch, *app, *recorder), QString());

    QCOMPARE(waiting.size(), 0);
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
    QCOMPARE(app->theFiles.shownTexts(), QStringList{inProgressMark(source)});
}

void TestBatchWaits::failureThatMayPassIsTriedAgain_data()
{
    QTest::addColumn<bool>("filesAtOnce");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("triesAgain");
    QTest::addColumn<int>("triedAgain");
    QTest::addColumn<bool>("converts");
    for (const auto &[filesAtOnce, place] :
         {std::pair{false, "one at a time"}, {true, "2 at once"}}) {
        QTest::addRow("%s, killed once, tried once more", place) << filesAtOnce << "killonce"
                                                                 << "clip.avi" << 1 << 1 << true;
        QTest::addRow("%s, killed once, no tries", place) << filesAtOnce << "killonce"
                                                          << "clip.avi" << 0 << 0 << false;
        QTest::addRow("%s, killed every time, two tries and no more", place)
            << filesAtOnce << "killgroup"
            << "clip.avi" << 2 << 2 << false;
        QTest::addRow("%s, a source it cannot read is not tried again", place)
            << filesAtOnce << "write"
            << "fail.avi" << 3 << 0 << false;
    }
}

void TestBatchWaits::failureThatMayPassIsTriedAgain()
{
    QFETCH(QString, mode);
    QFETCH(QString, name);
    QFETCH(int, triesAgain);
    QFETCH(int, triedAgain);
    QFETCH(bool, converts);
    makeRun();
    app->thePreset = mode;
    choices.triesAgain = triesAgain;
    const QString once = dir->filePath(QStringLiteral("killed once"));
    qputenv("FAKECONVERTER_ONCE", QFile::encodeName(once));
    const auto onceAsItWas = qScopeGuard([] { qunsetenv("FAKECONVERTER_ONCE"); });
    const QString source = makeSource(QStringLiteral("videos/") + name);

    QCOMPARE(runToItsEnd(*batch, *app, *recorder), QString());

    const QString report = recorder->outcomes.constLast().finalText;
    QCOMPARE(report.count(QStringLiteral("tried again")), triedAgain);
    // Each try names the reason of the one before.
    for (int next = 2; next <= triedAgain + 1; ++next)
        QVERIFY2(report.contains(triedAgainReport(source, next, failureReason(-9, {}))),
                 qPrintable(report));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, converts ? 0 : 1);
    QCOMPARE(app->theFiles.shownTexts(),
             QStringList{converts ? doneMark(source) : inProgressMark(source)});
    if (converts)
        QVERIFY2(contentOf(outputOf(source)).contains(source.toUtf8()), qPrintable(source));
}

void TestBatchWaits::converterKilledBySignalIsTriedAgain_data()
{
    QTest::addColumn<bool>("filesAtOnce");
    QTest::addColumn<int>("signalNumber");
    for (const auto &[filesAtOnce, place] :
         {std::pair{false, "one at a time"}, {true, "2 at once"}})
        for (const int signalNumber : {SIGKILL, SIGSEGV})
            QTest::addRow("%s, SIG%s", place, sigabbrev_np(signalNumber))
                << filesAtOnce << signalNumber;
}

// The real HandBrakeCLI dies under its shell, as by the kernel's out-of-memory killer or a crash:
// the shell lives on and tells the signal as 128 + n, and the file is tried again.
void TestBatchWaits::converterKilledBySignalIsTriedAgain()
{
    QFETCH(int, signalNumber);
    const QString source = dir->filePath(QStringLiteral("videos/killed.avi"));
    const QString made = MediaTools::makeClip(source, 40, QStringLiteral("640x480"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    app->theFiles << makeFileEntry(source);
    app->theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app->thePreset = QStringLiteral("Very Fast 480p30");
    choices.triesAgain = 1;
    makeRun();
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    // Only the converter, once it converts: not its shell, not its process group.
    QList<qint64> converter;
    QVERIFY(QTest::qWaitFor(
        [&] {
            converter =
                Processes::livingProgramIdsMentioning(QStringLiteral("HandBrakeCLI"), source);
            return converter.size() == 1 && Processes::statOf(converter.constFirst()).cpuTicks > 0;
        },
        60000));
    QCOMPARE(::kill(pid_t(converter.constFirst()), signalNumber), 0);
    QVERIFY(finished.size() == 1 || finished.wait(120000));

    const QString report = recorder->outcomes.constLast().finalText;
    const QString reason = QStringLiteral("killed by signal ") + QString::number(signalNumber) +
                           QStringLiteral(" (SIG") + QLatin1String(sigabbrev_np(signalNumber)) +
                           u')';
    QVERIFY2(report.contains(triedAgainReport(source, 2, reason)), qPrintable(report));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
    QVERIFY(MediaTools::probe(outputOf(source), QStringLiteral("format=format_name"))
                .contains("matroska"));
}

void TestBatchWaits::resultTooBigForItsDiskFailsOnce_data()
{
    QTest::addColumn<bool>("filesAtOnce");
    // Files that are not the run's own take this much of the disk, and the margin is small
    // enough that what the file writes and the margin are less than the whole disk.
    QTest::addColumn<int>("ballastMebibytes");
    for (const auto &[filesAtOnce, place] :
         {std::pair{false, "one at a time"}, {true, "2 at once"}}) {
        QTest::addRow("%s, more than the whole disk", place) << filesAtOnce << 0;
        QTest::addRow("%s, more than the disk has beside other files", place) << filesAtOnce << 40;
    }
}

// The result of one file is bigger than its disk can hold: its own half result, which filled the
// disk, is no reason to wait, and the file fails with that reason while the others convert.
void TestBatchWaits::resultTooBigForItsDiskFailsOnce()
{
    QFETCH(bool, filesAtOnce);
    QFETCH(int, ballastMebibytes);
    makeRun();
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString notMounted = TestFiles::mountSmallFileSystem(out, QStringLiteral("80m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mounted << out;
    if (ballastMebibytes > 0) {
        QVERIFY(TestFiles::writeBallast(out + QStringLiteral("/ballast"), ballastMebibytes));
        batch->setRoomMargin(1024 * 1024);
    }
    choices.triesAgain = 1;
    const QString runs = dir->filePath(QStringLiteral("runs"));
    qputenv("FAKECONVERTER_RUNS", QFile::encodeName(runs));
    const auto runsAsItWas = qScopeGuard([] { qunsetenv("FAKECONVERTER_RUNS"); });
    sources << makeSource(QStringLiteral("videos/a.avi"))
            << makeSource(QStringLiteral("videos/huge.avi"))
            << makeSource(QStringLiteral("videos/b.avi"));

    QCOMPARE(runToItsEnd(*batch, *app, *recorder), QString());

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), inProgressMark(sources.at(1)),
                          doneMark(sources.at(2))}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
    // Once, or where another file of the run was on the disk as it filled, once more at most.
    const qsizetype runsOfIt = contentOf(runs).count(sources.at(1).toUtf8() + '\n');
    QVERIFY2(runsOfIt == 1 || (filesAtOnce && runsOfIt == 2),
             qPrintable(QString::number(runsOfIt)));
    QVERIFY(!QFileInfo::exists(outputOf(sources.at(1))));
    const QString report = recorder->outcomes.constLast().finalText;
    const QRegularExpressionMatch wrote =
        QRegularExpression(QStringLiteral("wrote (\\d+) bytes")).match(report);
    QVERIFY2(wrote.hasMatch(), qPrintable(report));
    const std::optional<qint64> inAll = FolderPresence::bytesInAll(out);
    QVERIFY(inAll);
    const QString reason = QStringLiteral("needs more room than the disk has: ") +
                           QLocale().formattedDataSize(wrote.captured(1).toLongLong()) +
                           QStringLiteral(" written, ") + QLocale().formattedDataSize(*inAll) +
                           QStringLiteral(" in all.");
    QVERIFY2(report.contains(u'\'' + sources.at(1) + QStringLiteral("': not converted: ") + reason),
             qPrintable(report));
    for (const int file : {0, 2})
        QVERIFY(contentOf(outputOf(sources.at(file))).contains(sources.at(file).toUtf8()));
}

// Two at once: one file fills the disk while another one's result, which stays, is written
// beside it. It waits for no room that the other holds, and fails with the plain reason once
// the other's result has stayed.
void TestBatchWaits::resultTooBigBesideAResultThatStays()
{
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString notMounted = TestFiles::mountSmallFileSystem(out, QStringLiteral("80m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mounted << out;
    auto parallel = std::make_unique<ParallelBatchRun>(*app, choices);
    parallel->setJobCount(2);
    batch = std::move(parallel);
    batch->setWaitInterval(20);
    batch->setRoomMargin(1024 * 1024);
    recorder = std::make_unique<RunRecorder>(*batch, *app);
    choices.triesAgain = 1;
    const QString runs = dir->filePath(QStringLiteral("runs"));
    qputenv("FAKECONVERTER_RUNS", QFile::encodeName(runs));
    const auto runsAsItWas = qScopeGuard([] { qunsetenv("FAKECONVERTER_RUNS"); });
    sources << makeSource(QStringLiteral("videos/big-late.avi"))
            << makeSource(QStringLiteral("videos/huge.avi"));
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    // The file has filled the disk and failed, and what it wrote is gone; then the other one
    // ends, and its result stays.
    QTRY_VERIFY_WITH_TIMEOUT(contentOf(runs).contains(sources.at(1).toUtf8()) &&
                                 Processes::livingProcessesMentioning(sources.at(1)).isEmpty() &&
                                 QStorageInfo(out).bytesAvailable() > 10 * 1024 * 1024,
                             60000);
    QFile(go).open(QIODevice::WriteOnly);
    QVERIFY(finished.size() == 1 || finished.wait(60000));

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), inProgressMark(sources.at(1))}));
    // Once, or once more when its failure was read while the other file was still under way.
    const qsizetype runsOfIt = contentOf(runs).count(sources.at(1).toUtf8() + '\n');
    QVERIFY2(runsOfIt == 1 || runsOfIt == 2, qPrintable(QString::number(runsOfIt)));
    const QString report = recorder->outcomes.constLast().finalText;
    QVERIFY2(
        report.contains(u'\'' + sources.at(1) +
                        QStringLiteral("': not converted: needs more room than the disk has: ")),
        qPrintable(report));
}

void TestBatchWaits::realResultTooBigForItsDiskFailsOnce_data()
{
    addPlaces();
}

// The real HandBrakeCLI converts a clip of noise at a high bit rate onto a disk of 16 MiB, which
// its result does not fit, beside a clip whose result does.
void TestBatchWaits::realResultTooBigForItsDiskFailsOnce()
{
    makeRun();
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString notMounted = TestFiles::mountSmallFileSystem(out, QStringLiteral("16m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mounted << out;
    // The margin that a real disk needs would not leave this one room for any file.
    batch->setRoomMargin(1024 * 1024);
    choices.triesAgain = 1;
    app->theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app->thePreset = QStringLiteral("Production Max");
    const QString noise = dir->filePath(QStringLiteral("videos/noise.avi"));
    const QString clip = dir->filePath(QStringLiteral("videos/clip.avi"));
    for (const QString &made : {MediaTools::makeNoiseClip(noise, 8), MediaTools::makeClip(clip, 1)})
        QVERIFY2(made.isEmpty(), qPrintable(made));
    app->theFiles << makeFileEntry(noise) << makeFileEntry(clip);

    QCOMPARE(runToItsEnd(*batch, *app, *recorder), QString());

    QCOMPARE(app->theFiles.shownTexts(), (QStringList{inProgressMark(noise), doneMark(clip)}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
    const QString report = recorder->outcomes.constLast().finalText;
    QVERIFY2(report.contains(u'\'' + noise +
                             QStringLiteral("': not converted: needs more room than "
                                            "the disk has: ")),
             qPrintable(report.left(2000)));
    QVERIFY2(report.contains(QLocale().formattedDataSize(*FolderPresence::bytesInAll(out)) +
                             QStringLiteral(" in all.\r")),
             qPrintable(report.left(2000)));
    QVERIFY(!QFileInfo::exists(outputOf(noise)));
    QVERIFY(MediaTools::probe(outputOf(clip), QStringLiteral("format=format_name"))
                .contains("matroska"));
}

void TestBatchWaits::failuresWhileWaitingCountAsTries_data()
{
    QTest::addColumn<bool>("filesAtOnce");
    QTest::addColumn<int>("triesAgain");
    for (const auto &[filesAtOnce, place] :
         {std::pair{false, "one at a time"}, {true, "2 at once"}}) {
        QTest::addRow("%s, never tried again", place) << filesAtOnce << 0;
        QTest::addRow("%s, tried again once", place) << filesAtOnce << 1;
    }
}

// The sources' share drops during every try of a file: each try that a wait cost counts, and the
// file runs no more than once plus the tries again.
void TestBatchWaits::failuresWhileWaitingCountAsTries()
{
    QFETCH(int, triesAgain);
    const QString notBound = bindThreeSources();
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    // The first file converts; the second is the one whose share drops.
    app->theFiles.removeLast();
    makeRun();
    choices.triesAgain = triesAgain;
    const QString runs = dir->filePath(QStringLiteral("runs"));
    qputenv("FAKECONVERTER_RUNS", QFile::encodeName(runs));
    const auto runsAsItWas = qScopeGuard([] { qunsetenv("FAKECONVERTER_RUNS"); });
    const QByteArray second = sources.at(1).toUtf8() + '\n';
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(recorder->events.contains(QStringLiteral("fileEnded:0")), 60000);
    for (int run = 1; run <= triesAgain + 1; ++run) {
        // The second file's try runs, the share drops under it, and it fails.
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(runs).count(second) == run, 60000);
        unmountSources();
        QFile(go).open(QIODevice::WriteOnly);
        if (run > triesAgain)
            break;
        // With a try left, the run waits for the share and tries the file again.
        QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);
        QVERIFY(QFile::remove(go));
        bindSourcesAgain();
    }
    QVERIFY(finished.size() == 1 || finished.wait(60000));

    QCOMPARE(contentOf(runs).count(second), triesAgain + 1);
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), inProgressMark(sources.at(1))}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
}

QTEST_GUILESS_MAIN(TestBatchWaits)
#include "tst_batchwaits.moc"
