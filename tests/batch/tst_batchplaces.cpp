// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/commandreport.h"
#include "batch/report/filereport.h"
#include "batch/report/runlines.h"
#include "batch/result/conversioncheck.h"
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/fileentry.h"
#include "core/fileidentity.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "runfixture.h"

#include "mediatools.h"
#include "processes.h"
#include "testfiles.h"
#include "workerhosts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

// One table of cases that every place where a batch runs must pass alike: this computer one
// file at a time, several files at once, and other computers (SSH worker hosts made on this
// machine, with copying). The stand-in converter's behaviour is chosen by the preset name; the
// cases about what a result must be before it reaches its name use the real HandBrakeCLI on
// clips that ffmpeg makes.
class TestBatchPlaces : public QObject, private RunFixture
{
    Q_OBJECT

public:
    enum class Place
    {
        OneAtATime,
        FilesAtOnce,
        OtherComputers
    };
    Q_ENUM(Place)
    enum class Case
    {
        AwkwardNames,
        Refusals,
        Subfolders,
        FailingFile,
        EmptyOutput,
        Stop,
        CloseDuringRun,
        RunDestroyed,
        StopDuringUsersProgram,
        LowPriority,
        PauseAndStop,
        ExistingSkipped,
        ExistingReplaced,
        ExistingKeptBoth,
        SharedOutputNames,
        TruncatedSource,
        FullDisk,
        Corpus,
        Subtitles,
        SourceSavedOver,
        CardSwapped,
        ShareMountedAgain,
        SubtitlesLeftOut,
        SubtitlesInUtf16,
        SubtitleSwappedDuringTheRun
    };
    Q_ENUM(Case)

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void sameOutcomeEverywhere_data();
    void sameOutcomeEverywhere();

private:
    void makeRun(Place place);
    QString run();
    QStringList converterProcesses() const;
    void awkwardNames();
    void refusals();
    void subfolders();
    void failingFile(Place place);
    void emptyOutput();
    void endedUnderWay(Case how);
    void stopDuringUsersProgram();
    void lowPriority();
    void pauseAndStop(Place place);
    // Whether every process of the converter is stopped (SIGSTOP), or none is.
    bool convertersHeld(bool held) const;
    void useHandBrake();
    QString addClip(const QString &relativePath, int seconds, const QString &frameSize = "160x120");
    QStringList outputFolderState() const;
    void existingOutputs(ExistingOutput how);
    void sharedOutputNames();
    void truncatedSource();
    void fullDisk();
    void corpus();
    void subtitles(Place place);
    // A real conversion held while the file at its source's path is replaced; the source was
    // to go to the trash.
    void sourceReplacedDuringConversion(Case how);
    void shareMountedAgain();
    void subtitlesLeftOut();
    void subtitlesInUtf16();
    void subtitleSwappedDuringTheRun(Place place);
    // Writes a file of this content under videos/.
    bool writeVideosFile(const QString &name, const QByteArray &content);
    // Everything in the work folders of the workers, worker by worker.
    QStringList workerFolders() const;

    QString tool;
    QTemporaryDir home;
    QTemporaryDir corpusFolder;
    QList<MediaTools::CorpusFile> corpusFiles;
    std::unique_ptr<WorkerHosts> workers;
    std::unique_ptr<BatchRun> batch;
    std::unique_ptr<RunRecorder> recorder;
    // The file systems that the case mounted.
    QStringList mountPoints;
};

using TestFiles::contentOf;
using namespace BatchReport;
using namespace ConversionVerdict;

