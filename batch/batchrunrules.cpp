// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchrunrules.h"

#include "core/app.h"
#include "core/commandline.h"
#include "core/plaintext.h"
#include "core/shellquoting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include <csignal>
#include <cstring>
#include <sys/stat.h>

namespace {

// Reports end their lines with a carriage return, not a newline. reasonOfReport splits on this
// same constant, so a report built with another line end would no longer give up its first line
// alone.
const QChar lineEnd(13);
// More failures than this, and the report begins with a count of them by reason.
constexpr qsizetype fewFailures = 3;
// Counted in UTF-16 units, as QString::size does. The ellipsis that toolErrorLine adds comes on
// top, so a cut line is 201 units long.
constexpr qsizetype maxToolLineLength = 200;

// "'<file>': <reason>", the first line of a file's failure.
QString fileLine(const QString &displayPath, const QString &reason)
{
    // reasonOfReport finds the end of the file name by this quote, colon and space, so the two
    // must change together.
    return u'\'' + displayPath + QStringLiteral("': ") + reason + lineEnd;
}

// Gives one indented line per host. An empty list gives an empty string, so callers can append the
// result without testing the list first.
QString downHostsLines(const QList<BatchRunRules::UnreachableHost> &hosts)
{
    QString lines;
    for (const BatchRunRules::UnreachableHost &host : hosts)
        lines +=
            QStringLiteral("  ") + host.host + QStringLiteral(": ") +
            (host.reason.isEmpty() ? QCoreApplication::translate("ParallelBatchRun", "no answer")
                                   : host.reason) +
            lineEnd;
    // The last host's line already has its line end, so callers add none.
    return lines;
}

// "SIGKILL"; the real-time signals, which have no name of their own, as "SIGRTMIN+2".
QString signalName(int signalNumber)
{
    // glibc returns the name without its prefix, "KILL" for 9, and null for a number that has no
    // abbreviation. The null must be caught before the string is built.
    if (const char *name = ::sigabbrev_np(signalNumber))
        return QStringLiteral("SIG") + QLatin1String(name);
    // In glibc SIGRTMIN is worked out at run time, not a compile-time constant. With a value of
    // 34, signal 36 becomes "SIGRTMIN+2".
    if (signalNumber >= SIGRTMIN)
        return QStringLiteral("SIGRTMIN+") + QString::number(signalNumber - SIGRTMIN);
    // Reached by a number below SIGRTMIN that has no abbreviation, such as one the C library keeps
    // for itself; it is shown as "SIG" and the bare number.
    return QStringLiteral("SIG") + QString::number(signalNumber);
}

// HandBrake counts in ticks of a 90 kHz clock.
constexpr double ticksPerSecond = 90000.0;

// The JSON document that begins the text; the log's lines that follow it are not part of it.
QJsonDocument leadingJson(const QByteArray &text)
{
    // Qt refuses a document with text after it, but the error tells where that text starts. The
    // first parse therefore serves to find the end, and the second reads just the part before it.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // With any other error the first result is a null document. Its object() is empty, so callers
    // meet a missing value rather than a failure they must test for.
    return error.error == QJsonParseError::GarbageAtEnd
               ? QJsonDocument::fromJson(text.left(error.offset))
               : document;
}

// The ticks of a title's or chapter's Duration; none where it has no sound one.
std::optional<double> durationTicks(const QJsonValue &holder)
{
    // A missing or wrongly typed level turns into an empty object, so the whole chain can be read
    // without checks and ends in an undefined value.
    const QJsonValue ticks = holder.toObject()
                                 .value(QStringLiteral("Duration"))
                                 .toObject()
                                 .value(QStringLiteral("Ticks"));
    // An undefined value is not a double, so this one test covers a missing holder, Duration or
    // Ticks as well as a value of another type. Zero ticks count as sound.
    if (!ticks.isDouble() || ticks.toDouble() < 0)
        return std::nullopt;
    return ticks.toDouble();
}

} // namespace

