// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/oneatatimerun.h"

#include <utility>

OneAtATimeRun::OneAtATimeRun(App &application, const BatchChoices &batchChoices, QObject *parent)
    : BatchRun(application, batchChoices, parent)
{
    connect(&runner, &CommandRunner::finished, this, &OneAtATimeRun::onCommandFinished);
    connect(&runner, &CommandRunner::outputArrived, this, &OneAtATimeRun::feedProgress);
}

OneAtATimeRun::~OneAtATimeRun()
{
    // Nothing of a run destroyed under way outlives it: not its command, not what the command
    // left half written.
    runner.endNow();
    removeUnfinishedOutputs();
}

void OneAtATimeRun::convert()
{
    takeUpNext();
}

void OneAtATimeRun::takeUpNext()
{
    currentJob = -1;
    stepAfterPause = nullptr;
    const quint64 thisRun = generation();
    if (takeUpNextEntry()) {
        letEventsThrough(&OneAtATimeRun::convertTakenUp);
        return;
    }
    if (thisRun == generation())
        convertingEnded();
}

void OneAtATimeRun::convertTakenUp()
{
    const quint64 thisRun = generation();
    const std::optional<qsizetype> job = planTakenUpEntry();
    if (thisRun != generation())
        return;
    if (!job) {
        takeUpNext();
        return;
    }
    currentJob = *job;
    startCurrentWhenReady();
}

void OneAtATimeRun::startCurrentWhenReady()
{
    if (!mayStart(currentJob))
        return;
    planWorkPathAgain(currentJob);
    takeSubtitles(currentJob);
    runner.start(jobs().at(currentJob).command);
}

void OneAtATimeRun::jobInterrupted(qsizetype job)
{
    // A run that waits starts it again once it goes on.
    if (job == currentJob && !isWaiting())
        letEventsThrough(&OneAtATimeRun::startCurrentWhenReady);
}

void OneAtATimeRun::resumeAfterWait()
{
    letEventsThrough(&OneAtATimeRun::startCurrentWhenReady);
}

void OneAtATimeRun::onCommandFinished(int exitStatus)
{
    if (isEnding()) {
        convertingEnded();
        return;
    }
    jobEnded(currentJob, exitStatus, runner.output());
}

void OneAtATimeRun::jobSettled(qsizetype job)
{
    // The next file starts once this one's result is checked and in its place, so that the
    // checks and the planning of later files see it.
    if (job == currentJob)
        letEventsThrough(&OneAtATimeRun::takeUpNext);
}

void OneAtATimeRun::endProcesses()
{
    // The command's whole process group is ended; between two files there is nothing to end.
    if (runner.isRunning())
        runner.stop();
    else
        convertingEnded();
}

void OneAtATimeRun::holdProcesses(bool hold)
{
    if (hold) {
        runner.pause();
        return;
    }
    runner.resume();
    if (stepAfterPause)
        letEventsThrough(std::exchange(stepAfterPause, nullptr));
}

void OneAtATimeRun::letEventsThrough(void (OneAtATimeRun::*step)())
{
    const quint64 thisRun = generation();
    QMetaObject::invokeMethod(
        this,
        [this, thisRun, step] {
            if (thisRun != generation() || isEnding())
                return;
            if (isPaused())
                stepAfterPause = step;
            else
                (this->*step)();
        },
        Qt::QueuedConnection);
}
