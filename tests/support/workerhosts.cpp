// SPDX-License-Identifier: GPL-3.0-or-later
#include "workerhosts.h"

#include <QFile>
#include <QProcess>

namespace {

// Drives worker-hosts.sh and reads back what it leaves in a temporary folder. The constructor runs
// "start" and sorts its result into ready, skipped (status 77) or failed; the destructor runs
// "stop" on the same folder. In between, the queries read the script's files anew at each call, so
// they hold no copy that could go stale, while commands reach a worker through the ssh in the
// folder's bin.
constexpr int skipExitCode = 77;
constexpr int scriptTimeoutMs = 120000;

} // namespace

// Blocks until the script has ended. At most one of m_ok, m_skipReason and m_error is set, so
// callers check the skip reason before ok().
WorkerHosts::WorkerHosts(int count, bool privateTmp)
{
    if (!m_folder.isValid()) {
        m_error = "no temporary folder: " + m_folder.errorString();
        return;
    }
    QStringList arguments{QStringLiteral("start")};
    if (privateTmp)
        arguments << QStringLiteral("--private-tmp");
    arguments << m_folder.path() << QString::number(count);

    QProcess script;
    script.start(scriptPath(), arguments);
    // Also false when the script could not be started; errorString() tells the two apart.
    if (!script.waitForFinished(scriptTimeoutMs)) {
        script.kill();
        script.waitForFinished();
        m_error = "worker-hosts.sh start did not finish: " + script.errorString();
        return;
    }
    const QString message = QString::fromUtf8(script.readAllStandardError()).trimmed();
    if (script.exitStatus() == QProcess::NormalExit && script.exitCode() == skipExitCode)
        m_skipReason = message;
    else if (script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
        m_error = QStringLiteral("worker-hosts.sh start failed (%1): %2")
                      .arg(script.exitCode())
                      .arg(message);
    else
        m_ok = true;
}

// Runs after a skipped or failed start too. m_folder is destroyed only after this body, so the
// script still finds its files.
WorkerHosts::~WorkerHosts()
{
    if (!m_folder.isValid())
        return;
    QProcess script;
    script.start(scriptPath(), {QStringLiteral("stop"), m_folder.path()});
    if (!script.waitForFinished(scriptTimeoutMs))
        qWarning("worker-hosts.sh stop did not finish");
    else if (script.exitCode() != 0)
        qWarning("worker-hosts.sh stop failed: %s", script.readAllStandardError().constData());
}

QString WorkerHosts::loginFile() const
{
    return m_folder.filePath(QStringLiteral("loginfile"));
}

QString WorkerHosts::binFolder() const
{
    return m_folder.filePath(QStringLiteral("bin"));
}

// Skipping empty parts drops the piece after the last line break; a missing file gives an empty
// list.
QStringList WorkerHosts::names() const
{
    return readFile(QStringLiteral("workers")).split('\n', Qt::SkipEmptyParts);
}

bool WorkerHosts::isolated() const
{
    return readFile(QStringLiteral("mode")).trimmed() == QLatin1String("namespaces");
}

QStringList WorkerHosts::networkNamespaces() const
{
    return readFile(QStringLiteral("namespaces")).split('\n', Qt::SkipEmptyParts);
}

int WorkerHosts::logins(const QString &worker) const
{
    // The hosts table: name, address, port and the folder of its sshd.
    for (const QString &line : readFile(QStringLiteral("hosts")).split(u'\n')) {
        // The size check passes over the empty piece at the end. The fourth field is relative to
        // m_folder: for "w1" the log read is w1/sshd.log.
        const QStringList fields = line.split(u' ');
        if (fields.size() == 4 && fields.at(0) == worker)
            return int(readFile(fields.at(3) + QStringLiteral("/sshd.log"))
                           .count(QLatin1String("Accepted publickey")));
    }
    return -1;
}

bool WorkerHosts::drop(const QString &worker) const
{
    QProcess script;
    script.start(scriptPath(), {QStringLiteral("drop"), m_folder.path(), worker});
    if (!script.waitForFinished(scriptTimeoutMs)) {
        script.kill();
        script.waitForFinished();
        return false;
    }
    if (script.exitCode() != 0)
        qWarning("worker-hosts.sh drop failed: %s", script.readAllStandardError().constData());
    return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

QString WorkerHosts::workerRunning(qint64 pid) const
{
    // worker<n> runs in the n-th namespace made.
    const QStringList namespaces = networkNamespaces();
    for (qsizetype i = 0; i < namespaces.size(); ++i) {
        QProcess identify;
        identify.start(QStringLiteral("ip"),
                       {QStringLiteral("netns"), QStringLiteral("pids"), namespaces.at(i)});
        identify.waitForFinished(scriptTimeoutMs);
        // Whole lines are compared, so process 12 is not found in 123. Index 0 stands for worker1,
        // hence i + 1.
        if (identify.readAllStandardOutput().split('\n').contains(QByteArray::number(pid)))
            return QStringLiteral("worker") + QString::number(i + 1);
    }
    return {};
}

// The exit status and standard error are dropped, so a command should print a word, as in "touch x
// && echo done", for the caller to see success. After a timeout, what was printed so far is
// returned.
QString WorkerHosts::runOn(const QString &worker, const QString &shellCommand) const
{
    QProcess ssh;
    ssh.start(binFolder() + QStringLiteral("/ssh"),
              {QStringLiteral("-o"), QStringLiteral("BatchMode=yes"), worker, shellCommand});
    ssh.closeWriteChannel();
    if (!ssh.waitForFinished(scriptTimeoutMs)) {
        ssh.kill();
        ssh.waitForFinished();
    }
    return QString::fromUtf8(ssh.readAllStandardOutput());
}

// The path is fixed when the program is built, through a macro that the build must define.
QString WorkerHosts::scriptPath()
{
    return QStringLiteral(REELBATCHER_WORKER_HOSTS_SCRIPT);
}

// An unreadable file counts as empty, which makes isolated() false and the lists empty.
QString WorkerHosts::readFile(const QString &name) const
{
    QFile file(m_folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
