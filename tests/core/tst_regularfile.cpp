// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/regularfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Every kind of thing that can stand where the program expects a file, made for real.
class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void kinds_data();
    void kinds();
    void readsRegularFilesOnly_data();
    void readsRegularFilesOnly();
    void readsUpToTheLimit();
    void wholeFileAt_data();
    void wholeFileAt();

private:
    QString make(const QString &what);

    QTemporaryDir dir;
    // -1 marks that no socket was opened, so cleanupTestCase knows to leave it alone.
    int socketDescriptor = -1;
};

// Makes the things that the rows name, once for all tests. Nothing called "gone" is made, which
// the rows for a missing file rest on. A check that fails returns at once, so later steps can
// count on the earlier ones.
void TestRegularFile::initTestCase()
{
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("regular"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("twelve bytes");
    file.close();
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    QVERIFY(QFile::link(dir.filePath("pipe"), dir.filePath("link to pipe")));
    QVERIFY(QFile::link(dir.filePath("regular"), dir.filePath("link to regular")));
    socketDescriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(socketDescriptor >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(dir.filePath("socket"));
    // The path is copied into an array of fixed size. The strict comparison keeps one byte free,
    // and since the address starts zeroed, that byte ends the path; a temporary folder with a very
    // long name fails here instead of running past the array.
    QVERIFY(socketPath.size() < qsizetype(sizeof(address.sun_path)));
    std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
    QCOMPARE(::bind(socketDescriptor, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
}

void TestRegularFile::cleanupTestCase()
{
    if (socketDescriptor >= 0)
        ::close(socketDescriptor);
}

// Rows can name a thing in the temporary folder or give an absolute path: "pipe" becomes a path
// inside dir, "/dev/null" stays as it is. QTemporaryDir::filePath takes only relative names, so
// absolute ones must not reach it.
QString TestRegularFile::make(const QString &what)
{
    return what.startsWith(u'/') ? what : dir.filePath(what);
}

void TestRegularFile::kinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<FileKind>("kind");

    QTest::newRow("regular") << "regular" << FileKind::Regular;
    QTest::newRow("link to a regular file") << "link to regular" << FileKind::Regular;
    QTest::newRow("missing") << "gone" << FileKind::Missing;
    QTest::newRow("folder") << "/tmp" << FileKind::Folder;
    QTest::newRow("named pipe") << "pipe" << FileKind::Pipe;
    QTest::newRow("link to a named pipe") << "link to pipe" << FileKind::Pipe;
    QTest::newRow("socket") << "socket" << FileKind::Socket;
    QTest::newRow("device") << "/dev/null" << FileKind::Device;
}

void TestRegularFile::kinds()
{
    QFETCH(QString, path);
    QFETCH(FileKind, kind);
    QCOMPARE(fileKindOf(make(path)), kind);
    // Only a regular file has no reason against it; the other kinds must each come with a text to
    // show.
    QCOMPARE(fileKindReason(kind).isEmpty(), kind == FileKind::Regular);
}

void TestRegularFile::readsRegularFilesOnly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << "gone" << fileKindReason(FileKind::Missing);
    QTest::newRow("folder") << "/tmp" << fileKindReason(FileKind::Folder);
    // Opening a named pipe to read would wait for a writer that never comes.
    QTest::newRow("named pipe") << "pipe" << fileKindReason(FileKind::Pipe);
    QTest::newRow("link to a named pipe") << "link to pipe" << fileKindReason(FileKind::Pipe);
    // /dev/zero never reaches an end, so the limit of the read alone would not turn it down: a
    // megabyte of zeros would come back.
    QTest::newRow("device") << "/dev/zero" << fileKindReason(FileKind::Device);
}

void TestRegularFile::readsRegularFilesOnly()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QString given;
    QCOMPARE(readRegularFile(make(path), 1 << 20, &given), std::nullopt);
    QCOMPARE(given, reason);
    // Here a link is followed to what it leads to, unlike in wholeFileAt. The call also shows that
    // the reason may be left out.
    QCOMPARE(readRegularFile(make("link to regular"), 1 << 20), QByteArray("twelve bytes"));
}

void TestRegularFile::readsUpToTheLimit()
{
    // The limit cuts the content instead of refusing it: 6 of the 12 bytes give "twelve", 12 give
    // all, and 0 gives an empty array that still counts as read, not std::nullopt.
    QCOMPARE(readRegularFile(make("regular"), 6), QByteArray("twelve"));
    QCOMPARE(readRegularFile(make("regular"), 12), QByteArray("twelve bytes"));
    QCOMPARE(readRegularFile(make("regular"), 0), QByteArray());
}

void TestRegularFile::wholeFileAt_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("maxBytes");
    // The bytes read, or why none were.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    // The bound is inclusive: 12 bytes pass a bound of 12, while the same file is refused at 11.
    QTest::newRow("regular") << "regular" << qint64(12) << QByteArray("twelve bytes") << "";
    QTest::newRow("device") << "/dev/zero" << qint64(1 << 20) << QByteArray()
                            << fileKindReason(FileKind::Device);
    // Larger than the bound: refused whole, never cut.
    QTest::newRow("larger than the bound")
        << "regular" << qint64(11) << QByteArray() << "it is larger than 0 MB";
    // The reason gives the bound in whole units of 1024 * 1024 bytes, so 11 bytes read as 0 MB
    // above and 16777216 as 16 MB here. wholeFileAt makes the file when it reaches this row.
    QTest::newRow("a 17 MB file with a bound of 16 MB")
        << "17 MB" << qint64(16 * 1024 * 1024) << QByteArray() << "it is larger than 16 MB";
    // Whatever it leads to, a link at the name is not followed.
    QTest::newRow("link to a regular file")
        << "link to regular" << qint64(1 << 20) << QByteArray() << "it is a link, not a file";
    QTest::newRow("link to a named pipe")
        << "link to pipe" << qint64(1 << 20) << QByteArray() << "it is a link, not a file";
    QTest::newRow("named pipe") << "pipe" << qint64(1 << 20) << QByteArray()
                                << fileKindReason(FileKind::Pipe);
    QTest::newRow("socket") << "socket" << qint64(1 << 20) << QByteArray()
                            << fileKindReason(FileKind::Socket);
    QTest::newRow("missing") << "gone" << qint64(1 << 20) << QByteArray()
                             << fileKindReason(FileKind::Missing);
}

void TestRegularFile::wholeFileAt()
{
    QFETCH(QString, path);
    QFETCH(qint64, maxBytes);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    if (path == u"17 MB") {
        QFile file(make(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(17 * 1024 * 1024));
    }
    QString given;
    const std::optional<QByteArray> read =
        readWholeFileAt(QFile::encodeName(make(path)), maxBytes, &given);
    // The reason is compared first, so a row that goes wrong shows why the read was refused. An
    // empty reason stands for success; in the other rows the content column plays no part.
    QCOMPARE(given, reason);
    QCOMPARE(read, reason.isEmpty() ? std::optional(content) : std::nullopt);
}

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
