// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/fileentry.h"

#include <QTest>

// Checks three things: that a file entry survives the trip from text to fields and back, that old
// status texts are read as batch entries, and that App has the expected state when new and after
// initFields(). The two parsing tests are table driven: a _data() function fills the rows, and Qt
// Test runs the function of the same name once for each row. One initFields() test sets a
// recording view in place of a window and compares the calls it received. The metatype declaration
// lets BatchEntry::State be a column of such a table.
Q_DECLARE_METATYPE(BatchEntry::State)

namespace {

// Records the view operations in the order they arrive.
class RecordingListView : public BatchListView
{
public:
    // One string per call, name first and then the argument, so a single comparison of the list
    // checks order, arguments and number of calls.
    QStringList calls;
    void removeAllRows() override { calls << QStringLiteral("removeAllRows"); }
    void setColumnWidths(const QString &widths) override { calls << "setColumnWidths " + widths; }
    void addRow(const QString &text) override { calls << "addRow " + text; }
    void setStatusText(const QString &text) override { calls << "setStatusText " + text; }
};

} // namespace

class TestFileEntry : public QObject
{
    Q_OBJECT

private slots:
    void newAppHasEmptyState();
    void entryRoundTrip_data();
    void entryRoundTrip();
    void markedEntry_data();
    void markedEntry();
    void initFieldsResetsListAndView();
    void initFieldsWithoutWindow();
};

void TestFileEntry::newAppHasEmptyState()
{
    const App app;
    QVERIFY(app.theFiles.isEmpty());
    QVERIFY(app.thePresets.isEmpty());
    QVERIFY(app.thePreset.isEmpty());
    QVERIFY(app.theExtensions.isEmpty());
    QVERIFY(app.theExtension.isEmpty());
    QVERIFY(app.theToolPath.isEmpty());
    QVERIFY(!app.isProcessing);
    QVERIFY(!app.cleanList);
    QCOMPARE(app.msgOK, 0);
    QCOMPARE(app.hasDonated, 0);
    QVERIFY(app.osversionText.isEmpty());
    // Both version texts are fixed literals here, so a change of the program's version has to be
    // made in this test too.
    QCOMPARE(App::versionText(), QStringLiteral("3.6"));
    QCOMPARE(App::fullVersionText(), QStringLiteral("3.6.0"));
}

void TestFileEntry::entryRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("three fields")
        << "/home/ann/Videos/My\\ Trip.avi~~~/home/ann/Videos/~~~/home/ann/Videos/My Trip.avi"
        << "";
    // The subfolder ends in a single ~ to show that only ~~~ separates fields and that the lone
    // one stays in the value.
    QTest::newRow("found in a subfolder")
        << "/home/ann/Videos/My\\ Trip.avi~~~/home/ann/Videos/~~~/home/ann/Videos/My "
           "Trip.avi~~~2019/summer~"
        << "2019/summer~";
}

void TestFileEntry::entryRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, subfolder);
    const FileEntry entry = FileEntry::parse(text);
    QCOMPARE(entry.sourceShellPath, QStringLiteral("/home/ann/Videos/My\\ Trip.avi"));
    QCOMPARE(entry.sourceShellFolder, QStringLiteral("/home/ann/Videos/"));
    QCOMPARE(entry.displayPath, QStringLiteral("/home/ann/Videos/My Trip.avi"));
    QCOMPARE(entry.subfolder, subfolder);
    // With an empty subfolder the text must come back with three fields, without a trailing ~~~.
    QCOMPARE(entry.toText(), text);
    // The leading :: is needed, because inside this class the plain name finds the test slot
    // markedEntry().
    QVERIFY(!::markedEntry(entry.sourceShellPath));
}

void TestFileEntry::markedEntry_data()
{
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<BatchEntry::State>("state");
    QTest::addColumn<QString>("path");

    // A text that says "Processing..." is expected to be read as a Failed entry.
    const auto inProgress = BatchEntry::State::Failed;
    QTest::newRow("in progress") << "--> Processing...: /a/b.avi" << true << inProgress
                                 << "/a/b.avi";
    // The arrow is enough to mark an entry; the path is then empty.
    QTest::newRow("arrow only") << "-->" << true << inProgress << "";
    QTest::newRow("done") << "Ready : /a/b.avi" << true << BatchEntry::State::Done << "/a/b.avi";
    QTest::newRow("done, other case")
        << "READY : /a/b.avi" << true << BatchEntry::State::Done << "/a/b.avi";
    // Only the first " : " ends the status word, so the ": " within the path is kept.
    QTest::newRow("skipped") << "Skipped : /a/b: c.avi" << true << BatchEntry::State::Skipped
                             << "/a/b: c.avi";
    // In the unmarked rows state and path are fillers: the test returns before it compares them.
    QTest::newRow("plain path") << "/a/b.avi" << false << BatchEntry::State::Waiting << "";
    QTest::newRow("ready without blank")
        << "Ready: /a/b.avi" << false << BatchEntry::State::Waiting << "";
    QTest::newRow("short arrow") << "->/a" << false << BatchEntry::State::Waiting << "";
}

// A status text of a batch kept by an earlier version becomes the entry it showed, with the same
// text in the list.
void TestFileEntry::markedEntry()
{
    QFETCH(QString, firstField);
    QFETCH(bool, marked);
    QFETCH(BatchEntry::State, state);
    QFETCH(QString, path);
    const std::optional<BatchEntry> entry = ::markedEntry(firstField);
    QCOMPARE(entry.has_value(), marked);
    if (!entry)
        return;
    QCOMPARE(entry->state, state);
    QCOMPARE(entry->sourcePath, path);
    QVERIFY(!entry->outcome);
    // Compared in lower case because "READY : /a/b.avi" is accepted but shown with the entry's own
    // spelling. The row with the arrow alone has no path to show and is left out.
    if (!path.isEmpty())
        QCOMPARE(entry->shownText().toLower(), firstField.toLower());
}

void TestFileEntry::initFieldsResetsListAndView()
{
    App app;
    RecordingListView view;
    app.setBatchListView(&view);
    // The list and the flag start out different from their reset values, otherwise the checks
    // below would pass without a reset.
    app.theFiles.append(BatchEntry());
    app.theFiles.last().sourcePath = QStringLiteral("/a");
    app.cleanList = true;

    app.initFields();

    QVERIFY(app.theFiles.isEmpty());
    QVERIFY(!app.cleanList);
    // The order matters: old rows go first, and the prompt is added after the column widths are
    // set. The last string ends in a blank because the status text is empty.
    const QStringList expected{
        QStringLiteral("removeAllRows"),
        QStringLiteral("setColumnWidths 100%"),
        QStringLiteral("addRow Drag movies onto this window..."),
        QStringLiteral("setStatusText "),
    };
    QCOMPARE(view.calls, expected);
}

// No view is set here, so initFields() has to reset the data without one.
void TestFileEntry::initFieldsWithoutWindow()
{
    App app;
    app.theFiles.append(BatchEntry());
    app.theFiles.last().sourcePath = QStringLiteral("/a");
    app.cleanList = true;
    app.initFields();
    QVERIFY(app.theFiles.isEmpty());
    QVERIFY(!app.cleanList);
}

QTEST_GUILESS_MAIN(TestFileEntry)
#include "tst_fileentry.moc"
