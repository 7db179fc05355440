#pragma once

#include "core/parallelinvocation.h"

#include <QString>

// Where batches run, remembered in a settings file of its own beside the preferences file.
struct EngineSetting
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
    bool operator==(const EngineSetting &) const = default;
};

// The most files at once that the choice offers: twice the processors of this computer.
int maxJobsAtOnce();

// rlb-engine.ini in the user's configuration folder.
QString engineSettingFilePath();

// The remembered choice; the default for a missing or unreadable file, the job count held to
// 1..maxJobsAtOnce(). A file from before the choice of other computers reads as it always did;
// other computers without a login file read as this computer.
EngineSetting readEngineSetting(const QString &filePath);
// Replaces the file as a whole, so a failed write leaves the old choice; false when it failed.
bool writeEngineSetting(const QString &filePath, const EngineSetting &setting);