namespace BatchRunRules {

// Takes the last eight characters, trims them and keeps five: "macOS 10.14.6" gives " 10.14.6",
// then "10.14.6", then "10.14". A text shorter than that is used as far as it goes.
QString versionTag(const QString &osVersionText)
{
    return osVersionText.right(8).trimmed().left(5);
}

// Three conditions must hold together: the system is macOS, the conversion failed with a positive
// status, and the tag does not sort before "10.14". The comparison is one of text, not of numbers.
bool advisesFullDiskAccess(const QString &productType, const QString &versionTag, int exitStatus)
{
    // The advice is about a macOS setting; any other system's version text says nothing.
    if (productType.compare(QStringLiteral("macos"), Qt::CaseInsensitive) != 0)
        return false;
    // Zero and negative statuses get no advice; signalOfStatus reads the negative ones down to -64
    // as signals.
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

// Builds one of two forms. With the advice, the first line holds only the status, and the output
// follows in parentheses before the advice line. Without it, the first line holds the reason from
// failureReason and the output follows whole.
QString failureReport(const QString &displayPath, int exitStatus, const QString &output,
                      bool fullDiskAccessAdvice)
{
    if (fullDiskAccessAdvice)
        return fileLine(displayPath, App::ltErr() + u' ' + QString::number(exitStatus)) +
               App::ltErrProcessing() + QStringLiteral(" (") + output + QStringLiteral(").") +
               lineEnd + App::ltErrFDA() + lineEnd;
    return fileLine(displayPath, failureReason(exitStatus, output)) + output + lineEnd;
}

// A signal takes precedence over the plain status, and the tool's own error line is added to
// either when there is one. Status 137 without such a line gives "killed by signal 9 (SIGKILL)".
QString failureReason(int exitStatus, const QString &output)
{
    const QString toolLine = toolErrorLine(output);
    if (const std::optional<int> signalNumber = signalOfStatus(exitStatus)) {
        const QString signal = signalName(*signalNumber);
        // The texts are handed to a single arg call, which fills the places in one pass. A percent
        // sign and digit inside the tool's line is therefore not taken for another place to fill.
        return toolLine.isEmpty()
                   ? QCoreApplication::translate("BatchRun", "killed by signal %1 (%2)")
                         .arg(QString::number(*signalNumber), signal)
                   : QCoreApplication::translate("BatchRun", "killed by signal %1 (%2): %3")
                         .arg(QString::number(*signalNumber), signal, toolLine);
    }
    const QString status = App::ltErr() + u' ' + QString::number(exitStatus);
    return toolLine.isEmpty() ? status : status + QStringLiteral(" (") + toolLine + u')';
}

// Accepts both ways of telling a signal: the negated number and the shell's 128 plus the number.
// So -9 and 137 both give 9, and 192 gives 64, while 128, 193 and 255 are ordinary statuses and
// give nothing.
std::optional<int> signalOfStatus(int exitStatus)
{
    constexpr int shellSignalBase = 128;
    constexpr int highestSignal = 64;
    // The lower bound keeps the result within 1 to 64, so -65 is not taken for a signal.
    if (exitStatus < 0 && exitStatus >= -highestSignal)
        return -exitStatus;
    if (exitStatus > shellSignalBase && exitStatus <= shellSignalBase + highestSignal)
        return exitStatus - shellSignalBase;
    return std::nullopt;
}

// Tells whether a failure looks like a passing one: the tool was killed, or its output speaks of
// an input/output error. Any other status counts as lasting, whatever its number.
bool mayPassAgain(int exitStatus, const QString &output)
{
    return signalOfStatus(exitStatus).has_value() ||
           output.contains(QStringLiteral("Input/output error")) ||
           output.contains(QStringLiteral("I/O error"), Qt::CaseInsensitive);
}

// nextTry is printed as it is given, so it must already be the number of the coming try. The
// sentence adds its own full stop, so the reason should bring none.
QString triedAgainReport(const QString &displayPath, int nextTry, const QString &reason)
{
    return QCoreApplication::translate("BatchRun", "'%1': tried again (try %2) after: %3.")
               .arg(displayPath, QString::number(nextTry), reason) +
           lineEnd;
}

// Returns the first line of the output that has one of these forms, trimmed, or an empty string
// when there is none. failureReason relies on the empty string to leave the tool's words out.
QString toolErrorLine(const QString &output)
{
    // HandBrakeCLI's own words for what stops it; the lines of its log around them are noise.
    static const QRegularExpression errorLine(
        QStringLiteral("^(Invalid .+|No title found.*|ERROR: .+|Encode failed.*)$"),
        QRegularExpression::MultilineOption);
    // The line breaks are brought into display form before matching, as the pattern works line by
    // line. The place in the text decides between several matches, not the order of the
    // alternatives in the pattern.
    const QString line = errorLine.match(withDisplayLineBreaks(output)).captured(1).trimmed();
    // Keeps a very long line from swelling the reason, which failureCountReport may repeat in its
    // summary.
    return line.size() > maxToolLineLength ? line.left(maxToolLineLength) + QChar(0x2026) : line;
}

// A bare reason without file name, full stop or line end, fit to be put into another sentence.
// outputCollisionReport words the same case as a whole line.
QString outputCollisionReason()
{
    return QCoreApplication::translate("BatchRun",
                                       "another file of this batch has the same output");
}

QString outputIsSourceReason()
{
    return QCoreApplication::translate("BatchRun",
                                       "its output is the source of another file of this batch");
}

// The reason comes from the kind of thing found at the path, and the sentence ends with its own
// full stop.
QString notAFileReport(const QString &displayPath, FileKind kind)
{
    return QCoreApplication::translate("BatchRun", "'%1': not converted: %2.")
               .arg(displayPath, fileKindReason(kind)) +
           lineEnd;
}

// Names both the video and the subtitle file. The reason goes in before the sentence's full stop,
// as the text of notSubtitleTextReason allows.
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

// Undoes the form that fileLine gives: "'a.mkv': no space" becomes "no space". Without the file
// name, equal reasons of different files become equal strings, as failureCountReport needs to
// count them together.
QString reasonOfReport(const QString &reportLines)
{
    // Tool output that follows the first line is dropped here; a report without a line end is
    // taken whole.
    const QString firstLine = reportLines.section(lineEnd, 0, 0);
    // "'<file>': <reason>"; a line of another form is a reason as a whole.
    const qsizetype fileEnd =
        firstLine.startsWith(u'\'') ? firstLine.indexOf(QStringLiteral("': ")) : -1;
    // The 3 steps over the quote, the colon and the space. In "'a.mkv': x" the closing quote is at
    // 6, so the reason starts at 9.
    return fileEnd < 0 ? firstLine : firstLine.mid(fileEnd + 3);
}

bool countsFailures(qsizetype failedFiles)
{
    // The limit itself does not count: three failed files give false, four give true.
    return failedFiles > fewFailures;
}

// Groups equal reasons and puts the commonest first. The reasons A, B, B give "3 files not
// converted: 2 × B; 1 × A". The list must hold one reason for each failed file, repeats included,
// as its length is the total.
QString failureCountReport(const QStringList &reasons)
{
    // The list keeps the order in which reasons first appear, which a hash would lose. The hash
    // beside it holds each reason's index in the list, so a repeat is found without a search.
    QList<std::pair<QString, int>> counts;
    QHash<QString, qsizetype> place;
    for (const QString &reason : reasons) {
        const auto known = place.constFind(reason);
        if (known != place.cend()) {
            // The index stays right because the list only grows at its end during this loop.
            ++counts[*known].second;
            continue;
        }
        // The size before the append is the index that the new entry will get, so the insert has
        // to come first.
        place.insert(reason, counts.size());
        counts.append({reason, 1});
    }
    // A stable sort leaves reasons with equal counts in the order of their first appearance. The
    // indexes in the hash no longer fit after this and must not be used below.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList parts;
    for (const auto &[reason, count] : std::as_const(counts))
        parts << QString::number(count) + QStringLiteral(" \u00D7 ") + reason;
    return QCoreApplication::translate("BatchRun", "%1 files not converted: %2")
               .arg(QString::number(reasons.size()), parts.join(QStringLiteral("; "))) +
           lineEnd;
}

// A translated text can bend to only one %n, so each of the three counts is translated by itself
// and the parts are then joined. The pattern that joins them can be translated too, which lets a
// language choose its own order.
QString outcomeCountReport(int converted, int skipped, int failed)
{
    return QCoreApplication::translate("BatchRun", "%1, %2, %3")
               .arg(QCoreApplication::translate("BatchRun", "%n converted", nullptr, converted),
                    QCoreApplication::translate("BatchRun", "%n skipped", nullptr, skipped),
                    QCoreApplication::translate("BatchRun", "%n failed", nullptr, failed)) +
           lineEnd;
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

QString outputFolderReport(const QString &displayPath, const QString &folderPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': not converted because its output folder '%2' "
                                       "could not be made.")
               .arg(displayPath, folderPath) +
           lineEnd;
}

QString stoppedReport()
{
    return QCoreApplication::translate("BatchRun", "The conversion was stopped by the user.") +
           lineEnd;
}

// Has no line end, unlike the reports, so it cannot simply be strung together with them.
QString waitingForFolderText(const QString &folder)
{
    return QCoreApplication::translate("BatchRun", "Waiting for %1 to come back…").arg(folder);
}

QString diskShortText(const QString &folder, qint64 freeBytes, qint64 neededBytes)
{
    const QLocale locale;
    return QCoreApplication::translate("BatchRun",
                                       "The disk of %1 has %2; this file may need %3. The batch "
                                       "goes on when there is room.")
        .arg(folder, locale.formattedDataSize(freeBytes), locale.formattedDataSize(neededBytes));
}

// Looks for the system's English message for a full disk. The search is exact, including its upper
// and lower case.
bool namesFullDisk(const QString &output)
{
    return output.contains(QStringLiteral("No space left on device"));
}

// The reason is put together first and then set into the general "not converted" line, so that
// reasonOfReport can take it out again. The tool's output follows on lines of its own.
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

// An empty error marks a result that was placed, and its line names the path where it now is.
// Otherwise the line names the output path that was meant for it, along with the error. No results
// give an empty string.
QString leftResultsReport(const QList<WorkFolders::LeftResult> &results)
{
    QString report;
    for (const WorkFolders::LeftResult &result : results)
        report += (result.error.isEmpty()
                       ? QCoreApplication::translate("BatchRun",
                                                     "A conversion that an earlier start of the "
                                                     "program did not finish placing was put at "
                                                     "'%1'.")
                             .arg(result.placedPath)
                       : QCoreApplication::translate("BatchRun",
                                                     "A conversion that an earlier start of the "
                                                     "program did not finish placing could not be "
                                                     "put at '%1' and was removed: %2")
                             .arg(result.outputPlain, result.error)) +
                  lineEnd;
    return report;
}

QString folderDeletedReport(const QString &displayPath, const QString &folder)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': not converted: its folder %2 was deleted.")
               .arg(displayPath, folder) +
           lineEnd;
}

QString placingFailedReport(const QString &displayPath, const QString &outputPath,
                            const QString &reason)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': not converted: the result could not be moved to "
                                       "'%2': %3")
               .arg(displayPath, outputPath, reason) +
           lineEnd;
}

