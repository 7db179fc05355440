// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/conversioncheck.h"

#include <QFileInfo>

namespace ConversionVerdict {

OutputCheck checkOutputFile(const QString &plainPath)
{
    const QFileInfo info(plainPath);
    if (!info.isFile())
        return OutputCheck::Missing;
    return info.size() > 0 ? OutputCheck::Written : OutputCheck::Empty;
}

double allowedShortfall(double sourceSeconds)
{
    return 1.0 + qMax(0.0, sourceSeconds) * 0.005;
}

ConversionCheck::Verdict durationVerdict(double sourceSeconds, double outputSeconds)
{
    // Only a shorter result is missing something; a longer one holds a stream that the
    // source's own duration left out.
    return sourceSeconds - outputSeconds > allowedShortfall(sourceSeconds)
               ? ConversionCheck::Verdict::CutShort
               : ConversionCheck::Verdict::Whole;
}

} // namespace ConversionVerdict
