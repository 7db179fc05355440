// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/presetsupply.h"

#include "core/app.h"
#include "startup/presetcatalogue.h"
#include "startup/presetoffer.h"
#include "startup/userpresets.h"

namespace {

const QChar lineEnd(13);

} // namespace

PresetSupply::PresetSupply(App &application, const PresetPlaces &presetPlaces, QObject *parent)
    : QObject(parent)
    , app(application)
    , places(presetPlaces)
    , query(presetPlaces.cacheFolder)
{
    // The handler drops the fromCache flag: a kept answer and a fresh one are treated alike.
    connect(&query, &ToolPresetQuery::answered, this,
            [this](const ToolPresetFacts &answer) { toolAnswered(answer); });
}

void PresetSupply::offerShippedPresets()
{
    // offer() overwrites thePresets with the merged catalogue, so the built-in part is copied
    // first. Calling this again later would take the merged list, user's presets included, for the
    // built-in one.
    builtIn = app.thePresets;
    offer(app.thePreset);
}

void PresetSupply::askTool()
{
    query.ask(app.theToolPath);
}

void PresetSupply::rememberChoice(const QString &preset)
{
    rememberedPreset = preset;
    // toolAnswered() compares thePreset with this copy to see whether the user has chosen since.
    // Call this after offerShippedPresets(), because a change made by offer() would look like a
    // choice of the user.
    presetAtStart = app.thePreset;
}

QStringList PresetSupply::builtInNames() const
{
    QStringList names = builtIn;
    names.removeAll(QString());
    return names;
}

void PresetSupply::toolAnswered(const ToolPresetFacts &answer)
{
    facts = answer;
    toolHasAnswered = true;
    // A list that could not be read leaves the former built-in presets in use.
    if (!facts.catalogue.isEmpty())
        builtIn = facts.catalogue;
    // A help text without encoders tells nothing about them.
    if (!facts.videoEncoders.isEmpty())
        videoEncoders = facts.videoEncoders;
    // Until the user chooses another preset, the one remembered from the last run counts.
    const bool untouched = !rememberedPreset.isEmpty() && app.thePreset == presetAtStart;
    offer(untouched ? rememberedPreset : app.thePreset);
    emit answered(!facts.catalogue.isEmpty());
    // The queue is emptied before the import starts, so no file is handled twice. If the encoders
    // are still unknown and no new question runs, importFiles() reports that instead of waiting
    // again.
    importFiles(std::exchange(pendingImports, {}));
}

// Reads the user's presets afresh on each call, so a file just imported shows up. All notes are
// gathered and emitted as one text at the end.
void PresetSupply::offer(const QString &wantedPreset)
{
    QStringList refusedNames;
    const PresetOffer offered =
        offeredPresets(readUserPresets(places.windowPresetFiles, places.importedFolder,
                                       builtInNames(), &refusedNames),
                       builtIn, videoEncoders);
    app.theUserPresets = offered.userPresets;
    QStringList notes;
    QStringList newlyRefused;
    for (const QString &name : std::as_const(refusedNames))
        if (!notedRefusedNames.contains(name) && !newlyRefused.contains(name))
            newlyRefused << name;
    if (!newlyRefused.isEmpty()) {
        notes << refusedNamesNote(newlyRefused);
        notedRefusedNames << newlyRefused;
    }
    // The second condition lets a remembered or imported preset be selected even if the catalogue
    // is the same. If neither differs, the pop-up is not rebuilt.
    if (offered.catalogue != app.thePresets || wantedPreset != app.thePreset) {
        app.thePresets = offered.catalogue;
        // As the pop-up selects it: the wanted preset in the catalogue's spelling, or the first.
        app.thePreset = app.thePresets.isEmpty()
                            ? wantedPreset
                            : app.thePresets.at(chosenPresetRow(app.thePresets, wantedPreset));
        emit catalogueChanged();
        // chosenPresetRow() gives row 0 for a preset that is gone, so a different name here means
        // a replacement. A difference in letter case alone brings no note.
        if (!wantedPreset.isEmpty() &&
            wantedPreset.compare(app.thePreset, Qt::CaseInsensitive) != 0)
            notes << choiceGoneNote(wantedPreset, app.thePreset);
    }
    // Each preset left out is named once for this tool version on this computer.
    QStringList newlyLeftOut;
    for (const QString &name : offered.leftOut) {
        if (!facts.notedLeftOut.contains(name))
            newlyLeftOut << name;
    }
    if (!newlyLeftOut.isEmpty()) {
        notes << leftOutNote(newlyLeftOut);
        facts.notedLeftOut << newlyLeftOut;
        // Without a version there is no file to write, and readToolFacts() rejects facts without a
        // catalogue.
        if (!query.factsFile().isEmpty() && !facts.catalogue.isEmpty())
            writeToolFacts(query.factsFile(), facts);
    }
    if (!notes.isEmpty())
        emit note(notes.join(QString(2, lineEnd)));
}

void PresetSupply::importFiles(const QStringList &filePaths)
{
    if (filePaths.isEmpty())
        return;
    if (!videoEncoders) {
        if (query.isAsking())
            pendingImports << filePaths;
        else
            emit note(importUncheckedNote());
        return;
    }
    QStringList refusals;
    QString firstImported;
    for (const QString &path : filePaths) {
        const PresetImport imported =
            importPresetFile(path, *videoEncoders, builtInNames(), places.importedFolder);
        // A refused file does not stop the others. A file without a refusal must bring at least
        // one name, as constFirst() needs one.
        if (!imported.refusal.isEmpty())
            refusals << importRefusedNote(path, imported.refusal);
        else if (firstImported.isEmpty())
            firstImported = imported.names.constFirst();
    }
    if (!firstImported.isEmpty()) {
        // Otherwise a later answer of the tool could put the remembered preset back in place of
        // the imported one.
        rememberedPreset.clear();
        offer(firstImported);
    }
    if (!refusals.isEmpty())
        emit note(refusals.join(lineEnd));
}