// Adds up the bytes that HandBrake's log gives for each track it wrote. Tracks of 5000 and 700
// bytes give 5700; a log without such lines gives 0, which cannot be told from tracks of no size.
qint64 muxedBytes(const QString &conversionOutput)
{
    static const QRegularExpression muxed(
        QStringLiteral(R"(mux: track \d+, \d+ frames, (\d+) bytes)"));
    // 64 bits wide, as the tracks of one film can easily pass the 2 GiB that a plain int holds.
    qint64 bytes = 0;
    for (const QRegularExpressionMatch &match : muxed.globalMatch(conversionOutput))
        bytes += match.captured(1).toLongLong();
    return bytes;
}

// Reads the length of the first title from the last title set in the scan's output. Gives nothing
// when the marker, the title or a sound duration is missing, so a failed scan is not mistaken for
// a length of zero.
std::optional<double> scannedSeconds(const QByteArray &scanOutput)
{
    // A line of its own begins the title set; inside JSON a line break is always escaped, so no
    // name that the scan repeats can begin one.
    static const QByteArray marker("JSON Title Set:");
    // The last marker is taken, so earlier title sets in the same output do not count.
    qsizetype at = scanOutput.lastIndexOf("\n" + marker);
    // The found position is that of the line break, so one is added to reach the marker. The other
    // case is an output that begins with the marker and so has no line break before it.
    at = at >= 0 ? at + 1 : (scanOutput.startsWith(marker) ? 0 : -1);
    if (at < 0)
        return std::nullopt;
    // An empty title list is no special case: at(0) then gives an undefined value, which
    // durationTicks turns into nothing.
    const std::optional<double> ticks =
        durationTicks(leadingJson(scanOutput.mid(at + marker.size()))
                          .object()
                          .value(QStringLiteral("TitleList"))
                          .toArray()
                          .at(0));
    if (!ticks)
        return std::nullopt;
    // 5400000 ticks make 60 seconds.
    return *ticks / ticksPerSecond;
}

