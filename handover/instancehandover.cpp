// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover/instancehandover.h"

#include "handover/handovermessage.h"
#include "handover/socketplace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <memory>

#include <unistd.h>

namespace {

// Between two tries at a running instance that closed the connection.
constexpr unsigned long retryPauseMs = 50;
// What one connection may hold unread at a time.
constexpr qint64 readBufferBytes = 64 * 1024;

} // namespace

InstanceHandover::InstanceHandover(const QString &path, QObject *parent)
    : InstanceHandover(path, Limits{}, parent)
{}

InstanceHandover::InstanceHandover(const QString &path, const Limits &connectionLimits,
                                   QObject *parent)
    : QObject(parent)
    , socketPath(path)
    , limits(connectionLimits)
{}

QString InstanceHandover::defaultSocketPath()
{
    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtimeFolder.isEmpty())
        return runtimeFolder + QStringLiteral("/org.reelbatcher.ReelBatcher.socket");
    // The temporary folder is everyone's: the socket goes in a folder of the user's own there,
    // which start() checks, since another account may have made it first.
    const QString socket =
        QDir::tempPath() + QStringLiteral("/reelbatcher-%1/handover.socket").arg(::getuid());
    SocketPlace::makeFolder(socket);
    return socket;
}

QStringList InstanceHandover::absolutePaths(const QStringList &paths, const QString &workingFolder)
{
    QStringList absolute;
    const QDir folder(workingFolder);
    for (const QString &path : paths) {
        if (!path.isEmpty())
            absolute += QDir::cleanPath(folder.absoluteFilePath(path));
    }
    return absolute;
}

InstanceHandover::Role InstanceHandover::start(const QStringList &absolutePaths)
{
    reason = SocketPlace::problem(socketPath);
    if (!reason.isEmpty())
        return Role::Alone;
    // Two starts at the same moment must not both take the first role.
    QLockFile lock(socketPath + QStringLiteral(".lock"));
    lock.tryLock(limits.answerWaitMs);
    switch (handOver(absolutePaths)) {
    case HandOver::Done:
        return Role::HandedOver;
    case HandOver::Stranger:
        reason = tr("The program listening at %1 runs as another user.").arg(socketPath);
        return Role::Alone;
    case HandOver::Busy:
        reason = tr("The running program did not take the files in time.");
        return Role::Alone;
    case HandOver::NoAnswer:
        break;
    }
    listen();
    return Role::First;
}

InstanceHandover::HandOver InstanceHandover::handOver(const QStringList &absolutePaths) const
{
    const QDeadlineTimer deadline(limits.answerWaitMs);
    HandOver outcome = handOverOnce(absolutePaths, limits.answerWaitMs);
    // A running instance that has all its connections open closes new ones: it is asked again
    // until the wait is over.
    while (outcome == HandOver::Busy && !deadline.hasExpired()) {
        QThread::msleep(retryPauseMs);
        outcome = handOverOnce(absolutePaths, int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return outcome;
}

InstanceHandover::HandOver InstanceHandover::handOverOnce(const QStringList &absolutePaths,
                                                          int waitMs) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(waitMs))
        return HandOver::NoAnswer;
    if (SocketPlace::peerUserId(socket.socketDescriptor()) != ::getuid()) {
        socket.abort();
        return HandOver::Stranger;
    }
    socket.write(HandoverMessage::encode(absolutePaths, limits.maxMessageBytes));
    // This process has no event loop yet and ends right after, so it waits for the bytes and
    // for the answer here.
    const QDeadlineTimer deadline(waitMs);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))))
            return HandOver::Busy;
    }
    while (socket.bytesAvailable() < HandoverMessage::acknowledgementSize) {
        if (!socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return HandOver::Busy;
    }
    if (socket.read(HandoverMessage::acknowledgementSize) != HandoverMessage::acknowledgement)
        return HandOver::Busy;
    socket.disconnectFromServer();
    return HandOver::Done;
}

void InstanceHandover::listen()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(limits.maxConnections);
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server->nextPendingConnection())
            accept(socket);
    });
    if (server->listen(socketPath))
        return;
    // No instance answered, so the socket was left behind by one that ended abnormally.
    QLocalServer::removeServer(socketPath);
    server->listen(socketPath);
}

void InstanceHandover::accept(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (openConnections >= limits.maxConnections ||
        SocketPlace::peerUserId(socket->socketDescriptor()) != ::getuid()) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++openConnections;
    connect(socket, &QObject::destroyed, this, [this] { --openConnections; });
    socket->setReadBufferSize(readBufferBytes);
    QTimer::singleShot(limits.connectionTimeMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    auto reader = std::make_shared<HandoverMessageReader>(limits.maxMessageBytes);
    const auto receive = [this, socket, reader] {
        // Once a message is whole or refused, nothing more of the connection is read.
        if (reader->state() != HandoverMessageReader::State::Incomplete ||
            reader->feed(socket->readAll()) == HandoverMessageReader::State::Incomplete)
            return;
        // A later start that gave up waiting has closed its end and opened a window of its own.
        if (reader->state() != HandoverMessageReader::State::Complete ||
            socket->state() != QLocalSocket::ConnectedState) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        const QStringList paths = reader->paths();
        if (!paths.isEmpty())
            emit pathsHandedOver(paths);
        emit activationRequested();
        // The paths are taken: the later start may end now.
        socket->write(HandoverMessage::acknowledgement, HandoverMessage::acknowledgementSize);
        socket->disconnectFromServer();
    };
    connect(socket, &QLocalSocket::readyRead, this, receive);
    receive();
}