void TestBatchPlaces::initTestCase()
{
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty(),
             "GNU parallel is not installed");
    QVERIFY(home.isValid());
    // A copy of its own, so that the processes of this test are told from any other's.
    tool = home.filePath(QStringLiteral("converter"));
    QVERIFY(QFile::copy(path, tool));
    QVERIFY(QFile::setPermissions(tool, QFile::permissions(path)));
    QVERIFY(corpusFolder.isValid());
    QString corpusError;
    corpusFiles = MediaTools::makeCorpus(corpusFolder.path(), &corpusError);
    QVERIFY2(corpusError.isEmpty(), qPrintable(corpusError));
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("PARALLEL_HOME");
    workers = std::make_unique<WorkerHosts>(2);
    if (workers->ok())
        qputenv("PATH", (workers->binFolder() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    else
        QVERIFY2(!workers->skipReason().isEmpty(), qPrintable(workers->error()));
}

void TestBatchPlaces::cleanupTestCase()
{
    workers.reset();
}

void TestBatchPlaces::init()
{
    recorder.reset();
    batch.reset();
    QVERIFY(makeFixture(ToolCommand(tool)));
}

void TestBatchPlaces::cleanup()
{
    // Whatever the case did, nothing of its run is left: no process, no working files.
    recorder.reset();
    batch.reset();
    for (auto folder = mountPoints.crbegin(); folder != mountPoints.crend(); ++folder)
        QProcess::execute(QStringLiteral("umount"), {*folder});
    mountPoints.clear();
    qunsetenv("FAKECONVERTER_SCAN_WAIT_FOR");
    QCOMPARE(converterProcesses(), QStringList());
    if (dir)
        QCOMPARE(Processes::livingProcessesMentioning(dir->path()), QStringList());
    QCOMPARE(QDir(ParallelBatchRun::cacheFolder())
                 .entryList({QStringLiteral("run-*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void TestBatchPlaces::makeRun(Place place)
{
    if (place == Place::OneAtATime) {
        batch = std::make_unique<OneAtATimeRun>(*app, choices);
    } else {
        auto parallel = std::make_unique<ParallelBatchRun>(*app, choices);
        if (place == Place::FilesAtOnce)
            parallel->setJobCount(2);
        else
            parallel->setTarget({1, workers->loginFile(), WorkerStorage::Copying});
        batch = std::move(parallel);
    }
    recorder = std::make_unique<RunRecorder>(*batch, *app);
}

QString TestBatchPlaces::run()
{
    return runToItsEnd(*batch, *app, *recorder);
}

QStringList TestBatchPlaces::converterProcesses() const
{
    return Processes::livingProcessesMentioning(tool);
}

void TestBatchPlaces::sameOutcomeEverywhere_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<Case>("which");
    const QList<std::pair<Place, const char *>> places{{Place::OneAtATime, "one at a time"},
                                                       {Place::FilesAtOnce, "2 files at once"},
                                                       {Place::OtherComputers, "other computers"}};
    const QList<std::pair<Case, const char *>> cases{
        {Case::AwkwardNames, "awkward names"},
        {Case::Refusals, "refusals"},
        {Case::Subfolders, "outputs in the sources' subfolders"},
        {Case::FailingFile, "a failing file"},
        {Case::EmptyOutput, "exit 0 with an empty output"},
        {Case::Stop, "Stop"},
        {Case::CloseDuringRun, "close during a run"},
        {Case::RunDestroyed, "run destroyed"},
        {Case::StopDuringUsersProgram, "Stop while the user's program after a file runs"},
        {Case::LowPriority, "low priority"},
        {Case::PauseAndStop, "pause, resume, pause and stop"},
        {Case::ExistingSkipped, "existing output skipped"},
        {Case::ExistingReplaced, "existing output replaced"},
        {Case::ExistingKeptBoth, "existing output kept beside"},
        {Case::SharedOutputNames, "sources that share an output name, one of them broken"},
        {Case::TruncatedSource, "truncated source"},
        {Case::FullDisk, "full disk"},
        {Case::Corpus, "real-shaped films, sources to the trash"},
        {Case::Subtitles, "subtitle files beside the sources"},
        {Case::SourceSavedOver, "source saved over during its conversion, sources to the trash"},
        {Case::CardSwapped, "card swapped for another during the conversion, to the trash"},
        {Case::ShareMountedAgain, "share mounted again before the check, to the trash"},
        {Case::SubtitlesLeftOut, "subtitles that are no files, a link or too large left out"},
        {Case::SubtitlesInUtf16, "subtitles in UTF-16"},
        {Case::SubtitleSwappedDuringTheRun, "a subtitle swapped for a named pipe during the run"}};
    for (const auto &[place, placeName] : places)
        for (const auto &[which, caseName] : cases)
            QTest::addRow("%s, %s", placeName, caseName) << place << which;
}

void TestBatchPlaces::sameOutcomeEverywhere()
{
    QFETCH(Place, place);
    QFETCH(Case, which);
    if (place == Place::OtherComputers && !workers->ok())
        QSKIP(qPrintable(workers->skipReason()));
    makeRun(place);
    switch (which) {
    case Case::AwkwardNames:
        awkwardNames();
        return;
    case Case::Refusals:
        refusals();
        return;
    case Case::Subfolders:
        subfolders();
        return;
    case Case::FailingFile:
        failingFile(place);
        return;
    case Case::EmptyOutput:
        emptyOutput();
        return;
    case Case::Stop:
    case Case::CloseDuringRun:
    case Case::RunDestroyed:
        endedUnderWay(which);
        return;
    case Case::StopDuringUsersProgram:
        stopDuringUsersProgram();
        return;
    case Case::LowPriority:
        lowPriority();
        return;
    case Case::PauseAndStop:
        pauseAndStop(place);
        return;
    case Case::ExistingSkipped:
        existingOutputs(ExistingOutput::Skip);
        return;
    case Case::ExistingReplaced:
        existingOutputs(ExistingOutput::Replace);
        return;
    case Case::ExistingKeptBoth:
        existingOutputs(ExistingOutput::KeepBoth);
        return;
    case Case::SharedOutputNames:
        sharedOutputNames();
        return;
    case Case::TruncatedSource:
        truncatedSource();
        return;
    case Case::FullDisk:
        fullDisk();
        return;
    case Case::Corpus:
        corpus();
        return;
    case Case::Subtitles:
        subtitles(place);
        return;
    case Case::SourceSavedOver:
    case Case::CardSwapped:
        sourceReplacedDuringConversion(which);
        return;
    case Case::ShareMountedAgain:
        shareMountedAgain();
        return;
    case Case::SubtitlesLeftOut:
        subtitlesLeftOut();
        return;
    case Case::SubtitlesInUtf16:
        subtitlesInUtf16();
        return;
    case Case::SubtitleSwappedDuringTheRun:
        subtitleSwappedDuringTheRun(place);
        return;
    }
}

void TestBatchPlaces::awkwardNames()
{
    QStringList sources;
    for (const auto &[row, name] : TestFiles::awkwardFileNames())
        sources << makeSource(QStringLiteral("videos/") + name);
    QCOMPARE(run(), QString());
    QCOMPARE(recorder->lastStatus(), finishedText(sources.size()));
    for (int entry = 0; entry < sources.size(); ++entry) {
        QCOMPARE(app->theFiles.at(entry).shownText(), doneMark(sources.at(entry)));
        // The converter wrote its arguments one a line: the names arrived whole.
        const QStringList arguments =
            QString::fromUtf8(contentOf(outputOf(sources.at(entry)))).split(u'\n');
        const QString sourceName = QFileInfo(sources.at(entry)).fileName();
        QCOMPARE(QFileInfo(arguments.value(arguments.indexOf("-i") + 1)).fileName(), sourceName);
        QCOMPARE(QFileInfo(arguments.value(arguments.indexOf("-o") + 1)).fileName(),
                 QFileInfo(outputOf(sources.at(entry))).fileName());
    }
}

void TestBatchPlaces::refusals()
{
    const QStringList sources{
        makeSource(QStringLiteral("videos/a.avi")),
        // The same source listed a second time: it is converted once.
        makeSource(QStringLiteral("videos/a.avi")),
        // Became a named pipe after it was added: the converter would wait on it forever.
        makeSource(QStringLiteral("videos/b_fifo.avi")),
        // Would write out/c.mkv, the next file's source.
        makeSource(QStringLiteral("videos/c.avi")),
        // Would write itself.
        makeSource(QStringLiteral("out/c.mkv")),
    };
    QVERIFY(QFile::remove(sources.at(2)));
    QCOMPARE(::mkfifo(QFile::encodeName(sources.at(2)).constData(), 0600), 0);
    QCOMPARE(run(), QString());

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), inProgressMark(sources.at(1)),
                          inProgressMark(sources.at(2)), inProgressMark(sources.at(3)),
                          inProgressMark(sources.at(4))}));
    // More than a few failures: a first line counts them by reason.
    QCOMPARE(recorder->lastMessage(),
             failureCountReport({outputCollisionReason(), fileKindReason(FileKind::Pipe),
                                 outputIsSourceReason(), App::ltErrSameFile()}) +
                 outputCollisionReport(sources.at(1), outputOf("a.avi")) +
                 notAFileReport(sources.at(2), FileKind::Pipe) +
                 outputIsSourceReport(sources.at(3), sources.at(4)) +
                 sameFileReport(sources.at(4)));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 4);
    QCOMPARE(contentOf(sources.at(4)), QByteArray("source"));
    // The converter wrote its arguments, which name the source (a copy of it on other computers).
    QVERIFY(contentOf(outputOf("a.avi")).contains("a.avi\n"));
    // Every file, refused or not, was taken up and ended.
    QStringList taken = recorder->argumentsOf(QStringLiteral("takenUp"));
    taken.sort();
    QCOMPARE(taken, (QStringList{"0", "1", "2", "3", "4"}));
    QStringList ended = recorder->argumentsOf(QStringLiteral("fileEnded"));
    ended.sort();
    QCOMPARE(ended, (QStringList{"0", "1", "2", "3", "4"}));
}

