// SPDX-License-Identifier: GPL-3.0-or-later
#include "processes.h"
#include "workerhosts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

namespace {

// Long enough for any SSH failure this test provokes; only there so that a hang ends the test.
constexpr int hangGuardMs = 60000;

// exitCode stays -1 unless the program ran to a normal end, so a hang, a crash and a failed start
// all differ from every real exit status.
struct Outcome
{
    int exitCode = -1;
    QString output;
    QString errors;
};

// Collects both streams after the program has ended, so callers compare complete output and never
// a part of it.
Outcome run(const QString &program, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // The program reads end of file at once, so one that wants input cannot wait for it.
    process.closeWriteChannel();
    // False also when the program could not be started; the kill then finds nothing to end and the
    // caller still gets -1 with a message.
    if (!process.waitForFinished(hangGuardMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, program + " did not finish"};
    }
    // After a crash exitCode() means nothing, so the crash is reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The address ssh connects to for the host, as its configuration says.
QString configuredAddress(const WorkerHosts &hosts, const QString &host)
{
    const QStringList lines = run(hosts.binFolder() + "/ssh", {"-G", host}).output.split('\n');
    for (const QString &line : lines) {
        // "ssh -G" prints the settings it would use, one "keyword value" a line, without
        // connecting. "hostname " is 9 characters long, so mid(9) leaves just the value.
        if (line.startsWith(QLatin1String("hostname ")))
            return line.mid(9).trimmed();
    }
    return {};
}

// Text without a line break comes back whole, and empty text stays empty.
QString firstLine(const QString &text)
{
    return text.section('\n', 0, 0).trimmed();
}

// A file that cannot be opened reads like an empty one, so a comparison with expected content
// fails but does not say why.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A macro because QSKIP and QVERIFY2 return from the function they stand in; in a helper function
// they would leave only the helper and the test would go on. The skip reason comes first, since
// ok() is false for skipped hosts too.
#define SKIP_OR_REQUIRE(hosts)                                                                     \
    do {                                                                                           \
        if (!(hosts).skipReason().isEmpty())                                                       \
            QSKIP(qPrintable((hosts).skipReason()));                                               \
        QVERIFY2((hosts).ok(), qPrintable((hosts).error()));                                       \
    } while (false)

// The tests share no members: each makes its own hosts, once per row where a _data slot supplies
// rows, or starts the script itself. They can therefore run alone or in another order.
class TestWorkerHosts : public QObject
{
    Q_OBJECT

private slots:
    void listsTheWorkers();
    void workersAreSeparateHosts();
    void workersRunTheSharedHandBrake();
    void loginsAreCounted();
    void sshFailsWithoutAsking_data();
    void sshFailsWithoutAsking();
    void privateTmp_data();
    void privateTmp();
    void stopEndsEverything();
    void dropEndsOneWorker();
    void failedStartLeavesNothing();
};

void TestWorkerHosts::listsTheWorkers()
{
    WorkerHosts hosts(3);
    SKIP_OR_REQUIRE(hosts);
    const QStringList expected{"worker1", "worker2", "worker3"};
    QCOMPARE(hosts.names(), expected);
    // In GNU parallel's login file the number before the slash is the host's CPU count, so every
    // worker counts as one CPU.
    QCOMPARE(readFile(hosts.loginFile()), QString("1/worker1\n1/worker2\n1/worker3\n"));
    for (const QString &name : expected)
        QCOMPARE(hosts.runOn(name, "echo answered"), QString("answered\n"));
}

void TestWorkerHosts::workersAreSeparateHosts()
{
    WorkerHosts hosts(2);
    SKIP_OR_REQUIRE(hosts);
    if (!hosts.isolated())
        QSKIP("the workers share this machine's network here (no network namespaces)");

    const QString ownNetwork = QFileInfo("/proc/self/ns/net").symLinkTarget();
    QStringList networks{ownNetwork};
    for (const QString &worker : hosts.names()) {
        const QString network = hosts.runOn(worker, "readlink /proc/self/ns/net").trimmed();
        // A failed login gives empty output, which would pass as a namespace not seen before; the
        // "net:" prefix rules that out.
        QVERIFY2(network.startsWith("net:"), qPrintable(worker + ": " + network));
        // The list grows by each worker's answer, so worker2 is held against worker1.
        QVERIFY2(!networks.contains(network), qPrintable(worker + " shares " + network));
        networks << network;

        const QString address = configuredAddress(hosts, worker);
        QVERIFY(!address.isEmpty());
        const QString addresses = hosts.runOn(worker, "ip -o -4 addr show scope global");
        // The space before and the slash after the address make it match as a whole, not as a
        // piece of a longer one.
        QVERIFY2(addresses.contains(" " + address + "/"), qPrintable(worker + ": " + addresses));
        // With -o, ip prints one line for each address, so one line break means exactly one
        // address.
        QCOMPARE(addresses.count('\n'), 1);

        // The worker's home is its own, inside the hosts' folder.
        const QString mark = "made-on-" + worker;
        QCOMPARE(hosts.runOn(worker, "touch ~/" + mark + " && echo done"), QString("done\n"));
        // "worker" has 6 letters, so mid(6) of "worker2" is "2" and the home is looked for under
        // w2.
        QVERIFY(QFileInfo::exists(hosts.folder() + "/w" + worker.mid(6) + "/home/" + mark));
        QVERIFY(!QFileInfo::exists(QDir::home().filePath(mark)));
    }
}

void TestWorkerHosts::workersRunTheSharedHandBrake()
{
    WorkerHosts hosts(2);
    SKIP_OR_REQUIRE(hosts);
    const QString here = firstLine(run("HandBrakeCLI", {"--version"}).output);
    // Without this check a HandBrakeCLI missing both here and on the workers would compare as
    // equal empty lines.
    QVERIFY2(here.startsWith("HandBrake "), qPrintable(here));
    for (const QString &worker : hosts.names())
        QCOMPARE(firstLine(hosts.runOn(worker, "HandBrakeCLI --version 2>/dev/null")), here);
}

void TestWorkerHosts::loginsAreCounted()
{
    WorkerHosts hosts(2);
    SKIP_OR_REQUIRE(hosts);
    // The count is expected to be above zero before the first command of this test, so the later
    // checks use differences.
    const int before = hosts.logins("worker1");
    const int otherBefore = hosts.logins("worker2");
    QVERIFY(before >= 1);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(hosts.runOn("worker1", "echo answered"), QString("answered\n"));
    QCOMPARE(hosts.logins("worker1"), before + 2);
    // Three sessions over one shared connection: one login.
    QTemporaryDir sockets;
    QVERIFY(sockets.isValid());
    // ControlMaster=auto lets the first call open the connection and the next ones join it through
    // the socket; ControlPersist keeps it open between calls. %C is a hash, which keeps the
    // socket's path short enough for the system's limit.
    const auto sharedSsh = [&](const QStringList &arguments) {
        return run(hosts.binFolder() + "/ssh",
                   QStringList{"-o", "BatchMode=yes", "-o", "ControlMaster=auto", "-o",
                               "ControlPersist=60", "-o", "ControlPath=" + sockets.filePath("%C")} +
                       arguments);
    };
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sharedSsh({"worker1", "echo shared"}).output, QString("shared\n"));
    // Ends the connection that would otherwise linger for up to 60 idle seconds. Status 0 also
    // shows that there was a shared one to end.
    QCOMPARE(sharedSsh({"-O", "exit", "worker1"}).exitCode, 0);
    // Two separate logins and one shared: a count of 1 at first becomes 3 and then 4.
    QCOMPARE(hosts.logins("worker1"), before + 3);
    QCOMPARE(hosts.logins("worker2"), otherBefore);
    QCOMPARE(hosts.logins("nosuchworker"), -1);
}

void TestWorkerHosts::sshFailsWithoutAsking_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // BatchMode makes ssh fail where it would ask for a password or a confirmation; the timeout
    // bounds a host that stays silent. Status 255 in the rows is ssh's own failure, other values
    // come from the remote command.
    const QStringList batch{"-o", "BatchMode=yes", "-o", "ConnectTimeout=5"};
    QTest::newRow("nothing answers") << "unreachable" << batch << 255 << "connect to host";
    QTest::newRow("unknown host key")
        << "strangerhost" << batch << 255 << "Host key verification failed";
    // The same host lets the login in once its key is not checked, so the row before fails because
    // of the key and not because the host is down.
    QTest::newRow("the stranger is alive")
        << "strangerhost"
        << batch +
               QStringList{"-o", "StrictHostKeyChecking=no", "-o", "UserKnownHostsFile=/dev/null"}
        << 0 << QString();
}

