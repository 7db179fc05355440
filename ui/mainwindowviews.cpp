// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindowviews.h"

#include "intake/outputfolder.h"
#include "ui/mainwindow.h"
#include "ui/messagewindow.h"

#include <QCheckBox>
#include <QLabel>

// Serves three interfaces from one set of controls by passing reads and writes on to Window1's
// widgets and to the message presenter. Folder text and ticks are read afresh on each call, while
// low priority, retries, commands and similar choices come from the copy that setOptions stored
// last. One check box can answer two interfaces: saveInSourceTicked and saveInSource both read
// cbSaveInSource, and so agree.
MainWindowViews::MainWindowViews(Window1 &mainWindow, MessagePresenter &messagePresenter)
    : window(mainWindow)
    , messages(messagePresenter)
{}

void MainWindowViews::showMessage(const QString &text)
{
    messages.showMessage(text);
}

QString MainWindowViews::outputFolderText() const
{
    return window.TextAreaOutput->text();
}

QString MainWindowViews::outputFolder() const
{
    // The field holds the shell-quoted form, so spaces around it are cut before plainOutputFolder
    // turns it into a plain path. setOutputFolder goes the opposite way through shownOutputFolder.
    return plainOutputFolder(outputFolderText().trimmed());
}

bool MainWindowViews::saveInSourceTicked() const
{
    return window.cbSaveInSource->isChecked();
}

bool MainWindowViews::autoCropTicked() const
{
    return window.cbCrop->isChecked();
}

bool MainWindowViews::lowPriorityTicked() const
{
    return options.lowPriority;
}

ExistingOutput MainWindowViews::whenOutputExists() const
{
    return options.whenOutputExists;
}

bool MainWindowViews::keepSourceDate() const
{
    return options.keepSourceDate;
}

bool MainWindowViews::takeSubtitlesBeside() const
{
    return options.takeSubtitlesBeside;
}

int MainWindowViews::timesToTryAgain() const
{
    return options.triesAgain;
}

CheckedSource MainWindowViews::checkedSource() const
{
    return options.checkedSource;
}

UserCommand MainWindowViews::commandAfterEachFile() const
{
    return options.afterEachFile;
}

UserCommand MainWindowViews::commandAfterBatch() const
{
    return options.afterBatch;
}

void MainWindowViews::ShowFileList(const QString &mode)
{
    window.ShowFileList(mode);
}

void MainWindowViews::setOutputFolderText(const QString &text)
{
    window.TextAreaOutput->setText(text);
}

void MainWindowViews::setOutputFolder(const QString &plainFolder)
{
    setOutputFolderText(shownOutputFolder(plainFolder));
}

QString MainWindowViews::statusLineText() const
{
    return window.ProcInfo->text();
}

void MainWindowViews::setStatusText(const QString &text)
{
    window.setStatusText(text);
}

QString MainWindowViews::chosenOutputFolder() const
{
    // The tick wins over any folder text still in the field: the text is left in place, but the
    // caller gets an empty string.
    return saveInSourceTicked() ? QString() : outputFolder();
}

bool MainWindowViews::saveInSource() const
{
    return window.cbSaveInSource->isChecked();
}

void MainWindowViews::setSaveInSource(bool ticked)
{
    window.cbSaveInSource->setChecked(ticked);
}

bool MainWindowViews::autoCrop() const
{
    return window.cbCrop->isChecked();
}

void MainWindowViews::setAutoCrop(bool ticked)
{
    window.cbCrop->setChecked(ticked);
}