void TestBatchPlaces::subfolders()
{
    const QStringList sources{
        // One name in two subfolders: no collision.
        makeSource(QStringLiteral("videos/2019/clip.avi"), "source", QStringLiteral("2019")),
        makeSource(QStringLiteral("videos/2020/clip.avi"), "source", QStringLiteral("2020")),
        // Shares the name out/2019/clip.mkv: takes the next one.
        makeSource(QStringLiteral("videos/2019/clip.mp4"), "source", QStringLiteral("2019")),
        // Would write out/old/d.mkv, the next file's source.
        makeSource(QStringLiteral("videos/old/d.avi"), "source", QStringLiteral("old")),
        // Would write itself.
        makeSource(QStringLiteral("out/old/d.mkv"), "source", QStringLiteral("old")),
        // A folder of blanks and quotes, made for the output.
        makeSource(QStringLiteral("videos/it's a & b/deep/e.avi"), "source",
                   QStringLiteral("it's a & b/deep")),
    };
    QCOMPARE(run(), QString());

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1)), doneMark(sources.at(2)),
                          inProgressMark(sources.at(3)), inProgressMark(sources.at(4)),
                          doneMark(sources.at(5))}));
    const QString renamed = dir->filePath(QStringLiteral("out/2019/clip (2).mkv"));
    // The lines of the files that are refused as they are planned come first where the whole
    // run is planned at once.
    QStringList reportLines = recorder->lastMessage().split(u'\r', Qt::SkipEmptyParts);
    reportLines.sort();
    QStringList expectedLines =
        (outputRenamedReport(sources.at(2), renamed, outputOf("clip.avi", "2019")) +
         outputIsSourceReport(sources.at(3), sources.at(4)) + sameFileReport(sources.at(4)))
            .split(u'\r', Qt::SkipEmptyParts);
    expectedLines.sort();
    QCOMPARE(reportLines, expectedLines);
    QCOMPARE(contentOf(sources.at(4)), QByteArray("source"));
    // Each output is at its source's place below the output folder, and came from that source.
    for (const auto &[entry, output] :
         {std::pair{0, outputOf("clip.avi", "2019")}, std::pair{1, outputOf("clip.avi", "2020")},
          std::pair{2, renamed}, std::pair{5, outputOf("e.avi", "it's a & b/deep")}}) {
        QVERIFY2(QFileInfo::exists(output), qPrintable(output));
        const QStringList arguments = QString::fromUtf8(contentOf(output)).split(u'\n');
        QCOMPARE(QFileInfo(arguments.value(arguments.indexOf("-i") + 1)).fileName(),
                 QFileInfo(sources.at(entry)).fileName());
    }
    QCOMPARE(QDir(dir->filePath("out")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{"2019", "2020", "it's a & b", "old"}));
}

void TestBatchPlaces::failingFile(Place place)
{
    const QStringList sources{makeSource(QStringLiteral("videos/one.avi")),
                              makeSource(QStringLiteral("videos/fail.avi")),
                              makeSource(QStringLiteral("videos/three.avi"))};
    QCOMPARE(run(), QString());

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), inProgressMark(sources.at(1)),
                          doneMark(sources.at(2))}));
    QVERIFY(!QFileInfo::exists(outputOf("fail.avi")));
    const QString report = recorder->lastMessage();
    const QString failure =
        failureReport(sources.at(1), 1, QStringLiteral("cannot read the source\n"));
    if (place == Place::OtherComputers) {
        // After the converter's own output come rsync's words on the missing output, and the
        // computer that ran it.
        QVERIFY2(report.startsWith(failure.chopped(1)), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("This file ran on worker")), qPrintable(report));
    } else {
        QCOMPARE(report, failure);
    }
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
}

void TestBatchPlaces::emptyOutput()
{
    app->thePreset = QStringLiteral("empty");
    const QString source = makeSource(QStringLiteral("videos/movie.avi"));
    QCOMPARE(run(), QString());

    QCOMPARE(app->theFiles.shownTexts(), QStringList{inProgressMark(source)});
    QVERIFY2(recorder->lastMessage().startsWith(
                 missingOutputReport(source, OutputCheck::Empty, {}).section(u'\r', 0, 0)),
             qPrintable(recorder->lastMessage()));
    QVERIFY(!QFileInfo::exists(outputOf("movie.avi")));
}

