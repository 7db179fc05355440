// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plaintext.h"
#include "settings/loginfile.h"

#include <QTest>

using namespace LoginFile;

// Which lines of the user's login file name a computer, and which of them may be used.
class TestLoginFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first to fill a table, then runs the slot named without
    // that ending once per row, so the two names must stay in step.
    void loginLines_data();
    void loginLines();
    void loginLinesThatMayBeUsed_data();
    void loginLinesThatMayBeUsed();
    void reachableLoginsKeepTheirJobCounts();
};

// An empty host is the expected answer for a line that names no computer.
void TestLoginFile::loginLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("host");
    QTest::newRow("job count and user") << "2/alice@studio-pc"
                                        << "alice@studio-pc";
    QTest::newRow("no job count") << "bob@laptop"
                                  << "bob@laptop";
    QTest::newRow("own ssh command") << "4/ssh -p 2222 pc"
                                     << "ssh -p 2222 pc";
    // Outer blanks and the job count both have to go: "  1/pc \t" comes out as "pc".
    QTest::newRow("blanks around") << "  1/pc \t"
                                   << "pc";
    QTest::newRow("comment") << "# 2/alice@studio-pc"
                             << "";
    QTest::newRow("blank line") << "   "
                                << "";
}

void TestLoginFile::loginLines()
{
    QFETCH(QString, line);
    QFETCH(QString, host);
    QCOMPARE(loginHost(line), host);
}

// The lines are bytes rather than text, so that a row can hold a NUL or bytes that are not UTF-8.
void TestLoginFile::loginLinesThatMayBeUsed_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("usable");
    const QList<std::pair<const char *, QByteArray>> usableLines{
        {"job count and user", "2/alice@studio-pc"},
        {"own ssh command", "ssh -p 2222 -i ~/.ssh/id_ed25519 alice@pc"},
        {"this computer", ":"},
        {"this computer with a job count", "4/:"},
        {"port", "pc.example.org:2222"},
        {"IPv6 address", "alice@2001:db8::1"},
        {"host groups", "@studio+all/2/alice@pc"},
        {"ssh option in one word", "ssh -oPort=2222 pc"},
    };
    for (const auto &[row, line] : usableLines)
        QTest::newRow(row) << line << true;
    // The NUL row gives its length of 8, since the text would otherwise end after "pc".
    const QList<std::pair<const char *, QByteArray>> refusedLines{
        {"password", "alice:secret@pc"},
        {"login that ssh takes for an option", "-oProxyCommand=touch${IFS}pwned"},
        {"user that ssh takes for an option", "-oProxyCommand=x@pc"},
        {"command substitution in the ssh command", "ssh -p 22 $(touch pwned) pc"},
        {"backquotes in the user", "`touch pwned`@pc"},
        {"semicolon", "pc;touch pwned"},
        {"quotes", "ssh 'pc'"},
        {"tab", "pc\ttouch"},
        {"carriage return inside", "pc\rtouch pwned"},
        {"NUL", QByteArray("pc\0touch", 8)},
        {"not UTF-8", "caf\xe9"},
    };
    for (const auto &[row, line] : refusedLines)
        QTest::newRow(row) << line << false;
}

void TestLoginFile::loginLinesThatMayBeUsed()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, usable);
    // Between a comment and a line ended as on Windows, which stay as they always were.
    const CheckedLogins checked = checkedLogins("# studio\n" + line + "\n1/bob@laptop\r\n");
    // This is the form in which a refused line is reported. For the row ":" the usable text must
    // be ":\n1/bob@laptop\n", and for a refused row just "1/bob@laptop\n".
    const QString shown = withVisibleControlCharacters(QString::fromUtf8(line));
    QCOMPARE(checked.usable,
             (usable ? shown + u'\n' : QString()) + QStringLiteral("1/bob@laptop\n"));
    // A failed comparison leaves the test here, so first() below is not called on an empty list.
    QCOMPARE(checked.refused.size(), usable ? 0 : 1);
    if (!usable)
        QCOMPARE(checked.refused.first().host, shown);
}

// Logins are matched by host without the job count: "bob@laptop" takes out the line
// "1/bob@laptop", while the lines that stay keep their counts.
void TestLoginFile::reachableLoginsKeepTheirJobCounts()
{
    const QString logins = "# studio first\n2/alice@studio-pc\n\n1/bob@laptop\r\n3/old-pc\n";
    QCOMPARE(loginsWithout(logins, {{"bob@laptop", "down"}}),
             QStringLiteral("2/alice@studio-pc\n3/old-pc\n"));
    // Even with nobody to leave out, the comment, the blank line and the carriage return
    // disappear.
    QCOMPARE(loginsWithout(logins, {}),
             QStringLiteral("2/alice@studio-pc\n1/bob@laptop\n3/old-pc\n"));
    // An empty second text still takes the login out.
    QCOMPARE(loginsWithout(logins, {{"alice@studio-pc", {}}, {"bob@laptop", {}}, {"old-pc", {}}}),
             QString());
    QCOMPARE(loginsWithout(QStringLiteral("# nothing but a comment\n"), {}), QString());
}

// This main function needs no display.
QTEST_GUILESS_MAIN(TestLoginFile)
#include "tst_loginfile.moc"
