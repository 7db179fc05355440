// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/toolcommand.h"

#include <QString>
#include <QStringList>

// The tool's words as they start a command line, each quoted as one word of the shell.
QString toolPrefix(const ToolCommand &tool);

// The plain output path: the output folder (ending in "/"), the source's file name (what follows
// its folder, which ends in "/") without its last extension, and the chosen extension.
QString buildOutputPath(const QString &outputFolder, const QString &sourcePath,
                        const QString &sourceFolder, const QString &extension);

// A file whose output path names the source itself (letter case ignored) is not converted.
bool isSameFile(const QString &sourcePath, const QString &outputPath);

// The preset name between double quotes, with $ ` \ " escaped so the shell passes it unchanged.
QString quotedPresetName(const QString &presetName);

// Where HandBrakeCLI reads a preset of the user's own from: a file of this computer, by its plain
// path, or the file that withPresetFileSent() writes on another computer. None for one of
// HandBrakeCLI's own presets.
struct PresetFile
{
    enum class Place
    {
        None,
        ThisComputer,
        SentWithCommand,
    };

    Place place = Place::None;
    QString plainPath = {};

    static PresetFile at(const QString &plainPath) { return {Place::ThisComputer, plainPath}; }
    static PresetFile sent() { return {Place::SentWithCommand}; }
};

// How the preset is named: --preset "Name" for one of HandBrakeCLI's own; for a preset of the
// user's own, the preset file it is read from and -Z "Name".
QString presetArguments(const QString &presetName, const PresetFile &presetFile);

// The command run in the folder of this plain path; it does not run when the folder cannot be
// entered.
QString inFolder(const QString &folderPath, const QString &command);

// The command run at nice 10 and in the idle I/O class, so that the desktop stays responsive.
// ionice may fail to set the class (some kernels refuse it); the command runs regardless.
QString atLowPriority(const QString &command);

// Subtitle files that HandBrakeCLI adds to the result, of one format. HandBrakeCLI splits its
// list of files at commas, so the names must hold none. The languages (ISO 639-2 codes) belong
// to the first files, in order; the files after them get HandBrakeCLI's "und". SubRip files
// have a character set each.
struct SubtitleFiles
{
    QStringList plainPaths;
    QStringList languages;
    QStringList codesets = {};
};

// The options that add SubRip and SubStation Alpha files: --srt-file, --srt-lang and
// --srt-codeset, --ssa-file and --ssa-lang, each with one word of the shell; empty when there
// are none.
QString subtitleFileArguments(const SubtitleFiles &srt, const SubtitleFiles &ssa);

// The HandBrakeCLI command line for one file, in shell syntax, from the plain paths of the source
// and the output, each quoted here as one word. A preset file makes the preset one of the user's
// own; subtitle arguments (see subtitleFileArguments()) follow the track lists.
QString buildCommand(const ToolCommand &tool, const QString &presetName, bool autoCrop,
                     const QString &sourcePath, const QString &outputPath,
                     const PresetFile &presetFile = {}, const QString &subtitleArguments = {});

// What a command run on another computer names its preset file by: the file that
// withPresetFileSent() writes there.
QString sentPresetFile();

// The command for another computer with the preset file's text carried in it: the text is
// written to a temporary file there, the command reads it as sentPresetFile() and the file goes
// when the command has ended, which keeps its exit status.
QString withPresetFileSent(const QByteArray &presetFileText, const QString &command);

// HandBrakeCLI's scan of a file, its findings as JSON on standard output ("JSON Title Set") and
// its messages on standard error. Two previews instead of ten keep it short; with one,
// HandBrakeCLI finds too few and decodes the file once more.
QString buildScanCommand(const ToolCommand &tool, const QString &plainPath);
// The same scan's arguments after the tool, for starting it without a shell.
QStringList scanArguments(const QString &plainPath);
// The tool's own path when its command is nothing but one program, which can start without a
// shell; else empty.
QString toolProgramPath(const ToolCommand &tool);
