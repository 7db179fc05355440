// Speed of the main window's file list with 100,000 entries. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/tests/intake/bench_filelist
#include "core/app.h"
#include "core/fileentry.h"
#include "intake/filelistmodel.h"
#include "ui/mainwindow.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QTest>

namespace {

// Each benchmark shows a real Window1, puts entries from manyEntries into app.theFiles and has
// ShowFileList build the rows. The refills and the deletion call processEvents inside the measured
// block, so that work put off to the event loop counts too. rewriteOneRow calls it beforehand and
// measures the change of a row without it.
constexpr int entryCount = 100000;

QStringList manyEntries(int count = entryCount)
{
    QStringList files;
    files.reserve(count);
    // Counts down from the highest number, so the list starts out of order and a sorting refresh
    // has real work to do.
    for (int i = count; i > 0; --i) {
        const QString path = QStringLiteral("/home/ann/Videos/Clip %1.avi").arg(i);
        files.append(
            FileEntry{QString(path).replace(" ", "\\ "), "/home/ann/Videos/", path}.toText());
    }
    return files;
}

} // namespace

class BenchFileList : public QObject
{
    Q_OBJECT

private slots:
    void refillSorted();
    void refillKeepingOrder();
    void rewriteOneRow_data();
    void rewriteOneRow();
    void deleteEveryOtherRow();
};

void BenchFileList::refillSorted()
{
    App app;
    Window1 window(app);
    window.show();
    // Built once outside the measured block. Each round assigns it again, because the round before
    // has left the list sorted.
    const QStringList files = manyEntries();
    QBENCHMARK
    {
        app.theFiles = files;
        window.ShowFileList("S");
        QCoreApplication::processEvents();
    }
}

void BenchFileList::refillKeepingOrder()
{
    App app;
    Window1 window(app);
    window.show();
    app.theFiles = manyEntries();
    QBENCHMARK
    {
        window.ShowFileList("N");
        QCoreApplication::processEvents();
    }
}

// Two sizes with the same work per round: if the cost of one row depends on the length of the
// list, the two results drift apart.
void BenchFileList::rewriteOneRow_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("10 entries") << 10;
    QTest::newRow("100000 entries") << entryCount;
}

void BenchFileList::rewriteOneRow()
{
    QFETCH(int, count);
    App app;
    Window1 window(app);
    window.show();
    app.theFiles = manyEntries(count);
    window.ShowFileList("N");
    QCoreApplication::processEvents();
    // Kept outside the block so that rounds go on from row to row. Steps of 7 share no factor with
    // 10 or 100000, so every row comes up before one repeats: 0, 7, 4, 1, 8 and so on for ten.
    int row = 0;
    QBENCHMARK
    {
        window.setRowText(row, QStringLiteral("Ready : /home/ann/Videos/x.avi"));
        row = (row + 7) % count;
    }
}

void BenchFileList::deleteEveryOtherRow()
{
    App app;
    Window1 window(app);
    window.show();
    const QStringList files = manyEntries();
    QBENCHMARK
    {
        app.theFiles = files;
        window.ShowFileList("N");
        QItemSelection selection;
        for (int i = 0; i < entryCount; i += 2)
            selection.select(window.fileListModel()->index(i), window.fileListModel()->index(i));
        window.FileList->selectionModel()->select(selection, QItemSelectionModel::Select);
        window.FileList_KeyDown(QString(QChar(127)));
        QCoreApplication::processEvents();
    }
    // Checks that the key press really deleted: 50,000 of 100,000 entries remain after the last
    // round.
    QCOMPARE(app.theFiles.size(), entryCount / 2);
}

QTEST_MAIN(BenchFileList)
#include "bench_filelist.moc"
