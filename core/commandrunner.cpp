#include "core/commandrunner.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Whether a process that is not a zombie belongs to the group. A zombie has ended but stays
// until its parent (for an orphan: init, which in some containers never reaps) collects it.
bool groupHasLiveMember(qint64 groupId)
{
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        bool isNumber = false;
        pid.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile statFile(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!statFile.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid pgrp ...": the name may hold blanks and parentheses.
        const QByteArray stat = statFile.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == groupId && fields.at(0) != "Z" &&
            fields.at(0) != "X")
            return true;
    }
    return false;
}

constexpr int groupPollIntervalMs = 10;
// A killed process leaves its group within moments; past this the run goes on regardless.
constexpr int maxGroupPolls = 500;

} // namespace

CommandRunner::CommandRunner(QObject *parent)
    : QObject(parent)
{
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(&process, &QProcess::readyReadStandardOutput, this, &CommandRunner::readOutput);
    connect(&process, &QProcess::finished, this, &CommandRunner::onProcessFinished);
    connect(&process, &QProcess::errorOccurred, this, &CommandRunner::onErrorOccurred);

    killTimer.setSingleShot(true);
    killTimer.setInterval(gracePeriodMs);
    connect(&killTimer, &QTimer::timeout, this, [this] { signalGroup(SIGKILL); });
    groupPollTimer.setInterval(groupPollIntervalMs);
    connect(&groupPollTimer, &QTimer::timeout, this, &CommandRunner::waitForGroupThenFinish);
}

CommandRunner::~CommandRunner()
{
    // Leave nothing of the group behind when the program ends in the middle of a command.
    if (running)
        signalGroup(SIGKILL);
}

void CommandRunner::start(const QString &commandLine)
{
    if (running)
        return;
    running = true;
    stopping = false;
    groupId = 0;
    collectedOutput.clear();
    decoder.resetState();
    process.setArguments({QStringLiteral("-c"), commandLine});
    process.start();
    groupId = process.processId();
    // Also from this side, so that a stop() right after start() already finds the group.
    if (groupId > 0)
        ::setpgid(static_cast<pid_t>(groupId), static_cast<pid_t>(groupId));
}

bool CommandRunner::isRunning() const
{
    return running;
}

void CommandRunner::stop()
{
    if (!running || stopping)
        return;
    stopping = true;
    signalGroup(SIGTERM);
    killTimer.start();
}

void CommandRunner::readOutput()
{
    const QString text = decoder.decode(process.readAllStandardOutput());
    if (text.isEmpty())
        return;
    collectedOutput += text;
    emit outputArrived(text);
}

void CommandRunner::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    readOutput();
    pendingStatus = status == QProcess::CrashExit ? -exitCode : exitCode;
    if (!stopping) {
        running = false;
        emit finished(pendingStatus);
        return;
    }
    // The shell is gone; what it started may not be. Nothing of the group may outlive stop().
    killTimer.stop();
    signalGroup(SIGKILL);
    groupPolls = 0;
    waitForGroupThenFinish();
}

void CommandRunner::onErrorOccurred(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    collectedOutput += tr("Could not start /bin/sh: %1").arg(process.errorString());
    running = false;
    killTimer.stop();
    emit finished(failedToStartStatus);
}

void CommandRunner::waitForGroupThenFinish()
{
    if (!groupIsGone() && ++groupPolls < maxGroupPolls) {
        if (!groupPollTimer.isActive())
            groupPollTimer.start();
        return;
    }
    groupPollTimer.stop();
    running = false;
    stopping = false;
    emit finished(pendingStatus);
}

void CommandRunner::signalGroup(int signalNumber) const
{
    if (groupId > 0)
        ::kill(-static_cast<pid_t>(groupId), signalNumber);
}

bool CommandRunner::groupIsGone() const
{
    if (groupId <= 0)
        return true;
    if (::kill(-static_cast<pid_t>(groupId), 0) == -1 && errno == ESRCH)
        return true;
    return !groupHasLiveMember(groupId);
}
