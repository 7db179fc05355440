#include "batch/batchrunrules.h"
#include "core/app.h"
#include "core/translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace BatchRunRules;

// The run's decisions, without processes or windows.
class TestBatchRunRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionTag_data();
    void versionTag();
    void fullDiskAccessAdvice_data();
    void fullDiskAccessAdvice();
    void failureReport_data();
    void failureReport();
    void reportLines_data();
    void reportLines();
    void remainingCount_data();
    void remainingCount();
    void finishedText();
    void checkOutputFile_data();
    void checkOutputFile();
    void namesSameFile_data();
    void namesSameFile();
};

void TestBatchRunRules::initTestCase()
{
    // English says "1 file" and "2 files": its plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

void TestBatchRunRules::versionTag_data()
{
    QTest::addColumn<QString>("osVersionText");
    QTest::addColumn<QString>("tag");

    QTest::newRow("macOS text") << "macOS 10.15.7"
                                << "10.15";
    QTest::newRow("trailing blanks trimmed") << "macOS 11.2.3  "
                                             << "11.2.";
    QTest::newRow("kernel text") << "6.1.0-18-amd64"
                                 << "18-am";
    QTest::newRow("Linux product name") << "Debian GNU/Linux 12 (bookworm)"
                                        << "ookwo";
    QTest::newRow("shorter than 8") << " 12.1"
                                    << "12.1";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBatchRunRules::versionTag()
{
    QFETCH(QString, osVersionText);
    QFETCH(QString, tag);
    QCOMPARE(BatchRunRules::versionTag(osVersionText), tag);
}

void TestBatchRunRules::fullDiskAccessAdvice_data()
{
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<bool>("advice");

    QTest::newRow("macOS 10.14, status 1") << "macos"
                                           << "10.14" << 1 << true;
    QTest::newRow("macOS 11.2, status 3") << "macos"
                                          << "11.2" << 3 << true;
    QTest::newRow("macOS 10.13") << "macos"
                                 << "10.13" << 1 << false;
    QTest::newRow("macOS 10.15, negative status") << "macos"
                                                  << "10.15" << -1 << false;
    QTest::newRow("Linux, tag above 10.14") << "debian"
                                            << "6.1.0" << 1 << false;
    QTest::newRow("Linux, macOS-like tag") << "debian"
                                           << "10.15" << 2 << false;
    QTest::newRow("unknown system") << "unknown"
                                    << "99.9" << 1 << false;
}

void TestBatchRunRules::fullDiskAccessAdvice()
{
    QFETCH(QString, productType);
    QFETCH(QString, tag);
    QFETCH(int, exitStatus);
    QFETCH(bool, advice);
    QCOMPARE(advisesFullDiskAccess(productType, tag, exitStatus), advice);
}

void TestBatchRunRules::failureReport_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("advice");
    QTest::addColumn<QString>("report");

    QTest::newRow("ordinary") << 3 << "Failed to open output\n"
                              << false << "Error 3\rFailed to open output\n\r";
    QTest::newRow("negative status keeps its sign") << -9 << "" << false << "Error -9\r\r";
    QTest::newRow("with the advice")
        << 1 << "oops" << true
        << "There was an error processing your movie files (oops).\r" + App::ltErrFDA() + "\r";
}

void TestBatchRunRules::failureReport()
{
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(bool, advice);
    QFETCH(QString, report);
    QCOMPARE(BatchRunRules::failureReport(exitStatus, output, advice), report);
}

void TestBatchRunRules::reportLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no folder") << noFolderReport() << "No folder chosen for converted movies\r";
    QTest::newRow("same file")
        << sameFileReport(QStringLiteral("/home/ann/Videos/clip.MKV"))
        << "'/home/ann/Videos/clip.MKV': not converted because the output file is the same as "
           "the input file.\r";
    QTest::newRow("collision")
        << outputCollisionReport(QStringLiteral("/v/clip.mp4"), QStringLiteral("/out/clip.mkv"))
        << "'/v/clip.mp4': not converted because another file of this batch was already "
           "converted to '/out/clip.mkv'.\r";
    QTest::newRow("no output file")
        << missingOutputReport(QStringLiteral("/v/a.avi"), OutputCheck::Missing,
                               QStringLiteral("log"))
        << "'/v/a.avi': not converted: HandBrakeCLI ended without an error, but wrote no output "
           "file.\rlog\r";
    QTest::newRow("empty output file")
        << missingOutputReport(QStringLiteral("/v/a.avi"), OutputCheck::Empty, QString())
        << "'/v/a.avi': not converted: HandBrakeCLI ended without an error, but the output file "
           "is empty.\r\r";
}

void TestBatchRunRules::reportLines()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

void TestBatchRunRules::remainingCount_data()
{
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("many left") << 9 << 2 << "Still 7 files left to convert.";
    QTest::newRow("one left") << 4 << 3 << "Only 1 file left to convert.";
    QTest::newRow("none left") << 4 << 4 << "";
}

void TestBatchRunRules::remainingCount()
{
    QFETCH(int, lastIndex);
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(remainingCountText(lastIndex, index), text);
}

void TestBatchRunRules::finishedText()
{
    QCOMPARE(BatchRunRules::finishedText(10), "Conversion has finished. 10 movies converted.");
}

void TestBatchRunRules::checkOutputFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("check");

    QTest::newRow("written") << QByteArray("movie") << true << int(OutputCheck::Written);
    QTest::newRow("empty") << QByteArray() << true << int(OutputCheck::Empty);
    QTest::newRow("missing") << QByteArray() << false << int(OutputCheck::Missing);
}

void TestBatchRunRules::checkOutputFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(int, check);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.mkv"));
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(int(BatchRunRules::checkOutputFile(path)), check);
}

void TestBatchRunRules::namesSameFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Laid out in namesSameFile(): videos/clip.mkv, videos/other.mkv, link -> videos.
    QTest::newRow("identical spelling") << "videos/clip.mkv"
                                        << "videos/clip.mkv" << true;
    QTest::newRow("through a linked folder") << "videos/clip.mkv"
                                             << "link/clip.mkv" << true;
    QTest::newRow("through ..") << "videos/clip.mkv"
                                << "videos/../videos/clip.mkv" << true;
    QTest::newRow("another file") << "videos/clip.mkv"
                                  << "videos/other.mkv" << false;
    QTest::newRow("second missing") << "videos/clip.mkv"
                                    << "videos/clip.mp4" << false;
    QTest::newRow("both missing") << "videos/a.mkv"
                                  << "videos/a.mkv" << false;
}

void TestBatchRunRules::namesSameFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("videos")));
    for (const char *name : {"videos/clip.mkv", "videos/other.mkv"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("movie");
    }
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("videos")), dir.filePath(QStringLiteral("link"))));
    QCOMPARE(BatchRunRules::namesSameFile(dir.filePath(first), dir.filePath(second)), same);
}

QTEST_GUILESS_MAIN(TestBatchRunRules)
#include "tst_batchrunrules.moc"
