// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/oneatatimerun.h"
#include "notification/sessionpower.h"
#include "notification/sleepinhibitor.h"
#include "privatebus.h"
#include "runfixture.h"
#include "testfiles.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// logind as the system bus offers it, reduced to recording what it was asked. Each inhibitor
// lock is the write end of a pipe: once every copy of it is closed, the read end that the
// stand-in keeps reports the lock as released.
class StandInLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // What one call of Inhibit asked for, with the end of the pipe that shows its release. A copy,
    // as a test may take, does not own the descriptor.
    struct Lock
    {
        QString what;
        QString who;
        QString why;
        QString mode;
        int readEnd = -1;
    };
    // In the order of the requests. Released locks stay listed, so index 1 is the second lock ever
    // asked for, whatever became of the first.
    QList<Lock> locks;
    QStringList powerCalls;

    ~StandInLogind() override
    {
        for (const Lock &lock : std::as_const(locks))
            ::close(lock.readEnd);
    }

    // Asks without waiting, as the timeout is 0. Nothing is written to the pipe, so an open write
    // end gives no event and false, while the last close gives POLLHUP and true.
    bool isReleased(qsizetype lock) const
    {
        pollfd watched{locks.at(lock).readEnd, POLLIN, 0};
        return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLHUP) != 0;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode)
    {
        // ends[0] is for reading, ends[1] for writing. O_CLOEXEC keeps programs started from this
        // process from inheriting the write end; a running converter would otherwise hold the lock
        // open after its release.
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        // Recorded before the reply goes out, so a test can see the lock here before the client
        // knows that it holds it.
        locks.append({what, who, why, mode, ends[0]});
        // The descriptor object holds a copy of its own.
        const QDBusUnixFileDescriptor handed(ends[1]);
        ::close(ends[1]);
        return handed;
    }
    // Notes the call with its argument instead of suspending anything, so the test can compare
    // both.
    void Suspend(bool interactive)
    {
        powerCalls << QStringLiteral("Suspend %1").arg(interactive ? "true" : "false");
    }
    void PowerOff(bool interactive)
    {
        powerCalls << QStringLiteral("PowerOff %1").arg(interactive ? "true" : "false");
    }
};

// The sleep lock during a run and the end actions, against a stand-in logind on a bus of the
// test's own.
class TestLogind : public QObject, private RunFixture
{
    Q_OBJECT

public:
    enum class RunEnd
    {
        ToItsEnd,
        Stop,
        ProgramClosing
    };
    Q_ENUM(RunEnd)

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void lockHeldWhileARunIsUnderWay_data();
    void lockHeldWhileARunIsUnderWay();
    void lockGivenBackWhileTheRunWaits();
    void endActionsReachLogind();
    void withoutLogindNothingBreaks();

private:
    // connectToBus() returns the existing connection for a known name, so every caller shares the
    // one called "program". It is separate from "logind", the connection that offers the service.
    QDBusConnection clientBus() const
    {
        return QDBusConnection::connectToBus(bus->address(), QStringLiteral("program"));
    }

    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<StandInLogind> logind;
};

namespace {

const QString logindName = QStringLiteral("org.freedesktop.login1");

} // namespace

void TestLogind::initTestCase()
{
    QVERIFY2(QFileInfo(qEnvironmentVariable("FAKECONVERTER")).isExecutable(),
             "FAKECONVERTER must name the stand-in tool");
    bus = std::make_unique<PrivateBus>();
    QVERIFY2(!bus->address().isEmpty(), qPrintable(bus->error()));
    QVERIFY(clientBus().isConnected());
}

// The named connections are dropped before the bus they lead to is taken down.
void TestLogind::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("program"));
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    bus.reset();
}

void TestLogind::init()
{
    logind = std::make_unique<StandInLogind>();
    QDBusConnection service =
        QDBusConnection::connectToBus(bus->address(), QStringLiteral("logind"));
    // The object is in place before the service name is taken, so whoever finds the name also
    // finds the object.
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/login1"), logind.get(),
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(logindName));
    QVERIFY(makeFixture(ToolCommand(qEnvironmentVariable("FAKECONVERTER"))));
}

void TestLogind::cleanup()
{
    QDBusConnection service =
        QDBusConnection::connectToBus(bus->address(), QStringLiteral("logind"));
    service.unregisterService(logindName);
    service.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
    logind.reset();
}

void TestLogind::lockHeldWhileARunIsUnderWay_data()
{
    QTest::addColumn<RunEnd>("end");
    QTest::newRow("to its end") << RunEnd::ToItsEnd;
    QTest::newRow("Stop") << RunEnd::Stop;
    QTest::newRow("closing the program") << RunEnd::ProgramClosing;
}

