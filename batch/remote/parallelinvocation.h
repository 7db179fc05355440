// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/loginfile.h"
#include "settings/runplace.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command lines and files through which the program drives GNU parallel, ssh and rsync.
namespace ParallelInvocation {

// The working files of one run, all in its folder under the program's cache folder.
struct RunFiles
{
    QString folder;

    QString commands() const { return folder + QStringLiteral("/commands"); }
    QString transfers() const { return folder + QStringLiteral("/transfers"); }
    QString returns() const { return folder + QStringLiteral("/returns"); }
    QString jobLog() const { return folder + QStringLiteral("/joblog"); }
    QString results() const { return folder + QStringLiteral("/results"); }
    QString tmp() const { return folder + QStringLiteral("/tmp"); }
    // The login file's usable lines; after the host check, those of the computers that
    // answered it.
    QString reachableLogins() const { return folder + QStringLiteral("/loginfile"); }
    QString hostCheckLog() const { return folder + QStringLiteral("/hostcheck"); }
    // How many times GNU parallel may try each job on other computers, line for line.
    QString tries() const { return folder + QStringLiteral("/tries"); }
    // ssh's shared connection to each computer, one socket per computer, named by ssh. Relative
    // to the run's folder, where GNU parallel runs: a socket's path must stay short (about 100
    // bytes), whatever the folder's length.
    QString sshConnections() const { return QStringLiteral("%C"); }
    // Job n's (from 1) output and the error output of its ssh.
    QString jobOutput(qsizetype jobNumber) const;
    QString jobErrors(qsizetype jobNumber) const;
};

// ssh that never asks anything (no password, no host key) and gives up on a silent computer.
// Every ssh and rsync of one parallel call to the same computer goes through one connection,
// whose socket lies in the run's folder (GNU parallel's working folder); it ends a minute after
// its last use at the latest.
QString sshCommand(const RunFiles &files);

// The arguments of GNU parallel for the batch: each line of the commands file is run through
// /bin/sh -c with an empty standard input. On other computers with copying, the transfers and
// returns files hold each job's source to send and output to fetch, line for line, and
// workerFolder (relative to the login folder) holds the jobs' work folders.
QStringList runArguments(const ParallelTarget &target, const RunFiles &files,
                         const QString &workerFolder);

// On other computers, a job that loses its worker goes to another one: GNU parallel tries each
// job on as many computers as the tries file says (at least once), and the jobs' arguments are
// read line for line. After the first round of a run, GNU parallel itself leaves out the
// computers that do not answer (the first round follows the program's own host check, which
// gives the reasons). Returns the arguments with these options before the command, their last
// one.
QStringList withTriesOnOtherComputers(QStringList arguments, const ParallelTarget &target,
                                      const RunFiles &files, bool laterRound);

// ssh ends with 255 when it loses its computer, and so does GNU parallel's job: only then may the
// job go to another computer. So the job's command on the worker ends with 0 whatever the
// converter did, and says first which try it is and on which computer ("<token> try <id>
// <login>"), and last how the converter ended ("<token> status <status>"). The token is the
// run's own, so no text of a file can forge these lines.
QString newStatusToken();
QString withReportedStatus(const QString &command, const QString &token);
struct ReportedJob
{
    // The try's own id and its login; empty when the try said nothing (it never started).
    QString tryId;
    QString login;
    // The converter's status, negative for a signal; none when the worker was lost.
    std::optional<int> status;
    // What the command wrote, without those lines.
    QString output;
};
ReportedJob reportedJob(const QString &output, const QString &token);

// The source of job n as it is sent: a link to it in the run folder, which rsync follows.
// Everything after "/./" lands in the job's work folder on the worker.
QString sourceLink(const RunFiles &files, qsizetype jobNumber, const QString &sourcePlain);
QString transferFile(const RunFiles &files, qsizetype jobNumber, const QString &sourcePlain);
// For a job that sends subtitle files too: the folder that holds the source's link and theirs,
// sent whole, and the link of a subtitle (given by its link in the output's work folder) in it.
QString transferFolder(const RunFiles &files, qsizetype jobNumber);
QString sentSubtitleLink(const RunFiles &files, qsizetype jobNumber, const QString &linkPlain);
// The command for a worker that got a folder sent: the folder goes when the command has ended
// (GNU parallel's clean-up removes only files), which keeps its exit status.
QString withSentFolderRemoved(const QString &command);
// The result as fetched: the worker's file of that name comes back to the given path (the
// work path of the planned output).
QString returnFile(const QString &outputPlain);
// The paths that the job's command names on the worker, relative to its work folder. The
// source sits in a folder of its own, so an output of the same name cannot overwrite it.
QString workerSourcePath(const QString &sourcePlain);
QString workerOutputPath(const QString &outputPlain);
// A subtitle file sent with the source, by the name of its link: beside the source. A source is
// a video by its name, so it never bears a subtitle's name.
QString workerSubtitlePath(const QString &linkPlain);

// A folder name that no other run of any computer uses on a worker.
QString newWorkerFolder();

// The host check before dispatch: every computer of the login file runs `true` once.
QStringList hostCheckArguments(const QString &loginFile, const RunFiles &files);

// The computers whose check failed, from the check's job log ("Seq Host ... Exitval Signal")
// and its output, which carries each computer's name in front of its lines.
QList<UnreachableHost> unreachableHosts(const QByteArray &jobLog, const QByteArray &output);

// Removes the run's work folders on every computer of the login file.
QStringList workerCleanupArguments(const RunFiles &files, const QString &workerFolder);

} // namespace ParallelInvocation
