// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandline.h"
#include "core/shellquoting.h"
#include "processes.h"
#include "startup/handbrakelocator.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// Waits on processes get this long: the machine may be busy with other builds.
constexpr int processWaitMs = 30000;

// Writes the text and makes the file executable for its owner. False comes back when opening
// fails, when fewer bytes are taken than given, or when the permissions can't be set.
bool writeScript(const QString &path, const QByteArray &text)
{
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size())
        return false;
    script.close();
    // The bit is added to those already set, as the shell must still be able to read the script.
    return script.setPermissions(script.permissions() | QFile::ExeOwner);
}

// Links the real tools into the folder, for a search path that holds nothing else.
bool linkTools(const QString &folder, const QStringList &tools)
{
    // Stops at the first tool that is missing or can't be linked, for example because the name is
    // taken; links made before it stay. findExecutable() looks through the current PATH, so this
    // must run before a test replaces PATH.
    for (const QString &tool : tools) {
        const QString real = QStandardPaths::findExecutable(tool);
        if (real.isEmpty() || !QFile::link(real, folder + "/" + tool))
            return false;
    }
    return true;
}

// A stand-in Flatpak list that answers only once "<path>.release" exists. It also gives up
// when its folder is gone, and sleeps by absolute path, so that even one that escaped the test
// neither lives on nor spins.
bool writeWaitingFlatpakList(const QString &path)
{
    // Looked up while PATH is still the machine's: the tests' own search path links which and
    // grep, but not sleep.
    const QString sleepTool = QStandardPaths::findExecutable("sleep");
    if (sleepTool.isEmpty())
        return false;
    // $0 is the path the script was started by, so the checks look at the script itself and beside
    // it. When the loop ends, for either reason, the list line is printed. The doubled backslashes
    // leave \t and \n for the shell's printf to turn into a tab and a line end.
    const QString script =
        QStringLiteral("#!/bin/sh\n"
                       "while [ ! -e \"$0.release\" ] && [ -e \"$0\" ]; do %1 0.1; done\n"
                       "printf 'HandBrake CLI\\tfr.handbrake.HandBrakeCLI\\n'\n")
            .arg(shellQuoted(sleepTool));
    return writeScript(path, script.toUtf8());
}

// The file stays empty, as the waiting script tests just for its existence.
bool releaseStandIn(const QString &path)
{
    QFile release(path + ".release");
    return release.open(QIODevice::WriteOnly);
}

// Lets the stand-in go and kills whatever of it has not ended within the limit, so that none
// outlives its test, pass or fail.
void endStandIn(const QString &path)
{
    // Released before any waiting, or the loop below would spend the whole limit on a script that
    // has no reason to end.
    releaseStandIn(path);
    // One deadline for the rounds together, not a new 30 s for each.
    const QDeadlineTimer limit(processWaitMs);
    // Read again after each wait: one may have started while the others ended.
    for (QList<qint64> living = Processes::livingProcessIdsMentioning(path); !living.isEmpty();
         living = Processes::livingProcessIdsMentioning(path)) {
        if (!Processes::waitForEnd(living, limit))
            break;
    }
    // The ids are read anew, since those of the last round may have ended meanwhile and must not
    // be signalled.
    for (const qint64 pid : Processes::livingProcessIdsMentioning(path)) {
        qWarning("Killing the stand-in %lld", pid);
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

} // namespace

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
    void foundLauncherDoesNotAskTheFlatpakList();
    void goneLocatorLeavesNoSearchBehind();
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

// The first three columns are the answers of the three searches, in the order they are tried; the
// rest is the expected outcome. A row that is settled by the search output expects false in both
// asked columns.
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
    // The prefix is shell text, so the blank in the path gets a backslash.
    QTest::newRow("launcher path with a blank")
        << "/home/ann/My Apps/fr.handbrake.HandBrakeCLI\n"
        << listLine << ""
        << "/home/ann/My\\ Apps/fr.handbrake.HandBrakeCLI" << true << false << false;
    // The output names the tool, yet the "no " in it marks a failed search, so the list decides.
    QTest::newRow("search reports no such command")
        << "which: no fr.handbrake.HandBrakeCLI in (/usr/bin:/bin)\n"
        << listLine << ""
        << "flatpak run fr.handbrake.HandBrakeCLI" << true << true << false;
    QTest::newRow("search prints nothing")
        << "" << listLine << ""
        << "flatpak run fr.handbrake.HandBrakeCLI" << true << true << false;
    // The list is matched without regard to case, while the command keeps its fixed spelling.
    QTest::newRow("flatpak list in other case")
        << ""
        << "handbrakecli\n"
        << ""
        << "flatpak run fr.handbrake.HandBrakeCLI" << true << true << false;
    // "casino games" holds "no " across the end of a word. The path is therefore passed over, and
    // with an empty list the native path is taken.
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
    // With all three searches failed, the trimmed search output still becomes the tool, quoted as
    // a single word: blanks and parentheses get a backslash, slashes and the colon do not.
    QTest::newRow("nothing found keeps the search output as one word")
        << "which: no fr.handbrake.HandBrakeCLI in (/usr/bin)\n"
        << ""
        << ""
        << "which:\\ no\\ fr.handbrake.HandBrakeCLI\\ in\\ \\(/usr/bin\\)" << false << true << true;
}

