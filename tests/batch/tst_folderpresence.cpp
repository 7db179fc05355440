// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/folderpresence.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

class TestFolderPresence : public QObject
{
    Q_OBJECT

private slots:
    void errorsThatMeanAway_data();
    void errorsThatMeanAway();
    void folders_data();
    void folders();
    void unmountedFolderIsAwayUntilItIsBack();
    void unboundFolderIsAwayUntilItIsBound();
    void firstAwayOfSeveral();
    void bytesAvailableAsTheDiskCountsThem();
};

void TestFolderPresence::errorsThatMeanAway_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("away");
    QTest::newRow("gone") << ENOENT << true;
    QTest::newRow("input/output error") << EIO << true;
    QTest::newRow("stale file handle") << ESTALE << true;
    QTest::newRow("not connected") << ENOTCONN << true;
    QTest::newRow("host down") << EHOSTDOWN << true;
    QTest::newRow("closed to the user") << EACCES << false;
    QTest::newRow("a name too long") << ENAMETOOLONG << false;
}

void TestFolderPresence::errorsThatMeanAway()
{
    QFETCH(int, error);
    QFETCH(bool, away);
    QCOMPARE(FolderPresence::errorMeansAway(error), away);
}

void TestFolderPresence::folders_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("away");
    QTest::newRow("a folder") << QStringLiteral("there") << false;
    QTest::newRow("a folder with blanks") << QStringLiteral("there too/and here") << false;
    QTest::newRow("gone") << QStringLiteral("gone") << true;
    QTest::newRow("below a folder that is gone") << QStringLiteral("gone/below") << true;
    QTest::newRow("a file where the folder was") << QStringLiteral("a file") << true;
}

void TestFolderPresence::folders()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, away);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("there")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("there too/and here")));
    QFile file(dir.filePath(QStringLiteral("a file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FolderPresence presence;
    QCOMPARE(presence.isAway(dir.filePath(relativePath)), away);
    // A second look gives the same answer.
    QCOMPARE(presence.isAway(dir.filePath(relativePath)), away);
}

void TestFolderPresence::unmountedFolderIsAwayUntilItIsBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString share = dir.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(share));
    const QString notMounted = TestFiles::mountSmallFileSystem(share, QStringLiteral("1m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    bool isMounted = true;
    const auto unmount = qScopeGuard([&share, &isMounted] {
        if (isMounted)
            QProcess::execute(QStringLiteral("umount"), {share});
    });
    const QString inside = share + QStringLiteral("/films");
    QVERIFY(QDir().mkpath(inside));
    FolderPresence presence;
    QVERIFY(!presence.isAway(share));
    QVERIFY(!presence.isAway(inside));

    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {share}), 0);
    isMounted = false;
    // The mount point stays, empty, on the disk below: the share is away all the same.
    QVERIFY(QFileInfo(share).isDir());
    QVERIFY(presence.isAway(share));
    QVERIFY(presence.isAway(inside));

    // Mounted again at its place, it is back, though the kernel gave it another device.
    QVERIFY(TestFiles::mountSmallFileSystem(share, QStringLiteral("1m")).isEmpty());
    isMounted = true;
    QVERIFY(!presence.isAway(share));
    // Its folder is back once it is there again.
    QVERIFY(presence.isAway(inside));
    QVERIFY(QDir().mkpath(inside));
    QVERIFY(!presence.isAway(inside));
}

void TestFolderPresence::unboundFolderIsAwayUntilItIsBound()
{
    // A folder bound over another of the same disk: the device stays the same when it goes.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("real"));
    const QString share = dir.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(real) && QDir().mkpath(share));
    const QString notBound = TestFiles::bindFolder(real, share);
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    bool isBound = true;
    const auto unbind = qScopeGuard([&share, &isBound] {
        if (isBound)
            QProcess::execute(QStringLiteral("umount"), {share});
    });
    FolderPresence presence;
    QVERIFY(!presence.isAway(share));
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {share}), 0);
    isBound = false;
    QVERIFY(presence.isAway(share));
    QVERIFY(TestFiles::bindFolder(real, share).isEmpty());
    isBound = true;
    QVERIFY(!presence.isAway(share));
}

void TestFolderPresence::firstAwayOfSeveral()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FolderPresence presence;
    const QString gone = dir.filePath(QStringLiteral("gone"));
    QCOMPARE(presence.firstAway({dir.path(), gone, dir.filePath(QStringLiteral("other"))}), gone);
    QCOMPARE(presence.firstAway({dir.path()}), std::nullopt);
}

void TestFolderPresence::bytesAvailableAsTheDiskCountsThem()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString disk = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    const QString notMounted = TestFiles::mountSmallFileSystem(disk, QStringLiteral("1m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    const auto unmount =
        qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });
    QCOMPARE(FolderPresence::bytesAvailable(disk), 1024 * 1024);
    QFile ballast(disk + QStringLiteral("/ballast"));
    QVERIFY(ballast.open(QIODevice::WriteOnly));
    QCOMPARE(ballast.write(QByteArray(256 * 1024, 'x')), 256 * 1024);
    ballast.close();
    QCOMPARE(FolderPresence::bytesAvailable(disk), 768 * 1024);
    QCOMPARE(FolderPresence::bytesAvailable(dir.filePath(QStringLiteral("gone"))), std::nullopt);
}

QTEST_GUILESS_MAIN(TestFolderPresence)
#include "tst_folderpresence.moc"
