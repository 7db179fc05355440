// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>

#include <csignal>

// A child process in a session of its own, without a terminal, with standard input from
// /dev/null, and everything that it starts there. Ending it ends the whole session: SIGTERM to
// the leader, which may end its children in its own way, then SIGKILL for whatever of the
// session is left after the grace period. Nothing of the session outlives this object, nor the
// program however it ends (see LifeLine), and a later start ends what is left of it should its
// watcher have been ended too (see StartedProcesses).
class ProcessSession : public QObject
{
    Q_OBJECT

public:
    // What the program gives a session between SIGTERM and SIGKILL.
    static constexpr int defaultGracePeriodMs = 5000;

    // A process whose environment holds `leaderPidVariable` set to the leader's process id
    // counts as part of the session even if it has left it (GNU parallel marks its jobs so).
    explicit ProcessSession(const QByteArray &leaderPidVariable = {}, QObject *parent = nullptr);
    // Ends the session as endNow() does.
    ~ProcessSession() override;

    QProcess &leader() { return process; }
    // How long end() and endNow() wait between SIGTERM and SIGKILL; also the grace of the end
    // that the program's own end brings, from the next start on.
    void setGracePeriodMs(int ms) { graceMs = ms; }
    int gracePeriodMs() const { return graceMs; }
    void start(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment);
    qint64 sessionId() const { return session; }
    // Whether the leader or any process of its session still runs.
    bool isActive() const;
    // Ends the session, also one that is held; gone() follows once nothing of it is left, at
    // once when nothing is.
    // Does nothing before start() or after gone().
    void end();

    // Holds every process of the session where it is (SIGSTOP), also one that a member was
    // starting meanwhile, and lets them go on (SIGCONT).
    void pause() const;
    void resume() const { signalMembers(SIGCONT); }
    // Holds the leader alone, so that it starts nothing new while what it started goes on;
    // resume() lets it go on.
    void pauseLeader() const;

    // Ends the session before it returns, waiting for at most the grace period and then for the
    // killed processes to go; gone() does not follow.
    void endNow();

signals:
    // The leader has ended: finished(), or failed to start.
    void leaderFinished();
    // The leader and every process of its session have ended, after end() or on their own;
    // once per start.
    void gone();

private:
    void connectLeader();
    QList<qint64> livingMembers() const;
    void signalMembers(int signalNumber) const;
    void onLeaderFinished();
    void pollUntilGone();
    void becomeGone();

    QByteArray pidVariable;
    int graceMs = defaultGracePeriodMs;
    QProcess process;
    qint64 session = 0;
    bool started = false;
    bool ending = false;
    bool killed = false;
    // Nothing of the session was left at the last look; none of it can start anew.
    bool seenGone = false;
    int pollsAfterKill = 0;
    QTimer killTimer;
    QTimer pollTimer;
    QString startRecord;
};
