// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/buildsettings.h"
#include "core/plaintext.h"
#include "presentation/aboutcontent.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the texts of the About window and the conversion of their line breaks for display. The
// texts use a carriage return as their line break: the release history is brought to that form
// when read, and the long text joins system, converter, history and closing block with it. A
// separate function turns these breaks into line feeds for showing. Each pair of functions here
// feeds rows of input and expected text to one of these steps, while the headline is compared
// directly for two years.
class TestAboutContent : public QObject
{
    Q_OBJECT

private slots:
    void headline();
    void history_data();
    void history();
    void longText_data();
    void longText();
    void displayLineBreaks_data();
    void displayLineBreaks();
};

void TestAboutContent::headline()
{
    // The year passed in is the end of the range, so the result does not depend on the computer's
    // clock. For 2031 it reads 2011-2031.
    QCOMPARE(AboutContent::headline(2031), "ReelBatcher v" + App::versionText() +
                                               "\r\r2011-2031\r" +
                                               QString::fromUtf8(BuildSettings::makerName));
    // Within the first year, that year stands alone.
    QCOMPARE(AboutContent::headline(2011), "ReelBatcher v" + App::versionText() + "\r\r2011\r" +
                                               QString::fromUtf8(BuildSettings::makerName));
}

void TestAboutContent::history_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");

    // The bytes C3 A9 are "é" in UTF-8, so reading them in another encoding would fail here. The
    // empty line survives as two breaks in a row.
    QTest::newRow("LF") << QByteArray("v3.6\n(03-Oct-2025)\n\n- Fixed: \xc3\xa9t\xc3\xa9\n")
                        << QString::fromUtf8("v3.6\r(03-Oct-2025)\r\r- Fixed: été\r");
    // Each pair becomes one break. Replacing only the line feed would leave two.
    QTest::newRow("CR LF") << QByteArray("v1.0\r\n(24-jun-2011)\r\n") << "v1.0\r(24-jun-2011)\r";
}

void TestAboutContent::history()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("releasehistory.txt");
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(file);
    written.close();

    QCOMPARE(AboutContent::readReleaseHistory(path), text);
    // A missing file gives an empty text, which longText() must then accept as its history.
    QCOMPARE(AboutContent::readReleaseHistory(folder.filePath("missing.txt")), QString());
}

void TestAboutContent::longText_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("between");

    QTest::newRow("history ending in a break") << "v1.0\rInitial release.\r"
                                               << "v1.0\rInitial release.\r";
    // The missing break is added, so the row of hyphens starts on a line of its own; the row above
    // shows that an existing one is not doubled.
    QTest::newRow("history without final break") << "v1.0\rInitial release."
                                                 << "v1.0\rInitial release.\r";
    // Without a history nothing stands between the heading and the closing block, not even an
    // empty line.
    QTest::newRow("no history") << ""
                                << "";
}

void TestAboutContent::longText()
{
    QFETCH(QString, history);
    QFETCH(QString, between);
    const QString closing = QString(37, QLatin1Char('-')) + "\r" +
                            QString::fromUtf8(BuildSettings::makerNotice) + "\r" +
                            QString::fromUtf8(BuildSettings::iconCredit) + "\r";
    const QString text = AboutContent::longText("Debian 12", "HandBrakeCLI", history);
    QVERIFY(
        text.startsWith("Linux version : Debian 12\rusing : HandBrakeCLI\r\r" + between + closing));
    QVERIFY(text.contains("warranty"));
    QVERIFY(text.endsWith(QString::fromUtf8(BuildSettings::contactLine) + "\r\r"));
    // Counts the breaks of the whole closing block, so an added or lost line shows up even where
    // the checks above do not look.
    QCOMPARE(AboutContent::closingBlock().count(QLatin1Char('\r')), 6);
}

void TestAboutContent::displayLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("carriage returns") << "a\rb\r\rc"
                                      << "a\nb\n\nc";
    // The pair must be handled before single carriage returns, or "a\r\nb" would come out with two
    // line feeds.
    QTest::newRow("CR LF is one break") << "a\r\nb"
                                        << "a\nb";
    QTest::newRow("line feeds stay") << "a\nb"
                                     << "a\nb";
    // Only breaks are changed; characters that look like markup pass through as they are.
    QTest::newRow("no break") << "<b>x</b>"
                              << "<b>x</b>";
}

void TestAboutContent::displayLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(withDisplayLineBreaks(text), shown);
}

QTEST_GUILESS_MAIN(TestAboutContent)
#include "tst_aboutcontent.moc"
