// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/processsession.h"

#include "processes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// A process session with the real shell: whatever the leader started, in its session or marked
// as its own, is gone when the session is ended, destroyed, or when the leader ends on its own.
class TestProcessSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void endReachesEveryProcess_data();
    void endReachesEveryProcess();
    void leftoversOfALeaderThatEndedAreEnded();
    void destroyedSessionLeavesNothing();
    void endBeforeStartDoesNothing();
    void leaderHeldAloneWhileItsChildrenGoOn();
    void programGivesTheDefaultGrace();

private:
    // Starts the shell script as the leader; returns the pids that it wrote, leader first.
    QStringList startScript(ProcessSession &session, const QString &script);

    std::unique_ptr<QTemporaryDir> dir;
    QStringList started;
};

void TestProcessSession::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    started.clear();
}

void TestProcessSession::cleanup()
{
    // Nothing a case started may outlive it, whatever the case found.
    for (const QString &pid : std::as_const(started))
        if (Processes::isAlive(pid.toLongLong()))
            ::kill(static_cast<pid_t>(pid.toLongLong()), SIGKILL);
}

namespace {

// The cases that wait out the grace before SIGKILL give a short one.
constexpr int shortGraceMs = 300;

} // namespace

QStringList TestProcessSession::startScript(ProcessSession &session, const QString &script)
{
    const QString pidFile = dir->filePath(QStringLiteral("pids"));
    session.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral("leader"), pidFile},
                  QProcessEnvironment::systemEnvironment());
    // The script writes "ready" as its last line once every pid is written.
    QFile file(pidFile);
    QDeadlineTimer deadline(30000);
    QStringList lines;
    while (!deadline.hasExpired()) {
        if (file.open(QIODevice::ReadOnly)) {
            lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
            file.close();
            if (lines.contains(QStringLiteral("ready")))
                break;
        }
        QTest::qWait(20);
    }
    lines.removeAll(QStringLiteral("ready"));
    started = lines;
    return lines;
}

void TestProcessSession::endReachesEveryProcess_data()
{
    QTest::addColumn<QString>("script");
    // Every process ignores SIGTERM, so only the kill after the grace period ends them.
    QTest::newRow("children in the session")
        << "trap '' TERM; echo $$ > \"$1\"; sleep 300 & echo $! >> \"$1\"; "
           "sh -c 'sleep 300' & echo $! >> \"$1\"; echo ready >> \"$1\"; wait";
    QTest::newRow("a child that left the session but carries the mark")
        << "trap '' TERM; echo $$ > \"$1\"; export SESSIONMARK=$$; "
           "setsid sleep 300 & echo $! >> \"$1\"; echo ready >> \"$1\"; wait";
    // Its stat line reads "pid (a) Z 1 1 1 (b) S ...": only the last parenthesis ends the name.
    QTest::newRow("a child whose name looks like the fields of an ended process")
        << "trap '' TERM; echo $$ > \"$1\"; cp /bin/sleep \"${1%/*}/a) Z 1 1 1 (b\"; "
           "\"${1%/*}/a) Z 1 1 1 (b\" 300 & echo $! >> \"$1\"; echo ready >> \"$1\"; wait";
}

void TestProcessSession::endReachesEveryProcess()
{
    QFETCH(QString, script);
    ProcessSession session("SESSIONMARK");
    session.setGracePeriodMs(shortGraceMs);
    const QStringList pids = startScript(session, script);
    QCOMPARE(pids.size() > 1, true);
    for (const QString &pid : pids)
        QVERIFY2(Processes::isAlive(pid.toLongLong()), qPrintable(pid));
    QVERIFY(session.isActive());

    QSignalSpy gone(&session, &ProcessSession::gone);
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    session.end();
    QVERIFY(gone.size() == 1 || gone.wait(shortGraceMs + 30000));
    // Deaf to SIGTERM, they lived until the grace was over.
    QVERIFY2(sinceEnd.elapsed() >= shortGraceMs, qPrintable(QString::number(sinceEnd.elapsed())));
    QCOMPARE(gone.size(), 1);
    for (const QString &pid : pids)
        QVERIFY2(!Processes::isAlive(pid.toLongLong()), qPrintable(pid));
    QVERIFY(!session.isActive());
    // Once gone, a second end() has nothing to do.
    session.end();
    QCOMPARE(gone.size(), 1);
}

