// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Reads HandBrakeCLI's progress lines ("Encoding: task 1 of 2, 45.67 % (… ETA 00h01m02s)") out
// of its output as the pieces arrive. A piece may end anywhere in a line; lines end in CR or LF.
// HandBrakeCLI writes the CR before each progress line, so the newest one is still unended; it
// counts as soon as its percentage is complete.
class EncodeProgressParser
{
public:
    // Takes the next piece of output; true when the percentage or the ETA changed.
    bool feed(QStringView piece);
    // Forgets everything, for the next command.
    void reset();

    // How far the whole file is, 0 to 100; every pass of a multi-pass encode is one share.
    double percent() const { return filePercent; }
    // HandBrakeCLI's estimate for the current pass as it wrote it ("00h01m02s"); empty until
    // it gives one.
    QString eta() const { return etaText; }

private:
    enum class LineState
    {
        Ended,
        // Its estimate may still be on the way, so a missing one keeps the last one.
        Unended
    };
    bool readLine(QStringView line, LineState state);

    QString pendingLine;
    double filePercent = 0;
    QString etaText;
};
