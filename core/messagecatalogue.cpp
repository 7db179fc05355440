// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messagecatalogue.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <memory>

namespace {

// Resolves a message key to text through a constant table that holds the English wording and the
// key's name at the key's own index. With no language given, the lookup goes to the translators
// installed in the application; with a named one, it goes to a translator that is loaded on demand
// and kept in a cache shared by later calls. Both ways end in the English text when there is no
// translation. The placeholders stay in the returned text, and a separate replacement function
// fills them in afterwards.
struct Entry
{
    // Doubles as the source text of the translation lookup, so changing the wording here also
    // changes what the translations have to match.
    const char *english;
    // Passed as the disambiguation of a lookup. The two fields stand in the order in which
    // QT_TRANSLATE_NOOP3 yields its last two arguments, which is what fills each row.
    const char *name;
};

// The translation tools read this table: context "App", the English text, the key's name.
constexpr std::array<Entry, static_cast<int>(MessageCatalogue::Key::Count)> entries{{
    QT_TRANSLATE_NOOP3("App", "About ReelBatcher...", "ltAbout"),
    QT_TRANSLATE_NOOP3("App", "Auto-crop", "ltAutoCrop"),
    QT_TRANSLATE_NOOP3("App", "Cancel", "ltCancel"),
    QT_TRANSLATE_NOOP3("App", "Close", "ltClose"),
    QT_TRANSLATE_NOOP3("App", "Conversion finished", "ltConversionFin"),
    QT_TRANSLATE_NOOP3("App", "Conversion has finished.", "ltConversionFin1"),
    QT_TRANSLATE_NOOP3("App", "movies converted.", "ltConversionFin2"),
    QT_TRANSLATE_NOOP3("App", "Drag movies onto this window...", "ltDragFiles"),
    QT_TRANSLATE_NOOP3("App", "Error", "ltErr"),
    QT_TRANSLATE_NOOP3("App", "Some files are not accepted because of a / in the name.",
                       "ltErrFileName"),
    QT_TRANSLATE_NOOP3("App",
                       "fr.handbrake.HandBrakeCLI not found. Didi you install it using FlatPak?",
                       "ltErrHBinstall"),
    QT_TRANSLATE_NOOP3("App",
                       "There is a problem with reading presets. Installing HandBrake might "
                       "solve it.",
                       "ltErrHBpresets"),
    QT_TRANSLATE_NOOP3("App", "No folder chosen for converted movies", "ltErrNoFolder"),
    QT_TRANSLATE_NOOP3("App", "not converted because the output file is the same as the input file",
                       "ltErrSameFile"),
    QT_TRANSLATE_NOOP3("App", "Drag video files onto this window...", "ltFilesDrag"),
    QT_TRANSLATE_NOOP3("App", "Number of files read :", "ltFilesRead"),
    QT_TRANSLATE_NOOP3("App", "Select Folder...", "ltFolderSelect"),
    QT_TRANSLATE_NOOP3("App", "Manual ...", "ltHelp"),
    QT_TRANSLATE_NOOP3("App", "Movie %s converted", "ltMovieConverted"),
    QT_TRANSLATE_NOOP3("App", "Convert movies to", "ltMovieTypeSelect"),
    QT_TRANSLATE_NOOP3("App",
                       "A new version (v%v) is available. Would like to go to the download page?",
                       "ltNewVersion"),
    QT_TRANSLATE_NOOP3("App", "Add files...", "ltOpenFile"),
    QT_TRANSLATE_NOOP3("App", "Add selected files", "ltOpenFileButton"),
    QT_TRANSLATE_NOOP3("App", "Select one or more movie files", "ltOpenFileTitle"),
    QT_TRANSLATE_NOOP3("App", "Add a folder...", "ltOpenFolder"),
    QT_TRANSLATE_NOOP3("App", "Select a Folder with Movie Files", "ltOpenFolderTitle"),
    QT_TRANSLATE_NOOP3("App", "or", "ltOr"),
    QT_TRANSLATE_NOOP3("App", "Choose a preset", "ltPresetSelect"),
    QT_TRANSLATE_NOOP3("App", "Process", "ltProcess"),
    QT_TRANSLATE_NOOP3("App", "Only 1 file left to convert.", "ltProcess1"),
    QT_TRANSLATE_NOOP3("App", "Still %n files left to convert.", "ltProcessCount"),
    QT_TRANSLATE_NOOP3("App", "No files processed.", "ltProcessedNone"),
    QT_TRANSLATE_NOOP3("App", "Ready", "ltProcessedReady"),
    QT_TRANSLATE_NOOP3("App", "Processing...", "ltProcessing"),
    QT_TRANSLATE_NOOP3("App", "Save in source folder", "ltSaveInSorce"),
    QT_TRANSLATE_NOOP3("App", "Save into", "ltSaveInto"),
    QT_TRANSLATE_NOOP3("App", "Please choose a folder where to save the converted movies.",
                       "ltSaveIntoMsg"),
    QT_TRANSLATE_NOOP3("App", "Select", "ltSelect"),
    QT_TRANSLATE_NOOP3("App", "Select folder where to save converted movies", "ltSelectPrompt"),
    QT_TRANSLATE_NOOP3("App", "Start over", "ltStartOver"),
    QT_TRANSLATE_NOOP3("App", "ReelBatcher webpage", "ltWebPage"),
}};

// The key's number is the row, so the rows must keep the order of REELBATCHER_MESSAGE_KEYS:
// ltCancel is 2 and reads the third row, "Cancel". Two swapped rows would still compile and show
// the wrong texts.
const Entry &entry(MessageCatalogue::Key key)
{
    // Key::Count equals the table's size, so at() throws std::out_of_range for it rather than
    // reading past the end.
    return entries.at(static_cast<std::size_t>(key));
}

// Translators for explicitly named languages, loaded on first use and kept.
const QTranslator *translatorFor(const QString &language)
{
    // Holds shared_ptr because QHash copies its values, which unique_ptr does not allow. A
    // language whose load failed is kept too, as a null pointer.
    static QHash<QString, std::shared_ptr<QTranslator>> loaded;
    auto found = loaded.constFind(language);
    if (found == loaded.constEnd()) {
        auto translator = std::make_shared<QTranslator>();
        // For "fr" the names tried include reelbatcher_fr.qm, in the i18n folder of the Qt
        // resources.
        if (!translator->load(QLocale(language), QStringLiteral("reelbatcher"), QStringLiteral("_"),
                              QStringLiteral(":/i18n"))) {
            // The null pointer is stored below, so a missing language is looked for once and not
            // at every text.
            translator.reset();
        }
        // Inserting can move the hash's contents, so the iterator is taken anew from insert().
        found = loaded.insert(language, translator);
    }
    // The hash keeps ownership. The pointer stays good after later insertions, since those move
    // the shared_ptr and not the translator.
    return found->get();
}

} // namespace

