// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandrunner.h"

#include "core/lifeline.h"
#include "core/processtable.h"
#include "core/startedprocesses.h"

#include <QSignalBlocker>
#include <QThread>

#include <utility>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Drives one shell command at a time through QProcess callbacks: start() gives the shell its own
// process group, output is decoded and passed on as it arrives, and the exit leads to finished().
// An ordinary exit is reported at once. After stop(), the report waits until polling finds the
// group gone or gives up. The running and stopping flags choose between these paths, and groupId
// is the target of the signals.
constexpr int groupPollIntervalMs = 10;
// A killed process leaves its group within moments; past this the run goes on regardless.
constexpr int maxGroupPolls = 500;

} // namespace

CommandRunner::CommandRunner(QObject *parent)
    : QObject(parent)
{
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The shell and what it runs go with the program, however the program ends.
    LifeLine::open();
    // Runs in the child between fork and exec, so the group exists before the shell can start
    // anything. Only async-signal-safe calls belong here.
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        LifeLine::watchFromChild(LifeLine::Ending::KillGroup);
    });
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
    endNow();
}

void CommandRunner::endNow()
{
    if (!running)
        return;
    killTimer.stop();
    groupPollTimer.stop();
    signalGroup(SIGKILL);
    // Without this, waitForFinished() would lead into onProcessFinished() and emit finished() from
    // here.
    const QSignalBlocker quiet(process);
    process.waitForFinished(gracePeriodMs);
    for (int poll = 0; poll < maxGroupPolls && !groupIsGone(); ++poll)
        QThread::msleep(groupPollIntervalMs);
    running = false;
    stopping = false;
    StartedProcesses::forget(std::exchange(startRecord, {}));
}

void CommandRunner::start(const QString &commandLine)
{
    if (running)
        return;
    running = true;
    stopping = false;
    groupId = 0;
    collectedOutput.clear();
    // Drops an incomplete character left by the previous command, which would otherwise garble the
    // first text of this one.
    decoder.resetState();
    process.setArguments({QStringLiteral("-c"), commandLine});
    process.start();
    groupId = process.processId();
    // Also from this side, so that a stop() right after start() already finds the group.
    if (groupId > 0) {
        ::setpgid(static_cast<pid_t>(groupId), static_cast<pid_t>(groupId));
        startRecord = StartedProcesses::record(StartedProcesses::Kind::Group, groupId);
    }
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
    signalGroup(SIGCONT);
    killTimer.start();
}

void CommandRunner::pause() const
{
    if (running)
        signalGroup(SIGSTOP);
}

void CommandRunner::resume() const
{
    if (running)
        signalGroup(SIGCONT);
}

void CommandRunner::readOutput()
{
    const QString text = decoder.decode(process.readAllStandardOutput());
    // A chunk can end inside a multi-byte character; the decoder keeps those bytes for the next
    // call, so the text may be empty although bytes came.
    if (text.isEmpty())
        return;
    collectedOutput += text;
    emit outputArrived(text);
}

void CommandRunner::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    // Takes what is still buffered, so that output() is complete when finished() is emitted.
    readOutput();
    // After a crash exit Qt hands over the signal number here, so a shell ended by SIGKILL gives
    // -9.
    pendingStatus = status == QProcess::CrashExit ? -exitCode : exitCode;
    if (!stopping) {
        // Cleared before the signal goes out, so a slot connected to finished() can call start()
        // directly.
        running = false;
        StartedProcesses::forget(std::exchange(startRecord, {}));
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
    // Other errors, such as a crash, do not end the command here; QProcess emits no finished()
    // only when the start itself failed.
    if (error != QProcess::FailedToStart)
        return;
    collectedOutput += tr("Could not start /bin/sh: %1").arg(process.errorString());
    running = false;
    StartedProcesses::forget(std::exchange(startRecord, {}));
    killTimer.stop();
    emit finished(failedToStartStatus);
}

void CommandRunner::waitForGroupThenFinish()
{
    // Called once directly and then by the timer: 500 polls at 10 ms give up after about 5
    // seconds.
    if (!groupIsGone() && ++groupPolls < maxGroupPolls) {
        if (!groupPollTimer.isActive())
            groupPollTimer.start();
        return;
    }
    groupPollTimer.stop();
    running = false;
    stopping = false;
    StartedProcesses::forget(std::exchange(startRecord, {}));
    emit finished(pendingStatus);
}

void CommandRunner::signalGroup(int signalNumber) const
{
    // With 0, kill() would signal this program's own group.
    if (groupId > 0)
        ::kill(-static_cast<pid_t>(groupId), signalNumber);
}

bool CommandRunner::groupIsGone() const
{
    if (groupId <= 0)
        return true;
    if (::kill(-static_cast<pid_t>(groupId), 0) == -1 && errno == ESRCH)
        return true;
    // The group can still exist with only ended, unreaped processes in it, so the process table
    // decides whether one is living.
    return !anyLivingProcess(
        [this](const ListedProcess &listed) { return listed.groupId == groupId; });
}
