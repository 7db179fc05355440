// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/filereport.h"

#include "batch/handbrakeoutput/toolreading.h"
#include "batch/report/reportline.h"
#include "core/app.h"

#include <QCoreApplication>
#include <QLocale>

#include <csignal>
#include <cstring>

using ConversionVerdict::ConversionCheck;
using ConversionVerdict::OutputCheck;
using HandBrakeOutput::signalOfStatus;
using HandBrakeOutput::toolErrorLine;

namespace {

using BatchReport::lineEnd;

// "'<file>': <reason>", the first line of a file's failure.
QString fileLine(const QString &displayPath, const QString &reason)
{
    // The "': " after the name is the mark that reasonOfReport looks for to cut the file off a
    // first line. With another separator, the name would stay in the reason, and equal failures of
    // different files would no longer be counted together.
    return u'\'' + displayPath + QStringLiteral("': ") + reason + lineEnd;
}

// "SIGKILL"; the real-time signals, which have no name of their own, as "SIGRTMIN+2".
QString signalName(int signalNumber)
{
    // sigabbrev_np gives the name without its prefix, "KILL" for 9, and null for a number that has
    // no name. The two returns below take those numbers.
    if (const char *name = ::sigabbrev_np(signalNumber))
        return QStringLiteral("SIG") + QLatin1String(name);
    // The C library settles SIGRTMIN at run time, so the offset is worked out here: where SIGRTMIN
    // is 34, signal 36 becomes "SIGRTMIN+2".
    if (signalNumber >= SIGRTMIN)
        return QStringLiteral("SIGRTMIN+") + QString::number(signalNumber - SIGRTMIN);
    // Reached by a number below SIGRTMIN without a name, such as one that the C library keeps for
    // itself; 32 becomes "SIG32".
    return QStringLiteral("SIG") + QString::number(signalNumber);
}

} // namespace

namespace BatchReport {

QString noFolderReport()
{
    return App::ltErrNoFolder() + lineEnd;
}

QString sameFileReport(const QString &displayPath)
{
    // The full stop is added here, which is why the line is not built with fileLine: that ends the
    // line right after the reason.
    return u'\'' + displayPath + QStringLiteral("': ") + App::ltErrSameFile() + u'.' + lineEnd;
}

// The reason goes on the first line and the whole output below it. RunReport::addFailure splits at
// the first line end, so the reason becomes the lead line and the output the details.
QString failureReport(const QString &displayPath, int exitStatus, const QString &output)
{
    return fileLine(displayPath, failureReason(exitStatus, output)) + output + lineEnd;
}

// Gives a fragment without a full stop, so that it can stand at the end of failureReport's first
// line, inside triedAgainReport's sentence or as a group in failureCountReport.
QString failureReason(int exitStatus, const QString &output)
{
    const QString toolLine = toolErrorLine(output);
    // A status that stands for a signal is told by the signal's number and name, with the tool's
    // error line after a colon if there is one. The number is made a string so that one arg call
    // fills all the places in a single pass: a "%1" within the tool's line is then left as it is.
    if (const std::optional<int> signalNumber = signalOfStatus(exitStatus)) {
        const QString signal = signalName(*signalNumber);
        return toolLine.isEmpty()
                   ? QCoreApplication::translate("BatchRun", "killed by signal %1 (%2)")
                         .arg(QString::number(*signalNumber), signal)
                   : QCoreApplication::translate("BatchRun", "killed by signal %1 (%2): %3")
                         .arg(QString::number(*signalNumber), signal, toolLine);
    }
    // Any other status: 3 gives "Error 3", or "Error 3 (Invalid preset Fast)" when the output
    // holds that error line.
    const QString status = App::ltErr() + u' ' + QString::number(exitStatus);
    return toolLine.isEmpty() ? status : status + QStringLiteral(" (") + toolLine + u')';
}

// The text puts a full stop after the reason, so the reason must come without one, as
// failureReason and lostWorkerReason give it. The try named is the one about to start, not the one
// that failed.
QString triedAgainReport(const QString &displayPath, int nextTry, const QString &reason)
{
    return QCoreApplication::translate("BatchRun", "'%1': tried again (try %2) after: %3.")
               .arg(displayPath, QString::number(nextTry), reason) +
           lineEnd;
}

QString outputCollisionReport(const QString &displayPath, const QString &outputPath)
{
    return QCoreApplication::translate("BatchRun", "'%1': not converted because another file of "
                                                   "this batch was already converted to '%2'.")
               .arg(displayPath, outputPath) +
           lineEnd;
}

// Names no path, unlike outputCollisionReport. failureCountReport groups reasons by their exact
// text, so a path in it would put files with different outputs into groups of their own.
QString outputCollisionReason()
{
    return QCoreApplication::translate("BatchRun",
                                       "another file of this batch has the same output");
}

// Tells of a new name, not of a failure: the file is still converted. The name it gets comes
// first, then the output that it would have shared.
QString outputRenamedReport(const QString &displayPath, const QString &namePlain,
                            const QString &sharedPlain)
{
    return QCoreApplication::translate("BatchRun", "'%1': its result is named '%2' because "
                                                   "another file of this batch has the output "
                                                   "'%3'.")
               .arg(displayPath, namePlain, sharedPlain) +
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

// Leaves the output path out for the same reason as outputCollisionReason: the files refused for
// this cause then count as one group.
QString outputIsSourceReason()
{
    return QCoreApplication::translate("BatchRun",
                                       "its output is the source of another file of this batch");
}

// The kind's reason is set into a sentence that has its own full stop. reasonOfReport would read
// this line as "not converted: <reason>." with lead words and stop, so a caller that wants the
// bare reason counted has to pass it separately.
QString notAFileReport(const QString &displayPath, FileKind kind)
{
    return QCoreApplication::translate("BatchRun", "'%1': not converted: %2.")
               .arg(displayPath, fileKindReason(kind)) +
           lineEnd;
}

// The reason ends the sentence before a full stop, so it is a fragment such as
// notSubtitleTextReason gives. The line is a notice about the subtitle file and does not say that
// the conversion failed.
QString subtitleLeftOutReport(const QString &displayPath, const QString &subtitlePath,
                              const QString &reason)
{
    return QCoreApplication::translate("BatchRun", "'%1': the subtitle file '%2' is left out: %3.")
               .arg(displayPath, subtitlePath, reason) +
           lineEnd;
}

QString notSubtitleTextReason()
{
    return QCoreApplication::translate("BatchRun", "it holds no subtitle text of its kind");
}

QString outputFolderReport(const QString &displayPath, const QString &folderPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': not converted because its output folder '%2' "
                                       "could not be made.")
               .arg(displayPath, folderPath) +
           lineEnd;
}

// Both sizes are written in the default locale with binary units: 1536 bytes read "1.50 KiB" in
// English. The reason is made first and then set into the same "not converted" sentence that
// notAFileReport uses, so that one translation serves both. The command's output follows as the
// details.
QString tooBigForDiskReport(const QString &displayPath, qint64 writtenBytes, qint64 diskBytes,
                            const QString &output)
{
    const QLocale locale;
    const QString reason =
        QCoreApplication::translate("BatchRun", "needs more room than the disk has: %1 "
                                                "written, %2 in all")
            .arg(locale.formattedDataSize(writtenBytes), locale.formattedDataSize(diskBytes));
    return QCoreApplication::translate("BatchRun", "'%1': not converted: %2.")
               .arg(displayPath, reason) +
           lineEnd + output + lineEnd;
}

QString skippedReport(const QString &displayPath, const QString &outputPath)
{
    return QCoreApplication::translate("BatchRun", "'%1': skipped: '%2' already exists.")
               .arg(displayPath, outputPath) +
           lineEnd;
}

// The folder is put in without quotes, unlike the one in outputFolderReport, so it shows exactly
// as the caller words it.
QString folderDeletedReport(const QString &displayPath, const QString &folder)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': not converted: its folder %2 was deleted.")
               .arg(displayPath, folder) +
           lineEnd;
}

