// SPDX-License-Identifier: GPL-3.0-or-later
// A later start of the program in miniature: hands its arguments to the instance that listens
// on the socket given first, or says that none did.
// Usage: handoverhelper [--answer-wait <ms>] <socket> [paths...]
//
// With --flood <socket> <megabytes> it is a careless neighbour instead: it announces a message
// of that size and sends its bytes as fast as the socket takes them, then says whether the
// receiver let them all in ("taken") or closed the connection first ("refused").
#include "handover/handovermessage.h"
#include "handover/instancehandover.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QtEndian>

#include <cstdio>

namespace {

int flood(const QString &socketPath, qint64 megabytes)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(30000))
        return 3;
    const qint64 size = megabytes * 1024 * 1024;
    QByteArray header(HandoverMessage::headerSize, Qt::Uninitialized);
    qToBigEndian(HandoverMessage::magic, header.data());
    qToBigEndian(static_cast<quint32>(size), header.data() + 4);
    socket.write(header);
    const QByteArray chunk(1024 * 1024, 'x');
    for (qint64 sent = 0; sent < size; sent += chunk.size()) {
        if (socket.write(chunk) < 0)
            break;
        while (socket.bytesToWrite() > 0 && socket.state() == QLocalSocket::ConnectedState)
            socket.waitForBytesWritten(30000);
        if (socket.state() != QLocalSocket::ConnectedState)
            break;
    }
    const bool taken = socket.state() == QLocalSocket::ConnectedState;
    std::puts(taken ? "taken" : "refused");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments.first() == QStringLiteral("--flood"))
        return flood(arguments.at(1), arguments.at(2).toLongLong());
    InstanceHandover::Limits limits;
    if (arguments.size() >= 2 && arguments.first() == QStringLiteral("--answer-wait")) {
        arguments.removeFirst();
        limits.answerWaitMs = arguments.takeFirst().toInt();
    }
    if (arguments.isEmpty())
        return 2;
    InstanceHandover handover(arguments.takeFirst(), limits);
    const auto role =
        handover.start(InstanceHandover::absolutePaths(arguments, QDir::currentPath()));
    std::puts(role == InstanceHandover::Role::HandedOver ? "handed over"
              : role == InstanceHandover::Role::First    ? "first"
                                                         : "alone");
    return 0;
}
