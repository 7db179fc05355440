// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/runplace.h"

#include <QDialog>

class FileDialogs;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The choice of where batches run: this computer one file at a time (the program itself), this
// computer several files at once, or the computers of a GNU parallel login file (both through
// GNU parallel), with their files in shared folders or copied to them.
class RunPlaceDialog : public QDialog
{
    Q_OBJECT

public:
    // The login file is chosen through the file dialogs, which must outlive the dialog.
    RunPlaceDialog(const RunPlace &current, FileDialogs &fileDialogs, QWidget *parent = nullptr);

    // The choice as the dialog shows it now.
    RunPlace chosen() const;

    // Asks for the login file; a cancelled dialog keeps the one shown.
    void chooseLoginFile();

    QRadioButton *oneAtATime;
    QRadioButton *severalAtOnce;
    QSpinBox *jobCount;
    QRadioButton *otherComputers;
    QLineEdit *loginFile;
    QPushButton *chooseLogin;
    QRadioButton *sharedFolders;
    QRadioButton *copying;
    QDialogButtonBox *buttons;

private:
    // OK only once "other computers" has its login file.
    void updateControls();

    FileDialogs &dialogs;
    int jobsBefore;
};
