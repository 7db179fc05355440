/*
 * Checks that the stored number of jobs survives a trip through an INI file, and that unusable
 * content is read as a usable number. One table feeds raw file text to readEngineSetting, the
 * other sends numbers through writeEngineSetting and reads them back, and the last check compares
 * the default path. Files live in a temporary folder made anew for each row, so rows can't affect
 * one another.
 */
#include "startup/enginesetting.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QTest>

// The remembered choice of where batches run, in rlb-engine.ini.
class TestEngineSetting : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void writtenChoiceReadsBack_data();
    void writtenChoiceReadsBack();
    void fileBesideThePreferences();
};

void TestEngineSetting::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("jobs");

    // A null QByteArray makes read() create no file at all.
    QTest::newRow("no file") << QByteArray() << 1;
    QTest::newRow("one at a time") << QByteArray("[engine]\njobs=1\n") << 1;
    QTest::newRow("two at once") << QByteArray("[engine]\njobs=2\n") << 2;
    QTest::newRow("not a number") << QByteArray("[engine]\njobs=many\n") << 1;
    QTest::newRow("below one") << QByteArray("[engine]\njobs=-3\n") << 1;
    // Numbers are clamped at both ends: -3 becomes 1 and 100000 becomes maxJobsAtOnce().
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
        // The inner scope closes the file, so its bytes are on disk before readEngineSetting opens
        // it.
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
    QTest::newRow("the most") << maxJobsAtOnce();
}

void TestEngineSetting::writtenChoiceReadsBack()
{
    QFETCH(int, jobs);
    QTemporaryDir dir;
    // The configuration folder may not exist yet on a fresh machine.
    const QString path = dir.filePath(QStringLiteral("config/rlb-engine.ini"));
    QVERIFY(writeEngineSetting(path, {jobs}));
    QCOMPARE(readEngineSetting(path), EngineSetting{jobs});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The exact bytes are compared, so an added key or another line order fails here.
    QCOMPARE(file.readAll(), "[engine]\njobs=" + QByteArray::number(jobs) + '\n');
}

void TestEngineSetting::fileBesideThePreferences()
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCOMPARE(engineSettingFilePath(), dir.filePath(QStringLiteral("rlb-engine.ini")));
}

QTEST_GUILESS_MAIN(TestEngineSetting)
#include "tst_enginesetting.moc"