// The two later searches are passed as functions that note their call, so the test sees not just
// the answer but also whether it was reached without needless searches.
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
    QCOMPARE(toolPrefix(location.tool), prefix);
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
    // The blank in the name makes the native path one that must be quoted.
    const QString native = folder.filePath("my tools");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(QDir().mkpath(native));
    // The search path holds only the stand-ins and the two real tools the commands need.
    QVERIFY(linkTools(bin, {"which", "grep"}));
    // Makes a script that prints the text and a line end. The text sits in single quotes, so a
    // row's text must not hold one; a tab passes through unchanged.
    const auto printing = [](const QString &output) {
        return "#!/bin/sh\nprintf '%s\\n' '" + output.toUtf8() + "'\n";
    };
    if (flatpakLauncher)
        QVERIFY(writeScript(bin + "/fr.handbrake.HandBrakeCLI", printing("HandBrake")));
    // A null text leaves the command out, while an empty one would still install a script that
    // prints a blank line.
    if (!flatpakList.isNull())
        QVERIFY(writeScript(bin + "/flatpak", printing(flatpakList)));
    if (nativeTool)
        QVERIFY(writeScript(native + "/HandBrakeCLI", printing("HandBrake")));
    // Set after linkTools(), which needs the old PATH, and before the search, whose processes
    // inherit the new one.
    qputenv("PATH", (bin + ":" + native).toLocal8Bit());

    HandBrakeLocator locator;
    QSignalSpy located(&locator, &HandBrakeLocator::located);
    locator.locateHandBrakeCLI();
    QCOMPARE(located.count(), 0); // the answer comes from the event loop
    QTRY_COMPARE_WITH_TIMEOUT(located.count(), 1, processWaitMs);
    const auto location = located.first().first().value<ToolLocation>();
    prefix.replace("{bin}", shellQuoted(bin)).replace("{native}", shellQuoted(native));
    QCOMPARE(toolPrefix(location.tool), prefix);
    QCOMPARE(location.found, found);
}

void TestHandBrakeLocator::foundLauncherDoesNotAskTheFlatpakList()
{
    // A Flatpak list that would answer too must not even start once the launcher is found.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bin = folder.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString asked = folder.filePath("flatpak was asked");
    QVERIFY(linkTools(bin, {"which", "grep"}));
    QVERIFY(writeScript(bin + "/fr.handbrake.HandBrakeCLI", "#!/bin/sh\necho HandBrake\n"));
    QVERIFY(writeScript(bin + "/flatpak", "#!/bin/sh\ntouch '" + asked.toUtf8() +
                                              "'\necho fr.handbrake.HandBrakeCLI\n"));
    qputenv("PATH", bin.toLocal8Bit());

    HandBrakeLocator locator;
    QSignalSpy located(&locator, &HandBrakeLocator::located);
    locator.locateHandBrakeCLI();
    // wait() counts only signals that come after it has begun, so this relies on the answer coming
    // from the event loop, as searchesThroughTheShell() checks.
    QVERIFY(located.wait(processWaitMs));
    const auto location = located.first().first().value<ToolLocation>();
    QCOMPARE(toolPrefix(location.tool), shellQuoted(bin + "/fr.handbrake.HandBrakeCLI"));
    QVERIFY(location.found);
    QVERIFY(!locator.isSearching());
    QVERIFY(!QFile::exists(asked));
}

