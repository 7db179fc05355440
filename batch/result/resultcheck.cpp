// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/resultcheck.h"

#include "batch/handbrakeoutput/toolreading.h"
#include "batch/result/conversioncheck.h"
#include "core/commandline.h"

#include <QFileInfo>

#include <csignal>
#include <sys/prctl.h>

using namespace ConversionVerdict;
using namespace HandBrakeOutput;

namespace {

// What the shell answers when it cannot run the tool at all; a tool started without a shell
// fails to start instead.
constexpr int firstShellFailureStatus = 126;

} // namespace

ResultCheck::ResultCheck(Request checkRequest, QObject *parent)
    : QObject(parent)
    , request(std::move(checkRequest))
{
    timeLimit.setSingleShot(true);
    timeLimit.setInterval(timeLimitMs);
    connect(&timeLimit, &QTimer::timeout, this, [this] {
        // Whatever has not ended by now is not waited for: the result stays unchecked.
        for (Scan *scan : {&resultScan, &sourceScan})
            if (!scan->ended)
                scan->process.kill();
    });
}

void ResultCheck::start()
{
    check.resultBytes = QFileInfo(request.resultPlain).size();
    check.muxedBytes = request.muxedBytes;
    if (check.resultBytes < check.muxedBytes) {
        QMetaObject::invokeMethod(
            this, [this] { conclude(ConversionCheck::Verdict::Incomplete); }, Qt::QueuedConnection);
        return;
    }
    timeLimit.start();
    startScan(resultScan, request.resultPlain);
    if (request.intendedSeconds) {
        // The conversion read its source already: what it meant to produce is the measure,
        // even when the source is gone by now.
        sourceScan.ended = true;
        sourceScan.ran = true;
        sourceScan.seconds = request.intendedSeconds;
    } else {
        startScan(sourceScan, request.sourcePlain);
    }
}

void ResultCheck::startScan(Scan &scan, const QString &plainPath)
{
    scan.process.setStandardInputFile(QProcess::nullDevice());
    scan.process.setStandardErrorFile(QProcess::nullDevice());
    // Killing the scan's process ends the scan, and so does the program's end.
    scan.process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    connect(&scan.process, &QProcess::finished, this, [this, &scan] { scanEnded(scan); });
    connect(&scan.process, &QProcess::errorOccurred, this,
            [this, &scan](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    scanEnded(scan);
            });
    // A scan follows every file: a tool that is one path starts without a shell in between.
    const QString toolPath = toolProgramPath(request.tool);
    if (!toolPath.isEmpty() && !request.lowPriority) {
        scan.process.start(toolPath, scanArguments(plainPath));
        return;
    }
    // exec: the scan is the shell's own process.
    const QString command = buildScanCommand(request.tool, plainPath);
    scan.process.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"),
         QStringLiteral("exec ") + (request.lowPriority ? atLowPriority(command) : command)});
}

void ResultCheck::scanEnded(Scan &scan)
{
    if (scan.ended)
        return;
    scan.ended = true;
    const bool exited = scan.process.error() != QProcess::FailedToStart &&
                        scan.process.exitStatus() == QProcess::NormalExit;
    if (exited) {
        scan.seconds = scannedSeconds(scan.process.readAllStandardOutput());
        // HandBrakeCLI ends with a status of its own on a file it cannot read; the shell's
        // statuses say that the tool never ran.
        scan.ran = scan.seconds || scan.process.exitCode() < firstShellFailureStatus;
    }
    concludeWhenBothEnded();
}

void ResultCheck::concludeWhenBothEnded()
{
    if (!resultScan.ended || !sourceScan.ended)
        return;
    timeLimit.stop();
    check.outputSeconds = resultScan.seconds.value_or(-1);
    check.sourceSeconds = sourceScan.seconds.value_or(-1);
    if (!resultScan.ran)
        conclude(ConversionCheck::Verdict::NotChecked);
    else if (!resultScan.seconds)
        conclude(ConversionCheck::Verdict::Unreadable);
    else if (!sourceScan.seconds)
        // The source cannot be read now (moved, or its disk gone): nothing to compare with.
        conclude(ConversionCheck::Verdict::NotChecked);
    else
        conclude(durationVerdict(check.sourceSeconds, check.outputSeconds));
}

void ResultCheck::conclude(ConversionCheck::Verdict verdict)
{
    if (concluded)
        return;
    concluded = true;
    check.verdict = verdict;
    emit done();
}