// Works out how long the result should last from the job that HandBrake logs before converting: it
// finds the job of this source, reads its chapter range and adds up those chapters' durations.
// Gives nothing when it cannot tell the full length.
std::optional<double> intendedSeconds(const QString &conversionOutput,
                                      const QString &sourceFileName)
{
    // The marker ends a line of the log; the job's JSON begins on the next one.
    static const QRegularExpression jobMarker(QStringLiteral(R"(^\[\d\d:\d\d:\d\d\] json job:\n)"),
                                              QRegularExpression::MultilineOption);
    // One log may hold several jobs, so each marker is tried until a job names the wanted source.
    for (const QRegularExpressionMatch &marker : jobMarker.globalMatch(conversionOutput)) {
        // The match counts in UTF-16 units, so the text is cut first and turned into UTF-8
        // afterwards. That offset would be wrong in the UTF-8 bytes as soon as a letter outside
        // ASCII came before it.
        const QJsonDocument document =
            leadingJson(conversionOutput.mid(marker.capturedEnd()).toUtf8());
        const QJsonObject source = document.object().value(QStringLiteral("Source")).toObject();
        // Only the file name is compared, so the folder in the job's path may differ from the one
        // the caller knows.
        if (QFileInfo(source.value(QStringLiteral("Path")).toString()).fileName() != sourceFileName)
            continue;
        const QJsonObject range = source.value(QStringLiteral("Range")).toObject();
        // A range in another unit cannot be added up from chapters. The search ends here, as the
        // job of this source has been found.
        if (range.value(QStringLiteral("Type")).toString() != QStringLiteral("chapter"))
            return std::nullopt;
        const QJsonArray chapters = document.object()
                                        .value(QStringLiteral("Destination"))
                                        .toObject()
                                        .value(QStringLiteral("ChapterList"))
                                        .toArray();
        // The range counts chapters from 1.
        const qsizetype first = range.value(QStringLiteral("Start")).toInteger();
        // A missing number reads as 0, so a range without a start or an end fails the check below.
        const qsizetype last = range.value(QStringLiteral("End")).toInteger();
        // Keeps each index of the loop inside the chapter list. An empty list fails too, as the
        // last chapter is at least 1 by then.
        if (first < 1 || last < first || last > chapters.size())
            return std::nullopt;
        double ticks = 0;
        // The range includes its end: Start 2 and End 3 read the entries 1 and 2. With 900000 and
        // 1800000 ticks these make 2700000 ticks, or 30 seconds.
        for (qsizetype chapter = first - 1; chapter < last; ++chapter) {
            const std::optional<double> duration = durationTicks(chapters.at(chapter));
            // One chapter without a sound duration voids the whole sum. A sum without it would be
            // too small and could let a result that was cut short pass as whole.
            if (!duration)
                return std::nullopt;
            ticks += *duration;
        }
        return ticks / ticksPerSecond;
    }
    // Reached when the log has no job or none for this source.
    return std::nullopt;
}

