// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/handbrakeoutput/toolreading.h"
#include "batch/report/filereport.h"
#include "batch/report/runlines.h"
#include "batch/result/folderpresence.h"
#include "batch/result/workfolders.h"
#include "batch/run/batchrun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/fileentry.h"
#include "core/plaintext.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "runfixture.h"

#include "mediatools.h"
#include "processes.h"
#include "testfiles.h"
#include "workerhosts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTimer>

#include <QTest>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Batches run on SSH worker hosts made on this machine, through the real GNU parallel, ssh and
// rsync, with the real HandBrakeCLI on the workers. The workers have a /tmp of their own: a
// file under this machine's /tmp reaches them only by copying.
class TestRemoteBatchRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sharedFoldersOverTwoWorkers();
    void subtitlesOnSharedFolders();
    void copyingOverTwoWorkers();
    void failingFileAmongGoodOnes();
    void sharedOutputNamesAmongWorkers();
    void workerCannotUseTheSentPreset_data();
    void workerCannotUseTheSentPreset();
    void unreachableComputerAmongWorkers();
    void hostileLoginLine_data();
    void hostileLoginLine();
    void noComputerReachable_data();
    void noComputerReachable();
    void stopInTheMiddle_data();
    void stopInTheMiddle();
    void workerDropsInTheMiddle_data();
    void workerDropsInTheMiddle();
    void waitsForWhatThisComputerHolds_data();
    void waitsForWhatThisComputerHolds();
    void deletedSourceFolderFailsItsFiles();
    void resultTooBigForThisComputersDisk();
    void shareThatComesBackGetsItsResults_data();
    void shareThatComesBackGetsItsResults();

private:
    enum class Place
    {
        // A folder that the workers see at the same path (under /var/tmp).
        Shared,
        // A folder under /tmp, which the workers do not see.
        Private
    };
    void makeFolder(Place place);
    // A copy of the short clip, or of the given one.
    QString addClip(const QString &relativePath, const QString &clip = {});
    // A file that is no video, added to the list; its path, or empty when it cannot be written.
    QString addBrokenFile(const QString &relativePath);
    QString writeLoginFile(const QStringList &lines);
    QString run();
    QStringList workFoldersLeft() const;
    // The sockets of shared ssh connections anywhere under the program's cache folder.
    static QStringList connectionSockets();
    void removeWorkFolders() const;

    std::unique_ptr<WorkerHosts> workers;
    QString shortClip;
    QString longClip;
    QTemporaryDir clips;
    QTemporaryDir home;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<App> app;
    std::unique_ptr<TestChoices> choices;
    std::unique_ptr<ParallelBatchRun> batch;
    std::unique_ptr<RunRecorder> recorder;
};

namespace {

const QString fastPreset = QStringLiteral("Very Fast 480p30");
const QString slowPreset = QStringLiteral("H.265 MKV 2160p60 4K");
// Only there so that a hang ends the test instead of blocking it.
constexpr int hangGuardMs = 300000;

// The workers log in as another user where they run without namespaces.
void openUp(const QString &path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::ExeOther);
}

QString outputNextTo(const QString &source)
{
    const QFileInfo info(source);
    return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".mkv");
}

bool isMatroska(const QString &path)
{
    return MediaTools::probe(path, QStringLiteral("format=format_name")).contains("matroska");
}

} // namespace

