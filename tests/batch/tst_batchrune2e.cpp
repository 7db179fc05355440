// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/filereport.h"
#include "batch/result/workfolders.h"
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/fileentry.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "mediatools.h"
#include "processes.h"
#include "runfixture.h"
#include "startup/userpresets.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Whole runs with the real HandBrakeCLI, started as fr.handbrake.HandBrakeCLI from PATH, on
// clips that ffmpeg makes here: one second of 160x120 test picture with a tone.
class TestBatchRunEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void convertsEveryFile_data();
    void convertsEveryFile();
    void failures_data();
    void failures();
    void thirdOfFiveFailsAndProcessAgain();
    void namedPipeAmongTheFiles();
    void windowPresetConvertsAtItsOwnSize();
    void pauseHoldsTheEncodeAndResumeFinishesIt();
    void killedProgramLeavesNoResultUnderItsName();
    void outputShareThatComesBackGetsItsResults_data();
    void outputShareThatComesBackGetsItsResults();

private:
    QString addClip(const QString &name);
    QString run();

    QTemporaryDir toolDir;
    QString clip;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<App> app;
    std::unique_ptr<TestChoices> choices;
    std::unique_ptr<BatchRun> batch;
    std::unique_ptr<RunRecorder> recorder;
};

namespace {

const QString toolName = QStringLiteral("fr.handbrake.HandBrakeCLI");
const QString preset = QStringLiteral("Very Fast 480p30");

// Readable and passable for everyone: one failure case runs the tool as an unprivileged user.
void openUp(const QString &path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::ExeOther);
}

} // namespace

void TestBatchRunEndToEnd::initTestCase()
{
    const QString handBrake = QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI"));
    QVERIFY2(!handBrake.isEmpty(), "HandBrakeCLI is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(),
             "ffmpeg is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty(),
             "ffprobe is not installed");
    QVERIFY(toolDir.isValid());
    // The records of work folders go with this test, also those of the programs it starts.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(toolDir.filePath(QStringLiteral("cache"))));
    openUp(toolDir.path());
    QVERIFY(QFile::link(handBrake, toolDir.filePath(toolName)));
    qputenv("PATH", (toolDir.path() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());

    clip = toolDir.filePath(QStringLiteral("clip.avi"));
    const QString made = MediaTools::makeClip(clip, 1);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    openUp(clip);
}

void TestBatchRunEndToEnd::init()
{
    recorder.reset();
    batch.reset();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    openUp(dir->path());
    for (const char *folder : {"videos", "out"}) {
        QVERIFY(QDir(dir->path()).mkdir(QString::fromLatin1(folder)));
        openUp(dir->filePath(QString::fromLatin1(folder)));
    }
    app = std::make_unique<App>();
    app->theToolPath = ToolCommand(toolName);
    app->thePreset = preset;
    app->theExtension = QStringLiteral(".mkv");
    choices = std::make_unique<TestChoices>();
    choices->folder = dir->filePath(QStringLiteral("out")) + u'/';
    batch = std::make_unique<OneAtATimeRun>(*app, *choices);
    recorder = std::make_unique<RunRecorder>(*batch, *app);
}

void TestBatchRunEndToEnd::cleanup()
{
    // A run that a failed check left under way ends here with its command, also when a check
    // below fails.
    const auto endEverything = qScopeGuard([this] {
        recorder.reset();
        batch.reset();
    });
    QVERIFY(!batch || !batch->isRunning());
    if (dir)
        QCOMPARE(Processes::livingProcessesMentioning(dir->path()), QStringList());
}

QString TestBatchRunEndToEnd::addClip(const QString &name)
{
    const QString path = dir->filePath(QStringLiteral("videos/") + name);
    QFile::copy(clip, path);
    app->theFiles << makeFileEntry(path);
    return path;
}

QString TestBatchRunEndToEnd::run()
{
    return runToItsEnd(*batch, *app, *recorder, 120000);
}

void TestBatchRunEndToEnd::convertsEveryFile_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("saveInSource");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("container");

    QTest::newRow("mkv into the chosen folder")
        << ".mkv" << false << QStringList{"My Trip.avi", "G.A.G.avi"} << "matroska";
    QTest::newRow("mp4 beside the source") << ".mp4" << true << QStringList{"it's $1.avi"} << "mp4";
}

