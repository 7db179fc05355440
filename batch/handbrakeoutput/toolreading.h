// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What HandBrakeCLI's exit status and output say: how it failed, and what its log and scan
// tell of the result.
namespace HandBrakeOutput {

// The signal that ended the converter: a negative status is the signal that ended the shell
// itself, and 128 + n is how a shell (through it GNU parallel's job log and a worker's report)
// tells that what it ran was killed by signal n (1 to 64). None for any other status.
std::optional<int> signalOfStatus(int exitStatus);
// Whether a second try may cure the failure: the converter was killed by a signal or its output
// names an input/output error. A source that HandBrakeCLI cannot read fails the same way every
// time.
bool mayPassAgain(int exitStatus, const QString &output);
// The line of HandBrakeCLI's output that says what went wrong ("Invalid preset Fast"), cut to
// a readable length; empty when it printed none that the program knows.
QString toolErrorLine(const QString &output);
// Whether a command's output says that it found its disk full.
bool namesFullDisk(const QString &output);
// The bytes that HandBrakeCLI's muxer says it wrote, summed over its tracks.
qint64 muxedBytes(const QString &conversionOutput);
// The duration of the first title in the standard output of HandBrakeCLI's JSON scan, in
// seconds; none when the scan found no title.
std::optional<double> scannedSeconds(const QByteArray &scanOutput);
// The length that the conversion meant to produce, in seconds: the chapters of its range in the
// job description that HandBrakeCLI logs before it converts ("json job:", then the job as JSON),
// each chapter's duration in ticks of a 90 kHz clock. Only a job whose source has this file name
// counts, so that a name that holds a job description of its own cannot pass for one. None when
// the output holds no such job (a converter other than HandBrakeCLI) or its range is not of
// chapters.
std::optional<double> intendedSeconds(const QString &conversionOutput,
                                      const QString &sourceFileName);

} // namespace HandBrakeOutput
