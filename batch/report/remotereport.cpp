// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/remotereport.h"

#include "batch/report/reportline.h"

#include <QCoreApplication>

namespace {

using BatchReport::lineEnd;

// Writes an indented line for each host in the order of the list, "  alpha: no answer" when the
// host came without a reason. An empty list gives an empty string, so callers can append the
// result without a test. The three reports that list computers or login lines share it and differ
// in their headings.
QString downHostsLines(const QList<UnreachableHost> &hosts)
{
    QString lines;
    for (const UnreachableHost &host : hosts)
        lines +=
            QStringLiteral("  ") + host.host + QStringLiteral(": ") +
            (host.reason.isEmpty() ? QCoreApplication::translate("ParallelBatchRun", "no answer")
                                   : host.reason) +
            lineEnd;
    return lines;
}

} // namespace

namespace BatchReport {

// The way out named here is the choice of one file at a time, since several at once need GNU
// parallel on this computer too. toolMissingReport can offer "this computer" at large, as what it
// lacks is needed only for other computers.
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

QString jobLostReport(const QString &displayPath, const QString &parallelOutput)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "'%1': not converted: GNU parallel ended without "
                                       "running it to its end.")
               .arg(displayPath) +
           lineEnd + parallelOutput + lineEnd;
}

// The tool and its package are separate because a command and the package that installs it may
// have different names.
QString toolMissingReport(const QString &tool, const QString &package)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "%1 is not installed, so the files cannot be converted on "
                                       "other computers. Install the package '%2' or choose "
                                       "\"this computer\" under File > Where batches run...")
               .arg(tool, package) +
           lineEnd;
}

// The reason ends the line without a full stop after it.
QString loginFileReport(const QString &loginFile, const QString &reason)
{
    return QCoreApplication::translate("ParallelBatchRun", "The login file '%1' cannot be read: %2")
               .arg(loginFile, reason) +
           lineEnd;
}

// The lines left out of the login file are listed below the message with their reasons, so a file
// that holds only refused lines can be told from an empty one, which gives the first line alone.
QString noLoginReport(const QString &loginFile, const QList<UnreachableHost> &refusedLines)
{
    return QCoreApplication::translate("ParallelBatchRun", "The login file '%1' names no computer.")
               .arg(loginFile) +
           lineEnd + downHostsLines(refusedLines);
}

// One report for the whole batch in place of a failure for each file: first the computers with
// their reasons, then a second heading and the files, indented the same way.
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

// The heading is written even for an empty list, so call it only when at least one computer was
// down.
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

// A fragment without a full stop. It fits triedAgainReport while tries remain, and
// lostWorkerReport sets the same words into the file's last report.
QString lostWorkerReason(const QString &host)
{
    return QCoreApplication::translate("ParallelBatchRun", "the connection to %1 was lost")
        .arg(host);
}

QString lostWorkerReport(const QString &displayPath, const QString &host, const QString &output)
{
    // This text is looked up under "BatchRun", not under "ParallelBatchRun" as its neighbours are,
    // because it is the sentence that filereport.cpp uses too. Under another context it would need
    // a translation of its own.
    return QCoreApplication::translate("BatchRun", "'%1': not converted: %2.")
               .arg(displayPath, lostWorkerReason(host)) +
           lineEnd + output + lineEnd;
}

// Searches the failed job's output for fixed English phrases, with upper and lower case told
// apart. They have to match HandBrakeCLI's wording letter by letter, the spelling "initialise"
// included. The preset is tested first, so an output that holds both kinds of phrase is reported
// as a missing preset.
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
    // Either phrase is enough. The encoder's name comes from the caller and is not read from the
    // output.
    if (output.contains(QLatin1String("avcodec_open failed")) ||
        output.contains(QLatin1String("Failure to initialise")))
        return QCoreApplication::translate("ParallelBatchRun",
                                           "HandBrakeCLI on %1 lacks the encoder \"%2\" that the "
                                           "preset \"%3\" uses.")
                   .arg(host, encoder, presetName) +
               lineEnd;
    // Neither phrase was found, so the failure has another cause. RunReport's += ignores an empty
    // string, so the result can be added to a report without a test.
    return {};
}

} // namespace BatchReport
