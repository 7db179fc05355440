// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/afterfilesteps.h"

#include "batch/report/commandreport.h"
#include "batch/report/filereport.h"
#include "batch/result/sourcetrash.h"
#include "batch/result/workfolders.h"
#include "batch/run/batchchoices.h"
#include "batch/usercommands/usercommands.h"

using namespace BatchReport;

// Carries out what follows a conversion. Each step gets the same EndedFile, and an empty failure
// text is what lets the steps for converted files act. The date is set at the work path, so that
// step has to run before the one that moves the result away. The move fills in either the result
// path or the failure, on which trashing the source and the word given to the user's program then
// depend. The step after the batch sees no single file, only how the run ended.
void KeepSourceDate::operator()(EndedFile &file) const
{
    // The copy's outcome is not looked at: a date that could not be set leaves the file converted
    // and adds nothing to the report.
    if (file.converted() && file.job.keepSourceDate)
        WorkFolders::copyModificationTime(file.job.sourcePlain, file.job.workPlain);
}

void PlaceResult::operator()(EndedFile &file) const
{
    if (!file.converted())
        return;
    const WorkFolders::Placed placed = WorkFolders::placeResult(
        file.job.workPlain, file.job.outputPlain, file.job.replaceExisting);
    // Empty when the move failed. The failure set below then makes converted() false, so a later
    // TrashSource keeps the source.
    file.resultPath = placed.path;
    if (placed.path.isEmpty())
        file.failure =
            placingFailedReport(file.job.displayPath, file.job.outputPlain, placed.error);
}

void TrashSource::operator()(EndedFile &file) const
{
    // A result kept without its check is no reason to let the source go.
    if (!file.converted() || !file.job.trashSource || !file.checkPassed)
        return;
    // A source that could not be looked at as it was planned is not known to be the one that
    // was converted.
    const SourceTrash::Outcome trashed =
        file.job.sourceVersion
            ? SourceTrash::moveToTrash(file.job.sourcePlain, *file.job.sourceVersion)
            : SourceTrash::Outcome::Changed;
    // Neither case sets the failure: a source that stays adds a line to the report, but its file
    // still counts as converted.
    if (trashed == SourceTrash::Outcome::NoTrash)
        file.report += sourceKeptReport(file.job.displayPath);
    else if (trashed == SourceTrash::Outcome::Changed)
        file.report += sourceChangedReport(file.job.displayPath);
}

RunCommandAfter::RunCommandAfter(UserCommands &userCommands, const BatchChoices &batchChoices,
                                 const EarlyEnd &runEnding)
    : commands(userCommands)
    , choices(batchChoices)
    , ending(runEnding)
{}

void RunCommandAfter::operator()(EndedFile &file) const
{
    const UserCommand command = choices.commandAfterEachFile();
    // The program is closing: nothing new starts.
    if (!command.isSet() || ending == EarlyEnd::Abort)
        return;
    // Nor after a file once the run is stopped.
    if (ending == EarlyEnd::Stop) {
        file.report += commandFailedReport(file.job.displayPath, commandNotRunAfterStop(), {});
        return;
    }
    // The word told below follows this path, not converted(): run before PlaceResult has filled it
    // in, this step would tell of a converted file as "failed".
    const QString result = file.converted() ? file.resultPath : QString();
    commands.run({command, file.job.displayPath, file.job.sourcePlain, result,
                  result.isEmpty() ? QStringLiteral("failed") : QStringLiteral("converted"),
                  choices.lowPriorityTicked()});
}

RunCommandAfterBatch::RunCommandAfterBatch(UserCommands &userCommands,
                                           const BatchChoices &batchChoices)
    : commands(userCommands)
    , choices(batchChoices)
{}

bool RunCommandAfterBatch::isSet() const
{
    return choices.commandAfterBatch().isSet();
}

void RunCommandAfterBatch::operator()(EarlyEnd ending, bool anyFailed) const
{
    // The Stop is asked about first, so a stopped run in which files also failed is told as
    // "stopped".
    const QString outcome = ending == EarlyEnd::Stop ? QStringLiteral("stopped")
                            : anyFailed              ? QStringLiteral("failed")
                                                     : QStringLiteral("finished");
    // Told of a Stop, it has no more than the Stop's grace.
    const UserCommands::Allowance allowance = ending == EarlyEnd::Stop
                                                  ? UserCommands::Allowance::StopGrace
                                                  : UserCommands::Allowance::TimeLimit;
    commands.run(
        {choices.commandAfterBatch(), {}, {}, {}, outcome, choices.lowPriorityTicked(), allowance});
}