void TestRemoteBatchRun::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI")).isEmpty(),
             "HandBrakeCLI is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty(),
             "GNU parallel is not installed");
    workers = std::make_unique<WorkerHosts>(2, true);
    if (!workers->skipReason().isEmpty())
        QSKIP(qPrintable(workers->skipReason()));
    QVERIFY2(workers->ok(), qPrintable(workers->error()));
    qputenv("PATH", (workers->binFolder() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
    // The run itself must tell rsync how to take parallel's names.
    qunsetenv("RSYNC_OLD_ARGS");
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("PARALLEL_HOME");

    QVERIFY(clips.isValid());
    shortClip = clips.filePath(QStringLiteral("short.avi"));
    longClip = clips.filePath(QStringLiteral("long.avi"));
    QString made = MediaTools::makeClip(shortClip, 1);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    made = MediaTools::makeClip(longClip, 40, QStringLiteral("640x480"));
    QVERIFY2(made.isEmpty(), qPrintable(made));
}

void TestRemoteBatchRun::init()
{
    recorder.reset();
    batch.reset();
    app = std::make_unique<App>();
    app->theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app->thePreset = fastPreset;
    app->theExtension = QStringLiteral(".mkv");
    choices = std::make_unique<TestChoices>();
    choices->saveInSource = true;
    choices->autoCrop = false;
    batch = std::make_unique<ParallelBatchRun>(*app, *choices);
    recorder = std::make_unique<RunRecorder>(*batch, *app);
}

void TestRemoteBatchRun::cleanup()
{
    // Also when a check below fails, the next test starts afresh: a run destroyed under way
    // ends its processes before its destructor returns, and what a failed test left on the
    // workers goes (after the checks have seen it).
    const auto startAfresh = qScopeGuard([this] {
        recorder.reset();
        batch.reset();
        dir.reset();
        removeWorkFolders();
    });
    QVERIFY(!batch || !batch->isRunning());
    if (dir)
        QCOMPARE(Processes::livingProcessesMentioning(QFileInfo(dir->path()).fileName()),
                 QStringList());
    QCOMPARE(workFoldersLeft(), QStringList());
    // No shared connection outlives its run: neither its socket nor its ssh.
    QCOMPARE(connectionSockets(), QStringList());
    QCOMPARE(Processes::livingProcessesMentioning(ParallelBatchRun::cacheFolder()), QStringList());
    QCOMPARE(QDir(ParallelBatchRun::cacheFolder())
                 .entryList({QStringLiteral("run-*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void TestRemoteBatchRun::makeFolder(Place place)
{
    // The workers see /var/tmp as it is here, wherever the build folder lies (a clone under /tmp
    // is hidden from them).
    const QDir parent(place == Place::Shared ? QStringLiteral("/var/tmp") : QDir::tempPath());
    dir = std::make_unique<QTemporaryDir>(parent.filePath(QStringLiteral("remote-XXXXXX")));
    QVERIFY(dir->isValid());
    openUp(dir->path());
}

QString TestRemoteBatchRun::addBrokenFile(const QString &relativePath)
{
    const QString path = dir->filePath(relativePath);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("this is no movie") < 0)
        return {};
    file.close();
    openUp(path);
    app->theFiles << makeFileEntry(path);
    return path;
}

QString TestRemoteBatchRun::addClip(const QString &relativePath, const QString &clip)
{
    const QString path = dir->filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    openUp(QFileInfo(path).path());
    QFile::copy(clip.isEmpty() ? shortClip : clip, path);
    openUp(path);
    app->theFiles << makeFileEntry(path);
    return path;
}

QString TestRemoteBatchRun::writeLoginFile(const QStringList &lines)
{
    const QString path = dir->filePath(QStringLiteral("loginfile"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(lines.join(u'\n').toUtf8() + '\n');
    return path;
}

QString TestRemoteBatchRun::run()
{
    return runToItsEnd(*batch, *app, *recorder, hangGuardMs);
}

QStringList TestRemoteBatchRun::workFoldersLeft() const
{
    QStringList left;
    for (const QString &worker : workers->names()) {
        const QString listing = workers->runOn(worker, QStringLiteral("ls -AR; echo listed"));
        if (!listing.contains(QStringLiteral("listed")) ||
            listing.contains(QStringLiteral(".reelbatcher-work")))
            left << worker + QStringLiteral(": ") + listing;
    }
    return left;
}

QStringList TestRemoteBatchRun::connectionSockets()
{
    QStringList sockets;
    QDirIterator found(ParallelBatchRun::cacheFolder(), QDir::System | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        struct stat status
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode))
            sockets << path;
    }
    return sockets;
}

void TestRemoteBatchRun::removeWorkFolders() const
{
    for (const QString &worker : workers->names())
        workers->runOn(worker, QStringLiteral("rm -rf .reelbatcher-work"));
}

void TestRemoteBatchRun::sharedFoldersOverTwoWorkers()
{
    makeFolder(Place::Shared);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::SharedFolders});
    QStringList sources;
    for (const char *name : {"one.avi", "two (2).avi", "three & $x.avi"})
        sources << addClip(QStringLiteral("videos/") + QString::fromUtf8(name));
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(recorder->lastStatus() == BatchReport::finishedText(3),
             qPrintable(recorder->lastMessage()));
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QCOMPARE(app->theFiles.at(i).shownText(), doneMark(sources.at(i)));
        QVERIFY2(isMatroska(outputNextTo(sources.at(i))), qPrintable(sources.at(i)));
    }
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, 0);
}

void TestRemoteBatchRun::subtitlesOnSharedFolders()
{
    makeFolder(Place::Shared);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::SharedFolders});
    const QStringList sources{addClip(QStringLiteral("videos/a.avi")),
                              addClip(QStringLiteral("videos/b.avi")),
                              addClip(QStringLiteral("videos/c.avi"))};
    const auto besideThem = [this](const QString &name, const QByteArray &content) {
        QFile file(dir->filePath(QStringLiteral("videos/") + name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    const QByteArray words("1\n00:00:00,100 --> 00:00:00,900\nWords\n\n");
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QVERIFY(besideThem(QStringLiteral("a.en.srt"), utf16(QString::fromUtf8(words))));
    // A link at a subtitle's name, to a file that is no subtitle of this video.
    QVERIFY(besideThem(QStringLiteral("other.txt"), words));
    const QString link = dir->filePath(QStringLiteral("videos/b.fr.srt"));
    QVERIFY(QFile::link(dir->filePath(QStringLiteral("videos/other.txt")), link));
    QVERIFY(besideThem(QStringLiteral("c.srt"), words));
    // Once the first file runs, the last one's subtitle becomes a named pipe that no writer ever
    // opens, on the folder that the workers read.
    const QString pipe = dir->filePath(QStringLiteral("videos/c.srt"));
    bool swapped = false;
    recorder->onEvent = [&pipe, &swapped](const QString &event) {
        if (event == QStringLiteral("takenUp:0"))
            swapped =
                QFile::remove(pipe) && ::mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0;
    };

    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QVERIFY(swapped);
    for (const QString &source : sources)
        QCOMPARE(app->theFiles.at(sources.indexOf(source)).shownText(), doneMark(source));
    QCOMPARE(recorder->lastMessage(),
             BatchReport::subtitleLeftOutReport(sources.at(1), link,
                                                QStringLiteral("it is a link, not a file")));
    // The workers read the copies, made as the run handed its files to GNU parallel: the UTF-16
    // file in its character set, the last one as it was before the swap.
    QCOMPARE(MediaTools::subtitleLanguages(outputNextTo(sources.at(0))), QStringList{"eng"});
    QVERIFY(MediaTools::subtitleText(outputNextTo(sources.at(0)), 0).contains("Words"));
    QCOMPARE(MediaTools::subtitleLanguages(outputNextTo(sources.at(1))), QStringList());
    QCOMPARE(MediaTools::subtitleLanguages(outputNextTo(sources.at(2))), QStringList{"und"});
    QVERIFY(MediaTools::subtitleText(outputNextTo(sources.at(2)), 0).contains("Words"));
}

void TestRemoteBatchRun::copyingOverTwoWorkers()
{
    makeFolder(Place::Private);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::Copying});
    // Without RSYNC_OLD_ARGS, parallel and this rsync report success for names like these while
    // the outputs never come back. Two sources of each name from different folders: they must
    // not meet on a worker.
    QStringList sources;
    for (const QString &folder : {QStringLiteral("first/"), QStringLiteral("second/")})
        for (const auto &[row, name] : TestFiles::awkwardFileNames())
            sources << addClip(folder + name);
    // The jobs send, convert and fetch through shared connections: one login to each worker
    // for the whole run.
    QList<int> loginsBefore;
    for (const QString &worker : workers->names())
        loginsBefore << workers->logins(worker);
    QStringList socketsSeen;
    QTimer lookForSockets;
    connect(&lookForSockets, &QTimer::timeout, this,
            [&socketsSeen] { socketsSeen += connectionSockets(); });
    lookForSockets.start(50);
    const QString problem = run();
    lookForSockets.stop();
    QVERIFY(!socketsSeen.isEmpty());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    for (qsizetype i = 0; i < workers->names().size(); ++i)
        QCOMPARE(workers->logins(workers->names().at(i)), loginsBefore.at(i) + 1);
    // One end, shown in the status line: no report at all.
    QCOMPARE(recorder->outcomes.size(), 1);
    QVERIFY2(recorder->lastStatus() == BatchReport::finishedText(sources.size()),
             qPrintable(recorder->outcomes.constLast().finalText));
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QCOMPARE(app->theFiles.at(i).shownText(), doneMark(sources.at(i)));
        QVERIFY2(isMatroska(outputNextTo(sources.at(i))), qPrintable(sources.at(i)));
        QVERIFY(QFileInfo(sources.at(i)).size() > 0);
    }
}

