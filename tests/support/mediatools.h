// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Tools for tests that convert real clips.
namespace MediaTools {

// Makes a clip with ffmpeg: a test picture with a tone, in the container that the path's
// extension names. Empty on success, else what went wrong.
QString makeClip(const QString &path, int seconds, const QString &frameSize = "160x120");
// Makes an AVI clip of noise at 640x480, kept at a low bit rate: converted at a high one (the
// preset "Production Max"), its result is about three times its size.
QString makeNoiseClip(const QString &path, int seconds);

// One entry of ffprobe's report on a file (for example "format=format_name").
QString probe(const QString &path, const QString &entry);

// The language of each subtitle track of a file, in order ("und" for a track without one).
QStringList subtitleLanguages(const QString &path);
// The text of a file's subtitle track (from 0) as SubRip.
QString subtitleText(const QString &path, int track);

// One file of the corpus: small files shaped like the ones people have (several audio tracks,
// chapters, variable frame rate, streams of unequal length, ...) and a few broken ones.
struct CorpusFile
{
    QString path;
    // Whether it must convert in every place a batch runs, or be reported as failed.
    bool converts = false;
    QString what;
};

// Makes the corpus in `folder`; the files, or none and `error` set.
QList<CorpusFile> makeCorpus(const QString &folder, QString *error);

} // namespace MediaTools
