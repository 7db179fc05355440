// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app.h"
#include "intake/filedialogs.h"
#include "intake/intakecontroller.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <optional>

// The main window as intake and the list reset see it: every call is logged, and a refresh with
// "S" sorts the batch list as the real file list does.
class FakeWindow : public IntakeView, public BatchListView
{
public:
    // The window registers itself with the application it is given and keeps a reference to it, so
    // the App has to outlive it. Tests get this by declaring the App first, as locals are
    // destroyed in reverse order.
    explicit FakeWindow(App &application)
        : app(application)
    {
        app.setBatchListView(this);
    }
    // Takes the pointer back, so the App is not left with a view that is gone.
    ~FakeWindow() override { app.setBatchListView(nullptr); }

    void ShowFileList(const QString &mode) override
    {
        log += QStringLiteral("ShowFileList ") + mode;
        // Any mode but "N" sorts, not just "S". The sort is stable, so entries with equal text
        // stay in the order they were added.
        if (mode != QStringLiteral("N"))
            std::stable_sort(app.theFiles.begin(), app.theFiles.end(),
                             [](const BatchEntry &a, const BatchEntry &b) {
                                 return a.shownText() < b.shownText();
                             });
    }
    void showMessage(const QString &text) override { messages += text; }
    void setOutputFolder(const QString &plainFolder) override { outputFolder = plainFolder; }
    // Gives what the test put into outputsGoTo; a folder passed to setOutputFolder goes to
    // outputFolder and does not come back here.
    QString chosenOutputFolder() const override { return outputsGoTo; }

    void removeAllRows() override { log += QStringLiteral("removeAllRows"); }
    // Not logged, so width changes do not show up when a test compares the log.
    void setColumnWidths(const QString &) override {}
    void addRow(const QString &text) override { log += QStringLiteral("addRow ") + text; }
    void setStatusText(const QString &text) override { statusText = text; }
    QString statusLineText() const override { return statusText; }

    QStringList log;
    QString statusText;
    QStringList messages;
    QString outputFolder;
    QString outputsGoTo;

private:
    App &app;
};

// Dialogs that a test answers in advance; every request is kept.
class FakeDialogs : public FileDialogs
{
public:
    std::optional<QStringList> openFiles(const OpenFilesRequest &request) override
    {
        fileRequests += request;
        return filesAnswer;
    }
    std::optional<QString> selectFolder(const SelectFolderRequest &request) override
    {
        folderRequests += request;
        return folderAnswer;
    }
    std::optional<QString> saveFile(const SaveFileRequest &request) override
    {
        saveRequests += request;
        return saveAnswer;
    }

    // An answer that is not set stays nullopt, which the caller gets as the dialog's result.
    std::optional<QStringList> filesAnswer;
    std::optional<QString> folderAnswer;
    std::optional<QString> saveAnswer;
    QList<OpenFilesRequest> fileRequests;
    QList<SelectFolderRequest> folderRequests;
    QList<SaveFileRequest> saveRequests;
};
