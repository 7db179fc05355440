#pragma once

#include "core/app.h"
#include "core/batchrunview.h"

#include <QStringList>

#include <functional>

// A main window stand-in that records every call of the run as "name:argument".
class RecordingBatchRunView : public BatchRunView
{
public:
    explicit RecordingBatchRunView(const App &application)
        : app(application)
    {}

    QString folderText;
    bool saveInSource = false;
    bool autoCrop = true;
    int firstRow = 0;
    QStringList calls;
    // Whether isProcessing was true at every call of the run.
    bool processingAtEveryCall = true;
    // Runs after an entry was rewritten, as a handler would in the moment that follows.
    std::function<void(int)> onEntryRewritten;

    QString outputFolderText() const override { return folderText; }
    bool saveInSourceTicked() const override { return saveInSource; }
    bool autoCropTicked() const override { return autoCrop; }
    void showMessage(const QString &text) override { record(QStringLiteral("showMessage"), text); }
    void closeMessage() override { record(QStringLiteral("closeMessage")); }
    void hideMessageOkButton() override { record(QStringLiteral("hideMessageOkButton")); }
    void focusFileList() override { record(QStringLiteral("focusFileList")); }
    int firstVisibleRow() const override { return firstRow; }
    void setFirstVisibleRow(int row) override
    {
        firstRow = row;
        record(QStringLiteral("setFirstVisibleRow"), QString::number(row));
    }
    void selectRow(int row) override { record(QStringLiteral("selectRow"), QString::number(row)); }
    void entryRewritten(int index) override
    {
        record(QStringLiteral("entryRewritten"), QString::number(index));
        if (onEntryRewritten)
            onEntryRewritten(index);
    }
    void setStatusText(const QString &text) override
    {
        record(QStringLiteral("setStatusText"), text);
    }
    void setArrowCursor() override { calls << QStringLiteral("setArrowCursor"); }

    // The calls whose name is `name`, by their argument.
    QStringList argumentsOf(const QString &name) const
    {
        QStringList arguments;
        const QString prefix = name + u':';
        for (const QString &call : calls)
            if (call.startsWith(prefix))
                arguments << call.mid(prefix.size());
        return arguments;
    }

private:
    void record(const QString &name, const QString &argument = {})
    {
        processingAtEveryCall = processingAtEveryCall && app.isProcessing;
        calls << (argument.isNull() ? name : name + u':' + argument);
    }

    const App &app;
};
