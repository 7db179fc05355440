/*
 * Checks that the choice of where batches run survives its trip through an INI file. Hand-written
 * contents go through readEngineSetting to pin down defaults and limits, and values given to
 * writeEngineSetting are read back and compared. Qt Test calls a slot once for each row that its
 * _data partner adds, and the slot fetches the row's values by column name. The reading and
 * writing slots work on a path in a QTemporaryDir of their own, so no row sees another's file. The
 * last slot checks the default location instead, by pointing XDG_CONFIG_HOME at such a folder.
 */
#include "settings/enginesetting.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTest>

// Registers the type with Qt's meta-type system, through which addColumn and QFETCH store and
// return a row's value.
Q_DECLARE_METATYPE(EngineSetting)

namespace QTest {
// Named fields in a failure message.
template <> char *toString(const EngineSetting &setting)
{
    // Qt Test frees the returned text with delete[], so it has to be a heap copy; the temporary
    // byte array behind constData() is gone once this statement ends.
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
class TestEngineSetting : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void writtenChoiceReadsBack_data();
    void writtenChoiceReadsBack();
    void readWhereBatchesRun_data();
    void readWhereBatchesRun();
    void otherComputersReadBack_data();
    void otherComputersReadBack();
    void fileBesideThePreferences();
};

void TestEngineSetting::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("jobs");

    // A null byte array stands for "create no file", which read() tells apart from content that is
    // merely empty.
    QTest::newRow("no file") << QByteArray() << 1;
    QTest::newRow("one at a time") << QByteArray("[engine]\njobs=1\n") << 1;
    QTest::newRow("two at once") << QByteArray("[engine]\njobs=2\n") << 2;
    QTest::newRow("not a number") << QByteArray("[engine]\njobs=many\n") << 1;
    // Out-of-range numbers are pulled into range, not refused: -3 gives 1, and 100000 in the next
    // row gives maxJobsAtOnce().
    QTest::newRow("below one") << QByteArray("[engine]\njobs=-3\n") << 1;
    QTest::newRow("above the most") << QByteArray("[engine]\njobs=100000\n") << maxJobsAtOnce();
    QTest::newRow("other section") << QByteArray("[other]\njobs=3\n") << 1;
}

void TestEngineSetting::read()
{
    QFETCH(QByteArray, content);
    QFETCH(int, jobs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rlb-engine.ini"));
    if (!content.isNull()) {
        // The inner scope matters: the QFile destructor closes the file and flushes its buffer
        // before readEngineSetting opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(readEngineSetting(path).jobs, jobs);
}

void TestEngineSetting::writtenChoiceReadsBack_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("two at once") << 2;
    // The upper limit itself must pass unchanged, so the row asks maxJobsAtOnce() for it and holds
    // no number of its own.
    QTest::newRow("the most") << maxJobsAtOnce();
}

void TestEngineSetting::writtenChoiceReadsBack()
{
    QFETCH(int, jobs);
    QTemporaryDir dir;
    // The configuration folder may not exist yet on a fresh machine.
    const QString path = dir.filePath(QStringLiteral("config/rlb-engine.ini"));
    // Only jobs is given here; the other fields keep their defaults. QTemporaryDir creates just
    // its own folder, so the write has to create "config" itself.
    QVERIFY(writeEngineSetting(path, {jobs}));
    QCOMPARE(readEngineSetting(path), EngineSetting{jobs});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the exact bytes. With the other fields at their defaults, no where, loginfile or
    // storage line may appear: jobs 2 gives just "[engine]" and "jobs=2".
    QCOMPARE(file.readAll(), "[engine]\njobs=" + QByteArray::number(jobs) + '\n');
}

void TestEngineSetting::readWhereBatchesRun_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<EngineSetting>("setting");

    const QString logins = QStringLiteral("/home/ann/logins");
    QTest::newRow("a file from before other computers")
        << QByteArray("[engine]\njobs=3\n") << EngineSetting{3};
    QTest::newRow("other computers, copying")
        << QByteArray("[engine]\njobs=2\nloginfile=/home/ann/logins\nstorage=copying\n"
                      "where=other computers\n")
        << EngineSetting{2, true, logins, WorkerStorage::Copying};
    QTest::newRow("other computers, shared folders")
        << QByteArray("[engine]\njobs=1\nloginfile=/home/ann/logins\nstorage=shared folders\n"
                      "where=other computers\n")
        << EngineSetting{1, true, logins, WorkerStorage::SharedFolders};
    // Without a where line the batch runs on this computer, yet the login file and storage are
    // still read, so switching back later does not lose them.
    QTest::newRow("login file kept while this computer runs")
        << QByteArray("[engine]\njobs=4\nloginfile=/home/ann/logins\nstorage=copying\n")
        << EngineSetting{4, false, logins, WorkerStorage::Copying};
    // Other computers cannot be used without a login file, so the where line is ignored and the
    // result equals a plain jobs=2.
    QTest::newRow("other computers without a login file")
        << QByteArray("[engine]\njobs=2\nwhere=other computers\n") << EngineSetting{2};
    // An unrecognised storage word falls back to SharedFolders while the rest of the section still
    // counts. The absent jobs line gives 1.
    QTest::newRow("unknown storage")
        << QByteArray("[engine]\nloginfile=/home/ann/logins\nstorage=carrier pigeon\n"
                      "where=other computers\n")
        << EngineSetting{1, true, logins, WorkerStorage::SharedFolders};
}

