// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/planning/batchplan.h"

#include "batch/planning/outputnames.h"
#include "batch/planning/runentries.h"
#include "batch/remote/parallelinvocation.h"
#include "batch/report/filereport.h"
#include "batch/result/workfolders.h"
#include "batch/run/batchchoices.h"
#include "core/app.h"
#include "core/commandline.h"
#include "core/fileidentity.h"
#include "core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>

using namespace BatchReport;
using namespace RunEntries;

namespace {

// The conversion, at low priority when the user chose it.
QString conversionCommand(const JobCommandParts &parts, const QString &sourcePath,
                          const QString &outputPath, const PresetFile &presetFile,
                          const QString &subtitleArguments)
{
    const QString command = buildCommand(parts.tool, parts.presetName, parts.autoCrop, sourcePath,
                                         outputPath, presetFile, subtitleArguments);
    return parts.lowPriority ? atLowPriority(command) : command;
}

} // namespace

void PlannedJob::makeCommands(const QString &subtitleArguments,
                              const QString &workerSubtitleArguments)
{
    const JobCommandParts &parts = commandParts;
    const bool userPreset = !parts.userPresetFile.isEmpty();
    // Other computers get a preset of the user's own within each command.
    const auto onWorker = [&parts, userPreset](const QString &line) {
        return userPreset ? withPresetFileSent(parts.userPresetText, line) : line;
    };
    const PresetFile ownPresetFile =
        userPreset ? PresetFile::at(parts.userPresetFile) : PresetFile();
    const PresetFile workerPresetFile = userPreset ? PresetFile::sent() : PresetFile();
    // HandBrakeCLI finds the subtitles' copies by their names in the work folder.
    const auto inWorkFolder = [this, &parts](const QString &line) {
        if (!parts.withSubtitles)
            return line;
        return inFolder(QFileInfo(workPlain).absolutePath(), line);
    };
    // A worker that got the subtitles sent with the source got them in a folder.
    const auto sentWithSubtitles = [&parts](const QString &line) {
        return parts.withSubtitles ? ParallelInvocation::withSentFolderRemoved(line) : line;
    };
    command = inWorkFolder(
        conversionCommand(parts, parts.sourcePath, workPlain, ownPresetFile, subtitleArguments));
    // With one of HandBrakeCLI's own presets, a worker that shares the paths runs this computer's
    // command as it is.
    sharedFolderCommand =
        userPreset ? onWorker(inWorkFolder(conversionCommand(parts, parts.sourcePath, workPlain,
                                                             workerPresetFile, subtitleArguments)))
                   : command;
    workerCommand = onWorker(sentWithSubtitles(
        conversionCommand(parts, ParallelInvocation::workerSourcePath(sourcePlain),
                          ParallelInvocation::workerOutputPath(outputPlain), workerPresetFile,
                          workerSubtitleArguments)));
}

BatchPlanner::BatchPlanner(const App &application, const BatchChoices &batchChoices)
    : app(application)
    , choices(batchChoices)
    , chosenFolder(batchChoices.outputFolder().trimmed())
{}

void BatchPlanner::addSources(const BatchList &entries)
{
    const QList<FileAtPath> looked = sourcesToConvert(entries);
    for (const FileAtPath &source : looked)
        if (source.identity)
            sources.insert(*source.identity);
    if (wholeRunAtOnce)
        sourceLooks.append(looked);
}

BatchPlanner::OutputPlace BatchPlanner::outputPlace(const QFileInfo &output)
{
    const QString folderPath = QDir::cleanPath(output.absolutePath());
    // An output that does not exist yet has no identity of its own, so its folder's stands in;
    // the cleaned path only where the folder has none either. Looked up once per folder: the
    // outputs of a run mostly share a few.
    auto folder = folderIdentities.constFind(folderPath);
    if (folder == folderIdentities.cend())
        folder = folderIdentities.insert(folderPath, fileIdentity(folderPath));
    return {*folder, *folder ? QString() : folderPath, output.fileName()};
}

bool BatchPlanner::plannedForAnother(const OutputPlace &place, const OutputAtPath &output) const
{
    return plannedOutputs.contains(place) ||
           (output.identity && plannedFiles.contains(*output.identity));
}

bool BatchPlanner::takenForNumbering(const QFileInfo &candidate, ExistingOutput whenExists)
{
    const OutputAtPath output = outputAtPath(candidate);
    // No result takes the place of a source; an existing file is replaced or skipped as the user
    // chose, but kept when the user keeps both.
    return plannedForAnother(outputPlace(candidate), output) ||
           (output.identity && sources.contains(*output.identity)) ||
           (whenExists == ExistingOutput::KeepBoth && output.taken);
}

OutputAtPath BatchPlanner::outputAtPath(const QFileInfo &output)
{
    return mayBeTaken(output.path(), output.fileName()) ? outputAt(output.filePath())
                                                        : OutputAtPath{};
}

