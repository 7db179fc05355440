// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/result/workfolders.h"

#include <QList>
#include <QString>
#include <QStringList>

// The report's lines about the whole run, its counts, and the status texts of a run.
namespace BatchReport {

QString stoppedReport();
// The status of a run that holds: "Waiting for <folder> to come back…", and "The disk of
// <folder> has <free>; this file may need <need>. The batch goes on when there is room."
QString waitingForFolderText(const QString &folder);
QString diskShortText(const QString &folder, qint64 freeBytes, qint64 neededBytes);
// What the start made of the whole results that a program which ended early left in its work
// folders, a line for each; empty when there were none.
QString leftResultsReport(const QList<WorkFolders::LeftResult> &results);
// The reason that a failure's lines give in their first line, after the file: what the report's
// count groups by when no reason of its own comes with them.
QString reasonOfReport(const QString &reportLines);
// Whether a report of this many failed files begins with a count of them by reason.
bool countsFailures(qsizetype failedFiles);
// "7 files not converted: 4 × Error 2 (Invalid preset Fast); 3 × it is a named pipe, not a
// file", the most frequent reason first.
QString failureCountReport(const QStringList &reasons);
// The first line of the report of a run that failed or skipped files:
// "3 converted, 1 skipped, 2 failed".
QString outcomeCountReport(int converted, int skipped, int failed);
// The count of entries still to come after entry `index`, in the language's plural form: empty
// when none.
QString remainingCountText(qsizetype lastIndex, qsizetype index);
// "Conversion has finished. N movies converted.", in the language's plural form.
QString finishedText(qsizetype entryCount);

} // namespace BatchReport
