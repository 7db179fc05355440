// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/remote/parallelinvocation.h"

#include "batch/handbrakeoutput/toolreading.h"
#include "core/plaintext.h"
#include "settings/loginfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace ParallelInvocation {

namespace {

const QString workerFoldersHome = QStringLiteral(".reelbatcher-work");

} // namespace

QString RunFiles::jobOutput(qsizetype jobNumber) const
{
    return results() + u'/' + QString::number(jobNumber);
}

QString RunFiles::jobErrors(qsizetype jobNumber) const
{
    return jobOutput(jobNumber) + QStringLiteral(".err");
}

QString sshCommand(const RunFiles &files)
{
    // BatchMode: a password or an unknown host key fails at once instead of asking. The alive
    // checks end the connection to a computer that stops answering during a job. A new
    // connection costs a key exchange and a login each time a job sends, runs or fetches.
    return QStringLiteral("ssh -o BatchMode=yes -o ConnectTimeout=10 -o ServerAliveInterval=15 "
                          "-o ServerAliveCountMax=3 -o ControlMaster=auto -o ControlPersist=60 "
                          "-o ControlPath=") +
           files.sshConnections();
}

QStringList runArguments(const ParallelTarget &target, const RunFiles &files,
                         const QString &workerFolder)
{
    // --null: each job of the job files ends with a NUL, which no path or name can hold, so a
    // line break inside a text never makes a job of its own.
    QStringList arguments{QStringLiteral("--null"),
                          QStringLiteral("--joblog"),
                          files.jobLog(),
                          QStringLiteral("--results"),
                          files.results() + QStringLiteral("/{#}"),
                          QStringLiteral("--tmpdir"),
                          files.tmp(),
                          QStringLiteral("--arg-file"),
                          files.commands()};
    if (!target.onOtherComputers()) {
        arguments << QStringLiteral("--jobs") << QString::number(target.jobs);
    } else {
        // Each computer runs as many jobs at once as its line of the login file says.
        arguments << QStringLiteral("--sshloginfile") << files.reachableLogins()
                  << QStringLiteral("--ssh") << sshCommand(files);
    }
    if (target.copiesFiles()) {
        arguments << QStringLiteral("--arg-file") << files.transfers()
                  << QStringLiteral("--arg-file") << files.returns() << QStringLiteral("--link")
                  << QStringLiteral("--workdir")
                  << workerFolder + QStringLiteral("/{#}")
                  // parallel's own options without -z (videos do not compress; it only costs
                  // both processors), and -L: the sent source is a link to follow.
                  << QStringLiteral("--rsync-opts") << QStringLiteral("-rlDRL")
                  << QStringLiteral("--transferfile") << QStringLiteral("{2}")
                  << QStringLiteral("--return") << QStringLiteral("{3}")
                  << QStringLiteral("--cleanup");
    }
    // parallel quotes {1} for the shell: sh -c gets the line as one word.
    arguments << QStringLiteral("/bin/sh -c {1} </dev/null 2>&1");
    return arguments;
}

QStringList withTriesOnOtherComputers(QStringList arguments, const ParallelTarget &target,
                                      const RunFiles &files, bool laterRound)
{
    if (!target.onOtherComputers())
        return arguments;
    const QString command = arguments.takeLast();
    // The tries file follows the commands file and, with copying, the transfers and returns.
    arguments << QStringLiteral("--arg-file") << files.tries() << QStringLiteral("--retries")
              << (target.copiesFiles() ? QStringLiteral("{4}") : QStringLiteral("{2}"));
    if (!target.copiesFiles())
        arguments << QStringLiteral("--link");
    if (laterRound)
        arguments << QStringLiteral("--filter-hosts");
    arguments << command;
    return arguments;
}

QString newStatusToken()
{
    return QStringLiteral("reelbatcher-") + QUuid::createUuid().toString(QUuid::Id128);
}

QString withReportedStatus(const QString &command, const QString &token)
{
    // The shell's process id tells one try from the next on the same computer.
    return QStringLiteral("printf '%s try %s %s\\n' ") + token +
           QStringLiteral(" \"$$\" \"$PARALLEL_SSHLOGIN\"; (") + command +
           QStringLiteral("\n); printf '\\n%s status %d\\n' ") + token + QStringLiteral(" \"$?\"");
}