void TestBatchPlaces::endedUnderWay(Case how)
{
    app->thePreset = QStringLiteral("hang");
    const QStringList sources{makeSource(QStringLiteral("videos/first.avi")),
                              makeSource(QStringLiteral("videos/second.avi")),
                              makeSource(QStringLiteral("videos/third.avi"))};
    const BatchList before = app->theFiles;
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    // The first file's converter runs (and ignores SIGTERM in a child of its own).
    QTRY_VERIFY_WITH_TIMEOUT(!converterProcesses().isEmpty(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->argumentsOf(QStringLiteral("takenUp")).isEmpty(), 60000);

    if (how == Case::RunDestroyed) {
        // As when the program ends in the middle: nothing outlives the run object.
        recorder.reset();
        batch.reset();
        QCOMPARE(converterProcesses(), QStringList());
    } else {
        if (how == Case::Stop)
            batch->stop();
        else
            batch->abort();
        QVERIFY(finished.size() == 1 || finished.wait(60000));
        QCOMPARE(finished.size(), 1);
        QVERIFY(!app->isProcessing);
        QVERIFY(app->cleanList);
        QCOMPARE(converterProcesses(), QStringList());
        if (how == Case::Stop) {
            QCOMPARE(recorder->outcomes.size(), 1);
            QCOMPARE(recorder->lastMessage(), stoppedReport());
        } else {
            QCOMPARE(recorder->outcomes.size(), 0);
        }
        // A Stop gives the files that it ended their entries back; as the program closes they
        // keep the in-progress mark (the kept batch holds them as not done). The others are as
        // they were.
        const QStringList taken = recorder->argumentsOf(QStringLiteral("takenUp"));
        for (int entry = 0; entry < sources.size(); ++entry)
            QCOMPARE(app->theFiles.at(entry).shownText(),
                     how == Case::CloseDuringRun && taken.contains(QString::number(entry))
                         ? inProgressMark(sources.at(entry))
                         : before.at(entry).shownText());
    }
    // Nothing half written stays under an output's name.
    for (const QString &source : sources)
        QVERIFY2(!QFileInfo::exists(outputOf(source)), qPrintable(outputOf(source)));
}

void TestBatchPlaces::stopDuringUsersProgram()
{
    // After each file a program that never ends, with work in process groups of its own, and
    // after the batch another; each writes down what it was told as it starts. Wherever the batch
    // runs, they run on this computer.
    const QString marker =
        QStringLiteral("3600.") + QString::number(QRandomGenerator::global()->bounded(1000000));
    const QString log = dir->filePath(QStringLiteral("started"));
    choices.afterEachFile = {QStringLiteral("/bin/bash"), Processes::leavingItsGroup(marker, log)};
    choices.afterBatch = {QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"),
                           QStringLiteral("echo \"batch $1\" >> \"$0\"; exec sleep ") + marker,
                           log}};
    const QStringList sources{makeSource(QStringLiteral("videos/a.avi")),
                              makeSource(QStringLiteral("videos/b.avi"))};
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    // Both files are converted: the program of the first to end runs, the other's waits for it.
    QTRY_COMPARE_WITH_TIMEOUT(recorder->argumentsOf(QStringLiteral("fileEnded")).size(), 2, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(
        Processes::livingProgramIdsMentioning(QStringLiteral("sleep"), marker).size(), 2, 60000);
    const QStringList started = QString::fromUtf8(contentOf(log)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(started.size(), 1);
    const QString first = started.constFirst();
    QVERIFY(sources.contains(first));
    const QString other = sources.at(1 - sources.indexOf(first));

    batch->stop();

    // The run ends after the Stop's grace, far within the programs' time limit, and nothing of
    // either program is left.
    QVERIFY(finished.size() == 1 || finished.wait(120000));
    QCOMPARE(Processes::livingProcessesMentioning(marker), QStringList());
    // The waiting program never started; the batch's was told of the Stop.
    QCOMPARE(QString::fromUtf8(contentOf(log)), first + QStringLiteral("\nbatch stopped\n"));
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1))}));
    QCOMPARE(recorder->outcomes.size(), 1);
    QVERIFY(recorder->outcomes.constLast().stopped);
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(recorder->lastMessage(), commandFailedReport(other, commandNotRunAfterStop(), {}) +
                                          commandFailedReport(first, commandEndedByStop(), {}) +
                                          stoppedReport() +
                                          commandFailedReport({}, commandEndedByStop(), {}));
}

void TestBatchPlaces::lowPriority()
{
    app->thePreset = QStringLiteral("hang");
    choices.lowPriority = true;
    makeSource(QStringLiteral("videos/slow.avi"));
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    const QString converterName = QFileInfo(tool).fileName();
    QTRY_VERIFY_WITH_TIMEOUT(!Processes::livingProgramIdsMentioning(converterName, tool).isEmpty(),
                             60000);

    // The converter and the grandchild that it started.
    for (const qint64 pid : Processes::livingProgramIdsMentioning(converterName, tool)) {
        QCOMPARE(Processes::statOf(pid).nice, 10);
        QCOMPARE(Processes::ioClassOf(pid), 3);
    }
    batch->stop();
    QVERIFY(finished.size() == 1 || finished.wait(60000));
}

bool TestBatchPlaces::convertersHeld(bool held) const
{
    const QList<qint64> converters =
        Processes::livingProgramIdsMentioning(QFileInfo(tool).fileName(), tool);
    return !converters.isEmpty() &&
           std::all_of(converters.cbegin(), converters.cend(), [held](qint64 pid) {
               return (Processes::statOf(pid).state == 'T') == held;
           });
}

void TestBatchPlaces::pauseAndStop(Place place)
{
    app->thePreset = QStringLiteral("hang");
    const QStringList sources{makeSource(QStringLiteral("videos/first.avi")),
                              makeSource(QStringLiteral("videos/second.avi"))};
    const BatchList before = app->theFiles;
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    QSignalSpy progress(batch.get(), &BatchRun::progressChanged);
    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(!converterProcesses().isEmpty(), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 60000);
    const auto lastProgress = [&progress] {
        return progress.constLast().at(0).value<BatchProgress>();
    };

    batch->setPaused(true);
    if (place == Place::OtherComputers) {
        // The computers convert on their own: the run offers no pause and ignores it.
        QVERIFY(!lastProgress().pauseOffered);
        QVERIFY(!batch->isPaused());
        QVERIFY(convertersHeld(false));
    } else {
        QVERIFY(lastProgress().pauseOffered);
        QVERIFY(batch->isPaused());
        QVERIFY(lastProgress().paused);
        QTRY_VERIFY_WITH_TIMEOUT(convertersHeld(true), 60000);
        batch->setPaused(false);
        QVERIFY(!lastProgress().paused);
        QTRY_VERIFY_WITH_TIMEOUT(convertersHeld(false), 60000);
        batch->setPaused(true);
        QTRY_VERIFY_WITH_TIMEOUT(convertersHeld(true), 60000);
    }

    // Stop ends a held run as any other.
    batch->stop();
    QVERIFY(finished.size() == 1 || finished.wait(60000));
    QCOMPARE(recorder->lastMessage(), stoppedReport());
    QCOMPARE(converterProcesses(), QStringList());
    for (const QString &source : sources)
        QVERIFY2(!QFileInfo::exists(outputOf(source)), qPrintable(outputOf(source)));
    QCOMPARE(app->theFiles, before);
}

