/*
 * Answers a run's questions about folder and tick boxes with fixed values, ignores the display
 * calls and keeps only the latest message and status text, so that a run can go through without a
 * window.
 */
#pragma once

#include "core/batchrunview.h"

#include <QString>

// The main window's part in a run, reduced to nothing: the benchmarks time the run alone.
class NullView : public BatchRunView
{
public:
    explicit NullView(QString folder)
        : folderText(std::move(folder))
    {}

    QString outputFolderText() const override { return folderText; }
    // With this fixed to false, the folder given to the constructor must not be blank, or BatchRun
    // ends at once with its no-folder report.
    bool saveInSourceTicked() const override { return false; }
    bool autoCropTicked() const override { return true; }
    void showMessage(const QString &text) override { lastMessage = text; }
    // A run closes its progress message at the end, so lastMessage stays filled only when
    // something was shown after that.
    void closeMessage() override { lastMessage.clear(); }
    void hideMessageOkButton() override {}
    void focusFileList() override {}
    int firstVisibleRow() const override { return 0; }
    void setFirstVisibleRow(int) override {}
    void selectRow(int) override {}
    void entryRewritten(int) override {}
    void setStatusText(const QString &text) override { lastStatus = text; }
    void setArrowCursor() override {}

    QString lastMessage;
    QString lastStatus;

private:
    QString folderText;
};
