// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/jobroom.h"

#include "batch/handbrakeoutput/toolreading.h"
#include "batch/report/filereport.h"
#include "batch/report/runlines.h"
#include "batch/result/folderpresence.h"

#include <QFileInfo>

using namespace BatchReport;
using namespace HandBrakeOutput;

namespace {

// A disk with less room than this left is full: no writer can go on there.
constexpr qint64 fullDiskBytes = 1024 * 1024;

QString outputFolderOf(const PlannedJob &job)
{
    return QFileInfo(job.outputPlain).absolutePath();
}

} // namespace

namespace JobRoom {

std::optional<qint64> writtenWhenDiskFull(const PlannedJob &job, const QString &output)
{
    const std::optional<qint64> free = FolderPresence::bytesAvailable(outputFolderOf(job));
    if (!namesFullDisk(output) && (!free || *free >= fullDiskBytes))
        return std::nullopt;
    // A result that came back from another computer left nothing here, but its muxer counted it.
    return qMax(QFileInfo(job.workPlain).size(), muxedBytes(output));
}

qint64 needOf(const PlannedJob &job, qint64 writtenForRoom, qint64 margin)
{
    // The source's size is a fair ceiling of its result's, until a try has shown more.
    return (writtenForRoom > 0 ? writtenForRoom : QFileInfo(job.sourcePlain).size()) + margin;
}

bool cannotFit(const PlannedJob &job, qint64 need, const QStringList &othersUnderWay)
{
    const QString outputFolder = outputFolderOf(job);
    const std::optional<qint64> inAll = FolderPresence::bytesInAll(outputFolder);
    if (inAll && need > *inAll)
        return true;
    const std::optional<qint64> free = FolderPresence::bytesAvailable(outputFolder);
    if (!free)
        return false;
    // No wait gives it more room than is free now and what the other files of the run under way
    // hold on its disk, should they fail.
    qint64 room = *free;
    const std::optional<FileIdentity> disk = fileIdentity(outputFolder);
    for (qsizetype other = 0; other < othersUnderWay.size() && disk; ++other) {
        const QString &work = othersUnderWay.at(other);
        const std::optional<FileIdentity> written = fileIdentity(work);
        if (written && written->device == disk->device)
            room += QFileInfo(work).size();
    }
    return need > room;
}

QString cannotFitReport(const PlannedJob &job, qint64 writtenForRoom, const QString &output)
{
    const std::optional<qint64> inAll = FolderPresence::bytesInAll(outputFolderOf(job));
    return tooBigForDiskReport(job.displayPath, writtenForRoom, inAll.value_or(0), output);
}

QString holdStatus(FolderPresence &presence, const PlannedJob &job, qint64 need,
                   qint64 writtenForRoom)
{
    const QString outputFolder = outputFolderOf(job);
    if (const std::optional<QString> away =
            presence.firstAway({QFileInfo(job.sourcePlain).absolutePath(), outputFolder}))
        return waitingForFolderText(*away);
    const std::optional<qint64> free = FolderPresence::bytesAvailable(outputFolder);
    // A file that failed for room was judged by what it wrote as it failed: its next try tells.
    // Here a wait holds the run's other files, so it could wait for room that only they give.
    if (!free || *free >= need || writtenForRoom > 0)
        return {};
    // The estimate is a ceiling: on a disk smaller than it no wait could ever end, and the try
    // tells whether the file fits.
    const std::optional<qint64> inAll = FolderPresence::bytesInAll(outputFolder);
    if (inAll && need > *inAll)
        return {};
    return diskShortText(outputFolder, *free, need);
}

} // namespace JobRoom
