#include "batch/batchrunrules.h"

#include "core/app.h"
#include "core/commandline.h"
#include "core/fileentry.h"
#include "core/shellquoting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

const QChar lineEnd(13);

QString downHostsLines(const QList<BatchRunRules::UnreachableHost> &hosts)
{
    QString lines;
    for (const BatchRunRules::UnreachableHost &host : hosts)
        lines +=
            QStringLiteral("  ") + host.host + QStringLiteral(": ") +
            (host.reason.isEmpty() ? QCoreApplication::translate("ParallelBatchRun", "no answer")
                                   : host.reason) +
            lineEnd;
    return lines;
}

} // namespace

namespace BatchRunRules {

QString versionTag(const QString &osVersionText)
{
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
    return a && a == fileIdentity(plainPathB);
}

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

bool pathExists(const QString &plainPath)
{
    struct stat info;
    return ::lstat(QFile::encodeName(plainPath).constData(), &info) == 0;
}

QList<FileIdentity> sourcesToConvert(const QStringList &entries)
{
    QList<FileIdentity> sources;
    for (const QString &entry : entries) {
        const FileEntry fields = FileEntry::parse(entry);
        if (entry.isEmpty() || carriesMark(fields.sourceShellPath))
            continue;
        if (const std::optional<FileIdentity> source =
                fileIdentity(shellUnquoted(fields.sourceShellPath)))
            sources.append(*source);
    }
    return sources;
}

bool refusedAsSameFile(const QString &sourceShellPath, const QString &outputPath)
{
    return isSameFile(sourceShellPath, outputPath) ||
           namesSameFile(shellUnquoted(sourceShellPath), shellUnquoted(outputPath));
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

QString jobLostReport(const QString &displayPath, const QString &parallelOutput)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "'%1': not converted: GNU parallel ended without "
                                       "running it to its end.")
               .arg(displayPath) +
           lineEnd + parallelOutput + lineEnd;
}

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

QString noLoginReport(const QString &loginFile)
{
    return QCoreApplication::translate("ParallelBatchRun", "The login file '%1' names no computer.")
               .arg(loginFile) +
           lineEnd;
}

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

} // namespace BatchRunRules