// One second plus half a percent of the source: 3600 seconds allow 19. The fixed second keeps
// short files from failing over rounding, and a negative length counts as zero.
double allowedShortfall(double sourceSeconds)
{
    return 1.0 + qMax(0.0, sourceSeconds) * 0.005;
}

// For a source of 3600 seconds, where 19 may be missing, an output of 3590 is whole and one of
// 3580 is cut short. A shortfall of just the allowed length still passes.
ConversionCheck::Verdict durationVerdict(double sourceSeconds, double outputSeconds)
{
    // Only a shorter result is missing something; a longer one holds a stream that the
    // source's own duration left out.
    return sourceSeconds - outputSeconds > allowedShortfall(sourceSeconds)
               ? ConversionCheck::Verdict::CutShort
               : ConversionCheck::Verdict::Whole;
}

// An empty string means there is no failure to report, which is also the answer for a result that
// was not checked. notCheckedReport has the words for that case.
QString conversionCheckReport(const QString &displayPath, const ConversionCheck &check)
{
    QString line;
    // There is no default case, so the compiler can warn when a new verdict is added without its
    // own words.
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
        line = QCoreApplication::translate("BatchRun",
                                           "'%1': not converted: HandBrakeCLI ended without an "
                                           "error, but the result holds only %2 of the %3 bytes "
                                           "it wrote; the disk may be full.")
                   .arg(displayPath)
                   .arg(check.resultBytes)
                   .arg(check.muxedBytes);
        break;
    case ConversionCheck::Verdict::CutShort:
        // Both lengths are rounded to one decimal, so 3580 seconds are shown as 3580.0.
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

// Says that the file was converted, as a scan that did not finish proves nothing against the
// result.
QString notCheckedReport(const QString &displayPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': converted, but the result was not checked: "
                                       "HandBrakeCLI's scan of it or of its source did not run "
                                       "to its end.")
               .arg(displayPath) +
           lineEnd;
}

