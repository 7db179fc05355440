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
    void hostileTextsRoundTrip_data();
    void hostileTextsRoundTrip();
    void earlierBatchIsRead();
    void notABatch_data();
    void notABatch();
    void unreadableBatchIsSetAside_data();
    void unreadableBatchIsSetAside();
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
    // No test makes this folder itself: claim() has to create it, and nothingIsSavedWithoutAPlace
    // blocks it by putting a file at "state".
    QString folder() const { return dir->filePath(QStringLiteral("state/reelbatcher")); }

    std::unique_ptr<QTemporaryDir> dir;
};

namespace {

BatchEntry entryOf(const QString &path, BatchEntry::State state = BatchEntry::State::Waiting,
                   const QString &subfolder = {})
{
    BatchEntry entry;
    entry.sourcePath = path;
    entry.subfolder = subfolder;
    entry.state = state;
    return entry;
}

// Several names resemble the format itself: one has an equals sign like a setting, one is the very
// line that opens the entries, others hold blanks and tildes. At least one entry must stay done,
// since a row of notABatch_data rewrites that word.
SavedBatch sampleBatch()
{
    SavedBatch batch;
    batch.entries = {
        entryOf(QStringLiteral("/home/ann/My Trip.avi"), BatchEntry::State::Done),
        entryOf(QStringLiteral("/home/ann/b=1.avi"), BatchEntry::State::Failed),
        entryOf(QStringLiteral("/home/ann/[preset=x] \u00e9t\u00e9.mkv")),
        entryOf(QStringLiteral("[entries]"), BatchEntry::State::Skipped),
        entryOf(QStringLiteral("/home/ann/a b/c.avi"), BatchEntry::State::Refused,
                QStringLiteral("a b")),
        entryOf(QStringLiteral("/home/ann/x~~~y.avi~"), BatchEntry::State::Waiting,
                QStringLiteral("2019/summer~")),
    };
    batch.preset = QStringLiteral("HQ 1080p30 Surround");
    batch.extension = QStringLiteral(".mkv");
    batch.outputFolder = QStringLiteral("/home/ann/Converted Movies/");
    batch.autoCrop = true;
    return batch;
}

} // namespace

using TestFiles::contentOf;

// Qt Test calls this before each test function and again before each data row, so each starts with
// an empty folder. Assigning the new QTemporaryDir deletes the one before with its content.
void TestSavedBatch::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestSavedBatch::textRoundTrip()
{
    const SavedBatch batch = sampleBatch();
    QCOMPARE(SavedBatch::fromText(batch.toText()), batch);
    QCOMPARE(SavedBatch::fromText(SavedBatch{}.toText()), SavedBatch{});
    QVERIFY(batch.holdsEntries());
    QVERIFY(!SavedBatch{}.holdsEntries());
    // The version line comes first, and an entry is one line whatever its name holds.
    const QList<QByteArray> lines = batch.toText().split('\n');
    QCOMPARE(lines.constFirst(), QByteArray("ReelBatcher batch 2"));
    // Seven lines come before the entries, and the split leaves one empty piece after the last
    // line break: with six entries 7 + 6 + 1 = 14.
    QCOMPARE(lines.size(), 7 + batch.entries.size() + 1);
}

void TestSavedBatch::hostileTextsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &[name, bytes] : TestFiles::hostileTexts())
        QTest::newRow(name) << QString::fromUtf8(bytes);
}

// Whatever a name holds comes back from the disk exactly, in every text the batch keeps.
void TestSavedBatch::hostileTextsRoundTrip()
{
    QFETCH(QString, text);
    SavedBatch batch;
    // The text stands in the middle of a path, at its end, as a whole subfolder and as the start
    // of one, so a separator or escape that is lost at an edge shows.
    batch.entries = {entryOf(u'/' + text + QStringLiteral(".avi")),
                     entryOf(QStringLiteral("/v/") + text, BatchEntry::State::Done, text),
                     entryOf(QStringLiteral("/v/a.avi"), BatchEntry::State::Failed,
                             text + QStringLiteral("/x"))};
    batch.preset = text;
    batch.extension = text;
    batch.outputFolder = u'/' + text + u'/';
    batch.saveInSource = true;
    const QByteArray saved = batch.toText();
    // A line break inside the text must be escaped, or the count would pass 7 + 3 = 10.
    QCOMPARE(saved.count('\n'), 7 + batch.entries.size());
    QCOMPARE(SavedBatch::fromText(saved), batch);

    BatchStore store(folder());
    store.claim();
    QVERIFY(store.save(batch));
    QCOMPARE(SavedBatch::fromText(contentOf(store.batchFile())), batch);
}

