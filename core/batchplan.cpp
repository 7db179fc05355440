/*
 * Turns the batch list into jobs and refusals in one pass, without changing the list. Each
 * unmarked entry gets its output path, which is then held against its own source, the outputs
 * planned so far and the sources of the whole batch. Only an entry that passes all three checks
 * becomes a job and adds its output to what later entries are compared with.
 */
#include "core/batchplan.h"

#include "core/app.h"
#include "core/batchrun.h"
#include "core/batchrunview.h"
#include "core/commandline.h"
#include "core/fileentry.h"
#include "core/parallelinvocation.h"
#include "core/shellquoting.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Where an output lands, whatever spelling of its path leads there: the folder as the file
// system knows it and the file name. An output that does not exist yet has no identity of its
// own, so its folder's stands in.
struct OutputPlace
{
    std::optional<BatchRunRules::FileIdentity> folder;
    QString folderPath;
    QString fileName;
    // All three members are compared, so folderPath must stay empty when the identity is known:
    // otherwise two spellings of one folder would count as two places.
    bool operator==(const OutputPlace &) const = default;
};

OutputPlace outputPlace(const QString &plainPath)
{
    const QFileInfo info(plainPath);
    const QString folderPath = QDir::cleanPath(info.absolutePath());
    // If /link is a symbolic link to /out, both have one identity, and /link/a.mp4 and /out/a.mp4
    // become equal places.
    const std::optional<BatchRunRules::FileIdentity> folder =
        BatchRunRules::fileIdentity(folderPath);
    // The folder's identity decides where there is one; the cleaned path only where there is not.
    return {folder, folder ? QString() : folderPath, info.fileName()};
}

} // namespace

BatchPlan makeBatchPlan(const App &app, const BatchRunView &view)
{
    BatchPlan plan;
    QList<OutputPlace> plannedOutputs;
    QList<BatchRunRules::FileIdentity> plannedFiles;
    // Collected from the whole list before the loop, so that an entry can also be refused for an
    // output that is the source of a later entry.
    const QList<BatchRunRules::FileIdentity> sources =
        BatchRunRules::sourcesToConvert(app.theFiles);
    const QString folderText = view.outputFolderText().trimmed();
    for (qsizetype index = 0; index < app.theFiles.size(); ++index) {
        const QString &entry = app.theFiles.at(index);
        if (entry.isEmpty())
            continue;
        // Set before the mark is looked at, so a list of marked entries alone still counts as
        // having entries.
        plan.anyEntry = true;
        const FileEntry fields = FileEntry::parse(entry);
        if (carriesMark(fields.sourceShellPath))
            continue;
        const QString outputFolder =
            view.saveInSourceTicked() ? fields.sourceShellFolder : folderText;
        const QString outputPath = buildOutputPath(outputFolder, fields.sourceShellPath,
                                                   fields.sourceShellFolder, app.theExtension);
        const QString outputPlain = shellUnquoted(outputPath);
        if (BatchRunRules::refusedAsSameFile(fields.sourceShellPath, outputPath)) {
            plan.refusals.append({index, BatchRunRules::sameFileReport(fields.displayPath)});
            continue;
        }
        const OutputPlace place = outputPlace(outputPlain);
        const std::optional<BatchRunRules::FileIdentity> existing =
            BatchRunRules::fileIdentity(outputPlain);
        // The place catches two outputs that do not exist yet; the identity catches an existing
        // file reached under two names, such as hard links in different folders.
        if (plannedOutputs.contains(place) || (existing && plannedFiles.contains(*existing))) {
            plan.refusals.append(
                {index, BatchRunRules::outputCollisionReport(fields.displayPath, outputPlain)});
            continue;
        }
        if (existing && sources.contains(*existing)) {
            plan.refusals.append(
                {index, BatchRunRules::outputIsSourceReport(fields.displayPath, outputPlain)});
            continue;
        }
        // Recorded only after every check: a refused entry writes nothing, so it must not block a
        // later one from the same output.
        plannedOutputs.append(place);
        if (existing)
            plannedFiles.append(*existing);
        const bool autoCrop = view.autoCropTicked();
        const QString sourcePlain = shellUnquoted(fields.sourceShellPath);
        plan.jobs.append(
            {index, fields.displayPath, outputPlain,
             buildCommand(app.theToolPath, app.thePreset, autoCrop, fields.sourceShellPath,
                          outputPath),
             sourcePlain,
             buildCommand(app.theToolPath, app.thePreset, autoCrop,
                          shellQuoted(ParallelInvocation::workerSourcePath(sourcePlain)),
                          shellQuoted(ParallelInvocation::workerOutputPath(outputPlain))),
             BatchRunRules::pathExists(outputPlain)});
    }
    return plan;
}
