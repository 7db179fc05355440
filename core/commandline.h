#pragma once

#include <QString>

// The output path, in shell-quoted form: the output folder (ending in "/"), the source's file
// name without its last extension, and the chosen extension.
QString buildOutputPath(const QString &outputFolder, const QString &sourceShellPath,
                        const QString &sourceShellFolder, const QString &extension);

// A file whose output path names the source itself (letter case ignored) is not converted.
bool isSameFile(const QString &sourceShellPath, const QString &outputPath);

// The preset name between double quotes, with $ ` \ " escaped so the shell passes it unchanged.
QString quotedPresetName(const QString &presetName);

// The HandBrakeCLI command line for one file, in shell syntax.
QString buildCommand(const QString &toolPrefix, const QString &presetName, bool autoCrop,
                     const QString &sourceShellPath, const QString &outputPath);

// HandBrakeCLI's scan of a finished output, with its findings as JSON ("JSON Title Set"). One
// preview instead of ten keeps it to a fraction of a second.
QString buildOutputScanCommand(const QString &toolPrefix, const QString &outputPath);
