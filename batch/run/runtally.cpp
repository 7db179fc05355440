// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/runtally.h"

#include "batch/report/runlines.h"
#include "core/app.h"

using namespace BatchReport;

// Gathers the failures and skips of a run and turns them into a RunOutcome at its end.
// addFailure() and addSkipped() write into one shared report and hand back the reason, while
// outcome() only reads, so the tally stands until clear().
void RunTally::clear()
{
    runReport.clear();
    failureReasons.clear();
    failedFiles = 0;
    skippedFiles = 0;
}

QString RunTally::addFailure(const QString &reportLines, const QString &reason)
{
    runReport.addFailure(reportLines);
    failureReasons += reason.isEmpty() ? reasonOfReport(reportLines) : reason;
    ++failedFiles;
    return failureReasons.constLast();
}

QString RunTally::addSkipped(const QString &reportLines)
{
    runReport += reportLines;
    ++skippedFiles;
    return reasonOfReport(reportLines);
}

RunOutcome RunTally::outcome(int convertedFiles, qsizetype entryCount, bool anyEntry,
                             bool stopped) const
{
    // The count of failures goes into a copy, so asking for the outcome twice does not put it in
    // twice.
    RunReport shown = runReport;
    // Counts the reasons, not failedFiles: countFailure() raises that number without adding a
    // reason.
    if (countsFailures(failureReasons.size()))
        shown.prepend(failureCountReport(failureReasons));
    RunOutcome outcome{failedFiles, shown.text()};
    outcome.reportParts = shown.parts();
    if (failedFiles > 0 || skippedFiles > 0)
        outcome.countLine = outcomeCountReport(convertedFiles, skippedFiles, failedFiles);
    outcome.stopped = stopped;
    if (shown.isEmpty() && anyEntry) {
        outcome.finalText = finishedText(entryCount);
        outcome.inStatusLine = true;
    } else if (shown.isEmpty()) {
        outcome.finalText = App::ltProcessedNone();
    }
    return outcome;
}
