// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/options.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class ProcessSession;

// The programs of the user's own that a batch runs after each file and after the batch: one at
// a time on this computer, in the order they were asked for. A program gets the user's
// arguments followed by the source, the result and the outcome, the same three in its
// environment (REELBATCHER_SOURCE, REELBATCHER_RESULT, REELBATCHER_OUTCOME), and never passes
// through a shell. It runs in a session of its own, which ends once the program has ended or the
// time limit has passed. A status other than 0, a signal, a program that cannot start or the
// time limit is reported with what the program wrote; what follows goes on regardless. After a
// Stop, the program that runs gets a short grace and those that wait do not run.
class UserCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeLimitMs = 10 * 60 * 1000;
    // What a program may still take once the batch is stopped.
    static constexpr int stopGraceMs = 10 * 1000;

    // How long a program may run.
    enum class Allowance
    {
        TimeLimit,
        // The batch was stopped: the time limit, but no more than the grace.
        StopGrace,
    };

    struct Invocation
    {
        UserCommand command;
        // The source as the report names it, and its plain path; both empty after the batch,
        // whose program gets the outcome alone.
        QString displayPath;
        QString source;
        // Empty when the file has none.
        QString result;
        QString outcome;
        // At nice 10 and in the idle I/O class.
        bool lowPriority = false;
        Allowance allowance = Allowance::TimeLimit;
    };

    explicit UserCommands(int timeLimitMs = defaultTimeLimitMs, QObject *parent = nullptr);
    // Ends what runs now, as endAll() does.
    ~UserCommands() override;

    // Runs the command once those asked for earlier have ended.
    void run(const Invocation &invocation);
    bool isIdle() const { return !current && waiting.isEmpty(); }
    // Forgets the commands that wait and ends the one that runs, without a report; idle()
    // follows once nothing of it is left.
    void endAll();
    // The batch was stopped: the commands that wait do not run, each reported so, and the one
    // that runs gets the Stop's grace; idle() follows once nothing of it is left.
    void stop();

    // Between SIGTERM and SIGKILL for the session of a program that is being ended, from the
    // next program on.
    void setGracePeriodMs(int ms) { sessionGraceMs = ms; }
    int gracePeriodMs() const { return sessionGraceMs; }

signals:
    // A command failed or did not run: the report lines that say how, with what it wrote.
    void failed(const QString &reportLines);
    // The last command asked for has ended, and nothing of its session is left.
    void idle();

private:
    // Why the program that runs is being ended, if it is.
    enum class Ending
    {
        None,
        TimeLimit,
        StopGrace,
        EndAll,
    };

    void startNext();
    void leaderFinished();
    void sessionGone();

    const int timeLimitMs;
    int sessionGraceMs;
    QList<Invocation> waiting;
    Invocation running;
    ProcessSession *current = nullptr;
    QByteArray output;
    QTimer timeLimit;
    Ending ending = Ending::None;
};
