// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/report/runreport.h"
#include "batch/run/runendnotice.h"

#include <QString>
#include <QStringList>

// The tally of one run: its report, the files that failed and their reasons, the files skipped,
// and what the run shows at its end.
class RunTally
{
public:
    // A new run: nothing is counted and the report is empty.
    void clear();
    // The run's report, which the run and the steps after a file add lines to.
    RunReport &report() { return runReport; }
    const RunReport &report() const { return runReport; }
    // One failed or refused file in the report, counted under its reason (when empty, the one
    // that the first report line gives); that reason.
    QString addFailure(const QString &reportLines, const QString &reason = {});
    // A file that failed with the run's one report (the place could not be used): counted, under
    // no reason of its own.
    void countFailure() { ++failedFiles; }
    // One skipped file in the report; the reason that its first line gives.
    QString addSkipped(const QString &reportLines);
    bool anyFailed() const { return failedFiles > 0; }
    // What the run shows at its end: many failures begin the report with a count of them by
    // reason; a run that failed or skipped files gets a line of counts; a run without a report
    // shows the finished text for its entries or, when no entry had a file, the empty-list
    // notice.
    RunOutcome outcome(int convertedFiles, qsizetype entryCount, bool anyEntry, bool stopped) const;

private:
    RunReport runReport;
    // Of each file failed or refused with a report of its own, in the order they came.
    QStringList failureReasons;
    int failedFiles = 0;
    int skippedFiles = 0;
};