void TestRemoteBatchRun::failingFileAmongGoodOnes()
{
    makeFolder(Place::Private);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::Copying});
    const QString good = addClip(QStringLiteral("good one.avi"));
    const QString broken = addBrokenFile(QStringLiteral("broken clip.avi"));
    QVERIFY(!broken.isEmpty());
    const QString other = addClip(QStringLiteral("good two.avi"));
    // A source that HandBrakeCLI cannot read fails the same way on every computer: it is not
    // sent to another one.
    choices->triesAgain = 1;
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(app->theFiles.at(0).shownText(), doneMark(good));
    QCOMPARE(app->theFiles.at(1).shownText(), inProgressMark(broken));
    QCOMPARE(app->theFiles.at(2).shownText(), doneMark(other));
    QVERIFY(isMatroska(outputNextTo(good)));
    QVERIFY(isMatroska(outputNextTo(other)));
    QVERIFY(!QFileInfo::exists(outputNextTo(broken)));
    // One report entry with HandBrakeCLI's status and output, and the worker it ran on.
    const QString report = recorder->lastMessage();
    QVERIFY2(report.startsWith("'" + broken + "': " + App::ltErr() + u' '), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("No title found")), qPrintable(report));
    QVERIFY2(report.contains(QRegularExpression(QStringLiteral("ran on worker[12]"))),
             qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("tried again")), qPrintable(report));
    QCOMPARE(report.count(u'\'' + broken + u'\''), 1);
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, 1);
}

void TestRemoteBatchRun::sharedOutputNamesAmongWorkers()
{
    makeFolder(Place::Private);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::Copying});
    choices->saveInSource = false;
    const QString out = dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    openUp(out);
    choices->folder = out + u'/';
    // One film in three formats, which would all become out/clip.mkv, on whichever worker each
    // runs: the first is told by its length, the last one is no video at all.
    const QString longer = clips.filePath(QStringLiteral("three seconds.mp4"));
    const QString made = MediaTools::makeClip(longer, 3);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QStringList sources{addClip(QStringLiteral("videos/clip.avi")),
                              addClip(QStringLiteral("videos/clip.mp4"), longer),
                              addBrokenFile(QStringLiteral("videos/clip.mkv"))};
    QVERIFY(!sources.constLast().isEmpty());

    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QString plain = dir->filePath(QStringLiteral("out/clip.mkv"));
    const QString second = dir->filePath(QStringLiteral("out/clip (2).mkv"));
    const QString third = dir->filePath(QStringLiteral("out/clip (3).mkv"));
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1)),
                          inProgressMark(sources.at(2))}));
    QCOMPARE(qRound(MediaTools::probe(plain, QStringLiteral("format=duration")).toDouble()), 1);
    QCOMPARE(qRound(MediaTools::probe(second, QStringLiteral("format=duration")).toDouble()), 3);
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"clip (2).mkv", "clip.mkv"}));
    const QString report = recorder->lastMessage();
    const QString renamedLines = BatchReport::outputRenamedReport(sources.at(1), second, plain) +
                                 BatchReport::outputRenamedReport(sources.at(2), third, plain);
    QVERIFY2(report.startsWith(renamedLines + u'\'' + sources.at(2) + QStringLiteral("': ")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("No title found")), qPrintable(report));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
}

void TestRemoteBatchRun::workerCannotUseTheSentPreset_data()
{
    QTest::addColumn<QString>("exportedFrom"); // the preset of HandBrakeCLI the file is made of
    QTest::addColumn<QString>("nameInFile");
    QTest::addColumn<QString>("encoder");
    QTest::addColumn<QString>("reportLine");

    QTest::newRow("preset missing there")
        << fastPreset << "Somebody else's"
        << "x264"
        << "does not have the preset \"Tiny 360\" that was sent with the batch.\r";
    QTest::newRow("encoder missing there")
        << "H.265 NVENC 1080p"
        << "Tiny 360"
        << "nvenc_h265"
        << "lacks the encoder \"nvenc_h265\" that the preset \"Tiny 360\" uses.\r";
}

