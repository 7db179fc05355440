// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/result/conversioncheck.h"
#include "core/regularfile.h"

#include <QString>

// The report's lines about one file: why it was not converted, or what became of it.
namespace BatchReport {

// Every failed or refused file's lines begin with one line that names the file and the reason;
// its details (HandBrakeCLI's output) follow.
QString noFolderReport();
QString sameFileReport(const QString &displayPath);
// "'<file>': Error <status>", with HandBrakeCLI's own error line when it printed one.
QString failureReport(const QString &displayPath, int exitStatus, const QString &output);
// "Error <status>", with HandBrakeCLI's error line when it printed one; for a converter killed
// by a signal, "killed by signal 9 (SIGKILL)".
QString failureReason(int exitStatus, const QString &output);
// "'<file>': tried again (try 2) after: <reason>."
QString triedAgainReport(const QString &displayPath, int nextTry, const QString &reason);
QString outputCollisionReport(const QString &displayPath, const QString &outputPath);
QString outputCollisionReason();
// The result of a source takes another name, as another file of the batch has its output.
QString outputRenamedReport(const QString &displayPath, const QString &namePlain,
                            const QString &sharedPlain);
QString outputIsSourceReport(const QString &displayPath, const QString &outputPath);
QString outputIsSourceReason();
// A source that is a named pipe, a socket or a device: HandBrakeCLI would wait on it forever.
QString notAFileReport(const QString &displayPath, FileKind kind);
// A subtitle file beside the source that its conversion goes on without, and why.
QString subtitleLeftOutReport(const QString &displayPath, const QString &subtitlePath,
                              const QString &reason);
// Why a subtitle file is left out whose content is no subtitle of its format.
QString notSubtitleTextReason();
QString outputFolderReport(const QString &displayPath, const QString &folderPath);
// A file whose result is more than its output's disk can hold: "'<file>': not converted: needs
// more room than the disk has: 80 MB written, 74 MiB in all.", then the command's output.
QString tooBigForDiskReport(const QString &displayPath, qint64 writtenBytes, qint64 diskBytes,
                            const QString &output);
// The output path held a file before the run, and the user keeps existing files.
QString skippedReport(const QString &displayPath, const QString &outputPath);
// A folder of the file, its source's or its output's, was deleted.
QString folderDeletedReport(const QString &displayPath, const QString &folder);
// The checked result could not be moved to its final name.
QString placingFailedReport(const QString &displayPath, const QString &outputPath,
                            const QString &reason);
QString missingOutputReport(const QString &displayPath, ConversionVerdict::OutputCheck check,
                            const QString &output);
// The report line of a result that failed the check; empty for a whole or unchecked one.
QString conversionCheckReport(const QString &displayPath,
                              const ConversionVerdict::ConversionCheck &check);
// The report line of a result that was kept without its check.
QString notCheckedReport(const QString &displayPath);
// The report line of a checked result whose source was to go to the trash, but stays.
QString sourceKeptReport(const QString &displayPath);
// The same when the file at the source's path is no longer the one that was converted.
QString sourceChangedReport(const QString &displayPath);

} // namespace BatchReport
