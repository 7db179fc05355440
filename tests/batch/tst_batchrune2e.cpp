#include "batch/oneatatimerun.h"
#include "batch/workfolders.h"
#include "core/app.h"
#include "core/fileentry.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "mediatools.h"
#include "processes.h"
#include "runfixture.h"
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
    void killedProgramLeavesNoResultUnderItsName();

private:
    QString addClip(const QString &name);
    QString run();

    QTemporaryDir toolDir;
    QString clip;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<App> app;
    std::unique_ptr<TestChoices> choices;
    std::unique_ptr<OneAtATimeRun> batch;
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
    app->theToolPath = toolName;
    app->thePreset = preset;
    app->theExtension = QStringLiteral(".mkv");
    choices = std::make_unique<TestChoices>();
    choices->folderText = shellQuoted(dir->filePath(QStringLiteral("out"))) + u'/';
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
        QCOMPARE(FileEntry::parse(app->theFiles.at(i)).shownText(), "Ready : " + sources.at(i));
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

    QTest::newRow("unknown preset") << "preset" << 2;
    QTest::newRow("missing source") << "source" << 2;
    QTest::newRow("unwritable output folder") << "folder" << 3;
}

void TestBatchRunEndToEnd::failures()
{
    QFETCH(QString, cause);
    QFETCH(int, status);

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
            app->theToolPath = "setpriv --reuid=nobody --regid=nogroup --clear-groups " + toolName;
    }
    QCOMPARE(run(), QString());

    // One end, with the report in the message window and nothing in the status line.
    QCOMPARE(recorder->outcomes.size(), 1);
    QVERIFY(!recorder->outcomes.constLast().inStatusLine);
    const QString report = recorder->lastMessage();
    QVERIFY2(report.startsWith(QStringLiteral("Error %1\r").arg(status)),
             qPrintable(report.left(200)));
    QVERIFY(report.contains(QStringLiteral("HandBrake")));
    QCOMPARE(app->theFiles, QStringList{inProgressMark(source)});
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
        QCOMPARE(app->theFiles.at(i),
                 i == 2 ? inProgressMark(sources.at(i)) : doneMark(sources.at(i)));
        QCOMPARE(QFileInfo::exists(output), i != 2);
    }
    // Every file was taken up and ended in list order; one report, not in the status line.
    const QStringList entries{"0", "1", "2", "3", "4"};
    QCOMPARE(recorder->argumentsOf(QStringLiteral("takenUp")), entries);
    QCOMPARE(recorder->argumentsOf(QStringLiteral("fileEnded")), entries);
    QCOMPARE(recorder->outcomes.size(), 1);
    QVERIFY(!recorder->outcomes.constLast().inStatusLine);
    QVERIFY(recorder->lastMessage().startsWith(QStringLiteral("Error 2\r")));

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
    const QString workFolder =
        dir->filePath(QStringLiteral("out/") + WorkFolders::folderName().section(u'-', 0, -2) +
                      u'-' + QString::number(program.processId()));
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
    state.theToolPath = toolName;
    state.thePreset = preset;
    state.theExtension = QStringLiteral(".mkv");
    state.theFiles << makeFileEntry(QString::fromLocal8Bit(argv[2]));
    TestChoices choices;
    choices.folderText = shellQuoted(QString::fromLocal8Bit(argv[3])) + u'/';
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
