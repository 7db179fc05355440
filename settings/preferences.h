// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app.h"

#include <QList>
#include <QString>
#include <QStringList>

// The five settings that the preferences file remembers.
struct PreferenceSettings
{
    int hasDonated = 0;
    bool saveInSource = false;
    QString outputFolderText; // the output folder label: a shell-quoted path with "/", or empty
    QString preset;
    bool autoCrop = false;

    bool operator==(const PreferenceSettings &) const = default;
};

// One setting change read from the file; the changes apply in file order.
struct PreferenceChange
{
    enum class Setting
    {
        HasDonated,
        SaveInSource,
        OutputFolderText,
        Preset,
        AutoCrop
    };

    Setting setting = Setting::HasDonated;
    int number = 0; // the donation flag; 1 ticks and 0 clears a check box
    QString text;   // the output folder text or the preset

    static PreferenceChange hasDonated(int flag) { return {Setting::HasDonated, flag, {}}; }
    static PreferenceChange saveInSource(bool ticked)
    {
        return {Setting::SaveInSource, ticked, {}};
    }
    static PreferenceChange outputFolderText(const QString &text)
    {
        return {Setting::OutputFolderText, 0, text};
    }
    static PreferenceChange preset(const QString &name) { return {Setting::Preset, 0, name}; }
    static PreferenceChange autoCrop(bool ticked) { return {Setting::AutoCrop, ticked, {}}; }

    bool operator==(const PreferenceChange &) const = default;
};

// Reading: the file's text to the setting changes it asks for. Any of LF, CR LF or CR ends a
// line. A key line without a colon ("p" or "c" alone) carries no value and changes nothing.
QList<PreferenceChange> preferenceChanges(const QString &fileText,
                                          const QString &versionText = App::versionText());

// Applies one change to the plain settings (the window's check-box handlers are not run here).
void applyPreferenceChange(PreferenceSettings &settings, const PreferenceChange &change);

// Writing: the ten lines of the file for these settings.
QStringList preferenceFileLines(const PreferenceSettings &settings,
                                const QString &versionText = App::versionText());

// The file's text: every line, the last included, ends with LF.
QString preferenceFileText(const QStringList &lines);

// The seven lines of the file that the reader creates when there is none.
QStringList defaultPreferenceFileLines();

// "rlb-prefs.ini" in the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config).
QString preferencesFilePath();

// Reads the file, creating it with the default lines first when it does not exist. A file that
// cannot be created or read is read as the default lines.
QList<PreferenceChange> readPreferencesFile(const QString &filePath,
                                            const QString &versionText = App::versionText());

// Replaces the file whole and atomically: the new text is written beside it and renamed over it
// only once complete, so a crash or a full disk leaves the old file as it was. False when the
// file could not be written.
bool writePreferencesFile(const QString &filePath, const PreferenceSettings &settings,
                          const QString &versionText = App::versionText());

// The controls of the main window that the preferences read and set.
class PreferenceControls
{
public:
    virtual ~PreferenceControls() = default;
    virtual bool saveInSource() const = 0;
    // Runs the check box's change handler, as a click would.
    virtual void setSaveInSource(bool ticked) = 0;
    virtual QString outputFolderText() const = 0;
    virtual void setOutputFolderText(const QString &text) = 0;
    virtual bool autoCrop() const = 0;
    virtual void setAutoCrop(bool ticked) = 0;
};

// Mode "R" reads the file into App and the controls (creating the default file when missing),
// mode "S" writes them into the file; letter case is ignored and any other mode does nothing.
// False when the mode was not handled or the file could not be written.
bool Preferences(App &app, PreferenceControls &controls, const QString &mode,
                 const QString &filePath = preferencesFilePath());
