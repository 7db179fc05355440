// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandline.h"

#include "core/shellquoting.h"

#include <QStringList>

// Builds shell command lines for HandBrakeCLI as text; nothing is run here. buildCommand() joins
// the quoted tool words, the preset, the track lists and the two paths, and inFolder(),
// atLowPriority() and withPresetFileSent() wrap a finished command in more shell text. Paths come
// in plain and are quoted once, where they join the line, so a caller must not quote them first.
// No state is kept between calls.
QString toolPrefix(const ToolCommand &tool)
{
    QStringList quoted;
    quoted.reserve(tool.words.size());
    for (const QString &word : tool.words)
        quoted << shellQuoted(word);
    return quoted.join(u' ');
}

QString buildOutputPath(const QString &outputFolder, const QString &sourcePath,
                        const QString &sourceFolder, const QString &extension)
{
    // Just the length of the folder counts, so it must be the true start of the path: "/v/" before
    // "/v/a.b.mkv" leaves "a.b.mkv", which becomes "a.b". The extension has to bring its own dot.
    const QString fileName = sourcePath.mid(sourceFolder.size());
    QStringList pieces = fileName.split(u'.');
    // A name without a dot keeps its whole name; otherwise only the last extension goes.
    if (pieces.size() > 1)
        pieces.removeLast();
    return outputFolder + pieces.join(u'.') + extension;
}

bool isSameFile(const QString &sourcePath, const QString &outputPath)
{
    // Compares text alone: "/v/Film.mkv" and "/v/film.mkv" count as the same file even where the
    // file system tells them apart, while a link to the source does not.
    return sourcePath.compare(outputPath, Qt::CaseInsensitive) == 0;
}

QString quotedPresetName(const QString &presetName)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : presetName) {
        // These four keep a meaning for the shell between double quotes, so the name My $1 becomes
        // "My \$1".
        if (c == u'$' || c == u'`' || c == u'\\' || c == u'"')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

QString presetArguments(const QString &presetName, const PresetFile &presetFile)
{
    if (presetFile.place == PresetFile::Place::None)
        return QStringLiteral(" --preset ") + quotedPresetName(presetName);
    // The sent file is named by a shell variable that must still expand, so it is not passed
    // through shellQuoted().
    const QString file = presetFile.place == PresetFile::Place::ThisComputer
                             ? shellQuoted(presetFile.plainPath)
                             : sentPresetFile();
    // HandBrakeCLI finds an imported preset by -Z and its exact name.
    return QStringLiteral(" --preset-import-file ") + file + QStringLiteral(" -Z ") +
           quotedPresetName(presetName);
}

QString inFolder(const QString &folderPath, const QString &command)
{
    return QStringLiteral("cd ") + shellQuoted(folderPath) + QStringLiteral(" && ") + command;
}

QString atLowPriority(const QString &command)
{
    // The prefix covers one simple command. With a folder change, inFolder() must therefore go
    // outside: wrapped the other way round, it would apply to the cd.
    return QStringLiteral("nice -n 10 ionice -c 3 -t ") + command;
}

QString subtitleFileArguments(const SubtitleFiles &srt, const SubtitleFiles &ssa)
{
    QString arguments;
    const auto add = [&arguments](const QString &option, const QStringList &texts) {
        // An empty list drops its option altogether. Otherwise a.srt and b.srt become the single
        // word a.srt,b.srt.
        if (!texts.isEmpty())
            arguments += u' ' + option + u' ' + shellQuoted(texts.join(u','));
    };
    add(QStringLiteral("--srt-file"), srt.plainPaths);
    add(QStringLiteral("--srt-lang"), srt.languages);
    add(QStringLiteral("--srt-codeset"), srt.codesets);
    add(QStringLiteral("--ssa-file"), ssa.plainPaths);
    add(QStringLiteral("--ssa-lang"), ssa.languages);
    return arguments;
}

QString buildCommand(const ToolCommand &tool, const QString &presetName, bool autoCrop,
                     const QString &sourcePath, const QString &outputPath,
                     const PresetFile &presetFile, const QString &subtitleArguments)
{
    const QString tracks = QStringLiteral("\"1,2,3,4,5,6\"");
    QString command = toolPrefix(tool) + presetArguments(presetName, presetFile) +
                      QStringLiteral(" --audio ") + tracks + QStringLiteral(" --subtitle ") +
                      tracks + subtitleArguments;
    // Zero on all four sides keeps the whole picture; with autoCrop no crop option is given.
    if (!autoCrop)
        command += QStringLiteral(" --crop 0:0:0:0 ");
    command += QStringLiteral(" --no-comb-detect --no-deinterlace --no-decomb ");
    command += QStringLiteral(" -i ") + shellQuoted(sourcePath);
    command += QStringLiteral(" -o ") + shellQuoted(outputPath);
    return command;
}

QString sentPresetFile()
{
    return QStringLiteral("\"$reelbatcher_preset\"");
}

QString withPresetFileSent(const QByteArray &presetFileText, const QString &command)
{
    // The text is compact JSON, without a line end, so quoted it is one word of the line. The
    // command runs in a subshell: however it ends, the file goes.
    const QString text = shellQuoted(QString::fromUtf8(presetFileText));
    // The status is saved before rm, which would overwrite $?: a command that ends with 3 still
    // gives 3 after the cleanup. If mktemp or the write fails, the line exits with 1 and the
    // command never starts.
    return QStringLiteral("reelbatcher_preset=$(mktemp) || exit 1; printf %s ") + text +
           QStringLiteral(" >") + sentPresetFile() + QStringLiteral(" || exit 1; (") + command +
           QStringLiteral("); reelbatcher_status=$?; rm -f ") + sentPresetFile() +
           QStringLiteral("; exit $reelbatcher_status");
}

QString buildScanCommand(const ToolCommand &tool, const QString &plainPath)
{
    QString command = toolPrefix(tool);
    for (const QString &argument : scanArguments(plainPath))
        command += u' ' + shellQuoted(argument);
    return command;
}

QStringList scanArguments(const QString &plainPath)
{
    // The path stays unquoted, since without a shell the quotes would become part of the file
    // name; buildScanCommand() adds them.
    return {QStringLiteral("--scan"), QStringLiteral("--json"), QStringLiteral("--previews"),
            QStringLiteral("2:0"),    QStringLiteral("-i"),     plainPath};
}

QString toolProgramPath(const ToolCommand &tool)
{
    return tool.words.size() == 1 ? tool.words.first() : QString();
}
