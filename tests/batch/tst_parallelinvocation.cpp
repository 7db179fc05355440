// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/planning/batchplan.h"
#include "batch/remote/parallelinvocation.h"
#include "core/app.h"
#include "core/plaintext.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "runfixture.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <QTest>

using namespace ParallelInvocation;

// How the program drives GNU parallel for each place a batch can run, and the job of a file
// that is copied to a worker: its command, run here by the real /bin/sh in a folder laid out as
// the worker's work folder, and the files sent and fetched.
class TestParallelInvocation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots, and when it fails none of them runs. Each slot
    // named with `_data` fills the table for the slot of the same name, which is then called once
    // per row.
    void initTestCase();
    void argumentsPerPlace_data();
    void argumentsPerPlace();
    void triesOnOtherComputers_data();
    void triesOnOtherComputers();
    void copyingJobOfAwkwardNames_data();
    void copyingJobOfAwkwardNames();
    void statusReportedThroughTheShell_data();
    void statusReportedThroughTheShell();
    void lostWorkerReportsNoStatus();
    void unreachableHostsFromTheCheck();
    void workerFoldersAreUniqueAndCleanedAsAWhole();

private:
    // Path of the printargs tool, set by initTestCase(). copyingJobOfAwkwardNames() puts it in the
    // converter's place.
    QString printArgs;
};

namespace {

// The value that follows an option, or "<missing>".
QString valueOf(const QStringList &arguments, const QString &option)
{
    // Finds the first occurrence only, so for an option given several times, such as `--arg-file`,
    // this yields the first value.
    const qsizetype at = arguments.indexOf(option);
    // An option in last place has no value and counts as missing too. The marker text shows up in
    // the failed comparison, where at() would stop the whole test program.
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1)
                                                : QStringLiteral("<missing>");
}

} // namespace

void TestParallelInvocation::initTestCase()
{
    // An unset variable gives an empty path, which is not executable, so the check below fails and
    // the run stops here with a message.
    printArgs = qEnvironmentVariable("PRINTARGS");
    QVERIFY2(QFileInfo(printArgs).isExecutable(), "PRINTARGS must name the printargs tool");
}

void TestParallelInvocation::argumentsPerPlace_data()
{
    QTest::addColumn<QString>("loginFile");
    // A WorkerStorage carried as an int; the test function casts it back.
    QTest::addColumn<int>("storage");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const QStringList remote{"--sshloginfile", "--ssh"};
    const QStringList copying{"--workdir", "--transferfile", "--return",
                              "--cleanup", "--rsync-opts",   "--link"};
    // The empty login file is what selects this computer. The storage says Copying on purpose:
    // without other computers it must bring in none of the copying options.
    QTest::newRow("this computer")
        << QString() << int(WorkerStorage::Copying) << QStringList{"--jobs"} << remote + copying;
    // `--jobs` is given for this computer only, hence its place among the absent options in this
    // row and the next.
    QTest::newRow("shared folders") << "/home/ann/logins" << int(WorkerStorage::SharedFolders)
                                    << remote << copying + QStringList{"--jobs"};
    QTest::newRow("copying") << "/home/ann/logins" << int(WorkerStorage::Copying)
                             << remote + copying << QStringList{"--jobs"};
}

