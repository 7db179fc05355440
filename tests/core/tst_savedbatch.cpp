// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedbatch.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/resource.h>

// The batch kept on disk: its text, the place each program claims, and what a later start
// finds there.
class TestSavedBatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textRoundTrip();
    void notABatch_data();
    void notABatch();
    void stateFolder_data();
    void stateFolder();
    void aFreshPlaceHoldsNothing();
    void saveReplacesTheWholeBatch();
    void laterStartTakesOverABatchLeftBehind();
    void twoProgramsNeverShareABatch();
    void discardedBatchDoesNotComeBack();
    void nothingIsSavedWithoutAPlace();
    void failedWriteKeepsThePreviousBatch();
    void batchPastTheBoundsIsSetAside_data();
    void batchPastTheBoundsIsSetAside();
    void batchAtTheBoundsIsRead();

private:
    // Two levels below the temporary folder and not created here, so a store has to make the path
    // itself when it claims a place.
    QString folder() const { return dir->filePath(QStringLiteral("state/reelbatcher")); }

    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

// The entries strain the text format: an equals sign inside a path, backslash escapes, accented
// letters, and a last entry that begins and ends with a bracketed word.
SavedBatch sampleBatch()
{
    SavedBatch batch;
    batch.entries = {
        QStringLiteral("Ready : /home/ann/My Trip.avi~~~~~~"),
        QStringLiteral("--> Processing...: /home/ann/b=1.avi~~~~~~"),
        QStringLiteral("/home/ann/\\[preset=x\\]\\ \u00e9t\u00e9.mkv~~~/home/ann/~~~"
                       "/home/ann/[preset=x] \u00e9t\u00e9.mkv"),
        QStringLiteral("[entries]~~~/~~~[entries]"),
    };
    batch.preset = QStringLiteral("HQ 1080p30 Surround");
    batch.extension = QStringLiteral(".mkv");
    batch.outputFolderText = QStringLiteral("/home/ann/Converted\\ Movies/");
    batch.autoCrop = true;
    return batch;
}

} // namespace

using TestFiles::contentOf;

// Qt Test calls this before each test row, so a row never sees files of an earlier one; the
// assignment also deletes the previous folder with its contents.
void TestSavedBatch::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestSavedBatch::textRoundTrip()
{
    const SavedBatch batch = sampleBatch();
    QCOMPARE(SavedBatch::fromText(batch.toText()), batch);
    // An empty batch has to come back as a batch, not as nullopt, which fromText() keeps for text
    // that is no batch at all.
    QCOMPARE(SavedBatch::fromText(SavedBatch{}.toText()), SavedBatch{});
}

void TestSavedBatch::notABatch_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another file") << QByteArray("[engine]\njobs=2\n");
    // The first 40 bytes stop short of the entries: a file cut there must not pass for a batch
    // without entries.
    QTest::newRow("cut before the entries") << sampleBatch().toText().left(40);
}

void TestSavedBatch::notABatch()
{
    QFETCH(QByteArray, text);
    QCOMPARE(SavedBatch::fromText(text), std::nullopt);
}

void TestSavedBatch::stateFolder_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << QByteArray("/var/state") << QStringLiteral("/var/state/reelbatcher");
    QTest::newRow("unset") << QByteArray()
                           << QDir::homePath() + QStringLiteral("/.local/state/reelbatcher");
    // "state" is not an absolute path, so it is ignored and the default below the home folder
    // applies.
    QTest::newRow("relative") << QByteArray("state")
                              << QDir::homePath() + QStringLiteral("/.local/state/reelbatcher");
}

void TestSavedBatch::stateFolder()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", stateHome);
    const QString folder = batchStateFolder();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the changed value to later tests.
    qputenv("XDG_STATE_HOME", before);
    QCOMPARE(folder, expected);
}

void TestSavedBatch::aFreshPlaceHoldsNothing()
{
    BatchStore store(folder());
    // Nothing to take over is not a failure; isClaimed() tells this case from a claim that did not
    // succeed.
    QCOMPARE(store.claim(), std::nullopt);
    QVERIFY(store.isClaimed());
    QVERIFY(store.batchFile().startsWith(folder() + u'/'));
    QVERIFY(!QFile::exists(store.batchFile()));
    // A place is claimed once.
    QCOMPARE(store.claim(), std::nullopt);
}

