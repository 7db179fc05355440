// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/options.h"

#include <QDialog>

class FileDialogs;
class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The programs of the user's own that a batch runs after each file and after the batch: each a
// program and its arguments, one a line, so that any argument is taken as it stands.
class CommandsDialog : public QDialog
{
    Q_OBJECT

public:
    // The programs are chosen through the file dialogs, which must outlive the dialog.
    CommandsDialog(const UserCommand &afterEachFile, const UserCommand &afterBatch,
                   FileDialogs &fileDialogs, QWidget *parent = nullptr);

    // The commands as the dialog shows them now; none where the program is left empty.
    UserCommand afterEachFile() const;
    UserCommand afterBatch() const;

    QLineEdit *fileProgram;
    QPushButton *chooseFileProgram;
    QPlainTextEdit *fileArguments;
    QLineEdit *batchProgram;
    QPushButton *chooseBatchProgram;
    QPlainTextEdit *batchArguments;
    QDialogButtonBox *buttons;

private:
    // Asks for the program; a cancelled dialog keeps the one shown.
    void chooseProgram(QLineEdit *program);

    FileDialogs &dialogs;
};
