/*
 * Converts the batch list one file at a time, driven by the event loop. processBatch() claims the
 * program, takeUpNextEntry() marks an entry and queues convertCurrentEntry(), and the end of its
 * command arrives in onCommandFinished(), which leads to the next entry. The phase decides what a
 * stop or abort has to do, and runGeneration makes steps queued by an ended run harmless. Failures
 * gather in one report that is shown at the end, and each accepted run is released through
 * endRun(). The rules in BatchRunRules hold no state, so the batch plan uses them too.
 */
#include "core/batchrun.h"

#include "core/app.h"
#include "core/batchrunview.h"
#include "core/commandline.h"
#include "core/shellquoting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <sys/stat.h>

namespace {

// Report lines end in a carriage return, not a newline.
const QChar lineEnd(13);

} // namespace

namespace BatchRunRules {

QString versionTag(const QString &osVersionText)
{
    // For "macOS 10.14.6" the last eight characters are " 10.14.6", trimmed to "10.14.6" and cut
    // to "10.14".
    return osVersionText.right(8).trimmed().left(5);
}

bool advisesFullDiskAccess(const QString &productType, const QString &versionTag, int exitStatus)
{
    // The advice is about a macOS setting; any other system's version text says nothing.
    if (productType.compare(QStringLiteral("macos"), Qt::CaseInsensitive) != 0)
        return false;
    return exitStatus > 0 && versionTag.compare(QStringLiteral("10.14"), Qt::CaseInsensitive) >= 0;
}

QString noFolderReport()
{
    return App::ltErrNoFolder() + lineEnd;
}

QString sameFileReport(const QString &displayPath)
{
    return u'\'' + displayPath + QStringLiteral("': ") + App::ltErrSameFile() + u'.' + lineEnd;
}

QString failureReport(int exitStatus, const QString &output, bool fullDiskAccessAdvice)
{
    // With the advice, the command's output stands in brackets and the exit status is left out.
    if (fullDiskAccessAdvice)
        return App::ltErrProcessing() + QStringLiteral(" (") + output + QStringLiteral(").") +
               lineEnd + App::ltErrFDA() + lineEnd;
    return App::ltErr() + u' ' + QString::number(exitStatus) + lineEnd + output + lineEnd;
}

QString outputCollisionReport(const QString &displayPath, const QString &outputPath)
{
    return QCoreApplication::translate("BatchRun", "'%1': not converted because another file of "
                                                   "this batch was already converted to '%2'.")
               .arg(displayPath, outputPath) +
           lineEnd;
}

QString outputIsSourceReport(const QString &displayPath, const QString &outputPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': not converted because its output '%2' is the "
                                       "source of another file of this batch.")
               .arg(displayPath, outputPath) +
           lineEnd;
}

QString stoppedReport()
{
    return QCoreApplication::translate("BatchRun", "The conversion was stopped by the user.") +
           lineEnd;
}

int entriesToConvert(const QStringList &theFiles)
{
    int count = 0;
    for (const QString &entry : theFiles)
        if (!entry.isEmpty() && !carriesMark(FileEntry::parse(entry).sourceShellPath))
            ++count;
    return count;
}

OutputCheck checkOutputFile(const QString &plainPath)
{
    const QFileInfo info(plainPath);
    // A folder at the output path counts as Missing too; a symbolic link is followed to its
    // target.
    if (!info.isFile())
        return OutputCheck::Missing;
    return info.size() > 0 ? OutputCheck::Written : OutputCheck::Empty;
}

QString missingOutputReport(const QString &displayPath, OutputCheck check, const QString &output)
{
    const QString line =
        check == OutputCheck::Empty
            ? QCoreApplication::translate("BatchRun", "'%1': not converted: HandBrakeCLI ended "
                                                      "without an error, but the output file is "
                                                      "empty.")
            : QCoreApplication::translate("BatchRun", "'%1': not converted: HandBrakeCLI ended "
                                                      "without an error, but wrote no output "
                                                      "file.");
    return line.arg(displayPath) + lineEnd + output + lineEnd;
}

