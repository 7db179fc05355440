// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/runwait.h"

#include <utility>

// Holds one wait at a time, marked by a status that is not empty: waitFor() begins or changes it,
// the timer repeats until end().
RunWait::RunWait(int intervalMs, QObject *parent)
    : QObject(parent)
{
    timer.setInterval(intervalMs);
    connect(&timer, &QTimer::timeout, this, &RunWait::timeToLookAgain);
}

RunWait::Change RunWait::waitFor(qsizetype job, const QString &status)
{
    waitingJob = job;
    if (status == why)
        return Change::None;
    const bool began = why.isEmpty();
    why = status;
    // A new reason neither restarts the timer nor counts as another wait.
    if (!began)
        return Change::NewStatus;
    ++waitsBegun;
    timer.start();
    return Change::Began;
}

bool RunWait::end()
{
    timer.stop();
    waitingJob = -1;
    return !std::exchange(why, QString()).isEmpty();
}
