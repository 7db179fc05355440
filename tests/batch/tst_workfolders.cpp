// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/workfolders.h"

#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using TestFiles::contentOf;
using namespace Qt::StringLiterals;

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
    void resultsPreparedTogetherAreRecorded();
    void plantedLinkOfTheOldNameChangesNothing();
    void plantedRealFolderIsNeverRemoved();
    void folderOfAnotherIdentityIsLeftAlone();
    void wholeResultsLeftBehindArePlaced_data();
    void wholeResultsLeftBehindArePlaced();
    void workFolderOnAShareThatCameBack();
    void linkAtAResultsNameIsNotFollowed();
    void hostileOutputFolderNames_data();
    void hostileOutputFolderNames();
    void nulInAnOutputFolderMakesNothing();
    void sourceDateCopied();
    void fileInAWorkFolder();

private:
    QString write(const QString &relativePath, const QByteArray &content);
    // The work path of an output, written as a conversion in progress would leave it.
    static QString leaveUnfinished(const QString &output, const QByteArray &content);
    // The work paths of the outputs, written by another process that then ended without
    // cleaning up, as a crash leaves them. With `plant` "folder" or "link:<target>", that
    // process first made a folder, or a link to the target, of the name that work folders once
    // had (".reelbatcher-work-<computer>-<process id>"), as another account could. With `plant`
    // "together", the results are prepared all at once, as a run planned in slices does.
    static QStringList leaveBehindInAnEndedProcess(const QStringList &outputs,
                                                   const QString &plant = QString());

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
    const QString folder = QFileInfo(work).path();
    QCOMPARE(QFileInfo(folder).path(), dir->filePath(QStringLiteral("out")));
    QVERIFY(QFileInfo(folder).fileName().startsWith(WorkFolders::namePrefix()));
    QVERIFY(WorkFolders::namePrefix().startsWith(u'.'));
    // A real folder that only this user may enter, made at once, one for every output there.
    const QFileInfo made(folder);
    QVERIFY(made.isDir() && !made.isSymLink());
    QCOMPARE(made.permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::Permissions());
    QCOMPARE(QFileInfo(WorkFolders::workPathFor(dir->filePath(QStringLiteral("out/b.mkv")))).path(),
             folder);
    QVERIFY(WorkFolders::prepare(work));
    WorkFolders::removeIfEmpty(work);
    QVERIFY(!QFileInfo::exists(folder));
    // The next one has a name of its own, which no one could have foreseen.
    const QString next = QFileInfo(WorkFolders::workPathFor(output)).path();
    QVERIFY(QFileInfo(next).isDir());
    QVERIFY(next != folder);
    WorkFolders::removeIfEmpty(next + QStringLiteral("/My Movie.mkv"));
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

QString TestWorkFolders::leaveUnfinished(const QString &output, const QByteArray &content)
{
    const QString work = WorkFolders::workPathFor(output);
    if (!WorkFolders::prepare(work))
        return {};
    QFile file(work);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return work;
}

QStringList TestWorkFolders::leaveBehindInAnEndedProcess(const QStringList &outputs,
                                                         const QString &plant)
{
    // This program again (see main()), ended without cleaning up; its work paths come back
    // NUL-separated, since a path may hold a line feed.
    QProcess ended;
    ended.start(QCoreApplication::applicationFilePath(),
                QStringList{u"--leave-behind"_s, plant} + outputs);
    if (!ended.waitForFinished(60000) || ended.exitCode() != 0)
        return {};
    QStringList works;
    for (const QByteArray &work : ended.readAllStandardOutput().split('\0'))
        if (!work.isEmpty())
            works << QFile::decodeName(work);
    return works.size() == outputs.size() ? works : QStringList();
}

