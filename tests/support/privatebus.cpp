// SPDX-License-Identifier: GPL-3.0-or-later
#include "privatebus.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace {

// A session bus that anyone of this user may use and own names on, with no folder of services.
constexpr char configuration[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

// Writes a configuration into the temporary folder, starts dbus-daemon with it and blocks until
// the daemon has printed its address. A step that fails sets `failure` and returns early, which
// leaves the address empty. The folder also holds the bus's socket, so it has to outlast the
// daemon.
PrivateBus::PrivateBus()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        failure = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    const QString configFile = folder.filePath(QStringLiteral("bus.conf"));
    QFile config(configFile);
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(QString::fromLatin1(configuration).arg(folder.path()).toUtf8()) < 0) {
        failure = QStringLiteral("the bus's configuration could not be written");
        return;
    }
    // Closing flushes the buffered text, so the daemon finds the whole configuration on disk.
    config.close();
    // Without forking the daemon stays the direct child, which state() and kill() act on.
    daemon.start(program, {QStringLiteral("--config-file=") + configFile,
                           QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    // The daemon prints its address once it listens.
    const QDeadlineTimer deadline(60000);
    // Output may arrive in pieces, so this waits for a complete line, the daemon's exit or the
    // deadline.
    while (!daemon.canReadLine() && daemon.state() != QProcess::NotRunning &&
           !deadline.hasExpired())
        daemon.waitForReadyRead(int(deadline.remainingTime()));
    if (!daemon.canReadLine()) {
        failure = QStringLiteral("dbus-daemon did not start: ") +
                  QString::fromLocal8Bit(daemon.readAllStandardError());
        return;
    }
    busAddress = QString::fromUtf8(daemon.readLine().trimmed());
}

PrivateBus::~PrivateBus()
{
    daemon.kill();
    // The members, and the folder with them, are destroyed after this body, when the daemon is
    // gone.
    daemon.waitForFinished();
}
