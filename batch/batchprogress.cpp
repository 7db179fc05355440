/*
 * Works out the run's overall percentage and the window's progress lines from the current
 * counters, changing nothing.
 */
#include "batch/batchprogress.h"

#include "batch/batchrunrules.h"

#include <QCoreApplication>
#include <QLocale>

double BatchProgress::batchPercent() const
{
    if (fileCount < 1 || fileNumber < 1)
        return 0;
    // Files weigh the same whatever their length: file 2 of 5 at 50 % gives (100 + 50) / 5 = 30.
    return ((fileNumber - 1) * 100.0 + filePercent) / fileCount;
}

QString BatchProgress::fileLine() const
{
    // One arg() call fills all three places, so a "%1" within the path stays as it is.
    return QCoreApplication::translate("BatchProgress", "File %1 of %2: %3")
        .arg(QString::number(fileNumber), QString::number(fileCount), displayPath);
}

QString BatchProgress::percentLine() const
{
    const QString percent = QLocale().toString(filePercent, 'f', 1);
    if (eta.isEmpty())
        return QCoreApplication::translate("BatchProgress", "%1 %").arg(percent);
    return QCoreApplication::translate("BatchProgress", "%1 %, about %2 left").arg(percent, eta);
}

QString BatchProgress::remainingLine() const
{
    // The files after the previous one, as the run counts them after each converted file.
    return BatchRunRules::remainingCountText(fileCount, fileNumber - 1);
}
