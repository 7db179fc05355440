#pragma once

#include <QString>
#include <QStringList>

// The pop-up row to select for the chosen preset: the row of the entry equal to it (letter case
// ignored), otherwise row 0. An empty entry is a separator row and never matches.
int chosenPresetRow(const QStringList &presets, const QString &chosenPreset);
