// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover/handovermessage.h"
#include "handover/instancehandover.h"
#include "handover/socketplace.h"
#include "intake/intakecontroller.h"
#include "intake/videofiletypes.h"
#include "intakefakes.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>

#include <unistd.h>

// Starts a first instance inside this process and a later start as a separate process, the helper
// named by the HANDOVERHELPER environment variable, and checks what passes between them over a
// local socket. runSecondStart runs that helper and returns the word it printed, which tells the
// role it got; signal spies on the first instance show what arrived. The first instance is served
// by the test's event loop, so a test has to keep that loop turning while a helper or a raw socket
// waits. Tests that open a socket place it in a temporary folder of their own. Path resolving and
// the message reader are checked without any socket.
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
    void messageReader_data();
    void messageReader();
    void placeOfAnotherStartsAlone_data();
    void placeOfAnotherStartsAlone();
    void oversizedMessageIsRefused();
    void silentConnectionIsDropped();
    void tooManyConnectionsAreClosed();
    void busyProgramLeavesTheSecondStartAlone();
    void handOverWaitsForTheAnswer();
    void programWaitsTheDefaultForTheAnswer();

private:
    // Runs the helper as a later start in a working folder; gives what it printed. The later
    // start waits as long as the program's does for the answer, unless told otherwise.
    static void runSecondStart(const QString &socket, const QStringList &paths,
                               const QString &workingFolder, QString &printed,
                               std::optional<int> answerWaitMs = std::nullopt);
};

namespace {

// The cases whose later start waits out its wait for an answer give it a short one.
constexpr int shortAnswerWaitMs = 300;

} // namespace

// The output comes back through a reference because QCOMPARE and QTRY_COMPARE leave the function
// with a plain return when they fail, which needs a void function. Such a failure ends only this
// function and the calling test runs on, but printed is then still empty and the caller's own
// comparison fails too.
void TestInstanceHandover::runSecondStart(const QString &socket, const QStringList &paths,
                                          const QString &workingFolder, QString &printed,
                                          std::optional<int> answerWaitMs)
{
    QStringList arguments{socket};
    // The option has to stand before the socket, since the helper looks for it only as its first
    // argument. Without it the helper keeps the default wait from Limits.
    if (answerWaitMs)
        arguments = QStringList{"--answer-wait", QString::number(*answerWaitMs)} + arguments;
    QProcess second;
    second.setWorkingDirectory(workingFolder);
    // The helper resolves relative paths against its current folder, which is the working folder
    // set above, so "clip.avi" is handed over as that folder's clip.avi.
    second.start(qEnvironmentVariable("HANDOVERHELPER"), arguments + paths);
    // The test's own event loop keeps running, so the first instance can take the message.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 30000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    // The helper ends with 0 in each of its three roles, so the exit code does not tell them apart
    // and the printed word has to. A 2 would mean that no socket was given.
    QCOMPARE(second.exitCode(), 0);
    // Trimming takes off the line end that puts adds, so callers can compare with the bare word.
    printed = QString::fromLocal8Bit(second.readAllStandardOutput()).trimmed();
}

void TestInstanceHandover::absolutePaths()
{
    // Against /work/in, "../up/x.mp4" climbs one folder to /work/up/x.mp4 and "./a b.mov" loses
    // its dot, while the path that is already absolute stays as given. The empty argument is
    // dropped, so five arguments give four paths.
    const QStringList given{"clip.avi", "/home/ann/Videos/Trip", "../up/x.mp4", "./a b.mov", ""};
    const QStringList expected{"/work/in/clip.avi", "/home/ann/Videos/Trip", "/work/up/x.mp4",
                               "/work/in/a b.mov"};
    QCOMPARE(InstanceHandover::absolutePaths(given, "/work/in"), expected);
}

