// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one running instance per user. The first start listens on a local
// socket that only the user can reach; a later start hands its paths to the first over that
// socket and then ends, so that "Open with" from a file manager adds to the one batch list.
//
// The socket's folder and the socket must be the user's own, and the program at the other end
// must run as the same user: otherwise the start neither hands over nor listens, and runs a
// window of its own. What arrives is bounded: each connection may bring one message of a
// limited size within a limited time, and only a few connections may be open at once.
class InstanceHandover : public QObject
{
    Q_OBJECT

public:
    enum class Role
    {
        First,      // this process runs the program and listens for later starts
        HandedOver, // a running first instance took the paths; this process should end now
        Alone,      // the socket is not safe to use, or the running instance did not take the
                    // paths in time: this process runs the program on its own
    };

    struct Limits
    {
        // Thousands of long paths; far less than would keep the program busy.
        qint64 maxMessageBytes = 8 * 1024 * 1024;
        // A later start sends its message at once; a connection that stays silent is dropped.
        int connectionTimeMs = 10000;
        // Connections open at once; more are closed as they come.
        int maxConnections = 16;
        // What a later start waits for a running instance to take its paths. It accepts at
        // once; the wait only covers a machine under load.
        int answerWaitMs = 3000;
    };

    explicit InstanceHandover(const QString &socketPath, QObject *parent = nullptr);
    InstanceHandover(const QString &socketPath, const Limits &limits, QObject *parent = nullptr);

    // The user's socket in the user's runtime folder, which only the user can enter; without
    // one, in a folder of the user's own in the temporary folder, made here when missing.
    static QString defaultSocketPath();
    // The paths of the command line made absolute against the folder the program started in.
    static QStringList absolutePaths(const QStringList &paths, const QString &workingFolder);

    // Hands the absolute paths (possibly none) to a running first instance, or else starts
    // listening as the first. A hand-over counts once the running instance has said that it
    // took the paths; one that is busy is asked again for a few seconds. Called once, before the
    // main window is made.
    Role start(const QStringList &absolutePaths);
    // For the role Alone: why, in a sentence for the user.
    QString aloneReason() const { return reason; }

signals:
    // A later start handed over these absolute paths (never an empty list).
    void pathsHandedOver(const QStringList &paths);
    // A later start asks for the main window, with or without paths.
    void activationRequested();

private:
    enum class HandOver
    {
        Done,
        NoAnswer, // nothing listens: no instance runs
        Busy,     // an instance listens but did not take the paths
        Stranger
    };
    HandOver handOver(const QStringList &absolutePaths) const;
    HandOver handOverOnce(const QStringList &absolutePaths, int waitMs) const;
    void listen();
    void accept(QLocalSocket *socket);

    QString socketPath;
    Limits limits;
    QString reason;
    QLocalServer *server = nullptr;
    int openConnections = 0;
};
