// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/endaction.h"

#include <QSignalSpy>
#include <QTest>

// What follows a run's end when the user chose it: when it acts, what the notice says, and the
// countdown that can be cancelled.
class TestEndAction : public QObject
{
    Q_OBJECT

private slots:
    void follows_data();
    void follows();
    void notice_data();
    void notice();
    void countdownEndsInTheAction();
    void cancelledCountdownStops();
};

void TestEndAction::follows_data()
{
    QTest::addColumn<WhenDone>("choice");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<int>("failedFiles");
    QTest::addColumn<bool>("expected");

    QTest::newRow("nothing chosen") << WhenDone::Nothing << false << 0 << false;
    QTest::newRow("suspend after a clean run") << WhenDone::Suspend << false << 0 << true;
    // Failed files do not hold the action back; only a run that was stopped, as in the next row,
    // does.
    QTest::newRow("power off after failures") << WhenDone::PowerOff << false << 2 << true;
    QTest::newRow("quit after Stop") << WhenDone::Quit << true << 0 << false;
}

void TestEndAction::follows()
{
    QFETCH(WhenDone, choice);
    QFETCH(bool, stopped);
    QFETCH(int, failedFiles);
    // The braces fill the outcome by position, with the failed files first and the stop last; the
    // two values between them are the same for each row.
    RunOutcome outcome{failedFiles, QStringLiteral("report"), false, stopped};
    // QTEST compares with the named column of the current row, so "expected" needs no QFETCH.
    QTEST(endActionFollows(choice, outcome), "expected");
}

void TestEndAction::notice_data()
{
    QTest::addColumn<WhenDone>("choice");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("quit") << WhenDone::Quit << 60
                          << "The batch is done. ReelBatcher quits in 60 s.";
    QTest::newRow("suspend") << WhenDone::Suspend << 1
                             << "The batch is done. The computer will be suspended in 1 s.";
    QTest::newRow("power off") << WhenDone::PowerOff << 12
                               << "The batch is done. The computer will be powered off in 12 s.";
    // With nothing chosen the notice is empty, even though seconds are given.
    QTest::newRow("nothing") << WhenDone::Nothing << 60 << "";
}

void TestEndAction::notice()
{
    QFETCH(WhenDone, choice);
    QFETCH(int, seconds);
    QTEST(endActionNotice(choice, seconds), "expected");
}

void TestEndAction::countdownEndsInTheAction()
{
    // Two seconds give the shortest run that still shows a step: a tick with 2, a tick with 1,
    // then the action.
    EndActionCountdown countdown(2);
    // Both spies must listen before start(), which sends the first tick before it returns.
    QSignalSpy ticked(&countdown, &EndActionCountdown::ticked);
    QSignalSpy due(&countdown, &EndActionCountdown::due);
    countdown.start(WhenDone::Suspend);
    QVERIFY(countdown.isCounting());
    // wait() runs the event loop that the countdown's timing needs and returns as soon as due
    // arrives; the long limit only matters when it does not come.
    QVERIFY(due.wait(60000));
    QCOMPARE(due.size(), 1);
    QCOMPARE(due.at(0).at(0).value<WhenDone>(), WhenDone::Suspend);
    // Every second announced, from the whole time down.
    QCOMPARE(ticked.size(), 2);
    // The second argument of ticked is the seconds left. There is no tick with 0: due takes its
    // place.
    QCOMPARE(ticked.at(0).at(1).toInt(), 2);
    QCOMPARE(ticked.at(1).at(1).toInt(), 1);
    QVERIFY(!countdown.isCounting());
}

void TestEndAction::cancelledCountdownStops()
{
    EndActionCountdown countdown;
    QSignalSpy ticked(&countdown, &EndActionCountdown::ticked);
    countdown.start(WhenDone::PowerOff);
    // No event loop has run yet, so this tick came from start() itself, with the default length of
    // the countdown.
    QCOMPARE(ticked.size(), 1);
    QCOMPARE(ticked.at(0).at(1).toInt(), EndActionCountdown::noticeSeconds);
    countdown.cancel();
    // Only the running countdown could call the action due.
    QVERIFY(!countdown.isCounting());
    // Nothing chosen: no countdown at all.
    countdown.start(WhenDone::Nothing);
    QVERIFY(!countdown.isCounting());
    // Still the one tick from the first start: starting with Nothing announces no seconds either.
    QCOMPARE(ticked.size(), 1);
}

// The countdown needs an event loop but no window, so a main with a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestEndAction)
#include "tst_endaction.moc"
