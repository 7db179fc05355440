// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/toolpresets.h"

#include "core/regularfile.h"
#include "startup/presetcatalogue.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>

namespace {

// A missing key or a value that is no array gives an empty list; an entry that is no string
// becomes an empty one.
QStringList stringsOf(const QJsonValue &value)
{
    QStringList strings;
    for (const QJsonValue &entry : value.toArray())
        strings.append(entry.toString());
    return strings;
}

// The word stands alone: neither neighbour is a letter or digit of ASCII or a dot ("H.265" in
// "H.265 MKV", not "AV1" in "AV10"). Looked for by hand, as the start judges every preset with
// each word and a pattern made for each would cost more than the window's first paint.
bool nameHasWord(const QString &name, const QString &word)
{
    const auto joins = [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'.';
    };
    for (qsizetype at = name.indexOf(word); at >= 0; at = name.indexOf(word, at + 1)) {
        const qsizetype after = at + word.size();
        if ((at == 0 || !joins(name.at(at - 1))) &&
            (after == name.size() || !joins(name.at(after))))
            return true;
    }
    return false;
}

} // namespace

QString toolVersion(const QString &versionOutput)
{
    // The multiline option lets the version stand on any line, even after log lines. The result
    // keeps the word "HandBrake" and ends before the next blank; without a match it is empty.
    static const QRegularExpression versionLine(QStringLiteral("^HandBrake \\d\\S*"),
                                                QRegularExpression::MultilineOption);
    return versionLine.match(versionOutput).captured();
}

QStringList presetsFromToolList(const QString &presetListOutput)
{
    // Log lines begin with a time in brackets; one may end in "/" like a category.
    QStringList lines;
    for (const QString &line : presetListOutput.split(u'\n')) {
        // Only a bracket in the first column drops a line; an indented preset name that begins
        // with one stays.
        if (!line.startsWith(u'['))
            lines.append(line);
    }
    return presetsFromText(lines.join(u'\n'));
}

QStringList videoEncodersFromHelp(const QString &helpOutput)
{
    QStringList encoders;
    bool inList = false;
    for (const QString &line : helpOutput.split(u'\n')) {
        const QString trimmed = line.trimmed();
        // The blank before "<" keeps an option such as "--encoder-preset <" from opening the list.
        // The option's own line is not added.
        if (line.contains(QLatin1String("--encoder <"))) {
            inList = true;
        } else if (inList) {
            // The list ends at the next option or at a line that is not one word.
            if (trimmed.isEmpty() || trimmed.startsWith(u'-') || trimmed.contains(u' '))
                break;
            encoders.append(trimmed);
        }
    }
    return encoders;
}

bool encoderAvailable(const QString &videoEncoder, const QStringList &videoEncoders)
{
    return videoEncoders.contains(videoEncoder, Qt::CaseInsensitive);
}

// The name is searched for a hardware family and a video format. "H.265 NVENC 1080p" gives
// "nvenc_" and "265", which "nvenc_h265" satisfies.
bool builtInPresetRuns(const QString &presetName, const QStringList &videoEncoders)
{
    static const QList<std::pair<QString, QString>> families{{"NVENC", "nvenc_"},
                                                             {"QSV", "qsv_"},
                                                             {"VCN", "vce_"},
                                                             {"MF", "mf_"},
                                                             {"VideoToolbox", "vt_"}};
    static const QList<std::pair<QString, QString>> formats{
        {"AV1", "av1"}, {"HEVC", "265"}, {"H.265", "265"}, {"H.264", "264"}, {"VP9", "vp9"}};
    QString family;
    // The loop does not stop at a match, so with several family words in a name the last one in
    // the table counts; the formats below work the same way.
    for (const auto &[word, prefix] : families) {
        if (nameHasWord(presetName, word))
            family = prefix;
    }
    QString format;
    for (const auto &[word, part] : formats) {
        if (nameHasWord(presetName, word))
            format = part;
    }
    // A name such as "Fast 1080p30" tells nothing about its encoder, so the preset is offered.
    if (family.isEmpty() && format.isEmpty())
        return true;
    // One encoder must meet both conditions: "nvenc_h264" and "x265" together do not make an
    // "H.265 NVENC" preset run. A condition that the name did not set is skipped.
    return std::any_of(videoEncoders.cbegin(), videoEncoders.cend(), [&](const QString &e) {
        const QString encoder = e.toLower();
        return (family.isEmpty() || encoder.startsWith(family)) &&
               (format.isEmpty() || encoder.contains(format));
    });
}

QString toolFactsFile(const QString &cacheFolder, const QString &toolPrefix, const QString &version)
{
    // The encoders depend on the hardware as well: one file per tool, version and computer.
    const QByteArray key =
        (toolPrefix + u'\n' + version + u'\n' + QSysInfo::machineHostName() + u'\n').toUtf8() +
        QSysInfo::machineUniqueId();
    // The hash turns a prefix with slashes and blanks into a plain file name. The line feeds in
    // the key keep its parts apart, so that text moved from one part to the next gives another
    // key.
    return QDir(cacheFolder)
        .filePath(
            QStringLiteral("handbrake-") +
            QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex()) +
            QStringLiteral(".json"));
}

std::optional<ToolPresetFacts> readToolFacts(const QString &filePath)
{
    // The cache holds one catalogue; anything much bigger is not ours.
    const std::optional<QByteArray> bytes = readRegularFile(filePath, 16 * 1024 * 1024);
    if (!bytes)
        return std::nullopt;
    // Text that is not valid JSON gives an empty object, hence an empty version, and is rejected
    // below.
    const QJsonObject root = QJsonDocument::fromJson(*bytes).object();
    ToolPresetFacts facts{root.value(QLatin1String("version")).toString(),
                          stringsOf(root.value(QLatin1String("catalogue"))),
                          stringsOf(root.value(QLatin1String("videoEncoders"))),
                          stringsOf(root.value(QLatin1String("notedLeftOut")))};
    // Missing encoders or noted names do not reject the file; those lists are just empty.
    if (facts.version.isEmpty() || facts.catalogue.isEmpty())
        return std::nullopt;
    return facts;
}

bool writeToolFacts(const QString &filePath, const ToolPresetFacts &facts)
{
    // QSaveFile does not create folders. If this fails, open() fails too and the function returns
    // false.
    QDir().mkpath(QFileInfo(filePath).path());
    const QJsonObject root{{"version", facts.version},
                           {"catalogue", QJsonArray::fromStringList(facts.catalogue)},
                           {"videoEncoders", QJsonArray::fromStringList(facts.videoEncoders)},
                           {"notedLeftOut", QJsonArray::fromStringList(facts.notedLeftOut)}};
    // The data goes to a temporary file that replaces the old one only in commit(), so a failed
    // write leaves the earlier facts whole.
    QSaveFile file(filePath);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson()) >= 0 &&
           file.commit();
}

QString presetCacheFolder()
{
    // The generic cache location is shared between applications, so the files get a folder of
    // their own.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("reelbatcher"));
}
