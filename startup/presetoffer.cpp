// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/presetoffer.h"

#include "startup/toolpresets.h"

#include <QCoreApplication>

namespace {

const QChar lineEnd(13);

// Appends an entry; a separator only after a preset and never twice in a row.
void appendEntry(QStringList &catalogue, const QString &entry)
{
    if (entry.isEmpty() && (catalogue.isEmpty() || catalogue.constLast().isEmpty()))
        return;
    catalogue.append(entry);
}

} // namespace

// Without a list of encoders every preset is kept. Otherwise a user's preset is judged by the
// encoder it names, and a built-in one by the words in its name, as its settings are not at hand.
PresetOffer offeredPresets(const QList<UserPreset> &userPresets, const QStringList &builtIn,
                           const std::optional<QStringList> &videoEncoders)
{
    PresetOffer offer;
    for (const UserPreset &preset : userPresets) {
        // A preset that names no encoder runs with HandBrakeCLI's default one.
        if (videoEncoders && !preset.videoEncoder.isEmpty() &&
            !encoderAvailable(preset.videoEncoder, *videoEncoders)) {
            offer.leftOut.append(preset.name);
            continue;
        }
        // Both lists grow together, so the user's presets stand at the same positions in
        // userPresets and at the top of the catalogue.
        offer.userPresets.append(preset);
        offer.catalogue.append(preset.name);
    }
    // Closes the user's block; with no user preset kept, the catalogue is still empty and nothing
    // is added.
    appendEntry(offer.catalogue, QString());
    for (const QString &entry : builtIn) {
        if (!entry.isEmpty() && videoEncoders && !builtInPresetRuns(entry, *videoEncoders)) {
            offer.leftOut.append(entry);
            continue;
        }
        // When a whole block is left out, its two separators meet and become one: "A", "", "B",
        // "", "C" without "B" gives "A", "", "C".
        appendEntry(offer.catalogue, entry);
    }
    // A block left empty at the end leaves no separator behind.
    if (!offer.catalogue.isEmpty() && offer.catalogue.constLast().isEmpty())
        offer.catalogue.removeLast();
    return offer;
}

QString leftOutNote(const QStringList &leftOut)
{
    if (leftOut.isEmpty())
        return {};
    return QCoreApplication::translate(
               "PresetOffer",
               "These presets need an encoder or hardware that HandBrakeCLI does not find on this "
               "computer, so they are not offered:") +
           lineEnd + leftOut.join(lineEnd);
}

QString choiceGoneNote(const QString &gonePreset, const QString &chosenPreset)
{
    // Passing both names to one arg() call fills the places in a single pass, so a "%2" inside the
    // first name is not taken for a place.
    return QCoreApplication::translate(
               "PresetOffer",
               "The preset \"%1\" is not offered by the installed HandBrakeCLI; \"%2\" is chosen "
               "instead.")
        .arg(gonePreset, chosenPreset);
}

QString importRefusedNote(const QString &filePath, const QString &reason)
{
    return QCoreApplication::translate("PresetOffer", "The presets of %1 were not imported: %2.")
        .arg(filePath, reason);
}

QString importUncheckedNote()
{
    return QCoreApplication::translate(
        "PresetOffer",
        "The presets cannot be imported before HandBrakeCLI has told which encoders it "
        "has.");
}
