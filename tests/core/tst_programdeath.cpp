// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandrunner.h"
#include "core/processsession.h"
#include "core/processtable.h"
#include "core/startedprocesses.h"

#include "processes.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

// What the program starts ends when the program dies, however it dies: a shell run by a
// CommandRunner with what it runs, GNU parallel in a ProcessSession with its jobs, a user's program
// with the process groups that it made in its session, held or not.
// And what a dead program left running (its watchers ended too) ends at the next start, and
// only that. Real processes: this program again as the one that dies, the real shells, the real
// GNU parallel and timeout, sleep as the work.
class TestProgramDeath : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void childrenEndWithTheProgram_data();
    void childrenEndWithTheProgram();
    void leftoversEndAtTheNextStart_data();
    void leftoversEndAtTheNextStart();

private:
    // A `sleep` length that names this case's processes.
    QString marker;
    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

// This program again (see main()): starts the command as a runner or session would, holds it
// once its two sleeps run when asked, then says "ready".
int runUntilKilled(const QString &kind, bool hold, const QString &marker)
{
    CommandRunner runner;
    ProcessSession session{"PARALLEL_PID"};
    ProcessSession userProgram;
    // Its work does not hear the SIGTERM to its leader and waits for the SIGKILL after the grace.
    userProgram.setGracePeriodMs(300);
    if (kind == u"runner")
        runner.start(u"sleep "_s + marker + u" & sleep "_s + marker + u"; wait"_s);
    else if (kind == u"session")
        session.start(u"parallel"_s, {u"--jobs"_s, u"2"_s, u"sleep"_s, u":::"_s, marker, marker},
                      QProcessEnvironment::systemEnvironment());
    else
        userProgram.start(u"/bin/bash"_s,
                          Processes::leavingItsGroup(marker, QProcess::nullDevice()),
                          QProcessEnvironment::systemEnvironment());
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Processes::livingProgramIdsMentioning(u"sleep"_s, marker).size() < 2)
            return;
        watch.stop();
        if (hold) {
            runner.pause();
            session.pause();
            userProgram.pause();
        }
        std::puts("ready");
        std::fflush(stdout);
    });
    watch.start(20);
    return QCoreApplication::exec();
}

bool allHeld(const QList<qint64> &pids)
{
    return std::all_of(pids.cbegin(), pids.cend(),
                       [](qint64 pid) { return Processes::statOf(pid).state == 'T'; });
}

// The arguments of unshare that run a program in a process namespace of its own, as a container
// does, with /proc showing that namespace.
const QStringList inOwnProcessNamespace{u"--pid"_s, u"--fork"_s, u"--mount-proc"_s};

bool canMakeProcessNamespace()
{
    QProcess probe;
    probe.start(u"unshare"_s, inOwnProcessNamespace + QStringList{u"true"_s});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

qint64 endedProcessId()
{
    QProcess gone;
    gone.start(u"sh"_s, {u"-c"_s, u"echo $$"_s});
    gone.waitForFinished(60000);
    return gone.readAllStandardOutput().trimmed().toLongLong();
}

} // namespace

void TestProgramDeath::init()
{
    marker = u"3600."_s + QString::number(QRandomGenerator::global()->bounded(1000000));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir->filePath(u"state"_s)));
}

void TestProgramDeath::cleanup()
{
    // Nothing a case started may outlive it, whatever the case found.
    for (const qint64 pid : Processes::livingProcessIdsMentioning(marker))
        ::kill(pid_t(pid), SIGKILL);
}

void TestProgramDeath::childrenEndWithTheProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("hold");

    QTest::newRow("shell of a command runner") << u"runner"_s << false;
    QTest::newRow("held shell of a command runner") << u"runner"_s << true;
    QTest::newRow("GNU parallel in a session") << u"session"_s << false;
    QTest::newRow("held GNU parallel in a session") << u"session"_s << true;
    // Its work in process groups of their own, as `timeout` and `set -m` make them.
    QTest::newRow("user's program in a session") << u"user"_s << false;
    QTest::newRow("held user's program in a session") << u"user"_s << true;
}

void TestProgramDeath::childrenEndWithTheProgram()
{
    QFETCH(QString, kind);
    QFETCH(bool, hold);
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(),
                  {u"--run-until-killed"_s, kind, hold ? u"hold"_s : u"go"_s, marker});
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardOutput()).contains("ready"), 30000);
    const QList<qint64> sleeps = Processes::livingProgramIdsMentioning(u"sleep"_s, marker);
    QCOMPARE(sleeps.size(), 2);
    QCOMPARE(allHeld(sleeps), hold);
    if (kind == u"user") {
        // The program, timeout and the job of `set -m` lead three groups of one session.
        QSet<qint64> groups;
        QSet<qint64> sessions;
        for (const qint64 pid : Processes::livingProcessIdsMentioning(marker)) {
            if (pid == program.processId())
                continue;
            groups << Processes::statOf(pid).group;
            sessions << Processes::statOf(pid).session;
        }
        QCOMPARE(groups.size(), 3);
        QCOMPARE(sessions.size(), 1);
    }

    ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(30000));

    QTRY_COMPARE_WITH_TIMEOUT(Processes::livingProcessesMentioning(marker), QStringList(), 20000);
    // The dead program's record stays for the next start, which finds nothing left to end.
    QCOMPARE(QDir(StartedProcesses::recordFolder()).entryList(QDir::Files).size(), 1);
    StartedProcesses::endLeftovers();
    QCOMPARE(QDir(StartedProcesses::recordFolder()).entryList(QDir::Files), QStringList());
}

