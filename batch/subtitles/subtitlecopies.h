// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/subtitles/subtitlesbeside.h"

#include <QList>
#include <QString>
#include <QStringList>

// The subtitle files that one conversion takes, as it starts.
struct TakenSubtitles
{
    // The copies in the work folder, in the order that the options name them.
    QStringList copies;
    // The options that name the copies in the work folder, and on a worker that got them sent
    // beside the source.
    QString arguments;
    QString workerArguments;
    // A line for each file left out, with why.
    QString report;
};

// Takes the subtitle files found beside a source as its conversion starts: each one is read
// again as it is now, without following a link at its name and without waiting on anything but
// a regular file, and copied into the conversion's work folder under a plain name of the
// program's own. HandBrakeCLI reads those copies, and other computers get them sent, so what a
// conversion takes is what was checked here, whatever takes the file's place meanwhile. A file
// that is no regular file, is larger than the bound or holds no subtitle text is left out, and
// the conversion goes on without it.
namespace SubtitleCopies {

// Far more than a film's subtitles take; a larger file is left out.
constexpr qint64 maxSubtitleBytes = 16 * 1024 * 1024;

// The copies for the work path `workPlain`, and the report lines name the source by
// `displayPath`.
TakenSubtitles take(const QList<SubtitleBeside> &subtitles, const QString &workPlain,
                    const QString &displayPath);

} // namespace SubtitleCopies
