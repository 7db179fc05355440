// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/planning/batchplan.h"

#include <QString>
#include <QStringList>

#include <optional>

class FolderPresence;

// The room that a job needs on its output's disk, and what the run makes of a disk without it.
namespace JobRoom {

// The bytes that the job's failed try had written when it failed for lack of room on its
// output's disk (its output says so, or the disk is full); none when it failed otherwise.
std::optional<qint64> writtenWhenDiskFull(const PlannedJob &job, const QString &output);
// What the job may need on its output's disk: its source's size, or what a try that failed for
// room wrote (`writtenForRoom`, 0 while none did), and the margin.
qint64 needOf(const PlannedJob &job, qint64 writtenForRoom, qint64 margin);
// Whether the room that the job needs is more than its disk can give it: more than the disk
// holds in all, or than is free there with the results of the run's other jobs under way
// (`othersUnderWay`, their work paths) gone.
bool cannotFit(const PlannedJob &job, qint64 need, const QStringList &othersUnderWay);
// The report lines of a job that cannot fit on its disk.
QString cannotFitReport(const PlannedJob &job, qint64 writtenForRoom, const QString &output);
// Why the job may not start now: a folder of it is away or its output's disk lacks room; empty
// when it may.
QString holdStatus(FolderPresence &presence, const PlannedJob &job, qint64 need,
                   qint64 writtenForRoom);

} // namespace JobRoom