BatchPlanner::FolderNames BatchPlanner::namesIn(const QString &folderPath)
{
    QSet<QString> names;
    DIR *folder = ::opendir(QFile::encodeName(folderPath).constData());
    // A folder that is not there yet (a subfolder that its first output makes) holds nothing.
    if (!folder)
        return errno == ENOENT ? FolderNames(names) : std::nullopt;
    while (const dirent *entry = ::readdir(folder))
        names.insert(QFile::decodeName(entry->d_name).toCaseFolded());
    ::closedir(folder);
    return names;
}

bool BatchPlanner::mayBeTaken(const QString &folderPath, const QString &fileName)
{
    if (!wholeRunAtOnce)
        return true;
    auto names = outputFolderNames.constFind(folderPath);
    if (names == outputFolderNames.cend())
        names = outputFolderNames.insert(folderPath, namesIn(folderPath));
    // A folder that cannot be read, or a name in another case that a file system may take for
    // the same, gets a look of its own.
    return !*names || (*names)->contains(fileName.toCaseFolded());
}

QString BatchPlanner::workPathFor(const QString &folderPath, const QString &fileName)
{
    if (!wholeRunAtOnce)
        return WorkFolders::workFolderFor(folderPath) + u'/' + fileName;
    // Each slice's results are prepared together, which checks their work folders in place.
    auto folder = workFolders.constFind(folderPath);
    if (folder == workFolders.cend())
        folder = workFolders.insert(folderPath, WorkFolders::workFolderFor(folderPath));
    return *folder + u'/' + fileName;
}

void BatchPlanner::planWholeRunAtOnce()
{
    wholeRunAtOnce = true;
}

std::variant<PlannedJob, RefusedEntry> BatchPlanner::plan(qsizetype entryIndex,
                                                          const BatchEntry &entry)
{
    const bool besideSource = choices.saveInSourceTicked();
    // "Save in source folder" cleared during a run that has no chosen folder: an empty folder
    // would put the output, its work folder and any subfolder in the working folder.
    if (!besideSource && chosenFolder.isEmpty())
        return RefusedEntry{entryIndex, noFolderReport(), App::ltErrNoFolder()};
    const QString &sourcePlain = entry.sourcePath;
    const QString &displayPath = entry.sourcePath;
    const QString sourceFolderPlain = sourcePlain.left(sourcePlain.lastIndexOf(u'/')) + u'/';
    QString outputFolder = besideSource ? sourceFolderPlain : chosenFolder;
    // A file found in a subfolder of an added folder keeps that subfolder below the output folder.
    const bool mirrored = !besideSource && !entry.subfolder.isEmpty();
    if (mirrored)
        outputFolder += entry.subfolder + u'/';
    QString outputPlain =
        buildOutputPath(outputFolder, sourcePlain, sourceFolderPlain, app.theExtension);
    // Checked again as the run plans it: the file may have changed since it was added to the list.
    const FileAtPath source =
        entryIndex < sourceLooks.size() ? sourceLooks.at(entryIndex) : fileAt(sourcePlain);
    if (isSpecialFile(source.kind))
        return RefusedEntry{entryIndex, notAFileReport(displayPath, source.kind),
                            fileKindReason(source.kind)};
    // Whatever is at the output path, looked at once for every check below.
    QFileInfo outputInfo(outputPlain);
    const QString outputFolderPlain = outputInfo.path();
    OutputAtPath output = outputAtPath(outputInfo);
    if (refusedAsSameFile(sourcePlain, outputPlain, source.identity, output.identity))
        return RefusedEntry{entryIndex, sameFileReport(displayPath), App::ltErrSameFile()};
    // Made before the output's place is known by the folder's identity, so that every output
    // planned into it compares alike. Workers that share the paths find it made; with copying,
    // the output comes back into it.
    if (mirrored && !QDir().mkpath(outputFolderPlain))
        return RefusedEntry{entryIndex, outputFolderReport(displayPath, outputFolderPlain)};
    OutputPlace place = outputPlace(outputInfo);
    const ExistingOutput whenExists = choices.whenOutputExists();
    const bool sharedInBatch = plannedForAnother(place, output);
    // The same source listed twice is converted once.
    if (sharedInBatch && source.identity && plannedSources.contains(*source.identity))
        return RefusedEntry{entryIndex, outputCollisionReport(displayPath, outputPlain),
                            outputCollisionReason()};
    // Kept beside an existing output: the numbered name is decided here too, so that the results
    // of a run, placed in whatever order they finish, never take each other's.
    const bool keptBeside = whenExists == ExistingOutput::KeepBoth && output.taken &&
                            !(output.identity && sources.contains(*output.identity));
    QString renamedReport;
    if (sharedInBatch || keptBeside) {
        // The plain name stays another file's: no later file takes it either.
        plannedOutputs.insert(place);
        const QString plainOutput = outputPlain;
        outputPlain = OutputNames::firstFreeNumberedName(
            plainOutput, [this, whenExists](const QString &candidate) {
                return takenForNumbering(QFileInfo(candidate), whenExists);
            });
        outputInfo = QFileInfo(outputPlain);
        output = outputAtPath(outputInfo);
        place = outputPlace(outputInfo);
        if (sharedInBatch)
            renamedReport = outputRenamedReport(displayPath, outputPlain, plainOutput);
    }
    const std::optional<FileIdentity> &existing = output.identity;
    if (existing && sources.contains(*existing))
        return RefusedEntry{entryIndex, outputIsSourceReport(displayPath, outputPlain),
                            outputIsSourceReason()};
    // A file skipped for its existing output has that name all the same: a later file that
    // shares it takes the next.
    plannedOutputs.insert(place);
    if (existing)
        plannedFiles.insert(*existing);
    if (whenExists == ExistingOutput::Skip && output.taken)
        return RefusedEntry{entryIndex, skippedReport(displayPath, outputPlain), QString(), true,
                            displayPath};

    if (source.identity)
        plannedSources.insert(*source.identity);
    const UserPreset *userPreset = findUserPreset(app.theUserPresets, app.thePreset);
    PlannedJob job{entryIndex,
                   displayPath,
                   outputPlain,
                   workPathFor(outputFolderPlain, outputInfo.fileName()),
                   {},
                   sourcePlain,
                   {},
                   {},
                   userPreset ? userPreset->name : QString(),
                   userPreset ? userPreset->videoEncoder : QString(),
                   whenExists == ExistingOutput::Replace,
                   choices.keepSourceDate(),
                   choices.checkedSource() == CheckedSource::MoveToTrash,
                   source.version};
    if (choices.takeSubtitlesBeside())
        job.subtitlesBeside = subtitles.of(sourcePlain);
    job.commandParts = {app.theToolPath,
                        app.thePreset,
                        choices.autoCropTicked(),
                        choices.lowPriorityTicked(),
                        sourcePlain,
                        userPreset ? userPreset->file : QString(),
                        userPreset ? userPreset->singlePresetFile : QByteArray(),
                        !job.subtitlesBeside.isEmpty()};
    job.renamedReport = renamedReport;
    job.makeCommands();
    return job;
}

