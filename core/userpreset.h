// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A preset of the user's own: saved in HandBrake's window or imported into the program.
// HandBrakeCLI reads it from a preset file.
struct UserPreset
{
    QString name;
    // The preset file that HandBrakeCLI on this computer reads it from (plain path).
    QString file;
    // The preset alone as the text of a preset file, compact JSON on one line: what other
    // computers get with the batch.
    QByteArray singlePresetFile;
    // The video encoder the preset names.
    QString videoEncoder;

    bool operator==(const UserPreset &) const = default;
};

// The user's preset of that name (in the catalogue's spelling), or none.
inline const UserPreset *findUserPreset(const QList<UserPreset> &presets, const QString &name)
{
    for (const UserPreset &preset : presets) {
        if (preset.name == name)
            return &preset;
    }
    return nullptr;
}