void TestWorkerHosts::sshFailsWithoutAsking()
{
    QFETCH(QString, host);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    WorkerHosts hosts(1);
    SKIP_OR_REQUIRE(hosts);
    // Read before the login, because ssh can add a newly accepted key to its known hosts. The last
    // row sends such a key to /dev/null, so the file must stay the same for every row.
    const QString knownHosts = readFile(hosts.folder() + "/known_hosts");
    const Outcome outcome = run(hosts.binFolder() + "/ssh", options + QStringList{host, "true"});
    QVERIFY2(outcome.exitCode == exitCode, qPrintable(outcome.errors));
    if (!message.isEmpty())
        QVERIFY2(outcome.errors.contains(message), qPrintable(outcome.errors));
    QCOMPARE(readFile(hosts.folder() + "/known_hosts"), knownHosts);
}

void TestWorkerHosts::privateTmp_data()
{
    QTest::addColumn<bool>("privateTmp");
    QTest::addColumn<QString>("expected");
    QTest::newRow("own /tmp") << true << "unseen";
    QTest::newRow("shared /tmp") << false << "seen";
}

void TestWorkerHosts::privateTmp()
{
    QFETCH(bool, privateTmp);
    QFETCH(QString, expected);

    // Lies directly under /tmp, the folder that the worker looks into; the file exists only once
    // open() has made it.
    QTemporaryFile file("/tmp/reelbatcher-workerhosts-XXXXXX");
    QVERIFY(file.open());
    WorkerHosts hosts(1, privateTmp);
    SKIP_OR_REQUIRE(hosts);
    const QString answer =
        hosts.runOn("worker1", "test -e '" + file.fileName() + "' && echo seen || echo unseen");
    // Compared as a whole, since "unseen" contains "seen"; a failed login gives an empty answer
    // that matches neither.
    QCOMPARE(answer.trimmed(), expected);
    QCOMPARE(hosts.runOn("worker1", "touch /tmp/probe && echo writable").trimmed(),
             QString("writable"));
}