void TestInstanceHandover::secondStartHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("received"); // relative to the second start's folder

    // The third name holds a backslash, a blank and a tilde, which have to cross the socket
    // unchanged.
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
    // Nobody listens on the fresh path yet, so this start becomes the first and holds the socket
    // for the helper below.
    QCOMPARE(first.start({}), InstanceHandover::Role::First);

    QString printed;
    runSecondStart(socket, arguments, dir.path(), printed);
    QCOMPARE(printed, "handed over");
    // One activation is expected for both rows: a later start without paths still asks for the
    // window.
    QTRY_COMPARE(activation.count(), 1);
    if (received.isEmpty()) {
        // An empty handover must not give the paths signal with an empty list; it gives none.
        QCOMPARE(paths.count(), 0);
    } else {
        // This is not waited for: once the activation has been seen, the paths must have been
        // given as well, and in one signal for the whole list.
        QCOMPARE(paths.count(), 1);
        QStringList expected;
        for (const QString &path : received)
            expected += dir.filePath(path);
        // The first call of first picks the signal's first emission, the second its first
        // argument.
        QCOMPARE(paths.first().first().toStringList(), expected);
    }
}

void TestInstanceHandover::handedOverPathsReachTheList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    {
        // The file only has to exist under a video name; its being empty does not keep it off the
        // list.
        QFile clip(dir.filePath("clip.avi"));
        QVERIFY(clip.open(QIODevice::WriteOnly));
    }
    const FileTypes1 types;
    App app;
    FakeWindow window(app);
    FakeDialogs dialogs;
    IntakeController controller(app, types, dialogs, window);
    InstanceHandover first(dir.filePath("s"));
    // This is the whole way of a path: the helper sends it, the first instance gives it out as a
    // signal, and the controller puts it into app.theFiles.
    connect(&first, &InstanceHandover::pathsHandedOver, &controller,
            &IntakeController::openDocuments);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);

    QString printed;
    // Only clip.avi was made, so one handover shows both a path that is taken and one that is
    // refused.
    runSecondStart(dir.filePath("s"), {"clip.avi", "gone.mp4"}, dir.path(), printed);
    QCOMPARE(printed, "handed over");
    QTRY_COMPARE(app.theFiles.size(), 1);
    QCOMPARE(app.theFiles.first().sourcePath, dir.filePath("clip.avi"));
    // The whole log is compared, so the handover must cause exactly one refresh, with sorting, and
    // no other logged call to the window.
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
        // A plain empty file stands where the socket should be. Connecting to it fails, as it
        // would to a socket whose program is gone, yet the name is in use and has to be freed
        // before listening.
        QFile leftover(socket);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    // Nobody answers there, so the first start takes the place of the file.
    InstanceHandover first(socket);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);
    QSignalSpy paths(&first, &InstanceHandover::pathsHandedOver);
    QString printed;
    runSecondStart(socket, {"a.mp4"}, dir.path(), printed);
    QCOMPARE(printed, "handed over");
    // No wait here: by the time the helper has reported "handed over" and ended, the first
    // instance must already have given out the paths.
    QCOMPARE(paths.count(), 1);
    QCOMPARE(paths.first().first().toStringList(), QStringList{dir.filePath("a.mp4")});
}

