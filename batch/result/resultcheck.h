// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/result/conversioncheck.h"
#include "core/toolcommand.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <optional>

// Checks one result that HandBrakeCLI called a success, by what it holds compared with its
// source: the bytes that the muxer wrote must all be there, and HandBrakeCLI's scan of the
// result must find it no shorter than the length that the conversion meant to produce, as its
// job description says. Only a conversion without one has its source scanned as well, side by
// side on this computer. Each scan's JSON is read from its own standard output; its messages go
// elsewhere. A scan that cannot start, is killed or outlasts the time limit leaves the result
// unchecked, never failed.
class ResultCheck : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        // HandBrakeCLI as the batch runs it.
        ToolCommand tool;
        QString resultPlain;
        QString sourcePlain;
        // What the conversion's log says that the muxer wrote.
        qint64 muxedBytes = 0;
        bool lowPriority = false;
        // What the conversion's job description says the result should last; none when the
        // source must be scanned for it.
        std::optional<double> intendedSeconds;
    };

    static constexpr int timeLimitMs = 5 * 60 * 1000;

    explicit ResultCheck(Request request, QObject *parent = nullptr);

    // done() follows, never before this returns.
    void start();
    const ConversionVerdict::ConversionCheck &outcome() const { return check; }

signals:
    void done();

private:
    // What one scan found.
    struct Scan
    {
        QProcess process;
        bool ended = false;
        // Ran to its end and reported its findings, or exited as HandBrakeCLI does on a file
        // that it cannot read.
        bool ran = false;
        std::optional<double> seconds;
    };

    void startScan(Scan &scan, const QString &plainPath);
    void scanEnded(Scan &scan);
    void concludeWhenBothEnded();
    void conclude(ConversionVerdict::ConversionCheck::Verdict verdict);

    const Request request;
    ConversionVerdict::ConversionCheck check;
    Scan resultScan;
    Scan sourceScan;
    QTimer timeLimit;
    bool concluded = false;
};