void TestBatchRunEndToEnd::convertsEveryFile()
{
    QFETCH(QString, extension);
    QFETCH(bool, saveInSource);
    QFETCH(QStringList, names);
    QFETCH(QString, container);

    app->theExtension = extension;
    choices->saveInSource = saveInSource;
    QStringList sources;
    for (const QString &name : names)
        sources << addClip(name);
    QCOMPARE(run(), QString());

    // The run began once and ended once, with the finished text in the status line and no
    // message.
    QCOMPARE(recorder->events.count(QStringLiteral("started")), 1);
    QCOMPARE(recorder->events.constFirst(), QStringLiteral("started"));
    QCOMPARE(recorder->outcomes.size(), 1);
    QCOMPARE(recorder->lastStatus(),
             QStringLiteral("Conversion has finished. %1 movies converted.").arg(names.size()));
    for (int i = 0; i < sources.size(); ++i) {
        QCOMPARE(app->theFiles.at(i).shownText(), "Ready : " + sources.at(i));
        const QFileInfo source(sources.at(i));
        const QString output =
            (saveInSource ? source.path() : dir->filePath(QStringLiteral("out"))) + u'/' +
            source.completeBaseName() + extension;
        QVERIFY2(QFileInfo::exists(output), qPrintable(output));
        QVERIFY(
            MediaTools::probe(output, QStringLiteral("format=format_name")).contains(container));
        const double duration =
            MediaTools::probe(output, QStringLiteral("format=duration")).toDouble();
        QVERIFY2(duration > 0.8 && duration < 1.3, qPrintable(QString::number(duration)));
        QVERIFY(!MediaTools::probe(output, QStringLiteral("stream=codec_type"))
                     .split(u'\n')
                     .filter("audio")
                     .isEmpty());
    }
}

void TestBatchRunEndToEnd::failures_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("toolLine"); // HandBrakeCLI's own error line

    QTest::newRow("unknown preset") << "preset" << 2 << " (Invalid preset No Such Preset 123)";
    QTest::newRow("missing source") << "source" << 2 << " (No title found.)";
    QTest::newRow("unwritable output folder")
        << "folder" << 3 << " (ERROR: avio_open2 failed, errno -13)";
}

