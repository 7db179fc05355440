// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/slicedplanning.h"

#include <QElapsedTimer>
#include <QTimer>

#include <utility>

namespace {

// A slice gives the event loop its turn after this many entries or this long, whichever comes
// first. Each step plans a few entries between looks at the clock.
constexpr qsizetype entriesPerSlice = 1000;
constexpr qsizetype entriesPerStep = 50;
constexpr qint64 sliceMs = 10;

} // namespace

SlicedPlanning::SlicedPlanning(const App &app, BatchPlanner &planner, Steps planSteps,
                               QObject *parent)
    : QObject(parent)
    , planning(app, planner)
    , steps(std::move(planSteps))
{}

void SlicedPlanning::planNextSlice()
{
    // A run that ended while it took a plan may have let go of this planning: only the copies
    // are used once a plan was taken.
    const Steps current = steps;
    QElapsedTimer slice;
    slice.start();
    for (qsizetype planned = 0;
         planned < entriesPerSlice && !planning.isDone() && !slice.hasExpired(sliceMs);
         planned += entriesPerStep) {
        current.takePlan(planning.planNext(entriesPerStep));
        if (!current.runGoesOn())
            return;
    }
    if (planning.isDone()) {
        current.whenPlanned();
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (steps.runGoesOn())
            planNextSlice();
    });
}
