// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/subtitles/subtitlecopies.h"

#include "batch/remote/parallelinvocation.h"
#include "batch/report/filereport.h"
#include "batch/result/workfolders.h"
#include "core/commandline.h"
#include "core/regularfile.h"

#include <QFile>
#include <QFileInfo>

namespace SubtitleCopies {

// Reads each subtitle file, checks its text, writes it into the work folder and builds two sets of
// options, one for the work folder and one for a worker. The bytes checked are the bytes written,
// since the source file is read just once here. A file that fails at any step adds a report line
// and the loop goes on.
TakenSubtitles take(const QList<SubtitleBeside> &subtitles, const QString &workPlain,
                    const QString &displayPath)
{
    // Numbered for the whole process, so that no two copies of its runs share a name. A result's
    // name ends in the chosen extension, never in a subtitle's.
    static quint64 copyNumber = 0;
    const QString workFolder = QFileInfo(workPlain).path();
    TakenSubtitles taken;
    SubtitleFiles srt;
    SubtitleFiles ssa;
    SubtitleFiles srtOnWorker;
    SubtitleFiles ssaOnWorker;
    for (const SubtitleBeside &subtitle : subtitles) {
        // For the report only: the file is read by its bytes.
        const QString path = QFile::decodeName(subtitle.path);
        const auto leaveOut = [&taken, &displayPath, &path](const QString &reason) {
            taken.report += BatchReport::subtitleLeftOutReport(displayPath, path, reason);
        };
        QString reason;
        const std::optional<QByteArray> content =
            readWholeFileAt(subtitle.path, maxSubtitleBytes, &reason);
        if (!content) {
            leaveOut(reason);
            continue;
        }
        if (!SubtitlesBeside::isSubtitleText(subtitle.format, content)) {
            leaveOut(BatchReport::notSubtitleTextReason());
            continue;
        }
        const bool isSrt = subtitle.format == SubtitleBeside::Format::Srt;
        // The number is used up even when the copy then fails, so no later copy tries that name
        // again.
        const QString name = QStringLiteral("subtitle-") + QString::number(++copyNumber) +
                             (isSrt ? QStringLiteral(".srt") : QStringLiteral(".ass"));
        const QString copy = workFolder + u'/' + name;
        if (const QString error = WorkFolders::makeFile(copy, *content); !error.isEmpty()) {
            leaveOut(error);
            continue;
        }
        // The lists grow only once the copy exists, so a file left out shifts nothing in them.
        taken.copies << copy;
        SubtitleFiles &files = isSrt ? srt : ssa;
        SubtitleFiles &onWorker = isSrt ? srtOnWorker : ssaOnWorker;
        files.plainPaths << name;
        onWorker.plainPaths << ParallelInvocation::workerSubtitlePath(copy);
        // The list of languages may be shorter than that of paths, and languages go to the first
        // files. This pairs rightly only while files with a language come first, as
        // SubtitlesBeside::of() sorts them: "fre", "ger" and none give two languages for three
        // files.
        if (!subtitle.language.isEmpty()) {
            files.languages << subtitle.language;
            onWorker.languages << subtitle.language;
        }
        // Unlike the languages, each SubRip file adds a codeset, so these lists keep the length of
        // their paths.
        if (isSrt) {
            const QString codeset = SubtitlesBeside::codesetOf(content);
            files.codesets << codeset;
            onWorker.codesets << codeset;
        }
    }
    taken.arguments = subtitleFileArguments(srt, ssa);
    taken.workerArguments = subtitleFileArguments(srtOnWorker, ssaOnWorker);
    return taken;
}

} // namespace SubtitleCopies
