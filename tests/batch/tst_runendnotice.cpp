// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/runendnotice.h"

#include <QTest>

// Whether and what the desktop notification says when a run ends.
class TestRunEndNotice : public QObject
{
    Q_OBJECT

private slots:
    // Each row feeds one call of notice(). The rows cross the count of failed files with whether
    // the program is active.
    void notice_data();
    void notice();
};

void TestRunEndNotice::notice_data()
{
    QTest::addColumn<int>("failedFiles");
    QTest::addColumn<QString>("finalText");
    QTest::addColumn<bool>("programActive");
    QTest::addColumn<bool>("notified");
    // Rows that expect no notice give an empty text here, since notice() turns a missing notice
    // into an empty string before comparing.
    QTest::addColumn<QString>("text");

    const QString finished = QStringLiteral("Conversion has finished. 3 movies converted.");
    // Two failure rows expect only a count such as "3 files failed", so none of this report may
    // show up in their notice.
    const QString report = QStringLiteral("Error 1\rcannot read the source\r\r");
    QTest::newRow("finished, program in the background")
        << 0 << finished << false << true << finished;
    QTest::newRow("finished, program active") << 0 << finished << true << false << "";
    QTest::newRow("one failure") << 1 << report << false << true << "1 file failed";
    QTest::newRow("three failures") << 3 << report << false << true << "3 files failed";
    QTest::newRow("failures, program active") << 2 << report << true << false << "";
    // The final text ends in a carriage return and the expected notice does not, so the line end
    // has to be dropped. No file failed here, so the text itself is shown and not a count.
    QTest::newRow("stopped by the user")
        << 0 << "The conversion was stopped by the user.\r" << false << true
        << "The conversion was stopped by the user.";
    QTest::newRow("empty list") << 0 << "No files processed." << false << true
                                << "No files processed.";
}

void TestRunEndNotice::notice()
{
    QFETCH(int, failedFiles);
    QFETCH(QString, finalText);
    QFETCH(bool, programActive);
    QFETCH(bool, notified);

    const std::optional<QString> notice = runEndNotice({failedFiles, finalText}, programActive);
    // Checked before the text, because value_or() would make a missing notice look the same as an
    // empty one.
    QCOMPARE(notice.has_value(), notified);
    QTEST(notice.value_or(QString()), "text");
}

QTEST_GUILESS_MAIN(TestRunEndNotice)
#include "tst_runendnotice.moc"
