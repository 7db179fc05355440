// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/batchrun.h"
#include "tests/support/testchoices.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>

// A run from processBatch() to its end: the seconds it took and what it showed at the end.
struct TimedRun
{
    double seconds = 0;
    RunOutcome outcome;
};

inline TimedRun timeRun(BatchRun &run)
{
    TimedRun timed;
    QEventLoop loop;
    QObject::connect(&run, &BatchRun::ended, &loop,
                     [&timed](const RunOutcome &outcome) { timed.outcome = outcome; });
    QObject::connect(&run, &BatchRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    run.processBatch();
    if (run.isRunning())
        loop.exec();
    timed.seconds = double(timer.nsecsElapsed()) / 1e9;
    return timed;
}