void TestParallelInvocation::argumentsPerPlace()
{
    QFETCH(QString, loginFile);
    QFETCH(int, storage);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const RunFiles files{QStringLiteral("/cache/run-1")};
    const ParallelTarget target{3, loginFile, static_cast<WorkerStorage>(storage)};
    const QStringList arguments = runArguments(target, files, QStringLiteral(".work/abc"));
    for (const QString &option : present)
        QVERIFY2(arguments.contains(option), qPrintable(option));
    for (const QString &option : absent)
        QVERIFY2(!arguments.contains(option), qPrintable(option));

    // Every place: the job log, per-job output files, and each line run by sh with no input.
    QCOMPARE(valueOf(arguments, "--joblog"), files.jobLog());
    // parallel replaces `{#}` with the job's number, so the output of job 7 goes to a name of its
    // own ending in `/7`.
    QCOMPARE(valueOf(arguments, "--results"), files.results() + "/{#}");
    // The commands must come from the first argument file, since the command line below refers to
    // them as `{1}`.
    QCOMPARE(arguments.value(arguments.indexOf("--arg-file") + 1), files.commands());
    // parallel takes what follows its options as the command, so this stays last. With /dev/null
    // as input a job cannot read what is meant for another process, and `2>&1` puts its messages
    // and output in one stream.
    QCOMPARE(arguments.constLast(), QStringLiteral("/bin/sh -c {1} </dev/null 2>&1"));
    if (!target.onOtherComputers()) {
        QCOMPARE(valueOf(arguments, "--jobs"), QStringLiteral("3"));
        return;
    }
    // Only the computers that answered the check, through ssh that never asks.
    QCOMPARE(valueOf(arguments, "--sshloginfile"), files.reachableLogins());
    const QString ssh = valueOf(arguments, "--ssh");
    // BatchMode makes ssh fail where it would otherwise wait for a password. For the two time
    // options only the name is checked, which leaves their values free. `%C` is a hash of the
    // connection's details, so each login gets its own control socket.
    for (const char *option : {"BatchMode=yes", "ConnectTimeout=", "ServerAliveInterval=",
                               "ControlMaster=auto", "ControlPath=%C"})
        QVERIFY2(ssh.contains(QLatin1String(option)), qPrintable(ssh));
    if (!target.copiesFiles())
        return;
    // The source to send, the output to fetch and the command, line for line of three files.
    QCOMPARE(arguments.filter("--arg-file").size(), 3);
    QCOMPARE(valueOf(arguments, "--transferfile"), QStringLiteral("{2}"));
    QCOMPARE(valueOf(arguments, "--return"), QStringLiteral("{3}"));
    // One subfolder per job: job 7 works in `.work/abc/7`, so sources of the same name from
    // different folders do not overwrite each other.
    QCOMPARE(valueOf(arguments, "--workdir"), QStringLiteral(".work/abc/{#}"));
    // rsync's `L` sends the file that a link points to. The path sent is the one sourceLink()
    // names, and a bare link would point to nothing on the worker.
    QVERIFY(valueOf(arguments, "--rsync-opts").contains(u'L'));
}

void TestParallelInvocation::triesOnOtherComputers_data()
{
    QTest::addColumn<QString>("loginFile");
    QTest::addColumn<int>("storage");
    QTest::addColumn<bool>("laterRound");
    // The expected value of `--retries`. Empty means that the arguments must come back unchanged.
    QTest::addColumn<QString>("triesColumn");
    QTest::newRow("this computer") << QString() << int(WorkerStorage::Copying) << false << "";
    QTest::newRow("shared folders")
        << "/home/ann/logins" << int(WorkerStorage::SharedFolders) << false << "{2}";
    QTest::newRow("shared folders, later round")
        << "/home/ann/logins" << int(WorkerStorage::SharedFolders) << true << "{2}";
    // Commands, sources and outputs already fill `{1}` to `{3}`, so the tries become the fourth
    // column. With shared folders only the commands come before them, which gives `{2}`.
    QTest::newRow("copying") << "/home/ann/logins" << int(WorkerStorage::Copying) << false << "{4}";
    QTest::newRow("copying, later round")
        << "/home/ann/logins" << int(WorkerStorage::Copying) << true << "{4}";
}

