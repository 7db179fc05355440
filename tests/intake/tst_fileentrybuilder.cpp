// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

// Checks which path names are accepted for the batch list and what an accepted path turns into.
// The data functions give the rows for the accepted and the refused names; entryFields builds an
// entry from a path and also quotes the path for a shell, to show that the entry keeps the plain
// name while quoting happens apart from it. Names whose bytes are not valid Unicode need real
// files on disk, so they have a test of their own.
class TestFileEntryBuilder : public QObject
{
    Q_OBJECT

private slots:
    void entryFields_data();
    void entryFields();
    void nameProblems_data();
    void nameProblems();
    void undecodableNameIsRefused();
};

void TestFileEntryBuilder::entryFields_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shellPath");
    QTest::addColumn<QString>("shellFolder");

    QTest::newRow("blanks") << "/home/ann/My Videos/trip 1.mp4"
                            << "/home/ann/My\\ Videos/trip\\ 1.mp4"
                            << "/home/ann/My\\ Videos/";
    QTest::newRow("plain") << "/home/ann/Videos/G.A.G.avi"
                           << "/home/ann/Videos/G.A.G.avi"
                           << "/home/ann/Videos/";
    // A file in the root has "/" as its folder, so no second slash may appear.
    QTest::newRow("root folder") << "/clip.avi"
                                 << "/clip.avi"
                                 << "/";
    // In these literals "\\" is one character: the name holds one backslash, and its quoted form
    // holds two.
    QTest::newRow("backslash") << "/in/a\\b.avi"
                               << "/in/a\\\\b.avi"
                               << "/in/";
    QTest::newRow("specials") << "/in/$x (1)&'y'.avi"
                              << "/in/\\$x\\ \\(1\\)\\&\\'y\\'.avi"
                              << "/in/";
    // Each tilde is escaped, also in the middle of a name, where a shell would leave it alone.
    QTest::newRow("tilde inside") << "/in/~a~~b.avi"
                                  << "/in/\\~a\\~\\~b.avi"
                                  << "/in/";
    QTest::newRow("non-ASCII") << QStringLiteral("/in/Ça été.avi")
                               << QStringLiteral("/in/Ça\\ été.avi") << "/in/";
}

void TestFileEntryBuilder::entryFields()
{
    QFETCH(QString, path);
    QFETCH(QString, shellPath);
    QFETCH(QString, shellFolder);

    // Makes sure the row's path is one that is accepted before an entry is made from it.
    QCOMPARE(nameProblemOf(path), NameProblem::None);
    const BatchEntry entry = makeFileEntry(path, QStringLiteral("2019/summer"));
    // The entry keeps the file's own path; the list shows it, backslashes included.
    QCOMPARE(entry.sourcePath, path);
    QCOMPARE(entry.subfolder, QStringLiteral("2019/summer"));
    QCOMPARE(entry.state, BatchEntry::State::Waiting);
    QVERIFY(!entry.outcome);
    QCOMPARE(entry.shownText(), path);
    // A command gets it quoted as one shell word of its own characters.
    QCOMPARE(shellQuoted(path), shellPath);
    QVERIFY(shellPath.startsWith(shellFolder));
    // Undoing the quoting has to give the exact path back, so nothing is lost on the way to a
    // command.
    QCOMPARE(shellUnquoted(shellPath), path);
}

void TestFileEntryBuilder::nameProblems_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<NameProblem>("problem");

    QTest::newRow("line feed") << "/in/a\nb.avi" << NameProblem::LineBreak;
    QTest::newRow("carriage return") << "/in/a\rb.avi" << NameProblem::LineBreak;
    // The length is given because the text would otherwise end at the NUL: 5 bytes before it, the
    // NUL, and 5 after it make 11.
    QTest::newRow("NUL") << QString::fromUtf8("/in/a\0b.avi", 11) << NameProblem::Nul;
    // The whole path is checked, so a line break in a folder's name counts just as one in the
    // file's name.
    QTest::newRow("line feed in folder") << "/in\n/a.avi" << NameProblem::LineBreak;
    // The list keeps each path apart from every other field: any tilde is a name's own.
    QTest::newRow("three tildes") << "/in/a~~~b.avi" << NameProblem::None;
    QTest::newRow("trailing tilde") << "/in/a.avi~" << NameProblem::None;
    QTest::newRow("tilde before the dot") << "/in/a~.avi" << NameProblem::None;
    QTest::newRow("two tildes") << "/in/a~~b.avi" << NameProblem::None;
    QTest::newRow("tab") << "/in/a\tb.avi" << NameProblem::None;
}

void TestFileEntryBuilder::nameProblems()
{
    QFETCH(QString, path);
    QFETCH(NameProblem, problem);
    QCOMPARE(nameProblemOf(path), problem);
}

void TestFileEntryBuilder::undecodableNameIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The bytes FF and FE never occur in valid UTF-8, so no QString can stand for this name. That
    // is why the file is made and removed with the system calls on raw bytes.
    const QByteArray rawName = QFile::encodeName(dir.path()) + "/bad\xff\xfe.avi";
    const int fd = ::open(rawName.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);

    // A drop hands the name over as a URL; its bytes decode to U+FFFD and name no file.
    const QUrl dropped = QUrl::fromEncoded("file://" + rawName.toPercentEncoding("/"));
    const QString decoded = dropped.toLocalFile();
    QVERIFY(decoded.contains(QChar::ReplacementCharacter));
    // The file is still on disk at this point, but only under its raw bytes. The decoded path has
    // U+FFFD in their place and leads to no file.
    QCOMPARE(nameProblemOf(decoded), NameProblem::NotUnicode);
    ::unlink(rawName.constData());

    // A name that really holds U+FFFD is a valid name and stays accepted.
    const QString replacementName = dir.path() + QStringLiteral("/real\uFFFD.avi");
    // This file has to exist during the check below. Both paths hold U+FFFD, and what sets them
    // apart is that this one names a real file.
    QFile real(replacementName);
    QVERIFY(real.open(QIODevice::WriteOnly));
    real.close();
    QCOMPARE(nameProblemOf(replacementName), NameProblem::None);
}

QTEST_GUILESS_MAIN(TestFileEntryBuilder)
#include "tst_fileentrybuilder.moc"
