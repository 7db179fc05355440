// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediatools.h"

#include <QProcess>

namespace MediaTools {

QString makeClip(const QString &path, int seconds, const QString &frameSize)
{
    const QString duration = QString::number(seconds);
    // WebM takes only its own codecs; every other container here takes MPEG-4 and AAC.
    const bool webm = path.endsWith(QStringLiteral(".webm"), Qt::CaseInsensitive);
    const QString videoCodec = webm ? QStringLiteral("libvpx") : QStringLiteral("mpeg4");
    const QString audioCodec = webm ? QStringLiteral("libopus") : QStringLiteral("aac");
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                  "testsrc=size=" + frameSize + ":rate=15:duration=" + duration, "-f", "lavfi",
                  "-i", "sine=frequency=440:duration=" + duration, "-c:v", videoCodec, "-c:a",
                  audioCodec, "-shortest", path});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return "ffmpeg failed: " + QString::fromUtf8(ffmpeg.readAll());
    return {};
}

QString probe(const QString &path, const QString &entry)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", entry, "-of",
                                              "default=noprint_wrappers=1:nokey=1", path});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return QStringLiteral("<ffprobe failed>");
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

} // namespace MediaTools