// A batch kept by the earlier version, with its entries as texts and its folder shell-quoted,
// is read as it was written; the intake takes the texts apart.
void TestSavedBatch::earlierBatchIsRead()
{
    const QByteArray text =
        "ReelBatcher batch 1\n"
        "preset=HQ 1080p30 Surround\n"
        "extension=.mkv\n"
        "output=/home/ann/Converted\\ Movies/\n"
        "saveInSource=0\n"
        "autoCrop=1\n"
        "[entries]\n"
        "Ready : /home/ann/My Trip.avi~~~~~~\n"
        "/home/ann/\\[x\\]\\ \xc3\xa9t\xc3\xa9.mkv~~~/home/ann/~~~/home/ann/[x] "
        "\xc3\xa9t\xc3\xa9.mkv\n";
    const std::optional<SavedBatch> batch = SavedBatch::fromText(text);
    QVERIFY(batch);
    // Entries of that version stay whole in earlierEntries, so entries is empty while
    // holdsEntries() still has to be true; a caller that looks only at entries would take the
    // batch for an empty one.
    QVERIFY(batch->entries.isEmpty());
    QVERIFY(batch->holdsEntries());
    QCOMPARE(batch->earlierEntries,
             (QStringList{QStringLiteral("Ready : /home/ann/My Trip.avi~~~~~~"),
                          QStringLiteral("/home/ann/\\[x\\]\\ \u00e9t\u00e9.mkv~~~/home/ann/~~~"
                                         "/home/ann/[x] \u00e9t\u00e9.mkv")}));
    QCOMPARE(batch->earlierOutputFolderText, QStringLiteral("/home/ann/Converted\\ Movies/"));
    // outputFolder stays empty instead of holding a text with backslashes that is not a path.
    QVERIFY(batch->outputFolder.isEmpty());
    QCOMPARE(batch->preset, QStringLiteral("HQ 1080p30 Surround"));
    QCOMPARE(batch->extension, QStringLiteral(".mkv"));
    QVERIFY(batch->autoCrop);
    QVERIFY(!batch->saveInSource);

    // Taken over by a later start through the store as well.
    {
        // The test writes the old text straight into the place that first claims. At the end of
        // the block the file is closed and then the place released, in reverse order of
        // declaration, so that later finds a finished file in a free place.
        BatchStore first(folder());
        first.claim();
        QFile file(first.batchFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }
    BatchStore later(folder());
    QCOMPARE(later.claim(), batch);
}

void TestSavedBatch::notABatch_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another file") << QByteArray("[engine]\njobs=2\n");
    QTest::newRow("cut before the entries") << sampleBatch().toText().left(40);
    QByteArray cut = sampleBatch().toText();
    // Only the final line break goes. The last entry still looks whole, but without its line break
    // nothing shows that its name was not cut short, so the text is refused.
    cut.chop(1);
    QTest::newRow("cut in the last entry") << cut;
    QTest::newRow("a later version")
        << sampleBatch().toText().replace("ReelBatcher batch 2", "ReelBatcher batch 3");
    QTest::newRow("no version") << sampleBatch().toText().replace("ReelBatcher batch 2\n", "");
    // The state opens an entry's line, so this changes the first entry of the sample. Were the
    // sample without a done entry, nothing would be replaced and the row would offer a good batch.
    QTest::newRow("an unknown state") << sampleBatch().toText().replace("\ndone ", "\nconverted ");
    // An entry without a subfolder still has the blank after its path: "waiting /a.avi " is whole,
    // "waiting /a.avi" is not.
    QTest::newRow("an entry without its subfolder")
        << QByteArray("ReelBatcher batch 2\n[entries]\nwaiting /a.avi\n");
    // Blanks separate the fields, so a blank in a path has to be escaped; unescaped, it makes one
    // field too many.
    QTest::newRow("a blank in a path")
        << QByteArray("ReelBatcher batch 2\n[entries]\nwaiting /a b.avi \n");
    QTest::newRow("a broken escape")
        << QByteArray("ReelBatcher batch 2\n[entries]\nwaiting /a%2.avi \n");
    QTest::newRow("a broken setting")
        << QByteArray("ReelBatcher batch 2\npreset=a b\n[entries]\nwaiting /a.avi \n");
}