void TestInstanceHandover::socketIsPrivate()
{
    const QString socket = InstanceHandover::defaultSocketPath();
    const QFileInfo folder(QFileInfo(socket).path());
    QVERIFY(folder.isDir());
    QCOMPARE(folder.ownerId(), uint(::getuid()));
    // The mask keeps just the six group and other bits, so the owner's rights do not matter: a
    // folder with mode 0700 leaves nothing, one with 0750 would leave two bits and fail.
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                     QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    InstanceHandover first(dir.filePath("s"));
    QCOMPARE(first.start({}), InstanceHandover::Role::First);
    const QFileInfo info(dir.filePath("s"));
    QVERIFY(info.exists());
    // The execute bits are not looked at here. On Linux it is the write permission that lets an
    // account connect to a socket, so that bit has to be off for group and others.
    QCOMPARE(info.permissions() &
                 (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
             QFile::Permissions());
}

void TestInstanceHandover::messageReader_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("pieceSize"); // 0: the message whole
    QTest::addColumn<HandoverMessageReader::State>("state");
    QTest::addColumn<QStringList>("paths");
    // This limit is the reader's own. The messages are encoded under a limit of 1000, so the last
    // row can build one that is valid for the sender and too large for a reader that takes 10.
    QTest::addColumn<qint64>("limit");

    const QStringList paths{"/in/a.mp4", QStringLiteral("/in/zoë ~\\x.mkv"), "/in/b"};
    // The "ë" takes more than one byte, so the row that feeds single bytes also cuts inside a
    // character.
    const QByteArray message = HandoverMessage::encode(paths, 1000);
    QTest::newRow("whole") << message << 0 << HandoverMessageReader::State::Complete << paths
                           << qint64(1000);
    QTest::newRow("a byte at a time")
        << message << 1 << HandoverMessageReader::State::Complete << paths << qint64(1000);
    QTest::newRow("no paths") << HandoverMessage::encode({}, 1000) << 0
                              << HandoverMessageReader::State::Complete << QStringList{}
                              << qint64(1000);
    // The length 3 is given because a QByteArray built from the literal alone would stop at the
    // first NUL and be empty. With pieces of 5 bytes the surplus may share a piece with the
    // message's end or come after it.
    QTest::newRow("bytes after the message ignored")
        << message + QByteArray("\0\0\0", 3) << 5 << HandoverMessageReader::State::Complete << paths
        << qint64(1000);
    // The header announces a body that never comes. That is no error, only a message still under
    // way, and no paths are given for it.
    QTest::newRow("header only") << message.left(HandoverMessage::headerSize) << 0
                                 << HandoverMessageReader::State::Incomplete << QStringList{}
                                 << qint64(1000);
    QByteArray otherMagic = message;
    // Writing here detaches this copy from message, so the rows above keep the unchanged bytes.
    otherMagic[0] = 'X';
    QTest::newRow("another program's message")
        << otherMagic << 0 << HandoverMessageReader::State::Refused << QStringList{}
        << qint64(1000);
    // The limit refuses at the header, before any of the body is read.
    QTest::newRow("over the limit")
        << HandoverMessage::encode(paths, 1000).left(12) << 3
        << HandoverMessageReader::State::Refused << QStringList{} << qint64(10);
}

void TestInstanceHandover::messageReader()
{
    QFETCH(QByteArray, message);
    QFETCH(int, pieceSize);
    QFETCH(HandoverMessageReader::State, state);
    QFETCH(QStringList, paths);
    QFETCH(qint64, limit);

    HandoverMessageReader reader(limit);
    // A piece size of 0 makes the step the message's full length, so the loop below runs once. An
    // empty message would give a step of 0, but the loop would then not be entered at all.
    const qsizetype step = pieceSize > 0 ? pieceSize : message.size();
    // The loop does not stop once the reader is Complete or Refused, so further bytes must leave
    // that state and the paths as they are. mid cuts the last piece short where the length is no
    // multiple of the step.
    for (qsizetype at = 0; at < message.size(); at += step)
        reader.feed(message.mid(at, step));
    QCOMPARE(reader.state(), state);
    // Paths are expected only with Complete; in the other states the list has to be empty.
    QCOMPARE(reader.paths(), paths);
}

void TestInstanceHandover::placeOfAnotherStartsAlone_data()
{
    QTest::addColumn<QString>("place");

    QTest::newRow("folder others may write in") << "others write";
    QTest::newRow("folder the group may write in") << "group writes";
    QTest::newRow("folder is a link") << "link";
    QTest::newRow("folder of another account") << "other owner";
}

