// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

#include "core/numbervalue.h"
#include "core/plaintext.h"
#include "core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace {

// Tells preferenceChanges() how to read the next line. Under None a line that is not a header is
// ignored.
enum class Section
{
    None,
    Output,
    Version,
    Preset
};

// Any of LF, CR LF or CR ends a line; a line end at the very end opens no further line.
QStringList splitLines(const QString &text)
{
    // An empty line in the middle is kept, since it can be a value: "0\n\n[v]\n" gives "0", "" and
    // "[v]".
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(line);
            line.clear();
            // Takes CR LF as one line end. Counted as two, it would add an empty line after each
            // line, and the one after [output] would be read as an empty folder.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            line += c;
        }
    }
    // Keeps a last line that has no line end of its own.
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

// The whole line must match, apart from letter case. For an unknown header the section stays as it
// was and the result is false.
bool headerSection(const QString &line, Section &section)
{
    const auto is = [&line](const char *header) {
        return line.compare(QLatin1String(header), Qt::CaseInsensitive) == 0;
    };
    if (is("[output]"))
        section = Section::Output;
    else if (is("[v]") || is("[--]"))
        section = Section::Version;
    else if (is("[p]"))
        section = Section::Preset;
    else
        return false;
    return true;
}

// The number value of the first line, truncated toward zero and kept within int.
int donationFlag(const QString &line)
{
    // Clamping comes before the cast because converting a double beyond the range of int is
    // undefined. A value of 3000000000 becomes 2147483647, and 2.9 becomes 2.
    const double value =
        std::clamp(numberValue(line), static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(value);
}

// Turns one line of the preset section into at most one change: "p:Fast" sets the preset to Fast
// and "c:1" ticks auto crop. For "c", any value other than exactly 1 clears the box; other keys
// add nothing.
void readPresetKey(const QString &line, QList<PreferenceChange> &changes)
{
    const QStringList pieces = line.split(u':');
    if (pieces.size() < 2)
        return; // a key without a value
    const QString &key = pieces.at(0);
    if (holdsControlCharacter(pieces.at(1)))
        return;
    if (key.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0)
        changes.append(PreferenceChange::preset(pieces.at(1)));
    else if (key.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0)
        changes.append(PreferenceChange::autoCrop(pieces.at(1) == QLatin1String("1")));
}

// Both the default file and the saved settings go through here. The folder is created first
// because QSaveFile puts its temporary file beside the target and does not make folders.
bool writeWhole(const QString &filePath, const QString &text)
{
    if (!mayWriteFileAt(filePath))
        return false;
    if (!QDir().mkpath(QFileInfo(filePath).absolutePath()))
        return false;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write (a full disk) sets no error that commit() sees, so it is checked here;
    // leaving without commit() discards the new file and keeps the old one.
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
    // Renames the finished file over the old one; until this point the old file is untouched.
    return file.commit();
}

// The file holds ten short lines; anything much longer is not the program's.
constexpr qint64 maxPreferencesFileBytes = 64 * 1024;

} // namespace

// The first change is the donation flag from line one, even for empty text. Later changes override
// earlier ones: a first line of 1 followed by another version under [v] gives HasDonated(1), then
// HasDonated(0), so the flag ends as 0.
QList<PreferenceChange> preferenceChanges(const QString &fileText, const QString &versionText)
{
    const QStringList lines = splitLines(fileText);
    QList<PreferenceChange> changes;
    const QString firstLine = lines.isEmpty() ? QString() : lines.first();
    changes.append(PreferenceChange::hasDonated(donationFlag(firstLine)));

    Section section = Section::None;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Tested before the section is looked at, so a line that starts with a bracket is not
        // taken as a value.
        if (line.startsWith(u'[')) {
            headerSection(line, section);
            continue;
        }
        switch (section) {
        case Section::Output:
            // The first character decides: 1 means saving beside the source, and anything else is
            // the folder text, which may be empty. A line with a control character changes neither
            // setting.
            if (line.startsWith(u'1')) {
                changes.append(PreferenceChange::saveInSource(true));
            } else if (!holdsControlCharacter(line)) {
                changes.append(PreferenceChange::saveInSource(false));
                changes.append(PreferenceChange::outputFolderText(line));
            }
            // The section holds a single value, so further lines up to the next header are
            // ignored. [v] works the same way, while [p] runs on to a blank line.
            section = Section::None;
            break;
        case Section::Version:
            if (line.compare(versionText, Qt::CaseInsensitive) != 0)
                changes.append(PreferenceChange::hasDonated(0));
            section = Section::None;
            break;
        case Section::Preset:
            if (line.trimmed().isEmpty())
                section = Section::None;
            else
                readPresetKey(line, changes);
            break;
        case Section::None:
            break;
        }
    }
    return changes;
}

