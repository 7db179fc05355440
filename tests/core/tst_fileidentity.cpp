// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileidentity.h"
#include "core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which file a path leads to, whatever its spelling.
class TestFileIdentity : public QObject
{
    Q_OBJECT

private slots:
    void fileAtKnowsAFileByAnySpelling_data();
    void fileAtKnowsAFileByAnySpelling();
};

void TestFileIdentity::fileAtKnowsAFileByAnySpelling_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Laid out in fileAtKnowsAFileByAnySpelling(): videos/clip.mkv, videos/other.mkv, link ->
    // videos.
    QTest::newRow("identical spelling") << "videos/clip.mkv"
                                        << "videos/clip.mkv" << true;
    // The folder part differs but leads through a symbolic link to the same file, so comparing the
    // path strings would give the wrong answer.
    QTest::newRow("through a linked folder") << "videos/clip.mkv"
                                             << "link/clip.mkv" << true;
    QTest::newRow("through ..") << "videos/clip.mkv"
                                << "videos/../videos/clip.mkv" << true;
    QTest::newRow("another file") << "videos/clip.mkv"
                                  << "videos/other.mkv" << false;
    QTest::newRow("second missing") << "videos/clip.mkv"
                                    << "videos/clip.mp4" << false;
    // Equal spelling is not enough: with no file there, the paths do not count as the same file.
    QTest::newRow("both missing") << "videos/a.mkv"
                                  << "videos/a.mkv" << false;
}

void TestFileIdentity::fileAtKnowsAFileByAnySpelling()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    // Each row builds its own tree, which is deleted when this object goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("videos")));
    for (const char *name : {"videos/clip.mkv", "videos/other.mkv"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Both files get the same content, so "another file" can only be told apart by identity,
        // not by size or bytes.
        file.write("movie");
    }
    // The first argument is the target and the second the name of the link.
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("videos")), dir.filePath(QStringLiteral("link"))));
    const FileAtPath a = fileAt(dir.filePath(first));
    const FileAtPath b = fileAt(dir.filePath(second));
    // The identity of a is tested first because two missing files both have an empty identity, and
    // two empty ones could compare equal. For "both missing" the left side is therefore false.
    QCOMPARE(a.identity && a.identity == b.identity, same);
    // Whatever is there is a file; nothing is missing.
    QCOMPARE(a.kind, a.identity ? FileKind::Regular : FileKind::Missing);
}

QTEST_GUILESS_MAIN(TestFileIdentity)
#include "tst_fileidentity.moc"
