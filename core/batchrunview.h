#pragma once

#include <QString>

// What a batch run reads from and does to the main window. The window reads its controls anew
// on every call, so a box ticked during a run counts from the next file on.
class BatchRunView
{
public:
    virtual ~BatchRunView() = default;

    // The text of TextAreaOutput, untrimmed.
    virtual QString outputFolderText() const = 0;
    virtual bool saveInSourceTicked() const = 0;
    virtual bool autoCropTicked() const = 0;

    // The message window: show a text without waiting, close it, hide its OK button.
    virtual void showMessage(const QString &text) = 0;
    virtual void closeMessage() = 0;
    virtual void hideMessageOkButton() = 0;

    virtual void focusFileList() = 0;
    virtual int firstVisibleRow() const = 0;
    virtual void setFirstVisibleRow(int row) = 0;
    virtual void selectRow(int row) = 0;
    // Entry `index` of theFiles was rewritten: redraw that row, clear the selection and keep
    // the entry count in the status label, as a refill of the list would.
    virtual void entryRewritten(int index) = 0;
    virtual void setStatusText(const QString &text) = 0;
    virtual void setArrowCursor() = 0;
};
