// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a batch does with an output path where a file already is.
enum class ExistingOutput
{
    Skip,    // the file is not converted, and the report says so
    Replace, // the new result takes the old file's place once it is whole
    KeepBoth // the new result gets the next free name: "name (2).ext", "name (3).ext", ...
};

// What becomes of a source once its result has passed the check.
enum class CheckedSource
{
    Keep,
    MoveToTrash // the desktop's trash, never deleted outright
};

// A program of the user's own that a batch runs, with the arguments that come before those the
// batch gives it; none while `program` is empty.
struct UserCommand
{
    QString program;
    QStringList arguments;

    bool isSet() const { return !program.isEmpty(); }
    bool operator==(const UserCommand &) const = default;
};

// The settings that came after the preferences file's fixed lines, remembered in a file of their
// own beside it so that the preferences file keeps the form older versions read.
struct Options
{
    ExistingOutput whenOutputExists = ExistingOutput::Skip;
    // The output gets the source's modification time.
    bool keepSourceDate = true;
    // Adding a folder adds the videos of its subfolders too, and the outputs keep the tree.
    bool includeSubfolders = false;
    // HandBrakeCLI runs at a low CPU and I/O priority.
    bool lowPriority = false;
    // The program asks once per start whether a newer version exists.
    bool checkForUpdates = true;
    // The subtitle files beside each source go into its result.
    bool takeSubtitlesBeside = true;
    CheckedSource checkedSource = CheckedSource::Keep;
    // How many times a file whose failure may pass is tried again, 0 to maxTriesAgain.
    int triesAgain = 1;
    static constexpr int maxTriesAgain = 3;
    UserCommand afterEachFile;
    UserCommand afterBatch;

    bool operator==(const Options &) const = default;
};

// rlb-options.ini in the user's configuration folder.
QString optionsFilePath();

// The remembered options; each missing or unreadable value reads as its default.
Options readOptions(const QString &filePath);
// Replaces the file as a whole, so a failed write leaves the old options; false when it failed.
bool writeOptions(const QString &filePath, const Options &options);
