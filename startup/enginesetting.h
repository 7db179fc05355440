#pragma once

#include <QString>

// Where batches run, remembered in a settings file of its own beside the preferences file.
struct EngineSetting
{
    // 1: this computer, one file at a time, by the program itself; more: that many files at
    // once on this computer, through GNU parallel.
    int jobs = 1;

    bool runsOneAtATime() const { return jobs <= 1; }
    bool operator==(const EngineSetting &) const = default;
};

// The most files at once that the choice offers: twice the processors of this computer.
int maxJobsAtOnce();

// rlb-engine.ini in the user's configuration folder.
QString engineSettingFilePath();

// The remembered choice; the default for a missing or unreadable file, the job count held to
// 1..maxJobsAtOnce().
EngineSetting readEngineSetting(const QString &filePath);
// Replaces the file as a whole, so a failed write leaves the old choice; false when it failed.
bool writeEngineSetting(const QString &filePath, const EngineSetting &setting);