void TestRemoteBatchRun::workerCannotUseTheSentPreset()
{
    QFETCH(QString, exportedFrom);
    QFETCH(QString, nameInFile);
    QFETCH(QString, encoder);
    QFETCH(QString, reportLine);

    QProcess exporting;
    exporting.start(QStringLiteral("HandBrakeCLI"),
                    {"-Z", exportedFrom, "--preset-export", nameInFile});
    QVERIFY(exporting.waitForFinished(60000));
    const QByteArray presetFile =
        QJsonDocument::fromJson(exporting.readAllStandardOutput()).toJson(QJsonDocument::Compact);
    QVERIFY(presetFile.contains("PresetList"));
    if (encoder.startsWith("nvenc") &&
        workers->runOn("worker1", "HandBrakeCLI --help 2>&1").contains(encoder))
        QSKIP("The workers have NVENC");
    app->theUserPresets = {{"Tiny 360", "/nowhere/presets.json", presetFile, encoder}};
    app->thePreset = QStringLiteral("Tiny 360");

    makeFolder(Place::Private);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::Copying});
    const QString source = addClip(QStringLiteral("clip.avi"));
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(app->theFiles.at(0).shownText(), inProgressMark(source));
    const QString report = recorder->lastMessage();
    QVERIFY2(report.contains(QRegularExpression(QStringLiteral("HandBrakeCLI on worker[12] ") +
                                                QRegularExpression::escape(reportLine))),
             qPrintable(report.right(600)));
}

void TestRemoteBatchRun::unreachableComputerAmongWorkers()
{
    makeFolder(Place::Private);
    const QString loginFile =
        writeLoginFile({QStringLiteral("1/unreachable"), QStringLiteral("1/worker1"),
                        QStringLiteral("1/strangerhost"), QStringLiteral("1/worker2")});
    batch->setTarget({1, loginFile, WorkerStorage::Copying});
    // One source already has the name of its output, which goes to another folder.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("out")));
    choices->saveInSource = false;
    choices->folder = dir->filePath(QStringLiteral("out")) + u'/';
    QStringList sources;
    for (const char *name : {"a.avi", "b.avi", "c.mkv"})
        sources << addClip(QString::fromUtf8(name));
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The computers that could not be reached took no file; the others converted them all.
    QVERIFY2(recorder->lastStatus() == BatchReport::finishedText(3),
             qPrintable(recorder->lastMessage()));
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QCOMPARE(app->theFiles.at(i).shownText(), doneMark(sources.at(i)));
        QVERIFY(isMatroska(
            dir->filePath("out/" + QFileInfo(sources.at(i)).completeBaseName() + ".mkv")));
    }
    QVERIFY(!isMatroska(sources.at(2)));
}

void TestRemoteBatchRun::hostileLoginLine_data()
{
    QTest::addColumn<QByteArray>("text");
    for (const auto &[row, text] : TestFiles::hostileTexts())
        QTest::newRow(row) << text;
}

void TestRemoteBatchRun::hostileLoginLine()
{
    QFETCH(QByteArray, text);
    makeFolder(Place::Private);
    // A touch that tells when a text of the login file ran as a command here.
    const QString touchLog = dir->filePath(QStringLiteral("touched"));
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("bin")));
    QFile touch(dir->filePath(QStringLiteral("bin/touch")));
    QVERIFY(touch.open(QIODevice::WriteOnly));
    touch.write("#!/bin/sh\necho \"$*\" >>" + QFile::encodeName(shellQuoted(touchLog)) +
                "\nexec /usr/bin/touch \"$@\"\n");
    touch.close();
    QVERIFY(touch.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
    qputenv("PATH", QFile::encodeName(dir->filePath(QStringLiteral("bin"))) + ':' + path);

    const QString loginFile = dir->filePath(QStringLiteral("loginfile"));
    QFile logins(loginFile);
    QVERIFY(logins.open(QIODevice::WriteOnly));
    logins.write("1/worker1\n1/" + text + '\n');
    logins.close();
    batch->setTarget({1, loginFile, WorkerStorage::Copying});
    const QString good = addClip(QStringLiteral("good.avi"));
    // A file that fails, so that the run has a report that names the computers left out.
    QVERIFY(!addBrokenFile(QStringLiteral("broken.avi")).isEmpty());
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The good computer converted; the line was left out or could not be reached, and is named.
    QCOMPARE(app->theFiles.at(0).shownText(), doneMark(good));
    QVERIFY(isMatroska(outputNextTo(good)));
    const QString report = recorder->lastMessage();
    QVERIFY2(report.contains(QStringLiteral("could not be reached")), qPrintable(report));
    const QString lastLine =
        withVisibleControlCharacters(QString::fromUtf8(text.split('\n').last()).trimmed());
    QVERIFY2(report.contains(lastLine.section(u' ', -1)), qPrintable(report));
    // Nothing of the line ran, here or on a worker.
    QVERIFY2(!QFileInfo::exists(touchLog), TestFiles::contentOf(touchLog).constData());
    for (const QString &worker : workers->names())
        QVERIFY(!workers->runOn(worker, QStringLiteral("ls -A")).contains(QStringLiteral("pwned")));
}

void TestRemoteBatchRun::noComputerReachable_data()
{
    QTest::addColumn<QStringList>("logins");
    QTest::addColumn<QStringList>("hosts");
    QTest::newRow("nothing answers") << QStringList{"1/unreachable"} << QStringList{"unreachable"};
    QTest::newRow("host key not known")
        << QStringList{"1/strangerhost"}
        << QStringList{"strangerhost", "Host key verification failed"};
    QTest::newRow("login line with its own ssh, host key not known")
        << QStringList{"1/ssh strangerhost"} << QStringList{"strangerhost"};
    QTest::newRow("key refused") << QStringList{"1/ssh -o PubkeyAuthentication=no worker1"}
                                 << QStringList{"worker1", "Permission denied"};
    QTest::newRow("two down") << QStringList{"2/unreachable", "# a comment", "1/strangerhost"}
                              << QStringList{"unreachable", "strangerhost"};
}

void TestRemoteBatchRun::noComputerReachable()
{
    QFETCH(QStringList, logins);
    QFETCH(QStringList, hosts);
    makeFolder(Place::Private);
    const QString loginFile = writeLoginFile(logins);
    batch->setTarget({1, loginFile, WorkerStorage::Copying});
    const QStringList sources{addClip(QStringLiteral("a.avi")), addClip(QStringLiteral("b.avi"))};
    const BatchList before = app->theFiles;
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // One report names the computers and every file not converted; the rows stay ready.
    const QString report = recorder->lastMessage();
    QVERIFY2(report.contains(QStringLiteral("could be reached")), qPrintable(report));
    for (const QString &host : hosts)
        QVERIFY2(report.contains(host), qPrintable(report));
    for (const QString &source : sources) {
        QCOMPARE(report.count(source), 1);
        QVERIFY(!QFileInfo::exists(outputNextTo(source)));
    }
    QCOMPARE(app->theFiles, before);
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, 2);
}

