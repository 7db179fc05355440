// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileentry.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

// Checks how a path becomes entry text and which names are turned away before that. Each _data()
// function supplies the rows for the test of the same name. An accepted path goes through
// nameProblemOf(), makeFileEntry() and FileEntry::parse(), and the parsed fields are compared with
// the expected shell words. For a refused name just the reason is compared. The last test works on
// real files, because a string holding U+FFFD is judged differently when a file of that name
// exists.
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
    QTest::newRow("root folder") << "/clip.avi"
                                 << "/clip.avi"
                                 << "/";
    // The name holds one backslash and its shell form two. This is the one row that skips the
    // backslash-removal check in entryFields().
    QTest::newRow("backslash") << "/in/a\\b.avi"
                               << "/in/a\\\\b.avi"
                               << "/in/";
    QTest::newRow("specials") << "/in/$x (1)&'y'.avi"
                              << "/in/\\$x\\ \\(1\\)\\&\\'y\\'.avi"
                              << "/in/";
    // Two tildes in a row are still below the three that part the fields. Escaping each one also
    // breaks up the run: ~a~~b becomes \~a\~\~b.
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

    // A failed QCOMPARE returns from the test, so makeFileEntry() is reached only with a path that
    // was accepted.
    QCOMPARE(nameProblemOf(path), NameProblem::None);
    const FileEntry entry = FileEntry::parse(makeFileEntry(path));
    QCOMPARE(entry.sourceShellPath, shellPath);
    QCOMPARE(entry.sourceShellFolder, shellFolder);
    // The list shows the file's own name, backslashes included.
    QCOMPARE(entry.displayPath, path);
    // The three properties the rest of the program relies on.
    QVERIFY(entry.sourceShellPath.startsWith(entry.sourceShellFolder));
    QCOMPARE(shellUnquoted(entry.sourceShellPath), path);
    // A name with its own backslash can't pass this check: a\\b without backslashes is ab, not
    // a\b.
    if (!path.contains(u'\\')) {
        QString withoutBackslashes = entry.sourceShellPath;
        QCOMPARE(withoutBackslashes.remove(u'\\'), path);
    }
}

void TestFileEntryBuilder::nameProblems_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<NameProblem>("problem");

    QTest::newRow("line feed") << "/in/a\nb.avi" << NameProblem::LineBreak;
    QTest::newRow("carriage return") << "/in/a\rb.avi" << NameProblem::LineBreak;
    // The explicit length of 11 carries the text past the NUL. Without it the string would end at
    // "/in/a" and show no problem.
    QTest::newRow("NUL") << QString::fromUtf8("/in/a\0b.avi", 11) << NameProblem::Nul;
    QTest::newRow("line feed in folder") << "/in\n/a.avi" << NameProblem::LineBreak;
    QTest::newRow("separator") << "/in/a~~~b.avi" << NameProblem::Separator;
    // The separator "~~~" follows the path in entry text, so a final tilde would make four in a
    // row and leave the field border unclear.
    QTest::newRow("trailing tilde") << "/in/a.avi~" << NameProblem::TrailingTilde;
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
    // The bytes 0xff and 0xfe never occur in valid UTF-8. The name is built as bytes and opened
    // with ::open(), since a QString could not carry them to the disk.
    const QByteArray rawName = QFile::encodeName(dir.path()) + "/bad\xff\xfe.avi";
    const int fd = ::open(rawName.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);

    // A drop hands the name over as a URL; its bytes decode to U+FFFD and name no file.
    const QUrl dropped = QUrl::fromEncoded("file://" + rawName.toPercentEncoding("/"));
    const QString decoded = dropped.toLocalFile();
    QVERIFY(decoded.contains(QChar::ReplacementCharacter));
    QCOMPARE(nameProblemOf(decoded), NameProblem::NotUnicode);
    ::unlink(rawName.constData());

    // A name that really holds U+FFFD is a valid name and stays accepted.
    const QString replacementName = dir.path() + QStringLiteral("/real\uFFFD.avi");
    // This file exists under exactly the name in the string, so the character U+FFFD alone must
    // not lead to a refusal.
    QFile real(replacementName);
    QVERIFY(real.open(QIODevice::WriteOnly));
    real.close();
    QCOMPARE(nameProblemOf(replacementName), NameProblem::None);
}

QTEST_GUILESS_MAIN(TestFileEntryBuilder)
#include "tst_fileentrybuilder.moc"
