#include "core/fileentry.h"
#include "handover/instancehandover.h"
#include "intake/intakecontroller.h"
#include "intake/videofiletypes.h"
#include "intakefakes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestInstanceHandover : public QObject
{
    Q_OBJECT

private slots:
    void absolutePaths();
    void secondStartHandsOver_data();
    void secondStartHandsOver();
    void handedOverPathsReachTheList();
    void leftoverSocketIsReplaced();
    void socketIsPrivate();

private:
    // Runs the helper as a later start in a working folder; gives what it printed.
    static void runSecondStart(const QString &socket, const QStringList &paths,
                               const QString &workingFolder, QString &printed);
};

void TestInstanceHandover::runSecondStart(const QString &socket, const QStringList &paths,
                                          const QString &workingFolder, QString &printed)
{
    QProcess second;
    second.setWorkingDirectory(workingFolder);
    second.start(qEnvironmentVariable("HANDOVERHELPER"), QStringList{socket} + paths);
    // The test's own event loop keeps running, so the first instance can take the message.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    printed = QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed();
}

void TestInstanceHandover::absolutePaths()
{
    const QStringList given{"clip.avi", "/home/ann/Videos/Trip", "../up/x.mp4", "./a b.mov", ""};
    const QStringList expected{"/work/in/clip.avi", "/home/ann/Videos/Trip", "/work/up/x.mp4",
                               "/work/in/a b.mov"};
    QCOMPARE(InstanceHandover::absolutePaths(given, "/work/in"), expected);
}

void TestInstanceHandover::secondStartHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("received"); // relative to the second start's folder

    QTest::newRow("paths") << QStringList{"clip.avi", "Trip", "odd\\name ~x.mp4"}
                           << QStringList{"clip.avi", "Trip", "odd\\name ~x.mp4"};
    QTest::newRow("no paths raises the window") << QStringList{} << QStringList{};
}

void TestInstanceHandover::secondStartHandsOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, received);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString socket = dir.filePath("s");
    InstanceHandover first(socket);
    QSignalSpy paths(&first, &InstanceHandover::pathsHandedOver);
    QSignalSpy activation(&first, &InstanceHandover::activationRequested);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);

    QString printed;
    runSecondStart(socket, arguments, dir.path(), printed);
    QCOMPARE(printed, "handed over");
    QTRY_COMPARE(activation.count(), 1);
    if (received.isEmpty()) {
        QCOMPARE(paths.count(), 0);
    } else {
        QCOMPARE(paths.count(), 1);
        QStringList expected;
        for (const QString &path : received)
            expected += dir.filePath(path);
        QCOMPARE(paths.first().first().toStringList(), expected);
    }
}

void TestInstanceHandover::handedOverPathsReachTheList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        QFile clip(dir.filePath("clip.avi"));
        QVERIFY(clip.open(QIODevice::WriteOnly));
    }
    const FileTypes1 types;
    App app;
    FakeWindow window(app);
    FakeDialogs dialogs;
    IntakeController controller(app, types, dialogs, window);
    InstanceHandover first(dir.filePath("s"));
    connect(&first, &InstanceHandover::pathsHandedOver, &controller,
            &IntakeController::openDocuments);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);

    QString printed;
    runSecondStart(dir.filePath("s"), {"clip.avi", "gone.mp4"}, dir.path(), printed);
    QCOMPARE(printed, "handed over");
    QTRY_COMPARE(app.theFiles.size(), 1);
    QCOMPARE(FileEntry::parse(app.theFiles.first()).displayPath, dir.filePath("clip.avi"));
    QCOMPARE(window.log, QStringList{"ShowFileList S"});
    QCOMPARE(window.messages.size(), 1);
    QVERIFY(window.messages.first().contains(dir.filePath("gone.mp4")));
}

void TestInstanceHandover::leftoverSocketIsReplaced()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString socket = dir.filePath("s");
    {
        QFile leftover(socket);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    // Nobody answers there, so the first start takes the place of the file.
    InstanceHandover first(socket);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);
    QSignalSpy paths(&first, &InstanceHandover::pathsHandedOver);
    InstanceHandover second(socket);
    QCOMPARE(second.start({"/in/a.mp4"}), InstanceHandover::Role::HandedOver);
    QTRY_COMPARE(paths.count(), 1);
    QCOMPARE(paths.first().first().toStringList(), QStringList{"/in/a.mp4"});
}

void TestInstanceHandover::socketIsPrivate()
{
    const QString socket = InstanceHandover::defaultSocketPath();
    const QFileInfo folder(QFileInfo(socket).path());
    QVERIFY(folder.isDir());
    QCOMPARE(folder.ownerId(), uint(::getuid()));
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    InstanceHandover first(dir.filePath("s"));
    QCOMPARE(first.start({}), InstanceHandover::Role::First);
    const QFileInfo info(dir.filePath("s"));
    QVERIFY(info.exists());
    QCOMPARE(info.permissions() &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());
}

QTEST_GUILESS_MAIN(TestInstanceHandover)
#include "tst_instancehandover.moc"
