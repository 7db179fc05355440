// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/runprogress.h"

// Turns the watched command's output and a clock that can be paused into the figures of the shared
// BatchProgress. restart() zeroes the clock and the counts, fileBegins() opens a file, feed()
// moves it on, and fileConverted() adds to the pace behind the batch estimate.
RunProgress::RunProgress(BatchProgress &shown)
    : progress(shown)
{}

void RunProgress::restart()
{
    convertingMsBeforePause = 0;
    sinceResumed.start();
    currentStartedAtMs = 0;
    converted = 0;
    lastConvertedAtMs = 0;
}

qint64 RunProgress::convertingMs() const
{
    return convertingMsBeforePause + (sinceResumed.isValid() ? sinceResumed.elapsed() : 0);
}

void RunProgress::setPaused(bool pause)
{
    if (pause) {
        // The elapsed time is banked before the timer is invalidated. convertingMs() counts an
        // invalid timer as 0, so pausing twice adds nothing.
        convertingMsBeforePause = convertingMs();
        sinceResumed.invalidate();
    } else {
        sinceResumed.start();
    }
    progress.paused = pause;
}

void RunProgress::fileBegins(const QString &displayPath, int fileNumber, qint64 startedAtMs)
{
    encodeProgress.reset();
    progress.displayPath = displayPath;
    progress.filePercent = 0;
    progress.eta.clear();
    progress.fileNumber = fileNumber;
    currentStartedAtMs = startedAtMs;
    updateBatchEta();
}

bool RunProgress::feed(const QString &output)
{
    if (!encodeProgress.feed(output))
        return false;
    progress.filePercent = encodeProgress.percent();
    progress.eta = encodeProgress.eta();
    updateBatchEta();
    return true;
}

void RunProgress::fileConverted()
{
    ++converted;
    lastConvertedAtMs = convertingMs();
}

void RunProgress::updateBatchEta()
{
    // File 3 of 10 leaves 7 after it; begun at 60000 ms and looked at at 90000 ms, it has run for
    // 30 seconds.
    const BatchPace pace{converted, lastConvertedAtMs / 1000.0, progress.filePercent,
                         (convertingMs() - currentStartedAtMs) / 1000.0,
                         progress.fileCount - progress.fileNumber};
    const std::optional<double> left = batchSecondsLeft(pace);
    progress.batchEta = left ? durationText(*left) : QString();
}
