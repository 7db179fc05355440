// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/processsession.h"

#include "core/lifeline.h"
#include "core/processtable.h"
#include "core/startedprocesses.h"

#include <QDeadlineTimer>
#include <QThread>

#include <utility>

#include <csignal>
#include <unistd.h>

namespace {

constexpr int pollIntervalMs = 20;
// A killed process is gone within moments, unless it waits on a device that never answers;
// past this, the session counts as gone.
constexpr int killWaitMs = 10000;
// Rounds of holding the session's processes until none turns up that is not held.
constexpr int maxHoldRounds = 20;

} // namespace

ProcessSession::ProcessSession(const QByteArray &leaderPidVariable, QObject *parent)
    : QObject(parent)
    , pidVariable(leaderPidVariable)
{
    process.setStandardInputFile(QProcess::nullDevice());
    // A session of its own, without a terminal: nothing started in it can ask the user, and
    // the session id finds every process of it. It ends with the program however the program
    // ends: the leader gets SIGTERM (GNU parallel then ends its jobs), held or not, and what
    // is left of the session then SIGKILL, whatever process group it is in.
    LifeLine::open();
    process.setChildProcessModifier([this] {
        ::setsid();
        LifeLine::watchFromChild(LifeLine::Ending::EndSession, graceMs);
    });
    connectLeader();
    // A coarse timer may fire up to 5 % early, cutting the grace short.
    killTimer.setTimerType(Qt::PreciseTimer);
    killTimer.setSingleShot(true);
    connect(&killTimer, &QTimer::timeout, this, [this] {
        killed = true;
        signalMembers(SIGKILL);
    });
    pollTimer.setInterval(pollIntervalMs);
    connect(&pollTimer, &QTimer::timeout, this, &ProcessSession::pollUntilGone);
}

ProcessSession::~ProcessSession()
{
    endNow();
}

void ProcessSession::endNow()
{
    pollTimer.stop();
    killTimer.stop();
    ending = false;
    started = false;
    if (seenGone || !isActive()) {
        StartedProcesses::forget(std::exchange(startRecord, {}));
        return;
    }
    process.disconnect(this);
    if (process.state() != QProcess::NotRunning)
        process.terminate();
    else
        signalMembers(SIGTERM);
    signalMembers(SIGCONT);
    QDeadlineTimer grace(graceMs);
    while (!livingMembers().isEmpty() && !grace.hasExpired())
        QThread::msleep(pollIntervalMs);
    signalMembers(SIGKILL);
    QDeadlineTimer killWait(killWaitMs);
    while (!livingMembers().isEmpty() && !killWait.hasExpired())
        QThread::msleep(pollIntervalMs);
    process.waitForFinished(pollIntervalMs);
    connectLeader();
    StartedProcesses::forget(std::exchange(startRecord, {}));
}

void ProcessSession::connectLeader()
{
    connect(&process, &QProcess::finished, this, &ProcessSession::onLeaderFinished);
    connect(&process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onLeaderFinished();
    });
}

void ProcessSession::start(const QString &program, const QStringList &arguments,
                           const QProcessEnvironment &environment)
{
    started = true;
    ending = false;
    killed = false;
    seenGone = false;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    session = process.processId();
    StartedProcesses::forget(std::exchange(startRecord, {}));
    if (session > 0)
        startRecord = StartedProcesses::record(StartedProcesses::Kind::Session, session);
}

bool ProcessSession::isActive() const
{
    return process.state() != QProcess::NotRunning || !livingMembers().isEmpty();
}

QList<qint64> ProcessSession::livingMembers() const
{
    if (session <= 0)
        return {};
    const QByteArray marked =
        pidVariable.isEmpty() ? QByteArray() : pidVariable + '=' + QByteArray::number(session);
    return livingProcesses([&](const ListedProcess &listed) {
        return listed.sessionId == session ||
               (!marked.isEmpty() && environmentOf(listed.pid).contains(marked));
    });
}

void ProcessSession::signalMembers(int signalNumber) const
{
    for (const qint64 pid : livingMembers())
        ::kill(static_cast<pid_t>(pid), signalNumber);
}

void ProcessSession::pause() const
{
    // A member may start another while the others are being held; it is held in the next round.
    // Held processes start no more, so the rounds end.
    QList<qint64> held;
    for (int round = 0; round < maxHoldRounds; ++round) {
        bool heldAnother = false;
        for (const qint64 pid : livingMembers()) {
            if (held.contains(pid))
                continue;
            ::kill(static_cast<pid_t>(pid), SIGSTOP);
            held.append(pid);
            heldAnother = true;
        }
        if (!heldAnother)
            return;
    }
}

void ProcessSession::pauseLeader() const
{
    if (process.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(process.processId()), SIGSTOP);
}

void ProcessSession::end()
{
    if (!started || ending)
        return;
    ending = true;
    killed = false;
    pollsAfterKill = 0;
    // The leader first: GNU parallel ends its jobs with its own sequence of signals.
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        signalMembers(SIGCONT);
    } else {
        // One look at the process table serves both signals, and an empty session is gone at
        // once: a child that ends must not hold up the window for several looks.
        const QList<qint64> members = livingMembers();
        for (const int signalNumber : {SIGTERM, SIGCONT}) {
            for (const qint64 pid : members)
                ::kill(static_cast<pid_t>(pid), signalNumber);
        }
        if (members.isEmpty()) {
            becomeGone();
            return;
        }
    }
    killTimer.start(graceMs);
    pollUntilGone();
}

void ProcessSession::onLeaderFinished()
{
    emit leaderFinished();
    // Whatever the leader left running in its session is ended as well.
    if (ending)
        pollUntilGone();
    else
        end();
}

void ProcessSession::pollUntilGone()
{
    const bool gaveUp = killed && ++pollsAfterKill > killWaitMs / pollIntervalMs;
    if (!gaveUp && (process.state() != QProcess::NotRunning || !livingMembers().isEmpty())) {
        if (!pollTimer.isActive())
            pollTimer.start();
        return;
    }
    becomeGone();
}

void ProcessSession::becomeGone()
{
    pollTimer.stop();
    killTimer.stop();
    ending = false;
    started = false;
    seenGone = true;
    StartedProcesses::forget(std::exchange(startRecord, {}));
    emit gone();
}
