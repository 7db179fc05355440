// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/runlines.h"

#include "batch/report/reportline.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace {

// More failures than this, and the report begins with a count of them by reason.
constexpr qsizetype fewFailures = 3;

} // namespace

namespace BatchReport {

QString stoppedReport()
{
    return QCoreApplication::translate("BatchRun", "The conversion was stopped by the user.") +
           lineEnd;
}

// A status text, so it has no line end, unlike the report lines here. The same goes for
// diskShortText, remainingCountText and finishedText.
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

// An empty error means that the result was placed, and the line names where it ended up. With an
// error, the line names the output it was meant for, as the result itself is gone.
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

// section returns the text before the first line end, or all of it when there is none, so any
// details below are ignored.
QString reasonOfReport(const QString &reportLines)
{
    const QString firstLine = reportLines.section(lineEnd, 0, 0);
    // "'<file>': <reason>"; a line of another form is a reason as a whole.
    const qsizetype fileEnd =
        firstLine.startsWith(u'\'') ? firstLine.indexOf(QStringLiteral("': ")) : -1;
    // The 3 skips the quote, the colon and the blank. In "'a.mkv': Error 3" the mark is found at
    // 6, and the text from 9 on is "Error 3".
    return fileEnd < 0 ? firstLine : firstLine.mid(fileEnd + 3);
}

// The limit itself does not count: 3 failures give false, 4 give true.
bool countsFailures(qsizetype failedFiles)
{
    return failedFiles > fewFailures;
}

// Counts equal reasons in one pass: counts holds the pairs in the order first seen, and place maps
// each reason to its index there. For A, B, B, C the pairs are A 1, B 2, C 1, and the line reads
// "4 files not converted: 2 × B; 1 × A; 1 × C". Reasons group only when their texts are identical.
QString failureCountReport(const QStringList &reasons)
{
    QList<std::pair<QString, int>> counts;
    QHash<QString, qsizetype> place;
    for (const QString &reason : reasons) {
        const auto known = place.constFind(reason);
        if (known != place.cend()) {
            ++counts[*known].second;
            continue;
        }
        // The size before the append is the index that the new pair will get, so this line must
        // come first.
        place.insert(reason, counts.size());
        counts.append({reason, 1});
    }
    // Sorting moves the pairs and makes the indexes in place stale, so it waits until the counting
    // is done. The stable sort keeps reasons with equal counts in the order they first came up.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList parts;
    for (const auto &[reason, count] : std::as_const(counts))
        parts << QString::number(count) + QStringLiteral(" \u00D7 ") + reason;
    return QCoreApplication::translate("BatchRun", "%1 files not converted: %2")
               .arg(QString::number(reasons.size()), parts.join(QStringLiteral("; "))) +
           lineEnd;
}

// Each count is translated by itself, since a single text can take its plural form from one number
// only. A count of zero is still written, as in "3 converted, 0 skipped, 2 failed".
QString outcomeCountReport(int converted, int skipped, int failed)
{
    return QCoreApplication::translate("BatchRun", "%1, %2, %3")
               .arg(QCoreApplication::translate("BatchRun", "%n converted", nullptr, converted),
                    QCoreApplication::translate("BatchRun", "%n skipped", nullptr, skipped),
                    QCoreApplication::translate("BatchRun", "%n failed", nullptr, failed)) +
           lineEnd;
}

QString remainingCountText(qsizetype lastIndex, qsizetype index)
{
    // With the last index 4, entry 1 leaves 3 to come and entry 4 leaves none. An index past the
    // last gives a negative number, which also returns the empty text.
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

} // namespace BatchReport
