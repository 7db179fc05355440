// SPDX-License-Identifier: GPL-3.0-or-later
#include "notification/desktopnotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QVariantMap>

#include <memory>

// A notification service as a desktop runs it, reduced to recording what it was sent.
class TestNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // An arbitrary fixed id. The notifier has to pass it on through delivered, which shows that
    // the service's reply was really read.
    static constexpr uint answeredId = 42;

    struct Call
    {
        QString appName;
        uint replacesId;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout;
    };
    QList<Call> calls;

public slots:
    // Qt derives the D-Bus signature from these parameter types and their order, so changing one
    // of them would make the notifier's call miss this slot. The interface name comes from the
    // class info above.
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout)
    {
        // The values fill Call in the order of its fields, so both must be changed together.
        calls.append({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
        return answeredId;
    }
};

// The notification at the end of a run, over a real session bus that the test starts.
class TestDesktopNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void notificationReachesTheService();
    void withoutServiceNothingBreaks_data();
    void withoutServiceNothingBreaks();

private:
    QString busAddress;
    QProcess busDaemon;
};

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString body = QStringLiteral("Conversion has finished. 3 movies converted.");

} // namespace

void TestDesktopNotifier::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is missing: install the package dbus to run these tests");
    // Without forking, the process held by busDaemon is the bus itself, so cleanupTestCase can end
    // it. The printed address is the only way the tests learn where to connect.
    busDaemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address")});
    QVERIFY(busDaemon.waitForStarted());
    // A started process may not have printed anything yet, so this waits for a complete line
    // before reading it.
    QTRY_VERIFY(busDaemon.canReadLine());
    busAddress = QString::fromUtf8(busDaemon.readLine().trimmed());
    QVERIFY(!busAddress.isEmpty());
}

void TestDesktopNotifier::cleanupTestCase()
{
    // The daemon was never started if initTestCase skipped for lack of the executable.
    if (busDaemon.state() == QProcess::NotRunning)
        return;
    busDaemon.terminate();
    QVERIFY(busDaemon.waitForFinished());
}

void TestDesktopNotifier::notificationReachesTheService()
{
    // Service and notifier live in one process but use two separately named connections, so the
    // call really travels over the bus.
    QDBusConnection serviceSide = QDBusConnection::connectToBus(busAddress, "service");
    QVERIFY(serviceSide.isConnected());
    TestNotificationService service;
    // The object is registered before the name, so whoever finds the name can already reach the
    // object.
    QVERIFY(serviceSide.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                       QDBusConnection::ExportAllSlots));
    QVERIFY(serviceSide.registerService(serviceName));

    DesktopNotifier notifier(QDBusConnection::connectToBus(busAddress, "program"));
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);
    notifier.notify(body);
    // The wait runs the event loop, in which the service receives the call and the notifier
    // receives the reply.
    QVERIFY(delivered.wait());
    QCOMPARE(delivered.first().first().toUInt(), TestNotificationService::answeredId);
    QCOMPARE(failed.size(), 0);

    QCOMPARE(service.calls.size(), 1);
    const TestNotificationService::Call &call = service.calls.first();
    QCOMPARE(call.appName, QStringLiteral("ReelBatcher"));
    // Zero means a new notification that replaces no earlier one.
    QCOMPARE(call.replacesId, 0u);
    QCOMPARE(call.appIcon, QStringLiteral("org.reelbatcher.ReelBatcher"));
    QCOMPARE(call.summary, QStringLiteral("ReelBatcher"));
    QCOMPARE(call.body, body);
    QCOMPARE(call.actions, QStringList());
    QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("org.reelbatcher.ReelBatcher"));
    QCOMPARE(call.expireTimeout, -1);

    // The bus goes on running, and the next test requires that nobody owns this name.
    // Disconnecting below does not close a connection that objects here still hold, so the name is
    // given up explicitly.
    serviceSide.unregisterService(serviceName);
    QDBusConnection::disconnectFromBus("service");
    QDBusConnection::disconnectFromBus("program");
}

void TestDesktopNotifier::withoutServiceNothingBreaks_data()
{
    QTest::addColumn<bool>("busRuns");
    QTest::newRow("bus without a notification service") << true;
    QTest::newRow("no bus at all") << false;
}

void TestDesktopNotifier::withoutServiceNothingBreaks()
{
    QFETCH(bool, busRuns);
    const QString address =
        busRuns ? busAddress : QStringLiteral("unix:path=/nonexistent/reelbatcher-test-bus");
    const QDBusConnection bus = QDBusConnection::connectToBus(address, "lonely");
    QCOMPARE(bus.isConnected(), busRuns);
    // This confirms the premise of the first row: the bus works, but no one offers notifications
    // on it.
    if (busRuns)
        QVERIFY(!bus.interface()->isServiceRegistered(serviceName));

    DesktopNotifier notifier(bus);
    QSignalSpy delivered(&notifier, &DesktopNotifier::delivered);
    QSignalSpy failed(&notifier, &DesktopNotifier::failed);
    notifier.notify(body);
    // The failure may already be reported before notify returns, which a plain wait on the spy
    // would miss. This macro looks at the count first and then keeps trying.
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(delivered.size(), 0);
    // Both rows use the same connection name. Without this, the second row would get the first
    // row's live connection back instead of trying the missing address.
    QDBusConnection::disconnectFromBus("lonely");
}

QTEST_GUILESS_MAIN(TestDesktopNotifier)
#include "tst_desktopnotifier.moc"