void BatchPlanner::noteWritten(const QString &outputPlain)
{
    if (const std::optional<FileIdentity> written = fileIdentity(outputPlain))
        plannedFiles.insert(*written);
}

BatchPlanning::BatchPlanning(const App &application, BatchPlanner &batchPlanner)
    : app(application)
    , planner(batchPlanner)
{
    // Nothing of the run is written until every file is planned.
    planner.planWholeRunAtOnce();
}

BatchPlan BatchPlanning::planNext(qsizetype entryCount)
{
    BatchPlan plan;
    if (sourcesAdded < app.theFiles.size()) {
        const BatchList entries = app.theFiles.mid(sourcesAdded, entryCount);
        planner.addSources(entries);
        sourcesAdded += entries.size();
        return plan;
    }
    // The list cannot change while a run is under way; its size is read anew all the same.
    const qsizetype end = qMin(app.theFiles.size(), nextEntry + entryCount);
    for (; nextEntry < end; ++nextEntry) {
        const BatchEntry &entry = app.theFiles.at(nextEntry);
        if (entry.sourcePath.isEmpty())
            continue;
        plan.anyEntry = true;
        if (!entry.isLeftToConvert())
            continue;
        std::variant<PlannedJob, RefusedEntry> planned = planner.plan(nextEntry, entry);
        if (auto *job = std::get_if<PlannedJob>(&planned))
            plan.jobs.append(std::move(*job));
        else
            plan.refusals.append(std::get<RefusedEntry>(std::move(planned)));
    }
    return plan;
}

bool BatchPlanning::isDone() const
{
    return sourcesAdded >= app.theFiles.size() && nextEntry >= app.theFiles.size();
}

void BatchPlan::add(BatchPlan &&following)
{
    jobs.append(std::move(following.jobs));
    refusals.append(std::move(following.refusals));
    anyEntry = anyEntry || following.anyEntry;
}

void moveToWorkPath(PlannedJob &job, const QString &workPlain)
{
    job.workPlain = workPlain;
    // The subtitles' copies go to the new work folder as the job starts, with their options.
    job.makeCommands();
}

BatchPlan makeBatchPlan(const App &app, const BatchChoices &choices)
{
    BatchPlanner planner(app, choices);
    BatchPlanning planning(app, planner);
    BatchPlan plan;
    while (!planning.isDone())
        plan.add(planning.planNext(app.theFiles.size()));
    return plan;
}
