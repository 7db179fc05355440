// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediatools.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace MediaTools {

// Both streams come from ffmpeg's own generators (lavfi), so no source file is needed: 4 seconds
// give 60 pictures at 15 a second and a tone of 440 Hz. ffmpeg is not told to overwrite, so the
// path should name a file that does not exist yet.
QString makeClip(const QString &path, int seconds, const QString &frameSize)
{
    const QString duration = QString::number(seconds);
    // WebM takes only its own codecs; every other container here takes MPEG-4 and AAC.
    const bool webm = path.endsWith(QStringLiteral(".webm"), Qt::CaseInsensitive);
    const QString videoCodec = webm ? QStringLiteral("libvpx") : QStringLiteral("mpeg4");
    const QString audioCodec = webm ? QStringLiteral("libopus") : QStringLiteral("aac");
    QProcess ffmpeg;
    // ffmpeg writes its errors to standard error; merged, they are part of what readAll() returns
    // below.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                  "testsrc=size=" + frameSize + ":rate=15:duration=" + duration, "-f", "lavfi",
                  "-i", "sine=frequency=440:duration=" + duration, "-c:v", videoCodec, "-c:a",
                  audioCodec, "-shortest", path});
    // False also when ffmpeg could not be started or takes over two minutes. The fixed prefix
    // keeps the result from being empty, which would mean success, even if ffmpeg said nothing.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return "ffmpeg failed: " + QString::fromUtf8(ffmpeg.readAll());
    return {};
}

// The noise changes with every picture, so there is little for a codec to save between them.
// Quantiser 31, the coarsest for MPEG-4, is what keeps this source small nonetheless.
QString makeNoiseClip(const QString &path, int seconds)
{
    const QString duration = QString::number(seconds);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                  "color=c=gray:s=640x480:r=25:d=" + duration + ",noise=alls=100:allf=t+u", "-f",
                  "lavfi", "-i", "sine=frequency=440:duration=" + duration, "-c:v", "mpeg4", "-q:v",
                  "31", "-c:a", "aac", "-shortest", path});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return "ffmpeg failed: " + QString::fromUtf8(ffmpeg.readAll());
    return {};
}

// Prints bare values without section marks or key names: "format=format_name" gives just "avi" for
// an AVI file. A failure comes back as a text in angle brackets, which shows up in a test's
// comparison.
QString probe(const QString &path, const QString &entry)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", entry, "-of",
                                              "default=noprint_wrappers=1:nokey=1", path});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return QStringLiteral("<ffprobe failed>");
    return QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
}

QStringList subtitleLanguages(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"),
                  {"-v", "error", "-select_streams", "s", "-show_entries",
                   "stream=index:stream_tags=language", "-of", "csv=p=0", path});
    if (!ffprobe.waitForFinished(30000) || ffprobe.exitCode() != 0)
        return {QStringLiteral("<ffprobe failed>")};
    // "index,language" or "index" a line.
    QStringList languages;
    // Without subtitle tracks the report is empty, and skipping empty parts then gives an empty
    // list instead of one nameless track.
    const QString report = QString::fromUtf8(ffprobe.readAllStandardOutput()).trimmed();
    for (const QString &line : report.split(u'\n', Qt::SkipEmptyParts))
        languages << line.section(u',', 1, 1).trimmed();
    // A line "2,eng" has given "eng", a line "3" an empty text. That is filled in and not dropped,
    // so that a place in the list stays the track number subtitleText() takes.
    for (QString &language : languages)
        if (language.isEmpty())
            language = QStringLiteral("und");
    return languages;
}

// "0:s:N" counts among the subtitle streams only: after one video and one audio stream, track 1 is
// the file's stream 3. Standard error stays apart, so no message mixes with the text.
QString subtitleText(const QString &path, int track)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-i", path, "-map",
                                            "0:s:" + QString::number(track), "-f", "srt", "-"});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0)
        return QStringLiteral("<ffmpeg failed>");
    return QString::fromUtf8(ffmpeg.readAllStandardOutput());
}

// The script makes the clips and a table of them, and the table is then read back. `error` must
// point to a string; it is left untouched on success.
QList<CorpusFile> makeCorpus(const QString &folder, QString *error)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(REELBATCHER_MAKE_CORPUS_SCRIPT), {folder});
    if (!script.waitForFinished(600000) || script.exitStatus() != QProcess::NormalExit ||
        script.exitCode() != 0) {
        *error = "the corpus could not be made: " + QString::fromUtf8(script.readAll());
        return {};
    }
    QFile table(QDir(folder).filePath(QStringLiteral("corpus.tsv")));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = table.errorString();
        return {};
    }
    // "file<TAB>expected<TAB>what", after a line of headings.
    QList<CorpusFile> files;
    // Trimmed first, since the final line feed would otherwise give an empty last line, which the
    // check below rejects.
    const QList<QByteArray> lines = table.readAll().trimmed().split('\n');
    for (const QByteArray &line : lines.mid(1)) {
        const QStringList fields = QString::fromUtf8(line).split(u'\t');
        // One bad line gives up the whole corpus. A misspelt "convert" would otherwise count as a
        // file that is expected to fail.
        if (fields.size() != 3 || (fields.at(1) != u"converts" && fields.at(1) != u"fails")) {
            *error = "corpus.tsv has a line of an unknown form: " + QString::fromUtf8(line);
            return {};
        }
        // A line "a.mkv", "fails", "cut short" gives the path of a.mkv in the folder, converts
        // false and the description "cut short".
        files.append(
            {QDir(folder).filePath(fields.at(0)), fields.at(1) == u"converts", fields.at(2)});
    }
    // Also reached when the table is empty or has only its headings.
    if (files.isEmpty())
        *error = QStringLiteral("corpus.tsv lists no file");
    return files;
}

} // namespace MediaTools