QString sourceKeptReport(const QString &displayPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': converted and checked, but the source stays where "
                                       "it is: its disk has no trash.")
               .arg(displayPath) +
           lineEnd;
}

QString sourceChangedReport(const QString &displayPath)
{
    return QCoreApplication::translate("BatchRun",
                                       "'%1': converted and checked, but the source stays where "
                                       "it is: the file at its path changed during its "
                                       "conversion.")
               .arg(displayPath) +
           lineEnd;
}

// An empty displayPath stands for the command that runs after the whole batch. The failure is the
// second half of the sentence, as in "The command after the batch ended with status 2.", so it
// must be a phrase like those of the functions below.
QString commandFailedReport(const QString &displayPath, const QString &failure,
                            const QString &output)
{
    const QString header =
        displayPath.isEmpty()
            ? QCoreApplication::translate("BatchRun", "The command after the batch %1.")
                  .arg(failure)
            : QCoreApplication::translate("BatchRun", "The command after '%1' %2.")
                  .arg(displayPath, failure);
    // Output of nothing but white space adds no line to the report.
    const QString written = output.trimmed();
    return header + lineEnd + (written.isEmpty() ? QString() : written + lineEnd);
}

// This and the phrases that follow have no subject, full stop or line end, as commandFailedReport
// supplies these.
QString commandStatus(int exitStatus)
{
    return QCoreApplication::translate("BatchRun", "ended with status %1").arg(exitStatus);
}

QString commandKilled()
{
    return QCoreApplication::translate("BatchRun", "was ended by a signal");
}

QString commandTimedOut()
{
    return QCoreApplication::translate("BatchRun",
                                       "did not end within its time limit and was ended");
}

QString commandNotStarted(const QString &error)
{
    return QCoreApplication::translate("BatchRun", "could not start (%1)").arg(error);
}

// For a command that had already begun when the stop came; commandNotRunAfterStop is for one that
// never began.
QString commandEndedByStop()
{
    return QCoreApplication::translate("BatchRun", "was still running after Stop and was ended");
}

QString commandNotRunAfterStop()
{
    return QCoreApplication::translate("BatchRun", "did not run, as the conversion was stopped");
}

int entriesToConvert(const BatchList &theFiles)
{
    return theFiles.leftToConvert();
}

// Tells an output with content from an empty and a missing one. Anything that is not a regular
// file, such as a folder, counts as missing; a link is judged by what it points to.
OutputCheck checkOutputFile(const QString &plainPath)
{
    // A QFileInfo keeps what it has read, so a new one for each call is what makes the size
    // current.
    const QFileInfo info(plainPath);
    if (!info.isFile())
        return OutputCheck::Missing;
    return info.size() > 0 ? OutputCheck::Written : OutputCheck::Empty;
}

// Any check but Empty gets the words for a missing file, Written included, so this is meant to be
// called only after checkOutputFile has found no usable output.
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