void TestRemoteBatchRun::stopInTheMiddle_data()
{
    QTest::addColumn<int>("storage");
    QTest::addColumn<bool>("closing");
    QTest::newRow("shared folders, Stop") << int(WorkerStorage::SharedFolders) << false;
    QTest::newRow("copying, Stop") << int(WorkerStorage::Copying) << false;
    QTest::newRow("copying, window closed") << int(WorkerStorage::Copying) << true;
}

void TestRemoteBatchRun::stopInTheMiddle()
{
    QFETCH(int, storage);
    QFETCH(bool, closing);
    const auto storageMode = static_cast<WorkerStorage>(storage);
    makeFolder(storageMode == WorkerStorage::Copying ? Place::Private : Place::Shared);
    batch->setTarget({1, workers->loginFile(), storageMode});
    app->thePreset = slowPreset;
    // The names carry the folder's random name: a worker's encoder names only the file.
    const QString marker = QFileInfo(dir->path()).fileName();
    const QStringList sources{addClip(marker + QStringLiteral(" first.avi"), longClip),
                              addClip(marker + QStringLiteral(" second.avi"), longClip),
                              addClip(marker + QStringLiteral(" third.avi"), longClip)};
    const auto encoding = [](const QString &source) {
        return !Processes::livingProcessesMentioning(QFileInfo(source).completeBaseName() + ".mkv")
                    .filter(QStringLiteral("HandBrakeCLI"))
                    .isEmpty();
    };
    const BatchList entriesBefore = app->theFiles;
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    QList<double> percents;
    QList<JobProgress> underWay;
    connect(batch.get(), &ParallelBatchRun::progressChanged, recorder.get(),
            [&percents, &underWay](const BatchProgress &progress) {
                percents << progress.filePercent;
                underWay = progress.jobsUnderWay;
            });
    batch->processBatch();
    // One job on each worker; each of them runs HandBrakeCLI.
    QTRY_COMPARE_WITH_TIMEOUT(
        app->theFiles.shownTexts().mid(0, 2),
        (QStringList{inProgressMark(sources.at(0)), inProgressMark(sources.at(1))}), hangGuardMs);
    QTRY_VERIFY_WITH_TIMEOUT(encoding(sources.at(0)) && encoding(sources.at(1)), hangGuardMs);
    // HandBrakeCLI's progress comes back from the worker while it encodes.
    QTRY_VERIFY_WITH_TIMEOUT(!percents.isEmpty() && percents.constLast() > 0, hangGuardMs);
    // So does each file's own, each on a line of its own.
    const auto bothConvert = [&] {
        return underWay.size() == 2 && underWay.at(0).displayPath == sources.at(0) &&
               underWay.at(1).displayPath == sources.at(1) &&
               std::all_of(underWay.cbegin(), underWay.cend(), [](const JobProgress &job) {
                   return job.state == JobProgress::State::Converting && job.percent > 0;
               });
    };
    QTRY_VERIFY_WITH_TIMEOUT(bothConvert(), hangGuardMs);

    if (closing)
        batch->abort();
    else
        batch->stop();
    QVERIFY(finished.wait(hangGuardMs));
    QCOMPARE(ended.size(), closing ? 0 : 1);
    QVERIFY(!app->isProcessing);
    // No encoder of the run on any worker (they share this machine's processes), no partial
    // output here, no work folder there; the file not taken up is ready for the next Process.
    QCOMPARE(Processes::livingProcessesMentioning(marker), QStringList());
    for (const QString &source : sources)
        QVERIFY2(!QFileInfo::exists(outputNextTo(source)), qPrintable(source));
    QCOMPARE(workFoldersLeft(), QStringList());
    QCOMPARE(app->theFiles.at(2), entriesBefore.at(2));
    if (!closing) {
        QCOMPARE(recorder->lastMessage(), BatchReport::stoppedReport());
        // The files that the Stop ended are back as they were, for the next Process.
        QCOMPARE(app->theFiles, entriesBefore);
    }

    app->thePreset = fastPreset;
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QStringList converted = closing ? sources.mid(2) : sources;
    for (const QString &source : converted) {
        QCOMPARE(app->theFiles.at(sources.indexOf(source)).shownText(), doneMark(source));
        QVERIFY(isMatroska(outputNextTo(source)));
    }
}

void TestRemoteBatchRun::workerDropsInTheMiddle_data()
{
    QTest::addColumn<int>("storage");
    QTest::addColumn<int>("triesAgain");
    // What happens, in turn, to the first or second file's conversion once it runs: its worker
    // drops, or only HandBrakeCLI is killed (as by the kernel, short of memory) or crashes.
    QTest::addColumn<QStringList>("events");
    QTest::newRow("shared folders, tried again")
        << int(WorkerStorage::SharedFolders) << 1 << QStringList{"drop first"};
    QTest::newRow("copying, tried again")
        << int(WorkerStorage::Copying) << 1 << QStringList{"drop first"};
    QTest::newRow("copying, never tried again")
        << int(WorkerStorage::Copying) << 0 << QStringList{"drop first"};
    QTest::newRow("copying, converter crashed, tried again")
        << int(WorkerStorage::Copying) << 1 << QStringList{"crash first"};
    // The first file runs again in a round of its own, after the other worker has dropped: only
    // the computer that still answers may take it.
    QTest::newRow("shared folders, converter killed, then the other worker drops")
        << int(WorkerStorage::SharedFolders) << 1 << QStringList{"kill first", "drop second"};
    // Its one try again used on the other worker, the file fails there for good.
    QTest::newRow("copying, worker drops, then the converter is killed on the other")
        << int(WorkerStorage::Copying) << 1 << QStringList{"drop first", "kill first"};
}

