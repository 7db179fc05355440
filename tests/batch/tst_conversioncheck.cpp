// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/conversioncheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ConversionVerdict;

// What a result that HandBrakeCLI called a success is found to be.
class TestConversionCheck : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot by name and does not run a slot ending in _data as a test: it
    // calls it first to fill the table for its namesake, so the two names must stay in step.
    void checkOutputFile_data();
    void checkOutputFile();
    void durationVerdict_data();
    void durationVerdict();
};

void TestConversionCheck::checkOutputFile_data()
{
    QTest::addColumn<QByteArray>("content");
    // An empty file and a missing one both have empty content, so this column tells them apart.
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("check");

    QTest::newRow("written") << QByteArray("movie") << true << int(OutputCheck::Written);
    QTest::newRow("empty") << QByteArray() << true << int(OutputCheck::Empty);
    QTest::newRow("missing") << QByteArray() << false << int(OutputCheck::Missing);
}

void TestConversionCheck::checkOutputFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(int, check);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.mkv"));
    // The block also closes the file: QFile buffers its writes, and the five bytes of "movie" must
    // be on disk before the check looks at it.
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The qualified name is needed, as the slot of the same name hides the free function here.
    QCOMPARE(int(ConversionVerdict::checkOutputFile(path)), check);
}

void TestConversionCheck::durationVerdict_data()
{
    using Verdict = ConversionCheck::Verdict;
    QTest::addColumn<double>("sourceSeconds");
    QTest::addColumn<double>("outputSeconds");
    QTest::addColumn<Verdict>("verdict");

    // Durations that HandBrakeCLI's scans gave for real sources and their results.
    QTest::newRow("variable frame rate") << 4.021 << 4.032 << Verdict::Whole;
    QTest::newRow("audio past the video") << 5.0 << 5.014 << Verdict::Whole;
    QTest::newRow("transport stream a little shorter") << 3.093 << 3.084 << Verdict::Whole;
    QTest::newRow("0.6 s") << 0.6 << 0.619 << Verdict::Whole;
    QTest::newRow("source cut off halfway") << 6.021 << 3.115 << Verdict::CutShort;
    QTest::newRow("a second short") << 10.0 << 9.0 << Verdict::Whole;
    // The shortfall allowed grows with the length: 2 s off 10 s is too much, while 15 s off 7200 s
    // (about 0.2 %) passes and 60 s (about 0.8 %) does not.
    QTest::newRow("two seconds short") << 10.0 << 8.0 << Verdict::CutShort;
    QTest::newRow("a longer result") << 3.0 << 10.0 << Verdict::Whole;
    QTest::newRow("15 s off a two-hour film") << 7200.0 << 7185.0 << Verdict::Whole;
    QTest::newRow("a film's last minute missing") << 7200.0 << 7140.0 << Verdict::CutShort;
}

void TestConversionCheck::durationVerdict()
{
    QFETCH(double, sourceSeconds);
    QFETCH(double, outputSeconds);
    QFETCH(ConversionCheck::Verdict, verdict);
    // Source first, output second: swapped, the row with 3 s and 10 s would look like a result cut
    // short.
    QCOMPARE(ConversionVerdict::durationVerdict(sourceSeconds, outputSeconds), verdict);
}

QTEST_GUILESS_MAIN(TestConversionCheck)
#include "tst_conversioncheck.moc"
