// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/commandreport.h"
#include "batch/usercommands/usercommands.h"
#include "core/processsession.h"

#include "processes.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A sleep's length that only this test process uses ("600.<pid><n>"), so that its look for the
// sleeps it left finds no other checkout's run of the same test.
QString sleepMark(int n)
{
    return QStringLiteral("600.%1%2").arg(QCoreApplication::applicationPid()).arg(n);
}

} // namespace

// The programs of the user's own after each file and after the batch, run by the real shell as
// the user's program: every text arrives as one exact argument and in the environment, the
// programs run one at a time, and each way they fail is reported.
class TestUserCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textsArriveExactly_data();
    void textsArriveExactly();
    void afterTheBatchTheOutcomeAlone();
    void failuresAreReported_data();
    void failuresAreReported();
    void oneAtATimeInOrder();
    void lowPriority();
    void endAllEndsTheRunningProgram();
    void stopLetsTheRunningProgramEndAndStartsNoMore();

private:
    // A shell that writes its arguments, then the three values of its environment (and whether
    // REELBATCHER_SOURCE is set at all), each followed by a NUL byte, to the record file.
    UserCommand recorder(const QStringList &userArguments) const;
    QStringList recorded() const;
    // Waits for the commands to end; false when they do not within the guard's time.
    static bool waitUntilIdle(UserCommands &commands);

    std::unique_ptr<QTemporaryDir> dir;
    QString recordFile;
};

void TestUserCommands::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    recordFile = dir->filePath(QStringLiteral("record"));
}

UserCommand TestUserCommands::recorder(const QStringList &userArguments) const
{
    return {QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("printf '%s\\0' \"$@\" \"$REELBATCHER_SOURCE\" "
                                       "\"$REELBATCHER_RESULT\" \"$REELBATCHER_OUTCOME\" "
                                       "\"${REELBATCHER_SOURCE+set}\" > \"$0\""),
                        recordFile} +
                userArguments};
}

QStringList TestUserCommands::recorded() const
{
    QStringList values = QString::fromUtf8(TestFiles::contentOf(recordFile)).split(QChar(0));
    values.removeLast();
    return values;
}

bool TestUserCommands::waitUntilIdle(UserCommands &commands)
{
    QSignalSpy idle(&commands, &UserCommands::idle);
    return commands.isIdle() || idle.wait(60000);
}

void TestUserCommands::textsArriveExactly_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &[row, text] : TestFiles::hostileTexts()) {
        // Neither a path nor a line of the dialog holds a NUL, and the options refuse it.
        if (!text.contains('\0'))
            QTest::newRow(row) << QString::fromUtf8(text);
    }
    QTest::newRow("empty") << QString();
}

void TestUserCommands::textsArriveExactly()
{
    QFETCH(QString, text);
    UserCommands commands;
    QSignalSpy failed(&commands, &UserCommands::failed);
    // The text as the user's own argument, as the source and as the result.
    const QString source = QStringLiteral("/videos/") + text + QStringLiteral(".avi");
    const QString result = QStringLiteral("/out/") + text + QStringLiteral(".mkv");
    commands.run({recorder({text, QStringLiteral("-x")}), source, source, result,
                  QStringLiteral("converted"), false});
    QVERIFY(waitUntilIdle(commands));
    QCOMPARE(failed.size(), 0);
    QCOMPARE(recorded(),
             (QStringList{text, QStringLiteral("-x"), source, result, QStringLiteral("converted"),
                          source, result, QStringLiteral("converted"), QStringLiteral("set")}));
}

void TestUserCommands::afterTheBatchTheOutcomeAlone()
{
    // Even where the program's own environment names a source, the batch's program gets none.
    qputenv("REELBATCHER_SOURCE", "/inherited");
    const auto unset = qScopeGuard([] { qunsetenv("REELBATCHER_SOURCE"); });
    UserCommands commands;
    commands.run(
        {recorder({QStringLiteral("mine")}), {}, {}, {}, QStringLiteral("stopped"), false});
    QVERIFY(waitUntilIdle(commands));
    QCOMPARE(recorded(), (QStringList{"mine", "stopped", "", "", "stopped", ""}));
}

void TestUserCommands::failuresAreReported_data()
{
    using namespace BatchReport;
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("lowPriority");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("written");
    const QString sh = QStringLiteral("/bin/sh");
    QTest::newRow("status 3") << sh << QStringList{"-c", "echo 'no library here'; exit 3"} << false
                              << commandStatus(3) << "no library here";
    QTest::newRow("killed") << sh << QStringList{"-c", "echo going; kill -KILL $$"} << false
                            << commandKilled() << "going";
    // Silent, so that the report is the same however soon the limit strikes on a busy machine.
    QTest::newRow("time limit") << sh << QStringList{"-c", "exec sleep " + sleepMark(25)} << false
                                << commandTimedOut() << QString();
    QTest::newRow("no such program")
        << QStringLiteral("/nonexistent/notify") << QStringList() << false
        << commandNotStarted(QStringLiteral("execve: No such file or directory")) << QString();
    // At low priority the program is started by nice and ionice, which say so.
    QTest::newRow("no such program, low priority")
        << QStringLiteral("/nonexistent/notify") << QStringList() << true << commandStatus(127)
        << "ionice: failed to execute /nonexistent/notify: No such file or directory";
    QTest::newRow("status 0 with words")
        << sh << QStringList{"-c", "echo fine"} << false << QString() << QString();
}

