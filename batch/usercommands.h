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
// time limit is reported with what the program wrote; what follows goes on regardless.
class UserCommands : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeLimitMs = 10 * 60 * 1000;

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

signals:
    // A command failed: the report lines that say how, with what it wrote.
    void failed(const QString &reportLines);
    // The last command asked for has ended, and nothing of its session is left.
    void idle();

private:
    void startNext();
    void leaderFinished();
    void sessionGone();

    const int timeLimitMs;
    QList<Invocation> waiting;
    Invocation running;
    ProcessSession *current = nullptr;
    QByteArray output;
    QTimer timeLimit;
    bool timedOut = false;
    bool endingAll = false;
};