void TestBatchPlaces::useHandBrake()
{
    app->theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app->thePreset = QStringLiteral("Very Fast 480p30");
}

QString TestBatchPlaces::addClip(const QString &relativePath, int seconds, const QString &frameSize)
{
    const QString path = dir->filePath(relativePath);
    const QString made = MediaTools::makeClip(path, seconds, frameSize);
    if (!made.isEmpty())
        qWarning("%s", qPrintable(made));
    app->theFiles << makeFileEntry(path);
    return path;
}

QStringList TestBatchPlaces::outputFolderState() const
{
    // Every entry of out/, hidden ones too, with its size and modification time.
    QStringList state;
    const QDir out(dir->filePath(QStringLiteral("out")));
    for (const QFileInfo &entry :
         out.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        state << QStringLiteral("%1 %2 %3")
                     .arg(entry.fileName())
                     .arg(entry.size())
                     .arg(entry.lastModified().toMSecsSinceEpoch());
    return state;
}

void TestBatchPlaces::existingOutputs(ExistingOutput how)
{
    useHandBrake();
    choices.whenExists = how;
    const QString source = addClip(QStringLiteral("videos/kept.avi"), 1);
    // Photo and video libraries sort by this date.
    const QDateTime sourceDate(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(sourceDate, QFileDevice::FileModificationTime));
    }
    const QByteArray userFile("OLD USER FILE");
    {
        QFile existing(outputOf(source));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write(userFile);
    }

    QCOMPARE(run(), QString());

    const QString numbered = dir->filePath(QStringLiteral("out/kept (2).mkv"));
    if (how == ExistingOutput::Skip) {
        QCOMPARE(app->theFiles.shownTexts(), QStringList{skippedMark(source)});
        QCOMPARE(recorder->lastMessage(), skippedReport(source, outputOf(source)));
        QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    } else {
        QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
        QCOMPARE(recorder->lastStatus(), finishedText(1));
        const QString result = how == ExistingOutput::Replace ? outputOf(source) : numbered;
        QCOMPARE(MediaTools::probe(result, QStringLiteral("format=format_name")),
                 QStringLiteral("matroska,webm"));
        QCOMPARE(QFileInfo(result).lastModified().toUTC(), sourceDate);
    }
    // The user's file is byte for byte as it was, unless the user chose to replace it.
    if (how != ExistingOutput::Replace)
        QCOMPARE(contentOf(outputOf(source)), userFile);
    QCOMPARE(QFileInfo::exists(numbered), how == ExistingOutput::KeepBoth);
    // Nothing else is in the output folder: no work folder, no partial file.
    QCOMPARE(outputFolderState().size(), how == ExistingOutput::KeepBoth ? 2 : 1);

    // Process again on the same list: nothing is converted, nothing touched.
    const QStringList before = outputFolderState();
    QCOMPARE(run(), QString());
    QCOMPARE(outputFolderState(), before);
    QCOMPARE(recorder->lastStatus(), finishedText(1));
}

void TestBatchPlaces::sharedOutputNames()
{
    useHandBrake();
    // One film in three formats, which would all become out/clip.mkv; the first to take the
    // plain name is told by its length, the last one is no video at all.
    const QStringList sources{addClip(QStringLiteral("videos/clip.avi"), 1),
                              addClip(QStringLiteral("videos/clip.mp4"), 3),
                              makeSource(QStringLiteral("videos/clip.mkv"), "this is no movie")};
    QCOMPARE(run(), QString());

    const QString plain = outputOf(sources.at(0));
    const QString second = dir->filePath(QStringLiteral("out/clip (2).mkv"));
    const QString third = dir->filePath(QStringLiteral("out/clip (3).mkv"));
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1)),
                          inProgressMark(sources.at(2))}));
    QCOMPARE(qRound(MediaTools::probe(plain, QStringLiteral("format=duration")).toDouble()), 1);
    QCOMPARE(qRound(MediaTools::probe(second, QStringLiteral("format=duration")).toDouble()), 3);
    // The report says which name each later source took, and why the broken one failed.
    const QString report = recorder->lastMessage();
    const QString renamedLines = outputRenamedReport(sources.at(1), second, plain) +
                                 outputRenamedReport(sources.at(2), third, plain);
    QVERIFY2(report.startsWith(renamedLines + u'\'' + sources.at(2) + QStringLiteral("': ")),
             qPrintable(report));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
    // Nothing else is in the output folder: no work folder, no partial file.
    const QStringList state = outputFolderState();
    QCOMPARE(state.size(), 2);
    QVERIFY2(state.at(0).startsWith(QStringLiteral("clip (2).mkv ")), qPrintable(state.at(0)));
    QVERIFY2(state.at(1).startsWith(QStringLiteral("clip.mkv ")), qPrintable(state.at(1)));
}

void TestBatchPlaces::truncatedSource()
{
    useHandBrake();
    // A 20-s source whose data stops halfway: HandBrakeCLI converts the half and ends with 0.
    const QString whole = dir->filePath(QStringLiteral("whole.mkv"));
    const QString made = MediaTools::makeClip(whole, 20);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QByteArray data = contentOf(whole);
    const QString source = makeSource(QStringLiteral("videos/cut.mkv"), data.left(data.size() / 2));

    QCOMPARE(run(), QString());

    QCOMPARE(app->theFiles.shownTexts(), QStringList{inProgressMark(source)});
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
    const QString report = recorder->lastMessage();
    static const QRegularExpression lasts(
        QStringLiteral("the result lasts ([0-9.]+) s, the source ([0-9.]+) s"));
    const QRegularExpressionMatch match = lasts.match(report);
    QVERIFY2(match.hasMatch(), qPrintable(report));
    ConversionCheck check;
    check.verdict = ConversionCheck::Verdict::CutShort;
    check.outputSeconds = match.captured(1).toDouble();
    check.sourceSeconds = match.captured(2).toDouble();
    QVERIFY2(check.outputSeconds < check.sourceSeconds * 3 / 4, qPrintable(report));
    QVERIFY2(report.startsWith(conversionCheckReport(source, check)), qPrintable(report));
    QVERIFY(!QFileInfo::exists(outputOf(source)));
    QCOMPARE(outputFolderState(), QStringList());
}