void TestSavedBatch::notABatch()
{
    QFETCH(QByteArray, text);
    QCOMPARE(SavedBatch::fromText(text), std::nullopt);
}

void TestSavedBatch::unreadableBatchIsSetAside_data()
{
    // Sharing the rows means that a text added to notABatch_data is checked against the store too.
    notABatch_data();
}

// A batch that this version cannot read is never written over: the next start keeps it under
// another name, says so, and starts a batch of its own.
void TestSavedBatch::unreadableBatchIsSetAside()
{
    QFETCH(QByteArray, text);
    if (text.isEmpty())
        QSKIP("an empty file holds nothing to keep");
    QString batchFile;
    {
        BatchStore first(folder());
        first.claim();
        batchFile = first.batchFile();
        QFile file(batchFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), text.size());
    }
    BatchStore later(folder());
    QCOMPARE(later.claim(), std::nullopt);
    QCOMPARE(later.batchFile(), batchFile);
    QVERIFY(!QFile::exists(batchFile));
    const QStringList aside = QDir(folder()).entryList({QStringLiteral("*unreadable*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(contentOf(QDir(folder()).filePath(aside.constFirst())), text);
    QVERIFY2(later.setAsideNote().contains(aside.constFirst()), qPrintable(later.setAsideNote()));
    QVERIFY(later.save(sampleBatch()));
    QCOMPARE(contentOf(QDir(folder()).filePath(aside.constFirst())), text);
}

void TestSavedBatch::stateFolder_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << QByteArray("/var/state") << QStringLiteral("/var/state/reelbatcher");
    // On Unix an empty value leaves the variable set but empty, and that has to count like no
    // value.
    QTest::newRow("unset") << QByteArray()
                           << QDir::homePath() + QStringLiteral("/.local/state/reelbatcher");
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
    // The variable is put back before the comparison, because a QCOMPARE that fails returns at
    // once and later tests would see the changed value.
    qputenv("XDG_STATE_HOME", before);
    QCOMPARE(folder, expected);
}

void TestSavedBatch::aFreshPlaceHoldsNothing()
{
    BatchStore store(folder());
    // std::nullopt means only that there is no batch to take over; isClaimed() tells whether a
    // place was found. In nothingIsSavedWithoutAPlace the same result comes with no place at all.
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
        // The block ends without discard(), as when a program stops with work left, and the end of
        // the store frees the place but keeps the batch.
        BatchStore first(folder());
        first.claim();
        QVERIFY(first.save(batch));
        firstFile = first.batchFile();
    }
    BatchStore later(folder());
    QCOMPARE(later.claim(), batch);
    QCOMPARE(later.batchFile(), firstFile);
}

