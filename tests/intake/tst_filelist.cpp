// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "intake/fileentrybuilder.h"
#include "intake/filelist.h"
#include "testentries.h"

#include <QTest>

// Needed so that a BatchList can travel as a cell of the test tables, through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(BatchList)

namespace {

// The two parts are joined as they stand, so folder has to end with a slash.
BatchEntry entryFor(const QString &folder, const QString &name)
{
    return makeFileEntry(folder + name);
}

BatchEntry doneEntry(const QString &path)
{
    return TestEntries::entryOf(path, BatchEntry::State::Done);
}

// The removal as first described: mark the selected entries, then remove the first marker and
// rescan from the start until no marker is left.
BatchList removedByRescan(BatchList files, const QList<int> &rows)
{
    // Overwriting rows with a marker shifts nothing, so the row numbers stay valid until the last
    // one is marked, whatever their order, and a row given twice is just marked twice. The marker
    // is an ordinary entry compared by value, so the lists under test must not hold an equal one.
    const BatchEntry marker = makeFileEntry(QStringLiteral("99999999"));
    for (const int row : rows)
        files[row] = marker;
    // Rows 1 and 3 of five give 0 M 2 M 4. The first pass removes index 1, leaving 0 2 M 4; the
    // next starts at 0 and removes index 2, leaving 0 2 4. Each restart follows a removal, so the
    // loop ends.
    for (qsizetype i = 0; i < files.size();) {
        if (files.at(i) == marker) {
            files.removeAt(i);
            i = 0;
        } else {
            ++i;
        }
    }
    return files;
}

} // namespace

class TestFileList : public QObject
{
    Q_OBJECT

private slots:
    void display_data();
    void display();
    void sortsUnlessModeIsN();
    void sortsByTheShownPath();
    void modeNInEitherCaseKeepsTheOrder_data();
    void modeNInEitherCaseKeepsTheOrder();
    void removal_data();
    void removal();
    void deleteKey_data();
    void deleteKey();
};

void TestFileList::display_data()
{
    QTest::addColumn<BatchList>("files");
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("columnWidths");
    QTest::addColumn<int>("newWindowWidth");

    // 95 letters and the 4 of ".mkv" make 99, and the slash in longPath makes 100. path87 is 3 +
    // 80 + 4.
    const QString longName = QString(100 - 5, QLatin1Char('x')) + QStringLiteral(".mkv");
    const QString longPath = QStringLiteral("/") + longName;
    const QString path87 = QStringLiteral("/v/") + QString(80, QLatin1Char('a')) + ".avi";
    // The rows below rely on these lengths. A mismatch leaves the function before any row is
    // added.
    QCOMPARE(longPath.size(), 100);
    QCOMPARE(path87.size(), 87);

    // The hint is a display row without an entry behind it: the list is empty and the status text
    // stays empty too.
    QTest::newRow("empty list shows the hint")
        << BatchList{} << 609 << QStringList{App::ltFilesDrag()} << QString() << "100%" << 0;
    // 100 characters give a column of 700 below, which is 7 each. At that rate 87 characters come
    // to 609, exactly the starting width, so this is the longest path that still fits. An
    // unchanged window is reported as empty column widths and a window width of 0.
    QTest::newRow("three short rows keep the window")
        << BatchList{entryFor("/v/", "a.avi"), entryFor("/v/", "b.avi"), makeFileEntry(path87)}
        << 609 << QStringList{"/v/a.avi", "/v/b.avi", path87} << App::ltFilesRead() + " 3"
        << QString() << 0;
    // The new window width is the column's 700 plus 44.
    QTest::newRow("100 characters widen to 700 and 744")
        << BatchList{entryFor("/", longName)} << 609 << QStringList{longPath}
        << App::ltFilesRead() + " 1"
        << "700" << 744;
    QTest::newRow("narrow window counts as 609")
        << BatchList{entryFor("/", longName)} << 300 << QStringList{longPath}
        << App::ltFilesRead() + " 1"
        << "700" << 744;
    // Starts at the 744 that the rows above widen to, so showing the same list again does not
    // widen the window a second time.
    QTest::newRow("a window wide enough is kept")
        << BatchList{entryFor("/", longName)} << 744 << QStringList{longPath}
        << App::ltFilesRead() + " 1" << QString() << 0;
    QTest::newRow("a status entry shows its first field")
        << BatchList{doneEntry("/v/a.avi")} << 609
        << QStringList{App::ltProcessedReady() + " : /v/a.avi"} << App::ltFilesRead() + " 1"
        << QString() << 0;
}

void TestFileList::display()
{
    QFETCH(BatchList, files);
    QFETCH(int, windowWidth);
    QFETCH(QStringList, rows);
    QFETCH(QString, status);
    QFETCH(QString, columnWidths);
    QFETCH(int, newWindowWidth);

    // Mode N leaves the order alone, so the rows can be compared in the order the table gives
    // them.
    const FileListDisplay display = showFileList(files, QStringLiteral("N"), windowWidth);
    QCOMPARE(display.rows, rows);
    QCOMPARE(display.statusText, status);
    QCOMPARE(display.columnWidths, columnWidths);
    QCOMPARE(display.windowWidth, newWindowWidth);
}

