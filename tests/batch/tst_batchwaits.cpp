// SPDX-License-Identifier: GPL-3.0-or-later
// A run that meets a folder that is away or a disk without room holds, says why, and goes on once
// the folder is back or there is room; the files it held are not failed.
#include "batch/batchrunrules.h"
#include "batch/oneatatimerun.h"
#include "core/translations.h"
#include "runfixture.h"
#include "testfiles.h"

#include <QLocale>
#include <QProcess>
#include <QStorageInfo>
#include <QTest>

#include <functional>

using namespace BatchRunRules;
using TestFiles::contentOf;

class TestBatchWaits : public QObject, public RunFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sourceFolderAwayAndBack_data();
    void sourceFolderAwayAndBack();
    void fullOutputDiskHoldsUntilThereIsRoom();
    void stopWhileWaiting();
    void failureWithEveryFolderThereStaysAFailure();

private:
    // Three sources in videos/, a folder bound over it from real/; the second one's conversion
    // waits for the file `go`. Empty, or why the folders cannot be mounted here.
    QString bindThreeSources();
    void unmountSources();
    void bindSourcesAgain();

    QString tool;
    QString videos;
    QString real;
    QString go;
    QStringList sources;
    std::unique_ptr<OneAtATimeRun> batch;
    std::unique_ptr<RunRecorder> recorder;
    // Whatever a test mounted goes with it, also when a check failed.
    QStringList mounted;
};

void TestBatchWaits::initTestCase()
{
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    tool = shellQuoted(path);
}

void TestBatchWaits::init()
{
    QVERIFY(makeFixture(tool));
    batch = std::make_unique<OneAtATimeRun>(*app, choices);
    batch->setWaitInterval(20);
    recorder = std::make_unique<RunRecorder>(*batch, *app);
    go = dir->filePath(QStringLiteral("go"));
    qputenv("FAKECONVERTER_WAIT_FOR", QFile::encodeName(go));
    sources.clear();
}

void TestBatchWaits::cleanup()
{
    // A run under way ends before its folders go.
    recorder.reset();
    batch.reset();
    for (auto folder = mounted.crbegin(); folder != mounted.crend(); ++folder)
        QProcess::execute(QStringLiteral("umount"), {*folder});
    mounted.clear();
    qunsetenv("FAKECONVERTER_WAIT_FOR");
}

QString TestBatchWaits::bindThreeSources()
{
    videos = dir->filePath(QStringLiteral("videos"));
    real = dir->filePath(QStringLiteral("real"));
    QDir().mkpath(real);
    const QString notBound = TestFiles::bindFolder(real, videos);
    if (!notBound.isEmpty())
        return notBound;
    mounted << videos;
    for (const QString &name :
         {QStringLiteral("a.avi"), QStringLiteral("b-late.avi"), QStringLiteral("c.avi")})
        sources << makeSource(QStringLiteral("videos/") + name);
    return {};
}

void TestBatchWaits::unmountSources()
{
    QCOMPARE(QProcess::execute(QStringLiteral("umount"), {videos}), 0);
    mounted.removeAll(videos);
}

void TestBatchWaits::bindSourcesAgain()
{
    QCOMPARE(TestFiles::bindFolder(real, videos), QString());
    mounted << videos;
}

void TestBatchWaits::sourceFolderAwayAndBack_data()
{
    QTest::addColumn<bool>("duringTheFile");
    QTest::newRow("away before the file starts") << false;
    QTest::newRow("away while it converts: it fails, and runs again") << true;
}

void TestBatchWaits::sourceFolderAwayAndBack()
{
    QFETCH(bool, duringTheFile);
    const QString notBound = bindThreeSources();
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    if (!duringTheFile) {
        QFile(go).open(QIODevice::WriteOnly);
        recorder->onEvent = [this](const QString &event) {
            if (event == QStringLiteral("takenUp:1"))
                unmountSources();
        };
    }

    batch->processBatch();
    if (duringTheFile) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder->events.contains(QStringLiteral("takenUp:1")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(batch->commandRunner().isRunning(), 60000);
        unmountSources();
        QFile(go).open(QIODevice::WriteOnly);
    }
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);
    QCOMPARE(waiting.constFirst().constFirst().toString(), waitingForFolderText(videos));
    QCOMPARE(waitingForFolderText(videos),
             QStringLiteral("Waiting for ") + videos + QStringLiteral(" to come back…"));
    // It holds: nothing after the second file is taken up, and the second has not ended.
    QVERIFY(!recorder->events.contains(QStringLiteral("takenUp:2")));
    QVERIFY(!recorder->events.contains(QStringLiteral("fileEnded:1")));
    QCOMPARE(finished.size(), 0);

    bindSourcesAgain();
    QVERIFY(finished.size() == 1 || finished.wait(60000));

    QCOMPARE(waiting.constLast().constFirst().toString(), QString());
    QCOMPARE(app->theFiles, (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1)),
                                         doneMark(sources.at(2))}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(recorder->lastMessage(), QString());
    // The second result is whole: the converter's own, not what the failed try left.
    for (const QString &source : std::as_const(sources))
        QVERIFY2(contentOf(outputOf(source)).contains(source.toUtf8()), qPrintable(source));
}

