// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What a result that HandBrakeCLI called a success holds, and whether that is whole.
namespace ConversionVerdict {

// What an exit status 0 left behind at the output path.
enum class OutputCheck
{
    Written,
    Missing,
    Empty
};
OutputCheck checkOutputFile(const QString &plainPath);
// The check of a result that HandBrakeCLI called a success: what the result holds, compared with
// its source. HandBrakeCLI's muxer counts the bytes it wrote in the conversion's log; its scan
// (JSON on standard output, read apart from every message) gives each file's duration as a
// player shows it, that of its longest stream.
struct ConversionCheck
{
    enum class Verdict
    {
        Whole,
        // The scan of the result or of its source could not run to its end: the result is
        // kept, unchecked.
        NotChecked,
        // The scan could not read the result (for example, written to a full disk).
        Unreadable,
        // The result holds fewer bytes than HandBrakeCLI's muxer wrote (a full disk).
        Incomplete,
        // The result is shorter than its source by more than allowedShortfall() (the source
        // ends early: an interrupted download, a damaged file).
        CutShort
    };
    Verdict verdict = Verdict::Whole;
    // In seconds; negative when not known.
    double sourceSeconds = -1;
    double outputSeconds = -1;
    // The bytes that the muxer wrote, by its own count, and the size of the result.
    qint64 muxedBytes = 0;
    qint64 resultBytes = 0;
    bool operator==(const ConversionCheck &) const = default;
};
// How much shorter than its source a whole result may be: a second, and a little more for long
// sources, whose streams may end apart.
double allowedShortfall(double sourceSeconds);
// The verdict on a result whose scans both ran: Whole or CutShort.
ConversionCheck::Verdict durationVerdict(double sourceSeconds, double outputSeconds);

} // namespace ConversionVerdict