void TestProgramDeath::leftoversEndAtTheNextStart_data()
{
    QTest::addColumn<bool>("ownerDead");
    QTest::addColumn<bool>("sameLeader");
    QTest::addColumn<bool>("held");
    // The next start is one in a process namespace of its own, which numbers its processes anew.
    QTest::addColumn<bool>("otherNamespace");
    QTest::addColumn<bool>("ended");

    QTest::newRow("dead program") << true << true << false << false << true;
    QTest::newRow("dead program, held processes") << true << true << true << false << true;
    QTest::newRow("living program") << false << true << false << false << false;
    QTest::newRow("leader id now of another process") << true << false << false << false << false;
    // Its ids name other processes there, or none: the record is left to a start where it was made.
    QTest::newRow("living program, start in another namespace")
        << false << true << false << true << false;
    QTest::newRow("dead program, start in another namespace")
        << true << true << false << true << false;
}

void TestProgramDeath::leftoversEndAtTheNextStart()
{
    QFETCH(bool, ownerDead);
    QFETCH(bool, sameLeader);
    QFETCH(bool, held);
    QFETCH(bool, otherNamespace);
    QFETCH(bool, ended);
    if (otherNamespace && !canMakeProcessNamespace())
        QSKIP("unshare cannot make a process namespace here (it needs root or user namespaces)");
    // A session as a dead program leaves it when its watcher was ended too: a shell and its job,
    // both deaf to SIGTERM, and a process that GNU parallel marked as the leader's but that left
    // the session.
    QProcess leader;
    QProcess marked;
    const auto reap = qScopeGuard([&] {
        for (QProcess *process : {&leader, &marked}) {
            process->kill();
            process->waitForFinished(30000);
        }
    });
    leader.setChildProcessModifier([] { ::setsid(); });
    leader.start(u"/bin/sh"_s, {u"-c"_s, u"trap '' TERM; sleep "_s + marker + u" & wait"_s});
    QVERIFY(leader.waitForStarted(30000));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PARALLEL_PID"_s, QString::number(leader.processId()));
    marked.setProcessEnvironment(environment);
    marked.setChildProcessModifier([] { ::setsid(); });
    marked.start(u"sleep"_s, {marker});
    QVERIFY(marked.waitForStarted(30000));
    // Both sleeps run `sleep`: a process shows no command line while it is in the middle of
    // starting its program, so a count of the processes that mention the marker may miss one
    // until then.
    QTRY_COMPARE_WITH_TIMEOUT(Processes::livingProgramIdsMentioning(u"sleep"_s, marker).size(), 2,
                              30000);
    QCOMPARE(Processes::livingProcessesMentioning(marker).size(), 3);
    const QList<qint64> pids = Processes::livingProcessIdsMentioning(marker);
    if (held)
        for (const qint64 pid : pids)
            ::kill(pid_t(pid), SIGSTOP);
    QTRY_COMPARE(allHeld(pids), held);

    const QString folder = dir->filePath(u"records"_s);
    const QString record =
        StartedProcesses::record(StartedProcesses::Kind::Session, leader.processId(), folder);
    QVERIFY(!record.isEmpty());
    // "<computer>-<namespace>-<program id>-<program start>-session-<leader id>-<leader start>"
    QStringList fields = QFileInfo(record).fileName().split(u'-');
    const qsizetype last = fields.size() - 1;
    QCOMPARE(fields.at(last - 4), QString::number(QCoreApplication::applicationPid()));
    QCOMPARE(fields.at(last), QString::number(processStartTime(leader.processId())));
    if (ownerDead)
        fields[last - 4] = QString::number(endedProcessId());
    if (!sameLeader)
        fields[last] = QString::number(fields.at(last).toLongLong() - 1);
    if (ownerDead || !sameLeader)
        QVERIFY(QFile::rename(record, folder + u'/' + fields.join(u'-')));

    if (otherNamespace) {
        QProcess nextStart;
        nextStart.start(u"unshare"_s,
                        inOwnProcessNamespace + QStringList{QCoreApplication::applicationFilePath(),
                                                            u"--end-leftovers"_s, folder});
        QVERIFY(nextStart.waitForFinished(30000));
        QCOMPARE(nextStart.exitCode(), 0);
    } else {
        StartedProcesses::endLeftovers(folder, 500);
    }

    if (ended)
        QCOMPARE(Processes::livingProcessesMentioning(marker), QStringList());
    else
        QCOMPARE(Processes::livingProcessesMentioning(marker).size(), 3);
    // The record of a dead program goes at a start in its own namespace, whatever was left of it.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), ownerDead && !otherNamespace ? 0 : 1);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--end-leftovers") == 0) {
        QCoreApplication application(argc, argv);
        StartedProcesses::endLeftovers(QString::fromLocal8Bit(argv[2]), 500);
        return 0;
    }
    if (argc == 5 && qstrcmp(argv[1], "--run-until-killed") == 0) {
        QCoreApplication application(argc, argv);
        return runUntilKilled(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[3], "hold") == 0,
                              QString::fromLocal8Bit(argv[4]));
    }
    QCoreApplication application(argc, argv);
    TestProgramDeath test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programdeath.moc"
