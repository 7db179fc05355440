#include "core/app.h"
#include "core/numbervalue.h"
#include "core/resourcefolder.h"
#include "startup/outputformats.h"
#include "startup/presetcatalogue.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestStartupLogic : public QObject
{
    Q_OBJECT

private slots:
    void extensionsInPopupOrder();
    void presetRow_data();
    void presetRow();
    void resourceFolderBesideExecutableOrInstalled();
    void leadingNumber_data();
    void leadingNumber();
};

void TestStartupLogic::extensionsInPopupOrder()
{
    App app;
    fillExtensions(app);
    const QStringList expected{".m4v", ".mp4", ".mkv", ".webm"};
    QCOMPARE(app.theExtensions, expected);
    QCOMPARE(firstExtensionRow(app.theExtensions), 0);
    QCOMPARE(firstExtensionRow({"", ".mkv"}), 1);
    QCOMPARE(firstExtensionRow({}), -1);
}

void TestStartupLogic::presetRow_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("row");

    QTest::newRow("other case") << "gamma" << 3;
    QTest::newRow("exact") << "Beta 720p" << 1;
    QTest::newRow("not in catalogue") << "Omega" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestStartupLogic::presetRow()
{
    QFETCH(QString, chosen);
    QFETCH(int, row);
    const QStringList presets{"Alpha 1080p", "Beta 720p", "", "Gamma", ""};
    QCOMPARE(chosenPresetRow(presets, chosen), row);
}

void TestStartupLogic::resourceFolderBesideExecutableOrInstalled()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString bin = prefix.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    QCOMPARE(resourceFolderFor(bin), bin + "/resources");

    QVERIFY(QDir().mkpath(prefix.filePath("share/reelbatcher")));
    QCOMPARE(resourceFolderFor(bin), prefix.filePath("share/reelbatcher"));

    QVERIFY(QDir().mkpath(bin + "/resources"));
    QCOMPARE(resourceFolderFor(bin), bin + "/resources");
}

void TestStartupLogic::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << "42" << 42.0;
    QTest::newRow("version") << "3.7" << 3.7;
    QTest::newRow("two dots") << "3.7.1" << 3.7;
    QTest::newRow("ten after the dot") << "3.10" << 3.1;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("minus sign") << "-2.5x" << -2.5;
    QTest::newRow("dot first") << ".5" << 0.5;
    QTest::newRow("signed dot first") << "-.25" << -0.25;
    QTest::newRow("dot last") << "7." << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("only a dot") << "." << 0.0;
    QTest::newRow("only a sign") << "-" << 0.0;
    QTest::newRow("sign and dot") << "+." << 0.0;
    QTest::newRow("leading blank") << " 3" << 0.0;
    QTest::newRow("letters first") << "v3.7" << 0.0;
    QTest::newRow("exponent is not read") << "1e3" << 1.0;
}

void TestStartupLogic::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(numberValue(text), value);
}

QTEST_GUILESS_MAIN(TestStartupLogic)
#include "tst_startuplogic.moc"