void TestLogind::lockHeldWhileARunIsUnderWay()
{
    QFETCH(RunEnd, end);
    // The run to its end waits for a file that the test makes once the lock is seen.
    const QString go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(go));
    // The two cases that are cut short use another preset and do not get the "go" file, so their
    // end has to come from stop() or abort().
    app->thePreset = end == RunEnd::ToItsEnd ? QStringLiteral("write") : QStringLiteral("hang");
    makeSource(QStringLiteral("videos/late.avi"));
    OneAtATimeRun run(*app, choices);
    SleepInhibitor inhibitor(clientBus());
    // Connected before the batch starts, so the inhibitor sees the run from its beginning.
    inhibitor.keepAwakeDuring(run);
    QSignalSpy finished(&run, &BatchRun::finished);

    run.processBatch();
    QTRY_COMPARE_WITH_TIMEOUT(logind->locks.size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(inhibitor.isHeld(), 60000);
    const StandInLogind::Lock lock = logind->locks.constFirst();
    QCOMPARE(lock.what, QStringLiteral("idle:sleep"));
    QCOMPARE(lock.who, QStringLiteral("ReelBatcher"));
    QCOMPARE(lock.mode, QStringLiteral("block"));
    QVERIFY(lock.why.contains(QStringLiteral("awake")));
    QVERIFY(!logind->isReleased(0));

    switch (end) {
    case RunEnd::ToItsEnd:
        // Opening for writing creates the file and the temporary object closes it at once. Its
        // existence is the signal; it has no content.
        QFile(go).open(QIODevice::WriteOnly);
        break;
    case RunEnd::Stop:
        run.stop();
        break;
    case RunEnd::ProgramClosing:
        run.abort();
        break;
    }
    // The run may have finished inside stop() or abort(), and wait() notices only later signals,
    // so the count is looked at first.
    QVERIFY(finished.size() == 1 || finished.wait(60000));
    QVERIFY(!inhibitor.isHeld());
    // The inhibitor lets go at once, but the pipe hangs up only when the last copy of the
    // descriptor is closed, so this check may need time.
    QTRY_VERIFY_WITH_TIMEOUT(logind->isReleased(0), 60000);
    QCOMPARE(logind->locks.size(), 1);
}

void TestLogind::lockGivenBackWhileTheRunWaits()
{
    // The source's folder is a folder bound over videos/; it goes away while the file converts.
    const QString videos = dir->filePath(QStringLiteral("videos"));
    const QString real = dir->filePath(QStringLiteral("real"));
    QVERIFY(QDir().mkpath(real));
    // The result is the reason for a failure; an empty string means that the folder is bound.
    const QString notBound = TestFiles::bindFolder(real, videos);
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    bool bound = true;
    // Takes the mount away when a failed check leaves the test early. "bound" is captured by
    // reference, so the guard acts on its value at that moment.
    const auto unbind = qScopeGuard([&videos, &bound] {
        if (bound)
            QProcess::execute(QStringLiteral("umount"), {videos});
    });
    const QString go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(go));
    // Made after the binding, so the file really lies in "real". It vanishes with the mount and is
    // back when the folder is bound again.
    makeSource(QStringLiteral("videos/late.avi"));
    // The try that the folder's going cost counts as one.
    choices.triesAgain = 1;
    OneAtATimeRun run(*app, choices);
    run.setWaitInterval(20);
    SleepInhibitor inhibitor(clientBus());
    inhibitor.keepAwakeDuring(run);
    QSignalSpy finished(&run, &BatchRun::finished);

    run.processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(inhibitor.isHeld(), 60000);
    // The folder may go only once the converter is running; earlier, the test would not cover a
    // loss in the middle of a conversion.
    QTRY_VERIFY_WITH_TIMEOUT(run.commandRunner().isRunning(), 60000);
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {videos}), 0);
    bound = false;
    QFile(go).open(QIODevice::WriteOnly);

    // Waiting, the computer may sleep.
    QTRY_VERIFY_WITH_TIMEOUT(run.isWaiting(), 60000);
    QVERIFY(!inhibitor.isHeld());
    QTRY_VERIFY_WITH_TIMEOUT(logind->isReleased(0), 60000);

    // Going on, it stays awake again until the run has ended.
    QCOMPARE(TestFiles::bindFolder(real, videos), QString());
    bound = true;
    // The first lock stays listed after its release, so going on shows as a second entry.
    QTRY_COMPARE_WITH_TIMEOUT(logind->locks.size(), 2, 60000);
    QVERIFY(finished.size() == 1 || finished.wait(60000));
    QVERIFY(!inhibitor.isHeld());
    QTRY_VERIFY_WITH_TIMEOUT(logind->isReleased(1), 60000);
    QCOMPARE(app->theFiles.constFirst().shownText(),
             doneMark(dir->filePath(QStringLiteral("videos/late.avi"))));
}

void TestLogind::endActionsReachLogind()
{
    SessionPower power(clientBus());
    QSignalSpy failed(&power, &SessionPower::failed);
    power.suspend();
    // "false" is the interactive argument: logind is asked not to have the user confirm.
    QTRY_COMPARE_WITH_TIMEOUT(logind->powerCalls, QStringList{"Suspend false"}, 60000);
    power.powerOff();
    // The list has grown in order, so this also shows that suspend() was not sent twice. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    QTRY_COMPARE_WITH_TIMEOUT(logind->powerCalls, (QStringList{"Suspend false", "PowerOff false"}),
                              60000);
    QCOMPARE(failed.size(), 0);
}

void TestLogind::withoutLogindNothingBreaks()
{
    // The bus goes on running but nobody owns logind's name, so calls are answered with an error.
    cleanup();
    SleepInhibitor inhibitor(clientBus());
    QSignalSpy inhibitorFailed(&inhibitor, &SleepInhibitor::failed);
    inhibitor.hold(QStringLiteral("converting"));
    // wait() sees only signals sent from now on, so the failure has to arrive through the event
    // loop, not inside hold().
    QVERIFY(inhibitorFailed.wait(60000));
    QVERIFY(!inhibitor.isHeld());

    SessionPower power(clientBus());
    QSignalSpy powerFailed(&power, &SessionPower::failed);
    power.suspend();
    QVERIFY(powerFailed.wait(60000));
}

QTEST_GUILESS_MAIN(TestLogind)
#include "tst_logind.moc"
