// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A message bus of the test's own (dbus-daemon), in place of the desktop's session bus. It starts
// no service by itself, so that what a test finds on it is what the test put there, even where
// the desktop's services are installed.
class PrivateBus
{
public:
    // Starts the bus; address() is empty and error() says why when that fails.
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    QString address() const { return busAddress; }
    QString error() const { return failure; }

private:
    QTemporaryDir folder;
    QProcess daemon;
    QString busAddress;
    QString failure;
};
