#pragma once

#include "batch/batchchoices.h"
#include "intake/intakecontroller.h"
#include "settings/preferences.h"

class MenuBar1;
class MessagePresenter;
class Window1;

// The main window and the message window as the batch run, file intake and the preferences
// file see them.
class MainWindowViews : public BatchChoices, public IntakeView, public PreferenceControls
{
public:
    MainWindowViews(Window1 &window, MessagePresenter &messages, const MenuBar1 &menus);

    // BatchChoices
    QString outputFolderText() const override;
    bool saveInSourceTicked() const override;
    bool autoCropTicked() const override;
    bool lowPriorityTicked() const override;

    // IntakeView
    void showMessage(const QString &text) override;
    void ShowFileList(const QString &mode) override;
    void setOutputFolderText(const QString &text) override;
    void setStatusText(const QString &text) override;
    QString chosenOutputFolder() const override;

    // PreferenceControls
    bool saveInSource() const override;
    void setSaveInSource(bool ticked) override;
    bool autoCrop() const override;
    void setAutoCrop(bool ticked) override;

private:
    Window1 &window;
    MessagePresenter &messages;
    const MenuBar1 &menus;
};
