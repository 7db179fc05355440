// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "intake/filedialogs.h"

#include <QStringList>

class QWidget;

// The name filter of the open-file dialog: one pattern per extension that matches it in any
// letter case ("*.[mM][oO][vV]"), since some platform dialogs compare patterns case by case.
QStringList caseBlindPatterns(const QStringList &extensions);

// The file dialogs of the desktop, modal over a parent window.
class QtFileDialogs : public FileDialogs
{
public:
    explicit QtFileDialogs(QWidget *parent);

    std::optional<QStringList> openFiles(const OpenFilesRequest &request) override;
    std::optional<QString> selectFolder(const SelectFolderRequest &request) override;
    std::optional<QString> saveFile(const SaveFileRequest &request) override;

private:
    QWidget *parent;
};
