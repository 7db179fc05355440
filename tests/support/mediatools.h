// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Tools for tests that convert real clips.
namespace MediaTools {

// Makes a clip with ffmpeg: a test picture with a tone, in the container that the path's
// extension names. Empty on success, else what went wrong.
QString makeClip(const QString &path, int seconds, const QString &frameSize = "160x120");

// One entry of ffprobe's report on a file (for example "format=format_name").
QString probe(const QString &path, const QString &entry);

} // namespace MediaTools