void TestWorkFolders::leftoversOfEndedProcessesGo()
{
    QVERIFY(QDir().mkpath(dir->filePath(u"out/sub"_s)));
    const QStringList recordsBefore = QDir(WorkFolders::recordFolder()).entryList(QDir::Files);
    const QStringList gone = leaveBehindInAnEndedProcess(
        {dir->filePath(u"out/movie.mkv"_s), dir->filePath(u"out/sub/more.mkv"_s)});
    QCOMPARE(gone.size(), 2);
    // Not the program's: what the user put into its work folder stays, and so does the folder.
    const QString mine = QFileInfo(gone.at(1)).path() + u"/mine.txt"_s;
    write(QDir(dir->path()).relativeFilePath(mine), "USER FILE");
    // Not the program's: a folder of another name, even if a record lists it.
    const QString foreign = write(u"out/my folder/movie.mkv"_s, "USER FILE");
    struct stat foreignFolder;
    QVERIFY(::stat(QFile::encodeName(QFileInfo(foreign).path()).constData(), &foreignFolder) == 0);
    QStringList goneRecords = QDir(WorkFolders::recordFolder()).entryList(QDir::Files);
    for (const QString &before : recordsBefore)
        goneRecords.removeAll(before);
    QCOMPARE(goneRecords.size(), 1);
    QFile goneRecord(WorkFolders::recordFolder() + u'/' + goneRecords.first());
    QVERIFY(goneRecord.open(QIODevice::Append));
    const QByteArray identity = QByteArray::number(quint64(foreignFolder.st_dev)) + ' ' +
                                QByteArray::number(quint64(foreignFolder.st_ino));
    goneRecord.write("folder " + identity + ' ' +
                     QFile::encodeName(QFileInfo(foreign).path()).toPercentEncoding() + '\n' +
                     "result " + identity + " movie.mkv\n");
    goneRecord.close();
    // This process lives on: its work stays.
    const QString ofThis = leaveUnfinished(dir->filePath(u"out/living.mkv"_s), "half");
    QVERIFY(!ofThis.isEmpty());
    // A folder of the program's kind of name that no record lists.
    const QString unrecorded =
        write(u"out/"_s + WorkFolders::namePrefix() + u"abcdef/movie.mkv"_s, "half");

    WorkFolders::removeLeftovers();

    QVERIFY(!QFileInfo::exists(QFileInfo(gone.at(0)).path()));
    QVERIFY(!QFileInfo::exists(gone.at(1)));
    QCOMPARE(contentOf(mine), QByteArray("USER FILE"));
    QCOMPARE(contentOf(foreign), QByteArray("USER FILE"));
    QCOMPARE(contentOf(ofThis), QByteArray("half"));
    QCOMPARE(contentOf(unrecorded), QByteArray("half"));
    // The record of the ended process went with its folders; the living one's stays.
    const QStringList left = QDir(WorkFolders::recordFolder()).entryList(QDir::Files);
    QVERIFY(!left.contains(goneRecords.first()));
    QCOMPARE(left.size(), 1);
}

void TestWorkFolders::resultsPreparedTogetherAreRecorded()
{
    QVERIFY(QDir().mkpath(dir->filePath(u"out/sub"_s)));
    const QStringList gone = leaveBehindInAnEndedProcess({dir->filePath(u"out/one.mkv"_s),
                                                          dir->filePath(u"out/two.mkv"_s),
                                                          dir->filePath(u"out/sub/three.mkv"_s)},
                                                         u"together"_s);
    QCOMPARE(gone.size(), 3);

    WorkFolders::removeLeftovers();

    // Every result was recorded, so each goes, and then each emptied work folder.
    for (const QString &work : gone)
        QVERIFY2(!QFileInfo::exists(QFileInfo(work).path()), qPrintable(work));
}

void TestWorkFolders::plantedLinkOfTheOldNameChangesNothing()
{
    // A folder elsewhere with a file of the output's name, and a link to it of the name that the
    // ended process's work folder would once have had.
    const QString elsewhere = write(u"elsewhere/movie.mkv"_s, "USER FILE");
    const QString output = dir->filePath(u"out/movie.mkv"_s);
    const QStringList gone =
        leaveBehindInAnEndedProcess({output}, u"link:"_s + QFileInfo(elsewhere).path());
    QCOMPARE(gone.size(), 1);
    const QStringList planted =
        QDir(dir->filePath(u"out"_s))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QCOMPARE(planted.size(), 2);
    const QString linkName = QFileInfo(dir->filePath(u"out/"_s) + planted.at(0)).isSymLink()
                                 ? planted.at(0)
                                 : planted.at(1);
    const QString link = dir->filePath(u"out/"_s) + linkName;
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentOf(elsewhere), QByteArray("USER FILE"));

    WorkFolders::removeLeftovers();

    QCOMPARE(contentOf(elsewhere), QByteArray("USER FILE"));
    QCOMPARE(QDir(QFileInfo(elsewhere).path()).entryList(QDir::Files), QStringList{"movie.mkv"});
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QDir(dir->filePath(u"out"_s))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
             QStringList{linkName});
}