void TestRemoteBatchRun::workerDropsInTheMiddle()
{
    QFETCH(int, storage);
    QFETCH(int, triesAgain);
    QFETCH(QStringList, events);
    const auto storageMode = static_cast<WorkerStorage>(storage);
    // Workers of its own, as one of them goes away for good.
    WorkerHosts own(2, true);
    QVERIFY2(own.ok(), qPrintable(own.error()));
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });
    qputenv("PATH", QFile::encodeName(own.binFolder()) + ':' + path);
    makeFolder(storageMode == WorkerStorage::Copying ? Place::Private : Place::Shared);
    batch->setTarget({1, own.loginFile(), storageMode});
    choices->triesAgain = triesAgain;
    const QString marker = QFileInfo(dir->path()).fileName();
    const QStringList names{QStringLiteral("first"), QStringLiteral("second")};
    QStringList sources;
    for (const QString &name : names)
        sources << addClip(marker + u' ' + name + QStringLiteral(".avi"), longClip);
    QList<double> percents;
    connect(batch.get(), &ParallelBatchRun::progressChanged, recorder.get(),
            [&percents](const BatchProgress &progress) { percents << progress.filePercent; });
    QSignalSpy finished(batch.get(), &ParallelBatchRun::finished);
    QSignalSpy ended(batch.get(), &ParallelBatchRun::ended);
    batch->processBatch();
    // The first file's progress comes back once HandBrakeCLI converts it; the other one's
    // HandBrakeCLI has used the processor by then.
    QTRY_VERIFY_WITH_TIMEOUT(!percents.isEmpty() && percents.constLast() > 0, hangGuardMs);
    // The running conversion of a file, once it has used the processor, held where it is.
    QList<qint64> handled;
    const auto holdEncoderOf = [&](const QString &name) -> qint64 {
        const QString output = marker + u' ' + name + QStringLiteral(".mkv");
        const qint64 held =
            Processes::holdOnceItRuns(QStringLiteral("HandBrakeCLI"), output, handled, hangGuardMs);
        if (held > 0)
            handled << held;
        return held;
    };
    // The first conversion of each file is held at once, so that none ends before its turn.
    QHash<QString, qint64> held;
    for (const QString &event : std::as_const(events)) {
        const QString name = event.section(u' ', 1);
        if (!held.contains(name))
            held.insert(name, holdEncoderOf(name));
        QVERIFY(held.value(name) > 0);
    }
    QStringList expectedLines;
    QSet<QString> failed;
    QHash<QString, int> tries;
    for (const QString &event : std::as_const(events)) {
        const QString name = event.section(u' ', 1);
        const qint64 encoder = held.contains(name) ? held.take(name) : holdEncoderOf(name);
        QVERIFY(encoder > 0);
        const QString source = sources.at(names.indexOf(name));
        // No file runs more than once plus the tries again.
        const int nextTry = ++tries[name] + 1;
        const bool triedAgain = nextTry <= triesAgain + 1;
        if (!triedAgain)
            failed << name;
        if (!event.startsWith(QStringLiteral("drop"))) {
            const int signalNumber = event.startsWith(QStringLiteral("kill")) ? SIGKILL : SIGSEGV;
            QCOMPARE(::kill(pid_t(encoder), signalNumber), 0);
            // A held process takes any signal but SIGKILL once it goes on.
            QCOMPARE(::kill(pid_t(encoder), SIGCONT), 0);
            // The worker's shell tells it as 128 + the signal's number.
            const QString reason = BatchReport::failureReason(128 + signalNumber, {});
            expectedLines << (triedAgain ? BatchReport::triedAgainReport(source, nextTry, reason)
                                         : u'\'' + source + QStringLiteral("': ") + reason);
            continue;
        }
        const QString dropped = own.workerRunning(encoder);
        QVERIFY(!dropped.isEmpty());
        QVERIFY(own.drop(dropped));
        const QString lost =
            QStringLiteral("the connection to ") + dropped + QStringLiteral(" was lost");
        expectedLines << (triedAgain ? BatchReport::triedAgainReport(source, nextTry, lost)
                                     : u'\'' + source + QStringLiteral("': not converted: ") +
                                           lost + u'.');
    }
    QVERIFY(finished.wait(hangGuardMs));
    QCOMPARE(ended.size(), 1);

    const QString report = recorder->outcomes.constLast().finalText;
    for (const QString &line : std::as_const(expectedLines))
        QVERIFY2(report.contains(line), qPrintable(report));
    QCOMPARE(report.count(QStringLiteral("tried again")), events.size() - failed.size());
    QCOMPARE(ended.at(0).at(0).value<RunOutcome>().failedFiles, failed.size());
    // Every other file came back whole from the computer that converted it.
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const QString result = outputNextTo(sources.at(i));
        if (failed.contains(names.at(i))) {
            QCOMPARE(app->theFiles.at(i).shownText(), inProgressMark(sources.at(i)));
            QVERIFY(!QFileInfo::exists(result));
            continue;
        }
        QCOMPARE(app->theFiles.at(i).shownText(), doneMark(sources.at(i)));
        QVERIFY(isMatroska(result));
        QCOMPARE(
            qRound(MediaTools::probe(result, QStringLiteral("format=duration")).toDouble()),
            qRound(MediaTools::probe(sources.at(i), QStringLiteral("format=duration")).toDouble()));
    }
}

void TestRemoteBatchRun::waitsForWhatThisComputerHolds_data()
{
    // What the run waits for: the room on the outputs' disk, or the sources' folder.
    QTest::addColumn<QString>("away");
    QTest::newRow("copying, the outputs' disk without room") << "room";
    QTest::newRow("copying, the sources' folder away") << "folder";
}

