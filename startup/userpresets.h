// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/userpreset.h"

#include <QList>
#include <QString>
#include <QStringList>

// The presets of a preset file as HandBrake writes them (its window's presets.json, or a file
// exported from it): every preset of its list, also those inside folders.
struct PresetFileContent
{
    QList<UserPreset> presets;
    // The presets left out because their names hold a control character (a line break, a tab,
    // a NUL), as withVisibleControlCharacters() shows them.
    QStringList refusedNames;
    // Why the file cannot be read as a preset file; empty when it can.
    QString error;
};
PresetFileContent readPresetFile(const QString &filePath);

// Where HandBrake's window keeps the presets saved in it: its own configuration folder and that
// of its Flatpak.
QStringList handBrakeWindowPresetFiles();
// The folder in the program's data folder that keeps the imported preset files.
QString importedPresetsFolder();

// The user's presets: those of HandBrake's window files, then those of the imported files in
// the order of their names. A name counts once, letter case ignored; a preset that bears the
// name of one of HandBrakeCLI's own (in `builtInNames`) is left out, since HandBrakeCLI would
// run its own.
// A preset whose name holds a control character, or a file whose path does, is left out and
// named in `refusedNames`.
QList<UserPreset> readUserPresets(const QStringList &windowPresetFiles,
                                  const QString &importedFolder, const QStringList &builtInNames,
                                  QStringList *refusedNames = nullptr);

// The user's note that names the presets left out for their names.
QString refusedNamesNote(const QStringList &shownNames);

// The outcome of importing a preset file: the names it brought, or why it was refused.
struct PresetImport
{
    QStringList names;
    QString refusal;
};

// Checks the file and keeps a copy of it in the imported presets folder. It is refused when it
// is no preset file, its name or a preset's name holds a control character, it holds no
// preset, or a preset of it names a video encoder that
// HandBrakeCLI lacks (`videoEncoders`) or the name of one of HandBrakeCLI's own presets.
PresetImport importPresetFile(const QString &filePath, const QStringList &videoEncoders,
                              const QStringList &builtInNames, const QString &importedFolder);
