#include "core/commandline.h"

#include "core/shellquoting.h"

#include <QStringList>

QString buildOutputPath(const QString &outputFolder, const QString &sourceShellPath,
                        const QString &sourceShellFolder, const QString &extension)
{
    const QString fileName = sourceShellPath.mid(sourceShellFolder.size());
    QStringList pieces = fileName.split(u'.');
    // A name without a dot keeps its whole name; otherwise only the last extension goes.
    if (pieces.size() > 1)
        pieces.removeLast();
    return outputFolder + pieces.join(u'.') + extension;
}

bool isSameFile(const QString &sourceShellPath, const QString &outputPath)
{
    return sourceShellPath.compare(outputPath, Qt::CaseInsensitive) == 0;
}

QString quotedPresetName(const QString &presetName)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : presetName) {
        if (c == u'$' || c == u'`' || c == u'\\' || c == u'"')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

QString buildCommand(const QString &toolPrefix, const QString &presetName, bool autoCrop,
                     const QString &sourceShellPath, const QString &outputPath)
{
    const QString tracks = QStringLiteral("\"1,2,3,4,5,6\"");
    QString command = toolPrefix + QStringLiteral(" --preset ") + quotedPresetName(presetName) +
                      QStringLiteral(" --audio ") + tracks + QStringLiteral(" --subtitle ") +
                      tracks;
    if (!autoCrop)
        command += QStringLiteral(" --crop 0:0:0:0 ");
    command += QStringLiteral(" --no-comb-detect --no-deinterlace --no-decomb ");
    command += QStringLiteral(" -i ") + sourceShellPath;
    // The folder part may come from the preferences file: bring it into the program's own form.
    command += QStringLiteral(" -o ") + shellQuoted(shellUnquoted(outputPath));
    return command;
}

QString buildOutputScanCommand(const QString &toolPrefix, const QString &outputPath)
{
    return toolPrefix + QStringLiteral(" --scan --json --previews 1:0 -i ") +
           shellQuoted(shellUnquoted(outputPath));
}