void TestProcessSession::leftoversOfALeaderThatEndedAreEnded()
{
    ProcessSession session;
    QSignalSpy leaderFinished(&session, &ProcessSession::leaderFinished);
    QSignalSpy gone(&session, &ProcessSession::gone);
    const QStringList pids = startScript(
        session, "echo $$ > \"$1\"; sleep 300 & echo $! >> \"$1\"; echo ready >> \"$1\"");
    QCOMPARE(pids.size(), 2);
    QVERIFY(gone.size() == 1 || gone.wait(ProcessSession::defaultGracePeriodMs + 30000));
    QCOMPARE(leaderFinished.size(), 1);
    QVERIFY(!Processes::isAlive(pids.at(1).toLongLong()));
}

void TestProcessSession::destroyedSessionLeavesNothing()
{
    auto session = std::make_unique<ProcessSession>();
    session->setGracePeriodMs(shortGraceMs);
    const QStringList pids =
        startScript(*session, "trap '' TERM; echo $$ > \"$1\"; sleep 300 & echo $! >> \"$1\"; "
                              "echo ready >> \"$1\"; wait");
    QCOMPARE(pids.size(), 2);
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    session.reset();
    QVERIFY2(sinceEnd.elapsed() >= shortGraceMs, qPrintable(QString::number(sinceEnd.elapsed())));
    for (const QString &pid : pids)
        QVERIFY2(!Processes::isAlive(pid.toLongLong()), qPrintable(pid));
}

void TestProcessSession::endBeforeStartDoesNothing()
{
    ProcessSession session;
    QSignalSpy gone(&session, &ProcessSession::gone);
    session.end();
    QCOMPARE(gone.size(), 0);
    QVERIFY(!session.isActive());
}

void TestProcessSession::leaderHeldAloneWhileItsChildrenGoOn()
{
    ProcessSession session;
    // The child does not hear the leader's SIGTERM.
    session.setGracePeriodMs(shortGraceMs);
    const QString beats = dir->filePath(QStringLiteral("beats"));
    const QStringList pids = startScript(
        session, QStringLiteral("echo $$ > \"$1\"; while :; do echo >> %1; sleep 0.05; done & "
                                "echo $! >> \"$1\"; echo ready >> \"$1\"; wait")
                     .arg(beats));
    QCOMPARE(pids.size(), 2);
    const qint64 leader = pids.at(0).toLongLong();
    const qint64 child = pids.at(1).toLongLong();

    session.pauseLeader();
    QTRY_COMPARE(Processes::statOf(leader).state, 'T');
    // The child goes on meanwhile.
    const qint64 beatsWhileHeld = QFileInfo(beats).size();
    QTRY_VERIFY(QFileInfo(beats).size() > beatsWhileHeld);
    QVERIFY(Processes::statOf(child).state != 'T');

    session.resume();
    QTRY_VERIFY(Processes::statOf(leader).state != 'T');
    QSignalSpy gone(&session, &ProcessSession::gone);
    session.end();
    QVERIFY(gone.size() == 1 || gone.wait(shortGraceMs + 30000));
}

void TestProcessSession::programGivesTheDefaultGrace()
{
    QCOMPARE(ProcessSession::defaultGracePeriodMs, 5000);
    QCOMPARE(ProcessSession().gracePeriodMs(), ProcessSession::defaultGracePeriodMs);
}

QTEST_GUILESS_MAIN(TestProcessSession)
#include "tst_processsession.moc"
