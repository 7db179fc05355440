// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/handbrakeoutput/encodeprogress.h"

#include <QTest>

// Reading HandBrakeCLI's progress out of its output, piece by piece as it arrives.
class TestEncodeProgress : public QObject
{
    Q_OBJECT

private slots:
    void latestProgress_data();
    void latestProgress();
    void changeIsReportedOnce();
    void resetForgetsTheLastFile();
};

namespace {

// Lines as HandBrakeCLI 1.6.1 writes them on standard output, each after a carriage return.
const QString withEstimate =
    QStringLiteral("\rEncoding: task 1 of 1, 45.67 % (89.35 fps, avg 86.02 fps, ETA 00h01m02s)");
// No bracket with speeds and ETA follows the percentage, so the parser has to take the number
// without them.
const QString withoutEstimate = QStringLiteral("\rEncoding: task 1 of 1, 0.41 %");

} // namespace

void TestEncodeProgress::latestProgress_data()
{
    // Pieces go to the parser in order; the other two columns hold what it reports after the last
    // one.
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("eta");

    QTest::newRow("nothing yet") << QStringList{} << 0.0 << "";
    QTest::newRow("line with an estimate") << QStringList{withEstimate} << 45.67 << "00h01m02s";
    QTest::newRow("line without an estimate") << QStringList{withoutEstimate} << 0.41 << "";
    // The first 26 characters end in "45", so a parser that read each piece alone would never see
    // 45.67.
    QTest::newRow("split inside the percentage")
        << QStringList{withEstimate.left(26), withEstimate.mid(26)} << 45.67 << "00h01m02s";
    // 31 characters end right after the percent sign: the percentage can be read at once, the
    // estimate only with the second piece.
    QTest::newRow("split before the estimate")
        << QStringList{withEstimate.left(31), withEstimate.mid(31)} << 45.67 << "00h01m02s";
    // 70 characters end in "00h01m0", and this broken estimate must not stay as the final one.
    QTest::newRow("split inside the estimate")
        << QStringList{withEstimate.left(70), withEstimate.mid(70)} << 45.67 << "00h01m02s";
    // Without its percent sign the number may still grow, as 45.6 does into 45.67, so it is not
    // reported.
    QTest::newRow("percentage not complete yet")
        << QStringList{QStringLiteral("\rEncoding: task 1 of 1, 45.6")} << 0.0 << "";
    QTest::newRow("newest of several in one piece")
        << QStringList{withoutEstimate + withEstimate} << 45.67 << "00h01m02s";
    // The percent sign alone completes the number; the log's bracket right behind it must not be
    // taken for the one with the estimate.
    QTest::newRow("log line runs into a progress line")
        << QStringList{QStringLiteral(
               "\rEncoding: task 1 of 1, 3.50 %[14:45:03] sync: first pts video is 0\n")}
        << 3.5 << "";
    QTest::newRow("log lines after progress")
        << QStringList{withEstimate, QStringLiteral("\n[14:45:31] reader: done. 1 scr changes\n"),
                       QStringLiteral("[14:45:31] work: average encoding speed for job is 85\n")}
        << 45.67 << "00h01m02s";
    // Passes share the scale equally: one finished and half of the second give (1 + 0.50) / 2 = 75
    // %.
    QTest::newRow("second of two passes")
        << QStringList{QStringLiteral(
               "\rEncoding: task 2 of 2, 50.00 % (90.00 fps, avg 88.00 fps, ETA 00h00m10s)")}
        << 75.0 << "00h00m10s";
    // The second pass starts at (1 + 0) / 2 = 50 %. Its closing carriage return shows that no
    // estimate will follow, so the old one goes.
    QTest::newRow("new pass drops the old estimate")
        << QStringList{QStringLiteral("\rEncoding: task 1 of 2, 99.00 % (90.00 fps, avg 88.00 "
                                      "fps, ETA 00h00m01s)"),
                       QStringLiteral("\rEncoding: task 2 of 2, 0.00 %\r")}
        << 50.0 << "";
    // No carriage return comes first here: the start of the output counts as the start of a line.
    QTest::newRow("lines ended by LF")
        << QStringList{QStringLiteral("Encoding: task 1 of 1, 33.33 %\n")} << 33.33 << "";
    QTest::newRow("scan progress is not encoding")
        << QStringList{QStringLiteral("\rScanning title 1 of 1, preview 5, 50.00 %")} << 0.0 << "";
    // Counted like the others, this would be (2 + 0.5) / 2 = 125 %, so the line is ignored and the
    // percentage stays at 0.
    QTest::newRow("task beyond the count")
        << QStringList{QStringLiteral("\rEncoding: task 3 of 2, 50.00 %\r")} << 0.0 << "";
}

void TestEncodeProgress::latestProgress()
{
    QFETCH(QStringList, pieces);
    QFETCH(double, percent);
    QFETCH(QString, eta);

    // One parser takes the whole row, since it has to keep an unfinished line from one feed to the
    // next.
    EncodeProgressParser parser;
    for (const QString &piece : pieces)
        parser.feed(piece);
    // QCOMPARE allows doubles a tiny relative difference, which the division by the number of
    // passes may need; an expected 0.0 still has to be exactly zero.
    QCOMPARE(parser.percent(), percent);
    QCOMPARE(parser.eta(), eta);
}

void TestEncodeProgress::changeIsReportedOnce()
{
    EncodeProgressParser parser;
    // feed() returns whether the piece changed what the parser reports, so a caller can skip
    // updates that show nothing new.
    QVERIFY(parser.feed(withEstimate));
    // The same line ended, and a log line: nothing new.
    QVERIFY(!parser.feed(QStringLiteral("\r")));
    QVERIFY(!parser.feed(QStringLiteral("[14:45:31] muxing: this may take awhile...\n")));
    QVERIFY(parser.feed(QStringLiteral("\rEncoding: task 1 of 1, 45.90 %")));
    QCOMPARE(parser.percent(), 45.9);
    // Until its line ends, a line without an estimate keeps the last one.
    QCOMPARE(parser.eta(), QStringLiteral("00h01m02s"));
}

void TestEncodeProgress::resetForgetsTheLastFile()
{
    EncodeProgressParser parser;
    parser.feed(QStringLiteral("\rEncoding: task 1 of 1, 12."));
    // The leading carriage return ends the unfinished "12.", and this line is itself left open
    // when the reset comes.
    parser.feed(withEstimate);
    parser.reset();
    QCOMPARE(parser.percent(), 0.0);
    QCOMPARE(parser.eta(), QString());
    // The unended piece before the reset belongs to the last command.
    parser.feed(QStringLiteral("50 %\r"));
    // If the open line had survived, the new piece would have completed it and brought back 45.67;
    // alone, "50 %" is no progress line.
    QCOMPARE(parser.percent(), 0.0);
}

QTEST_GUILESS_MAIN(TestEncodeProgress)
#include "tst_encodeprogress.moc"
