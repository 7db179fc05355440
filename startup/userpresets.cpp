// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/userpresets.h"

#include "core/plaintext.h"
#include "core/regularfile.h"
#include "startup/toolpresets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace {

// HandBrake's own preset files are a few hundred kilobytes at most.
constexpr qint64 maxPresetFileBytes = 16 * 1024 * 1024;

// The preset alone, with the file's version, which tells HandBrakeCLI how to read it.
QByteArray singlePresetFile(const QJsonObject &root, const QJsonObject &preset)
{
    // Changing this copy leaves root as it was, so the next preset of the same file again starts
    // from the full set of top-level fields.
    QJsonObject file = root;
    // Inserting under a key that exists replaces its value: the whole list gives way to an array
    // of this one preset.
    file.insert(QLatin1String("PresetList"), QJsonArray{preset});
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

// Walks the list depth first and puts the presets of nested folders into one flat list, in the
// order of the file. An entry that is no object turns into an empty one and drops out for want of
// a name.
void collectPresets(const QJsonArray &list, const QJsonObject &root, const QString &filePath,
                    PresetFileContent &content)
{
    for (const QJsonValue &entry : list) {
        const QJsonObject preset = entry.toObject();
        // A missing "Folder" field, or one that is no boolean, reads as false, so such an entry is
        // taken as a preset.
        if (preset.value(QLatin1String("Folder")).toBool()) {
            collectPresets(preset.value(QLatin1String("ChildrenArray")).toArray(), root, filePath,
                           content);
            continue;
        }
        const QString name = preset.value(QLatin1String("PresetName")).toString().trimmed();
        if (name.isEmpty())
            continue;
        if (holdsControlCharacter(name)) {
            content.refusedNames.append(withVisibleControlCharacters(name));
            continue;
        }
        // A preset without a "VideoEncoder" text gets an empty encoder here; importPresetFile()
        // passes that on to encoderAvailable() as it is.
        content.presets.append({name, filePath, singlePresetFile(root, preset),
                                preset.value(QLatin1String("VideoEncoder")).toString()});
    }
}

// Serves both the search for duplicates and the comparison with the built-in names, so "My Preset"
// and "my preset" are one name in both.
bool namedIn(const QStringList &names, const QString &name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// The presets in a preset file's bytes, read from filePath.
PresetFileContent presetsIn(const QByteArray &bytes, const QString &filePath)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    const QJsonObject root = document.object();
    // Bytes that are no JSON, or JSON with an array at the top, give an empty root object, so
    // looking up "PresetList" is harmless in these cases too. An empty list passes here and gives
    // content without presets and without an error.
    if (parseError.error != QJsonParseError::NoError ||
        !root.value(QLatin1String("PresetList")).isArray())
        return {{},
                {},
                QCoreApplication::translate("UserPresets", "it is not a HandBrake preset file")};
    PresetFileContent content;
    collectPresets(root.value(QLatin1String("PresetList")).toArray(), root, filePath, content);
    return content;
}

} // namespace

PresetFileContent readPresetFile(const QString &filePath)
{
    QString reason;
    const std::optional<QByteArray> bytes = readRegularFile(filePath, maxPresetFileBytes, &reason);
    // A file that cannot be read gives content with nothing but the error set, so callers that
    // only go through the presets find none.
    return bytes ? presetsIn(*bytes, filePath) : PresetFileContent{{}, {}, reason};
}

QStringList handBrakeWindowPresetFiles()
{
    // Both places use the same relative path. Their order counts once the list reaches
    // readUserPresets(), where the earlier file wins a name that both hold.
    const QString presetsFile = QStringLiteral("ghb/presets.json");
    return {QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(presetsFile),
            QDir(QDir::homePath())
                .filePath(QStringLiteral(".var/app/fr.handbrake.ghb/config/") + presetsFile)};
}

// Only names the folder; importPresetFile() makes it when a file is first kept. The generic data
// location does not contain the program's name, so the path adds it.
QString importedPresetsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("reelbatcher/presets"));
}

// The names go into the text as they are, so they must already be in the form of
// withVisibleControlCharacters(), as readUserPresets() collects them.
QString refusedNamesNote(const QStringList &shownNames)
{
    return QCoreApplication::translate("UserPresets",
                                       "These presets were left out, as their names hold a line "
                                       "break or another control character: %1")
        .arg(shownNames.join(QStringLiteral(", ")));
}

