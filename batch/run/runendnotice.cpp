// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/runendnotice.h"

#include <QCoreApplication>

std::optional<QString> runEndNotice(const RunOutcome &outcome, bool programActive)
{
    if (programActive)
        return std::nullopt;
    if (outcome.failedFiles == 1)
        return QCoreApplication::translate("RunEndNotice", "1 file failed");
    if (outcome.failedFiles > 1)
        return QCoreApplication::translate("RunEndNotice", "%1 files failed")
            .arg(outcome.failedFiles);
    // Report lines end in carriage returns; a notification shows one paragraph.
    return outcome.finalText.trimmed();
}
