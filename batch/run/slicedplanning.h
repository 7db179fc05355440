// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/planning/batchplan.h"

#include <QObject>

#include <functional>

class App;

// The planning of every entry of a run, a slice at a time from the event loop, so that the
// program keeps answering while the files are looked at (they may be on a slow network mount).
class SlicedPlanning : public QObject
{
    Q_OBJECT

public:
    struct Steps
    {
        // Whether the run that planned still goes on; nothing more is planned once it does not.
        std::function<bool()> runGoesOn;
        // What a few entries planned together came to.
        std::function<void(BatchPlan)> takePlan;
        // Every entry is planned.
        std::function<void()> whenPlanned;
    };

    // The app and the planner must outlive this.
    SlicedPlanning(const App &app, BatchPlanner &planner, Steps steps, QObject *parent = nullptr);

    // Plans a slice now, and each further one from the event loop.
    void start() { planNextSlice(); }

private:
    void planNextSlice();

    BatchPlanning planning;
    const Steps steps;
};