QList<UserPreset> readUserPresets(const QStringList &windowPresetFiles,
                                  const QString &importedFolder, const QStringList &builtInNames,
                                  QStringList *refusedNames)
{
    // The window's files stand before the imported ones, so a preset saved in the window hides an
    // imported one of the same name.
    QStringList files = windowPresetFiles;
    const QDir imported(importedFolder);
    // A folder that does not exist yet lists no files, so nothing has to be imported before this
    // can be called.
    for (const QString &name :
         imported.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        files.append(imported.filePath(name));
    QList<UserPreset> presets;
    QStringList names;
    for (const QString &file : std::as_const(files)) {
        // The file's path goes into each command that uses one of its presets.
        if (holdsControlCharacter(file)) {
            if (refusedNames)
                refusedNames->append(withVisibleControlCharacters(file));
            continue;
        }
        // The error is not looked at: a preset file that is missing or damaged adds no presets and
        // does not keep the others from being read.
        const PresetFileContent content = readPresetFile(file);
        if (refusedNames)
            *refusedNames += content.refusedNames;
        for (const UserPreset &preset : content.presets) {
            // The first preset of a name stays. With "Film" in a window file and "film" in an
            // imported one, only "Film" is returned.
            if (namedIn(names, preset.name) || namedIn(builtInNames, preset.name))
                continue;
            names.append(preset.name);
            presets.append(preset);
        }
    }
    return presets;
}

// Each check of the file's content comes before the first change on disk, so a file refused for
// its content leaves the folder and any earlier copy untouched. One unfit preset refuses the whole
// file.
PresetImport importPresetFile(const QString &filePath, const QStringList &videoEncoders,
                              const QStringList &builtInNames, const QString &importedFolder)
{
    // The kept copy bears the file's name, which goes into the commands.
    if (holdsControlCharacter(QFileInfo(filePath).fileName()))
        return {{},
                QCoreApplication::translate(
                    "UserPresets", "its name holds a line break or another control character")};
    QString reason;
    // The file is read once, and these bytes serve both the checks and the copy. Reading it again
    // for the copy could bring in a change that was never checked.
    const std::optional<QByteArray> bytes = readRegularFile(filePath, maxPresetFileBytes, &reason);
    if (!bytes)
        return {{}, reason};
    const PresetFileContent content = presetsIn(*bytes, filePath);
    if (!content.error.isEmpty())
        return {{}, content.error};
    // Stricter than readUserPresets(), which leaves out such a preset and keeps the rest. Only the
    // first of the names is told.
    if (!content.refusedNames.isEmpty())
        return {{},
                QCoreApplication::translate("UserPresets",
                                            "the name of the preset \"%1\" holds a line break or "
                                            "another control character")
                    .arg(content.refusedNames.constFirst())};
    if (content.presets.isEmpty())
        return {{}, QCoreApplication::translate("UserPresets", "it holds no preset")};
    QStringList names;
    for (const UserPreset &preset : content.presets) {
        if (!encoderAvailable(preset.videoEncoder, videoEncoders))
            return {{},
                    QCoreApplication::translate(
                        "UserPresets",
                        "the preset \"%1\" uses the video encoder \"%2\", which HandBrakeCLI on "
                        "this computer does not have")
                        .arg(preset.name, preset.videoEncoder)};
        if (namedIn(builtInNames, preset.name))
            return {{},
                    QCoreApplication::translate(
                        "UserPresets",
                        "the preset \"%1\" bears the name of one of HandBrakeCLI's own presets")
                        .arg(preset.name)};
        names.append(preset.name);
    }
    QDir folder(importedFolder);
    // Only the last suffix is replaced: "tv.set.json" keeps its name and "tv.txt" becomes
    // "tv.json", which the "*.json" filter of readUserPresets() finds. Files of the same base name
    // from different folders share one copy, and the later import replaces the earlier.
    const QString kept =
        folder.filePath(QFileInfo(filePath).completeBaseName() + QStringLiteral(".json"));
    // An existing folder counts as made, so this fails only when the folder is really not there
    // afterwards.
    if (!folder.mkpath(QStringLiteral(".")))
        return {{},
                QCoreApplication::translate("UserPresets", "the folder %1 cannot be made")
                    .arg(importedFolder)};
    // When the chosen file is the kept copy itself, also through a link, there is nothing to
    // write. Without a copy yet, the second path is empty and cannot equal that of the file just
    // read.
    if (QFileInfo(filePath).canonicalFilePath() == QFileInfo(kept).canonicalFilePath())
        return {names, {}};
    // The bytes that were checked are kept, and a file imported again replaces its earlier
    // copy only once the new one is whole.
    QSaveFile copy(kept);
    // A short write counts as a failure. If any step fails, commit() has not replaced the target,
    // and QSaveFile drops its temporary file.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(*bytes) != bytes->size() || !copy.commit())
        return {{},
                QCoreApplication::translate("UserPresets", "it cannot be copied to %1")
                    .arg(importedFolder)};
    return {names, {}};
}