void TestSavedBatch::twoProgramsNeverShareABatch()
{
    // All stores live in one process here, so a claim has to shut out another store of the same
    // process, not just other processes.
    BatchStore first(folder());
    first.claim();
    QVERIFY(first.save(sampleBatch()));

    // The first program is still running: the second gets a place of its own.
    BatchStore second(folder());
    QCOMPARE(second.claim(), std::nullopt);
    QVERIFY(second.isClaimed());
    QVERIFY(second.batchFile() != first.batchFile());
    SavedBatch other;
    other.entries = {entryOf(QStringLiteral("/other.avi"))};
    QVERIFY(second.save(other));
    QCOMPARE(contentOf(first.batchFile()), sampleBatch().toText());

    // A third start while both run finds no batch to take over either.
    BatchStore third(folder());
    QCOMPARE(third.claim(), std::nullopt);
}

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
    // A file where the parent folder should be makes it impossible to create the state folder,
    // whoever runs the test.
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
    longer.entries.append(entryOf(QStringLiteral("/home/ann/d.avi")));

    // A disk that takes no more than a few bytes per file, as a full disk would.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored before the limit drops, the write fails with an error that save() can report.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered; the hard one stays, so the old value can be set again
    // without privileges.
    tiny.rlim_cur = 4;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool written = store.save(longer);
    // Limit and signal are restored before the result is checked, since a failing check returns
    // and would leave the limit in force for the rest of the run.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    QVERIFY(!written);
    QVERIFY(!store.problem().isEmpty());
    QCOMPARE(contentOf(store.batchFile()), sampleBatch().toText());
    // The pattern also catches a file that adds to the batch's name, so a half-written one left
    // behind would be found.
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.txt*")}, QDir::Files),
             QStringList{QFileInfo(store.batchFile()).fileName()});
}

void TestSavedBatch::batchPastTheBoundsIsSetAside_data()
{
    QTest::addColumn<qsizetype>("entries");
    QTest::addColumn<qsizetype>("entryBytes");
    QTest::newRow("one line too long") << qsizetype(1) << SavedBatch::maxLineBytes + 1;
    QTest::newRow("too many entries") << SavedBatch::maxEntries + 100 << qsizetype(40);
    // The lines are each as long as allowed and only their sum is too much. The division rounds
    // down and one line is added: with bounds of 10 and 3 it would be 10 / 3 + 1 = 4 lines, 12
    // bytes.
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
        QFile file(batchFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SavedBatch{}.toText());
        // These lines are no valid entries either, so the bounds must be found before the text is
        // judged: the file has to end up under *too-large*, not *unreadable*.
        const QByteArray entry = QByteArray(entryBytes, 'a') + '\n';
        for (qsizetype line = 0; line < entries; ++line)
            file.write(entry);
        size = file.size();
    }

    // The next start takes nothing in, keeps the file under another name and says so.
    BatchStore later(folder());
    QCOMPARE(later.claim(), std::nullopt);
    QVERIFY(later.isClaimed());
    QCOMPARE(later.batchFile(), batchFile);
    QVERIFY(!QFile::exists(batchFile));
    const QStringList aside = QDir(folder()).entryList({QStringLiteral("*too-large*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(QFileInfo(QDir(folder()).filePath(aside.constFirst())).size(), size);
    QVERIFY2(later.setAsideNote().contains(aside.constFirst()), qPrintable(later.setAsideNote()));
    QVERIFY(later.save(sampleBatch()));
}

void TestSavedBatch::batchAtTheBoundsIsRead()
{
    SavedBatch batch = sampleBatch();
    batch.entries.clear();
    // "waiting <path> <subfolder>": the longest line there may be.
    const QString longPath = u'/' + QString(SavedBatch::maxLineBytes - 10, u'a');
    // "waiting " takes 8 bytes, the path maxLineBytes - 9 and the blank before the empty subfolder
    // 1, which is maxLineBytes exactly; the line break does not count.
    batch.entries.append(entryOf(longPath));
    // Counting from 1 leaves room for the long entry, so the batch holds maxEntries in all. The
    // whole text must also stay within maxTextBytes to be read.
    for (qsizetype entry = 1; entry < SavedBatch::maxEntries; ++entry)
        batch.entries.append(entryOf(QStringLiteral("/videos/%1.avi").arg(entry)));
    {
        BatchStore first(folder());
        first.claim();
        QVERIFY(first.save(batch));
    }
    BatchStore later(folder());
    QCOMPARE(later.claim(), batch);
    QCOMPARE(later.setAsideNote(), QString());
}

QTEST_GUILESS_MAIN(TestSavedBatch)
#include "tst_savedbatch.moc"
