#include "handover/instancehandover.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr quint32 handoverMagic = 0x52424831; // "RBH1"
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;
// A running first instance accepts at once; the wait only covers a machine under load.
constexpr int socketWaitMs = 3000;

} // namespace

InstanceHandover::InstanceHandover(const QString &path, QObject *parent)
    : QObject(parent)
    , socketPath(path)
{}

QString InstanceHandover::defaultSocketPath()
{
    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtimeFolder.isEmpty())
        return runtimeFolder + QStringLiteral("/org.reelbatcher.ReelBatcher.socket");
    // Without a runtime folder the user id keeps users apart in the temporary folder, and the
    // socket's own access rights keep others out.
    return QDir::tempPath() +
           QStringLiteral("/org.reelbatcher.ReelBatcher-%1.socket").arg(::getuid());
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
    // Two starts at the same moment must not both take the first role.
    QLockFile lock(socketPath + QStringLiteral(".lock"));
    lock.tryLock(socketWaitMs);
    if (handOver(absolutePaths))
        return Role::HandedOver;
    listen();
    return Role::First;
}

bool InstanceHandover::handOver(const QStringList &absolutePaths) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(socketWaitMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << handoverMagic << absolutePaths;
    socket.write(message);
    // This process has no event loop yet and ends right after, so it waits for the bytes here.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(socketWaitMs))
            return false;
    }
    socket.disconnectFromServer();
    return true;
}

void InstanceHandover::listen()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receive(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            receive(socket);
        }
    });
    if (server->listen(socketPath))
        return;
    // No instance answered, so the socket was left behind by one that ended abnormally.
    QLocalServer::removeServer(socketPath);
    server->listen(socketPath);
}

void InstanceHandover::receive(QLocalSocket *socket)
{
    QDataStream in(socket);
    in.setVersion(streamVersion);
    in.startTransaction();
    quint32 magic = 0;
    QStringList paths;
    in >> magic >> paths;
    if (!in.commitTransaction())
        return; // the rest of the message is still on its way
    socket->disconnectFromServer();
    if (magic != handoverMagic)
        return;
    if (!paths.isEmpty())
        emit pathsHandedOver(paths);
    emit activationRequested();
}
