// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every keyed text the program shows. The English text is the default; an installed
// translation of the key (context "App", disambiguation = the key's name) replaces it.
#define REELBATCHER_MESSAGE_KEYS(X)                                                                \
    X(ltAbout)                                                                                     \
    X(ltAutoCrop)                                                                                  \
    X(ltCancel)                                                                                    \
    X(ltClose)                                                                                     \
    X(ltConversionFin)                                                                             \
    X(ltConversionFin1)                                                                            \
    X(ltConversionFin2)                                                                            \
    X(ltDragFiles)                                                                                 \
    X(ltErr)                                                                                       \
    X(ltErrFileName)                                                                               \
    X(ltErrHBinstall)                                                                              \
    X(ltErrHBpresets)                                                                              \
    X(ltErrNoFolder)                                                                               \
    X(ltErrSameFile)                                                                               \
    X(ltFilesDrag)                                                                                 \
    X(ltFilesRead)                                                                                 \
    X(ltFolderSelect)                                                                              \
    X(ltHelp)                                                                                      \
    X(ltMovieConverted)                                                                            \
    X(ltMovieTypeSelect)                                                                           \
    X(ltNewVersion)                                                                                \
    X(ltOpenFile)                                                                                  \
    X(ltOpenFileButton)                                                                            \
    X(ltOpenFileTitle)                                                                             \
    X(ltOpenFolder)                                                                                \
    X(ltOpenFolderTitle)                                                                           \
    X(ltOr)                                                                                        \
    X(ltPresetSelect)                                                                              \
    X(ltProcess)                                                                                   \
    X(ltProcess1)                                                                                  \
    X(ltProcessCount)                                                                              \
    X(ltProcessedNone)                                                                             \
    X(ltProcessedReady)                                                                            \
    X(ltProcessing)                                                                                \
    X(ltSaveInSorce)                                                                               \
    X(ltSaveInto)                                                                                  \
    X(ltSaveIntoMsg)                                                                               \
    X(ltSelect)                                                                                    \
    X(ltSelectPrompt)                                                                              \
    X(ltStartOver)                                                                                 \
    X(ltWebPage)

// Turns one list of message names into an enumerator and an accessor function for each name, so
// that a misspelt key fails to compile. An accessor hands its key and the wanted language to
// text(), which picks the translation or the English wording. The class has no data of its own and
// its functions are static, so no object is needed. The order of the list is also the order of the
// table in core/messagecatalogue.cpp, so a key is added, moved or removed in both places together.
// Placeholders in a text are filled in afterwards with replaceFirst().
class MessageCatalogue
{
public:
    // The values count up from 0 without gaps, because they serve as indexes into the table of
    // texts: ltAbout is 0, ltAutoCrop 1, ltCancel 2. An enumerator with a value set by hand would
    // break that. Being a scoped enumeration, it can use the same names as the accessors below
    // without a clash.
    enum class Key
    {
// The comma belongs to the macro, since the list puts nothing between its items.
#define REELBATCHER_ENUMERATOR(N) N,
        // Count must stay last: it then equals the number of keys and gives the table its size. A
        // table with more rows than keys does not compile, but one with fewer does, and its last
        // rows then hold null pointers.
        REELBATCHER_MESSAGE_KEYS(REELBATCHER_ENUMERATOR)
#undef REELBATCHER_ENUMERATOR
            Count
    };

    // An empty language means the user's interface language (the installed translators).
    static QString text(Key key, const QString &language = {});
    // The wording from the table without any translation; text() also ends here when a named
    // language has none for the key.
    static QString englishText(Key key);
    // The name as written in the list, such as "ltAbout". It is also what tells apart translations
    // of the same English text, so renaming a key detaches it from its existing translations.
    static QString keyName(Key key);
    // "App." followed by the key's name.
    static QString lookupKey(Key key);

// For ltCancel this makes ltCancel(language), which returns text(Key::ltCancel, language). The
// parameter's default is passed on as an empty string, so MessageCatalogue::ltCancel() follows the
// interface language while ltCancel("fr") asks for French whatever the interface shows. The text
// is looked up anew at each call, so a translator installed later takes effect at the next call,
// but a string fetched earlier keeps its old language.
#define REELBATCHER_ACCESSOR(N)                                                                    \
    static QString N(const QString &language = {})                                                 \
    {                                                                                              \
        return text(Key::N, language);                                                             \
    }
    // Since the accessors come from the same list as the enumerators, a new key gets its function
    // here without further code; only its row in the table has to be written by hand.
    REELBATCHER_MESSAGE_KEYS(REELBATCHER_ACCESSOR)
#undef REELBATCHER_ACCESSOR
};

// Plain text replacement of the first occurrence of a placeholder ("%n", "%v", "%s").
QString replaceFirst(const QString &text, const QString &placeholder, const QString &value);
