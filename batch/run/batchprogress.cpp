// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/batchprogress.h"

#include "batch/report/runlines.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace {

// Turns the numbers of a running batch into the percentages, estimates and lines that the user
// reads. The members compute their answer from the fields at each call and store nothing, so it is
// as current as the fields are. The batch's percentage and its remaining line both rest on the
// count of ended files, which is itself derived from the current file's number and the list of
// files under way. The free functions at the end estimate the seconds left and write them as text.
QString percentText(double percent, const QString &eta)
{
    const QString shown = QLocale().toString(percent, 'f', 1);
    if (eta.isEmpty())
        return QCoreApplication::translate("BatchProgress", "%1 %").arg(shown);
    return QCoreApplication::translate("BatchProgress", "%1 %, about %2 left").arg(shown, eta);
}

} // namespace

QString JobProgress::line() const
{
    // The name tells the files apart; their folders would push the percentages out of view.
    const QString name = QFileInfo(displayPath).fileName();
    if (state == State::Started)
        return QCoreApplication::translate("BatchProgress", "%1: started").arg(name);
    // Both values go in with one arg() call, so a "%2" within a file name stays as it is.
    return QCoreApplication::translate("BatchProgress", "%1: %2")
        .arg(name, percentText(percent, eta));
}

int BatchProgress::filesEnded() const
{
    // The files taken up so far, but for those under way: the current one, or each of several.
    const qsizetype underWay = jobsUnderWay.isEmpty() ? 1 : jobsUnderWay.size();
    // With fileNumber 5, three jobs under way leave 2 ended, and an empty list leaves 4. Before
    // the first file, 0 - 1 is raised to 0.
    return qMax(0, fileNumber - int(underWay));
}

double BatchProgress::batchPercent() const
{
    if (fileCount < 1 || fileNumber < 1)
        return 0;
    // The current file's own percentage counts only without a list; added to the jobs' it would
    // count twice.
    double underWayPercent = jobsUnderWay.isEmpty() ? filePercent : 0;
    for (const JobProgress &job : jobsUnderWay)
        underWayPercent += job.percent;
    // For file 3 of 4 at 50 %, converting alone: (2 * 100 + 50) / 4 = 62.5.
    return qMin(100.0, (filesEnded() * 100.0 + underWayPercent) / fileCount);
}

QString BatchProgress::fileLine() const
{
    return QCoreApplication::translate("BatchProgress", "File %1 of %2: %3")
        .arg(QString::number(fileNumber), QString::number(fileCount), displayPath);
}

QString BatchProgress::percentLine() const
{
    return percentText(filePercent, eta);
}

QString BatchProgress::batchPercentLine() const
{
    return percentText(batchPercent(), batchEta);
}

QString BatchProgress::remainingLine() const
{
    // The files after those that ended, as the run counts them after each converted file.
    return BatchReport::remainingCountText(fileCount, filesEnded());
}

std::optional<double> batchSecondsLeft(const BatchPace &pace)
{
    // The percentage is a divisor below, so it must be above 0.
    const bool currentPaceKnown = pace.currentPercent > 0 && pace.currentSeconds > 0;
    std::optional<double> perFile;
    if (pace.convertedFiles > 0)
        perFile = pace.secondsUntilLastConverted / pace.convertedFiles;
    else if (currentPaceKnown)
        perFile = pace.currentSeconds * 100 / pace.currentPercent;
    if (!perFile)
        return std::nullopt;
    const double currentLeft =
        currentPaceKnown
            ? pace.currentSeconds * (100 - qMin(pace.currentPercent, 100.0)) / pace.currentPercent
            : *perFile;
    // Two files converted in 600 s give 300 s per file. A current file at 25 % after 100 s has 100
    // * 75 / 25 = 300 s left, so with two more to come the answer is 900 s.
    return currentLeft + *perFile * qMax(0, pace.filesAfterCurrent);
}

QString durationText(double seconds)
{
    // 61.2 s becomes 62 and reads "00h01m02s"; a negative time counts as 0. Two digits are only
    // the least width, so 100 hours show as "100h00m00s".
    const qint64 whole = static_cast<qint64>(std::ceil(qMax(0.0, seconds)));
    return QStringLiteral("%1h%2m%3s")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}
