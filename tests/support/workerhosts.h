// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// SSH worker hosts on this machine for the life of the object, made by worker-hosts.sh in a
// temporary folder. Put binFolder() first on PATH so that ssh, GNU parallel and rsync reach them
// by name ("worker1", ...); the folder's ssh_config also names "unreachable" (nothing answers
// there) and "strangerhost" (a live worker whose host key is unknown).
class WorkerHosts
{
public:
    // privateTmp: each worker gets its own empty /tmp (needs root and network namespaces).
    explicit WorkerHosts(int count, bool privateTmp = false);
    ~WorkerHosts();
    WorkerHosts(const WorkerHosts &) = delete;
    WorkerHosts &operator=(const WorkerHosts &) = delete;

    bool ok() const { return m_ok; }
    // Why the workers cannot be made on this machine; empty when they could be tried.
    QString skipReason() const { return m_skipReason; }
    // What went wrong when neither ok() nor skipped.
    QString error() const { return m_error; }

    QString folder() const { return m_folder.path(); }
    QString loginFile() const;
    QString binFolder() const;
    QStringList names() const;
    // Each worker runs in a network namespace of its own (rather than on 127.0.0.1).
    bool isolated() const;
    // The network namespaces made for the workers (empty when not isolated).
    QStringList networkNamespaces() const;

    // How many times ssh logged in to the worker since it started: sessions over a shared
    // connection do not count.
    int logins(const QString &worker) const;

    // The worker goes away in the middle of whatever it does: its sshd, its sessions and what
    // they run end at once, and new connections to it are refused. False when it could not.
    bool drop(const QString &worker) const;
    // The worker whose network namespace the process runs in; empty for none.
    QString workerRunning(qint64 pid) const;

    // Runs the shell command on the worker through the folder's ssh; returns its output.
    QString runOn(const QString &worker, const QString &shellCommand) const;

    static QString scriptPath();

private:
    QString readFile(const QString &name) const;

    QTemporaryDir m_folder;
    bool m_ok = false;
    QString m_skipReason;
    QString m_error;
};
