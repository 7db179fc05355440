// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover/socketplace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SocketPlace {

// Judges the socket's place by owner and mode bits on disk, and the program at the other end by
// the credentials the kernel keeps for the connection. An empty text from problem() means the
// place may be used. The checks only read; makeFolder() alone changes the disk.
QString problem(const QString &socketPath)
{
    const QString folder = QFileInfo(socketPath).path();
    struct stat info;
    // lstat does not follow links, so a link fails the folder test even when its target is a
    // proper folder.
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QCoreApplication::translate("InstanceHandover", "%1 is not a folder.").arg(folder);
    // Mode 0755 passes, since others may only read; 0775 does not.
    if (info.st_uid != ::getuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QCoreApplication::translate("InstanceHandover",
                                           "The folder %1 belongs to another user or others may "
                                           "write in it.")
            .arg(folder);
    // Nothing at the path yet makes lstat fail, which is accepted.
    if (::lstat(QFile::encodeName(socketPath).constData(), &info) == 0 && info.st_uid != ::getuid())
        return QCoreApplication::translate("InstanceHandover", "%1 belongs to another user.")
            .arg(socketPath);
    return {};
}

std::optional<uint> peerUserId(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    // An empty optional differs from every user id, so a caller comparing with != treats a failed
    // query as another user.
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials,
                     &size) != 0)
        return std::nullopt;
    return credentials.uid;
}

void makeFolder(const QString &socketPath)
{
    // An existing folder stays as it is; problem() then tells whether it may be used.
    ::mkdir(QFile::encodeName(QFileInfo(socketPath).path()).constData(), 0700);
}

} // namespace SocketPlace