void TestBatchRunEndToEnd::failures()
{
    QFETCH(QString, cause);
    QFETCH(int, status);
    QFETCH(QString, toolLine);

    QString source = addClip(QStringLiteral("clip.avi"));
    if (cause == u"preset") {
        app->thePreset = QStringLiteral("No Such Preset 123");
    } else if (cause == u"source") {
        QVERIFY(QFile::remove(source));
    } else {
        const QString out = dir->filePath(QStringLiteral("out"));
        QVERIFY(QFile::setPermissions(out, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther));
        // Root writes into any folder: the tool then runs as an unprivileged user.
        if (::geteuid() == 0)
            app->theToolPath = ToolCommand(
                {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", toolName});
    }
    QCOMPARE(run(), QString());

    // One end, with the report in the message window and nothing in the status line.
    QCOMPARE(recorder->outcomes.size(), 1);
    QVERIFY(!recorder->outcomes.constLast().inStatusLine);
    const QString report = recorder->lastMessage();
    QVERIFY2(report.startsWith(
                 QStringLiteral("'%1': Error %2%3\r").arg(source).arg(status).arg(toolLine)),
             qPrintable(report.left(200)));
    QVERIFY(report.contains(QStringLiteral("HandBrake")));
    QCOMPARE(app->theFiles.shownTexts(), QStringList{inProgressMark(source)});
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out/clip.mkv"))));
}

void TestBatchRunEndToEnd::thirdOfFiveFailsAndProcessAgain()
{
    QStringList sources;
    for (const char *name : {"a.avi", "b.avi", "c.avi", "d.avi", "e.avi"})
        sources << addClip(QString::fromLatin1(name));
    {
        QFile broken(sources.at(2));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("not a movie\n");
    }
    QCOMPARE(run(), QString());

    for (int i = 0; i < sources.size(); ++i) {
        const QString output =
            dir->filePath(QStringLiteral("out/") + QFileInfo(sources.at(i)).completeBaseName() +
                          QStringLiteral(".mkv"));
        QCOMPARE(app->theFiles.at(i).shownText(),
                 i == 2 ? inProgressMark(sources.at(i)) : doneMark(sources.at(i)));
        QCOMPARE(QFileInfo::exists(output), i != 2);
    }
    // Every file was taken up and ended in list order; one report, not in the status line.
    const QStringList entries{"0", "1", "2", "3", "4"};
    QCOMPARE(recorder->argumentsOf(QStringLiteral("takenUp")), entries);
    QCOMPARE(recorder->argumentsOf(QStringLiteral("fileEnded")), entries);
    QCOMPARE(recorder->outcomes.size(), 1);
    QVERIFY(!recorder->outcomes.constLast().inStatusLine);
    // The failed file and HandBrakeCLI's own words on it come first.
    QCOMPARE(recorder->lastMessage().section(u'\r', 0, 0),
             "'" + sources.at(2) + "': Error 2 (No title found.)");

    // Every row carries a mark: the next Process takes up none and only shows the finished
    // text.
    recorder->events.clear();
    recorder->outcomes.clear();
    QCOMPARE(run(), QString());
    QCOMPARE(
        recorder->events,
        (QStringList{"started", "ended:Conversion has finished. 5 movies converted.", "finished"}));
    QCOMPARE(recorder->lastStatus(),
             QStringLiteral("Conversion has finished. 5 movies converted."));
}

void TestBatchRunEndToEnd::namedPipeAmongTheFiles()
{
    // HandBrakeCLI would wait forever for a writer of the pipe, and the files after it with it.
    const QString first = addClip(QStringLiteral("a.avi"));
    const QString pipe = dir->filePath(QStringLiteral("videos/d_fifo.avi"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    app->theFiles << makeFileEntry(pipe);
    const QString last = addClip(QStringLiteral("e.avi"));
    QCOMPARE(run(), QString());

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(first), inProgressMark(pipe), doneMark(last)}));
    QCOMPARE(recorder->lastMessage(), BatchReport::notAFileReport(pipe, FileKind::Pipe));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
}

void TestBatchRunEndToEnd::windowPresetConvertsAtItsOwnSize()
{
    // A preset as HandBrake's window saves it: 640x360 at a fixed quality.
    QProcess exporting;
    exporting.start(toolDir.filePath(toolName), {"-Z", preset, "-w", "640", "-l", "360", "-q", "30",
                                                 "--preset-export", "Tiny 360"});
    QVERIFY(exporting.waitForFinished(60000));
    const QString windowFile = dir->filePath(QStringLiteral("config/ghb/presets.json"));
    QVERIFY(QDir().mkpath(QFileInfo(windowFile).path()));
    QFile saved(windowFile);
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(exporting.readAllStandardOutput());
    saved.close();
    app->theUserPresets = readUserPresets({windowFile}, dir->filePath("imported"), {preset});
    QCOMPARE(app->theUserPresets.size(), 1);
    app->thePreset = QStringLiteral("Tiny 360");

    const QString source = addClip(QStringLiteral("clip.avi"));
    const BatchPlan plan = makeBatchPlan(*app, *choices);
    QCOMPARE(plan.jobs.size(), 1);
    QVERIFY(plan.jobs.at(0).command.contains("--preset-import-file " + shellQuoted(windowFile) +
                                             " -Z \"Tiny 360\""));
    QCOMPARE(run(), QString());
    QCOMPARE(app->theFiles.shownTexts(), QStringList{doneMark(source)});
    const QString output = dir->filePath(QStringLiteral("out/clip.mkv"));
    const QStringList size{"640", "360"};
    QCOMPARE(MediaTools::probe(output, "stream=width,height").split(u'\n').mid(0, 2), size);

    // As a worker that sees the same folders runs it: the preset comes within the command, and
    // the result lands in the work folder that the run makes.
    const QString workPlain = plan.jobs.at(0).workPlain;
    QVERIFY(QDir().mkpath(QFileInfo(workPlain).path()));
    QProcess worker;
    worker.start(QStringLiteral("/bin/sh"), {"-c", plan.jobs.at(0).sharedFolderCommand});
    QVERIFY(worker.waitForFinished(120000));
    QCOMPARE(worker.exitCode(), 0);
    QCOMPARE(MediaTools::probe(workPlain, "stream=width,height").split(u'\n').mid(0, 2), size);
}

void TestBatchRunEndToEnd::pauseHoldsTheEncodeAndResumeFinishesIt()
{
    // Long enough that HandBrakeCLI is still at work when it is found.
    const QString source = dir->filePath(QStringLiteral("videos/long.avi"));
    const QString made = MediaTools::makeClip(source, 6, QStringLiteral("320x240"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    app->theFiles << makeFileEntry(source);
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    QSignalSpy progress(batch.get(), &BatchRun::progressChanged);
    batch->processBatch();
    QList<qint64> handBrake;
    QTRY_VERIFY_WITH_TIMEOUT(!(handBrake = Processes::livingProgramIdsMentioning(
                                   QStringLiteral("HandBrakeCLI"), dir->path()))
                                  .isEmpty(),
                             60000);
    QVERIFY2(finished.isEmpty(), "the encode ended before it could be paused");

    batch->setPaused(true);
    const qint64 pid = handBrake.constFirst();
    QTRY_COMPARE_WITH_TIMEOUT(Processes::statOf(pid).state, 'T', 60000);
    const qint64 heldTicks = Processes::statOf(pid).cpuTicks;
    const qsizetype heldProgress = progress.size();
    QTest::qWait(2000);
    QCOMPARE(Processes::statOf(pid).cpuTicks, heldTicks);
    QCOMPARE(progress.size(), heldProgress);
    QVERIFY(progress.constLast().at(0).value<BatchProgress>().paused);

    batch->setPaused(false);
    QVERIFY(finished.size() == 1 || finished.wait(120000));
    QCOMPARE(recorder->lastStatus(),
             QStringLiteral("Conversion has finished. 1 movies converted."));
    const QString output = dir->filePath(QStringLiteral("out/long.mkv"));
    QVERIFY(MediaTools::probe(output, QStringLiteral("format=format_name")).contains("matroska"));
    QVERIFY2(MediaTools::probe(output, QStringLiteral("format=duration")).toDouble() > 5,
             qPrintable(MediaTools::probe(output, QStringLiteral("format=duration"))));
}

void TestBatchRunEndToEnd::outputShareThatComesBackGetsItsResults_data()
{
    QTest::addColumn<bool>("filesAtOnce");
    QTest::newRow("one at a time") << false;
    QTest::newRow("2 at once") << true;
}

// The output folder is a share that drops while HandBrakeCLI writes, with the old mount held
// open, and comes back under another device number, as NFS and SMB shares do. Every file is
// converted and placed, none fails, and no whole result stays in a work folder.
void TestBatchRunEndToEnd::outputShareThatComesBackGetsItsResults()
{
    QFETCH(bool, filesAtOnce);
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString image = dir->filePath(QStringLiteral("out.img"));
    const QString notMounted = TestFiles::mountNewImage(image, QStringLiteral("256M"), out);
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    const auto unmount = qScopeGuard([this, &out] {
        // The run and its HandBrakeCLI end before the share goes.
        recorder.reset();
        batch.reset();
        while (QProcess::execute(QStringLiteral("umount"), {"-q", "-l", out}) == 0) {
        }
    });
    openUp(out);
    const auto deviceOf = [&out] {
        struct stat status = {};
        return ::stat(QFile::encodeName(out).constData(), &status) == 0 ? status.st_dev : dev_t(0);
    };
    const dev_t firstDevice = deviceOf();
    QStringList sources;
    for (const QString &name : {QStringLiteral("first.avi"), QStringLiteral("second.avi")}) {
        sources << dir->filePath(QStringLiteral("videos/") + name);
        const QString made =
            MediaTools::makeClip(sources.constLast(), 8, QStringLiteral("320x240"));
        QVERIFY2(made.isEmpty(), qPrintable(made));
        app->theFiles << makeFileEntry(sources.constLast());
    }
    recorder.reset();
    if (filesAtOnce) {
        auto parallel = std::make_unique<ParallelBatchRun>(*app, *choices);
        parallel->setJobCount(2);
        batch = std::move(parallel);
    } else {
        batch = std::make_unique<OneAtATimeRun>(*app, *choices);
    }
    batch->setWaitInterval(20);
    // The try that the share's drop cost counts as one.
    choices->triesAgain = 1;
    recorder = std::make_unique<RunRecorder>(*batch, *app);
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    // Held where it is while the share drops: mid-file.
    QTRY_VERIFY_WITH_TIMEOUT(!resultsInWorkFolders(out).isEmpty(), 60000);
    batch->setPaused(true);
    QVERIFY2(finished.isEmpty(), "the batch ended before the share could drop");
    const int holder = ::open(QFile::encodeName(out).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(holder >= 0);
    const auto release = qScopeGuard([holder] { ::close(holder); });
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {"-l", out}), 0);
    batch->setPaused(false);
    QTRY_VERIFY2_WITH_TIMEOUT(batch->isWaiting(),
                              qPrintable(recorder->events.join(u' ') + recorder->lastMessage()),
                              120000);

    QCOMPARE(TestFiles::mountImageAgain(image, dir->filePath(QStringLiteral("again.img")), out),
             QString());
    QVERIFY(deviceOf() != firstDevice);
    QVERIFY(finished.size() == 1 || finished.wait(180000));

    QVERIFY2(recorder->outcomes.constLast().failedFiles == 0,
             qPrintable(recorder->outcomes.constLast().finalText));
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1))}));
    for (const QString &name : {QStringLiteral("first.mkv"), QStringLiteral("second.mkv")})
        QVERIFY2(
            MediaTools::probe(out + u'/' + name, QStringLiteral("format=duration")).toDouble() > 7,
            qPrintable(name));
    QCOMPARE(resultsInWorkFolders(out), QStringList());
    QCOMPARE(QDir(out).entryList({WorkFolders::namePrefix() + u'*'}, QDir::Dirs | QDir::Hidden),
             QStringList());
}

