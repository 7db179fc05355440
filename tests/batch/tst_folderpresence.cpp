// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/folderpresence.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Tells a folder that was deleted from one whose disk is not there, mostly on real mounts. A
// FolderPresence remembers what it saw at a folder, so a test has to look once before the change
// and keep the same object afterwards. Where mounting or binding is not possible, the helper
// returns the reason and the test is skipped.
class TestFolderPresence : public QObject
{
    Q_OBJECT

private slots:
    void errorsThatMeanAway_data();
    void errorsThatMeanAway();
    void folders_data();
    void folders();
    void folderThatGoes_data();
    void folderThatGoes();
    void unboundFolderIsAwayUntilItIsBound();
    void firstAwayOfSeveral();
    void bytesAvailableAsTheDiskCountsThem();
};

void TestFolderPresence::errorsThatMeanAway_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("away");
    // The error alone cannot tell a deleted folder from a disk taken away, so a missing path
    // counts as away here; stateOf() draws the finer line.
    QTest::newRow("gone") << ENOENT << true;
    QTest::newRow("input/output error") << EIO << true;
    QTest::newRow("stale file handle") << ESTALE << true;
    QTest::newRow("not connected") << ENOTCONN << true;
    QTest::newRow("host down") << EHOSTDOWN << true;
    // Refused access and an overlong name say nothing about a missing disk, so they must not count
    // as away.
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
    QTest::addColumn<int>("state");
    const int there = int(FolderPresence::State::There);
    const int away = int(FolderPresence::State::Away);
    const int gone = int(FolderPresence::State::Gone);
    QTest::newRow("a folder") << QStringLiteral("there") << there;
    QTest::newRow("a folder with blanks") << QStringLiteral("there too/and here") << there;
    // Gone needs a parent that is there: the temporary folder can be seen without "gone" in it.
    // For "gone/below" the parent is missing as well, which leaves the state at Away.
    QTest::newRow("not there, its parent there") << QStringLiteral("gone") << gone;
    QTest::newRow("below a folder that is not there") << QStringLiteral("gone/below") << away;
    // Something with that name exists, so the folder is not Gone, yet a file cannot serve as the
    // folder either.
    QTest::newRow("a file where the folder was") << QStringLiteral("a file") << away;
}

void TestFolderPresence::folders()
{
    QFETCH(QString, relativePath);
    QFETCH(int, state);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("there")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("there too/and here")));
    QFile file(dir.filePath(QStringLiteral("a file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // One object for both looks: what it keeps from the first must not alter the second answer.
    FolderPresence presence;
    QCOMPARE(int(presence.stateOf(dir.filePath(relativePath))), state);
    // A second look gives the same answer.
    QCOMPARE(int(presence.stateOf(dir.filePath(relativePath))), state);
}

void TestFolderPresence::folderThatGoes_data()
{
    // The text picks the branch in the test's body, so a misspelt one would only unmount the disk
    // and make the films folder.
    QTest::addColumn<QString>("change");
    // A path below the mount point; empty stands for the mount point itself.
    QTest::addColumn<QString>("looked");
    QTest::addColumn<int>("state");
    const int away = int(FolderPresence::State::Away);
    const int gone = int(FolderPresence::State::Gone);
    // The disk is still mounted and only lacks the folder, which is what makes it Gone.
    QTest::newRow("a folder deleted on its disk") << "delete"
                                                  << "films" << gone;
    // The path looks just as it does after a deletion: share/ is there, empty, without films. Only
    // what was seen before tells that the disk went.
    QTest::newRow("a folder of a disk taken away") << "take away"
                                                   << "films" << away;
    // The folder beneath the mount still exists, so existence alone would wrongly give There.
    QTest::newRow("the mount point of a disk taken away") << "take away"
                                                          << "" << away;
    // The body makes films anew on the other disk, so the path exists again, but not on the disk
    // seen first.
    QTest::newRow("a folder where another kind of disk was mounted") << "mount tmpfs"
                                                                     << "films" << away;
    QTest::newRow("the mount point where another kind of disk was mounted") << "mount tmpfs"
                                                                            << "" << away;
    // The same inodes and names, on a file system of the same kind: another one all the same.
    QTest::newRow("a folder where another disk of the kind was mounted") << "mount ext4"
                                                                         << "films" << away;
    QTest::newRow("the mount point where another disk of the kind was mounted") << "mount ext4"
                                                                                << "" << away;
}

// A disk at share/, with share/films on it; something keeps a folder of it open throughout, as a
// program that reads a share does, so that the disk taken away lives on unseen.
void TestFolderPresence::folderThatGoes()
{
    QFETCH(QString, change);
    QFETCH(QString, looked);
    QFETCH(int, state);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString share = dir.filePath(QStringLiteral("share"));
    const QString image = dir.filePath(QStringLiteral("share.img"));
    QVERIFY(QDir().mkpath(share));
    // The helper returns an empty string on success and otherwise the reason, which becomes the
    // skip message.
    const QString notMounted = TestFiles::mountNewImage(image, QStringLiteral("16M"), share);
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    // Declared after the temporary directory, the guard runs before its removal, which would
    // otherwise meet a mounted disk. umount fails once nothing is mounted there, and that ends the
    // loop.
    const auto unmount = qScopeGuard([&share] {
        // Every disk mounted over the folder goes, down to the folder itself.
        while (QProcess::execute(QStringLiteral("umount"), {"-q", "-l", share}) == 0) {
        }
    });
    const QString films = share + QStringLiteral("/films");
    QVERIFY(QDir().mkpath(films));
    // While this is open, the detached file system lives on and keeps its device number, so a
    // later mount cannot be given the same one.
    const int held = ::open(QFile::encodeName(share).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    const auto release = qScopeGuard([held] { ::close(held); });
    const QString folder = looked.isEmpty() ? share : share + u'/' + looked;
    // Reads the device behind share/ afresh at each call, as it changes with what is mounted
    // there; 0 means that stat failed.
    const auto deviceOf = [&share] {
        struct stat status = {};
        return ::stat(QFile::encodeName(share).constData(), &status) == 0 ? status.st_dev
                                                                          : dev_t(0);
    };
    const dev_t firstDevice = deviceOf();
    FolderPresence presence;
    // This look has to come while the first disk is mounted: the later answers are judged against
    // it.
    QCOMPARE(presence.stateOf(folder), FolderPresence::State::There);

    if (change == QStringLiteral("delete")) {
        QVERIFY(QDir(films).removeRecursively());
    } else {
        // The lazy unmount (-l) takes the disk out of the tree at once; a plain one would be
        // refused as busy because of the open folder.
        QCOMPARE(QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), share}), 0);
        if (change == QStringLiteral("mount tmpfs"))
            QCOMPARE(TestFiles::mountSmallFileSystem(share, QStringLiteral("1m")), QString());
        else if (change == QStringLiteral("mount ext4"))
            QCOMPARE(TestFiles::mountNewImage(dir.filePath(QStringLiteral("other.img")),
                                              QStringLiteral("16M"), share),
                     QString());
        // With the same folder on the new disk, only the disk differs from before. After "take
        // away" the path must stay missing.
        if (change != QStringLiteral("take away"))
            QVERIFY(QDir().mkpath(films));
    }
    QCOMPARE(int(presence.stateOf(folder)), state);
    // The second look shows that the first did not take the changed place for the known folder.
    QCOMPARE(int(presence.stateOf(folder)), state);
    if (change != QStringLiteral("take away"))
        return;

    // The disk comes back under another device number, as a share does: the folder is back.
    QVERIFY(TestFiles::mountImageAgain(image, dir.filePath(QStringLiteral("again.img")), share)
                .isEmpty());
    // Makes sure of the premise: with the old number, the next check would not show that a disk is
    // known again by more than its device.
    QVERIFY(deviceOf() != firstDevice);
    QCOMPARE(presence.stateOf(folder), FolderPresence::State::There);
}

