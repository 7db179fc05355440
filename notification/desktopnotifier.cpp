// SPDX-License-Identifier: GPL-3.0-or-later
#include "notification/desktopnotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

// Sends each notification over D-Bus without blocking. notify() builds one method call, sends it
// asynchronously and leaves the pending reply to a watcher, whose handler emits either delivered()
// with the service's id or failed(). With no bus connection failed() is emitted before notify()
// returns, so receivers must be connected beforehand.
const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
// The installed desktop entry and icon name, so the desktop shows the program's own icon.
const QString desktopEntry = QStringLiteral("org.reelbatcher.ReelBatcher");
// Let the notification service choose how long the notification stays.
constexpr int serverDefaultTimeout = -1;

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection &sessionBus, QObject *parent)
    : QObject(parent)
    , bus(sessionBus)
{}

void DesktopNotifier::notify(const QString &body)
{
    if (!bus.isConnected()) {
        emit failed(bus.lastError().message());
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(serviceName, objectPath, serviceName,
                                                       QStringLiteral("Notify"));
    // Order and types must match the service's method: 0u replaces no earlier notification, and
    // the empty list adds no action buttons.
    call << QStringLiteral("ReelBatcher") << 0u << desktopEntry << QStringLiteral("ReelBatcher")
         << body << QStringList() << QVariantMap{{QStringLiteral("desktop-entry"), desktopEntry}}
         << serverDefaultTimeout;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        // Deleted later rather than at once, because the watcher is still emitting the signal
        // handled here.
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            emit failed(reply.error().message());
        else
            emit delivered(reply.value());
    });
}
