// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTranslator>

// Checks which translation gets installed for a locale and which text the catalogue returns,
// either for a named language or for the installed one. Installed translators hang on the
// application object that all tests in this process share, so each test is followed by a return to
// English. The choice made from environment variables runs in a helper process, whose output is
// compared with texts looked up here. The macro lets catalogue keys serve as columns of test data.
Q_DECLARE_METATYPE(MessageCatalogue::Key)

namespace {

// The test translation "eo" translates this key only (and one menu caption).
constexpr auto testTranslatedKey = MessageCatalogue::Key::ltSaveInto;
const QString testTranslation = QStringLiteral("Konservi en");

// A text from Qt itself, which shows whether Qt's own translation changes along with the
// program's. Without a translation it comes back as "Cancel".
QString qtCancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void followsTheLanguageSetting_data();
    void followsTheLanguageSetting();
    void explicitLanguage_data();
    void explicitLanguage();
    void missingTranslationsFallBackToEnglish_data();
    void missingTranslationsFallBackToEnglish();
    void anotherLanguageReplacesTheFirst();
};

void TestTranslations::cleanup()
{
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

void TestTranslations::followsTheLanguageSetting_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");

    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    // Only a translation for plain Dutch is expected, so the country is left aside: nl_BE gives
    // "nl".
    QTest::newRow("Dutch in Belgium") << QStringList{"LANG=nl_BE.UTF-8"} << "nl";
    QTest::newRow("Spanish in Mexico") << QStringList{"LANG=es_MX.UTF-8"} << "es";
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "fr";
    // LANGUAGE lists languages in order of preference. Polish has no translation, so the next one,
    // Italian, is used.
    QTest::newRow("first translated of LANGUAGE")
        << QStringList{"LANG=pl_PL.UTF-8", "LANGUAGE=pl:it"} << "it";
    // English needs no translation but still ends the search: German, further down the list, must
    // not be picked. The empty result stands for English.
    QTest::newRow("English first in LANGUAGE")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << "";
    QTest::newRow("untranslated language") << QStringList{"LANG=pl_PL.UTF-8"} << "";
    QTest::newRow("C locale") << QStringList{"LANG=C"} << "";
}

// A separate process, because the system locale is read from the environment at start.
void TestTranslations::followsTheLanguageSetting()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removes what the test run itself inherited, so that only the settings of the row count.
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // Splits at the first equals sign: "LANG=de_DE.UTF-8" gives the name LANG and the value
    // de_DE.UTF-8.
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));

    QProcess helper;
    helper.setProcessEnvironment(env);
    helper.start(qEnvironmentVariable("LANGUAGEHELPER"), {});
    QVERIFY2(helper.waitForFinished(60000), qPrintable(helper.errorString()));
    QCOMPARE(helper.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(helper.readAllStandardOutput()).split(u'\n');
    // Two lines of output, and the empty text after the last newline.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), language);
    const QString expectedCaption =
        language.isEmpty() ? MessageCatalogue::englishText(MessageCatalogue::Key::ltProcess)
                           : App::ltProcess(language);
    QCOMPARE(lines.at(1), expectedCaption);
    // If the lookup had fallen back to English on both sides, the comparison above would pass as
    // well; this rules that out.
    if (!language.isEmpty())
        QVERIFY(lines.at(1) != MessageCatalogue::englishText(MessageCatalogue::Key::ltProcess));
}

