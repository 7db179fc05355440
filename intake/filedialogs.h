// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The settings of an open-file dialog.
struct OpenFilesRequest
{
    QString actionCaption;
    QString cancelCaption;
    QString suggestedName;
    QString title;
    QString prompt;
    QStringList filterExtensions; // each with its dot; letter case is ignored; none: any file
    bool multipleSelection = false;
};

// The settings of a select-folder dialog; an empty caption keeps the dialog's own.
struct SelectFolderRequest
{
    QString actionCaption;
    QString cancelCaption;
    QString suggestedName;
    QString title;
    QString prompt;
    QString initialFolder;
};

// The settings of a save-file dialog: its title and the path it suggests.
struct SaveFileRequest
{
    QString title;
    QString suggestedPath;
};

// The modal file dialogs that the program asks the user through, so that tests can answer them.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    // The absolute paths of the chosen files, or nothing when the user cancels.
    virtual std::optional<QStringList> openFiles(const OpenFilesRequest &request) = 0;
    // The absolute path of the chosen folder, or nothing when the user cancels.
    virtual std::optional<QString> selectFolder(const SelectFolderRequest &request) = 0;
    // The absolute path of the file to write, or nothing when the user cancels; a file that is
    // there already is replaced only once the user agreed.
    virtual std::optional<QString> saveFile(const SaveFileRequest &request) = 0;
};