void TestBatchPlaces::fullDisk()
{
    useHandBrake();
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString notMounted = TestFiles::mountSmallFileSystem(out, QStringLiteral("80m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mountPoints << out;
    // The disk could hold what the file may need, but other files leave it less than that.
    QVERIFY(TestFiles::writeBallast(out + QStringLiteral("/ballast"), 70));
    const QStringList outBefore = outputFolderState();
    const QString source = addClip(QStringLiteral("videos/big.avi"), 10, QStringLiteral("320x240"));
    const BatchEntry entryBefore = app->theFiles.constFirst();

    // The run sees that the disk lacks room before the file starts, says what it has and what the
    // file may need, and waits; Stop ends it with nothing failed.
    batch->setWaitInterval(20);
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);
    const qint64 need = QFileInfo(source).size() + BatchRun::roomMarginBytes;
    QCOMPARE(waiting.constFirst().constFirst().toString(),
             diskShortText(out, QStorageInfo(out).bytesAvailable(), need));
    batch->stop();
    QVERIFY(finished.size() == 1 || finished.wait(60000));
    QCOMPARE(app->theFiles, BatchList{entryBefore});
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QVERIFY(!QFileInfo::exists(outputOf(source)));
    QCOMPARE(outputFolderState(), outBefore);
}

void TestBatchPlaces::corpus()
{
    useHandBrake();
    // Each file of the corpus is a source of the batch, in the corpus's order; each one whose
    // result passes the check goes to the trash.
    choices.sourceAfterCheck = CheckedSource::MoveToTrash;
    const QDir trash(home.filePath(QStringLiteral(".local/share/Trash")));
    QVERIFY(QDir(trash).removeRecursively());
    QStringList sources;
    for (const MediaTools::CorpusFile &file : std::as_const(corpusFiles))
        sources << makeSource(QStringLiteral("videos/") + QFileInfo(file.path).fileName(),
                              contentOf(file.path));

    QCOMPARE(run(), QString());

    const QString report = recorder->lastMessage();
    qsizetype failing = 0;
    for (qsizetype entry = 0; entry < corpusFiles.size(); ++entry) {
        const MediaTools::CorpusFile &film = corpusFiles.at(entry);
        const QString &source = sources.at(entry);
        const QString name = QFileInfo(source).fileName();
        const QString trashed = trash.filePath(QStringLiteral("files/") + name);
        const QString output = outputOf(source);
        const QString context = film.what + QStringLiteral(": ") + report;
        if (!film.converts) {
            ++failing;
            QVERIFY2(app->theFiles.at(entry).shownText() == inProgressMark(source),
                     qPrintable(context));
            QVERIFY2(report.contains(u'\'' + source + QStringLiteral("': ")), qPrintable(context));
            QVERIFY2(!QFileInfo::exists(output), qPrintable(context));
            // Its source stays as it was.
            QVERIFY2(contentOf(source) == contentOf(film.path), qPrintable(context));
            QVERIFY2(!QFileInfo::exists(trashed), qPrintable(context));
            continue;
        }
        QVERIFY2(app->theFiles.at(entry).shownText() == doneMark(source), qPrintable(context));
        QVERIFY2(!QFileInfo::exists(source), qPrintable(context));
        QVERIFY2(contentOf(trashed) == contentOf(film.path), qPrintable(context));
        QVERIFY2(trash.exists(QStringLiteral("info/") + name + QStringLiteral(".trashinfo")),
                 qPrintable(context));
        const double sourceSeconds =
            MediaTools::probe(trashed, QStringLiteral("format=duration")).toDouble();
        const double resultSeconds =
            MediaTools::probe(output, QStringLiteral("format=duration")).toDouble();
        QVERIFY2(sourceSeconds > 0 && qAbs(resultSeconds - sourceSeconds) <= 1.0,
                 qPrintable(QStringLiteral("%1: %2 s from %3 s")
                                .arg(film.what)
                                .arg(resultSeconds)
                                .arg(sourceSeconds)));
    }
    QCOMPARE(recorder->outcomes.constLast().failedFiles, failing);
    // Only results, no work folder: what failed left nothing behind.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
             corpusFiles.size() - failing);
}

QStringList TestBatchPlaces::workerFolders() const
{
    QStringList found;
    for (const QString &worker : workers->names())
        found << worker + QStringLiteral(": ") +
                     workers->runOn(worker, QStringLiteral("find .reelbatcher-work; echo listed"));
    return found;
}

