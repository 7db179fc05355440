#pragma once

#include <QMetaType>
#include <QString>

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

    // How far the whole run is, 0 to 100: the files before this one and this one's share.
    double batchPercent() const;
    // "File 2 of 5: /path/name.avi"
    QString fileLine() const;
    // "45.7 %, about 00h01m02s left" or, before an estimate, "45.7 %"
    QString percentLine() const;
    // "Still 3 files left to convert." or "Only 1 file left to convert." for the files still to
    // convert, this one included; empty when none is left.
    QString remainingLine() const;

    bool operator==(const BatchProgress &) const = default;
};

Q_DECLARE_METATYPE(BatchProgress)
