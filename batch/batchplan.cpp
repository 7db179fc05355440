/*
 * Turns the list's unmarked entries into conversion jobs or refusals before any of their commands
 * runs. One planner serves the whole list, since it remembers the sources and the outputs already
 * claimed, and each entry is judged against both. The order of entries therefore matters: the
 * first to claim an output keeps it.
 */
#include "batch/batchplan.h"

#include "batch/batchchoices.h"
#include "batch/parallelinvocation.h"
#include "batch/workfolders.h"
#include "core/app.h"
#include "core/commandline.h"
#include "core/fileentry.h"
#include "core/shellquoting.h"

#include <QDir>
#include <QFileInfo>

using namespace BatchRunRules;

// Both arguments are kept by reference and must outlive the planner. The folder text is fixed
// here, while the ticks are read again for each file.
BatchPlanner::BatchPlanner(const App &application, const BatchChoices &batchChoices)
    : app(application)
    , choices(batchChoices)
    , folderText(batchChoices.outputFolderText().trimmed())
    , sources(sourcesToConvert(application.theFiles))
{}

BatchPlanner::OutputPlace BatchPlanner::outputPlace(const QString &plainPath)
{
    const QFileInfo info(plainPath);
    const QString folderPath = QDir::cleanPath(info.absolutePath());
    // An output that does not exist yet has no identity of its own, so its folder's stands in;
    // the cleaned path only where the folder has none either.
    const std::optional<FileIdentity> folder = fileIdentity(folderPath);
    // The path stays empty when the folder has an identity, so two spellings of one folder compare
    // equal; otherwise the path alone tells folders apart.
    return {folder, folder ? QString() : folderPath, info.fileName()};
}

std::variant<PlannedJob, RefusedEntry> BatchPlanner::plan(qsizetype entryIndex,
                                                          const FileEntry &fields)
{
    const QString outputFolder =
        choices.saveInSourceTicked() ? fields.sourceShellFolder : folderText;
    const QString outputPath = buildOutputPath(outputFolder, fields.sourceShellPath,
                                               fields.sourceShellFolder, app.theExtension);
    const QString outputPlain = shellUnquoted(outputPath);
    if (refusedAsSameFile(fields.sourceShellPath, outputPath))
        return RefusedEntry{entryIndex, sameFileReport(fields.displayPath)};
    const OutputPlace place = outputPlace(outputPlain);
    const std::optional<FileIdentity> existing = fileIdentity(outputPlain);
    // The place catches an output not yet on disk; the identity catches an existing file reached
    // under another name.
    if (plannedOutputs.contains(place) || (existing && plannedFiles.contains(*existing)))
        return RefusedEntry{entryIndex, outputCollisionReport(fields.displayPath, outputPlain)};
    if (existing && sources.contains(*existing))
        return RefusedEntry{entryIndex, outputIsSourceReport(fields.displayPath, outputPlain)};
    const ExistingOutput whenExists = choices.whenOutputExists();
    if (whenExists == ExistingOutput::Skip && pathExists(outputPlain))
        return RefusedEntry{entryIndex, skippedReport(fields.displayPath, outputPlain), true,
                            fields.displayPath};

    // Claimed only after every check has passed: a refused or skipped entry leaves its output free
    // for a later one.
    plannedOutputs.append(place);
    if (existing)
        plannedFiles.append(*existing);
    const QString sourcePlain = shellUnquoted(fields.sourceShellPath);
    const QString workPlain = WorkFolders::workPathFor(outputPlain);
    // The entry's source is already shell text, but paths worked out here are plain and need
    // quoting before they enter a command.
    return PlannedJob{
        entryIndex,
        fields.displayPath,
        outputPlain,
        workPlain,
        checkedCommand(fields.sourceShellPath, shellQuoted(workPlain)),
        sourcePlain,
        checkedCommand(shellQuoted(ParallelInvocation::workerSourcePath(sourcePlain)),
                       shellQuoted(ParallelInvocation::workerOutputPath(outputPlain))),
        whenExists == ExistingOutput::Replace,
        choices.keepSourceDate()};
}

// Joins conversion and scan so that a conversion ending with 3 skips the scan and gives 3, while
// one ending with 0 gives 0 even if the scan fails.
QString BatchPlanner::checkedCommand(const QString &sourcePath, const QString &outputPath) const
{
    // The scan runs where the result is, on this computer or the worker; the exit status stays
    // the conversion's, and what the scan found is read from the output.
    return buildCommand(app.theToolPath, app.thePreset, choices.autoCropTicked(), sourcePath,
                        outputPath) +
           QStringLiteral(" && { ") + buildOutputScanCommand(app.theToolPath, outputPath) +
           QStringLiteral("; true; }");
}

void BatchPlanner::noteWritten(const QString &outputPlain)
{
    // A written file has an identity that it lacked while planned, and its name may differ from
    // the planned one. Without an identity nothing is recorded.
    if (const std::optional<FileIdentity> written = fileIdentity(outputPlain))
        plannedFiles.append(*written);
}

BatchPlan makeBatchPlan(const App &app, const BatchChoices &choices)
{
    BatchPlan plan;
    BatchPlanner planner(app, choices);
    for (qsizetype index = 0; index < app.theFiles.size(); ++index) {
        const QString &entry = app.theFiles.at(index);
        if (entry.isEmpty())
            continue;
        plan.anyEntry = true;
        const FileEntry fields = FileEntry::parse(entry);
        if (carriesMark(fields.sourceShellPath))
            continue;
        // The index counts empty and marked entries too, so it still points at the entry's own row
        // in theFiles.
        std::variant<PlannedJob, RefusedEntry> planned = planner.plan(index, fields);
        if (auto *job = std::get_if<PlannedJob>(&planned))
            plan.jobs.append(std::move(*job));
        else
            plan.refusals.append(std::get<RefusedEntry>(std::move(planned)));
    }
    return plan;
}
