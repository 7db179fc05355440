#include "batch/batchprogress.h"
#include "core/translations.h"

#include <QTest>

// What the window shows of a run's progress.
class TestBatchProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownTexts_data();
    void shownTexts();
};

void TestBatchProgress::initTestCase()
{
    // English says "1 file" and "2 files": its plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

void TestBatchProgress::shownTexts_data()
{
    QTest::addColumn<int>("fileNumber");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<double>("filePercent");
    QTest::addColumn<QString>("eta");
    QTest::addColumn<double>("batchPercent");
    QTest::addColumn<QString>("fileLine");
    QTest::addColumn<QString>("percentLine");
    QTest::addColumn<QString>("remainingLine");

    QTest::newRow("first of five, just begun")
        << 1 << 5 << 0.0 << "" << 0.0 << "File 1 of 5: /v/%1 clip.avi"
        << "0.0 %"
        << "Still 5 files left to convert.";
    QTest::newRow("third of five, half done")
        << 3 << 5 << 50.0 << "00h01m02s" << 50.0 << "File 3 of 5: /v/%1 clip.avi"
        << "50.0 %, about 00h01m02s left"
        << "Still 3 files left to convert.";
    QTest::newRow("last of two") << 2 << 2 << 45.67 << "00h00m09s" << 72.835
                                 << "File 2 of 2: /v/%1 clip.avi"
                                 << "45.7 %, about 00h00m09s left"
                                 << "Only 1 file left to convert.";
    QTest::newRow("only file, done")
        << 1 << 1 << 100.0 << "" << 100.0 << "File 1 of 1: /v/%1 clip.avi"
        << "100.0 %"
        << "Only 1 file left to convert.";
}

void TestBatchProgress::shownTexts()
{
    QFETCH(int, fileNumber);
    QFETCH(int, fileCount);
    QFETCH(double, filePercent);
    QFETCH(QString, eta);

    // A "%1" in the name must stay as it is.
    const BatchProgress progress{fileNumber, fileCount, QStringLiteral("/v/%1 clip.avi"),
                                 filePercent, eta};
    QTEST(progress.batchPercent(), "batchPercent");
    QTEST(progress.fileLine(), "fileLine");
    QTEST(progress.percentLine(), "percentLine");
    QTEST(progress.remainingLine(), "remainingLine");
}

QTEST_GUILESS_MAIN(TestBatchProgress)
#include "tst_batchprogress.moc"