void TestBatchWaits::fullOutputDiskHoldsUntilThereIsRoom()
{
    const QString out = dir->filePath(QStringLiteral("out"));
    const QString notMounted = TestFiles::mountSmallFileSystem(out, QStringLiteral("80m"));
    if (!notMounted.isEmpty())
        QSKIP(qPrintable(notMounted));
    mounted << out;
    // The ballast leaves less room than any file may need: the source's size and the margin.
    QFile ballast(out + QStringLiteral("/ballast"));
    QVERIFY(ballast.open(QIODevice::WriteOnly));
    const QByteArray mebibyte(1024 * 1024, 'x');
    for (int written = 0; written < 70; ++written)
        QCOMPARE(ballast.write(mebibyte), mebibyte.size());
    ballast.close();
    QFile(go).open(QIODevice::WriteOnly);
    sources << makeSource(QStringLiteral("videos/a.avi"))
            << makeSource(QStringLiteral("videos/b.avi"));
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    QString status;
    recorder->onEvent = {};

    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);
    status = waiting.constFirst().constFirst().toString();
    const qint64 free = QStorageInfo(out).bytesAvailable();
    const qint64 need = QFileInfo(sources.at(0)).size() + BatchRun::roomMarginBytes;
    QCOMPARE(status, diskShortText(out, free, need));
    const QLocale locale;
    QCOMPARE(status, QStringLiteral("The disk of ") + out + QStringLiteral(" has ") +
                         locale.formattedDataSize(free) + QStringLiteral("; this file may need ") +
                         locale.formattedDataSize(need) +
                         QStringLiteral(". The batch goes on when there is room."));
    QVERIFY(!QFileInfo::exists(outputOf(sources.at(0))));

    QVERIFY(QFile::remove(ballast.fileName()));
    QVERIFY(finished.size() == 1 || finished.wait(60000));

    QCOMPARE(app->theFiles, (QStringList{doneMark(sources.at(0)), doneMark(sources.at(1))}));
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QCOMPARE(waiting.constLast().constFirst().toString(), QString());
}

void TestBatchWaits::stopWhileWaiting()
{
    const QString notBound = bindThreeSources();
    if (!notBound.isEmpty())
        QSKIP(qPrintable(notBound));
    const QStringList before = app->theFiles;
    QFile(go).open(QIODevice::WriteOnly);
    recorder->onEvent = [this](const QString &event) {
        if (event == QStringLiteral("takenUp:1"))
            unmountSources();
    };
    QSignalSpy finished(batch.get(), &BatchRun::finished);
    batch->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(batch->isWaiting(), 60000);

    batch->stop();
    // No folder came back, and the run has ended all the same.
    QVERIFY(finished.size() == 1 || finished.wait(60000));
    QVERIFY(!batch->isWaiting());
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 0);
    QVERIFY(recorder->outcomes.constLast().stopped);
    // The held file and the one after it are as they were, for the next Process.
    QCOMPARE(app->theFiles, (QStringList{doneMark(sources.at(0)), before.at(1), before.at(2)}));
}

void TestBatchWaits::failureWithEveryFolderThereStaysAFailure()
{
    // The source is gone, but its folder and the output's are there: a failure of its own.
    const QString source = makeSource(QStringLiteral("videos/gone-late.avi"));
    QVERIFY(QFile::remove(source));
    QFile(go).open(QIODevice::WriteOnly);
    QSignalSpy waiting(batch.get(), &BatchRun::waitingChanged);

    QCOMPARE(runToItsEnd(*batch, *app, *recorder), QString());

    QCOMPARE(waiting.size(), 0);
    QCOMPARE(recorder->outcomes.constLast().failedFiles, 1);
    QCOMPARE(app->theFiles, QStringList{inProgressMark(source)});
}

QTEST_GUILESS_MAIN(TestBatchWaits)
#include "tst_batchwaits.moc"
