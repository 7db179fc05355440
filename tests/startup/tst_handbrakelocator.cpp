#include "core/shellquoting.h"
#include "processes.h"
#include "startup/handbrakelocator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestHandBrakeLocator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void decision_data();
    void decision();
    void searchesThroughTheShell_data();
    void searchesThroughTheShell();
    void foundLauncherDoesNotWaitForTheFlatpakList();
    void foundPrefixStartsTheInstalledTool();

private:
    QByteArray savedPath;
};

void TestHandBrakeLocator::init()
{
    savedPath = qgetenv("PATH");
}

void TestHandBrakeLocator::cleanup()
{
    qputenv("PATH", savedPath);
}

void TestHandBrakeLocator::decision_data()
{
    QTest::addColumn<QString>("searchOutput");
    QTest::addColumn<QString>("flatpakList");
    QTest::addColumn<QString>("nativePath");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("flatpakAsked");
    QTest::addColumn<bool>("nativeAsked");

    const QString launcher = "/var/lib/flatpak/exports/bin/fr.handbrake.HandBrakeCLI";
    const QString listLine = "HandBrake CLI\tfr.handbrake.HandBrakeCLI\t1.6.1\tstable\tsystem\n";

    QTest::newRow("search finds the launcher")
        << launcher + "\n"
        << listLine << "" << launcher << true << false << false;
    QTest::newRow("launcher path with a blank")
        << "/home/ann/My Apps/fr.handbrake.HandBrakeCLI\n"
        << listLine << ""
        << "/home/ann/My\\ Apps/fr.handbrake.HandBrakeCLI" << true << false << false;
    QTest::newRow("search reports no such command")
        << "which: no fr.handbrake.HandBrakeCLI in (/usr/bin:/bin)\n"
        << listLine << ""
        << "flatpak run fr.handbrake.HandBrakeCLI" << true << true << false;
    QTest::newRow("search prints nothing")
        << "" << listLine << ""
        << "flatpak run fr.handbrake.HandBrakeCLI" << true << true << false;
    QTest::newRow("flatpak list in other case")
        << ""
        << "handbrakecli\n"
        << ""
        << "flatpak run fr.handbrake.HandBrakeCLI" << true << true << false;
    QTest::newRow("found path holding \"no \" counts as not found")
        << "/opt/casino games/fr.handbrake.HandBrakeCLI\n"
        << ""
        << "/usr/bin/HandBrakeCLI"
        << "/usr/bin/HandBrakeCLI" << true << true << true;
    QTest::newRow("native tool when flatpak is missing")
        << ""
        << "sh: 1: flatpak: not found\n"
        << "/usr/bin/HandBrakeCLI"
        << "/usr/bin/HandBrakeCLI" << true << true << true;
    QTest::newRow("native path with a blank")
        << ""
        << ""
        << "/opt/Hand Brake/bin/HandBrakeCLI"
        << "/opt/Hand\\ Brake/bin/HandBrakeCLI" << true << true << true;
    QTest::newRow("nothing anywhere") << "\n"
                                      << "sh: 1: flatpak: not found\n"
                                      << ""
                                      << "" << false << true << true;
    QTest::newRow("nothing found keeps the search output as one word")
        << "which: no fr.handbrake.HandBrakeCLI in (/usr/bin)\n"
        << ""
        << ""
        << "which:\\ no\\ fr.handbrake.HandBrakeCLI\\ in\\ \\(/usr/bin\\)" << false << true << true;
}

void TestHandBrakeLocator::decision()
{
    QFETCH(QString, searchOutput);
    QFETCH(QString, flatpakList);
    QFETCH(QString, nativePath);
    QFETCH(QString, prefix);
    QFETCH(bool, found);
    QFETCH(bool, flatpakAsked);
    QFETCH(bool, nativeAsked);

    bool askedFlatpak = false;
    bool askedNative = false;
    const ToolLocation location = decideToolLocation(
        searchOutput,
        [&] {
            askedFlatpak = true;
            return flatpakList;
        },
        [&] {
            askedNative = true;
            return nativePath;
        });
    QCOMPARE(location.prefix, prefix);
    QCOMPARE(location.found, found);
    QCOMPARE(askedFlatpak, flatpakAsked);
    QCOMPARE(askedNative, nativeAsked);
}

