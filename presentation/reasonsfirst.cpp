// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/reasonsfirst.h"

#include <QCoreApplication>

namespace {

constexpr QChar lineEnd(13);

QString firstLineOf(const QString &lines)
{
    const qsizetype end = lines.indexOf(lineEnd);
    // The result ends with a line end even when the input has none, so the details appended to it
    // begin on a new line.
    return end < 0 ? lines + lineEnd : lines.left(end + 1);
}

} // namespace

QString reasonsFirstReport(const RunOutcome &outcome)
{
    QString reasons = outcome.countLine;
    QString details;
    for (const ReportPart &part : outcome.reportParts) {
        reasons += part.leadLines;
        if (part.details.isEmpty())
            continue;
        // Only the first of the lead lines is repeated here; all of them already stand in reasons.
        details += lineEnd + firstLineOf(part.leadLines) + part.details;
    }
    // A report made without its parts is shown as it came.
    if (outcome.reportParts.isEmpty())
        return outcome.shownReport();
    // Without any details the heading is left out too.
    if (details.isEmpty())
        return reasons;
    return reasons + lineEnd + QCoreApplication::translate("Message", "Details:") + lineEnd +
           details;
}
