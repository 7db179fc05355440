// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/batchchoices.h"
#include "batch/batchrun.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>

// Fixed choices for a benchmark's run: the chosen folder, Auto Crop ticked.
class FixedChoices : public BatchChoices
{
public:
    explicit FixedChoices(QString folder)
        : folderText(std::move(folder))
    {}

    QString outputFolderText() const override { return folderText; }
    bool saveInSourceTicked() const override { return false; }
    bool autoCropTicked() const override { return true; }
    bool lowPriorityTicked() const override { return false; }
    ExistingOutput whenOutputExists() const override { return ExistingOutput::Skip; }
    bool keepSourceDate() const override { return true; }
    bool takeSubtitlesBeside() const override { return true; }
    CheckedSource checkedSource() const override { return CheckedSource::Keep; }
    UserCommand commandAfterEachFile() const override { return {}; }
    UserCommand commandAfterBatch() const override { return {}; }

private:
    QString folderText;
};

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