void TestWorkFolders::plantedRealFolderIsNeverRemoved()
{
    // A real folder of the name that the ended process's work folder would once have had, with
    // a file of the output's name.
    const QStringList gone =
        leaveBehindInAnEndedProcess({dir->filePath(u"out/movie.mkv"_s)}, u"folder"_s);
    QCOMPARE(gone.size(), 1);
    const QString oldNamePrefix = WorkFolders::namePrefix() + QSysInfo::machineHostName() + u'-';
    const QStringList planted =
        QDir(dir->filePath(u"out"_s)).entryList({oldNamePrefix + u'*'}, QDir::Dirs | QDir::Hidden);
    QCOMPARE(planted.size(), 1);
    const QString plantedFile = dir->filePath(u"out/"_s + planted.first() + u"/movie.mkv"_s);
    QCOMPARE(contentOf(plantedFile), QByteArray("USER FILE"));

    WorkFolders::removeLeftovers();

    QCOMPARE(contentOf(plantedFile), QByteArray("USER FILE"));
    QVERIFY(!QFileInfo::exists(QFileInfo(gone.first()).path()));
}

void TestWorkFolders::folderOfAnotherIdentityIsLeftAlone()
{
    const QStringList gone = leaveBehindInAnEndedProcess({dir->filePath(u"out/movie.mkv"_s)});
    QCOMPARE(gone.size(), 1);
    const QString folder = QFileInfo(gone.first()).path();
    // Another folder takes the recorded one's name: made while that one still stands, so it
    // cannot have its inode.
    const QString other = write(u"out/other/movie.mkv"_s, "USER FILE");
    QVERIFY(QFile::remove(gone.first()));
    QVERIFY(QDir().rmdir(folder));
    QVERIFY(QDir().rename(QFileInfo(other).path(), folder));

    WorkFolders::removeLeftovers();

    QCOMPARE(contentOf(gone.first()), QByteArray("USER FILE"));
}

void TestWorkFolders::wholeResultsLeftBehindArePlaced_data()
{
    QTest::addColumn<bool>("nameTaken");
    QTest::newRow("at its name") << false;
    QTest::newRow("beside a file of its name") << true;
}

void TestWorkFolders::wholeResultsLeftBehindArePlaced()
{
    QFETCH(bool, nameTaken);
    const QString output = dir->filePath(u"out/movie.mkv"_s);
    if (nameTaken)
        write(u"out/movie.mkv"_s, "USER FILE");
    const QStringList gone =
        leaveBehindInAnEndedProcess({output, dir->filePath(u"out/half.mkv"_s)}, u"whole"_s);
    QCOMPARE(gone.size(), 2);
    QCOMPARE(contentOf(gone.at(0)), QByteArray("whole"));

    const QList<WorkFolders::LeftResult> placed = WorkFolders::removeLeftovers();

    // The whole result is in its place; the unfinished one went with the work folder.
    const QString placedAt = nameTaken ? dir->filePath(u"out/movie (2).mkv"_s) : output;
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed.first().outputPlain, output);
    QCOMPARE(placed.first().placedPath, placedAt);
    QCOMPARE(placed.first().error, QString());
    QCOMPARE(contentOf(placedAt), QByteArray("whole"));
    if (nameTaken)
        QCOMPARE(contentOf(output), QByteArray("USER FILE"));
    QVERIFY(!QFileInfo::exists(QFileInfo(gone.at(0)).path()));
    QCOMPARE(QDir(dir->filePath(u"out"_s))
                 .entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot)
                 .size(),
             nameTaken ? 2 : 1);
    // A second start finds nothing left.
    QCOMPARE(WorkFolders::removeLeftovers().size(), 0);
}

// The output folder is a share that drops while a result waits in its work folder, and comes
// back under another device number: the work folder is the same, and the result reaches its name.
void TestWorkFolders::workFolderOnAShareThatCameBack()
{
    const QString share = dir->filePath(u"share"_s);
    QVERIFY(QDir().mkpath(share));
    const QString notMounted =
        TestFiles::mountNewImage(dir->filePath(u"share.img"_s), u"16M"_s, share);
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    const auto unmount = qScopeGuard([&share] {
        while (QProcess::execute(u"umount"_s, {u"-q"_s, u"-l"_s, share}) == 0) {
        }
    });
    const auto deviceOf = [](const QString &path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : dev_t(0);
    };
    const QString output = share + u"/movie.mkv"_s;
    const QString work = leaveUnfinished(output, "the whole result");
    QVERIFY(!work.isEmpty());
    const dev_t firstDevice = deviceOf(work);
    {
        // A program that reads the share keeps its old mount alive after it drops.
        QFile holder(work);
        QVERIFY(holder.open(QIODevice::ReadOnly));
        QCOMPARE(QProcess::execute(u"umount"_s, {u"-l"_s, share}), 0);
        QVERIFY(!QFileInfo::exists(work));
        QCOMPARE(TestFiles::mountImageAgain(dir->filePath(u"share.img"_s),
                                            dir->filePath(u"again.img"_s), share),
                 QString());
    }
    QVERIFY(deviceOf(work) != firstDevice);

    // The same work folder serves the next output there, and the result is placed from it.
    QCOMPARE(WorkFolders::workPathFor(output), work);
    const WorkFolders::Placed placed = WorkFolders::placeResult(work, output, false);
    QCOMPARE(placed.error, QString());
    QCOMPARE(placed.path, output);
    QCOMPARE(contentOf(output), QByteArray("the whole result"));
    WorkFolders::removeIfEmpty(work);
    QVERIFY(!QFileInfo::exists(QFileInfo(work).path()));
}