void TestHandBrakeLocator::searchesThroughTheShell_data()
{
    QTest::addColumn<bool>("flatpakLauncher");
    QTest::addColumn<QString>("flatpakList");
    QTest::addColumn<bool>("nativeTool");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("found");

    // {bin} and {native} stand for the shell-quoted stand-in folders.
    const QString noFlatpak; // a null text: no flatpak command at all
    QTest::newRow("launcher on the search path")
        << true << "fr.handbrake.HandBrakeCLI" << true << "{bin}/fr.handbrake.HandBrakeCLI" << true;
    QTest::newRow("only the flatpak list")
        << false << "HandBrake CLI\tfr.handbrake.HandBrakeCLI\t1.6.1" << true
        << "flatpak run fr.handbrake.HandBrakeCLI" << true;
    QTest::newRow("flatpak list without it, native tool")
        << false << "Some Player\torg.example.Player" << true << "{native}/HandBrakeCLI" << true;
    QTest::newRow("no flatpak, native tool")
        << false << noFlatpak << true << "{native}/HandBrakeCLI" << true;
    QTest::newRow("nothing installed") << false << noFlatpak << false << "" << false;
}

void TestHandBrakeLocator::searchesThroughTheShell()
{
    QFETCH(bool, flatpakLauncher);
    QFETCH(QString, flatpakList);
    QFETCH(bool, nativeTool);
    QFETCH(QString, prefix);
    QFETCH(bool, found);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bin = folder.filePath("bin");
    const QString native = folder.filePath("my tools");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(native));
    // The search path holds only the stand-ins and the two real tools the commands need.
    for (const QString tool : {"which", "grep"}) {
        const QString real = QStandardPaths::findExecutable(tool);
        QVERIFY2(!real.isEmpty(), qPrintable(tool));
        QVERIFY(QFile::link(real, bin + "/" + tool));
    }
    const auto writeScript = [](const QString &path, const QString &output) {
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' '" + output.toUtf8() + "'\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    };
    if (flatpakLauncher)
        writeScript(bin + "/fr.handbrake.HandBrakeCLI", "HandBrake");
    if (!flatpakList.isNull())
        writeScript(bin + "/flatpak", flatpakList);
    if (nativeTool)
        writeScript(native + "/HandBrakeCLI", "HandBrake");
    qputenv("PATH", (bin + ":" + native).toLocal8Bit());

    HandBrakeLocator locator;
    QSignalSpy located(&locator, &HandBrakeLocator::located);
    locator.locateHandBrakeCLI();
    QCOMPARE(located.count(), 0); // the answer comes from the event loop
    QTRY_COMPARE(located.count(), 1);
    const auto location = located.first().first().value<ToolLocation>();
    prefix.replace("{bin}", shellQuoted(bin)).replace("{native}", shellQuoted(native));
    QCOMPARE(location.prefix, prefix);
    QCOMPARE(location.found, found);
}

void TestHandBrakeLocator::foundLauncherDoesNotWaitForTheFlatpakList()
{
    // Both searches start at once; a Flatpak list that never answers must not hold up a search
    // that has already found the launcher.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bin = folder.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QFile::link(QStandardPaths::findExecutable("which"), bin + "/which"));
    // The stand-in list waits until the test lets it go.
    const QList<std::pair<QString, QByteArray>> scripts{
        {"fr.handbrake.HandBrakeCLI", "#!/bin/sh\necho HandBrake\n"},
        {"flatpak", "#!/bin/sh\nwhile [ ! -e \"$0.release\" ]; do sleep 0.1; done\n"}};
    for (const auto &[name, text] : scripts) {
        QFile script(bin + "/" + name);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(text);
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    }
    QVERIFY(QFile::link(QStandardPaths::findExecutable("sleep"), bin + "/sleep"));
    qputenv("PATH", bin.toLocal8Bit());

    HandBrakeLocator locator;
    QSignalSpy located(&locator, &HandBrakeLocator::located);
    locator.locateHandBrakeCLI();
    QVERIFY(located.wait(60000));
    const auto location = located.first().first().value<ToolLocation>();
    QCOMPARE(location.prefix, shellQuoted(bin + "/fr.handbrake.HandBrakeCLI"));
    QVERIFY(location.found);
    QVERIFY(!Processes::livingProcessesMentioning(bin + "/flatpak").isEmpty());

    QFile release(bin + "/flatpak.release");
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QTRY_VERIFY(Processes::livingProcessesMentioning(bin + "/flatpak").isEmpty());
    QCOMPARE(located.count(), 1);
}

void TestHandBrakeLocator::foundPrefixStartsTheInstalledTool()
{
    HandBrakeLocator locator;
    QSignalSpy located(&locator, &HandBrakeLocator::located);
    locator.locateHandBrakeCLI();
    QTRY_COMPARE(located.count(), 1);
    const auto location = located.first().first().value<ToolLocation>();
    if (!location.found)
        QSKIP("HandBrakeCLI is not installed here");

    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start("/bin/sh", {"-c", location.prefix + " --version"});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY2(tool.readAll().contains("HandBrake "), qPrintable(location.prefix));
}

QTEST_GUILESS_MAIN(TestHandBrakeLocator)
#include "tst_handbrakelocator.moc"
