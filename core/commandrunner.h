// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QTimer>

// Runs one command line through /bin/sh -c as a child process without blocking the event loop.
// The child leads a process group of its own, so stop() reaches whatever the shell started. The
// group ends with the program however the program ends, and a later start ends what is left of it
// should its watcher have been ended too (see LifeLine, StartedProcesses).
class CommandRunner : public QObject
{
    Q_OBJECT

public:
    // Exit status reported when /bin/sh could not be started at all: what a shell says of a
    // program it cannot start, never the status of a signal (a crash's is negative).
    static constexpr int failedToStartStatus = 127;

    explicit CommandRunner(QObject *parent = nullptr);
    ~CommandRunner() override;

    // Starts the command; finished() follows exactly once. Ignored while a command runs.
    void start(const QString &commandLine);
    bool isRunning() const;
    // Standard output and standard error of the current or last command, in write order.
    QString output() const { return collectedOutput; }

    // Ends the whole process group: SIGTERM now, SIGKILL after the grace period; a held group
    // goes on to receive them. Returns at once; finished() follows when the shell has ended and
    // its group is gone.
    void stop();

    // Holds the whole process group where it is (SIGSTOP), and lets it go on (SIGCONT).
    void pause() const;
    void resume() const;

    // Ends the whole process group with SIGKILL before it returns; finished() does not follow.
    void endNow();

    static constexpr int gracePeriodMs = 2000;

signals:
    void outputArrived(const QString &text);
    // The shell's exit status, or minus the number of the signal that ended it.
    void finished(int exitStatus);

private:
    void readOutput();
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);
    void signalGroup(int signalNumber) const;
    bool groupIsGone() const;
    void waitForGroupThenFinish();

    QProcess process;
    QStringDecoder decoder{QStringDecoder::Utf8};
    QString collectedOutput;
    qint64 groupId = 0;
    bool stopping = false;
    bool running = false;
    int pendingStatus = 0;
    QTimer killTimer;
    QTimer groupPollTimer;
    int groupPolls = 0;
    QString startRecord;
};
