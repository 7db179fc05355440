// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/commandreport.h"

#include "batch/report/reportline.h"

#include <QCoreApplication>

namespace BatchReport {

// Puts together the report of the user's own command that failed. The other functions give the
// fragment that says how it failed, with no full stop, and commandFailedReport sets it into a
// header that adds the stop: "a.mkv" with commandStatus(2) gives "The command after 'a.mkv' ended
// with status 2." An empty path picks the wording for the whole batch. The command's output
// follows, trimmed so that it leaves no blank lines; if nothing remains, the header stands alone.
QString commandFailedReport(const QString &displayPath, const QString &failure,
                            const QString &output)
{
    const QString header =
        displayPath.isEmpty()
            ? QCoreApplication::translate("BatchRun", "The command after the batch %1.")
                  .arg(failure)
            : QCoreApplication::translate("BatchRun", "The command after '%1' %2.")
                  .arg(displayPath, failure);
    const QString written = output.trimmed();
    return header + lineEnd + (written.isEmpty() ? QString() : written + lineEnd);
}

QString commandStatus(int exitStatus)
{
    return QCoreApplication::translate("BatchRun", "ended with status %1").arg(exitStatus);
}

QString commandKilled()
{
    return QCoreApplication::translate("BatchRun", "was ended by a signal");
}

QString commandTimedOut()
{
    return QCoreApplication::translate("BatchRun",
                                       "did not end within its time limit and was ended");
}

QString commandNotStarted(const QString &error)
{
    return QCoreApplication::translate("BatchRun", "could not start (%1)").arg(error);
}

QString commandEndedByStop()
{
    return QCoreApplication::translate("BatchRun", "was still running after Stop and was ended");
}

QString commandNotRunAfterStop()
{
    return QCoreApplication::translate("BatchRun", "did not run, as the conversion was stopped");
}

} // namespace BatchReport
