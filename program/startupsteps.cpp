// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/startupsteps.h"

#include "batch/report/runlines.h"
#include "batch/result/workfolders.h"
#include "core/app.h"
#include "core/startedprocesses.h"
#include "startup/outputformats.h"
#include "startup/presetcatalogue.h"
#include "startup/presetsupply.h"
#include "ui/messagewindow.h"

#include <QGuiApplication>
#include <QSysInfo>

StartupSteps::StartupSteps(App &app, MessagePresenter &messages, PresetSupply &supply,
                           const QString &resources, QObject *parent)
    : QObject(parent)
    , state(app)
    , messagePresenter(messages)
    , presetSupply(supply)
    , resourceFolder(resources)
{}

void StartupSteps::start()
{
    QGuiApplication::setQuitOnLastWindowClosed(true);
    state.osversionText = QSysInfo::prettyProductName();
    state.theFiles.clear();
    state.thePresets.clear();
    fillExtensions(state);
    // What a program that crashed or was killed left running ends now, and then what its
    // conversions left half written goes.
    StartedProcesses::endLeftovers();
    // A whole result that a program which ended early left behind goes to its place, and the
    // user learns where.
    const QString placed = BatchReport::leftResultsReport(WorkFolders::removeLeftovers());
    if (!placed.isEmpty())
        messagePresenter.showMessage(placed);
    connect(&locator, &HandBrakeLocator::located, this, &StartupSteps::toolLocated,
            Qt::SingleShotConnection);
    locator.locateHandBrakeCLI();
}

void StartupSteps::toolLocated(const ToolLocation &location)
{
    state.theToolPath = location.tool;
    if (!location.found)
        messagePresenter.showMessage(App::ltErrHBinstall());
    found = location.found;
    switch (loadPresets(state, resourceFolder)) {
    case PresetLoadResult::Missing:
        presetsMissing();
        return;
    case PresetLoadResult::Empty:
        // The tool's own list fills the pop-up when it can be read; else the pop-up stays empty.
        if (!found) {
            emit mainWindowDue();
            return;
        }
        connect(&presetSupply, &PresetSupply::answered, this, &StartupSteps::mainWindowDue,
                Qt::SingleShotConnection);
        presetSupply.askTool();
        return;
    case PresetLoadResult::Loaded:
        emit mainWindowDue();
        return;
    }
}

void StartupSteps::presetsMissing()
{
    messagePresenter.showMessage(App::ltErrHBpresets());
    // The program ends once the user has read the message and closed its window.
    connect(messagePresenter.message(), &QObject::destroyed, qApp, &QCoreApplication::quit);
}