void TestBatchPlaces::subtitles(Place place)
{
    useHandBrake();
    const QByteArray subRip("1\n00:00:00,200 --> 00:00:01,500\nWords\n\n");
    const QByteArray accented("1\n00:00:00,200 --> 00:00:01,500\nD\xc3\xa9j\xc3\xa0 vu\n\n");
    const QByteArray stationAlpha(
        "[Script Info]\nScriptType: v4.00+\n\n[V4+ Styles]\n"
        "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, "
        "BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, "
        "BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
        "Style: Default,Arial,16,&Hffffff,&Hffffff,&H0,&H0,0,0,0,0,100,100,0,0,1,1,0,2,10,10,10,0"
        "\n\n[Events]\n"
        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
        "Dialogue: 0,0:00:00.20,0:00:01.50,Default,,0,0,0,,Words\n");
    const QStringList sources{addClip(QStringLiteral("videos/x.mkv"), 2),
                              addClip(QStringLiteral("videos/a,b.mp4"), 2)};
    const QList<std::pair<QString, QByteArray>> besideThem{
        {"x.srt", subRip}, {"x.fr.srt", accented}, {"x.ass", stationAlpha}, {"a,b.en.srt", subRip}};
    for (const auto &[name, content] : besideThem) {
        QFile file(dir->filePath(QStringLiteral("videos/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // What earlier cases may have left on the workers.
    const QStringList foldersBefore =
        place == Place::OtherComputers ? workerFolders() : QStringList();

    QCOMPARE(run(), QString());

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1))}));
    // SubRip first, the one with a language before the other, then SubStation Alpha. The name
    // with a comma arrived whole.
    QCOMPARE(MediaTools::subtitleLanguages(outputOf(sources.at(0))),
             (QStringList{"fre", "und", "und"}));
    QCOMPARE(MediaTools::subtitleLanguages(outputOf(sources.at(1))), QStringList{"eng"});
    // Read in the character set it was written in.
    const QString french = MediaTools::subtitleText(outputOf(sources.at(0)), 0);
    QVERIFY2(french.contains(QString::fromUtf8("D\xc3\xa9j\xc3\xa0 vu")), qPrintable(french));
    // Only the results: the links went with the work folder; the subtitle files stay.
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"a,b.mkv", "x.mkv"}));
    for (const auto &[name, content] : besideThem)
        QCOMPARE(contentOf(dir->filePath(QStringLiteral("videos/") + name)), content);
    // Kept, as the sources are unless the user chose the trash.
    for (const QString &source : sources)
        QVERIFY(QFileInfo::exists(source));
    // Nothing that was sent stays on the workers.
    if (place == Place::OtherComputers)
        QCOMPARE(workerFolders(), foldersBefore);
}

void TestBatchPlaces::sourceReplacedDuringConversion(Case how)
{
    useHandBrake();
    choices.sourceAfterCheck = CheckedSource::MoveToTrash;
    const QString card = dir->filePath(QStringLiteral("videos/card"));
    QVERIFY(QDir().mkpath(card));
    if (how == Case::CardSwapped) {
        const QString notMounted = TestFiles::mountSmallFileSystem(card, QStringLiteral("64m"));
        if (!notMounted.isEmpty())
            QSKIP(qPrintable(notMounted));
        mountPoints << card;
    }
    // The test folder's name tells its HandBrakeCLI from any other, also on other computers.
    const QString name = QFileInfo(dir->path()).fileName() + QStringLiteral(" MVI_0001.avi");
    // Long enough that its conversion is still under way once its progress shows.
    const QString source = addClip(QStringLiteral("videos/card/") + name, 60);
    QList<double> percents;
    connect(batch.get(), &BatchRun::progressChanged, recorder.get(),
            [&percents](const BatchProgress &progress) { percents << progress.filePercent; });
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(!percents.isEmpty() && percents.constLast() > 0, 120000);
    const qint64 converter =
        Processes::holdOnceItRuns(QStringLiteral("HandBrakeCLI"), name, {}, 120000);
    QVERIFY(converter > 0);
    auto goOn = qScopeGuard([converter] { ::kill(pid_t(converter), SIGCONT); });

    if (how == Case::SourceSavedOver) {
        // A tag editor's save: the file written anew beside the old one, then renamed over it.
        const QString saving = card + QStringLiteral("/.saving.avi");
        QCOMPARE(
            QProcess::execute(QStringLiteral("ffmpeg"), {"-v", "error", "-i", source, "-c", "copy",
                                                         "-metadata", "title=Edited", saving}),
            0);
        QCOMPARE(
            ::rename(QFile::encodeName(saving).constData(), QFile::encodeName(source).constData()),
            0);
    } else {
        // The card goes (what the conversion opened stays readable to it), and another takes
        // its place, whose first film has the same name.
        QCOMPARE(QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), card}), 0);
        mountPoints.removeAll(card);
        QCOMPARE(TestFiles::mountSmallFileSystem(card, QStringLiteral("64m")), QString());
        mountPoints << card;
        QCOMPARE(MediaTools::makeClip(source, 60, QStringLiteral("320x240")), QString());
    }
    const QByteArray replacement = contentOf(source);
    goOn.dismiss();
    QCOMPARE(::kill(pid_t(converter), SIGCONT), 0);
    QVERIFY(finished.size() == 1 || finished.wait(300000));

    // Converted from what it had read; the file now at its path is no converted one: it stays,
    // and the report says why.
    QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
    QCOMPARE(recorder->lastMessage(), sourceChangedReport(source));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(contentOf(source), replacement);
    QCOMPARE(MediaTools::probe(outputOf(source), QStringLiteral("format=format_name")),
             QStringLiteral("matroska,webm"));
    const QString trashName = QStringLiteral("/files/") + name;
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral(".local/share/Trash")) + trashName));
    QVERIFY(!QFileInfo::exists(card + QStringLiteral("/.Trash-") + QString::number(::getuid()) +
                               trashName));
}

void TestBatchPlaces::shareMountedAgain()
{
    choices.sourceAfterCheck = CheckedSource::MoveToTrash;
    const QString share = dir->filePath(QStringLiteral("videos/share"));
    QVERIFY(QDir().mkpath(share));
    const QString image = dir->filePath(QStringLiteral("share.img"));
    const QString notMounted = TestFiles::mountNewImage(image, QStringLiteral("16M"), share);
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mountPoints << share;
    // The stand-in scans a file whose name holds "late" once `go` is there: the result has come
    // back, and nothing holds the source open.
    const QString go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_SCAN_WAIT_FOR", QFile::encodeName(go));
    const QString source = makeSource(QStringLiteral("videos/share/film-late.avi"));
    const std::optional<FileIdentity> before = fileIdentity(source);
    QVERIFY(before);
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(go + QStringLiteral(".scanning")), 120000);

    // Held while it is taken away, the old disk keeps its device, so the one that comes back
    // gets another, as a share does.
    QFile holder(share + QStringLiteral("/held"));
    QVERIFY(holder.open(QIODevice::WriteOnly));
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), share}), 0);
    QCOMPARE(TestFiles::mountImageAgain(image, dir->filePath(QStringLiteral("again.img")), share),
             QString());
    holder.close();
    // The same file, on another device number.
    const std::optional<FileIdentity> after = fileIdentity(source);
    QVERIFY(after);
    QCOMPARE(after->inode, before->inode);
    QVERIFY(after->device != before->device);
    QVERIFY(QFile(go).open(QIODevice::WriteOnly));
    QVERIFY(finished.size() == 1 || finished.wait(120000));

    // It is the file that was converted: it went to the trash of its disk.
    QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
    QCOMPARE(recorder->lastStatus(), finishedText(1));
    QVERIFY(!QFileInfo::exists(source));
    QCOMPARE(contentOf(share + QStringLiteral("/.Trash-") + QString::number(::getuid()) +
                       QStringLiteral("/files/film-late.avi")),
             QByteArray("source"));
}

