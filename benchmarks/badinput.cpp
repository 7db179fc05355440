// SPDX-License-Identifier: GPL-3.0-or-later
// What careless or hostile input costs the running program: the longest pause of its event loop
// while another process floods the handover socket with a 100 MB message, and reading a preset
// catalogue of 100,000 lines.
// Usage: bench_badinput <folder for the socket>
#include "handover/handovermessage.h"
#include "handover/instancehandover.h"
#include "measure.h"
#include "startup/presetcatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QProcess>
#include <QStringList>
#include <QtEndian>
#include <QTimer>

#include <cstdio>

namespace {

// A whole number of the 1 MiB chunks that flood() sends (100 of them), and at 104857600 small
// enough for the 32-bit length field of the header.
constexpr qint64 floodBytes = 100LL * 1024 * 1024;

// The neighbour: announces 100 MB and sends them as fast as the socket takes them.
int flood(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(30000))
        return 3;
    QByteArray header(HandoverMessage::headerSize, Qt::Uninitialized);
    qToBigEndian(HandoverMessage::magic, header.data());
    qToBigEndian(static_cast<quint32>(floodBytes), header.data() + 4);
    // The header announces the full length before any of the body is sent: magic at offset 0,
    // length at offset 4, both big-endian.
    socket.write(header);
    const QByteArray chunk(1024 * 1024, 'x');
    // A receiver that hangs up early ends the loop too, and the exit status is still 0: being cut
    // off is a valid end of the flood.
    for (qint64 sent = 0; sent < floodBytes && socket.state() == QLocalSocket::ConnectedState;
         sent += chunk.size()) {
        socket.write(chunk);
        // No event loop runs in this process, so the waiting call does the writing. Draining each
        // chunk before queuing the next keeps about 1 MiB buffered here instead of all 100.
        while (socket.bytesToWrite() > 0 && socket.state() == QLocalSocket::ConnectedState)
            socket.waitForBytesWritten(30000);
    }
    return 0;
}

// Result in milliseconds, or -1 when this process did not become the first instance. The sender is
// a second process of this same program, so its work never blocks the loop being measured.
double longestPauseDuringFlood(const QString &socketPath)
{
    InstanceHandover running(socketPath);
    if (running.start({}) != InstanceHandover::Role::First)
        return -1;
    QProcess neighbour;
    neighbour.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--flood"), socketPath});
    QElapsedTimer sinceTick;
    sinceTick.start();
    double longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // The gap includes the timer's own 5 ms, so an idle loop gives about 5, while a handler
        // that blocks for 40 ms gives at least 40.
        longest = qMax(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    tick.start();
    QEventLoop loop;
    // Connecting after start() loses nothing, because the signal is delivered through event
    // processing, which begins with exec().
    QObject::connect(&neighbour, &QProcess::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return longest;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 2 && arguments.first() == QStringLiteral("--flood"))
        return flood(arguments.at(1));
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: %s <folder for the socket>\n", argv[0]);
        return 2;
    }
    Measure::report("handover_flood_longest_pause_ms",
                    longestPauseDuringFlood(arguments.first() + QStringLiteral("/socket")));

    // One category line, then 50,000 pairs of a preset (four spaces) and its description (five).
    QStringList lines{QStringLiteral("Category/")};
    for (int i = 0; i < 50000; ++i)
        lines << QStringLiteral("    Preset %1").arg(i) << QStringLiteral("     description");
    const QString catalogue = lines.join(u'\n');
    qsizetype presets = 0;
    Measure::report("catalogue_100000_lines_ms",
                    Measure::medianMs(
                        5, [] {}, [&] { presets = presetsFromText(catalogue).size(); }));
    // A parse that is fast but drops or invents presets must not pass as a good result, so the
    // count decides the exit status.
    return presets == 50000 ? 0 : 1;
}
