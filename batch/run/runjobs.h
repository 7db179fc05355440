// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/planning/batchplan.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class FolderPresence;

// The jobs of a run as they were planned, where each one is in its life, how often it was tried
// again and the room it showed that it needs, and what each leaves in its work folder.
class RunJobs
{
public:
    // Where a job is in its life.
    enum class Phase
    {
        // Its command has not run yet.
        Planned,
        // Its command runs, or runs again after a failure that may pass.
        Running,
        // Its command ended: its result is checked, and its outcome follows.
        Checking,
        // Its outcome is final.
        Settled,
        // It failed before its command ran: its row stays as it was.
        FailedUnstarted
    };

    void clear();
    // The job joins the run; its index.
    qsizetype add(PlannedJob job);
    qsizetype size() const { return planned.size(); }
    const QList<PlannedJob> &all() const { return planned; }
    const PlannedJob &at(qsizetype job) const { return planned.at(job); }
    PlannedJob &operator[](qsizetype job) { return planned[job]; }
    // The job of the entry; none when the entry has none (it was refused, or not planned yet).
    std::optional<qsizetype> jobOfEntry(qsizetype entryIndex) const;

    // Its command ran, or runs.
    bool hasStarted(qsizetype job) const;
    // Its command ended, or it failed without one.
    bool hasEnded(qsizetype job) const;
    bool isSettled(qsizetype job) const;
    // Its command runs from this converting time of the run on, after this many waits of the
    // run; a job that failed before keeps its outcome.
    void start(qsizetype job, qint64 atMs, int waitsBefore);
    void commandEnded(qsizetype job) { states[job].phase = Phase::Checking; }
    // A job whose command ended runs again.
    void runAgain(qsizetype job);
    // Its outcome is final; one that never started keeps it so.
    void settle(qsizetype job);
    qint64 startedAtMs(qsizetype job) const { return states.at(job).startedAtMs; }
    // How many waits the run had begun when the job started, or was put back to run again.
    int waitsBefore(qsizetype job) const { return states.at(job).waitsBefore; }
    void setWaitsBefore(qsizetype job, int waits) { states[job].waitsBefore = waits; }

    // How many times the job was tried again, whatever its failures were.
    int retries(qsizetype job) const { return tryCounts.value(job); }
    // One more try; how many tries again it has had now.
    int countRetry(qsizetype job) { return ++tryCounts[job]; }

    // A try of it failed for lack of room on its output's disk, having written this much.
    void noteWrittenForRoom(qsizetype job, qint64 bytes);
    // The most that a try of it had written when it failed for lack of room; 0 while none did.
    qint64 writtenForRoom(qsizetype job) const { return states.at(job).writtenForRoom; }
    // What the job may need on its output's disk, with the margin.
    qint64 roomNeedOf(qsizetype job, qint64 margin) const;
    // Whether the room that the job needs is more than its disk can give it, with the results of
    // the other jobs under way gone.
    bool cannotFit(qsizetype job, qint64 margin) const;
    QString cannotFitReport(qsizetype job, const QString &output) const;
    // Why the job may not start now: a folder of it is away or its disk lacks room; empty when it
    // may.
    QString holdStatusOf(FolderPresence &presence, qsizetype job, qint64 margin) const;
    // The folder of the job that was deleted; none when none was.
    std::optional<QString> goneFolderOf(FolderPresence &presence, qsizetype job) const;
    // Each of the jobs with its folder that was deleted, or none; each folder is looked at once.
    QList<std::pair<qsizetype, QString>> deletedFoldersOf(FolderPresence &presence,
                                                          const QList<qsizetype> &jobNumbers) const;
    // The work folder it was planned with may have gone with a share: it writes into the one that
    // is there now.
    void planWorkPathAgain(FolderPresence &presence, qsizetype job);

    // The report lines of a job whose command failed or left no result; else empty.
    QString commandFailure(qsizetype job, int exitStatus, const QString &output) const;

    // Its subtitle files are checked and copied again, and its commands name those copies; the
    // report lines of the files left out, said once for a job however many times it runs.
    QString takeSubtitles(qsizetype job);

    // Only the work folder was ever written: the final name holds nothing of an unfinished job.
    void removePartialOutput(qsizetype job) const;
    void removeUnsettledOutputs() const;
    // The copies of the subtitles, and every work folder that is empty now.
    void removeWorkFolders() const;

private:
    struct State
    {
        Phase phase = Phase::Planned;
        // Converting time of the run when the job started.
        qint64 startedAtMs = 0;
        int waitsBefore = 0;
        qint64 writtenForRoom = 0;
    };

    QList<PlannedJob> planned;
    QList<State> states;
    QHash<qsizetype, int> tryCounts;
};