// Device and inode number identify a file under any name. stat() follows symbolic links, so a link
// and its target are equal, as are two hard links. A path that cannot be reached, including a
// dangling link, has no identity.
std::optional<FileIdentity> fileIdentity(const QString &plainPath)
{
    struct stat info;
    if (::stat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

bool namesSameFile(const QString &plainPathA, const QString &plainPathB)
{
    const std::optional<FileIdentity> a = fileIdentity(plainPathA);
    // The test of a comes first because two empty optionals compare equal: two missing files must
    // not pass as the same one.
    return a && a == fileIdentity(plainPathB);
}

QString remainingCountText(qsizetype lastIndex, qsizetype index)
{
    // In a list of five the last index is 4: index 2 leaves 2 and gives the count text, index 3
    // leaves 1 and gives the singular text, index 4 gives an empty text. Every later row counts,
    // even a marked one.
    const qsizetype left = lastIndex - index;
    if (left <= 0)
        return {};
    if (left == 1)
        return App::ltProcess1();
    return replaceFirst(App::ltProcessCount(), QStringLiteral("%n"), QString::number(left));
}

QString finishedText(qsizetype entryCount)
{
    return App::ltConversionFin1() + u' ' + QString::number(entryCount) + u' ' +
           App::ltConversionFin2();
}

bool pathExists(const QString &plainPath)
{
    struct stat info;
    // lstat() looks at the link itself, so a dangling symbolic link counts as existing here
    // although fileIdentity() finds nothing.
    return ::lstat(QFile::encodeName(plainPath).constData(), &info) == 0;
}

QList<FileIdentity> sourcesToConvert(const QStringList &entries)
{
    QList<FileIdentity> sources;
    for (const QString &entry : entries) {
        const FileEntry fields = FileEntry::parse(entry);
        if (entry.isEmpty() || carriesMark(fields.sourceShellPath))
            continue;
        // A source that cannot be reached is left out, so the result may be shorter than the count
        // from entriesToConvert().
        if (const std::optional<FileIdentity> source =
                fileIdentity(shellUnquoted(fields.sourceShellPath)))
            sources.append(*source);
    }
    return sources;
}

bool refusedAsSameFile(const QString &sourceShellPath, const QString &outputPath)
{
    // The identities add the case of one file under two paths; for an output that does not exist
    // yet, only isSameFile() can say yes.
    return isSameFile(sourceShellPath, outputPath) ||
           namesSameFile(shellUnquoted(sourceShellPath), shellUnquoted(outputPath));
}

RunOutcome showRunEnd(BatchRunView &view, int failedFiles, const QString &report, bool anyEntry,
                      qsizetype entryCount)
{
    view.closeMessage();
    RunOutcome outcome{failedFiles, report};
    // Any report takes precedence, even if other files were converted. The finished text appears
    // only after a run without one, and its number is the length of the whole list, marked entries
    // included.
    if (!report.isEmpty()) {
        view.showMessage(report);
    } else if (anyEntry) {
        outcome.finalText = finishedText(entryCount);
        view.setStatusText(outcome.finalText);
    } else {
        outcome.finalText = App::ltProcessedNone();
        view.showMessage(outcome.finalText);
    }
    return outcome;
}

void releaseRun(App &app, BatchRunView &view)
{
    app.isProcessing = false;
    app.cleanList = true;
    view.setArrowCursor();
}

} // namespace BatchRunRules

using namespace BatchRunRules;

BatchRun::BatchRun(App &application, BatchRunView &batchView, QObject *parent)
    : QObject(parent)
    , app(application)
    , view(batchView)
{
    connect(&runner, &CommandRunner::finished, this, &BatchRun::onCommandFinished);
    connect(&runner, &CommandRunner::outputArrived, this, &BatchRun::readProgress);
}

void BatchRun::processBatch()
{
    // theFiles is addressed by index: a second run must not start under a running one.
    if (app.isProcessing)
        return;
    // Claimed before the first call to the view, so that a processBatch() reached from within such
    // a call returns at once.
    app.isProcessing = true;
    phase = Phase::BetweenFiles;
    ++runGeneration;
    report.clear();
    anyEntry = false;
    index = 0;
    convertedOutputs.clear();
    // Taken before the run writes its first mark: marked entries are skipped here, so a later
    // reading would lose the sources already taken up, and an output could then overwrite one of
    // them.
    sourcesOfRun = sourcesToConvert(app.theFiles);
    remainingCountLine.clear();
    failedFiles = 0;
    progress = BatchProgress{};

    const quint64 generation = runGeneration;
    view.hideMessageOkButton();
    view.showMessage(App::ltProcessing());
    // Showing the message may have led to an abort, which raises runGeneration in endRun(). Going
    // on would then work for a run that has already been released.
    if (generation != runGeneration)
        return;

    const QString folderText = view.outputFolderText().trimmed();
    currentOutputFolder = folderText;
    if (folderText.isEmpty() && !view.saveInSourceTicked()) {
        report += noFolderReport();
        view.closeMessage();
        view.showMessage(report);
        // This way out skips finishRun(), so receivers get finished() but no ended().
        endRun();
        return;
    }

    progress.fileCount = entriesToConvert(app.theFiles);
    view.focusFileList();
    if (view.firstVisibleRow() > 0)
        view.setFirstVisibleRow(0);
    if (generation == runGeneration)
        takeUpNextEntry();
}

void BatchRun::takeUpNextEntry()
{
    // The last index is read anew at every pass.
    for (; index < app.theFiles.size(); ++index) {
        const QString entry = app.theFiles.at(index);
        if (entry.isEmpty())
            continue;
        anyEntry = true;
        const FileEntry fields = FileEntry::parse(entry);
        if (carriesMark(fields.sourceShellPath))
            continue;
        if (view.saveInSourceTicked())
            currentOutputFolder = fields.sourceShellFolder;

        // The parsed fields are kept because the list entry is replaced next by a mark made from
        // the display path alone, while the conversion still needs the source path and folder.
        currentEntry = fields;
        app.theFiles[index] = inProgressMark(fields.displayPath);
        const quint64 generation = runGeneration;
        view.entryRewritten(static_cast<int>(index));
        view.selectRow(static_cast<int>(index));
        // Keeps the current row in view: if visibleRows were 10, index 12 would make row 2 the
        // first visible one.
        if (index > visibleRows)
            view.setFirstVisibleRow(static_cast<int>(index - visibleRows));
        ++progress.fileNumber;
        progress.displayPath = fields.displayPath;
        progress.filePercent = 0;
        progress.eta.clear();
        encodeProgress.reset();
        if (generation == runGeneration)
            emit progressChanged(progress);
        // Each call to the view and each receiver of the signal may have aborted the run, hence
        // the repeated test.
        if (generation == runGeneration)
            letEventsThrough(&BatchRun::convertCurrentEntry);
        // One call takes up at most one entry; the loop only passes over empty and marked ones.
        // The next call comes when this entry has been converted or has failed.
        return;
    }
    finishRun();
}

void BatchRun::convertCurrentEntry()
{
    const QString outputPath = buildOutputPath(currentOutputFolder, currentEntry.sourceShellPath,
                                               currentEntry.sourceShellFolder, app.theExtension);
    currentOutputPlain = shellUnquoted(outputPath);
    // The refusals come before the command starts, since HandBrakeCLI could otherwise write over a
    // file that is still needed: the entry's own source, an earlier result or another source of
    // this run.
    if (refusedAsSameFile(currentEntry.sourceShellPath, outputPath)) {
        failEntry(sameFileReport(currentEntry.displayPath));
        return;
    }
    const std::optional<FileIdentity> existing = fileIdentity(currentOutputPlain);
    if (existing && convertedOutputs.contains(*existing)) {
        failEntry(outputCollisionReport(currentEntry.displayPath, currentOutputPlain));
        return;
    }
    if (existing && sourcesOfRun.contains(*existing)) {
        failEntry(outputIsSourceReport(currentEntry.displayPath, currentOutputPlain));
        return;
    }

    // Must be read before the command starts. Afterwards its own partial file would look like one
    // that was there before, and removePartialOutput() would leave it.
    outputExistedBefore = pathExists(currentOutputPlain);
    const QString command = buildCommand(app.theToolPath, app.thePreset, view.autoCropTicked(),
                                         currentEntry.sourceShellPath, outputPath);
    // Set before the start because readProgress() drops output that arrives in any other phase.
    phase = Phase::Converting;
    runner.start(command);
}

void BatchRun::onCommandFinished(int exitStatus)
{
    // After a stop or an abort the exit status does not matter: the output goes unless a file was
    // there before, and the entry is not marked as done.
    if (phase == Phase::Ending) {
        removePartialOutput();
        concludeEarlyEnd();
        return;
    }
    // The command is over: a Stop or a close from here on needs no process ended.
    phase = Phase::BetweenFiles;
    if (exitStatus != 0) {
        const bool advice = advisesFullDiskAccess(QSysInfo::productType(),
                                                  versionTag(app.osversionText), exitStatus);
        // Removed first because failEntry() goes on directly and, after the last entry, shows the
        // final report before it returns.
        removePartialOutput();
        failEntry(failureReport(exitStatus, runner.output(), advice));
        return;
    }
    // HandBrakeCLI can end with status 0 after an encode that produced nothing.
    const OutputCheck check = checkOutputFile(currentOutputPlain);
    if (check != OutputCheck::Written) {
        removePartialOutput();
        failEntry(missingOutputReport(currentEntry.displayPath, check, runner.output()));
        return;
    }

    // Only a successful output is recorded, so a failed file does not keep a later entry from
    // using the same path.
    if (const std::optional<FileIdentity> written = fileIdentity(currentOutputPlain))
        convertedOutputs.append(*written);
    app.theFiles[index] = doneMark(currentEntry.displayPath);
    const quint64 generation = runGeneration;
    view.entryRewritten(static_cast<int>(index));
    // Worked out while index still names the finished entry; after the increment below the count
    // would be one too low.
    remainingCountLine = remainingCountText(app.theFiles.size() - 1, index);
    emit remainingCountChanged(remainingCountLine);
    ++index;
    // A view call or a receiver of the count may have aborted the run.
    if (generation == runGeneration)
        letEventsThrough(&BatchRun::takeUpNextEntry);
}

void BatchRun::failEntry(const QString &reportLines)
{
    // The run goes on after a failure. The list entry is not rewritten, so it keeps its
    // in-progress mark.
    report += reportLines;
    ++failedFiles;
    goOnWithNextEntry();
}

void BatchRun::readProgress(const QString &output)
{
    // The phase is tested first, so output that still arrives after a stop is not even fed to the
    // parser.
    if (phase != Phase::Converting || !encodeProgress.feed(output))
        return;
    progress.filePercent = encodeProgress.percent();
    progress.eta = encodeProgress.eta();
    emit progressChanged(progress);
}

void BatchRun::goOnWithNextEntry()
{
    // Unlike letEventsThrough(), this calls the next step directly; the queued call inside
    // takeUpNextEntry() still gives events their turn before the next conversion.
    phase = Phase::BetweenFiles;
    ++index;
    takeUpNextEntry();
}

void BatchRun::letEventsThrough(void (BatchRun::*step)())
{
    // The event loop runs throughout; this gives the pending events (the redrawn row, the
    // user's clicks) their turn before the next step, which is skipped once the run is over.
    phase = Phase::BetweenFiles;
    const quint64 generation = runGeneration;
    // Passing this as the context drops the queued call if the run object is destroyed first. The
    // generation is captured by value, so a step from an ended run finds a different number even
    // when a new run has begun.
    QMetaObject::invokeMethod(
        this,
        [this, generation, step] {
            if (generation == runGeneration && phase == Phase::BetweenFiles)
                (this->*step)();
        },
        Qt::QueuedConnection);
}

void BatchRun::removePartialOutput() const
{
    // A file that was there before the command may be the user's own: it stays.
    if (!outputExistedBefore && pathExists(currentOutputPlain))
        QFile::remove(currentOutputPlain);
}

void BatchRun::abort()
{
    endEarly(EarlyEnd::Abort);
}

void BatchRun::stop()
{
    endEarly(EarlyEnd::Stop);
}

void BatchRun::endEarly(EarlyEnd how)
{
    switch (phase) {
    case Phase::Idle:
        return;
    case Phase::Ending:
        // Closing the program while a Stop waits for the command leaves out the final message.
        if (how == EarlyEnd::Abort)
            endingBy = how;
        return;
    case Phase::Converting:
        // The phase changes before the runner is told to stop, so that onCommandFinished() takes
        // its early way out even if the end is reported from within stop(). The run is concluded
        // there, not here.
        phase = Phase::Ending;
        endingBy = how;
        runner.stop();
        return;
    case Phase::BetweenFiles:
        endingBy = how;
        // No command is running, so the run can end at once; a step still queued is dropped
        // because the generation has moved on.
        concludeEarlyEnd();
        return;
    }
}

void BatchRun::concludeEarlyEnd()
{
    // An abort releases the run without a final message or ended(). A stop adds its line after the
    // failures gathered so far and ends like a full run.
    if (endingBy == EarlyEnd::Abort) {
        endRun();
        return;
    }
    report += stoppedReport();
    finishRun();
}

void BatchRun::finishRun()
{
    const RunOutcome outcome = showRunEnd(view, failedFiles, report, anyEntry, app.theFiles.size());
    // A stale continuation must not start anything while the receivers of ended() run.
    ++runGeneration;
    phase = Phase::Idle;
    // Sent while app.isProcessing is still true, so a receiver that calls processBatch() here gets
    // nothing; finished() comes after the release.
    emit ended(outcome);
    endRun();
}

void BatchRun::endRun()
{
    // After finishRun() this raises the number a second time, which does no harm because
    // generations are only compared for equality.
    ++runGeneration;
    phase = Phase::Idle;
    remainingCountLine.clear();
    releaseRun(app, view);
    // Comes last, when the phase is Idle and the program is released, so a receiver can start the
    // next run from here.
    emit finished();
}