void TestInstanceHandover::placeOfAnotherStartsAlone()
{
    QFETCH(QString, place);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.filePath("place");
    QVERIFY(QDir().mkpath(folder));
    if (place == "other owner") {
        // Only root can give a folder away.
        if (::getuid() != 0)
            QSKIP("giving the folder to another account needs root");
        // The test runs as root here, with id 0, so any other id makes the folder belong to
        // someone else. Its permissions are left as they were, which leaves the owner as the only
        // fault.
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    } else if (place == "link") {
        // The folder behind the link keeps its good owner and rights, so only the link itself can
        // be the reason for refusing.
        QVERIFY(QFile::link(folder, dir.filePath("link")));
        folder = dir.filePath("link");
    } else {
        // The owner's rights are complete in both cases, and only the added group or other bits
        // differ. They are set on the existing folder because the umask could strip them if they
        // were asked for at creation.
        const QFile::Permissions writable =
            place == "others write" ? QFile::WriteOther | QFile::ExeOther | QFile::ReadOther
                                    : QFile::WriteGroup | QFile::ExeGroup | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | writable));
    }
    // Someone listens there first, as a stranger who made the place would.
    const QString socket = folder + "/s";
    // With a live listener a connection would succeed, so Alone can only come from the check of
    // the place and not from a failed connect.
    QLocalServer squatter;
    QVERIFY(squatter.listen(socket));
    QSignalSpy connections(&squatter, &QLocalServer::newConnection);

    InstanceHandover start(socket);
    QCOMPARE(start.start({"/in/a.mp4"}), InstanceHandover::Role::Alone);
    // The reason has to name the folder as it was given, which in the link case is the link and
    // not its target.
    QVERIFY(start.aloneReason().contains(folder));
    // This asks about the real folder in each row. Behind the link it is in order, so no problem
    // is found there; in the other rows the same folder is the one at fault.
    QCOMPARE(SocketPlace::problem(dir.filePath("place/s")).isEmpty(), place == "link");

    // A later start does not hand over either.
    QString printed;
    runSecondStart(socket, {"clip.avi"}, dir.path(), printed);
    QCOMPARE(printed, "alone");
    // Neither start may even connect: the place is judged before a stranger could learn a path.
    QCOMPARE(connections.count(), 0);
}

void TestInstanceHandover::oversizedMessageIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString socket = dir.filePath("s");
    InstanceHandover first(socket);
    QSignalSpy paths(&first, &InstanceHandover::pathsHandedOver);
    QSignalSpy activation(&first, &InstanceHandover::activationRequested);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);

    // 100 MB are announced: the connection is closed at the header, before they are read.
    QProcess flood;
    // The helper announces 100 * 1024 * 1024 = 104857600 bytes and sends them in pieces of 1 MB
    // until the connection goes. It ends with 0 for both "taken" and "refused", and with 3 if it
    // never got connected.
    flood.start(qEnvironmentVariable("HANDOVERHELPER"), {"--flood", socket, "100"});
    QTRY_COMPARE_WITH_TIMEOUT(flood.state(), QProcess::NotRunning, 60000);
    QCOMPARE(flood.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(flood.readAllStandardOutput()).trimmed(), "refused");
    QCOMPARE(activation.count(), 0);

    // The running program still takes a later start's paths.
    QString printed;
    runSecondStart(socket, {"clip.avi"}, dir.path(), printed);
    QCOMPARE(printed, "handed over");
    // The spy has watched since before the flood, so a count of 1 also shows that the refused
    // message gave no paths.
    QTRY_COMPARE(paths.count(), 1);
    QCOMPARE(paths.first().first().toStringList(), QStringList{dir.filePath("clip.avi")});
}

void TestInstanceHandover::silentConnectionIsDropped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    InstanceHandover::Limits limits;
    // The limit is kept short because the test has to wait it out.
    limits.connectionTimeMs = 200;
    InstanceHandover first(dir.filePath("s"), limits);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);

    QLocalSocket silent;
    QLocalSocket halfway;
    // One socket never sends a byte and the other stops in mid-message, so the time limit has to
    // cover a message that has begun as well.
    for (QLocalSocket *socket : {&silent, &halfway}) {
        socket->connectToServer(dir.filePath("s"));
        QVERIFY(socket->waitForConnected(30000));
    }
    // The last 3 bytes are missing, so the reader stays Incomplete however long it waits.
    halfway.write(HandoverMessage::encode({"/in/a.mp4"}, 1000).chopped(3));
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(halfway.state(), QLocalSocket::UnconnectedState, 60000);
}