// Device and inode together name a file whatever its path, so hard links and a symbolic link's
// target share one identity. Nothing is returned when the file cannot be looked up for any reason,
// not just when it is missing.
std::optional<FileIdentity> fileIdentity(const QString &plainPath)
{
    struct stat info;
    if (::stat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

namespace {

FileVersion versionOf(const struct stat &info)
{
    // The time is brought to whole nanoseconds, so 1.5 seconds become 1500000000. The seconds are
    // widened to 64 bits before the multiplication, which would overflow in 32 bits.
    return {info.st_ino, qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

} // namespace

// Follows links like fileIdentity, so the version is that of the target. Writing to the file
// normally changes its modification time and often its size; replacing it normally changes the
// inode.
std::optional<FileVersion> fileVersion(const QString &plainPath)
{
    struct stat info;
    if (::stat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return std::nullopt;
    return versionOf(info);
}

// Kind, identity and version come from a single stat call, so they describe the same file at the
// same moment. Separate calls could straddle a replacement of the file. When the call fails, the
// result keeps its default values.
FileAtPath fileAt(const QString &plainPath)
{
    struct stat info;
    if (::stat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return {};
    return {fileKindOfMode(info.st_mode), FileIdentity{info.st_dev, info.st_ino}, versionOf(info)};
}

// Looks at the path itself before following it, so a link whose target is gone still counts as
// something at the output path.
OutputAtPath outputAt(const QString &plainPath)
{
    struct stat info;
    if (::lstat(QFile::encodeName(plainPath).constData(), &info) != 0)
        return {};
    // For anything but a link, the details already read are those of the file itself, and no
    // second call is needed.
    if (!S_ISLNK(info.st_mode))
        return {true, FileIdentity{info.st_dev, info.st_ino}};
    // A link takes the identity of its target, so an output that links to the source can be
    // recognised. A dangling link gives true without an identity.
    return {true, fileIdentity(plainPath)};
}

// Counts the entries after index: a last index of 9 and an index of 7 give 2. The last entry and
// any index beyond it give an empty text rather than a count of zero.
QString remainingCountText(qsizetype lastIndex, qsizetype index)
{
    const qsizetype left = lastIndex - index;
    if (left <= 0)
        return {};
    // A plain int, which the translation tools read as the count.
    const int count = static_cast<int>(left);
    return QCoreApplication::translate("BatchRun", "Still %n files left to convert.", nullptr,
                                       count);
}

QString finishedText(qsizetype entryCount)
{
    const int count = static_cast<int>(entryCount);
    return QCoreApplication::translate("BatchRun", "Conversion has finished. %n movies converted.",
                                       nullptr, count);
}

// The result has one element for each entry, in the same order, so an index into the batch also
// fits here. Entries that are not left to convert get an empty place holder, and their files are
// not looked up.
QList<FileAtPath> sourcesToConvert(const BatchList &entries)
{
    QList<FileAtPath> sources;
    sources.reserve(entries.size());
    for (const BatchEntry &entry : entries)
        sources.append(entry.isLeftToConvert() ? fileAt(entry.sourcePath) : FileAtPath{});
    return sources;
}

// Compares by path and by identity, as two different paths can lead to one file through links.
// Either match is enough to refuse the conversion, which would otherwise write over its own
// source.
bool refusedAsSameFile(const QString &sourcePath, const QString &outputPath,
                       const std::optional<FileIdentity> &source,
                       const std::optional<FileIdentity> &output)
{
    // The output must have an identity before the two are compared, because two empty optionals
    // are equal. Without that test, two files that could not be looked up would pass for the same
    // one.
    return isSameFile(sourcePath, outputPath) || (output && output == source);
}

QString parallelMissingReport()
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "GNU parallel is not installed, so the files cannot be "
                                       "converted several at once. Install the package "
                                       "'parallel' or choose \"this computer, one file at a "
                                       "time\" under File > Where batches run...") +
           lineEnd;
}

QString parallelFailureReport(const QString &reason)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "GNU parallel could not convert the files: %1")
               .arg(reason) +
           lineEnd;
}

// What GNU parallel itself wrote follows the line, since the lost job may have left no words of
// its own.
QString jobLostReport(const QString &displayPath, const QString &parallelOutput)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "'%1': not converted: GNU parallel ended without "
                                       "running it to its end.")
               .arg(displayPath) +
           lineEnd + parallelOutput + lineEnd;
}

