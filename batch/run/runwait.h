// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// The wait of a run until a folder of its next job is back or its disk has room: the job, the
// status that says why, and the timer that says when to look again.
class RunWait : public QObject
{
    Q_OBJECT

public:
    enum class Change
    {
        // It waited already, for the same reason.
        None,
        Began,
        // It waited already, and now for another reason.
        NewStatus
    };

    explicit RunWait(int intervalMs, QObject *parent = nullptr);

    void setInterval(int milliseconds) { timer.setInterval(milliseconds); }
    bool isWaiting() const { return !why.isEmpty(); }
    // The job waited for; -1 while none is.
    qsizetype job() const { return waitingJob; }
    // How many waits began since the run began.
    int begun() const { return waitsBegun; }
    // A new run has begun no wait yet.
    void restart() { waitsBegun = 0; }
    // The run waits for the job, for the reason that the status gives.
    Change waitFor(qsizetype job, const QString &status);
    // The wait ends; whether there was one.
    bool end();

signals:
    void timeToLookAgain();

private:
    QTimer timer;
    qsizetype waitingJob = -1;
    QString why;
    int waitsBegun = 0;
};
