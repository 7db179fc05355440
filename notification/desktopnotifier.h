// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Shows a desktop notification through the freedesktop notification service. Nothing waits for
// the service: without a session bus or a service the notification is dropped.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifier(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                             QObject *parent = nullptr);

    // Sends the notification and returns at once; delivered() or failed() follows.
    void notify(const QString &body);

signals:
    // The service took the notification under this id.
    void delivered(uint id);
    void failed(const QString &reason);

private:
    QDBusConnection bus;
};
