// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messagecatalogue.h"

#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The folders update_translations reads: every source folder.
const QStringList translatedFolders = QStringLiteral(TRANSLATED_FOLDERS).split(u' ');

// One message of a .ts file, together with the name of the context that encloses it.
struct TsMessage
{
    QString context;
    QString source;
    // Tells apart messages with the same context and source. For texts of the message catalogue it
    // is the key name.
    QString comment;
    // For a text with a count, all forms joined with '|', used in reports and for counting access
    // keys.
    QString translation;
    // Empty for a finished translation, otherwise the mark from the file, such as "unfinished" or
    // "vanished".
    QString translationType;
    // A text with a count has one translation for each plural form of the language.
    bool numerus = false;
    // Stays empty for a text without a count.
    QStringList forms;
};

struct TsFile
{
    QString language;
    QList<TsMessage> messages;
    // Empty when the whole file was read. After an error, messages may hold the part read before
    // it.
    QString error;
};

// Reads the file as a stream in one pass. The context name comes before its messages, so it is
// remembered and copied into each; a message is collected piece by piece and stored at its end
// tag.
TsFile readTsFile(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    // Broken XML never reaches EndDocument, so the error check is needed to end the loop.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (xml.isStartElement()) {
            // A view into the reader's own data, which is stale once the reader moves on. Each
            // branch therefore reads further only after its comparison, and name is not used again
            // after that.
            const auto name = xml.name();
            if (name == u"TS")
                ts.language = xml.attributes().value(QStringLiteral("language")).toString();
            else if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message") {
                // A fresh message, so that one without a comment or forms does not inherit them
                // from the message before.
                message = TsMessage{context, {}, {}, {}, {}, {}, {}};
                message.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            } else if (name == u"source")
                message.source = xml.readElementText();
            else if (name == u"comment")
                message.comment = xml.readElementText();
            else if (name == u"translation") {
                // The attributes belong to the current tag and have to be taken before the text
                // inside is read.
                message.translationType = xml.attributes().value(QStringLiteral("type")).toString();
                if (message.numerus) {
                    // Each child is one plural form. The loop ends at the closing tag of the
                    // translation, so the outer loop carries on with what comes after it.
                    while (xml.readNextStartElement())
                        message.forms.append(xml.readElementText());
                    message.translation = message.forms.join(u'|');
                } else {
                    // By default a child element inside the text would be reported as an error;
                    // here its text is included.
                    message.translation =
                        xml.readElementText(QXmlStreamReader::IncludeChildElements);
                }
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // readElementText() has consumed the end tags of the parts, and by this point all of
            // them are filled in.
            ts.messages.append(message);
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// Placeholders filled in by the program: "%1".."%99" for arg(), "%n", "%v" and "%s" for the
// catalogue's plain replacements. Their order may change in a translation, their set may not.
QStringList placeholders(const QString &text)
{
    // Two digits are taken together, so "%12" is one placeholder and not "%1" followed by a 2.
    // "%L1", the localized form, counts as different from "%1".
    static const QRegularExpression pattern(QStringLiteral("%(?:L?[1-9][0-9]?|[nvs])"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured());
    // Sorting makes the order irrelevant: "'%1': converted to '%2'." and "nach '%2' konvertiert:
    // '%1'" both give %1, %2. Repeats stay in the list, so using a placeholder twice instead of
    // once counts as a difference.
    found.sort();
    return found;
}

// An ampersand before a letter marks the access key of a menu item or button.
int accessKeys(const QString &text)
{
    // "&File" has one key. "Security & Privacy" has none, because a space follows, and neither has
    // "A&&B": the first ampersand is not followed by a letter and the second comes after another
    // ampersand.
    static const QRegularExpression pattern(QStringLiteral("(?<!&)&\\p{L}"));
    int count = 0;
    for (auto matches = pattern.globalMatch(text); matches.hasNext(); matches.next())
        ++count;
    return count;
}

// Reports at most one problem per message, the first that applies. The mark of an unfinished
// translation is looked at first, since its text is often empty and would otherwise be reported as
// missing.
QStringList problemsIn(const QList<TsMessage> &messages)
{
    QStringList problems;
    for (const TsMessage &m : messages) {
        const QString where = m.context + u'/' + m.source;
        if (!m.translationType.isEmpty())
            problems.append(where + QStringLiteral(": translation is ") + m.translationType);
        else if (m.translation.isEmpty() || m.forms.contains(QString()))
            problems.append(where + QStringLiteral(": no translation"));
        else if (m.numerus && m.forms.size() < 2)
            problems.append(where + QStringLiteral(": one form for a count"));
        else if (std::any_of(m.forms.cbegin(), m.forms.cend(),
                             [&m](const QString &form) {
                                 // Forms are compared one at a time, because the joined text
                                 // repeats the placeholders: two forms with %n would give %n twice
                                 // against once in the source. Without a count the list is empty,
                                 // and the comparison below does the work.
                                 return placeholders(m.source) != placeholders(form);
                             }) ||
                 (!m.numerus && placeholders(m.source) != placeholders(m.translation)))
            problems.append(where + QStringLiteral(": placeholders differ in ") + m.translation);
        else if (accessKeys(m.source) != accessKeys(m.translation))
            problems.append(where + QStringLiteral(": access keys differ in ") + m.translation);
    }
    return problems;
}

// Writes the smallest file that readTsFile() needs: one context with one message. An empty type
// leaves the attribute out, which is how a finished translation looks. Returns false when the file
// cannot be opened.
bool writeTsFile(const QString &path, const QString &source, const QString &translation,
                 const QString &type)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("de"));
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QStringLiteral("App"));
    xml.writeStartElement(QStringLiteral("message"));
    xml.writeTextElement(QStringLiteral("source"), source);
    xml.writeStartElement(QStringLiteral("translation"));
    if (!type.isEmpty())
        xml.writeAttribute(QStringLiteral("type"), type);
    // Special characters are escaped here, so "&File" can be passed in as it is and still gives
    // well-formed XML.
    xml.writeCharacters(translation);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    // Closes the TS element, the only one still open after the three calls above.
    xml.writeEndDocument();
    // The file is flushed and closed as it goes out of scope, so the caller can read it straight
    // away.
    return true;
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void checkerFindsFaults_data();
    void checkerFindsFaults();
};

