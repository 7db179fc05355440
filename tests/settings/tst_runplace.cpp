// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/regularfile.h"
#include "settings/runplace.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Lets the tables carry a whole RunPlace as a column; addColumn and QFETCH rely on this
// registration.
Q_DECLARE_METATYPE(RunPlace)

namespace QTest {
// Named fields in a failure message.
template <> char *toString(const RunPlace &setting)
{
    // The caller, Qt Test, frees the text with delete[]. qstrdup makes the copy before the
    // temporary byte array goes away at the end of the statement.
    return qstrdup(QStringLiteral("jobs=%1 otherComputers=%2 loginFile=%3 storage=%4")
                       .arg(setting.jobs)
                       .arg(setting.onOtherComputers)
                       .arg(setting.loginFile)
                       .arg(int(setting.storage))
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// The remembered choice of where batches run, in rlb-engine.ini.
class TestRunPlace : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared here and pairs a test with its table by the
    // _data suffix; renaming one without the other would separate them.
    void read_data();
    void read();
    void writtenChoiceReadsBack_data();
    void writtenChoiceReadsBack();
    void readWhereBatchesRun_data();
    void readWhereBatchesRun();
    void otherComputersReadBack_data();
    void otherComputersReadBack();
    void fileBesideThePreferences();
    void namedPipeInPlaceOfTheFile();
};

void TestRunPlace::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("jobs");

    // No content at all, as opposed to empty content: read() then leaves the path without a file
    // and one job is expected.
    QTest::newRow("no file") << QByteArray() << 1;
    QTest::newRow("one at a time") << QByteArray("[engine]\njobs=1\n") << 1;
    QTest::newRow("two at once") << QByteArray("[engine]\njobs=2\n") << 2;
    QTest::newRow("not a number") << QByteArray("[engine]\njobs=many\n") << 1;
    QTest::newRow("below one") << QByteArray("[engine]\njobs=-3\n") << 1;
    // The expected value comes from maxJobsAtOnce(), so the row still holds if the limit changes,
    // as long as it stays below 100000.
    QTest::newRow("above the most") << QByteArray("[engine]\njobs=100000\n") << maxJobsAtOnce();
    // A jobs line counts only under [engine]; the 3 here is ignored and the default of 1 remains.
    QTest::newRow("other section") << QByteArray("[other]\njobs=3\n") << 1;
}

void TestRunPlace::read()
{
    QFETCH(QByteArray, content);
    QFETCH(int, jobs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rlb-engine.ini"));
    // isNull() is true only for the "no file" row; isEmpty() would also skip a row meant to test
    // an empty file.
    if (!content.isNull()) {
        // Declared inside the block so that the file is closed, and its content on disk, before
        // readRunPlace runs.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(readRunPlace(path).jobs, jobs);
}

void TestRunPlace::writtenChoiceReadsBack_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("two at once") << 2;
    QTest::newRow("the most") << maxJobsAtOnce();
}

void TestRunPlace::writtenChoiceReadsBack()
{
    QFETCH(int, jobs);
    QTemporaryDir dir;
    // The configuration folder may not exist yet on a fresh machine.
    const QString path = dir.filePath(QStringLiteral("config/rlb-engine.ini"));
    // The braces set jobs and leave the other fields at their defaults. The folder "config" is
    // missing, so writeRunPlace must create it.
    QVERIFY(writeRunPlace(path, {jobs}));
    QCOMPARE(readRunPlace(path), RunPlace{jobs});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Checks the stored form, not just the round trip: a choice with default fields is one section
    // header and one jobs line, and nothing about other computers.
    QCOMPARE(file.readAll(), "[engine]\njobs=" + QByteArray::number(jobs) + '\n');
}

void TestRunPlace::readWhereBatchesRun_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<RunPlace>("setting");

    const QString logins = QStringLiteral("/home/ann/logins");
    // A file with nothing but a jobs line must stay readable: the three missing keys take their
    // defaults.
    QTest::newRow("a file from before other computers")
        << QByteArray("[engine]\njobs=3\n") << RunPlace{3};
    QTest::newRow("other computers, copying")
        << QByteArray("[engine]\njobs=2\nloginfile=/home/ann/logins\nstorage=copying\n"
                      "where=other computers\n")
        << RunPlace{2, true, logins, WorkerStorage::Copying};
    QTest::newRow("other computers, shared folders")
        << QByteArray("[engine]\njobs=1\nloginfile=/home/ann/logins\nstorage=shared folders\n"
                      "where=other computers\n")
        << RunPlace{1, true, logins, WorkerStorage::SharedFolders};
    // The missing where line means this computer, but the login file and the storage are kept for
    // the next time other computers are chosen.
    QTest::newRow("login file kept while this computer runs")
        << QByteArray("[engine]\njobs=4\nloginfile=/home/ann/logins\nstorage=copying\n")
        << RunPlace{4, false, logins, WorkerStorage::Copying};
    // Without a login file there is nothing to connect with, so the choice falls back to this
    // computer and keeps its 2 jobs.
    QTest::newRow("other computers without a login file")
        << QByteArray("[engine]\njobs=2\nwhere=other computers\n") << RunPlace{2};
    // "carrier pigeon" is no known storage, so SharedFolders is used; the login file and the where
    // line keep their effect.
    QTest::newRow("unknown storage")
        << QByteArray("[engine]\nloginfile=/home/ann/logins\nstorage=carrier pigeon\n"
                      "where=other computers\n")
        << RunPlace{1, true, logins, WorkerStorage::SharedFolders};
}

void TestRunPlace::readWhereBatchesRun()
{
    QFETCH(QByteArray, content);
    QFETCH(RunPlace, setting);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rlb-engine.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the buffered bytes. The object itself stays alive to the end of the slot, so
    // its destructor would come too late for the reads below.
    file.close();
    QCOMPARE(readRunPlace(path), setting);
    // Running one at a time takes both this computer and a single job: {1, true, ...} must give
    // false although jobs is 1.
    QCOMPARE(readRunPlace(path).runsOneAtATime(), !setting.onOtherComputers && setting.jobs == 1);
}

void TestRunPlace::otherComputersReadBack_data()
{
    QTest::addColumn<RunPlace>("setting");
    QTest::newRow("copying") << RunPlace{3, true, "/home/ann/logins", WorkerStorage::Copying};
    QTest::newRow("shared folders")
        << RunPlace{1, true, "/home/ann/logins", WorkerStorage::SharedFolders};
    QTest::newRow("this computer, login file kept")
        << RunPlace{2, false, "/home/ann/logins", WorkerStorage::Copying};
    // Contains characters that INI syntax may treat as quoting, comment, separator or section
    // marks, and ends in a blank. Losing or changing one would make the login file impossible to
    // find.
    QTest::newRow("awkward path") << RunPlace{
        2, true, "/home/ann/my \"logins\"; a=b, c #1 [x] \\ é.txt ", WorkerStorage::Copying};
}

void TestRunPlace::otherComputersReadBack()
{
    QFETCH(RunPlace, setting);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rlb-engine.ini"));
    // The first write puts jobs=5 into the file, so the second has to overwrite an existing choice
    // and not just fill an empty path.
    QVERIFY(writeRunPlace(path, {5}));
    QVERIFY(writeRunPlace(path, setting));
    QCOMPARE(readRunPlace(path), setting);
    // What the batch run gets: the login file only where other computers run it.
    const ParallelTarget target = readRunPlace(path).parallelTarget();
    // With {2, false, "/home/ann/logins", ...} the path is remembered in the setting but the
    // target gets an empty one.
    QCOMPARE(target.loginFile, setting.onOtherComputers ? setting.loginFile : QString());
    QCOMPARE(target.storage, setting.storage);
}

void TestRunPlace::fileBesideThePreferences()
{
    QTemporaryDir dir;
    // Changes the environment of the whole process and does not put it back; the following slot is
    // unaffected because it names its path itself.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    // The file lies directly in the configuration home, with no folder of its own in between.
    QCOMPARE(runPlaceFilePath(), dir.filePath(QStringLiteral("rlb-engine.ini")));
}

void TestRunPlace::namedPipeInPlaceOfTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rlb-engine.ini"));
    // With 0600 the test's own user may read and write the pipe, so a refusal below is due to the
    // kind of file and not to its permissions.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Unlike a regular file, a pipe without a writer would block a plain open for reading. The
    // call has to return, and with the defaults.
    QCOMPARE(readRunPlace(path), RunPlace{});
    RunPlace twoAtOnce;
    twoAtOnce.jobs = 2;
    // Has to report failure without waiting for a reader at the other end.
    QVERIFY(!writeRunPlace(path, twoAtOnce));
    // The pipe must still be there, which rules out a write that renames a new file over it.
    QCOMPARE(fileKindOf(path), FileKind::Pipe);
}

// Supplies main() with a QCoreApplication; nothing here needs a display.
QTEST_GUILESS_MAIN(TestRunPlace)
#include "tst_runplace.moc"