ReportedJob reportedJob(const QString &output, const QString &token)
{
    ReportedJob job;
    job.output = output;
    const QString tryMark = token + QStringLiteral(" try ");
    if (job.output.startsWith(tryMark)) {
        const qsizetype lineEnd = job.output.indexOf(u'\n');
        const QString line = job.output.mid(tryMark.size(), lineEnd - tryMark.size());
        job.tryId = line.section(u' ', 0, 0);
        job.login = line.section(u' ', 1);
        job.output.remove(0, lineEnd < 0 ? job.output.size() : lineEnd + 1);
    }
    const QString statusMark = u'\n' + token + QStringLiteral(" status ");
    const qsizetype at = job.output.lastIndexOf(statusMark);
    if (at < 0)
        return job;
    bool isNumber = false;
    const int status = job.output.mid(at + statusMark.size()).trimmed().toInt(&isNumber);
    if (!isNumber)
        return job;
    // The worker's shell reports a converter killed by signal n as 128 + n.
    const std::optional<int> signalNumber = HandBrakeOutput::signalOfStatus(status);
    job.status = signalNumber ? -*signalNumber : status;
    job.output.truncate(at);
    return job;
}

QString sourceLink(const RunFiles &files, qsizetype jobNumber, const QString &sourcePlain)
{
    return files.folder + QStringLiteral("/send/") + QString::number(jobNumber) + u'/' +
           workerSourcePath(sourcePlain);
}

QString transferFile(const RunFiles &files, qsizetype jobNumber, const QString &sourcePlain)
{
    return files.folder + QStringLiteral("/send/") + QString::number(jobNumber) +
           QStringLiteral("/./") + workerSourcePath(sourcePlain);
}

QString transferFolder(const RunFiles &files, qsizetype jobNumber)
{
    return files.folder + QStringLiteral("/send/") + QString::number(jobNumber) +
           QStringLiteral("/./in");
}

QString sentSubtitleLink(const RunFiles &files, qsizetype jobNumber, const QString &linkPlain)
{
    return files.folder + QStringLiteral("/send/") + QString::number(jobNumber) + u'/' +
           workerSubtitlePath(linkPlain);
}

QString withSentFolderRemoved(const QString &command)
{
    // The job runs in its own work folder: GNU parallel ends it when it cannot go there.
    return u'(' + command +
           QStringLiteral("); reelbatcher_status=$?; rm -rf in; exit $reelbatcher_status");
}

QString returnFile(const QString &outputPlain)
{
    const QFileInfo output(outputPlain);
    return output.path() + QStringLiteral("/./") + output.fileName();
}

QString workerSourcePath(const QString &sourcePlain)
{
    // Output names end in the chosen extension, so none is ever "in".
    return QStringLiteral("in/") + QFileInfo(sourcePlain).fileName();
}

QString workerOutputPath(const QString &outputPlain)
{
    return QFileInfo(outputPlain).fileName();
}

QString workerSubtitlePath(const QString &linkPlain)
{
    return QStringLiteral("in/") + QFileInfo(linkPlain).fileName();
}

QString newWorkerFolder()
{
    return workerFoldersHome + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QStringList hostCheckArguments(const QString &loginFile, const RunFiles &files)
{
    return {QStringLiteral("--nonall"),
            QStringLiteral("--tag"),
            QStringLiteral("--sshloginfile"),
            loginFile,
            QStringLiteral("--ssh"),
            sshCommand(files),
            QStringLiteral("--joblog"),
            files.hostCheckLog(),
            QStringLiteral("true")};
}

QList<UnreachableHost> unreachableHosts(const QByteArray &jobLog, const QByteArray &output)
{
    QList<UnreachableHost> hosts;
    for (const QByteArray &line : jobLog.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        bool isNumber = false;
        fields.value(0).toLongLong(&isNumber);
        if (!isNumber || fields.size() < 8)
            continue;
        if (fields.at(6).toInt() != 0 || fields.at(7).toInt() != 0)
            hosts.append({QString::fromUtf8(fields.at(1)), QString()});
    }
    // ssh's messages, each line tagged with its computer and a tab.
    for (const QByteArray &line : output.split('\n')) {
        const QString text = QString::fromUtf8(line);
        const qsizetype tab = text.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QString host = text.left(tab);
        QString message = text.mid(tab + 1);
        // ssh ends its lines with a carriage return; parallel may tag the rest of it again.
        message = message.section(u'\r', 0, 0).trimmed();
        for (UnreachableHost &unreachable : hosts) {
            if (unreachable.host != host || message.isEmpty())
                continue;
            unreachable.reason +=
                (unreachable.reason.isEmpty() ? QString() : QStringLiteral(" ")) + message;
        }
    }
    return hosts;
}

QStringList workerCleanupArguments(const RunFiles &files, const QString &workerFolder)
{
    // The folder of all runs goes too once it is empty.
    return {QStringLiteral("--nonall"),
            QStringLiteral("--sshloginfile"),
            files.reachableLogins(),
            QStringLiteral("--ssh"),
            sshCommand(files),
            QStringLiteral("rm -rf ") + workerFolder + QStringLiteral("; rmdir ") +
                workerFoldersHome + QStringLiteral(" 2>/dev/null; true")};
}

} // namespace ParallelInvocation
