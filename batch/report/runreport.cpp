// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/runreport.h"

namespace {

// Collects a run's report as an ordered list of parts, each with lead lines and optional details,
// which text joins without adding anything between them. Empty text adds no part, so isEmpty stays
// true until something is written. The line end must be the one the report lines use, because
// addFailure splits at it.
constexpr QChar lineEnd(13);

} // namespace

RunReport &RunReport::operator+=(const QString &leadLines)
{
    if (!leadLines.isEmpty())
        reportParts.append({leadLines});
    return *this;
}

// The first line, with its line end, becomes the lead and the rest the details. Text without a
// line end goes through += as lead lines alone.
void RunReport::addFailure(const QString &reportLines)
{
    const qsizetype firstEnd = reportLines.indexOf(lineEnd);
    if (firstEnd < 0) {
        *this += reportLines;
        return;
    }
    reportParts.append({reportLines.left(firstEnd + 1), reportLines.mid(firstEnd + 1)});
}

void RunReport::prepend(const QString &leadLines)
{
    if (!leadLines.isEmpty())
        reportParts.prepend({leadLines});
}

bool RunReport::isEmpty() const
{
    return reportParts.isEmpty();
}

QString RunReport::text() const
{
    QString whole;
    for (const ReportPart &part : reportParts)
        whole += part.leadLines + part.details;
    return whole;
}
