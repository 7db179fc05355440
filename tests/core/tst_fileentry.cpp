// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/fileentry.h"

#include <QTest>

namespace {

// Records the view operations in the order they arrive.
class RecordingListView : public BatchListView
{
public:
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
    void marksAreStatusTextsWithTwoEmptyFields();
    void carriesMark_data();
    void carriesMark();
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
    QCOMPARE(entry.shownText(), QStringLiteral("/home/ann/Videos/My Trip.avi"));
    QCOMPARE(entry.toText(), text);
}

void TestFileEntry::marksAreStatusTextsWithTwoEmptyFields()
{
    const QString path = QStringLiteral("/home/ann/Videos/My Trip.avi");

    const FileEntry inProgress = FileEntry::parse(inProgressMark(path));
    QCOMPARE(inProgress.sourceShellPath, "--> Processing...: " + path);
    QVERIFY(inProgress.sourceShellFolder.isEmpty());
    QVERIFY(inProgress.displayPath.isEmpty());
    QCOMPARE(inProgress.shownText(), "--> Processing...: " + path);
    QCOMPARE(inProgressMark(path), "--> Processing...: " + path + "~~~~~~");

    const FileEntry done = FileEntry::parse(doneMark(path));
    QCOMPARE(done.shownText(), "Ready : " + path);
    QCOMPARE(doneMark(path), "Ready : " + path + "~~~~~~");
}

void TestFileEntry::carriesMark_data()
{
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<bool>("marked");

    QTest::newRow("in progress") << "--> Processing...: /a/b.avi" << true;
    QTest::newRow("arrow only") << "-->" << true;
    QTest::newRow("done") << "Ready : /a/b.avi" << true;
    QTest::newRow("done, other case") << "READY : /a/b.avi" << true;
    QTest::newRow("plain path") << "/a/b.avi" << false;
    QTest::newRow("ready without blank") << "Ready: /a/b.avi" << false;
    QTest::newRow("short arrow") << "->/a" << false;
}

void TestFileEntry::carriesMark()
{
    QFETCH(QString, firstField);
    QFETCH(bool, marked);
    QCOMPARE(::carriesMark(firstField), marked);
}

void TestFileEntry::initFieldsResetsListAndView()
{
    App app;
    RecordingListView view;
    app.setBatchListView(&view);
    app.theFiles = {QStringLiteral("/a~~~/~~~/a")};
    app.cleanList = true;

    app.initFields();

    QVERIFY(app.theFiles.isEmpty());
    QVERIFY(!app.cleanList);
    const QStringList expected{
        QStringLiteral("removeAllRows"),
        QStringLiteral("setColumnWidths 100%"),
        QStringLiteral("addRow Drag movies onto this window..."),
        QStringLiteral("setStatusText "),
    };
    QCOMPARE(view.calls, expected);
}

void TestFileEntry::initFieldsWithoutWindow()
{
    App app;
    app.theFiles = {QStringLiteral("/a~~~/~~~/a")};
    app.cleanList = true;
    app.initFields();
    QVERIFY(app.theFiles.isEmpty());
    QVERIFY(!app.cleanList);
}

QTEST_GUILESS_MAIN(TestFileEntry)
#include "tst_fileentry.moc"
