// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Whether the place of the handover socket belongs to this user alone. Another account that
// could make the folder or the socket first would otherwise receive every later start's paths.
namespace SocketPlace {

// Why the folder of the socket, or what stands at the socket's path, is not this user's alone:
// the folder must be a real folder (not a link) owned by this user that nobody else may write
// in, and anything at the socket's path must be owned by this user. Empty when all is well.
QString problem(const QString &socketPath);

// The user id of the process at the other end of a connected local socket.
std::optional<uint> peerUserId(qintptr socketDescriptor);

// Makes the socket's folder, for this user only, when it does not exist yet.
void makeFolder(const QString &socketPath);

} // namespace SocketPlace
