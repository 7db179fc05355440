// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/batchrun.h"
#include "core/commandrunner.h"

// The batch run on this computer, one file after the other, each command run through the shell
// by the program itself. Between two files the pending events (the redrawn row, the user's
// clicks) get their turn before the next step.
class OneAtATimeRun : public BatchRun
{
    Q_OBJECT

public:
    OneAtATimeRun(App &app, const BatchChoices &choices, QObject *parent = nullptr);
    ~OneAtATimeRun() override;

    // The running command's output arrives through this runner's outputArrived().
    const CommandRunner &commandRunner() const { return runner; }

protected:
    void convert() override;
    void endProcesses() override;
    bool offersPause() const override { return true; }
    void holdProcesses(bool hold) override;
    void jobSettled(qsizetype job) override;
    void resumeAfterWait() override;
    void jobInterrupted(qsizetype job) override;

private:
    void takeUpNext();
    void convertTakenUp();
    // Runs the current job's command once its folders are there and its disk has room; also
    // again after a wait that interrupted it.
    void startCurrentWhenReady();
    void onCommandFinished(int exitStatus);
    void letEventsThrough(void (OneAtATimeRun::*step)());

    CommandRunner runner;
    qsizetype currentJob = -1;
    // The step that was due when the run paused; it follows when the run goes on.
    void (OneAtATimeRun::*stepAfterPause)() = nullptr;
};
