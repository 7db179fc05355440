// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// One file under way in a run that converts several at once.
struct JobProgress
{
    enum class State
    {
        // Its converter runs, but has not yet told how far it is.
        Started,
        // Its converter told how far it is.
        Converting
    };

    // The file's plain path.
    QString displayPath;
    State state = State::Started;
    // How far it is, 0 to 100, and HandBrakeCLI's estimate ("00h01m02s"), once it converts.
    double percent = 0;
    QString eta{};

    // "name.avi: 45.7 %, about 00h01m02s left", or "name.avi: started" before its converter
    // tells how far it is.
    QString line() const;

    bool operator==(const JobProgress &) const = default;
};

// Where a batch run stands, for the window that the user watches during the run.
struct BatchProgress
{
    // The current file's place among the files that this run converts, counted from 1.
    int fileNumber = 0;
    int fileCount = 0;
    // The current file's plain path.
    QString displayPath;
    // How far the current file is, 0 to 100, and HandBrakeCLI's estimate ("00h01m02s").
    double filePercent = 0;
    QString eta;
    // The estimate for the whole batch, in HandBrakeCLI's form; empty until one can be made.
    QString batchEta;
    // Whether the place can hold its conversions (only this computer's), and whether it does.
    bool pauseOffered = false;
    bool paused = false;
    // Why the run holds until a folder is back or a disk has room; empty while it converts.
    QString waitText{};
    // Every file under way, in the order they started, where several convert at once; empty
    // where one file converts at a time.
    QList<JobProgress> jobsUnderWay{};

    // The files taken up that are no longer under way.
    int filesEnded() const;
    // How far the whole run is, 0 to 100: the files that ended and the share of each one under
    // way.
    double batchPercent() const;
    // "File 2 of 5: /path/name.avi"
    QString fileLine() const;
    // "45.7 %, about 00h01m02s left" or, before an estimate, "45.7 %"
    QString percentLine() const;
    // The same for the whole batch: "62.5 %, about 00h12m40s left".
    QString batchPercentLine() const;
    // "Still 3 files left to convert." or "Only 1 file left to convert." for the files still to
    // convert, those under way included; empty when none is left.
    QString remainingLine() const;

    bool operator==(const BatchProgress &) const = default;
};

Q_DECLARE_METATYPE(BatchProgress)

// What a run knows of its own pace, in seconds of converting (time paused does not count).
struct BatchPace
{
    // The files converted so far, and the converting time until the last of them ended.
    int convertedFiles = 0;
    double secondsUntilLastConverted = 0;
    // The current file: how far it is (0 to 100) and since when it converts.
    double currentPercent = 0;
    double currentSeconds = 0;
    // The files still to convert after the current one.
    int filesAfterCurrent = 0;
};

// The time that the rest of the batch takes: the current file's rest from its own pace, and
// each later file at the pace of the converted ones (at the current file's while none is).
// None while neither pace is known.
std::optional<double> batchSecondsLeft(const BatchPace &pace);

// A duration in HandBrakeCLI's form, "00h01m02s", rounded up to whole seconds.
QString durationText(double seconds);
