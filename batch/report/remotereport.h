// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/loginfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The report's lines about GNU parallel and the computers that the files ran on.
namespace BatchReport {

// Failures of GNU parallel and of the way to other computers.
QString parallelMissingReport();
QString parallelFailureReport(const QString &reason);
QString jobLostReport(const QString &displayPath, const QString &parallelOutput);
QString toolMissingReport(const QString &tool, const QString &package);
QString loginFileReport(const QString &loginFile, const QString &reason);
QString noLoginReport(const QString &loginFile, const QList<UnreachableHost> &refusedLines);
QString noComputerReport(const QString &loginFile, const QList<UnreachableHost> &hosts,
                         const QStringList &displayPaths);
QString someComputersDownReport(const QList<UnreachableHost> &hosts);
QString hostLine(const QString &host);
// A job whose computer stopped answering while it ran there: "the connection to <host> was
// lost", as the reason of a try, and the report of a file whose last try it ended.
QString lostWorkerReason(const QString &host);
QString lostWorkerReport(const QString &displayPath, const QString &host, const QString &output);
// What a worker's failed job says about a preset of the user's own sent with the batch: that
// the worker's HandBrakeCLI does not have it or lacks its encoder; empty when it says neither.
QString sentPresetReport(const QString &host, const QString &presetName, const QString &encoder,
                         const QString &output);

} // namespace BatchReport
