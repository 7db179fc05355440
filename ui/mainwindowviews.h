// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/batchchoices.h"
#include "intake/intakecontroller.h"
#include "settings/options.h"
#include "settings/preferences.h"

class MessagePresenter;
class Window1;

// The main window and the message window as the batch run, file intake and the preferences
// file see them.
class MainWindowViews : public BatchChoices, public IntakeView, public PreferenceControls
{
public:
    MainWindowViews(Window1 &window, MessagePresenter &messages);

    // BatchChoices
    QString outputFolder() const override;
    bool saveInSourceTicked() const override;
    bool autoCropTicked() const override;
    bool lowPriorityTicked() const override;
    ExistingOutput whenOutputExists() const override;
    bool keepSourceDate() const override;
    int timesToTryAgain() const override;
    bool takeSubtitlesBeside() const override;
    CheckedSource checkedSource() const override;
    UserCommand commandAfterEachFile() const override;
    UserCommand commandAfterBatch() const override;
    // The options that the Options menu shows, read by the next file a run plans.
    void setOptions(const Options &chosen) { options = chosen; }

    // IntakeView
    void showMessage(const QString &text) override;
    void ShowFileList(const QString &mode) override;
    void setOutputFolder(const QString &plainFolder) override;
    void setStatusText(const QString &text) override;
    QString statusLineText() const override;
    QString chosenOutputFolder() const override;

    // PreferenceControls: the output folder as the window shows it and the preferences file
    // keeps it, shell-quoted.
    QString outputFolderText() const override;
    void setOutputFolderText(const QString &text) override;
    bool saveInSource() const override;
    void setSaveInSource(bool ticked) override;
    bool autoCrop() const override;
    void setAutoCrop(bool ticked) override;

private:
    Window1 &window;
    MessagePresenter &messages;
    Options options;
};