void TestEngineSetting::readWhereBatchesRun()
{
    QFETCH(QByteArray, content);
    QFETCH(EngineSetting, setting);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rlb-engine.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // This QFile lives until the slot ends, so it is closed by hand; otherwise the content could
    // still sit in its buffer during the read.
    file.close();
    QCOMPARE(readEngineSetting(path), setting);
    // One job is not enough for runsOneAtATime(): the "shared folders" row has jobs 1 but runs on
    // other computers, so false is expected.
    QCOMPARE(readEngineSetting(path).runsOneAtATime(),
             !setting.onOtherComputers && setting.jobs == 1);
}

void TestEngineSetting::otherComputersReadBack_data()
{
    QTest::addColumn<EngineSetting>("setting");
    QTest::newRow("copying") << EngineSetting{3, true, "/home/ann/logins", WorkerStorage::Copying};
    QTest::newRow("shared folders")
        << EngineSetting{1, true, "/home/ann/logins", WorkerStorage::SharedFolders};
    QTest::newRow("this computer, login file kept")
        << EngineSetting{2, false, "/home/ann/logins", WorkerStorage::Copying};
    // Quotes, semicolon, equals sign, comma, hash, brackets and backslash can carry meaning in INI
    // files, and the trailing blank is easily trimmed. The path must come back with all of them,
    // and with its non-ASCII letter.
    QTest::newRow("awkward path") << EngineSetting{
        2, true, "/home/ann/my \"logins\"; a=b, c #1 [x] \\ é.txt ", WorkerStorage::Copying};
}

void TestEngineSetting::otherComputersReadBack()
{
    QFETCH(EngineSetting, setting);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rlb-engine.ini"));
    // Leaves an older file in place first, so the second write has to replace a previous choice; a
    // surviving jobs=5 would fail the comparison.
    QVERIFY(writeEngineSetting(path, {5}));
    QVERIFY(writeEngineSetting(path, setting));
    QCOMPARE(readEngineSetting(path), setting);
    // What the batch run gets: the login file only where other computers run it.
    const ParallelTarget target = readEngineSetting(path).parallelTarget();
    // For "this computer, login file kept" the setting still holds the path but the target must
    // have an empty one. The storage is passed on in both cases.
    QCOMPARE(target.loginFile, setting.onOtherComputers ? setting.loginFile : QString());
    QCOMPARE(target.storage, setting.storage);
}

void TestEngineSetting::fileBesideThePreferences()
{
    QTemporaryDir dir;
    // The variable belongs to the whole process and is not restored, so a slot added after this
    // one would see the temporary folder as its configuration home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCOMPARE(engineSettingFilePath(), dir.filePath(QStringLiteral("rlb-engine.ini")));
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestEngineSetting)
#include "tst_enginesetting.moc"
