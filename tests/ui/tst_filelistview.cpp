// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/filelistmodel.h"
#include "ui/filelistview.h"

#include <QPaintEvent>
#include <QRegion>
#include <QTest>

namespace {

// Collects the areas of the list's viewport that were painted.
class PaintRecorder : public QObject
{
public:
    // Adds up over paint events, in the viewport's coordinates, until a test empties it.
    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // Passes the event on, so the viewport still paints itself.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Checks that changing one row's text in the model makes the view repaint that row's whole area
// without moving it.
class TestFileListView : public QObject
{
    Q_OBJECT

private slots:
    void rewrittenRowIsRedrawn_data();
    void rewrittenRowIsRedrawn();
};

void TestFileListView::rewrittenRowIsRedrawn_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("row");
    QTest::newRow("first of three") << 3 << 0;
    // Row 4 lies near the lower edge of the 200 pixel high view, with thousands of rows below it.
    QTest::newRow("last visible of many") << 5000 << 4;
}

void TestFileListView::rewrittenRowIsRedrawn()
{
    QFETCH(int, rowCount);
    QFETCH(int, row);
    FileListModel model;
    QStringList rows;
    for (int i = 0; i < rowCount; ++i)
        rows.append(QStringLiteral("/home/ann/Videos/Clip %1.avi").arg(i));
    model.setRows(rows, 0);
    FileListView view;
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(400, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    PaintRecorder recorder;
    view.viewport()->installEventFilter(&recorder);
    // The row has no area until the view has laid out its items.
    QTRY_VERIFY(!view.visualRect(model.index(row)).isEmpty());
    const QRect rowRect = view.visualRect(model.index(row));
    // Forgets the painting done for showing the window, which would otherwise satisfy the check
    // below.
    recorder.painted = QRegion();

    model.setRowText(row, QStringLiteral("Ready : /home/ann/Videos/Clip.avi"));

    // The repaint comes through the event loop, so the area is polled for.
    QTRY_VERIFY(recorder.painted.contains(rowRect));
    QCOMPARE(view.visualRect(model.index(row)), rowRect);
    QCOMPARE(model.index(row).data().toString(),
             QStringLiteral("Ready : /home/ann/Videos/Clip.avi"));
}

QTEST_MAIN(TestFileListView)
#include "tst_filelistview.moc"
