// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/usercommands/usercommands.h"

#include "batch/report/commandreport.h"
#include "core/processsession.h"

#include <QProcessEnvironment>

#include <utility>

namespace {

// The report keeps the end of what a program wrote, where its error usually is.
constexpr qsizetype maxOutputBytes = 4000;

// Starts from this program's own environment, so PATH and the rest reach the user's program. An
// empty source marks the command after the batch.
QProcessEnvironment environmentOf(const UserCommands::Invocation &invocation)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const bool afterFile = !invocation.source.isEmpty();
    const std::pair<QString, QString> values[] = {
        {QStringLiteral("REELBATCHER_SOURCE"), invocation.source},
        {QStringLiteral("REELBATCHER_RESULT"), invocation.result},
        {QStringLiteral("REELBATCHER_OUTCOME"), invocation.outcome}};
    for (const auto &[name, value] : values) {
        // The batch's program gets the outcome alone, never a value that a parent set.
        if (afterFile || name == QLatin1String("REELBATCHER_OUTCOME"))
            environment.insert(name, value);
        else
            environment.remove(name);
    }
    return environment;
}

} // namespace

UserCommands::UserCommands(int limitMs, QObject *parent)
    : QObject(parent)
    , timeLimitMs(limitMs)
    , sessionGraceMs(ProcessSession::defaultGracePeriodMs)
{
    timeLimit.setSingleShot(true);
    // One timer serves both limits: the allowance at the moment it fires tells which one passed.
    // The reason is set before the session ends because leaderFinished() picks its report by it.
    connect(&timeLimit, &QTimer::timeout, this, [this] {
        ending = running.allowance == Allowance::StopGrace ? Ending::StopGrace : Ending::TimeLimit;
        current->end();
    });
}

UserCommands::~UserCommands()
{
    // The session's destructor ends what is left of it before this returns.
    delete current;
}

void UserCommands::run(const Invocation &invocation)
{
    // `current` stays set until sessionGone(), so a command asked for while the last session still
    // closes waits its turn.
    waiting.append(invocation);
    if (!current)
        startNext();
}

void UserCommands::endAll()
{
    // Emptied first, so that sessionGone() finds nothing to start and emits idle().
    waiting.clear();
    if (!current)
        return;
    timeLimit.stop();
    ending = Ending::EndAll;
    current->end();
}

void UserCommands::stop()
{
    // The list is emptied before the first signal, so a slot that calls run() adds to a fresh list
    // and not to the one being walked.
    for (const Invocation &notRun : std::exchange(waiting, {}))
        emit failed(BatchReport::commandFailedReport(notRun.displayPath,
                                                     BatchReport::commandNotRunAfterStop(), {}));
    // A limit that passes sooner stays as it is.
    if (!current || ending != Ending::None || timeLimit.remainingTime() <= stopGraceMs)
        return;
    // Reached only with more than the grace left: 300000 ms is cut to 10000, 4000 ms stays. Once
    // leaderFinished() has stopped the timer, remainingTime() is -1, and a session that is merely
    // closing gets no new limit.
    running.allowance = Allowance::StopGrace;
    timeLimit.start(stopGraceMs);
}

void UserCommands::startNext()
{
    ending = Ending::None;
    if (waiting.isEmpty()) {
        emit idle();
        return;
    }
    running = waiting.takeFirst();
    output.clear();
    current = new ProcessSession({}, this);
    current->setGracePeriodMs(sessionGraceMs);
    QProcess &process = current->leader();
    process.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process, &QProcess::readyReadStandardOutput, this, [this] {
        output += current->leader().readAllStandardOutput();
        // Trimmed at each read, so a talkative program cannot fill the memory: 3900 bytes held and
        // 500 new ones lose the first 400.
        output = output.right(maxOutputBytes);
    });
    connect(current, &ProcessSession::leaderFinished, this, &UserCommands::leaderFinished);
    connect(current, &ProcessSession::gone, this, &UserCommands::sessionGone);

    QString program = running.command.program;
    QStringList arguments = running.command.arguments;
    // An empty result is still passed, as an empty argument, so the outcome keeps its third place.
    if (!running.source.isEmpty())
        arguments << running.source << running.result;
    arguments << running.outcome;
    if (running.lowPriority) {
        // "--" before the program: a name that begins with a dash is no option of theirs.
        arguments =
            QStringList{"-n", "10", "--", "ionice", "-c", "3", "-t", "--", program} + arguments;
        program = QStringLiteral("nice");
    }
    // With the grace, a limit of 600000 ms becomes 10000, while one of 3000 ms stays.
    timeLimit.start(running.allowance == Allowance::StopGrace ? qMin(timeLimitMs, stopGraceMs)
                                                              : timeLimitMs);
    current->start(program, arguments, environmentOf(running));
}

void UserCommands::leaderFinished()
{
    timeLimit.stop();
    const QProcess &process = current->leader();
    // Takes what arrived after the last read signal.
    output = (output + current->leader().readAllStandardOutput()).right(maxOutputBytes);
    if (ending == Ending::EndAll)
        return;
    QString failure;
    // Our own ending is asked about first, since a program ended by a signal also counts as
    // CrashExit. An empty `failure` means status 0 and no report.
    if (ending == Ending::StopGrace)
        failure = BatchReport::commandEndedByStop();
    else if (ending == Ending::TimeLimit)
        failure = BatchReport::commandTimedOut();
    else if (process.error() == QProcess::FailedToStart)
        failure = BatchReport::commandNotStarted(process.errorString());
    else if (process.exitStatus() == QProcess::CrashExit)
        failure = BatchReport::commandKilled();
    else if (process.exitCode() != 0)
        failure = BatchReport::commandStatus(process.exitCode());
    if (!failure.isEmpty())
        emit failed(BatchReport::commandFailedReport(running.displayPath, failure,
                                                     QString::fromUtf8(output)));
}

void UserCommands::sessionGone()
{
    // Deleted later because this slot runs inside a signal of that very session.
    current->deleteLater();
    current = nullptr;
    startNext();
}
