// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/planning/batchplan.h"
#include "batch/report/runreport.h"

#include <QList>
#include <QString>

#include <functional>

class BatchChoices;
class UserCommands;

// How a run ends before its files have: by the user's Stop, or as the program closes.
enum class EarlyEnd
{
    None,
    Abort,
    Stop
};

// A file whose conversion has ended, as the steps after it see it and change it.
struct EndedFile
{
    const PlannedJob &job;
    // Its result's check found it whole; a result kept without its check is not.
    bool checkPassed = false;
    // The report lines of its failure; empty while it counts as converted.
    QString failure = {};
    // Its result's final path, once it is there.
    QString resultPath = {};
    // The run's report, which the steps add to.
    RunReport &report;
    // What its conversion said: the computer that ran it (empty here), its output, and the
    // reason of its failure (when empty, the one the failure's first line gives).
    QString host = {};
    QString commandOutput = {};
    QString reason = {};

    bool converted() const { return failure.isEmpty(); }
};

// One step after a file. The run takes them in the order of its list, each with the file as the
// steps before left it.
using AfterFileStep = std::function<void(EndedFile &file)>;

// A converted file's result gets its source's modification time, when the job keeps it.
struct KeepSourceDate
{
    void operator()(EndedFile &file) const;
};

// A converted file's result moves from its work folder to its final name; when it cannot, the file
// fails with the reason.
struct PlaceResult
{
    void operator()(EndedFile &file) const;
};

// The source of a converted file whose result passed its check goes to the trash when the job
// says so and it is still the version that was converted; otherwise the report says why it stays.
struct TrashSource
{
    void operator()(EndedFile &file) const;
};

// The user's program after each file, told of the result (none when the file failed). Nothing
// starts once the program closes; after a Stop, the report says that it did not run.
class RunCommandAfter
{
public:
    // All three must outlive the step; the choice and the ending are read at each file.
    RunCommandAfter(UserCommands &commands, const BatchChoices &choices, const EarlyEnd &ending);
    void operator()(EndedFile &file) const;

private:
    UserCommands &commands;
    const BatchChoices &choices;
    const EarlyEnd &ending;
};

// The user's program after the batch, once every file has ended, told how the batch went
// ("finished", "failed" or "stopped"); after a Stop it has no more than the Stop's grace.
class RunCommandAfterBatch
{
public:
    // Both must outlive it; the choice is read as the batch ends.
    RunCommandAfterBatch(UserCommands &commands, const BatchChoices &choices);
    bool isSet() const;
    void operator()(EarlyEnd ending, bool anyFailed) const;

private:
    UserCommands &commands;
    const BatchChoices &choices;
};