void TestWorkFolders::linkAtAResultsNameIsNotFollowed()
{
    const QString precious = write(u"elsewhere/precious.mkv"_s, "USER FILE");
    const QString source = write(u"videos/a.avi"_s, "source");
    QFile sourceFile(source);
    QVERIFY(sourceFile.open(QIODevice::ReadWrite));
    QVERIFY(sourceFile.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC),
                                   QFileDevice::FileModificationTime));
    sourceFile.close();
    const QDateTime preciousTime = QFileInfo(precious).lastModified();
    const QString output = dir->filePath(u"out/movie.mkv"_s);
    const QString work = WorkFolders::workPathFor(output);
    QVERIFY(WorkFolders::prepare(work));
    QVERIFY(QFile::link(precious, work));

    WorkFolders::copyModificationTime(source, work);
    const WorkFolders::Placed placed = WorkFolders::placeResult(work, output, true);
    QCOMPARE(placed.path, QString());
    QVERIFY(!placed.error.isEmpty());
    QVERIFY(!QFileInfo(output).exists() && !QFileInfo(output).isSymLink());
    WorkFolders::removeResult(work);
    QVERIFY(!QFileInfo(work).isSymLink());
    QCOMPARE(contentOf(precious), QByteArray("USER FILE"));
    QCOMPARE(QFileInfo(precious).lastModified(), preciousTime);
    WorkFolders::removeIfEmpty(work);

    // A link that a later start finds at a result's name goes the same way.
    const QStringList gone = leaveBehindInAnEndedProcess({output});
    QCOMPARE(gone.size(), 1);
    QVERIFY(QFile::remove(gone.first()));
    QVERIFY(QFile::link(precious, gone.first()));
    WorkFolders::removeLeftovers();

    QVERIFY(!QFileInfo::exists(QFileInfo(gone.first()).path()));
    QCOMPARE(contentOf(precious), QByteArray("USER FILE"));
    QCOMPARE(QFileInfo(precious).lastModified(), preciousTime);
}

void TestWorkFolders::hostileOutputFolderNames_data()
{
    QTest::addColumn<QString>("folderName");

    QTest::newRow("line feed") << u"a\nb"_s;
    QTest::newRow("carriage return") << u"a\rb"_s;
    QTest::newRow("tab") << u"a\tb"_s;
    QTest::newRow("command substitution") << u"$(touch pwned)"_s;
    QTest::newRow("backquotes") << u"`touch pwned`"_s;
    QTest::newRow("both quotes") << u"it's \"x\""_s;
    QTest::newRow("backslash") << u"a\\nb\\"_s;
    QTest::newRow("leading dash") << u"-rf"_s;
    QTest::newRow("longest name") << QString(255, u'n');
    QTest::newRow("nearly 4 KiB of path") << QStringList(15, QString(240, u'd')).join(u'/');
    QTest::newRow("invalid UTF-8") << QFile::decodeName("caf\xe9 \xff\xfe");
    QTest::newRow("percent signs") << u"100%25 %0A"_s;
}

void TestWorkFolders::hostileOutputFolderNames()
{
    QFETCH(QString, folderName);
    const QString folder = dir->filePath(u"out/"_s + folderName);
    QVERIFY(QDir().mkpath(folder));
    const QString output = folder + u"/movie.mkv"_s;
    const QString work = leaveUnfinished(output, "result");
    QVERIFY(!work.isEmpty());
    QCOMPARE(QFileInfo(QFileInfo(work).path()).path(), folder);
    QCOMPARE(WorkFolders::placeResult(work, output, false).path, output);
    WorkFolders::removeIfEmpty(work);
    // The record names the whole result's final path in the folder, as the text is.
    const QStringList gone = leaveBehindInAnEndedProcess(
        {folder + u"/whole.mkv"_s, folder + u"/other.mkv"_s}, u"whole"_s);
    QCOMPARE(gone.size(), 2);
    QCOMPARE(QFileInfo(QFileInfo(gone.first()).path()).path(), folder);

    const QList<WorkFolders::LeftResult> placed = WorkFolders::removeLeftovers();

    QVERIFY(!QFileInfo::exists(QFileInfo(gone.first()).path()));
    QCOMPARE(placed.size(), 1);
    QCOMPARE(placed.first().placedPath, folder + u"/whole.mkv"_s);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"movie.mkv", "whole.mkv"}));
    QCOMPARE(contentOf(output), QByteArray("result"));
    QCOMPARE(contentOf(folder + u"/whole.mkv"_s), QByteArray("whole"));
}

