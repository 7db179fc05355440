// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How the files of a batch reach other computers.
enum class WorkerStorage
{
    // The computers see the same paths: every job runs its command as planned.
    SharedFolders,
    // Each source is sent to a work folder of its own on the worker and its output returned.
    Copying
};

// Where GNU parallel runs the jobs of a batch.
struct ParallelTarget
{
    // Files at once on this computer.
    int jobs = 2;
    // A GNU parallel login file (--sshloginfile format): when set, the jobs run on the
    // computers it names, not on this one.
    QString loginFile;
    WorkerStorage storage = WorkerStorage::SharedFolders;

    bool onOtherComputers() const { return !loginFile.isEmpty(); }
    bool copiesFiles() const { return onOtherComputers() && storage == WorkerStorage::Copying; }
};

// Where batches run, remembered in a settings file of its own beside the preferences file.
struct RunPlace
{
    // 1: this computer, one file at a time, by the program itself; more: that many files at
    // once on this computer, through GNU parallel.
    int jobs = 1;
    // The computers of the login file run the batch instead, through GNU parallel and SSH.
    bool onOtherComputers = false;
    // Kept while this computer is chosen, so that the next choice of other computers offers it.
    QString loginFile = {};
    WorkerStorage storage = WorkerStorage::SharedFolders;

    bool runsOneAtATime() const { return !onOtherComputers && jobs <= 1; }
    // Where GNU parallel runs the jobs of a batch with this choice.
    ParallelTarget parallelTarget() const;
    bool operator==(const RunPlace &) const = default;
};

// The most files at once that the choice offers: twice the processors of this computer.
int maxJobsAtOnce();

// rlb-engine.ini in the user's configuration folder.
QString runPlaceFilePath();

// The remembered choice; the default for a missing or unreadable file or anything else than a
// regular file at the path, the job count held to
// 1..maxJobsAtOnce(). A file from before the choice of other computers reads as it always did;
// other computers without a login file read as this computer.
RunPlace readRunPlace(const QString &filePath);
// Replaces the file as a whole, so a failed write leaves the old choice; false when it failed or
// something else than a regular file stands at the path.
bool writeRunPlace(const QString &filePath, const RunPlace &setting);
