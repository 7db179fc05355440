// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/updatefetch.h"
#include "startup/updatecheck.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Long enough for the TLS handshake with a server on this computer.
constexpr int shortLimitMs = 1000;

// A one-file HTTPS server on 127.0.0.1 that answers every request with the same status and body,
// optionally only after a delay.
class VersionServer : public QObject
{
public:
    // The TLS settings go in before listen(), so the first handshake already presents the chosen
    // certificate. The status, body and delay stay the same for the life of the server.
    VersionServer(const QSslConfiguration &tls, const QByteArray &answerStatus,
                  const QByteArray &answerBody, int answerDelayMs)
        : status(answerStatus)
        , body(answerBody)
        , delayMs(answerDelayMs)
    {
        server.setSslConfiguration(tls);
        // A connection is taken out of the queue once, and nextPendingConnection() returns null
        // when the queue is empty, which ends the loop. One signal can thus serve several waiting
        // clients.
        connect(&server, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection())
                serve(socket);
        });
    }

    // Port 0 lets the system pick a free port, so parallel test runs do not collide. port()
    // therefore has a useful value only after listen() has succeeded.
    bool listen() { return server.listen(QHostAddress::LocalHost, 0); }
    quint16 port() const { return server.serverPort(); }

private:
    // Collects the request until its header is complete, then has answer() reply after the delay.
    // What the client asked for is not looked at.
    void serve(QTcpSocket *socket)
    {
        // Without this, a served socket would stay alive as a child of the server until the server
        // itself goes.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The request may arrive in several pieces, so the text read so far must outlive one call
        // of the handler. The handler's copy of the pointer keeps it until the socket is deleted.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            // An empty line ends an HTTP header. The socket is also the timer's context: if the
            // client gives up during the delay, the socket is deleted and the timer no longer
            // calls answer() on it.
            if (request->contains("\r\n\r\n"))
                QTimer::singleShot(delayMs, socket, [this, socket] { answer(socket); });
        });
    }

    void answer(QTcpSocket *socket)
    {
        // The length is taken from the body, so the client can tell a whole answer from one cut
        // short. "document.write('v3.7');\n" is announced as 24 bytes, the empty body as 0.
        socket->write("HTTP/1.1 " + status +
                      "\r\nContent-Type: text/javascript\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes after the pending bytes are written, so even a body of 8 MB is not cut off here.
        // The disconnect then leads to the deletion set up in serve().
        socket->disconnectFromHost();
    }

    QSslServer server;
    // Code and reason phrase together, as in "404 Not Found"; answer() puts them straight after
    // the protocol version.
    QByteArray status;
    QByteArray body;
    // Counted from the end of the request's header, not from the connection, so the handshake is
    // not part of it.
    int delayMs;
};

} // namespace

// Runs the update check against a local HTTPS server whose certificates are made afresh with the
// openssl tool. initTestCase() fills the folder with keys and certificates, and the later tests
// only pick from them.
class TestUpdateFetch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offerOverHttps_data();
    void offerOverHttps();
    void authorityTrustedByTheSystem();
    void fetchGivesTheServerFiveSeconds();

private:
    bool openssl(const QStringList &arguments);
    QSslConfiguration serverTls(const QString &certificateFile) const;

    QTemporaryDir folder;
};

// Runs the tool inside the test's folder, so bare file names in the arguments land there. A
// failure prints the tool's own output, since the caller's QVERIFY would show only "false".
bool TestUpdateFetch::openssl(const QStringList &arguments)
{
    QProcess tool;
    tool.setWorkingDirectory(folder.path());
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start("openssl", arguments);
    // waitForFinished() also returns false when the tool could not be started, so a computer
    // without openssl ends up here too.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        qWarning() << "openssl" << arguments << tool.readAll();
        return false;
    }
    return true;
}

// Two authorities: the test trusts the first; the second stands for anyone else. The server's
// key gets a certificate from each, both naming 127.0.0.1.
void TestUpdateFetch::initTestCase()
{
    // A failure in this function keeps the other tests from running, so they can rely on the files
    // made here.
    QVERIFY(folder.isValid());
    // "-nodes" leaves the keys without a passphrase: openssl does not stop to ask for one, and
    // serverTls() can load the server's key without one.
    const QStringList ecKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    for (const QString name : {"trusted", "stranger"}) {
        // "-x509" makes a self-signed certificate instead of a request. The two extensions mark it
        // as an authority that may sign others; a strict client would otherwise refuse the chain.
        QVERIFY(openssl(QStringList{"req", "-x509"} + ecKey +
                        QStringList{"-keyout", name + "-ca.key", "-out", name + "-ca.crt", "-days",
                                    "2", "-subj", "/CN=ReelBatcher test " + name, "-addext",
                                    "basicConstraints=critical,CA:TRUE", "-addext",
                                    "keyUsage=critical,keyCertSign,cRLSign"}));
    }
    // One key and one request serve both authorities, so the two server certificates differ in
    // their signer but fit the same server.key.
    QVERIFY(openssl(
        QStringList{"req", "-new"} + ecKey +
        QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}));
    QFile extensions(folder.filePath("server.ext"));
    QVERIFY(extensions.open(QIODevice::WriteOnly));
    extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
                     "extendedKeyUsage=serverAuth\n");
    // Closing writes out buffered data, which openssl needs because it reads the file from another
    // process.
    extensions.close();
    for (const QString name : {"trusted", "stranger"}) {
        QVERIFY(openssl({"x509", "-req", "-in", "server.csr", "-CA", name + "-ca.crt", "-CAkey",
                         name + "-ca.key", "-CAcreateserial", "-days", "2", "-extfile",
                         "server.ext", "-out", name + "-server.crt"}));
    }
    // fromPath() gives an empty list for an unreadable file rather than an error, so the count
    // shows that the authority can really be loaded.
    QCOMPARE(QSslCertificate::fromPath(folder.filePath("trusted-ca.crt")).size(), 1);
}