void TestInstanceHandover::tooManyConnectionsAreClosed()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    InstanceHandover::Limits limits;
    limits.maxConnections = 2;
    // Ten minutes is far beyond the waits below, so a connection that closes during the test is
    // closed for the count and not for its age.
    limits.connectionTimeMs = 600000;
    InstanceHandover first(dir.filePath("s"), limits);
    QSignalSpy activation(&first, &InstanceHandover::activationRequested);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);

    std::array<QLocalSocket, 3> sockets;
    // All three connects succeed, the third too: on Unix the system completes them for a listening
    // socket before the program accepts. The first instance gets its turn, and can close the
    // surplus one, only when the event loop runs in the wait below.
    for (QLocalSocket &socket : sockets) {
        socket.connectToServer(dir.filePath("s"));
        QVERIFY(socket.waitForConnected(30000));
    }
    QTRY_COMPARE_WITH_TIMEOUT(sockets[2].state(), QLocalSocket::UnconnectedState, 60000);
    QCOMPARE(sockets[0].state(), QLocalSocket::ConnectedState);
    // The earlier connections must survive; it is the newcomer over the limit that is closed.
    QCOMPARE(sockets[1].state(), QLocalSocket::ConnectedState);

    // Once one of them is done, a later start is taken again.
    sockets[0].write(HandoverMessage::encode({}, 1000));
    QTRY_COMPARE_WITH_TIMEOUT(activation.count(), 1, 60000);
    QString printed;
    // The second socket still holds one of the two places, so this start can only have got the one
    // that was freed.
    runSecondStart(dir.filePath("s"), {}, dir.path(), printed);
    QCOMPARE(printed, "handed over");
    QTRY_COMPARE(activation.count(), 2);
}

void TestInstanceHandover::busyProgramLeavesTheSecondStartAlone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    InstanceHandover::Limits limits;
    limits.maxConnections = 2;
    limits.connectionTimeMs = 600000;
    InstanceHandover first(dir.filePath("s"), limits);
    QSignalSpy paths(&first, &InstanceHandover::pathsHandedOver);
    QCOMPARE(first.start({}), InstanceHandover::Role::First);
    // These two fill the limit of 2 and send nothing, and at ten minutes each they keep their
    // places for the whole test.
    std::array<QLocalSocket, 2> held;
    for (QLocalSocket &socket : held) {
        socket.connectToServer(dir.filePath("s"));
        QVERIFY(socket.waitForConnected(30000));
    }

    // The running program takes no more connections: the later start's paths never reach it,
    // so it does not claim to have handed them over, once its wait is over.
    QString printed;
    runSecondStart(dir.filePath("s"), {"clip.avi"}, dir.path(), printed, shortAnswerWaitMs);
    QCOMPARE(printed, "alone");
    QCOMPARE(paths.count(), 0);
}

void TestInstanceHandover::handOverWaitsForTheAnswer()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Something listens and reads the whole message, but never answers.
    QLocalServer mute;
    // Gives other accounts no access to the socket, as with the socket a first instance makes.
    mute.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY(mute.listen(dir.filePath("s")));
    QByteArray received;
    // Both lambdas run from the event loop that runSecondStart keeps turning. The accepted socket
    // is a child of the server and is freed with it.
    connect(&mute, &QLocalServer::newConnection, this, [&mute, &received] {
        QLocalSocket *socket = mute.nextPendingConnection();
        connect(socket, &QLocalSocket::readyRead, socket,
                [socket, &received] { received += socket->readAll(); });
    });

    QString printed;
    runSecondStart(dir.filePath("s"), {"clip.avi"}, dir.path(), printed, shortAnswerWaitMs);
    QCOMPARE(printed, "alone");
    // The header arriving shows that the helper did connect and send, so its "alone" comes from
    // the missing answer. The expected header is built from the absolute path, as the announced
    // size depends on it.
    QCOMPARE(received.left(HandoverMessage::headerSize),
             HandoverMessage::encode({dir.filePath("clip.avi")}, 1000)
                 .left(HandoverMessage::headerSize));
}

void TestInstanceHandover::programWaitsTheDefaultForTheAnswer()
{
    // The other tests take the default or replace it without looking at its value, so a change to
    // it would show up only here.
    QCOMPARE(InstanceHandover::Limits().answerWaitMs, 3000);
}

// The guiless main makes a QCoreApplication, which is enough for sockets, processes and the fake
// window and needs no display.
QTEST_GUILESS_MAIN(TestInstanceHandover)
#include "tst_instancehandover.moc"