void TestParallelInvocation::triesOnOtherComputers()
{
    QFETCH(QString, loginFile);
    QFETCH(int, storage);
    QFETCH(bool, laterRound);
    QFETCH(QString, triesColumn);
    const RunFiles files{QStringLiteral("/cache/run-1")};
    const ParallelTarget target{3, loginFile, static_cast<WorkerStorage>(storage)};
    const QStringList plain = runArguments(target, files, QStringLiteral(".work/abc"));
    const QStringList arguments = withTriesOnOtherComputers(plain, target, files, laterRound);
    if (triesColumn.isEmpty()) {
        QCOMPARE(arguments, plain);
        return;
    }
    // The tries file is the argument file that the column names, read line for line with the
    // others; the command stays last.
    QCOMPARE(valueOf(arguments, "--retries"), triesColumn);
    QStringList argumentFiles;
    // Collects the files in the order given, as that order decides which column number each one
    // gets.
    for (qsizetype at = arguments.indexOf("--arg-file"); at >= 0;
         at = arguments.indexOf("--arg-file", at + 1))
        argumentFiles << arguments.at(at + 1);
    // The list counts from 0 and parallel's columns from 1: the tries file at index 3 gives `{4}`.
    // If it were missing, -1 + 1 would give `{0}`, which no row expects.
    QCOMPARE(QStringLiteral("{%1}").arg(argumentFiles.indexOf(files.tries()) + 1), triesColumn);
    // Without `--link` parallel would combine every command with every line of the tries file.
    // Shared folders need it only now, since their plain arguments have a single file and no
    // `--link`.
    QVERIFY(arguments.contains(QStringLiteral("--link")));
    // `--filter-hosts` makes parallel drop computers that do not answer, and is expected in a
    // later round only.
    QCOMPARE(arguments.contains(QStringLiteral("--filter-hosts")), laterRound);
    QCOMPARE(arguments.constLast(), plain.constLast());
}

void TestParallelInvocation::copyingJobOfAwkwardNames_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &[row, name] : TestFiles::awkwardFileNames())
        QTest::newRow(row) << name;
    // The source `movie.mkv` with the extension `.mkv` gives an output also called `movie.mkv`.
    // Only the `in/` folder keeps the two apart on the worker.
    QTest::newRow("output of the same name") << "movie.mkv";
}

