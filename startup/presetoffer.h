// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/userpreset.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the preset pop-up offers: the user's own presets as a block of their own at the top,
// then HandBrakeCLI's own; with the encoders of the installed HandBrakeCLI known, only the
// presets that can run with them.
struct PresetOffer
{
    // The catalogue entries (thePresets); an empty entry is a separator.
    QStringList catalogue;
    // The user's presets that the catalogue holds.
    QList<UserPreset> userPresets;
    // The presets left out because they need an encoder or hardware that is missing.
    QStringList leftOut;
};

PresetOffer offeredPresets(const QList<UserPreset> &userPresets, const QStringList &builtIn,
                           const std::optional<QStringList> &videoEncoders);

// The note that names the presets left out, one per line; empty when there are none.
QString leftOutNote(const QStringList &leftOut);
// The note that the chosen preset is gone and which one is chosen instead.
QString choiceGoneNote(const QString &gonePreset, const QString &chosenPreset);
// The note that a preset file was not imported, and why.
QString importRefusedNote(const QString &filePath, const QString &reason);
// The note that the encoders of HandBrakeCLI are not known, so no preset file can be checked.
QString importUncheckedNote();