// The line ends with the reason and adds no full stop, so the reason brings its own punctuation.
QString placingFailedReport(const QString &displayPath, const QString &outputPath,
                            const QString &reason)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': not converted: the result could not be moved to "
                                       "'%2': %3")
               .arg(displayPath, outputPath, reason) +
           lineEnd;
}

// Only Empty gets the text about an empty file; any other value reads as a file that was not
// written. Call it only after the check of the output has failed.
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

// An empty return means that there is no failure to report, so Whole and NotChecked leave before
// the line end is added. A verdict without a case here would fall through to a bare line end,
// which is not empty and would pass for a report.
QString conversionCheckReport(const QString &displayPath, const ConversionCheck &check)
{
    QString line;
    switch (check.verdict) {
    case ConversionCheck::Verdict::Whole:
    case ConversionCheck::Verdict::NotChecked:
        return {};
    case ConversionCheck::Verdict::Unreadable:
        line = QCoreApplication::translate("BatchRun",
                                           "'%1': not converted: HandBrakeCLI ended without an "
                                           "error, but the result cannot be read; the disk may "
                                           "be full.")
                   .arg(displayPath);
        break;
    case ConversionCheck::Verdict::Incomplete:
        // Sets the bytes found in the result against those that HandBrakeCLI wrote: 1000 and 4000
        // read "only 1000 of the 4000 bytes".
        line = QCoreApplication::translate("BatchRun",
                                           "'%1': not converted: HandBrakeCLI ended without an "
                                           "error, but the result holds only %2 of the %3 bytes "
                                           "it wrote; the disk may be full.")
                   .arg(displayPath)
                   .arg(check.resultBytes)
                   .arg(check.muxedBytes);
        break;
    case ConversionCheck::Verdict::CutShort:
        // Both lengths are given in seconds with one decimal, so 61.24 reads "61.2". The plain %2
        // and %3 keep the decimal point whatever the locale is.
        line = QCoreApplication::translate("BatchRun",
                                           "'%1': not converted: the result lasts %2 s, the "
                                           "source %3 s; the source may be damaged or cut "
                                           "short.")
                   .arg(displayPath)
                   .arg(check.outputSeconds, 0, 'f', 1)
                   .arg(check.sourceSeconds, 0, 'f', 1);
        break;
    }
    return line + lineEnd;
}

// conversionCheckReport is empty for NotChecked, so this line of its own is what can tell the user
// that the result was kept on HandBrakeCLI's word alone.
QString notCheckedReport(const QString &displayPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': converted, but the result was not checked: "
                                       "HandBrakeCLI's scan of it or of its source did not run "
                                       "to its end.")
               .arg(displayPath) +
           lineEnd;
}

// The conversion itself succeeded; what did not happen is the move of the source to the trash.
QString sourceKeptReport(const QString &displayPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': converted and checked, but the source stays where "
                                       "it is: its disk has no trash.")
               .arg(displayPath) +
           lineEnd;
}

// Differs from sourceKeptReport in the cause: the path now holds something other than what was
// converted, and moving that to the trash would take away a file that has no result.
QString sourceChangedReport(const QString &displayPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': converted and checked, but the source stays where "
                                       "it is: the file at its path changed during its "
                                       "conversion.")
               .arg(displayPath) +
           lineEnd;
}

} // namespace BatchReport
