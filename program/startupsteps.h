// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/handbrakelocator.h"

#include <QObject>
#include <QString>

class App;
class MessagePresenter;
class PresetSupply;

// The program's opening steps before its main window may open: the output formats, what the
// conversions of a crashed program left behind, finding HandBrakeCLI and reading the preset
// catalogue. A missing catalogue ends the program once the user has read why; one without presets
// opens the window with the tool's own list, or with an empty pop-up.
class StartupSteps : public QObject
{
    Q_OBJECT

public:
    StartupSteps(App &state, MessagePresenter &messages, PresetSupply &presetSupply,
                 const QString &resourceFolder, QObject *parent = nullptr);

    void start();
    // Whether HandBrakeCLI was found; known once mainWindowDue() has been emitted.
    bool toolFound() const { return found; }

signals:
    // Every step has ended well: the main window may open.
    void mainWindowDue();

private:
    void toolLocated(const ToolLocation &location);
    void presetsMissing();

    App &state;
    MessagePresenter &messagePresenter;
    PresetSupply &presetSupply;
    QString resourceFolder;
    HandBrakeLocator locator;
    bool found = false;
};
