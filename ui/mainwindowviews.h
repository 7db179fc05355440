#pragma once

#include "core/batchrunview.h"
#include "intake/intakecontroller.h"
#include "settings/preferences.h"

class App;
class MessagePresenter;
class Window1;

// The main window and the message window as the batch run, file intake and the preferences
// file see them.
class MainWindowViews : public BatchRunView, public IntakeView, public PreferenceControls
{
public:
    MainWindowViews(App &app, Window1 &window, MessagePresenter &messages);

    // Shared by the batch run and file intake.
    void showMessage(const QString &text) override;

    // BatchRunView
    QString outputFolderText() const override;
    bool saveInSourceTicked() const override;
    bool autoCropTicked() const override;
    void closeMessage() override;
    void hideMessageOkButton() override;
    void focusFileList() override;
    int firstVisibleRow() const override;
    void setFirstVisibleRow(int row) override;
    void selectRow(int row) override;
    void entryRewritten(int index) override;
    void setStatusText(const QString &text) override;
    void setArrowCursor() override;

    // IntakeView
    void ShowFileList(const QString &mode) override;
    void setOutputFolderText(const QString &text) override;

    // PreferenceControls
    bool saveInSource() const override;
    void setSaveInSource(bool ticked) override;
    bool autoCrop() const override;
    void setAutoCrop(bool ticked) override;

private:
    App &app;
    Window1 &window;
    MessagePresenter &messages;
};
