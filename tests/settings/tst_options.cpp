// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/options.h"

#include "core/regularfile.h"

#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

#include <sys/stat.h>

// Test table columns store their values as QVariant, which needs Options to be a known metatype.
Q_DECLARE_METATYPE(Options)

namespace {

// For failure messages only: a program "sync" without arguments gives "sync", and each argument
// follows after a bar. The text cannot be split back, as an argument may hold a bar itself.
QByteArray commandText(const UserCommand &command)
{
    return (QStringList(command.program) + command.arguments).join(u'|').toUtf8();
}

} // namespace

namespace QTest {
// Named fields in a failure message.
template <> char *toString(const Options &options)
{
    // A field missing from this text could differ while both sides of a failure message look
    // alike, so a new option belongs here too. The commands are appended after the arg() calls,
    // which keeps a percent sign in them from being taken for a place marker.
    const QByteArray text =
        QStringLiteral("whenOutputExists=%1 keepSourceDate=%2 includeSubfolders=%3 "
                       "lowPriority=%4 checkForUpdates=%5 takeSubtitlesBeside=%6 "
                       "checkedSource=%7 triesAgain=%8 ")
            .arg(int(options.whenOutputExists))
            .arg(options.keepSourceDate)
            .arg(options.includeSubfolders)
            .arg(options.lowPriority)
            .arg(options.checkForUpdates)
            .arg(options.takeSubtitlesBeside)
            .arg(int(options.checkedSource))
            .arg(options.triesAgain)
            .toUtf8() +
        "afterEachFile=" + commandText(options.afterEachFile) +
        " afterBatch=" + commandText(options.afterBatch);
    // Qt Test frees the returned text with delete[], so it must be a copy from qstrdup, not a
    // pointer into the local byte array.
    return qstrdup(text.constData());
}
} // namespace QTest

// The options remembered in rlb-options.ini.
class TestOptions : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void writtenOptionsReadBack_data();
    void writtenOptionsReadBack();
    void commandTextsReadBackWhole_data();
    void commandTextsReadBackWhole();
    void fileBesideThePreferences();
    void namedPipeInPlaceOfTheFile();
};

namespace {

// The other fields keep their defaults, so a row built with this tests the rule alone.
Options withRule(ExistingOutput rule)
{
    Options options;
    options.whenOutputExists = rule;
    return options;
}

} // namespace

// Rows that expect a plain Options() state that the content is ignored and the defaults stand.
void TestOptions::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Options>("expected");

    // A value equal to its default would let the row pass even if its key were never read, so
    // these must be kept different when a default changes.
    Options allChanged;
    allChanged.whenOutputExists = ExistingOutput::KeepBoth;
    allChanged.keepSourceDate = false;
    allChanged.includeSubfolders = true;
    allChanged.lowPriority = true;
    allChanged.checkForUpdates = false;
    allChanged.takeSubtitlesBeside = false;
    allChanged.checkedSource = CheckedSource::MoveToTrash;
    allChanged.triesAgain = 3;

    // A null byte array tells read() to create no file at all, which is not the same as an empty
    // file.
    QTest::newRow("no file") << QByteArray() << Options();
    QTest::newRow("replace") << QByteArray("[options]\nwhenOutputExists=replace\n")
                             << withRule(ExistingOutput::Replace);
    QTest::newRow("keep both") << QByteArray("[options]\nwhenOutputExists=keep both\n")
                               << withRule(ExistingOutput::KeepBoth);
    QTest::newRow("unknown rule") << QByteArray("[options]\nwhenOutputExists=overwrite\n")
                                  << Options();
    QTest::newRow("every option changed")
        << QByteArray("[options]\nwhenOutputExists=keep both\nkeepSourceDate=false\n"
                      "includeSubfolders=true\nlowPriority=true\ncheckForUpdates=false\n"
                      "takeSubtitlesBeside=false\ncheckedSource=trash\ntriesAgain=3\n")
        << allChanged;
    // Zero is a valid number of tries and must not be mistaken for a missing value.
    Options neverAgain;
    neverAgain.triesAgain = 0;
    QTest::newRow("never tried again") << QByteArray("[options]\ntriesAgain=0\n") << neverAgain;
    // Whole numbers from 0 to 3 count. 4 and -1 lie just outside, and the other texts are no whole
    // numbers; all of them give the default rather than the nearest valid number.
    for (const char *damaged : {"4", "-1", "one", "1.5", ""})
        QTest::addRow("tries again: '%s'", damaged)
            << QByteArray("[options]\ntriesAgain=") + damaged + '\n'
            << Options();
    // Flags are spelled true or false in the rows above; other spellings leave the default. Case
    // matters as well: "Trash" is not "trash".
    QTest::newRow("damaged flags") << QByteArray("[options]\nkeepSourceDate=0\n"
                                                 "includeSubfolders=yes\nlowPriority=\n"
                                                 "takeSubtitlesBeside=off\n"
                                                 "checkedSource=Trash\n")
                                   << Options();
    QTest::newRow("other section") << QByteArray("[other]\nincludeSubfolders=true\n") << Options();
    // The length is passed because the content begins with a NUL, where a plain C string would end
    // at once.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[options\n\x01=\x02", 13) << Options();
}