void TestSavedBatch::saveReplacesTheWholeBatch()
{
    BatchStore store(folder());
    store.claim();
    SavedBatch batch = sampleBatch();
    QVERIFY(store.save(batch));
    // The second batch is shorter than the first, so any text left over from the first save would
    // show up in the comparison below.
    batch.entries.removeLast();
    batch.preset = QStringLiteral("Fast 480p30");
    QVERIFY(store.save(batch));
    QCOMPARE(contentOf(store.batchFile()), batch.toText());
    // Written beside the batch and renamed over it: nothing else is left in the folder.
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.txt*")}, QDir::Files),
             QStringList{QFileInfo(store.batchFile()).fileName()});
}

void TestSavedBatch::laterStartTakesOverABatchLeftBehind()
{
    const SavedBatch batch = sampleBatch();
    QString firstFile;
    {
        // The store is destroyed at the end of this block, as when its program ends, and that
        // frees the place for the next claim.
        BatchStore first(folder());
        first.claim();
        QVERIFY(first.save(batch));
        firstFile = first.batchFile();
    }
    BatchStore later(folder());
    QCOMPARE(later.claim(), batch);
    // The place is taken over along with the batch, so later saves go to the same file.
    QCOMPARE(later.batchFile(), firstFile);
}

void TestSavedBatch::twoProgramsNeverShareABatch()
{
    BatchStore first(folder());
    first.claim();
    QVERIFY(first.save(sampleBatch()));

    // The first program is still running: the second gets a place of its own.
    BatchStore second(folder());
    // The saved batch is on disk, but its store is still alive, so it is passed over.
    QCOMPARE(second.claim(), std::nullopt);
    QVERIFY(second.isClaimed());
    QVERIFY(second.batchFile() != first.batchFile());
    SavedBatch other;
    other.entries = {QStringLiteral("/other.avi~~~/~~~/other.avi")};
    QVERIFY(second.save(other));
    QCOMPARE(contentOf(first.batchFile()), sampleBatch().toText());

    // A third start while both run finds no batch to take over either.
    BatchStore third(folder());
    QCOMPARE(third.claim(), std::nullopt);
}

// Same steps as in laterStartTakesOverABatchLeftBehind except for discard(), which turns the
// outcome around.
void TestSavedBatch::discardedBatchDoesNotComeBack()
{
    {
        BatchStore first(folder());
        first.claim();
        QVERIFY(first.save(sampleBatch()));
        first.discard();
        QVERIFY(!QFile::exists(first.batchFile()));
    }
    BatchStore later(folder());
    QCOMPARE(later.claim(), std::nullopt);
}

