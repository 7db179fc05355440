// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/runreport.h"

#include <QTest>

// The report keeps every line as it came, and tells a failure's reason from its details.
class TestRunReport : public QObject
{
    Q_OBJECT

private slots:
    void failureSplitsAtItsFirstLine_data();
    void failureSplitsAtItsFirstLine();
    void textKeepsTheOrderOfAdding();
};

// In every row the lead and the details put together give the lines again, so the split may
// neither drop nor add a character.
void TestRunReport::failureSplitsAtItsFirstLine_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("details");

    // The first carriage return ends the lead and belongs to it. The line feed and the two closing
    // carriage returns stay in the details as they are.
    QTest::newRow("with the converter's output") << "'/v/a.avi': Error 3\rline 1\nline 2\r\r"
                                                 << "'/v/a.avi': Error 3\r"
                                                 << "line 1\nline 2\r\r";
    // A line feed inside the first line (in a file name) does not end it.
    QTest::newRow("line feed in the name") << "'/v/a\nb.avi': Error 3\rout\r"
                                           << "'/v/a\nb.avi': Error 3\r"
                                           << "out\r";
    // The only carriage return is the last character, so nothing is left for the details.
    QTest::newRow("reason only") << "'/v/a.avi': it is a named pipe, not a file\r"
                                 << "'/v/a.avi': it is a named pipe, not a file\r" << QString();
    // With no carriage return at all, the whole text is the lead and no line end is added to it.
    QTest::newRow("no line end") << "GNU parallel could not convert the files"
                                 << "GNU parallel could not convert the files" << QString();
}

void TestRunReport::failureSplitsAtItsFirstLine()
{
    QFETCH(QString, lines);
    QFETCH(QString, lead);
    QFETCH(QString, details);
    RunReport report;
    report.addFailure(lines);
    // One failure makes exactly one part, however many lines it has.
    QCOMPARE(report.parts(), (QList<ReportPart>{{lead, details}}));
    QCOMPARE(report.text(), lines);
}

// Mixes plain lines, failures and a late heading to check their order in the text and the number
// of parts.
void TestRunReport::textKeepsTheOrderOfAdding()
{
    RunReport report;
    QVERIFY(report.isEmpty());
    report += QStringLiteral("'/v/a.avi': tried again (try 2) after: Error 3.\r");
    report.addFailure(QStringLiteral("'/v/a.avi': Error 3\rout a\r"));
    // Adding an empty string must leave no part behind; otherwise the count below would be 5 and
    // not 4.
    report += QString();
    report.addFailure(QStringLiteral("'/v/b.avi': Error 3\rout b\r"));
    // Added last but expected first in the text, ahead of the lines already there.
    report.prepend(QStringLiteral("2 files not converted: 2 × Error 3\r"));
    QVERIFY(!report.isEmpty());
    QCOMPARE(report.text(), QStringLiteral("2 files not converted: 2 × Error 3\r"
                                           "'/v/a.avi': tried again (try 2) after: Error 3.\r"
                                           "'/v/a.avi': Error 3\rout a\r"
                                           "'/v/b.avi': Error 3\rout b\r"));
    // The parts are the heading, the line about the second try and the two failures.
    QCOMPARE(report.parts().size(), 4);
    // Afterwards the report must look like a new one, with no parts and an empty text.
    report.clear();
    QVERIFY(report.isEmpty());
    QCOMPARE(report.text(), QString());
}

QTEST_GUILESS_MAIN(TestRunReport)
#include "tst_runreport.moc"
