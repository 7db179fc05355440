// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/updatecheck.h"

#include <QTest>

class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void addresses();
    void versionInFile_data();
    void versionInFile();
};

void TestUpdateCheck::addresses()
{
    QCOMPARE(versionFileUrl("downloads.example.net"),
             QUrl("https://downloads.example.net/downloads/reelbatcher/files/rlb-version.js"));
    QCOMPARE(downloadPageUrl("downloads.example.net"),
             QUrl("https://downloads.example.net/downloads/reelbatcher/index.html"));
    QCOMPARE(versionFileUrl().host(), QString::fromUtf8(BuildSettings::webHost));
    QCOMPARE(downloadPageUrl().scheme(), "https");
    QCOMPARE(newVersionQuestion("3.7.1"),
             "A new version (v3.7.1) is available. Would like to go to the download page?");
}

void TestUpdateCheck::versionInFile_data()
{
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QString>("version"); // null: no version in the file
    QTest::addColumn<QString>("offered"); // null: no offer to a program at 3.6

    QTest::newRow("newer") << "document.write('v3.7');"
                           << "3.7"
                           << "3.7";
    QTest::newRow("equal") << "document.write('v3.6');"
                           << "3.6" << QString();
    // As a decimal number 3.10 is 3.1, below 3.6, so nothing is offered; compared part by part, 10
    // would beat 6 and give an offer.
    QTest::newRow("decimal, not parts") << "write('v3.10');"
                                        << "3.10" << QString();
    QTest::newRow("third part") << "write('v3.7.1');"
                                << "3.7.1"
                                << "3.7.1";
    QTest::newRow("marker in other case") << "document.WRITE('V4.0');"
                                          << "4.0"
                                          << "4.0";
    QTest::newRow("first marker counts") << "write('v3.5'); write('v9.9');"
                                         << "3.5" << QString();
    // The text between the markers comes back as it stands, number or not; only the offer is
    // withheld.
    QTest::newRow("not a number") << "write('vnext');"
                                  << "next" << QString();
    QTest::newRow("no end marker") << "write('v3.7')" << QString() << QString();
    QTest::newRow("no start marker") << "version = '3.7';" << QString() << QString();
    QTest::newRow("empty") << "" << QString() << QString();
}

void TestUpdateCheck::versionInFile()
{
    QFETCH(QString, fileText);
    QFETCH(QString, version);
    QFETCH(QString, offered);

    const std::optional<QString> found = versionInVersionFile(fileText);
    // Compared apart from the value, because QString's == takes null and empty as equal: an
    // optional holding "" would pass the next check alone.
    QCOMPARE(found.has_value(), !version.isNull());
    QCOMPARE(found.value_or(QString()), version);
    const std::optional<QString> offer = newerVersion(fileText, "3.6");
    QCOMPARE(offer.has_value(), !offered.isNull());
    QCOMPARE(offer.value_or(QString()), offered);
}

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
