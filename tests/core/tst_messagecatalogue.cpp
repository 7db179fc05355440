// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using Key = MessageCatalogue::Key;

namespace {

// Translates two keys, as an installed translation that covers only part of the catalogue does.
class PartialTranslator : public QTranslator
{
public:
    // The name of the key arrives as the disambiguation and the English text as the source text. A
    // null string means that this translator has nothing for the request, and Qt then falls back
    // to other translators or the source text.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        // qstrcmp() accepts null pointers, so a lookup without a context or disambiguation is
        // simply not matched.
        if (qstrcmp(context, "App") != 0)
            return {};
        // Here the English source text must match as well, so the test also notices if the
        // catalogue passes a different one along with the key name.
        if (qstrcmp(disambiguation, "ltCancel") == 0 && qstrcmp(sourceText, "Cancel") == 0)
            return QStringLiteral("Abbrechen");
        if (qstrcmp(disambiguation, "ltOr") == 0)
            return QStringLiteral("oder");
        return {};
    }
    // No translation file is loaded, so the base class would report an empty translator and
    // installTranslator() would return false, failing the test that installs it.
    bool isEmpty() const override { return false; }
};

} // namespace

// Checks the message texts through MessageCatalogue and the App functions, first in English, then
// with a translator installed, and finally the replacement of placeholders in them.
class TestMessageCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void englishTexts_data();
    void englishTexts();
    void catalogueHasFortyOneKeys();
    void installedTranslationReplacesOnlyItsKeys();
    void unknownLanguageFallsBackToEnglish();
    void placeholderReplacement_data();
    void placeholderReplacement();
};

void TestMessageCatalogue::englishTexts_data()
{
    QTest::addColumn<Key>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");

    // The name serves twice, as the row's label in the test output and as the value expected from
    // keyName().
    const auto row = [](Key key, const char *name, const char *english) {
        QTest::newRow(name) << key << QString::fromLatin1(name) << QString::fromUtf8(english);
    };
    row(Key::ltAbout, "ltAbout", "About ReelBatcher...");
    row(Key::ltAutoCrop, "ltAutoCrop", "Auto-crop");
    row(Key::ltCancel, "ltCancel", "Cancel");
    row(Key::ltClose, "ltClose", "Close");
    row(Key::ltConversionFin, "ltConversionFin", "Conversion finished");
    row(Key::ltConversionFin1, "ltConversionFin1", "Conversion has finished.");
    row(Key::ltConversionFin2, "ltConversionFin2", "movies converted.");
    row(Key::ltDragFiles, "ltDragFiles", "Drag movies onto this window...");
    row(Key::ltErr, "ltErr", "Error");
    row(Key::ltErrFileName, "ltErrFileName",
        "Some files are not accepted because of a / in the name.");
    row(Key::ltErrHBinstall, "ltErrHBinstall",
        "fr.handbrake.HandBrakeCLI not found. Didi you install it using FlatPak?");
    row(Key::ltErrHBpresets, "ltErrHBpresets",
        "There is a problem with reading presets. Installing HandBrake might solve it.");
    row(Key::ltErrNoFolder, "ltErrNoFolder", "No folder chosen for converted movies");
    row(Key::ltErrSameFile, "ltErrSameFile",
        "not converted because the output file is the same as the input file");
    row(Key::ltFilesDrag, "ltFilesDrag", "Drag video files onto this window...");
    row(Key::ltFilesRead, "ltFilesRead", "Number of files read :");
    row(Key::ltFolderSelect, "ltFolderSelect", "Select Folder...");
    row(Key::ltHelp, "ltHelp", "Manual ...");
    // Placeholders such as %s, %v and %n are expected back untouched from the catalogue. Putting
    // in a value is the separate step that placeholderReplacement() tests.
    row(Key::ltMovieConverted, "ltMovieConverted", "Movie %s converted");
    row(Key::ltMovieTypeSelect, "ltMovieTypeSelect", "Convert movies to");
    row(Key::ltNewVersion, "ltNewVersion",
        "A new version (v%v) is available. Would like to go to the download page?");
    row(Key::ltOpenFile, "ltOpenFile", "Add files...");
    row(Key::ltOpenFileButton, "ltOpenFileButton", "Add selected files");
    row(Key::ltOpenFileTitle, "ltOpenFileTitle", "Select one or more movie files");
    row(Key::ltOpenFolder, "ltOpenFolder", "Add a folder...");
    row(Key::ltOpenFolderTitle, "ltOpenFolderTitle", "Select a Folder with Movie Files");
    row(Key::ltOr, "ltOr", "or");
    row(Key::ltPresetSelect, "ltPresetSelect", "Choose a preset");
    row(Key::ltProcess, "ltProcess", "Process");
    // One file has a text of its own, since putting 1 into the text below would give "Still 1
    // files left to convert."
    row(Key::ltProcess1, "ltProcess1", "Only 1 file left to convert.");
    row(Key::ltProcessCount, "ltProcessCount", "Still %n files left to convert.");
    row(Key::ltProcessedNone, "ltProcessedNone", "No files processed.");
    row(Key::ltProcessedReady, "ltProcessedReady", "Ready");
    row(Key::ltProcessing, "ltProcessing", "Processing...");
    row(Key::ltSaveInSorce, "ltSaveInSorce", "Save in source folder");
    row(Key::ltSaveInto, "ltSaveInto", "Save into");
    row(Key::ltSaveIntoMsg, "ltSaveIntoMsg",
        "Please choose a folder where to save the converted movies.");
    row(Key::ltSelect, "ltSelect", "Select");
    row(Key::ltSelectPrompt, "ltSelectPrompt", "Select folder where to save converted movies");
    row(Key::ltStartOver, "ltStartOver", "Start over");
    row(Key::ltWebPage, "ltWebPage", "ReelBatcher webpage");
}

