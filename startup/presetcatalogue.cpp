// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/presetcatalogue.h"

#include "core/app.h"
#include "core/regularfile.h"

#include <QDir>
#include <QSet>

namespace {

// The shipped catalogue holds a few kilobytes; far more than any real one could.
constexpr qint64 maxCatalogueBytes = 64 * 1024 * 1024;

// Only the space character counts, not a tab. A line with more blanks than asked passes too, so
// presetsFromText() has to test for 5 before it tests for 4.
bool beginsWithBlanks(const QString &line, qsizetype count)
{
    if (line.size() < count)
        return false;
    for (qsizetype i = 0; i < count; ++i) {
        if (line.at(i) != u' ')
            return false;
    }
    return true;
}

} // namespace

QStringList presetsFromText(const QString &fileText)
{
    // A text without LF comes back as one piece, which leads to the split at CR. With CR LF line
    // ends the CR stays on the line until trimmed() removes it.
    QStringList lines = fileText.split(u'\n');
    if (lines.size() < 2)
        lines = fileText.split(u'\r');

    QStringList presets;
    // The names met so far, case-folded, so that each line costs the same however long the file.
    QSet<QString> names;
    bool presetAdded = false;
    // The lines "General/", "    Fast", "     Quick", "Web/", "    fast" give "Fast" and "": the
    // first category precedes any preset, the five-blank line is a description, and "fast" repeats
    // a name. Two categories in a row after a preset give two empty entries.
    for (const QString &line : std::as_const(lines)) {
        const QString trimmed = line.trimmed();
        if (trimmed.endsWith(u'/')) {
            if (presetAdded) {
                presets.append(QString());
                // A separator is an empty entry, which a name of blanks alone repeats.
                names.insert(QString());
            }
        } else if (beginsWithBlanks(line, 5)) {
            continue; // a description
        } else if (beginsWithBlanks(line, 4)) {
            const qsizetype namesBefore = names.size();
            names.insert(trimmed.toCaseFolded());
            // The set grows only when the name is new.
            if (names.size() > namesBefore) {
                presets.append(trimmed);
                presetAdded = true;
            }
        }
    }
    return presets;
}

PresetLoadResult loadPresets(App &app, const QString &resourcesFolder)
{
    const std::optional<QByteArray> text = readRegularFile(
        QDir(resourcesFolder).filePath(QStringLiteral("defaultpresets.txt")), maxCatalogueBytes);
    if (!text)
        return PresetLoadResult::Missing;
    if (text->contains('\0'))
        return PresetLoadResult::Empty;
    const QStringList presets = presetsFromText(QString::fromUtf8(*text));
    const bool namesAPreset = std::any_of(presets.cbegin(), presets.cend(),
                                          [](const QString &e) { return !e.isEmpty(); });
    if (!namesAPreset)
        return PresetLoadResult::Empty;
    // Entries already in thePresets stay in front, so a second call would repeat the catalogue.
    app.thePresets.append(presets);
    return PresetLoadResult::Loaded;
}

int chosenPresetRow(const QStringList &presets, const QString &chosenPreset)
{
    // An empty list gives 0 as well, so a caller must check for that before it uses the row as an
    // index.
    for (qsizetype i = 0; i < presets.size(); ++i) {
        if (!presets.at(i).isEmpty() &&
            presets.at(i).compare(chosenPreset, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return 0;
}

void selectPresetRow(App &app, int selectedRow)
{
    if (selectedRow >= 0 && selectedRow < app.thePresets.size())
        app.thePreset = app.thePresets.at(selectedRow);
}