void applyPreferenceChange(PreferenceSettings &settings, const PreferenceChange &change)
{
    // The setting decides which member counts: text for the output folder and the preset, number
    // for the other three.
    switch (change.setting) {
    case PreferenceChange::Setting::HasDonated:
        settings.hasDonated = change.number;
        break;
    case PreferenceChange::Setting::SaveInSource:
        settings.saveInSource = change.number != 0;
        break;
    case PreferenceChange::Setting::OutputFolderText:
        settings.outputFolderText = change.text;
        break;
    case PreferenceChange::Setting::Preset:
        settings.preset = change.text;
        break;
    case PreferenceChange::Setting::AutoCrop:
        settings.autoCrop = change.number != 0;
        break;
    }
}

QStringList preferenceFileLines(const PreferenceSettings &settings, const QString &versionText)
{
    // The order must suit preferenceChanges(): the flag first, each value right below its header,
    // and a blank line to close [p]. The version is written for a flag of exactly 1; otherwise the
    // line is blank and resets the flag on reading unless the version text is blank too. With
    // saveInSource set, the folder text is not stored.
    return {QString::number(settings.hasDonated),
            QString(),
            QStringLiteral("[output]"),
            settings.saveInSource ? QStringLiteral("1") : settings.outputFolderText.trimmed(),
            QStringLiteral("[v]"),
            settings.hasDonated == 1 ? versionText : QString(),
            QStringLiteral("[p]"),
            QStringLiteral("p:") + settings.preset,
            settings.autoCrop ? QStringLiteral("c:1") : QStringLiteral("c:0"),
            QString()};
}

QString preferenceFileText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    return text;
}

QStringList defaultPreferenceFileLines()
{
    // There is no [p] section, so reading these lines leaves the preset and auto crop as they are.
    return {QStringLiteral("0"),
            QString(),
            QStringLiteral("[output]"),
            QString(),
            QStringLiteral("[v]"),
            QString(),
            QString()};
}

QString preferencesFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rlb-prefs.ini"));
}

QList<PreferenceChange> readPreferencesFile(const QString &filePath, const QString &versionText)
{
    const QString defaultText = preferenceFileText(defaultPreferenceFileLines());
    // The result may be ignored: if the file cannot be created, the read below finds nothing and
    // the same default text is used. Something other than a file at the path is not Missing and is
    // left alone.
    if (fileKindOf(filePath) == FileKind::Missing)
        writeWhole(filePath, defaultText);
    const std::optional<QByteArray> bytes = readRegularFile(filePath, maxPreferencesFileBytes);
    if (!bytes)
        return preferenceChanges(defaultText, versionText);
    return preferenceChanges(QString::fromUtf8(*bytes), versionText);
}

bool writePreferencesFile(const QString &filePath, const PreferenceSettings &settings,
                          const QString &versionText)
{
    return writeWhole(filePath, preferenceFileText(preferenceFileLines(settings, versionText)));
}

bool Preferences(App &app, PreferenceControls &controls, const QString &mode,
                 const QString &filePath)
{
    if (mode.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0) {
        // The order of the changes matters here: setSaveInSource(false) runs its handler before
        // the folder text from the file is set.
        for (const PreferenceChange &change : readPreferencesFile(filePath)) {
            switch (change.setting) {
            case PreferenceChange::Setting::HasDonated:
                app.hasDonated = change.number;
                break;
            case PreferenceChange::Setting::SaveInSource:
                controls.setSaveInSource(change.number != 0);
                break;
            case PreferenceChange::Setting::OutputFolderText:
                controls.setOutputFolderText(change.text);
                break;
            case PreferenceChange::Setting::Preset:
                app.thePreset = change.text;
                break;
            case PreferenceChange::Setting::AutoCrop:
                controls.setAutoCrop(change.number != 0);
                break;
            }
        }
        // True even when the file could not be read, since the defaults were then applied.
        return true;
    }
    if (mode.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0) {
        const PreferenceSettings settings{app.hasDonated, controls.saveInSource(),
                                          controls.outputFolderText(), app.thePreset,
                                          controls.autoCrop()};
        return writePreferencesFile(filePath, settings);
    }
    return false;
}
