// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/workfolders.h"

#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using TestFiles::contentOf;

// Where results wait until they are whole, how they reach their final names, and what a later
// start removes of a process that ended without cleaning up.
class TestWorkFolders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void workPathIsBesideTheOutput();
    void placeResult_data();
    void placeResult();
    void leftoversOfEndedProcessesGo();
    void sourceDateCopied();

private:
    QString write(const QString &relativePath, const QByteArray &content);

    QTemporaryDir cache;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestWorkFolders::initTestCase()
{
    QVERIFY(cache.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
}

void TestWorkFolders::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("out")));
}

QString TestWorkFolders::write(const QString &relativePath, const QByteArray &content)
{
    const QString path = dir->filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

void TestWorkFolders::workPathIsBesideTheOutput()
{
    const QString output = dir->filePath(QStringLiteral("out/My Movie.mkv"));
    const QString work = WorkFolders::workPathFor(output);
    // Same folder, so the same file system; same name, so the container follows it.
    QCOMPARE(QFileInfo(work).fileName(), QStringLiteral("My Movie.mkv"));
    QCOMPARE(QFileInfo(QFileInfo(work).path()).path(), dir->filePath(QStringLiteral("out")));
    QCOMPARE(QFileInfo(work).dir().dirName(), WorkFolders::folderName());
    QVERIFY(WorkFolders::folderName().startsWith(u'.'));
    QVERIFY(WorkFolders::folderName().endsWith(
        u'-' + QString::number(QCoreApplication::applicationPid())));
    QVERIFY(WorkFolders::prepare(work));
    QVERIFY(QFileInfo(QFileInfo(work).path()).isDir());
    WorkFolders::removeIfEmpty(work);
    QVERIFY(!QFileInfo::exists(QFileInfo(work).path()));
}

void TestWorkFolders::placeResult_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("placedAs");

    QTest::newRow("free name") << QStringList{} << false << "a.mkv";
    QTest::newRow("taken name, keep both") << QStringList{"a.mkv"} << false << "a (2).mkv";
    QTest::newRow("next free number")
        << QStringList{"a.mkv", "a (2).mkv", "a (3).mkv"} << false << "a (4).mkv";
    QTest::newRow("replace") << QStringList{"a.mkv"} << true << "a.mkv";
    QTest::newRow("a link at the name is not written through")
        << QStringList{"@a.mkv"} << false << "a (2).mkv";
}

void TestWorkFolders::placeResult()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, replace);
    QFETCH(QString, placedAs);
    const QString output = dir->filePath(QStringLiteral("out/a.mkv"));
    for (const QString &name : existing) {
        if (name.startsWith(u'@'))
            QVERIFY(QFile::link(dir->filePath(QStringLiteral("missing target")),
                                dir->filePath(QStringLiteral("out/") + name.mid(1))));
        else
            write(QStringLiteral("out/") + name, "OLD USER FILE");
    }
    const QString work = WorkFolders::workPathFor(output);
    QVERIFY(WorkFolders::prepare(work));
    write(QDir(dir->path()).relativeFilePath(work), "new result");

    const WorkFolders::Placed placed = WorkFolders::placeResult(work, output, replace);
    QCOMPARE(placed.error, QString());
    QCOMPARE(placed.path, dir->filePath(QStringLiteral("out/") + placedAs));
    QCOMPARE(contentOf(placed.path), QByteArray("new result"));
    QVERIFY(!QFileInfo::exists(work));
    // Every other file is byte for byte as it was.
    for (const QString &name : existing)
        if (!name.startsWith(u'@') && dir->filePath(QStringLiteral("out/") + name) != placed.path)
            QCOMPARE(contentOf(dir->filePath(QStringLiteral("out/") + name)),
                     QByteArray("OLD USER FILE"));
    QVERIFY(QFileInfo(dir->filePath(QStringLiteral("out/a.mkv"))).isSymLink() ==
            existing.contains(QStringLiteral("@a.mkv")));
}

void TestWorkFolders::leftoversOfEndedProcessesGo()
{
    // A process that has ended: its id is free.
    QProcess gone;
    gone.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
    QVERIFY(gone.waitForFinished(60000));
    const qint64 gonePid = gone.readAllStandardOutput().trimmed().toLongLong();
    QVERIFY(gonePid > 0);

    const QString records = dir->filePath(QStringLiteral("records"));
    QVERIFY(QDir().mkpath(records));
    const QString computer = WorkFolders::folderName().section(u'-', 2, -2);
    const auto leaveBehind = [&](qint64 pid, const QString &folderName, bool recorded) {
        const QString folder = dir->filePath(QStringLiteral("out/") + folderName);
        write(QStringLiteral("out/") + folderName + QStringLiteral("/movie.mkv"), "half");
        if (recorded) {
            QFile record(records + u'/' + computer + u'-' + QString::number(pid));
            if (record.open(QIODevice::Append))
                record.write(QFile::encodeName(folder) + '\n');
        }
        return folder;
    };
    const QString goneName =
        QStringLiteral(".reelbatcher-work-") + computer + u'-' + QString::number(gonePid);
    const QString ofGone = leaveBehind(gonePid, goneName, true);
    const QString ofThis =
        leaveBehind(QCoreApplication::applicationPid(), WorkFolders::folderName(), true);
    // Not the program's: a folder of another name, even if a record lists it.
    const QString foreign = leaveBehind(gonePid, QStringLiteral("my folder"), true);
    const QString unrecorded =
        leaveBehind(gonePid, goneName.left(goneName.size() - 1) + u'x', false);

    WorkFolders::removeLeftovers(records);

    QVERIFY(!QFileInfo::exists(ofGone));
    QVERIFY(QFileInfo::exists(ofThis + QStringLiteral("/movie.mkv")));
    QVERIFY(QFileInfo::exists(foreign + QStringLiteral("/movie.mkv")));
    QVERIFY(QFileInfo::exists(unrecorded + QStringLiteral("/movie.mkv")));
    // The record of the ended process went with its folders; the living one's stays.
    QCOMPARE(QDir(records).entryList(QDir::Files),
             QStringList{computer + u'-' + QString::number(QCoreApplication::applicationPid())});
}

void TestWorkFolders::sourceDateCopied()
{
    const QString source = write(QStringLiteral("videos/a.avi"), "source");
    const QString target = write(QStringLiteral("out/a.mkv"), "result");
    const QDateTime then(QDate(2001, 2, 3), QTime(4, 5, 6, 789), Qt::UTC);
    QFile sourceFile(source);
    QVERIFY(sourceFile.open(QIODevice::ReadWrite));
    QVERIFY(sourceFile.setFileTime(then, QFileDevice::FileModificationTime));
    sourceFile.close();

    QVERIFY(WorkFolders::copyModificationTime(source, target));
    QCOMPARE(QFileInfo(target).lastModified().toUTC(), then);
    QVERIFY(!WorkFolders::copyModificationTime(dir->filePath(QStringLiteral("none")), target));
}

QTEST_GUILESS_MAIN(TestWorkFolders)
#include "tst_workfolders.moc"