bool TestBatchPlaces::writeVideosFile(const QString &name, const QByteArray &content)
{
    QFile file(dir->filePath(QStringLiteral("videos/") + name));
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

void TestBatchPlaces::subtitlesLeftOut()
{
    useHandBrake();
    const QString source = addClip(QStringLiteral("videos/x.mkv"), 2);
    const QByteArray words("1\n00:00:00,200 --> 00:00:01,500\nWords\n\n");
    QVERIFY(writeVideosFile(QStringLiteral("x.en.srt"), words));
    // A file that is no subtitle of the user's, through a link at a subtitle's name.
    const QString secret = home.filePath(QStringLiteral("secret.srt"));
    {
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1\n00:00:00,200 --> 00:00:01,500\nSECRET\n\n");
    }
    const QString link = dir->filePath(QStringLiteral("videos/x.fr.srt"));
    QVERIFY(QFile::link(secret, link));
    // No writer ever opens it: a reader would wait forever.
    const QString pipe = dir->filePath(QStringLiteral("videos/x.srt"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString large = dir->filePath(QStringLiteral("videos/x.de.srt"));
    QVERIFY(writeVideosFile(QStringLiteral("x.de.srt"),
                            words.repeated(17 * 1024 * 1024 / words.size() + 1)));

    QCOMPARE(run(), QString());

    // Converted with the one file that is one, and the report names each other one and why.
    QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(MediaTools::subtitleLanguages(outputOf(source)), QStringList{"eng"});
    QVERIFY(MediaTools::subtitleText(outputOf(source), 0).contains(QStringLiteral("Words")));
    QCOMPARE(recorder->lastMessage(),
             subtitleLeftOutReport(source, large, QStringLiteral("it is larger than 16 MB")) +
                 subtitleLeftOutReport(source, link, QStringLiteral("it is a link, not a file")) +
                 subtitleLeftOutReport(source, pipe, fileKindReason(FileKind::Pipe)));
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"x.mkv"});
}

void TestBatchPlaces::subtitlesInUtf16()
{
    useHandBrake();
    const QString source = addClip(QStringLiteral("videos/x.mkv"), 2);
    const QString english =
        QString::fromUtf8("1\n00:00:00,200 --> 00:00:01,500\nWords \xe2\x82\xac\n\n");
    const QString french =
        QString::fromUtf8("1\n00:00:00,200 --> 00:00:01,500\nD\xc3\xa9j\xc3\xa0 vu\n\n");
    // Each with its byte order mark, one in either order.
    QStringEncoder littleEndFirst(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QStringEncoder bigEndFirst(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    QVERIFY(writeVideosFile(QStringLiteral("x.en.srt"), littleEndFirst(english)));
    QVERIFY(writeVideosFile(QStringLiteral("x.fr.srt"), bigEndFirst(french)));

    QCOMPARE(run(), QString());

    QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
    QCOMPARE(recorder->lastStatus(), finishedText(1));
    QCOMPARE(MediaTools::subtitleLanguages(outputOf(source)), (QStringList{"eng", "fre"}));
    const QString first = MediaTools::subtitleText(outputOf(source), 0);
    QVERIFY2(first.contains(QString::fromUtf8("Words \xe2\x82\xac")), qPrintable(first));
    const QString second = MediaTools::subtitleText(outputOf(source), 1);
    QVERIFY2(second.contains(QString::fromUtf8("D\xc3\xa9j\xc3\xa0 vu")), qPrintable(second));
}

void TestBatchPlaces::subtitleSwappedDuringTheRun(Place place)
{
    useHandBrake();
    const QByteArray words("1\n00:00:00,200 --> 00:00:01,500\nWords\n\n");
    QStringList sources;
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        sources << addClip(QStringLiteral("videos/") + name + QStringLiteral(".mkv"), 2);
        QVERIFY(writeVideosFile(name + QStringLiteral(".srt"), words));
    }
    // Once the first file runs, the last one's subtitle becomes a named pipe that no writer
    // ever opens: whatever read it would wait forever.
    const QString pipe = dir->filePath(QStringLiteral("videos/c.srt"));
    bool swapped = false;
    recorder->onEvent = [&pipe, &swapped](const QString &event) {
        if (event != QStringLiteral("takenUp:0"))
            return;
        swapped = QFile::remove(pipe) && ::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0;
    };

    // Ends well within the guard: nothing waits on the pipe.
    QCOMPARE(runToItsEnd(*batch, *app, *recorder, 60000), QString());

    QVERIFY(swapped);
    QCOMPARE(
        app->theFiles.shownTexts(),
        (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1)), doneMark(sources.at(2))}));
    for (const QString &source : sources.first(2))
        QCOMPARE(MediaTools::subtitleLanguages(outputOf(source)), QStringList{"und"});
    if (place == Place::OneAtATime) {
        // Its conversion starts after the swap, and goes on without it.
        QCOMPARE(recorder->lastMessage(),
                 subtitleLeftOutReport(sources.at(2), pipe, fileKindReason(FileKind::Pipe)));
        QCOMPARE(MediaTools::subtitleLanguages(outputOf(sources.at(2))), QStringList());
    } else {
        // GNU parallel got every file's command, and the copy of each subtitle that it names, as
        // the run handed the files over, before the swap: the file as it was then is what came.
        QCOMPARE(recorder->lastStatus(), finishedText(3));
        QCOMPARE(MediaTools::subtitleLanguages(outputOf(sources.at(2))), QStringList{"und"});
        QVERIFY(
            MediaTools::subtitleText(outputOf(sources.at(2)), 0).contains(QStringLiteral("Words")));
    }
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"a.mkv", "b.mkv", "c.mkv"}));
}

QTEST_GUILESS_MAIN(TestBatchPlaces)
#include "tst_batchplaces.moc"
