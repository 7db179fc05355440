// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batchentry.h"
#include "core/messagecatalogue.h"
#include "core/toolcommand.h"
#include "core/userpreset.h"

#include <QString>
#include <QStringList>

// What resetting the batch list needs from the main window.
class BatchListView
{
public:
    virtual ~BatchListView() = default;
    virtual void removeAllRows() = 0;
    virtual void setColumnWidths(const QString &widths) = 0;
    virtual void addRow(const QString &text) = 0;
    virtual void setStatusText(const QString &text) = 0;
};

// The state shared by every part of the program; exactly one instance lives as long as the
// process. The keyed texts are reachable as App::ltAbout() and so on.
class App : public MessageCatalogue
{
public:
    static constexpr int majorVersion = REELBATCHER_VERSION_MAJOR;
    static constexpr int minorVersion = REELBATCHER_VERSION_MINOR;
    static constexpr int patchLevel = REELBATCHER_VERSION_PATCH;
    // The short version text that the preferences file and the update check compare.
    static QString versionText();
    // The whole version, as --version prints it and the package carries it.
    static QString fullVersionText();

    BatchList theFiles;
    QStringList thePresets;
    QString thePreset;
    // The presets of the user's own among thePresets, with the files HandBrakeCLI reads them
    // from.
    QList<UserPreset> theUserPresets;
    QStringList theExtensions;
    QString theExtension;
    // How HandBrakeCLI starts, in plain words.
    ToolCommand theToolPath;
    bool isProcessing = false;
    bool cleanList = false;
    int msgOK = 0;
    int hasDonated = 0;
    QString osversionText;

    // The main window's list, once the window stands.
    void setBatchListView(BatchListView *view) { batchListView = view; }

    // Empties the batch list and shows the drop hint.
    void initFields();

private:
    BatchListView *batchListView = nullptr;
};
