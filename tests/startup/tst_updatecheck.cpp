// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/updatecheck.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Checks the update check from its plain functions up to a whole run. The first tests call the
// functions that build addresses, read a version from a text and choose the helper's path. The
// last one runs UpdateCheck with a shell script as its helper and watches its signals. Qt Test
// calls a function ending in _data first, and the test of the same name then runs once for each
// row.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void addresses();
    void versionInFile_data();
    void versionInFile();
    void helperBesideExecutableOrInstalled();
    void helperAnswer_data();
    void helperAnswer();
};

void TestUpdateCheck::addresses()
{
    QCOMPARE(versionFileUrl("downloads.example.net"),
             QUrl("https://downloads.example.net/downloads/reelbatcher/files/rlb-version.js"));
    QCOMPARE(downloadPageUrl("downloads.example.net"),
             QUrl("https://downloads.example.net/downloads/reelbatcher/index.html"));
    // Without an argument the host comes from the build's settings. QUrl::host() gives it back in
    // lower case and without a port, so the setting must have that form too.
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
    // Read as a decimal number, 3.10 is 3.1 and so older than 3.6; compared part by part, 10 would
    // beat 6 and be offered.
    QTest::newRow("decimal, not parts") << "write('v3.10');"
                                        << "3.10" << QString();
    // As a whole "3.7.1" is no decimal number, yet it must count as newer than 3.6 and be offered
    // in full.
    QTest::newRow("third part") << "write('v3.7.1');"
                                << "3.7.1"
                                << "3.7.1";
    QTest::newRow("marker in other case") << "document.WRITE('V4.0');"
                                          << "4.0"
                                          << "4.0";
    // The 9.9 further on would be newer than 3.6, so an offer here would mean that a later marker
    // was read.
    QTest::newRow("first marker counts") << "write('v3.5'); write('v9.9');"
                                         << "3.5" << QString();
    // What follows the "v" is returned as found; only the comparison turns it down.
    QTest::newRow("not a number") << "write('vnext');"
                                  << "next" << QString();
    // Only the final semicolon differs from a text that is accepted.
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
    // QString compares a null and an empty text as equal, so without this check a version found as
    // "" would pass for none found.
    QCOMPARE(found.has_value(), !version.isNull());
    QCOMPARE(found.value_or(QString()), version);
    const std::optional<QString> offer = newerVersion(fileText, "3.6");
    QCOMPARE(offer.has_value(), !offered.isNull());
    QCOMPARE(offer.value_or(QString()), offered);
}

// Takes one prefix through three states, so the order matters: with neither file there, the path
// beside the executable is the answer; with only the installed one, that; with both, the one
// beside wins.
void TestUpdateCheck::helperBesideExecutableOrInstalled()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString bin = prefix.filePath("bin");
    const QString beside = bin + "/reelbatcher-update-check";
    const QString installed = prefix.filePath("libexec/reelbatcher/reelbatcher-update-check");
    QVERIFY(QDir().mkpath(bin));
    QCOMPARE(updateCheckProgramFor(bin), beside);

    QVERIFY(QDir().mkpath(prefix.filePath("libexec/reelbatcher")));
    // Opening for writing creates the file, empty and without permission to execute, so its
    // presence alone must be enough.
    QVERIFY(QFile(installed).open(QIODevice::WriteOnly));
    QCOMPARE(updateCheckProgramFor(bin), installed);

    QVERIFY(QFile(beside).open(QIODevice::WriteOnly));
    QCOMPARE(updateCheckProgramFor(bin), beside);
}

// A stand-in helper in the real shell: what it prints and its status decide the offer, and it
// gets the version file's address after "--".
void TestUpdateCheck::helperAnswer_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("offers");

    // Exits with 3, printing nothing, unless both arguments are right. The rows that expect an
    // offer prove the address; the others would pass without it.
    const QByteArray givenAddress = R"([ "$1" = -- ] && [ "$2" = "$VERSION_URL" ] || exit 3
)";
    QTest::newRow("newer version") << givenAddress + "printf \"document.write('v3.7');\"\n"
                                   << QStringList{"3.7"};
    QTest::newRow("same version") << givenAddress + "printf \"document.write('v3.6');\"\n"
                                  << QStringList{};
    // A newer version is printed before the failure, so only the exit status can hold the offer
    // back.
    QTest::newRow("failed fetch") << givenAddress + "printf \"document.write('v3.7');\"; exit 1\n"
                                  << QStringList{};
    QTest::newRow("killed") << givenAddress + "printf \"document.write('v3.7');\"; kill -9 $$\n"
                            << QStringList{};
    // The text has 23 bytes and the blanks 16360: 16383 in all, one less than 16 KiB. The blanks
    // come after the version, so they leave it readable.
    QTest::newRow("just within the limit")
        << givenAddress +
               "printf \"document.write('v3.7');\"; head -c 16360 /dev/zero | tr '\\0' ' '\n"
        << QStringList{"3.7"};
    QTest::newRow("more than a version file")
        << givenAddress +
               "printf \"document.write('v3.7');\"; head -c 8000000 /dev/zero | tr '\\0' ' '\n"
        << QStringList{};
    // An empty script makes helperAnswer() create no file, so the start itself fails; finished
    // must still come.
    QTest::newRow("missing helper") << QByteArray() << QStringList{};
}

void TestUpdateCheck::helperAnswer()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, offers);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString helper = folder.filePath("reelbatcher-update-check");
    if (!script.isEmpty()) {
        QFile file(helper);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script);
        // Closed before the run, because Linux refuses to execute a file that is still open for
        // writing.
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    }
    const QUrl address = versionFileUrl("127.0.0.1:9");
    // A child process gets its environment when it starts, so this must come before
    // checkForUpdate().
    qputenv("VERSION_URL", address.toString().toUtf8());
    UpdateCheck check(helper, address);
    // Both spies listen before the check starts, so a signal sent at once is counted too.
    QSignalSpy offered(&check, &UpdateCheck::newVersionOffered);
    QSignalSpy finished(&check, &UpdateCheck::finished);

    check.checkForUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QStringList offeredVersions;
    for (const QList<QVariant> &arguments : std::as_const(offered))
        offeredVersions << arguments.first().toString();
    QCOMPARE(offeredVersions, offers);
    // Nothing follows the end.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
}

QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