void TestTranslationFiles::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    // The code is the row name, part of the file name, and the language that the file itself has
    // to state.
    for (const char *language : {"nl", "fr", "de", "it", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The shipped file, brought up to date with the sources as `update_translations` does: a text
// added or changed in the code without a translation shows up here as unfinished.
void TestTranslationFiles::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const QString shipped = QStringLiteral(TRANSLATION_FOLDER "/reelbatcher_%1.ts").arg(language);
    QVERIFY2(QFile::exists(shipped), qPrintable(shipped));

    // lupdate rewrites the file it is given, so it works on a copy and the source tree stays
    // unchanged.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString refreshed = folder.filePath(QFileInfo(shipped).fileName());
    QVERIFY(QFile::copy(shipped, refreshed));
    // QFile::copy() carries the permissions over, and a read-only source tree would give a copy
    // that lupdate cannot write.
    QFile::setPermissions(refreshed, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(SOURCE_FOLDER));
    // Puts the error output into readAll() as well, where the failure message below takes it from.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Texts that are gone from the sources are dropped with -no-obsolete; without it they would
    // stay in the file marked as vanished and be reported. The names after -ts are the files to
    // update, so it comes last.
    lupdate.start(qEnvironmentVariable("LUPDATE"),
                  translatedFolders + QStringList{QStringLiteral("-locations"),
                                                  QStringLiteral("none"),
                                                  QStringLiteral("-no-obsolete"),
                                                  QStringLiteral("-ts"), refreshed});
    // This also fails when the program could not be started, for example with LUPDATE unset; the
    // exit code means something only after a normal end, which is checked next.
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    const TsFile ts = readTsFile(refreshed);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, language);
    const QStringList problems = problemsIn(ts.messages);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

    // Every keyed text, found by its context, English text and key name.
    for (int k = 0; k < int(MessageCatalogue::Key::Count); ++k) {
        const auto key = MessageCatalogue::Key(k);
        const bool found =
            std::any_of(ts.messages.cbegin(), ts.messages.cend(), [key](const TsMessage &m) {
                // The key name is compared too, since two keys may share an English text and still
                // need a message each.
                return m.context == u"App" && m.source == MessageCatalogue::englishText(key) &&
                       m.comment == MessageCatalogue::keyName(key);
            });
        QVERIFY2(found, qPrintable(MessageCatalogue::keyName(key)));
    }
}

// An empty problem means that the checker must stay silent; otherwise its one report must contain
// the given words.
void TestTranslationFiles::checkerFindsFaults_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("problem");

    QTest::newRow("finished") << "Still %n files left to convert."
                              << "Noch %n Dateien zu konvertieren."
                              << ""
                              << "";
    QTest::newRow("placeholders in another order") << "'%1': converted to '%2'."
                                                   << "nach '%2' konvertiert: '%1'"
                                                   << ""
                                                   << "";
    // Neither text has an access key, so losing the ampersand in translation is fine.
    QTest::newRow("literal ampersand") << "Security & Privacy"
                                       << "Sicherheit und Datenschutz"
                                       << ""
                                       << "";
    QTest::newRow("unfinished") << "Ready"
                                << "Fertig"
                                << "unfinished"
                                << "is unfinished";
    QTest::newRow("vanished") << "Ready"
                              << "Fertig"
                              << "vanished"
                              << "is vanished";
    QTest::newRow("empty") << "Ready"
                           << ""
                           << ""
                           << "no translation";
    QTest::newRow("lost placeholder") << "Could not start /bin/sh: %1"
                                      << "Konnte nicht starten"
                                      << ""
                                      << "placeholders differ";
    // Both sides have one placeholder, so this row shows that the names are compared and not just
    // the number.
    QTest::newRow("other placeholder") << "A new version (v%v)"
                                       << "Neue Version (v%n)"
                                       << ""
                                       << "placeholders differ";
    QTest::newRow("lost access key") << "&File"
                                     << "Datei"
                                     << ""
                                     << "access keys differ";
    // Two keys against one: more access keys than in the source is a problem just as fewer is.
    QTest::newRow("two access keys") << "&File"
                                     << "&Da&tei"
                                     << ""
                                     << "access keys differ";
}

void TestTranslationFiles::checkerFindsFaults()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, type);
    QFETCH(QString, problem);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("sample.ts"));
    QVERIFY(writeTsFile(path, source, translation, type));

    const TsFile ts = readTsFile(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    // A failed comparison returns here, so first() below is never called on an empty list.
    QCOMPARE(ts.messages.size(), 1);
    // Shows that the text came through writing and reading unchanged, ampersands included.
    QCOMPARE(ts.messages.first().source, source);
    const QStringList problems = problemsIn(ts.messages);
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    } else {
        // Each bad row has a single flaw, which must not be reported twice.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
