// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

// Keeps the computer from going idle or to sleep while the program converts, through logind's
// inhibitor locks on the system bus. The lock lasts as long as the program holds the file
// descriptor that logind handed out; without logind nothing is held and nothing breaks.
class BatchRun;

class SleepInhibitor : public QObject
{
    Q_OBJECT

public:
    explicit SleepInhibitor(const QDBusConnection &bus = QDBusConnection::systemBus(),
                            QObject *parent = nullptr);

    // Asks for the lock with the reason that the desktop shows; held() or failed() follows.
    // Ignored while the lock is held or asked for.
    void hold(const QString &reason);
    // Gives the lock back at once, also one still asked for (it is given back as it arrives).
    void release();
    bool isHeld() const { return lock.isValid(); }

    // Holds the lock from the run's start until its end, whether it went to its end, was
    // stopped or was cut short by closing the program; not while the run waits for a folder or
    // for room on a disk.
    void keepAwakeDuring(const BatchRun &run);

signals:
    void held();
    void failed(const QString &reason);

private:
    QDBusConnection bus;
    QDBusUnixFileDescriptor lock;
    bool wanted = false;
    bool asking = false;
};