// Builds the server's side of TLS from the shared key and the named certificate. If the key cannot
// be read, the result holds no certificate, and a case that expects an offer fails.
QSslConfiguration TestUpdateFetch::serverTls(const QString &certificateFile) const
{
    QFile keyFile(folder.filePath("server.key"));
    if (!keyFile.open(QIODevice::ReadOnly))
        return {};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // QSslKey does not detect the algorithm, so it must match the "ec" used when the key was made.
    tls.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec));
    tls.setLocalCertificateChain(QSslCertificate::fromPath(folder.filePath(certificateFile)));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // the server asks no certificate of clients
    return tls;
}

void TestUpdateFetch::offerOverHttps_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("trustTestAuthority");
    QTest::addColumn<QStringList>("offers");
    // The helper gives up after a short time limit instead of the program's.
    QTest::addColumn<bool>("shortLimit");

    const QByteArray ok = "200 OK";
    const QString good = "trusted-server.crt";
    QTest::newRow("3.7 is offered") << ok << QByteArray("document.write('v3.7');\n") << 0 << good
                                    << true << QStringList{"3.7"} << false;
    QTest::newRow("3.6 is not") << ok << QByteArray("document.write('v3.6');\n") << 0 << good
                                << true << QStringList{} << false;
    // Read as whole numbers, 10 would be above 6. The empty list fixes that the part after the
    // point is not compared that way.
    QTest::newRow("3.10 is below 3.6") << ok << QByteArray("document.write('v3.10');\n") << 0
                                       << good << true << QStringList{} << false;
    QTest::newRow("3.7.1 is offered whole") << ok << QByteArray("document.write('v3.7.1');\n") << 0
                                            << good << true << QStringList{"3.7.1"} << false;
    QTest::newRow("marker in other case") << ok << QByteArray("DOCUMENT.WRITE('V3.8');\n") << 0
                                          << good << true << QStringList{"3.8"} << false;
    // The ")" and ";" after the version are gone, so the text has a beginning but no proper end.
    QTest::newRow("missing end marker") << ok << QByteArray("document.write('v3.7'\n") << 0 << good
                                        << true << QStringList{} << false;
    QTest::newRow("empty body") << ok << QByteArray() << 0 << good << true << QStringList{}
                                << false;
    // The body alone would give an offer, as in the first row; the status must prevent it.
    QTest::newRow("error status") << QByteArray("404 Not Found")
                                  << QByteArray("document.write('v3.7');\n") << 0 << good << true
                                  << QStringList{} << false;
    QTest::newRow("answer within a short time limit")
        << ok << QByteArray("document.write('v3.7');\n") << 0 << good << true << QStringList{"3.7"}
        << true;
    // The server waits 1000 + 1000 = 2000 ms while the fetch is allowed 1000 ms, so a whole second
    // separates the two.
    QTest::newRow("answer after the time limit")
        << ok << QByteArray("document.write('v3.7');\n") << shortLimitMs + 1000 << good << true
        << QStringList{} << true;
    QTest::newRow("certificate from a stranger")
        << ok << QByteArray("document.write('v3.7');\n") << 0 << "stranger-server.crt" << true
        << QStringList{} << false;
    // Far more than a version file: not taken in at all, however it begins.
    QTest::newRow("answer of 8 MB")
        << ok << QByteArray("document.write('v3.7');\n") + QByteArray(8 << 20, ' ') << 0 << good
        << true << QStringList{} << false;
    // The start marker is followed by 8 << 20 = 8388608 digits before the end marker, so here the
    // version itself is too long, not the padding after it.
    QTest::newRow("version text of 8 MB")
        << ok << "document.write('v3.7" + QByteArray(8 << 20, '1') + "');\n"
        << 0 << good << true << QStringList{} << false;
    // 16 * 1024 = 16384 bytes: 24 of text and 16360 spaces. An answer of this size must still be
    // accepted.
    QTest::newRow("answer just within the limit")
        << ok << QByteArray("document.write('v3.7');\n").leftJustified(16 * 1024, ' ') << 0 << good
        << true << QStringList{"3.7"} << false;
    // The same server certificate as in the first row, but the check is not told about its
    // authority.
    QTest::newRow("test authority unknown to normal use")
        << ok << QByteArray("document.write('v3.7');\n") << 0 << good << false << QStringList{}
        << false;
}