void TestParallelInvocation::copyingJobOfAwkwardNames()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath("videos"));
    QVERIFY(QDir(dir.path()).mkpath("out"));
    const QString source = dir.filePath("videos/" + name);
    App app;
    // The planned command runs printargs with the converter's arguments, which shows what is left
    // of them after the shell has read the quoting.
    app.theToolPath = ToolCommand(printArgs);
    app.thePreset = QStringLiteral("Very Fast 480p30");
    app.theExtension = QStringLiteral(".mkv");
    app.theFiles << makeFileEntry(source);
    TestChoices choices;
    choices.folder = dir.filePath("out") + u'/';
    choices.autoCrop = false;
    const BatchPlan plan = makeBatchPlan(app, choices);
    QCOMPARE(plan.jobs.size(), 1);
    const PlannedJob &job = plan.jobs.constFirst();
    QCOMPARE(job.sourcePlain, source);
    // completeBaseName() drops the last suffix only: `a.b.mp4` becomes `a.b.mkv`.
    const QString outputName = QFileInfo(name).completeBaseName() + ".mkv";
    QCOMPARE(job.outputPlain, dir.filePath("out/" + outputName));

    // On the worker, the command runs in the job's work folder: the source under in/, the
    // output beside it.
    QTemporaryDir workFolder;
    QProcess shell;
    shell.setWorkingDirectory(workFolder.path());
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), job.workerCommand});
    QVERIFY(shell.waitForFinished(10000));
    // No argument can hold a NUL, so splitting there restores each one whole, even a name with
    // line breaks in it.
    const QList<QByteArray> printed = shell.readAllStandardOutput().split('\0');
    const auto argumentAfter = [&printed](const char *option) {
        const qsizetype at = printed.indexOf(option);
        return at >= 0 ? QString::fromUtf8(printed.value(at + 1)) : QStringLiteral("<missing>");
    };
    QCOMPARE(argumentAfter("-i"), "in/" + name);
    QCOMPARE(argumentAfter("-o"), outputName);
    QCOMPARE(argumentAfter("--preset"), app.thePreset);
    // A name that broke out of its quotes could run as shell code and leave a file behind, for
    // example through `>`.
    QCOMPARE(QDir(workFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(workerSourcePath(source) != workerOutputPath(job.outputPlain));

    // What goes, and what comes back where: everything after "/./" is the path in the work
    // folder, and the rest places it here.
    const RunFiles files{dir.filePath("run")};
    // For job 7 and `movie.mkv` this is the run folder, then `/send/7/./in/movie.mkv`. The link
    // has the same path without the `/./`.
    const QString sent = transferFile(files, 7, source);
    QCOMPARE(sent.section(QStringLiteral("/./"), 1), "in/" + name);
    QCOMPARE(sent.section(QStringLiteral("/./"), 0, 0), files.folder + "/send/7");
    QCOMPARE(sourceLink(files, 7, source),
             sent.section(QStringLiteral("/./"), 0, 0) + "/in/" + name);
    const QString fetched = returnFile(job.outputPlain);
    QCOMPARE(fetched.section(QStringLiteral("/./"), 1), outputName);
    QCOMPARE(fetched.section(QStringLiteral("/./"), 0, 0) + u'/' + outputName, job.outputPlain);
}

void TestParallelInvocation::statusReportedThroughTheShell_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("converted") << QByteArray("echo done") << 0 << QByteArray("done\n");
    QTest::newRow("refused") << QByteArray("echo 'No title found'; exit 2") << 2
                             << QByteArray("No title found\n");
    // The single quotes leave `$$` to the inner sh, which therefore kills itself and not the shell
    // that reports. The outer shell sees 128 + 9 = 137, and the report must turn that into -9. The
    // output has no final line break, and none may be added to it.
    QTest::newRow("killed by a signal")
        << QByteArray("printf partial; sh -c 'kill -KILL $$'") << -9 << QByteArray("partial");
    // An `exit` run directly by the reporting shell would end it before it could write the status.
    // The 4 must still arrive, although the command uses a variable of its own to carry it.
    QTest::newRow("the command's own exit")
        << QByteArray("(exit 4); reelbatcher_status=$?; exit $reelbatcher_status") << 4
        << QByteArray();
    // A file name in the converter's output cannot pose as the lines of another run.
    QTest::newRow("forged lines")
        << QByteArray("printf 'reelbatcher-0 try 1 x\\n\\nreelbatcher-0 status 0\\n'; exit 3") << 3
        << QByteArray("reelbatcher-0 try 1 x\n\nreelbatcher-0 status 0\n");
    // No command can hold a NUL.
    for (const auto &[row, text] : TestFiles::hostileTexts())
        if (!text.contains('\0'))
            QTest::addRow("prints %s", row)
                << QByteArray("printf %s \"$HOSTILE_TEXT\"") << 0 << text;
}

void TestParallelInvocation::statusReportedThroughTheShell()
{
    QFETCH(QByteArray, command);
    QFETCH(int, status);
    QFETCH(QByteArray, output);
    const QString token = newStatusToken();
    QVERIFY(token != newStatusToken());
    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // parallel sets this variable for its remote jobs. No parallel runs here, so the test supplies
    // the login that the report must name.
    environment.insert(QStringLiteral("PARALLEL_SSHLOGIN"), QStringLiteral("ann@studio"));
    environment.insert(QStringLiteral("HOSTILE_TEXT"), QString::fromUtf8(output));
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), withReportedStatus(QString::fromUtf8(command), token)});
    QVERIFY(shell.waitForStarted(10000));
    // Must be read before waitForFinished(), as QProcess gives 0 once the process has ended.
    const qint64 shellId = shell.processId();
    QVERIFY(shell.waitForFinished(10000));
    // Whatever the converter did, the job itself succeeded: only ssh makes it fail.
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 0);
    const ReportedJob reported =
        reportedJob(QString::fromUtf8(shell.readAllStandardOutput()), token);
    QCOMPARE(reported.login, QStringLiteral("ann@studio"));
    // The try is identified by the process number of the shell that ran it.
    QCOMPARE(reported.tryId, QString::number(shellId));
    QCOMPARE(reported.status, std::optional<int>(status));
    QCOMPARE(reported.output, QString::fromUtf8(output));
}