// No translator is installed while this runs, so text() must give the same result as
// englishText(). The lookup key is the name with a prefix, for example "App.ltCancel".
void TestMessageCatalogue::englishTexts()
{
    QFETCH(Key, key);
    QFETCH(QString, name);
    QFETCH(QString, english);

    QCOMPARE(MessageCatalogue::text(key), english);
    QCOMPARE(MessageCatalogue::englishText(key), english);
    QCOMPARE(MessageCatalogue::keyName(key), name);
    QCOMPARE(MessageCatalogue::lookupKey(key), QStringLiteral("App.") + name);
}

void TestMessageCatalogue::catalogueHasFortyOneKeys()
{
    // Adding or removing a key changes this number. The table in englishTexts_data() has one row
    // for each of the 41 keys and must be changed along with it.
    QCOMPARE(static_cast<int>(Key::Count), 41);
    QCOMPARE(App::ltAbout(), QStringLiteral("About ReelBatcher..."));
    QCOMPARE(App::ltWebPage(), QStringLiteral("ReelBatcher webpage"));
}

void TestMessageCatalogue::installedTranslationReplacesOnlyItsKeys()
{
    PartialTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The texts are fetched while the translator is installed and compared only after it has been
    // removed, so a failing comparison cannot return early with it still in place.
    const QString cancel = App::ltCancel();
    const QString orText = App::ltOr();
    const QString close = App::ltClose();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(cancel, QStringLiteral("Abbrechen"));
    QCOMPARE(orText, QStringLiteral("oder"));
    // The translator returns a null string for this key, so the English text shows through.
    QCOMPARE(close, QStringLiteral("Close"));
    // Asked again after the removal, the same function gives English, so a translated text must
    // not be kept from an earlier call.
    QCOMPARE(App::ltCancel(), QStringLiteral("Cancel"));
}

void TestMessageCatalogue::unknownLanguageFallsBackToEnglish()
{
    // The language is passed for this one call; with no translation for it the result is the
    // English text, not an empty one.
    QCOMPARE(App::ltProcessing(QStringLiteral("tlh")), QStringLiteral("Processing..."));
}

void TestMessageCatalogue::placeholderReplacement_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("files left") << App::ltProcessCount() << "%n"
                                << "7"
                                << "Still 7 files left to convert.";
    // Only %v is replaced, so the letter before it stays and "(v%v)" becomes "(v3.7)".
    QTest::newRow("new version")
        << App::ltNewVersion() << "%v"
        << "3.7"
        << "A new version (v3.7) is available. Would like to go to the download page?";
    QTest::newRow("only the first occurrence") << "%s and %s"
                                               << "%s"
                                               << "a"
                                               << "a and %s";
    // The inserted value is not searched again. Repeating the replacement until no %v was left
    // would never end with this value.
    QTest::newRow("value holding the placeholder") << "x %v y"
                                                   << "%v"
                                                   << "%v%v"
                                                   << "x %v%v y";
    // Without the placeholder the text comes back unchanged and the value is dropped.
    QTest::newRow("no placeholder") << "plain"
                                    << "%n"
                                    << "1"
                                    << "plain";
}

void TestMessageCatalogue::placeholderReplacement()
{
    QFETCH(QString, text);
    QFETCH(QString, placeholder);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(replaceFirst(text, placeholder, value), expected);
}

// This main creates a QCoreApplication, which installTranslator() needs, but no GUI, so the test
// runs without a display.
QTEST_GUILESS_MAIN(TestMessageCatalogue)
#include "tst_messagecatalogue.moc"
