// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/handbrakeoutput/encodeprogress.h"
#include "batch/run/batchprogress.h"

#include <QElapsedTimer>
#include <QString>

// Keeps what the user watches of a run up to date: the current file, its percentage and
// estimate from its command's output, and the estimate for the whole batch, by a clock of
// converting time that stands still while the run is paused.
class RunProgress
{
public:
    // The progress that it keeps; it must outlive this.
    explicit RunProgress(BatchProgress &shown);

    // A new run: nothing is converted yet, and the clock runs from now.
    void restart();
    // The run's converting time so far: time paused does not count.
    qint64 convertingMs() const;
    // The clock stands still while the run is paused.
    void setPaused(bool pause);
    // The file whose progress is watched now, its place in the run and when it began, in
    // converting time.
    void fileBegins(const QString &displayPath, int fileNumber, qint64 startedAtMs);
    // Output of the watched file's command; whether it told something new.
    bool feed(const QString &output);
    // A file was converted now: the batch's pace counts it.
    void fileConverted();
    int convertedFiles() const { return converted; }

private:
    void updateBatchEta();

    BatchProgress &progress;
    EncodeProgressParser encodeProgress;
    QElapsedTimer sinceResumed;
    qint64 convertingMsBeforePause = 0;
    // When the watched file began, in converting time.
    qint64 currentStartedAtMs = 0;
    int converted = 0;
    qint64 lastConvertedAtMs = 0;
};