void TestWorkerHosts::stopEndsEverything()
{
    // Held by pointer so that the destructor can run in the middle of the test and its effects be
    // checked afterwards.
    auto hosts = std::make_unique<WorkerHosts>(2);
    SKIP_OR_REQUIRE(*hosts);
    // Everything needed later is read now, because the folder is gone after the reset.
    const QString folder = hosts->folder();
    const QStringList namespaces = hosts->networkNamespaces();
    const QStringList links = readFile(folder + "/links").split('\n', Qt::SkipEmptyParts);
    QCOMPARE(namespaces.size(), hosts->isolated() ? 2 : 0);
    QCOMPARE(links.size(), namespaces.size());
    // Shows that the search finds a running sshd; otherwise the empty result after the reset would
    // prove nothing.
    QVERIFY(!Processes::livingProcessesMentioning(folder + "/w1/sshd_config").isEmpty());
    // With all three streams redirected the ssh session can end while sleep runs on, and $! is its
    // process number.
    const QString leftBehind =
        hosts->runOn("worker1", "sleep 3000 </dev/null >/dev/null 2>&1 & echo $!").trimmed();
    bool isNumber = false;
    const qint64 sleeper = leftBehind.toLongLong(&isNumber);
    QVERIFY2(isNumber, qPrintable(leftBehind));
    QVERIFY(Processes::isAlive(sleeper));

    hosts.reset();

    QCOMPARE(Processes::livingProcessesMentioning(folder), QStringList());
    // Checked by number, since the command line of sleep does not mention the folder.
    QVERIFY(!Processes::isAlive(sleeper));
    QVERIFY(!QFileInfo::exists(folder));
    if (!namespaces.isEmpty()) {
        const QString namespacesLeft = run("ip", {"netns", "list"}).output;
        const QString linksLeft = run("ip", {"-o", "link", "show"}).output;
        for (const QString &name : namespaces)
            QVERIFY2(!namespacesLeft.contains(name), qPrintable(namespacesLeft));
        // ip shows a paired link as "name@peer", so the "@" marks the end of the name.
        for (const QString &link : links)
            QVERIFY2(!linksLeft.contains(link + "@"), qPrintable(linksLeft));
    }
    // Stopping again is harmless.
    QCOMPARE(run(WorkerHosts::scriptPath(), {"stop", folder}).exitCode, 0);
}

