// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandrunner.h"
#include "core/shellquoting.h"

#include "processes.h"
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>

#include <csignal>

// Runs real commands through the real /bin/sh.
class TestCommandRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exitStatus_data();
    void exitStatus();
    void mergesOutputInWriteOrder();
    void outputArrivesAsItIsWritten();
    void stopEndsTheWholeGroup();
    void stopWhenIdleDoesNothing();

private:
    // Holds the tool's path quoted for the shell once initTestCase() has run. It can be joined
    // into commands but no longer serves as a file path.
    QString tool;
};

// Qt Test runs this once before the other tests and skips them if it fails. An unset variable
// gives an empty path, which is not executable and fails too. The check must precede the quoting,
// since QFileInfo needs the plain path.
void TestCommandRunner::initTestCase()
{
    tool = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(tool).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    tool = shellQuoted(tool);
}

void TestCommandRunner::exitStatus_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");

    QTest::newRow("success") << "true" << 0;
    QTest::newRow("status 3") << "exit 3" << 3;
    QTest::newRow("status 255") << "exit 255" << 255;
    // 127 is the status with which the shell itself reports a command it cannot find.
    QTest::newRow("unknown command") << "/nonexistent/tool" << 127;
    // $$ is the process number of the shell, which thus kills itself. Death by a signal is
    // reported as the negative signal number, which sets it apart from exit statuses 0 to 255.
    QTest::newRow("shell ended by a signal") << "kill -KILL $$" << -SIGKILL;
}

void TestCommandRunner::exitStatus()
{
    QFETCH(QString, command);
    QFETCH(int, status);

    CommandRunner runner;
    // The spy is connected before the start so that it cannot miss the signal.
    QSignalSpy finished(&runner, &CommandRunner::finished);
    runner.start(command);
    QVERIFY(runner.isRunning());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), status);
    QVERIFY(!runner.isRunning());
}

void TestCommandRunner::mergesOutputInWriteOrder()
{
    CommandRunner runner;
    QSignalSpy finished(&runner, &CommandRunner::finished);
    runner.start(tool + QStringLiteral(" --preset chatter:4"));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 4);
    // Both streams appear in the order of writing, which two separately read pipes could not
    // guarantee.
    QCOMPARE(runner.output(), "out 1\nerr 1\nout 2\nerr 2\nout 3\nerr 3\n");
}

void TestCommandRunner::outputArrivesAsItIsWritten()
{
    CommandRunner runner;
    QSignalSpy arrived(&runner, &CommandRunner::outputArrived);
    QSignalSpy finished(&runner, &CommandRunner::finished);
    // The command waits for its own output to be seen before it ends.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString go = dir.filePath(QStringLiteral("go"));
    // The loop keeps the shell alive until the file named by go exists, so "first" has to arrive
    // while the command still runs.
    runner.start(QStringLiteral("echo first; while [ ! -e %1 ]; do sleep 0.01; done; echo second")
                     .arg(shellQuoted(go)));
    QTRY_VERIFY(!arrived.isEmpty());
    QCOMPARE(arrived.at(0).at(0).toString(), "first\n");
    QVERIFY(finished.isEmpty());
    // Opening for writing creates the file, which lets the loop end.
    QFile(go).open(QIODevice::WriteOnly);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(arrived.last().at(0).toString(), "second\n");
    QCOMPARE(runner.output(), "first\nsecond\n");
}

void TestCommandRunner::stopEndsTheWholeGroup()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CommandRunner runner;
    QSignalSpy arrived(&runner, &CommandRunner::outputArrived);
    QSignalSpy finished(&runner, &CommandRunner::finished);
    runner.start(tool + QStringLiteral(" --preset hang -o ") +
                 shellQuoted(dir.filePath(QStringLiteral("out.mkv"))));
    // The line end shows that the line with the process numbers has arrived in full.
    QTRY_VERIFY(runner.output().contains(u'\n'));
    const QStringList pids = runner.output().trimmed().split(u' ');
    QCOMPARE(pids.size(), 3);
    const qint64 child = pids.at(1).toLongLong();
    const qint64 grandchild = pids.at(2).toLongLong();
    QVERIFY(Processes::isAlive(child));
    QVERIFY(Processes::isAlive(grandchild));

    runner.stop();
    QVERIFY(finished.isEmpty()); // stop() does not wait
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!runner.isRunning());
    // These checks do not retry: by the time finished is emitted, the child and grandchild must
    // already be gone.
    QVERIFY(!Processes::isAlive(child));
    QVERIFY(!Processes::isAlive(grandchild));
}

void TestCommandRunner::stopWhenIdleDoesNothing()
{
    CommandRunner runner;
    QSignalSpy finished(&runner, &CommandRunner::finished);
    runner.stop();
    QVERIFY(!runner.isRunning());
    runner.start(QStringLiteral("exit 5"));
    QTRY_COMPARE(finished.size(), 1);
    // Stopping after the end must neither emit finished again nor change the reported status.
    runner.stop();
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 5);
}

QTEST_GUILESS_MAIN(TestCommandRunner)
#include "tst_commandrunner.moc"
