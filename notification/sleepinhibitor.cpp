// SPDX-License-Identifier: GPL-3.0-or-later
#include "notification/sleepinhibitor.h"

#include "batch/run/batchrun.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

// Holds one logind lock at a time. hold() records the wish and asks asynchronously; the reply
// handler keeps the descriptor only if the wish still stands. release() withdraws the wish and
// drops the descriptor, and keepAwakeDuring() ties both to a run's signals.
const QString logindService = QStringLiteral("org.freedesktop.login1");
const QString logindPath = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");

} // namespace

SleepInhibitor::SleepInhibitor(const QDBusConnection &systemBus, QObject *parent)
    : QObject(parent)
    , bus(systemBus)
{}

void SleepInhibitor::hold(const QString &reason)
{
    // Set before the early return: after hold(), release() and hold() again during one pending
    // request, the lock is kept when it arrives, with the first call's reason.
    wanted = true;
    if (isHeld() || asking)
        return;
    if (!bus.isConnected()) {
        emit failed(bus.lastError().message());
        return;
    }
    asking = true;
    QDBusMessage call = QDBusMessage::createMethodCall(logindService, logindPath, managerInterface,
                                                       QStringLiteral("Inhibit"));
    // "block": neither the idle timer nor a sleep request takes effect until the lock goes.
    call << QStringLiteral("idle:sleep") << QStringLiteral("ReelBatcher") << reason
         << QStringLiteral("block");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // Cleared on every outcome, so that a later hold() can ask again after a failure.
        asking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        if (reply.isError()) {
            emit failed(reply.error().message());
            return;
        }
        // A run that ended while logind answered needs the lock no longer.
        if (!wanted)
            return;
        lock = reply.value();
        emit held();
    });
}

void SleepInhibitor::release()
{
    wanted = false;
    // Overwriting the last copy closes the descriptor, which ends the lock. If the request is
    // still pending, the reply handler sees wanted as false and keeps nothing.
    lock = QDBusUnixFileDescriptor();
}

void SleepInhibitor::keepAwakeDuring(const BatchRun &run)
{
    const auto holdForRun = [this] {
        hold(tr("Converting videos: the computer stays awake until the batch has ended"));
    };
    connect(&run, &BatchRun::started, this, holdForRun);
    connect(&run, &BatchRun::finished, this, &SleepInhibitor::release);
    // A run that waits for a folder or for room may wait all night: the computer may sleep.
    connect(&run, &BatchRun::waitingChanged, this, [this, holdForRun](const QString &status) {
        if (status.isEmpty())
            holdForRun();
        else
            release();
    });
}