void TestUserCommands::failuresAreReported()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, lowPriority);
    QFETCH(QString, failure);
    QFETCH(QString, written);
    // A time limit that the sleeping row outlasts.
    UserCommands commands(failure == BatchReport::commandTimedOut() ? 200 : 60000);
    QSignalSpy failed(&commands, &UserCommands::failed);
    commands.run({{program, arguments},
                  QStringLiteral("/videos/a.avi"),
                  QStringLiteral("/videos/a.avi"),
                  QStringLiteral("/out/a.mkv"),
                  QStringLiteral("converted"),
                  lowPriority});
    QVERIFY(waitUntilIdle(commands));
    if (failure.isEmpty()) {
        QCOMPARE(failed.size(), 0);
        return;
    }
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.constFirst().constFirst().toString(),
             BatchReport::commandFailedReport(QStringLiteral("/videos/a.avi"), failure, written));
    QCOMPARE(Processes::livingProcessesMentioning(sleepMark(25)), QStringList());
}

void TestUserCommands::oneAtATimeInOrder()
{
    UserCommands commands;
    const QString log = dir->filePath(QStringLiteral("log"));
    const auto appending = [&log](const QString &script) {
        return UserCommand{QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, log}};
    };
    // The first takes its time: had the second not waited for it, it would write first.
    commands.run({appending(QStringLiteral("sleep 0.3; echo first >> \"$0\"")),
                  QStringLiteral("a"),
                  QStringLiteral("a"),
                  {},
                  QStringLiteral("failed"),
                  false});
    commands.run({appending(QStringLiteral("echo second >> \"$0\"")),
                  {},
                  {},
                  {},
                  QStringLiteral("finished"),
                  false});
    QVERIFY(!commands.isIdle());
    QVERIFY(waitUntilIdle(commands));
    QCOMPARE(TestFiles::contentOf(log), QByteArray("first\nsecond\n"));
}

void TestUserCommands::lowPriority()
{
    UserCommands commands;
    commands.run(
        {{QStringLiteral("/bin/sh"),
          {QStringLiteral("-c"), QStringLiteral("nice > \"$0\"; ionice >> \"$0\""), recordFile}},
         {},
         {},
         {},
         QStringLiteral("finished"),
         true});
    QVERIFY(waitUntilIdle(commands));
    QCOMPARE(TestFiles::contentOf(recordFile), QByteArray("10\nidle\n"));
}

void TestUserCommands::endAllEndsTheRunningProgram()
{
    UserCommands commands;
    QCOMPARE(commands.gracePeriodMs(), ProcessSession::defaultGracePeriodMs);
    // SIGTERM reaches the shell alone; its sleep goes on until the SIGKILL after the grace.
    constexpr int shortGraceMs = 300;
    commands.setGracePeriodMs(shortGraceMs);
    QSignalSpy failed(&commands, &UserCommands::failed);
    QSignalSpy idle(&commands, &UserCommands::idle);
    const UserCommand sleeping{
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), "echo > \"$0\"; sleep " + sleepMark(5), recordFile}};
    commands.run(
        {sleeping, QStringLiteral("a"), QStringLiteral("a"), {}, QStringLiteral("failed"), false});
    commands.run({sleeping, {}, {}, {}, QStringLiteral("finished"), false});
    // Once the first program runs.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recordFile), 60000);
    commands.endAll();
    QVERIFY(idle.wait(60000));
    QCOMPARE(idle.size(), 1);
    QVERIFY(commands.isIdle());
    // Ended without a report, and the second never started.
    QCOMPARE(failed.size(), 0);
    QCOMPARE(Processes::livingProcessesMentioning(sleepMark(5)), QStringList());
}

void TestUserCommands::stopLetsTheRunningProgramEndAndStartsNoMore()
{
    UserCommands commands;
    QSignalSpy failed(&commands, &UserCommands::failed);
    QSignalSpy idle(&commands, &UserCommands::idle);
    const QString go = dir->filePath(QStringLiteral("go"));
    // It says that it runs, waits for the test's word, then writes down that it was let end.
    const UserCommand finishing{
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("echo started >> \"$0\"; while [ ! -e \"$1\" ]; do sleep 0.05; done; "
                        "echo ended >> \"$0\""),
         recordFile, go}};
    commands.run(
        {finishing, QStringLiteral("a"), QStringLiteral("a"), {}, QStringLiteral("failed"), false});
    commands.run(
        {finishing, QStringLiteral("b"), QStringLiteral("b"), {}, QStringLiteral("failed"), false});
    QTRY_COMPARE_WITH_TIMEOUT(TestFiles::contentOf(recordFile), QByteArray("started\n"), 60000);

    commands.stop();
    // The waiting one is reported at once, as it will not run.
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.constFirst().constFirst().toString(),
             BatchReport::commandFailedReport(QStringLiteral("b"),
                                              BatchReport::commandNotRunAfterStop(), {}));
    QVERIFY(QFile(go).open(QIODevice::WriteOnly));

    // The running one ended on its own within the grace, the other never started.
    QVERIFY(idle.wait(60000));
    QCOMPARE(TestFiles::contentOf(recordFile), QByteArray("started\nended\n"));
    QCOMPARE(failed.size(), 1);
    QVERIFY(commands.isIdle());
}

QTEST_GUILESS_MAIN(TestUserCommands)
#include "tst_usercommands.moc"
