// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/resourcefolder.h"

#include <QString>
#include <QStringList>

class App;

// The catalogue entries of a preset file's text: preset names in file order, with an empty
// entry (a separator) wherever a category line follows at least one preset. Lines end in LF; a
// text without any LF is split at CR. Names that repeat (letter case ignored) keep their first
// place.
QStringList presetsFromText(const QString &fileText);

enum class PresetLoadResult
{
    Loaded,
    Missing,
    // The file names no preset: it is empty, or not text at all.
    Empty
};

// Appends the catalogue of "defaultpresets.txt" in the given resources folder to thePresets.
// A file that is absent, cannot be read or is not a regular file (a named pipe) gives Missing, one
// that names no preset (a file with a NUL byte is not text) Empty; both leave thePresets as it was.
PresetLoadResult loadPresets(App &app, const QString &resourcesFolder = resourceFolder());

// The pop-up row to select for the chosen preset: the row of the entry equal to it (letter case
// ignored), otherwise row 0. An empty entry is a separator row and never matches.
int chosenPresetRow(const QStringList &presets, const QString &chosenPreset);

// What the preset pop-up's selection handler does: a selected row (0 or more) of the pop-up
// makes its entry thePreset; no selection, or a row outside the catalogue, changes nothing.
void selectPresetRow(App &app, int selectedRow);
