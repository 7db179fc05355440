// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/filelistmodel.h"

#include <QSignalSpy>
#include <QSize>
#include <QTest>

// Checks what FileListModel holds and which signals it sends. Rows go in through setRows(),
// appendRow() and setRowText() and are read back through data() and its roles. Signal spies tell a
// full reset from a change to one row. Notes are attached by row text instead of row number, so
// they survive a refill in another order.
class TestFileListModel : public QObject
{
    Q_OBJECT

private slots:
    void refillShowsEveryRow();
    void rewritingOneRowTouchesOnlyThatRow_data();
    void rewritingOneRowTouchesOnlyThatRow();
    void rowsOutsideTheListAreIgnored();
    void rowsShareOneSize();
    void notesFollowTheRowText();
};

void TestFileListModel::refillShowsEveryRow()
{
    FileListModel model;
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // The second argument is the column width, which rowsShareOneSize() reads back through the
    // size hint. The spy already exists, so it sees the reset of this call.
    model.setRows({"/v/a.avi", "/v/b.avi"}, 0);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(1).data().toString(), "/v/b.avi");

    model.appendRow("hint");
    QCOMPARE(model.rows(), (QStringList{"/v/a.avi", "/v/b.avi", "hint"}));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void TestFileListModel::rewritingOneRowTouchesOnlyThatRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");

    // The row must be at least 1, since the test also reads the one before it. Both sizes expect
    // the same signal counts, so a long list must not fall back to a reset.
    QTest::newRow("10 rows") << 10 << 7;
    QTest::newRow("100000 rows") << 100000 << 99999;
}

void TestFileListModel::rewritingOneRowTouchesOnlyThatRow()
{
    QFETCH(int, count);
    QFETCH(int, row);
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows.append(QStringLiteral("/v/%1.avi").arg(i));
    FileListModel model;
    model.setRows(rows, 0);

    // The spies are made after the fill, so its reset isn't counted.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    model.setRowText(row, "Ready : /v/x.avi");

    QCOMPARE(changes.count(), 1);
    // The first two arguments of dataChanged are the ends of the changed range. Both being this
    // row means that no other row is announced as changed.
    QCOMPARE(changes.first().at(0).toModelIndex().row(), row);
    QCOMPARE(changes.first().at(1).toModelIndex().row(), row);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(layouts.count(), 0);
    QCOMPARE(model.index(row).data().toString(), "Ready : /v/x.avi");
    QCOMPARE(model.index(row - 1).data().toString(), QStringLiteral("/v/%1.avi").arg(row - 1));
}

void TestFileListModel::rowsOutsideTheListAreIgnored()
{
    FileListModel model;
    model.setRows({"/v/a.avi"}, 0);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // With one row only index 0 is valid. 1 lies just past the end and -1 before the start; both
    // calls must change nothing and send no signal.
    model.setRowText(1, "x");
    model.setRowText(-1, "x");
    QCOMPARE(changes.count(), 0);
    QCOMPARE(model.rows(), QStringList{"/v/a.avi"});
}

void TestFileListModel::rowsShareOneSize()
{
    FileListModel model;
    // The texts differ in length but the sizes don't: the width is the one given here and the
    // height is 20 for both.
    model.setRows({"/v/a.avi", "/v/bb.avi"}, 700);
    QCOMPARE(model.index(0).data(Qt::SizeHintRole).toSize(), QSize(700, 20));
    QCOMPARE(model.index(1).data(Qt::SizeHintRole).toSize(), QSize(700, 20));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // A new width alters the size of all rows, so one reset is expected, and the rows themselves
    // must stay.
    model.setColumnWidth(0);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.index(1).data(Qt::SizeHintRole).toSize(), QSize(0, 20));
    QCOMPARE(model.rowCount(), 2);
}

QTEST_GUILESS_MAIN(TestFileListModel)
void TestFileListModel::notesFollowTheRowText()
{
    FileListModel model;
    // This text is also the key for the note, so the same string is used for the row and for
    // setRowNote().
    const QString failed = QStringLiteral("--> Processing...: /v/b.avi");
    model.setRows({"Ready : /v/a.avi", failed}, 0);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setRowNote(failed, {RowNote::Kind::Failed, QStringLiteral("Error 1")});
    QCOMPARE(changes.count(), 1);
    // Only the row with the matching text is announced as changed, here the second.
    QCOMPARE(changes.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(model.index(1).data(Qt::AccessibleDescriptionRole).toString(), "failed: Error 1");
    QCOMPARE(model.index(1).data(Qt::ToolTipRole).toString(), "failed: Error 1");
    QCOMPARE(model.index(1).data(FileListModel::NoteKindRole).toInt(), int(RowNote::Kind::Failed));
    // A row without a note answers the note roles with an invalid QVariant, not with an empty
    // text.
    QVERIFY(!model.index(0).data(FileListModel::NoteKindRole).isValid());
    QVERIFY(!model.index(0).data(Qt::AccessibleDescriptionRole).isValid());

    // A refill in another order keeps the note with its row.
    model.setRows({failed, "Skipped : /v/c.avi", "Ready : /v/a.avi"}, 0);
    // The failed row has moved from 1 to 0 by now, and this note goes to the new row 1. Each must
    // show its own note.
    model.setRowNote("Skipped : /v/c.avi", {RowNote::Kind::Skipped, "'/o/c.mkv' already exists"});
    QCOMPARE(model.index(0).data(Qt::AccessibleDescriptionRole).toString(), "failed: Error 1");
    QCOMPARE(model.index(1).data(Qt::ToolTipRole).toString(), "skipped: '/o/c.mkv' already exists");
    // A row whose text changed, as Retry changes it, has no note.
    model.setRowText(0, "/v/b.avi");
    QVERIFY(!model.index(0).data(Qt::ToolTipRole).isValid());
    // An empty note removes the stored one, at a moment when no row has this text. Putting the
    // text back afterwards proves that the note is gone and not merely hidden.
    model.setRowNote(failed, {});
    model.setRowText(0, failed);
    QVERIFY(!model.index(0).data(Qt::ToolTipRole).isValid());
}

#include "tst_filelistmodel.moc"
