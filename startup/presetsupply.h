// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/toolpresetquery.h"
#include "startup/toolpresets.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class App;

// Where the presets come from, besides the catalogue file.
struct PresetPlaces
{
    // The installed HandBrakeCLI's answers, per version and computer.
    QString cacheFolder = presetCacheFolder();
    QStringList windowPresetFiles;
    QString importedFolder;
};

// Keeps thePresets and theUserPresets to what can run here: the user's own presets at the top,
// then HandBrakeCLI's own, the installed tool's list in place of the shipped one once it has
// answered, without the presets whose encoder or hardware is missing. Whenever the catalogue
// changes, thePreset stays the chosen preset if it is still offered.
class PresetSupply : public QObject
{
    Q_OBJECT

public:
    PresetSupply(App &app, const PresetPlaces &places, QObject *parent = nullptr);

    // The catalogue of the shipped file (thePresets as read) with the user's presets; the
    // encoders are not known yet, so nothing is left out.
    void offerShippedPresets();
    // Asks the tool of theToolPath for its list and encoders; answered() follows.
    void askTool();
    bool hasToolAnswered() const { return toolHasAnswered; }
    // The preset that the user had chosen: kept when the catalogue changes, as long as the user
    // chooses nothing else.
    void rememberChoice(const QString &preset);

    // Checks the preset files and keeps those that pass; a refused file is named in a note with
    // the reason. The first preset imported becomes the chosen one. Waits for the tool's answer
    // when it is still being asked.
    void importFiles(const QStringList &filePaths);

signals:
    // The tool has answered; whether its list could be read.
    void answered(bool listRead);
    // thePresets changed and thePreset is the preset to select: the pop-up is built anew.
    void catalogueChanged();
    // A text for the user: presets left out, a choice that is gone, an import refused.
    void note(const QString &text);

private:
    void toolAnswered(const ToolPresetFacts &facts);
    void offer(const QString &wantedPreset);
    QStringList builtInNames() const;

    App &app;
    const PresetPlaces places;
    ToolPresetQuery query;
    QStringList builtIn;
    ToolPresetFacts facts;
    std::optional<QStringList> videoEncoders;
    bool toolHasAnswered = false;
    QString rememberedPreset;
    QString presetAtStart;
    QStringList pendingImports;
    // The presets refused for their names that the user was told of.
    QStringList notedRefusedNames;
};