// Starts a server for the row, points a check at it and compares everything offered by the time
// the check has finished.
void TestUpdateFetch::offerOverHttps()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(int, delayMs);
    QFETCH(QString, certificate);
    QFETCH(bool, trustTestAuthority);
    QFETCH(QStringList, offers);
    QFETCH(bool, shortLimit);

    VersionServer server(serverTls(certificate), status, body, delayMs);
    QVERIFY(server.listen());
    // The URL can be built only now, because the port is chosen in listen().
    const QUrl url = versionFileUrl("127.0.0.1:" + QString::number(server.port()));
    UpdateCheck check(UPDATE_CHECK_PROGRAM, url,
                      trustTestAuthority ? folder.filePath("trusted-ca.crt") : QString());
    if (shortLimit)
        check.setFetchTimeLimitMs(shortLimitMs);
    // Both spies must exist before the check starts, or an early signal would go unrecorded.
    QSignalSpy offered(&check, &UpdateCheck::newVersionOffered);
    QSignalSpy finished(&check, &UpdateCheck::finished);

    check.checkForUpdate();
    QCOMPARE(finished.count(), 0); // the answer comes while the event loop runs
    // The wait runs the event loop that the server also needs. Its 15 seconds leave room beyond
    // the fetch's own limit of 5, so a slow case ends by the check's limit, not the test's.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);

    // Comparing the whole list catches a missing offer, a wrong version and a version offered
    // twice.
    QStringList offeredVersions;
    for (const QList<QVariant> &arguments : std::as_const(offered))
        offeredVersions << arguments.first().toString();
    QCOMPARE(offeredVersions, offers);
}

void TestUpdateFetch::authorityTrustedByTheSystem()
{
    // In the child: the system's certificate folder is the test's store, in a mount of this
    // process only; the check trusts nothing else.
    const QString childUrl = qEnvironmentVariable("REELBATCHER_SYSTEM_STORE_URL");
    // The variable is set by the parent half below, so its presence tells which half this process
    // is to run.
    if (!childUrl.isEmpty()) {
        UpdateCheck check(UPDATE_CHECK_PROGRAM, QUrl(childUrl));
        QSignalSpy offered(&check, &UpdateCheck::newVersionOffered);
        QSignalSpy finished(&check, &UpdateCheck::finished);
        check.checkForUpdate();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        // Must come before first(): a failed comparison leaves the function, so an empty list is
        // not read.
        QCOMPARE(offered.count(), 1);
        QCOMPARE(offered.first().first().toString(), "3.7");
        return;
    }

    const QString store = folder.filePath("system store");
    QVERIFY(QDir().mkpath(store));
    QVERIFY(QFile::copy(folder.filePath("trusted-ca.crt"), store + "/trusted-ca.pem"));
    // OpenSSL finds an authority in a folder by a file name made from a hash of its subject.
    // "rehash" creates those names; the copied file alone would not be found.
    QVERIFY(openssl({"rehash", store}));
    VersionServer server(serverTls("trusted-server.crt"), "200 OK", "document.write('v3.7');\n", 0);
    QVERIFY(server.listen());

    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("REELBATCHER_SYSTEM_STORE_URL",
                       versionFileUrl("127.0.0.1:" + QString::number(server.port())).toString());
    environment.insert("STORE", store);
    child.setProcessEnvironment(environment);
    // Only the mounts are separated, not the network, so the child still reaches the parent's
    // server on 127.0.0.1. The program's path becomes "$0" of the shell, and "exec" makes the
    // test's exit code that of the child. "$STORE" is quoted because the folder's name contains a
    // space.
    child.start("unshare", {"--mount", "--propagation", "private", "sh", "-c",
                            "mount --bind \"$STORE\" /etc/ssl/certs || exit 77; exec \"$0\" "
                            "authorityTrustedByTheSystem",
                            QCoreApplication::applicationFilePath()});
    // The server answers from this process's event loop while the child runs.
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning, 60000);
    const QByteArray output = child.readAll();
    // Exit code 77 comes from a refused mount; a refused namespace shows only in unshare's
    // message, which merged channels bring into the output. Neither says anything about the check,
    // so the test is skipped.
    if (child.exitCode() == 77 || output.contains("unshare failed"))
        QSKIP(qPrintable("no mount of its own for this user: " + QString::fromLocal8Bit(output)));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
}

// Fixes both the number and its use: a fetch that nobody has configured must start with the
// default limit.
void TestUpdateFetch::fetchGivesTheServerFiveSeconds()
{
    QCOMPARE(UpdateFetch::defaultTimeLimitMs, 5000);
    QCOMPARE(UpdateFetch().timeLimitMs(), UpdateFetch::defaultTimeLimitMs);
}

QTEST_GUILESS_MAIN(TestUpdateFetch)
#include "tst_updatefetch.moc"
