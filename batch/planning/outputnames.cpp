// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/planning/outputnames.h"

#include "batch/result/workfolders.h"

namespace OutputNames {

QString firstFreeNumberedName(const QString &outputPlain, const IsTaken &isTaken)
{
    // "Keep both" numbers a result from 2, beside the plain name.
    for (int number = 2;; ++number) {
        const QString candidate = WorkFolders::numberedName(outputPlain, number);
        if (!isTaken(candidate))
            return candidate;
    }
}

} // namespace OutputNames
