// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace BatchReport {

// The report lines of a program of the user's own that failed after the file (its display path)
// or, when that is empty, after the batch: how it failed, then the end of what it wrote.
QString commandFailedReport(const QString &displayPath, const QString &failure,
                            const QString &output);
// How it failed.
QString commandStatus(int exitStatus);
QString commandKilled();
QString commandTimedOut();
QString commandNotStarted(const QString &error);
// It still ran when the grace that Stop gives it had passed.
QString commandEndedByStop();
// It was to run after a Stop, which starts no more of them after a file.
QString commandNotRunAfterStop();

} // namespace BatchReport