// Tool and package are passed separately, as the program's name may differ from that of the
// package that brings it.
QString toolMissingReport(const QString &tool, const QString &package)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "%1 is not installed, so the files cannot be converted on "
                                       "other computers. Install the package '%2' or choose "
                                       "\"this computer\" under File > Where batches run...")
               .arg(tool, package) +
           lineEnd;
}

QString loginFileReport(const QString &loginFile, const QString &reason)
{
    return QCoreApplication::translate("ParallelBatchRun", "The login file '%1' cannot be read: %2")
               .arg(loginFile, reason) +
           lineEnd;
}

// The refused lines travel in the same type as unreachable hosts, so downHostsLines can list them
// with their reasons. If there are none, the report is its first line alone.
QString noLoginReport(const QString &loginFile, const QList<UnreachableHost> &refusedLines)
{
    return QCoreApplication::translate("ParallelBatchRun", "The login file '%1' names no computer.")
               .arg(loginFile) +
           lineEnd + downHostsLines(refusedLines);
}

// Joins three parts: the sentence on the login file, the computers with the reason for each, and
// the files left unconverted. The last heading is written even when displayPaths is empty.
QString noComputerReport(const QString &loginFile, const QList<UnreachableHost> &hosts,
                         const QStringList &displayPaths)
{
    QString report = QCoreApplication::translate("ParallelBatchRun",
                                                 "None of the computers of the login file '%1' "
                                                 "could be reached, so no file was converted:")
                         .arg(loginFile) +
                     lineEnd + downHostsLines(hosts) +
                     QCoreApplication::translate("ParallelBatchRun", "Files not converted:") +
                     lineEnd;
    for (const QString &displayPath : displayPaths)
        report += QStringLiteral("  ") + displayPath + lineEnd;
    return report;
}

// The heading is written whatever the list holds, so callers should ask for this report only when
// at least one computer is down.
QString someComputersDownReport(const QList<UnreachableHost> &hosts)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "These computers could not be reached and converted "
                                       "nothing:") +
           lineEnd + downHostsLines(hosts);
}

QString hostLine(const QString &host)
{
    return QCoreApplication::translate("ParallelBatchRun", "This file ran on %1.").arg(host) +
           lineEnd;
}

// A bare reason, which lostWorkerReport sets into its sentence; it can also be used where a reason
// alone is wanted, as in triedAgainReport.
QString lostWorkerReason(const QString &host)
{
    return QCoreApplication::translate("ParallelBatchRun", "the connection to %1 was lost")
        .arg(host);
}

QString lostWorkerReport(const QString &displayPath, const QString &host, const QString &output)
{
    return QCoreApplication::translate("BatchRun", "'%1': not converted: %2.")
               .arg(displayPath, lostWorkerReason(host)) +
           lineEnd + output + lineEnd;
}

// Looks in the tool's output for signs that the other computer lacks the preset or its encoder and
// explains them. An empty string means that neither was recognised and there is nothing to add to
// the failure's report.
QString sentPresetReport(const QString &host, const QString &presetName, const QString &encoder,
                         const QString &output)
{
    // HandBrakeCLI names a preset it has not got, and fails to open an encoder it lacks.
    if (output.contains(QLatin1String("Invalid preset")))
        return QCoreApplication::translate("ParallelBatchRun",
                                           "HandBrakeCLI on %1 does not have the preset \"%2\" "
                                           "that was sent with the batch.")
                   .arg(host, presetName) +
               lineEnd;
    // Either message is enough. The preset is tested first, so an output that holds both kinds of
    // message is explained by the preset alone.
    if (output.contains(QLatin1String("avcodec_open failed")) ||
        output.contains(QLatin1String("Failure to initialise")))
        return QCoreApplication::translate("ParallelBatchRun",
                                           "HandBrakeCLI on %1 lacks the encoder \"%2\" that the "
                                           "preset \"%3\" uses.")
                   .arg(host, encoder, presetName) +
               lineEnd;
    return {};
}

} // namespace BatchRunRules