void TestRemoteBatchRun::waitsForWhatThisComputerHolds()
{
    QFETCH(QString, away);
    makeFolder(Place::Private);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::Copying});
    batch->setWaitInterval(20);
    // A try that a wait cost counts: the one try again that the program offers at first.
    choices->triesAgain = 1;
    const QString videos = dir->filePath(QStringLiteral("videos"));
    const QString real = dir->filePath(QStringLiteral("real"));
    QVERIFY(QDir().mkpath(videos) && QDir().mkpath(real));
    QStringList mounted;
    const auto unmount = qScopeGuard([&mounted] {
        for (auto folder = mounted.crbegin(); folder != mounted.crend(); ++folder)
            QProcess::execute(QStringLiteral("umount"), {*folder});
    });
    const QString notMounted = away == u"room"
                                   ? TestFiles::mountSmallFileSystem(videos, QStringLiteral("80m"))
                                   : TestFiles::bindFolder(real, videos);
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mounted << videos;
    openUp(videos);
    QStringList sources;
    for (const QString &name :
         {QStringLiteral("a.avi"), QStringLiteral("b.avi"), QStringLiteral("c.avi")})
        sources << addClip(QStringLiteral("videos/") + name);
    const QString ballast = videos + QStringLiteral("/ballast");
    if (away == u"room") {
        // Less room than any file may need: the source's size and the margin.
        QVERIFY(TestFiles::writeBallast(ballast, 70));
    } else {
        // Once GNU parallel runs the first file, the folder goes; the last file waits for it.
        recorder->onEvent = [&](const QString &event) {
            if (event == QStringLiteral("takenUp:0") &&
                QProcess::execute(QStringLiteral("umount"), {videos}) == 0)
                mounted.removeAll(videos);
        };
    }
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 120000);
    const QString status = waiting.constFirst().constFirst().toString();
    if (away == u"room") {
        QCOMPARE(status, BatchReport::diskShortText(videos, QStorageInfo(videos).bytesAvailable(),
                                                    QFileInfo(sources.at(0)).size() +
                                                        BatchRun::roomMarginBytes));
        QVERIFY(QFile::remove(ballast));
    } else {
        QCOMPARE(status, BatchReport::waitingForFolderText(videos));
        QCOMPARE(TestFiles::bindFolder(real, videos), QString());
        mounted << videos;
    }
    QVERIFY(finished.size() == 1 || finished.wait(hangGuardMs));

    QCOMPARE(waiting.constLast().constFirst().toString(), QString());
    QVERIFY2(recorder->outcomes.constLast().failedFiles == 0,
             qPrintable(recorder->outcomes.constLast().finalText));
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QCOMPARE(app->theFiles.at(i).shownText(), doneMark(sources.at(i)));
        QVERIFY2(isMatroska(outputNextTo(sources.at(i))), qPrintable(sources.at(i)));
    }
}

// A sources' folder deleted on this computer does not come back: its file fails with the reason,
// and the others are converted on the workers.
void TestRemoteBatchRun::deletedSourceFolderFailsItsFiles()
{
    makeFolder(Place::Private);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::Copying});
    batch->setWaitInterval(20);
    const QStringList sources{addClip(QStringLiteral("videos/a.avi")),
                              addClip(QStringLiteral("videos/gone/b.avi")),
                              addClip(QStringLiteral("videos/c.avi"))};
    const QString gone = dir->filePath(QStringLiteral("videos/gone"));
    QVERIFY(QDir(gone).removeRecursively());
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);

    QCOMPARE(run(), QString());

    QCOMPARE(waiting.size(), 0);
    const QString report = recorder->outcomes.constLast().finalText;
    QVERIFY2(recorder->outcomes.constLast().failedFiles == 1, qPrintable(report));
    QVERIFY2(report.contains(BatchReport::folderDeletedReport(sources.at(1), gone)),
             qPrintable(report));
    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), inProgressMark(sources.at(1)),
                          doneMark(sources.at(2))}));
    for (const int converted : {0, 2})
        QVERIFY2(isMatroska(outputNextTo(sources.at(converted))),
                 qPrintable(sources.at(converted)));
}