void TestSavedBatch::nothingIsSavedWithoutAPlace()
{
    // A plain file stands where a parent folder is needed, so the folder cannot be made even by
    // root, whom missing permissions would not stop.
    QFile blocker(dir->filePath(QStringLiteral("state")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    BatchStore store(folder());
    QCOMPARE(store.claim(), std::nullopt);
    QVERIFY(!store.isClaimed());
    QVERIFY(!store.save(sampleBatch()));
    QVERIFY2(store.problem().contains(folder()), qPrintable(store.problem()));
}

void TestSavedBatch::failedWriteKeepsThePreviousBatch()
{
    BatchStore store(folder());
    store.claim();
    QVERIFY(store.save(sampleBatch()));
    SavedBatch longer = sampleBatch();
    longer.entries.append(QStringLiteral("/home/ann/d.avi~~~/home/ann/~~~/home/ann/d.avi"));

    // A disk that takes no more than a few bytes per file, as a full disk would.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that save() can report.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered. A process without privileges may raise it again up to the
    // hard limit, which is why the old value can be restored below.
    tiny.rlim_cur = 4;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = store.save(longer);
    // The limit holds for every file this process writes, perhaps the test log too, and a failing
    // check returns at once, so limit and signal are restored before the checks.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    QVERIFY(!written);
    QVERIFY(!store.problem().isEmpty());
    QCOMPARE(contentOf(store.batchFile()), sampleBatch().toText());
    // The pattern also matches names with something after ".txt", so a partly written file left
    // beside the batch would be found.
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.txt*")}, QDir::Files),
             QStringList{QFileInfo(store.batchFile()).fileName()});
}

void TestSavedBatch::batchPastTheBoundsIsSetAside_data()
{
    QTest::addColumn<qsizetype>("entries");
    // The length of each line without the newline that ends it.
    QTest::addColumn<qsizetype>("entryBytes");
    QTest::newRow("one line too long") << qsizetype(1) << SavedBatch::maxLineBytes + 1;
    // Lines of 40 bytes are short, so it is their number that goes too far.
    QTest::newRow("too many entries") << SavedBatch::maxEntries + 100 << qsizetype(40);
    // Each line is as long as allowed, and there is one more than fits in the total. With limits
    // of 100 bytes in all and 30 per line, 100 / 30 + 1 = 4 lines would make 120 bytes.
    QTest::newRow("too large in all")
        << qsizetype(SavedBatch::maxTextBytes / SavedBatch::maxLineBytes + 1)
        << SavedBatch::maxLineBytes;
}

void TestSavedBatch::batchPastTheBoundsIsSetAside()
{
    QFETCH(qsizetype, entries);
    QFETCH(qsizetype, entryBytes);
    QString batchFile;
    qint64 size = 0;
    {
        BatchStore first(folder());
        first.claim();
        batchFile = first.batchFile();
        // Written directly instead of through save(), so the test does not depend on how save()
        // treats a batch of this size.
        QFile file(batchFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text of an empty batch comes first, so that the file is turned down for its size and
        // not for lacking the form of a batch.
        file.write(SavedBatch{}.toText());
        const QByteArray entry = QByteArray(entryBytes, 'a') + '\n';
        for (qsizetype line = 0; line < entries; ++line)
            file.write(entry);
        size = file.size();
    }

    // The next start takes nothing in, keeps the file under another name and says so.
    BatchStore later(folder());
    QCOMPARE(later.claim(), std::nullopt);
    QVERIFY(later.isClaimed());
    // The store keeps the usual file name while the large file moves out of the way, which leaves
    // room for the save at the end.
    QCOMPARE(later.batchFile(), batchFile);
    QVERIFY(!QFile::exists(batchFile));
    const QStringList aside = QDir(folder()).entryList({QStringLiteral("*too-large*")});
    QCOMPARE(aside.size(), 1);
    // The same size as before shows that the file was kept whole and not cut to the bounds.
    QCOMPARE(QFileInfo(QDir(folder()).filePath(aside.constFirst())).size(), size);
    QVERIFY2(later.setAsideNote().contains(aside.constFirst()), qPrintable(later.setAsideNote()));
    QVERIFY(later.save(sampleBatch()));
}

void TestSavedBatch::batchAtTheBoundsIsRead()
{
    SavedBatch batch = sampleBatch();
    batch.entries.clear();
    // One slash and maxLineBytes - 1 letters, all ASCII, make a line of exactly maxLineBytes
    // bytes.
    const QString longPath = u'/' + QString(SavedBatch::maxLineBytes - 1, u'a');
    batch.entries.append(longPath);
    // Counting starts at 1 because the long path is already the first entry; the batch ends up
    // with exactly maxEntries.
    for (qsizetype entry = 1; entry < SavedBatch::maxEntries; ++entry)
        batch.entries.append(
            QStringLiteral("/videos/%1.avi~~~/videos/~~~/videos/%1.avi").arg(entry));
    {
        BatchStore first(folder());
        first.claim();
        QVERIFY(first.save(batch));
    }
    BatchStore later(folder());
    QCOMPARE(later.claim(), batch);
    // Bounds are inclusive: a batch that just reaches them is read without a note.
    QCOMPARE(later.setAsideNote(), QString());
}

QTEST_GUILESS_MAIN(TestSavedBatch)
#include "tst_savedbatch.moc"