void TestParallelInvocation::lostWorkerReportsNoStatus()
{
    // The connection broke while the converter ran: its output ends where it was cut.
    const QString token = newStatusToken();
    // The opening line holds the token, `try`, the id and the login. No status line follows, so
    // the status is nullopt, distinct from 0, and the text received so far is kept as output.
    const ReportedJob reported = reportedJob(
        token + QStringLiteral(" try 42 worker1\nEncoding: task 1 of 1, 12.5 %"), token);
    QCOMPARE(reported.tryId, QStringLiteral("42"));
    QCOMPARE(reported.login, QStringLiteral("worker1"));
    QCOMPARE(reported.status, std::nullopt);
    QCOMPARE(reported.output, QStringLiteral("Encoding: task 1 of 1, 12.5 %"));
    // A try that never reached its computer said nothing.
    QCOMPARE(
        reportedJob(QStringLiteral("ssh: connect to host pc port 22: Connection refused\n"), token)
            .tryId,
        QString());
}

void TestParallelInvocation::unreachableHostsFromTheCheck()
{
    // As parallel --nonall --tag writes them: a job log line per computer, ssh's lines tagged.
    const QByteArray jobLog = "Seq\tHost\tStarttime\tJobRuntime\tSend\tReceive\tExitval\tSignal\t"
                              "Command\n"
                              "1\tstudio\t1797.1\t0.2\t0\t0\t255\t0\ttrue\n"
                              "1\talice@laptop\t1797.2\t0.4\t0\t0\t0\t0\ttrue\n"
                              "1\tbob@old-pc\t1797.3\t10.0\t0\t0\t255\t0\ttrue\n"
                              "1\tkilled\t1797.3\t10.0\t0\t0\t0\t15\ttrue\n";
    const QByteArray output = "studio\tHost key verification failed.\r\n"
                              "bob@old-pc\tssh: connect to host old-pc port 22: Connection timed "
                              "out\r\n"
                              "parallel: Warning: a line of parallel's own\n"
                              "alice@laptop\tWelcome\n";
    // In the order of the job log. The tag and the `\r\n` are gone from the messages, and a
    // computer that printed nothing has an empty one.
    const QList<UnreachableHost> expected{
        {"studio", "Host key verification failed."},
        {"bob@old-pc", "ssh: connect to host old-pc port 22: Connection timed out"},
        {"killed", QString()}};
    QCOMPARE(unreachableHosts(jobLog, output), expected);
    // With only the heading line left, no computer is listed although the output still holds ssh's
    // errors: the log decides who is unreachable, the output merely explains why.
    QCOMPARE(unreachableHosts(jobLog.left(jobLog.indexOf('\n') + 1), output),
             QList<UnreachableHost>());
}

void TestParallelInvocation::workerFoldersAreUniqueAndCleanedAsAWhole()
{
    const QString first = newWorkerFolder();
    const QString second = newWorkerFolder();
    QVERIFY(first != second);
    // Relative: in the login folder of whoever the login file names.
    QVERIFY(!first.startsWith(u'/'));
    const RunFiles files{QStringLiteral("/cache/run-1")};
    const QStringList cleanup = workerCleanupArguments(files, first);
    // `--nonall` runs the command once on each computer, with no arguments from a file.
    QVERIFY(cleanup.contains(QStringLiteral("--nonall")));
    QCOMPARE(valueOf(cleanup, "--sshloginfile"), files.reachableLogins());
    QCOMPARE(valueOf(cleanup, "--ssh"), sshCommand(files));
    // The `;` directly after the name shows that the whole folder is removed, not some path inside
    // it, and that nothing else is passed to `rm`.
    QVERIFY(cleanup.constLast().startsWith("rm -rf " + first + ';'));
}

// Provides a main() with a QCoreApplication, so no display is needed. The moc file is included
// below because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestParallelInvocation)
#include "tst_parallelinvocation.moc"
