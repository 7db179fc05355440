// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// The message that a later start sends to the running program: a header (a magic number and the
// length of the body, both 32-bit big-endian) and the body, the paths in UTF-8, each ended by a
// NUL byte, which no path can hold.
namespace HandoverMessage {

inline constexpr quint32 magic = 0x52424832; // "RBH2"
inline constexpr qsizetype headerSize = 8;
// What the running program answers once it has taken a message's paths in: only then may the
// later start end.
inline constexpr char acknowledgement[] = "RBOK";
inline constexpr qsizetype acknowledgementSize = sizeof(acknowledgement) - 1;

// The message for these paths. Paths past maxBodyBytes are left out: a receiver would refuse
// the whole message.
QByteArray encode(const QStringList &paths, qint64 maxBodyBytes);

} // namespace HandoverMessage

// Takes a message in as its pieces arrive, each byte looked at once: a message that comes a
// byte at a time costs no more than one that comes whole. A header with another magic number or
// a body longer than the limit refuses the message at once, before its body is read.
class HandoverMessageReader
{
public:
    enum class State
    {
        Incomplete,
        Complete,
        Refused
    };

    explicit HandoverMessageReader(qint64 maxBodyBytes);

    State feed(const QByteArray &piece);
    State state() const { return current; }
    // The paths of a complete message.
    QStringList paths() const;

private:
    qint64 maxBody;
    QByteArray header;
    qint64 bodyLength = -1;
    QByteArray body;
    State current = State::Incomplete;
};