void TestFileList::sortsUnlessModeIsN()
{
    const BatchList unsorted{entryFor("/v/", "c.avi"), doneEntry("/v/b.avi"),
                             entryFor("/V/", "A.avi"), entryFor("/v/", "a.avi")};

    // showFileList sorts the list it is handed, so each mode gets its own copy and unsorted stays
    // as the reference.
    BatchList kept = unsorted;
    QCOMPARE(showFileList(kept, QStringLiteral("N"), 609).rows.size(), 4);
    QCOMPARE(kept, unsorted);

    BatchList sorted = unsorted;
    const FileListDisplay display = showFileList(sorted, QStringLiteral("S"), 609);
    // Letter case is ignored, equal texts keep their order, and a mark sorts by its text.
    const BatchList expected{unsorted.at(2), unsorted.at(3), unsorted.at(0), unsorted.at(1)};
    // "/V/A.avi" and "/v/a.avi" tie and stay in the order 2, 3; "/v/c.avi" follows, and the
    // finished entry comes last because its text starts with a letter, which sorts after the
    // slash.
    QCOMPARE(sorted, expected);
    QCOMPARE(display.rows.first(), "/V/A.avi");
    QCOMPARE(display.rows.last(), App::ltProcessedReady() + " : /v/b.avi");
}

// The rows follow the paths as the user reads them, whatever characters a command would need
// quoted, and a name comes before the longer names it begins.
void TestFileList::sortsByTheShownPath()
{
    BatchList files{entryFor("/v/", "ab.avi"), entryFor("/v/", "a.avi"), entryFor("/v/", "a-b.avi"),
                    entryFor("/v/", "a b.avi"), entryFor("/v/", "a.avi.mkv")};
    const FileListDisplay display = showFileList(files, QStringLiteral("S"), 609);
    // The character after the first "a" decides: blank, hyphen, full stop, then "b".
    const QStringList expected{"/v/a b.avi", "/v/a-b.avi", "/v/a.avi", "/v/a.avi.mkv", "/v/ab.avi"};
    QCOMPARE(display.rows, expected);
    // The list must end up in the same order as the rows, since removal takes row numbers as list
    // positions.
    QCOMPARE(files.shownTexts(), expected);
}

void TestFileList::modeNInEitherCaseKeepsTheOrder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("upper case") << "N";
    QTest::newRow("lower case") << "n";
}

void TestFileList::modeNInEitherCaseKeepsTheOrder()
{
    QFETCH(QString, mode);
    const BatchList unsorted{entryFor("/v/", "c.avi"), doneEntry("/v/b.avi"),
                             entryFor("/v/", "a.avi")};

    BatchList kept = unsorted;
    const FileListDisplay display = showFileList(kept, mode, 609);

    QCOMPARE(kept, unsorted);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(display.rows,
             (QStringList{"/v/c.avi", App::ltProcessedReady() + " : /v/b.avi", "/v/a.avi"}));
}

// Each row number must be below count, because removedByRescan writes to it unchecked. Removing
// one by one in the given order would go wrong for rows 1 and 3: once 1 is gone, the old row 3
// sits at 2. A row given twice must cost one entry, not two.
void TestFileList::removal_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("rows 1 and 3 of five") << 5 << QList<int>{1, 3};
    QTest::newRow("every row") << 4 << QList<int>{0, 1, 2, 3};
    QTest::newRow("rows in reverse order") << 6 << QList<int>{5, 2, 0};
    QTest::newRow("a row given twice") << 3 << QList<int>{1, 1};
    QTest::newRow("no row") << 3 << QList<int>{};
    QTest::newRow("first and last") << 7 << QList<int>{0, 6};
}

void TestFileList::removal()
{
    QFETCH(int, count);
    QFETCH(QList<int>, rows);
    BatchList files;
    for (int i = 0; i < count; ++i)
        files.append(entryFor("/v/", QStringLiteral("%1.avi").arg(i)));

    // Worked out first, on a copy, because removeEntries changes files itself.
    const BatchList expected = removedByRescan(files, rows);
    removeEntries(files, rows);
    QCOMPARE(files, expected);
}

// Keys arrive as text, so the unprintable ones are built from their character codes. The first
// character decides, and empty text has none to look at.
void TestFileList::deleteKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("removes");

    QTest::newRow("Backspace") << QString(QChar(8)) << true;
    QTest::newRow("Delete") << QString(QChar(127)) << true;
    QTest::newRow("Delete with more text") << QString(QChar(127)) + "x" << true;
    QTest::newRow("letter") << "d" << false;
    QTest::newRow("Return") << QString(QChar(13)) << false;
    QTest::newRow("no text") << QString() << false;
}

void TestFileList::deleteKey()
{
    QFETCH(QString, key);
    QFETCH(bool, removes);
    QCOMPARE(isDeleteKey(key), removes);
}

// Runs without a graphical application object, so no display is needed. The moc include after it
// is required because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFileList)
#include "tst_filelist.moc"