void TestTranslations::explicitLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<MessageCatalogue::Key>("key");
    QTest::addColumn<QString>("text");

    using Key = MessageCatalogue::Key;
    QTest::newRow("French") << "fr" << Key::ltProcess << "Traiter";
    // The catalogue returns the text with %n still in it; filling in the number is a separate
    // step.
    QTest::newRow("French placeholder")
        << "fr" << Key::ltProcessCount << "Encore %n fichiers à convertir.";
    QTest::newRow("French in Canada") << "fr_CA" << Key::ltSaveInto << "Enregistrer dans";
    QTest::newRow("German") << "de" << Key::ltCancel << "Abbrechen";
    QTest::newRow("Dutch") << "nl" << Key::ltOr << "of";
    QTest::newRow("Italian") << "it" << Key::ltClose << "Chiudi";
    QTest::newRow("Spanish") << "es" << Key::ltStartOver << "Empezar de nuevo";
    QTest::newRow("English") << "en" << Key::ltProcess << "Process";
    QTest::newRow("untranslated language") << "pl" << Key::ltProcess << "Process";
}

// A named language is looked up in its own translation, whatever language is installed.
void TestTranslations::explicitLanguage()
{
    QFETCH(QString, language);
    QFETCH(MessageCatalogue::Key, key);
    QFETCH(QString, text);

    // With German installed, a lookup that ignored the named language would give German text. The
    // English and Polish rows show that even the fallback is English and not the installed
    // language.
    QCOMPARE(installTranslations(*QCoreApplication::instance(), QLocale(QLocale::German)),
             QStringLiteral("de"));
    QCOMPARE(MessageCatalogue::text(key, language), text);
}

void TestTranslations::missingTranslationsFallBackToEnglish_data()
{
    QTest::addColumn<MessageCatalogue::Key>("key");
    // One row per key, so a failure names the key.
    for (int k = 0; k < int(MessageCatalogue::Key::Count); ++k) {
        const auto key = MessageCatalogue::Key(k);
        QTest::newRow(qPrintable(MessageCatalogue::keyName(key))) << key;
    }
}

void TestTranslations::missingTranslationsFallBackToEnglish()
{
    QFETCH(MessageCatalogue::Key, key);
    const QString expected =
        key == testTranslatedKey ? testTranslation : MessageCatalogue::englishText(key);

    // The same result is expected twice: first by naming the language, then through the installed
    // translation.
    QCOMPARE(MessageCatalogue::text(key, QStringLiteral("eo")), expected);
    QCOMPARE(installTranslations(*QCoreApplication::instance(), QLocale(QLocale::Esperanto)),
             QStringLiteral("eo"));
    QCOMPARE(MessageCatalogue::text(key), expected);
}

void TestTranslations::anotherLanguageReplacesTheFirst()
{
    QCoreApplication &app = *QCoreApplication::instance();
    // Read while English is in use, to compare with after each change.
    const QString englishCancel = qtCancelText();

    QCOMPARE(installTranslations(app, QLocale(QLocale::German, QLocale::Germany)),
             QStringLiteral("de"));
    QCOMPARE(App::ltProcess(), App::ltProcess(QStringLiteral("de")));
    const QString germanCancel = qtCancelText();
    QVERIFY(germanCancel != englishCancel);

    QCOMPARE(installTranslations(app, QLocale(QLocale::French, QLocale::France)),
             QStringLiteral("fr"));
    QCOMPARE(App::ltProcess(), App::ltProcess(QStringLiteral("fr")));
    QVERIFY(qtCancelText() != englishCancel);
    QVERIFY(qtCancelText() != germanCancel);
    // Still two after the second change of language: the German translators are gone and have not
    // piled up beside the French ones.
    QCOMPARE(app.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).size(), 2);

    QCOMPARE(installTranslations(app, QLocale(QLocale::English, QLocale::UnitedKingdom)),
             QString());
    QCOMPARE(App::ltProcess(), MessageCatalogue::englishText(MessageCatalogue::Key::ltProcess));
    QCOMPARE(qtCancelText(), englishCancel);
    // English keeps only the plural forms of the texts with a count.
    QCOMPARE(app.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).size(), 1);
    // The source text says "movies", so only a plural form looked up for the count of 1 can give
    // "1 movie".
    QCOMPARE(QCoreApplication::translate(
                 "BatchRun", "Conversion has finished. %n movies converted.", nullptr, 1),
             QStringLiteral("Conversion has finished. 1 movie converted."));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