void TestHandBrakeLocator::goneLocatorLeavesNoSearchBehind()
{
    // Without the launcher the decision waits for the list; the program may end meanwhile.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString bin = folder.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString list = bin + "/flatpak";
    // Set up before anything can start, so it works on an early return too. Locals go in reverse
    // order: a locator still alive ends first, then this guard runs, and the folder, which the
    // release file needs, goes last.
    const auto endList = qScopeGuard([&list] { endStandIn(list); });
    QVERIFY(linkTools(bin, {"which", "grep"}));
    QVERIFY(writeWaitingFlatpakList(list));
    qputenv("PATH", bin.toLocal8Bit());

    auto locator = std::make_unique<HandBrakeLocator>();
    QSignalSpy located(locator.get(), &HandBrakeLocator::located);
    locator->locateHandBrakeCLI();
    QTRY_VERIFY_WITH_TIMEOUT(!Processes::livingProcessesMentioning(list).isEmpty(), processWaitMs);
    QVERIFY(locator->isSearching());

    locator.reset();
    QTRY_VERIFY_WITH_TIMEOUT(Processes::livingProcessesMentioning(list).isEmpty(), processWaitMs);
    // The spy outlives the locator and keeps its count, which shows that no half-finished answer
    // was sent on the way out.
    QCOMPARE(located.count(), 0);
}

// PATH is left as the machine has it, so the outcome depends on what is installed: no tool means a
// skipped test, not a failed one.
void TestHandBrakeLocator::foundPrefixStartsTheInstalledTool()
{
    HandBrakeLocator locator;
    QSignalSpy located(&locator, &HandBrakeLocator::located);
    locator.locateHandBrakeCLI();
    // The real Flatpak list may take long on a busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(located.count(), 1, 2 * processWaitMs);
    const auto location = located.first().first().value<ToolLocation>();
    if (!location.found)
        QSKIP("HandBrakeCLI is not installed here");

    QProcess tool;
    // Both channels are read as one, so the check does not depend on which of them carries the
    // version.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own, so that a tool that hangs is ended with whatever it started.
    tool.setChildProcessModifier([] { ::setpgid(0, 0); });
    // After setpgid(0, 0) the group's id is the child's process id, and the minus sign sends the
    // signal to that whole group. The state is checked first because processId() is 0 once the
    // tool has ended, and kill() with 0 would hit the test's own group. The guard is declared
    // after tool and so runs while it still exists.
    const auto endTool = qScopeGuard([&tool] {
        if (tool.state() == QProcess::NotRunning)
            return;
        ::kill(-static_cast<pid_t>(tool.processId()), SIGKILL);
        tool.waitForFinished(processWaitMs);
    });
    // The prefix may be several words, such as flatpak run fr.handbrake.HandBrakeCLI, or hold
    // backslashes, so a shell has to take it apart.
    tool.start("/bin/sh", {"-c", toolPrefix(location.tool) + " --version"});
    QVERIFY(tool.waitForFinished(2 * processWaitMs));
    QCOMPARE(tool.exitCode(), 0);
    QVERIFY2(tool.readAll().contains("HandBrake "), qPrintable(toolPrefix(location.tool)));
}

// Gives the tests a QCoreApplication, whose event loop the processes and signals need, without
// asking for a display. The moc file is included below because the Q_OBJECT class is defined in a
// source file, not in a header.
QTEST_GUILESS_MAIN(TestHandBrakeLocator)
#include "tst_handbrakelocator.moc"