void TestOptions::read()
{
    QFETCH(QByteArray, content);
    QFETCH(Options, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rlb-options.ini"));
    // The file closes at the end of this block, which puts its content on disk before
    // readOptions() opens it.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(readOptions(path), expected);
}

void TestOptions::writtenOptionsReadBack_data()
{
    QTest::addColumn<Options>("options");
    // The rule for existing output is left alone here, as the rows below go through its values one
    // by one.
    Options notDefault;
    notDefault.keepSourceDate = false;
    notDefault.includeSubfolders = true;
    notDefault.lowPriority = true;
    notDefault.checkForUpdates = false;
    notDefault.takeSubtitlesBeside = false;
    notDefault.checkedSource = CheckedSource::MoveToTrash;
    notDefault.triesAgain = 0;
    // The equals sign in the first argument must survive in a file that itself separates keys from
    // values with one.
    notDefault.afterEachFile = {QStringLiteral("/usr/bin/notify-send"),
                                {QStringLiteral("--app-name=ReelBatcher"), QStringLiteral("Done")}};
    notDefault.afterBatch = {QStringLiteral("sync"), {}};
    QTest::newRow("defaults") << Options();
    QTest::newRow("skip") << withRule(ExistingOutput::Skip);
    QTest::newRow("replace") << withRule(ExistingOutput::Replace);
    QTest::newRow("keep both") << withRule(ExistingOutput::KeepBoth);
    QTest::newRow("every flag changed") << notDefault;
}

void TestOptions::writtenOptionsReadBack()
{
    QFETCH(Options, options);
    QTemporaryDir dir;
    // The folder "config" does not exist yet in the new temporary folder, so writeOptions() has to
    // create it.
    const QString path = dir.filePath(QStringLiteral("config/rlb-options.ini"));
    QVERIFY(writeOptions(path, options));
    QCOMPARE(readOptions(path), options);
}

void TestOptions::commandTextsReadBackWhole_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &[row, text] : TestFiles::hostileTexts())
        QTest::newRow(row) << QString::fromUtf8(text);
    // In the ini format of QSettings an unquoted comma separates list entries and a leading @
    // marks a special value, so both texts would change if they were written without escaping.
    QTest::newRow("list syntax") << QStringLiteral("a, b, \"c, d\"");
    QTest::newRow("@ first") << QStringLiteral("@Invalid()");
}

void TestOptions::commandTextsReadBackWhole()
{
    QFETCH(QString, text);
    Options options;
    // The text is tried as program and as argument. The empty argument at the end must not get
    // lost, or the program would be started with one argument fewer.
    options.afterEachFile = {text, {QStringLiteral("-a"), text, QString()}};
    options.afterBatch = {QStringLiteral("/bin/true"), {text}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rlb-options.ini"));
    // Writing has to succeed even for a text with a NUL; the dropped command shows only on
    // reading.
    QVERIFY(writeOptions(path, options));
    // A program cannot get a text with a NUL whole: the command is dropped rather than cut.
    if (text.contains(QChar(0)))
        options.afterEachFile = options.afterBatch = {};
    QCOMPARE(readOptions(path), options);
}

void TestOptions::fileBesideThePreferences()
{
    QTemporaryDir config;
    // This must come before optionsFilePath() is called. The variable stays set after the test,
    // when the folder is gone, so other tests here pass their own path.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCOMPARE(optionsFilePath(), config.filePath(QStringLiteral("rlb-options.ini")));
}

void TestOptions::namedPipeInPlaceOfTheFile()
{
    // Reading or writing must not wait for a writer or reader of the pipe that never comes.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rlb-options.ini"));
    // The owner may read and write the pipe, so missing permissions cannot be the reason for the
    // results below.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // A pipe is treated like a missing file and gives the defaults.
    QCOMPARE(readOptions(path), Options{});
    QVERIFY(!writeOptions(path, withRule(ExistingOutput::Replace)));
    // The pipe must still be there: a refused write may not have replaced it with a regular file.
    QCOMPARE(fileKindOf(path), FileKind::Pipe);
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
