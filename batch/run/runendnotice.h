// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/report/runreport.h"

#include <QMetaType>
#include <QString>

#include <optional>

// How a batch run that went to its end (not one cut short by closing the program) turned out.
struct RunOutcome
{
    // Files that failed or were refused.
    int failedFiles = 0;
    // What the run showed at its end: the error report, the finished text or the empty-list
    // notice.
    QString finalText;
    // The finished text belongs in the status line; every other final text in the message
    // window.
    bool inStatusLine = false;
    // The user stopped the run.
    bool stopped = false;
    // For a run that failed or skipped files, the line of counts that begins its report:
    // "3 converted, 1 skipped, 2 failed".
    QString countLine = {};
    // The report's lines as parts, the reasons apart from the details behind them.
    QList<ReportPart> reportParts = {};

    // The report as the message window shows it.
    QString shownReport() const { return countLine + finalText; }

    bool operator==(const RunOutcome &) const = default;
};

// The desktop notification's text at the end of a run, or none while one of the program's
// windows is active (the user sees the outcome there).
Q_DECLARE_METATYPE(RunOutcome)

std::optional<QString> runEndNotice(const RunOutcome &outcome, bool programActive);