void TestWorkerHosts::dropEndsOneWorker()
{
    WorkerHosts hosts(2);
    SKIP_OR_REQUIRE(hosts);
    const QString started =
        hosts.runOn("worker1", "sleep 3000 </dev/null >/dev/null 2>&1 & echo $!").trimmed();
    bool isNumber = false;
    const qint64 sleeper = started.toLongLong(&isNumber);
    QVERIFY2(isNumber, qPrintable(started));
    // Without namespaces workerRunning() has nothing to search and returns an empty name.
    if (hosts.isolated())
        QCOMPARE(hosts.workerRunning(sleeper), QString("worker1"));
    QCOMPARE(hosts.workerRunning(QCoreApplication::applicationPid()), QString());

    QVERIFY(hosts.drop("worker1"));

    // What ran there is gone, and so is its sshd; the other worker goes on as before.
    QVERIFY(!Processes::isAlive(sleeper));
    QCOMPARE(Processes::livingProcessesMentioning(hosts.folder() + "/w1/sshd_config"),
             QStringList());
    // runOn() passes on standard output only, so a refused connection shows as empty text.
    QCOMPARE(hosts.runOn("worker1", "echo answered"), QString());
    QCOMPARE(hosts.runOn("worker2", "echo answered"), QString("answered\n"));
    QVERIFY(!hosts.drop("worker1"));
    QVERIFY(!hosts.drop("nosuchworker"));
}

void TestWorkerHosts::failedStartLeavesNothing()
{
    // An sshd that refuses to start makes start fail after the keys and namespaces exist.
    QTemporaryDir fakes;
    QVERIFY(fakes.isValid());
    QFile fakeSshd(fakes.filePath("sshd"));
    QVERIFY(fakeSshd.open(QIODevice::WriteOnly));
    fakeSshd.write("#!/bin/sh\necho 'sshd refuses to start' >&2\nexit 1\n");
    fakeSshd.close();
    QVERIFY(fakeSshd.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Put first on PATH, so the fake is found before the real sshd.
    environment.insert("PATH", fakes.path() + ":" + environment.value("PATH"));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess script;
    script.setProcessEnvironment(environment);
    script.start(WorkerHosts::scriptPath(), {"start", folder.path(), "2"});
    QVERIFY(script.waitForStarted());
    // Must be read while the script runs, as processId() is 0 afterwards. For process 4321 the
    // checks below look for "rbw4321n" and "rbw4321h".
    const QString prefix = "rbw" + QString::number(script.processId());
    QVERIFY(script.waitForFinished(hangGuardMs));
    const QString errors = QString::fromUtf8(script.readAllStandardError());
    if (script.exitCode() == 77)
        QSKIP(qPrintable(errors.trimmed()));
    QVERIFY2(script.exitCode() != 0, qPrintable(errors));
    // Proves that the start got as far as sshd; an earlier failure would have had less to clean
    // up.
    QVERIFY2(errors.contains("sshd refuses to start"), qPrintable(errors));

    // The folder belongs to the test and stays; only its content, hidden files included, must be
    // gone.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(Processes::livingProcessesMentioning(folder.path()), QStringList());
    // Where ip is missing or fails, there is nothing to look through and both checks are left out.
    if (run("ip", {"netns", "list"}).exitCode == 0) {
        QVERIFY(!run("ip", {"netns", "list"}).output.contains(prefix + "n"));
        QVERIFY(!run("ip", {"-o", "link", "show"}).output.contains(prefix + "h"));
    }
}

QTEST_GUILESS_MAIN(TestWorkerHosts)
#include "tst_workerhosts.moc"
