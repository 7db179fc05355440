// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the installed HandBrakeCLI says about itself: its version, its own preset list and the
// video encoders it can use on this computer (those of hardware it does not find are missing).
struct ToolPresetFacts
{
    QString version;
    // Its preset list as catalogue entries; empty when the list could not be read.
    QStringList catalogue;
    QStringList videoEncoders;
    // The presets that a note has already named as left out.
    QStringList notedLeftOut;

    bool operator==(const ToolPresetFacts &) const = default;
};

// The version line ("HandBrake 1.6.1") of the output of --version; empty when there is none.
QString toolVersion(const QString &versionOutput);
// The catalogue entries of the output of --preset-list, which carries the tool's log lines.
QStringList presetsFromToolList(const QString &presetListOutput);
// The video encoders that --help lists under --encoder.
QStringList videoEncodersFromHelp(const QString &helpOutput);

// Whether one of HandBrakeCLI's own presets can run with these encoders. Its name tells its
// encoder: a hardware family (NVENC, QSV, VCN, MF, VideoToolbox) and a format (AV1, HEVC or
// H.265, H.264, VP9); one of the encoders must be of that family and format.
bool builtInPresetRuns(const QString &presetName, const QStringList &videoEncoders);
// Whether a preset that names its encoder can run with these encoders.
bool encoderAvailable(const QString &videoEncoder, const QStringList &videoEncoders);

// The facts of one tool version on one computer, kept in the cache folder.
QString toolFactsFile(const QString &cacheFolder, const QString &toolPrefix,
                      const QString &version);
std::optional<ToolPresetFacts> readToolFacts(const QString &filePath);
bool writeToolFacts(const QString &filePath, const ToolPresetFacts &facts);
// The program's folder in the user's cache folder.
QString presetCacheFolder();