void TestFolderPresence::unboundFolderIsAwayUntilItIsBound()
{
    // A folder bound over another of the same disk: the device stays the same when it goes.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both folders lie in one temporary directory, so binding one over the other leaves the device
    // number as it was.
    const QString real = dir.filePath(QStringLiteral("real"));
    const QString share = dir.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(real) && QDir().mkpath(share));
    const QString notBound = TestFiles::bindFolder(real, share);
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    // Follows the binding through the test, so that a check that fails midway leaves the guard to
    // unbind only what is bound.
    bool isBound = true;
    const auto unbind = qScopeGuard([&share, &isBound] {
        if (isBound)
            QProcess::execute(QStringLiteral("umount"), {share});
    });
    FolderPresence presence;
    // The first look, with the folder bound, is the state that later looks are compared with.
    QVERIFY(!presence.isAway(share));
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {share}), 0);
    isBound = false;
    // share still exists and is on the same device, so neither fact can give the answer; the
    // missing mount has to.
    QVERIFY(presence.isAway(share));
    QVERIFY(TestFiles::bindFolder(real, share).isEmpty());
    // Set only after the binding succeeded; if it fails, the test returns with the flag still
    // false and the guard leaves the folder alone.
    isBound = true;
    QVERIFY(!presence.isAway(share));
}

void TestFolderPresence::firstAwayOfSeveral()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FolderPresence presence;
    const QString gone = dir.filePath(QStringLiteral("gone"));
    const QString away = dir.filePath(QStringLiteral("gone/below"));
    // The order matters: firstAway() has to pass a folder that is there and one that is Gone to
    // reach gone/below, and firstGone() has to return "gone" rather than "other", which is Gone
    // too.
    const QStringList folders{dir.path(), gone, away, dir.filePath(QStringLiteral("other"))};
    QCOMPARE(presence.firstAway(folders), away);
    QCOMPARE(presence.firstGone(folders), gone);
    // A folder that is there gives no value, so the caller can tell "none" from a path.
    QCOMPARE(presence.firstAway({dir.path()}), std::nullopt);
    QCOMPARE(presence.firstGone({dir.path()}), std::nullopt);
}

void TestFolderPresence::bytesAvailableAsTheDiskCountsThem()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString disk = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    // A small file system of its own keeps other programs' writes out of the count, so exact
    // numbers can be compared.
    const QString notMounted = TestFiles::mountSmallFileSystem(disk, QStringLiteral("1m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    const auto unmount =
        qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });
    // Newly mounted, the whole 1 MiB is available: 1048576 bytes.
    QCOMPARE(FolderPresence::bytesAvailable(disk), 1024 * 1024);
    QFile ballast(disk + QStringLiteral("/ballast"));
    QVERIFY(ballast.open(QIODevice::WriteOnly));
    // 256 KiB fills whole memory pages, so the space falls by just that much: 1024 - 256 = 768
    // KiB.
    QCOMPARE(ballast.write(QByteArray(256 * 1024, 'x')), 256 * 1024);
    // Closing writes out what QFile still buffers; before that the disk might not count it.
    ballast.close();
    QCOMPARE(FolderPresence::bytesAvailable(disk), 768 * 1024);
    // A folder that cannot be asked gives no value rather than 0, which would mean a full disk.
    QCOMPARE(FolderPresence::bytesAvailable(dir.filePath(QStringLiteral("gone"))), std::nullopt);
}

QTEST_GUILESS_MAIN(TestFolderPresence)
#include "tst_folderpresence.moc"