void TestWorkFolders::nulInAnOutputFolderMakesNothing()
{
    // No path holds a NUL: the system would take the path up to it, another folder.
    const QString output = dir->filePath(u"out/a"_s) + QChar(u'\0') + u"b/movie.mkv"_s;
    const QString work = WorkFolders::workPathFor(output);
    QVERIFY(!WorkFolders::prepare(work));
    QCOMPARE(QDir(dir->filePath(u"out"_s))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"out"});
}

void TestWorkFolders::fileInAWorkFolder()
{
    const QString work = WorkFolders::workPathFor(dir->filePath(u"out/movie.mkv"_s));
    const QString file = QFileInfo(work).path() + u"/subtitle-1.srt"_s;
    QCOMPARE(WorkFolders::makeFile(file, "WORDS"), QString());
    QCOMPARE(contentOf(file), QByteArray("WORDS"));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
    // Nothing at that name is replaced or followed, and nothing is made outside a work folder of
    // this process.
    QVERIFY(!WorkFolders::makeFile(file, "OTHER").isEmpty());
    QCOMPARE(contentOf(file), QByteArray("WORDS"));
    const QString target = write(u"videos/target.srt"_s, "TARGET");
    const QString link = QFileInfo(work).path() + u"/subtitle-2.srt"_s;
    QVERIFY(QFile::link(target, link));
    QVERIFY(!WorkFolders::makeFile(link, "OTHER").isEmpty());
    QCOMPARE(contentOf(target), QByteArray("TARGET"));
    const QString outside = dir->filePath(u"out/subtitle-3.srt"_s);
    QVERIFY(!WorkFolders::makeFile(outside, "WORDS").isEmpty());
    QVERIFY(!QFileInfo::exists(outside));
    // The file goes, and a link there, never what it leads to; then the folder.
    WorkFolders::removeResult(file);
    WorkFolders::removeResult(link);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(contentOf(target), QByteArray("TARGET"));
    WorkFolders::removeIfEmpty(work);
    QVERIFY(!QFileInfo::exists(QFileInfo(work).path()));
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

namespace {

// This program again: plants what it is asked to, leaves the outputs half written in their work
// folders, writes the work paths NUL-separated, and ends without cleaning up.
int leaveBehind(const QString &plant, const QStringList &outputs)
{
    const QString oldName = WorkFolders::namePrefix() + QSysInfo::machineHostName() + u'-' +
                            QString::number(QCoreApplication::applicationPid());
    for (const QString &output : outputs) {
        const QString planted = QFileInfo(output).path() + u'/' + oldName;
        if (plant == u"folder"_s && QDir().mkpath(planted)) {
            QFile file(planted + u'/' + QFileInfo(output).fileName());
            if (file.open(QIODevice::WriteOnly))
                file.write("USER FILE");
        } else if (plant.startsWith(u"link:"_s)) {
            QFile::link(plant.mid(5), planted);
        }
    }
    QStringList workPaths;
    for (const QString &output : outputs)
        workPaths << WorkFolders::workPathFor(output);
    if (plant == u"together"_s)
        WorkFolders::prepareAll(workPaths);
    else
        for (const QString &work : std::as_const(workPaths))
            WorkFolders::prepare(work);
    QByteArray works;
    for (qsizetype index = 0; index < workPaths.size(); ++index) {
        const QString &work = workPaths.at(index);
        // "whole": the first result is whole and checked, and the process ends before its move.
        const bool whole = plant == u"whole"_s && index == 0;
        QFile file(work);
        if (!file.open(QIODevice::WriteOnly) || file.write(whole ? "whole" : "half") < 4)
            return 1;
        if (whole)
            WorkFolders::noteWhole(work, outputs.at(index));
        works += QFile::encodeName(work) + '\0';
    }
    std::fwrite(works.constData(), 1, size_t(works.size()), stdout);
    std::fflush(stdout);
    ::_exit(0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc >= 3 && qstrcmp(argv[1], "--leave-behind") == 0)
        return leaveBehind(QString::fromLocal8Bit(argv[2]), QCoreApplication::arguments().mid(3));
    TestWorkFolders test;

    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_workfolders.moc"
