// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Suspends or powers off the computer through logind on the system bus, as the desktop's own
// menu does for the user of the active local session.
class SessionPower : public QObject
{
    Q_OBJECT

public:
    explicit SessionPower(const QDBusConnection &bus = QDBusConnection::systemBus(),
                          QObject *parent = nullptr);

    // Each returns at once; failed() follows when logind refuses or cannot be reached.
    void suspend();
    void powerOff();

signals:
    void failed(const QString &reason);

private:
    void callManager(const QString &method);

    QDBusConnection bus;
};