// A named language without a translation falls straight back to English; the installed translators
// are not asked, so the interface language never mixes into it.
QString MessageCatalogue::text(Key key, const QString &language)
{
    const Entry &e = entry(key);
    if (language.isEmpty())
        return QCoreApplication::translate("App", e.english, e.name);
    if (const QTranslator *translator = translatorFor(language)) {
        // QTranslator returns an empty string when it does not know the text, unlike
        // QCoreApplication::translate, which returns the source text itself. Hence the check and
        // the fallback.
        const QString translated = translator->translate("App", e.english, e.name);
        if (!translated.isEmpty())
            return translated;
    }
    return englishText(key);
}

// Reads the table alone, so the result is the same whatever translators are installed.
QString MessageCatalogue::englishText(Key key)
{
    return QString::fromUtf8(entry(key).english);
}

QString MessageCatalogue::keyName(Key key)
{
    return QString::fromLatin1(entry(key).name);
}

QString MessageCatalogue::lookupKey(Key key)
{
    return QStringLiteral("App.") + keyName(key);
}

// Fills one placeholder per call: "Still %n files left to convert." with "%n" and "3" matches at
// index 6 and gives "Still 3 files left to convert." A second "%n" would stay.
QString replaceFirst(const QString &text, const QString &placeholder, const QString &value)
{
    // A translation may lack the placeholder; the text then comes back unchanged. An empty
    // placeholder matches at 0, which puts the value in front.
    const qsizetype at = text.indexOf(placeholder);
    if (at < 0)
        return text;
    // QString::replace changes the string it is called on, so it works on a copy. The value goes
    // in as it is and is not searched for placeholders.
    QString result = text;
    return result.replace(at, placeholder.size(), value);
}
