// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover/handovermessage.h"

#include <QtEndian>

namespace HandoverMessage {

// Packs paths into one length-prefixed message and takes it apart again from pieces of any size.
// feed() fills the header, then the body up to the announced length; once the state is Complete or
// Refused, further pieces change nothing.
QByteArray encode(const QStringList &paths, qint64 maxBodyBytes)
{
    QByteArray body;
    for (const QString &path : paths) {
        const QByteArray encoded = path.toUtf8() + '\0';
        // The first path that does not fit ends the list, even if a later one would: with a limit
        // of 10, /abc takes 5 bytes and /abcdef needs 8, so a following /d is dropped too.
        if (body.size() + encoded.size() > maxBodyBytes)
            break;
        body += encoded;
    }
    QByteArray message(headerSize, Qt::Uninitialized);
    qToBigEndian(magic, message.data());
    qToBigEndian(static_cast<quint32>(body.size()), message.data() + 4);
    return message + body;
}

} // namespace HandoverMessage

HandoverMessageReader::HandoverMessageReader(qint64 maxBodyBytes)
    : maxBody(maxBodyBytes)
{}

HandoverMessageReader::State HandoverMessageReader::feed(const QByteArray &piece)
{
    if (current != State::Incomplete)
        return current;
    qsizetype used = 0;
    if (bodyLength < 0) {
        // With 3 header bytes held, a piece of 12 gives 5 to the header and 7 to the body.
        used = qMin(piece.size(), HandoverMessage::headerSize - header.size());
        header += piece.left(used);
        if (header.size() < HandoverMessage::headerSize)
            return current;
        const quint32 length = qFromBigEndian<quint32>(header.constData() + 4);
        if (qFromBigEndian<quint32>(header.constData()) != HandoverMessage::magic ||
            length > maxBody) {
            current = State::Refused;
            return current;
        }
        bodyLength = length;
        body.reserve(bodyLength);
    }
    // Bytes after the body are not part of any message.
    body += piece.mid(used, bodyLength - body.size());
    // A length of 0 completes with the header alone.
    if (body.size() == bodyLength)
        current = State::Complete;
    return current;
}

QStringList HandoverMessageReader::paths() const
{
    QStringList paths;
    if (current != State::Complete)
        return paths;
    qsizetype start = 0;
    // Bytes after the last NUL are left out.
    for (qsizetype end; (end = body.indexOf('\0', start)) >= 0; start = end + 1)
        paths += QString::fromUtf8(body.constData() + start, end - start);
    return paths;
}
