// SPDX-License-Identifier: GPL-3.0-or-later
#include "notification/sessionpower.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

// Asks logind to suspend or power off. Both commands share callManager(), which differs only in
// the method name it sends and does not wait for the answer. Success is silent: failed() comes
// from an error reply, or directly from the call when the bus is not connected.
SessionPower::SessionPower(const QDBusConnection &systemBus, QObject *parent)
    : QObject(parent)
    , bus(systemBus)
{}

void SessionPower::suspend()
{
    callManager(QStringLiteral("Suspend"));
}

void SessionPower::powerOff()
{
    callManager(QStringLiteral("PowerOff"));
}

void SessionPower::callManager(const QString &method)
{
    if (!bus.isConnected()) {
        emit failed(bus.lastError().message());
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), method);
    // Not interactive: nobody may be there to answer a password prompt.
    call << false;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // The method returns no values, so the reply type is empty and only its error state
        // counts.
        const QDBusPendingReply<> reply = *w;
        if (reply.isError())
            emit failed(reply.error().message());
    });
}