void TestBatchRunEndToEnd::killedProgramLeavesNoResultUnderItsName()
{
    // A longer clip, so that the conversion is under way when the program is killed.
    const QString source = dir->filePath(QStringLiteral("videos/long.avi"));
    const QString made = MediaTools::makeClip(source, 60, QStringLiteral("320x240"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString output = dir->filePath(QStringLiteral("out/long.mkv"));

    // This program again, as a batch run that converts the one file (see main()).
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--convert"), source, dir->filePath(QStringLiteral("out"))});
    QVERIFY(program.waitForStarted(60000));
    const auto endProgram = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(60000);
    });
    // The killed program's work folder, the only one in the output folder.
    const auto workFolders = [this] {
        return QDir(dir->filePath(QStringLiteral("out")))
            .entryList({WorkFolders::namePrefix() + u'*'}, QDir::Dirs | QDir::Hidden);
    };
    QTRY_COMPARE_WITH_TIMEOUT(workFolders().size(), 1, 60000);
    const QString workFolder = dir->filePath(QStringLiteral("out/") + workFolders().constFirst());
    const QString workOutput = workFolder + QStringLiteral("/long.mkv");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(workOutput).size() > 0, 60000);
    // A start while that program lives leaves its work alone.
    WorkFolders::removeLeftovers();
    QVERIFY(QFileInfo::exists(workOutput));

    ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(60000));
    // HandBrakeCLI, left alone, may write on to its end: still nothing under the final name.
    QTRY_COMPARE_WITH_TIMEOUT(Processes::livingProcessesMentioning(dir->path()), QStringList(),
                              120000);
    QVERIFY(!QFileInfo::exists(output));
    QVERIFY(QFileInfo::exists(workFolder));

    // The next start removes what the killed program left, and only that.
    WorkFolders::removeLeftovers();
    QVERIFY(!QFileInfo::exists(workFolder));
    QCOMPARE(QDir(dir->filePath(QStringLiteral("out")))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(TestFiles::contentOf(source).size(), QFileInfo(source).size());
}

namespace {

// The batch run of a program that the test kills: converts one file into a folder, then waits.
int convertOneFile(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    App state;
    state.theToolPath = ToolCommand(toolName);
    state.thePreset = preset;
    state.theExtension = QStringLiteral(".mkv");
    state.theFiles << makeFileEntry(QString::fromLocal8Bit(argv[2]));
    TestChoices choices;
    choices.folder = QString::fromLocal8Bit(argv[3]) + u'/';
    OneAtATimeRun run(state, choices);
    run.processBatch();
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--convert") == 0)
        return convertOneFile(argc, argv);
    QCoreApplication application(argc, argv);
    TestBatchRunEndToEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_batchrune2e.moc"
