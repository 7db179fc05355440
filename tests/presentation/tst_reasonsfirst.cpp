// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/reasonsfirst.h"

#include <QTest>

// A report with several failures shows each one's reason before any converter output.
class TestReasonsFirst : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
};

namespace {

// A piece of a report as the run adds it: a failed file's lines, or lines without details.
struct Piece
{
    // Decides in outcomeOf() whether the lines go in through addFailure() or are simply appended.
    enum class Kind
    {
        Failure,
        Note
    };
    Kind kind;
    QString lines;
};

// Builds the outcome as the function under test receives it: the plain report text, its parts and
// the count line. The pieces are added in the order given, because that order must show again in
// the result.
RunOutcome outcomeOf(const QList<Piece> &pieces, const QString &countLine)
{
    RunReport report;
    // Notes do not count, so five pieces with two failures give 2.
    int failed = 0;
    for (const Piece &piece : pieces) {
        if (piece.kind == Piece::Kind::Failure) {
            report.addFailure(piece.lines);
            ++failed;
        } else {
            report += piece.lines;
        }
    }
    RunOutcome outcome{failed, report.text()};
    // Kept apart from the report text, so reasonsFirstReport() has to put it in front itself.
    outcome.countLine = countLine;
    outcome.reportParts = report.parts();
    return outcome;
}

} // namespace

// Makes the list usable as a column of test data. It must stand outside the unnamed namespace and
// before the first use of the type.
Q_DECLARE_METATYPE(QList<Piece>)

void TestReasonsFirst::order_data()
{
    QTest::addColumn<QList<Piece>>("pieces");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<QString>("shown");

    constexpr Piece::Kind failure = Piece::Kind::Failure;
    constexpr Piece::Kind note = Piece::Kind::Note;
    // A failure's first line, up to its carriage return, is its reason, and the rest is converter
    // output. The reasons come together first; below "Details:" each failure appears again in full
    // after an empty line. The line feed inside the first log stays as it is.
    QTest::newRow("three failures with logs")
        << QList<Piece>{{failure, "'/v/a.avi': Error 3\rlog a1\nlog a2\r"},
                        {failure, "'/v/b.avi': Error 3\rlog b\r"},
                        {failure, "'/v/c.avi': Error 2 (Invalid preset Fast)\rlog c\r"}}
        << "0 converted, 0 skipped, 3 failed\r"
        << "0 converted, 0 skipped, 3 failed\r"
           "'/v/a.avi': Error 3\r'/v/b.avi': Error 3\r'/v/c.avi': Error 2 (Invalid preset Fast)\r"
           "\rDetails:\r"
           "\r'/v/a.avi': Error 3\rlog a1\nlog a2\r"
           "\r'/v/b.avi': Error 3\rlog b\r"
           "\r'/v/c.avi': Error 2 (Invalid preset Fast)\rlog c\r";
    // Notes appear among the reasons but not below "Details:". The named pipe has a reason and no
    // output, so it is not repeated there either, and "a.avi" is the one entry left.
    QTest::newRow("notes between failures keep their place among the reasons")
        << QList<Piece>{{note, "'/v/a.avi': tried again (try 2) after: Error 3.\r"},
                        {failure, "'/v/a.avi': Error 3\rlog a\r"},
                        {note, "'/v/b.avi': the subtitle file 'b.srt' is left out: gone.\r"},
                        {failure, "'/v/c.avi': it is a named pipe, not a file\r"},
                        {note, "The conversion was stopped.\r"}}
        << "0 converted, 0 skipped, 2 failed\r"
        << "0 converted, 0 skipped, 2 failed\r"
           "'/v/a.avi': tried again (try 2) after: Error 3.\r'/v/a.avi': Error 3\r"
           "'/v/b.avi': the subtitle file 'b.srt' is left out: gone.\r"
           "'/v/c.avi': it is a named pipe, not a file\rThe conversion was stopped.\r"
           "\rDetails:\r"
           "\r'/v/a.avi': Error 3\rlog a\r";
    // No piece has a second line, so the "Details:" heading is left out along with its empty line.
    QTest::newRow("no details: the report as it came")
        << QList<Piece>{{failure, "'/v/a.avi': it is a named pipe, not a file\r"},
                        {note, "'/v/b.avi': kept without its check.\r"}}
        << "1 converted, 0 skipped, 1 failed\r"
        << "1 converted, 0 skipped, 1 failed\r'/v/a.avi': it is a named pipe, not a file\r"
           "'/v/b.avi': kept without its check.\r";
    // A count of the reasons comes first, as the run puts it before every other line.
    QTest::newRow("a count of the reasons first")
        << QList<Piece>{{note, "3 files not converted: 3 × Error 3\r"},
                        {failure, "'/v/a.avi': Error 3\rlog a\r"}}
        << QString()
        << "3 files not converted: 3 × Error 3\r'/v/a.avi': Error 3\r"
           "\rDetails:\r\r'/v/a.avi': Error 3\rlog a\r";
}

// Compares the whole text at once, so order, repeated reasons and empty lines are all checked
// together.
void TestReasonsFirst::order()
{
    QFETCH(QList<Piece>, pieces);
    QFETCH(QString, countLine);
    QFETCH(QString, shown);
    const RunOutcome outcome = outcomeOf(pieces, countLine);
    QCOMPARE(reasonsFirstReport(outcome), shown);
}

QTEST_GUILESS_MAIN(TestReasonsFirst)
#include "tst_reasonsfirst.moc"