// The outputs' disk is on this computer, the conversions on the workers: a result bigger than
// the disk cannot come back, and the file fails once with that reason while the others convert.
void TestRemoteBatchRun::resultTooBigForThisComputersDisk()
{
    makeFolder(Place::Private);
    batch->setTarget({1, workers->loginFile(), WorkerStorage::Copying});
    // A disk of 16 MiB: the margin that a real disk needs would not leave it room for any file.
    batch->setRoomMargin(1024 * 1024);
    app->thePreset = QStringLiteral("Production Max");
    choices->triesAgain = 1;
    const QString videos = dir->filePath(QStringLiteral("videos"));
    QVERIFY(QDir().mkpath(videos));
    const QString notMounted = TestFiles::mountSmallFileSystem(videos, QStringLiteral("16m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    const auto unmount =
        qScopeGuard([&videos] { QProcess::execute(QStringLiteral("umount"), {videos}); });
    openUp(videos);
    const QString noise = clips.filePath(QStringLiteral("noise.avi"));
    if (!QFileInfo::exists(noise)) {
        const QString made = MediaTools::makeNoiseClip(noise, 8);
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    const QStringList sources{addClip(QStringLiteral("videos/a.avi")),
                              addClip(QStringLiteral("videos/noise.avi"), noise),
                              addClip(QStringLiteral("videos/b.avi"))};
    const QString problem = run();
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    QCOMPARE(app->theFiles.shownTexts(),
             (QStringList{doneMark(sources.at(0)), inProgressMark(sources.at(1)),
                          doneMark(sources.at(2))}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
    QVERIFY(!QFileInfo::exists(outputNextTo(sources.at(1))));
    for (const int file : {0, 2})
        QVERIFY(isMatroska(outputNextTo(sources.at(file))));
    // What HandBrakeCLI wrote there, by its muxer's count in its log, which the report carries.
    const QString report = recorder->outcomes.constLast().finalText;
    const qint64 written = HandBrakeOutput::muxedBytes(report);
    const std::optional<qint64> inAll = FolderPresence::bytesInAll(videos);
    QVERIFY(inAll && written > *inAll);
    const QString reportLine =
        BatchReport::tooBigForDiskReport(sources.at(1), written, *inAll, {}).section(u'\r', 0, 0);
    QVERIFY2(report.contains(reportLine + u'\r'), qPrintable(report.left(2000)));
    QCOMPARE(report.count(u'\'' + sources.at(1) + u'\''), 1);
    QVERIFY2(!report.contains(QStringLiteral("tried again")), qPrintable(report.left(2000)));
}

void TestRemoteBatchRun::shareThatComesBackGetsItsResults_data()
{
    // The workers' mounts are their own from the time they started: a share mounted here later
    // never shows on them, so only copying can reach it.
    QTest::addColumn<bool>("sourcesOnShare");
    QTest::addColumn<QStringList>("logins");
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("dropsAt");
    const QStringList twoEach{QStringLiteral("2/worker1"), QStringLiteral("2/worker2")};
    // Every file is under way at once: the share goes while their results come back, and the
    // files whose result found no folder are put back for another round.
    QTest::newRow("copying, the outputs' share, every file under way")
        << false << twoEach << 3 << QStringLiteral("takenUp:2");
    // The one file's result comes back while the share is away: the next round holds every file
    // of the run, and its host filter makes a folder of its own on every worker.
    QTest::newRow("copying, the outputs' share, one file")
        << false << twoEach << 1 << QStringLiteral("takenUp:0");
    // One file a worker: the share goes while the first two run, so the last one's source is
    // still to be sent (with all of them under way, every source may have gone out before).
    QTest::newRow("copying, the sources' share")
        << true << QStringList{QStringLiteral("1/worker1"), QStringLiteral("1/worker2")} << 3
        << QStringLiteral("takenUp:1");
}

// The share drops while files are under way, with the old mount held open, and comes back under
// another device number, as NFS and SMB shares do. Every file is converted and placed, none
// fails, no whole result stays in a work folder here, and no round leaves a work folder on a
// worker.
void TestRemoteBatchRun::shareThatComesBackGetsItsResults()
{
    QFETCH(bool, sourcesOnShare);
    QFETCH(QStringList, logins);
    QFETCH(int, files);
    QFETCH(QString, dropsAt);
    makeFolder(Place::Private);
    batch->setTarget({1, writeLoginFile(logins), WorkerStorage::Copying});
    batch->setWaitInterval(20);
    choices->triesAgain = 1;
    const QString share = dir->filePath(QStringLiteral("share"));
    const QString plain = dir->filePath(QStringLiteral("plain"));
    QVERIFY(QDir().mkpath(share) && QDir().mkpath(plain));
    openUp(plain);
    const QString image = dir->filePath(QStringLiteral("share.img"));
    const QString notMounted = TestFiles::mountNewImage(image, QStringLiteral("256M"), share);
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    int holder = -1;
    const auto unmount = qScopeGuard([this, &share, &holder] {
        // The run and its processes end before the share goes.
        recorder.reset();
        batch.reset();
        if (holder >= 0)
            ::close(holder);
        while (QProcess::execute(QStringLiteral("umount"), {"-q", "-l", share}) == 0) {
        }
    });
    openUp(share);
    const QString out = sourcesOnShare ? plain : share;
    choices->saveInSource = false;
    choices->folder = out + u'/';
    const QString videos = sourcesOnShare ? QStringLiteral("share/") : QStringLiteral("plain/");
    QStringList sources;
    // The first two files run long enough for the share to go before either of them ends.
    for (const QString &name :
         QStringList{QStringLiteral("a.avi"), QStringLiteral("b.avi"), QStringLiteral("c.avi")}
             .first(files))
        sources << addClip(videos + name, sources.size() < 2 ? longClip : QString());
    const auto deviceOf = [&share] {
        struct stat status = {};
        return ::stat(QFile::encodeName(share).constData(), &status) == 0 ? status.st_dev
                                                                          : dev_t(0);
    };
    const dev_t firstDevice = deviceOf();
    // Once GNU parallel runs that file, the share goes while something holds it.
    recorder->onEvent = [&](const QString &event) {
        if (event != dropsAt)
            return;
        holder = ::open(QFile::encodeName(share).constData(), O_RDONLY | O_DIRECTORY);
        QProcess::execute(QStringLiteral("umount"), {"-l", share});
    };
    QSignalSpy finished(batch.get(), &BatchRun::finished);

    batch->processBatch();
    // A run that ends without waiting fails here at once, with what it did.
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting() || !finished.isEmpty(), 60000);
    QVERIFY2(batch->isWaiting(),
             qPrintable(recorder->events.join(u' ') + u' ' + recorder->lastMessage()));
    QVERIFY(holder >= 0);
    QCOMPARE(TestFiles::mountImageAgain(image, dir->filePath(QStringLiteral("again.img")), share),
             QString());
    QVERIFY(deviceOf() != firstDevice);
    // Within the test's own time limit, so that a hang fails here with what the run did.
    QVERIFY2(finished.size() == 1 || finished.wait(150000),
             qPrintable(recorder->events.join(u' ') + u' ' + recorder->lastMessage()));

    QVERIFY2(recorder->outcomes.constLast().failedFiles == 0,
             qPrintable(recorder->outcomes.constLast().finalText));
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QCOMPARE(app->theFiles.at(i).shownText(), doneMark(sources.at(i)));
        const QString output =
            out + u'/' + QFileInfo(sources.at(i)).completeBaseName() + QStringLiteral(".mkv");
        QVERIFY2(isMatroska(output), qPrintable(output));
    }
    QCOMPARE(resultsInWorkFolders(out), QStringList());
    QCOMPARE(QDir(out).entryList({WorkFolders::namePrefix() + u'*'}, QDir::Dirs | QDir::Hidden),
             QStringList());
    // Every round's work folders are gone from the workers too.
    const QStringList left = workFoldersLeft();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestRemoteBatchRun)
#include "tst_remotebatchrun.moc"
