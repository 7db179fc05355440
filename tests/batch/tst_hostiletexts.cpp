// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/batchentry.h"
#include "intake/fileintake.h"
#include "intake/outputfolder.h"
#include "intake/videofiletypes.h"
#include "runfixture.h"
#include "settings/options.h"
#include "startup/userpresets.h"

#include "testfiles.h"
#include "workerhosts.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Every text that reaches a command or a job file, with each hostile text of one table, in a
// batch run by the real shell one at a time, by GNU parallel several at once and on another
// computer (through ssh, with the source copied there): the program either refuses the text
// where it comes in, or the converter receives it exactly; nothing else ever runs. A subtitle
// file beside the source reaches the converter by a name of the program's own, whatever its own
// name holds (a comma too, which HandBrakeCLI's lists would split at).
class TestHostileTexts : public QObject, private RunFixture
{
    Q_OBJECT

public:
    enum class Place
    {
        OneAtATime,
        SeveralAtOnce,
        OtherComputer
    };
    enum class Kind
    {
        SourcePath,
        PresetName,
        PresetFile,
        OutputFolder,
        SubtitleFile,
        // An argument of the user's own for the program after each file.
        CommandArgument,
        // Two sources whose results would share a name: the second takes a numbered one.
        SharedOutputName
    };
    Q_ENUM(Kind)

private slots:
    void initTestCase();
    void textReachesTheConverterWholeOrNotAtAll_data();
    void textReachesTheConverterWholeOrNotAtAll();
    void cleanup();

private:
    // Runs the batch where the row says; empty, or what went wrong.
    QString run(Place place);
    // Makes the folders and the file of a raw path; false when the system cannot hold it.
    static bool makeRawFile(const QByteArray &rawPath, const QByteArray &content);
    // The arguments that the converter wrote into the output, one a line.
    QStringList argumentsIn(const QString &output) const;

    ToolCommand tool;
    QTemporaryDir home;
    // The worker runs a copy of the converter that its account can reach.
    std::unique_ptr<WorkerHosts> worker;
    QString skipOtherComputer;
    QTemporaryDir workerTool;
};

Q_DECLARE_METATYPE(TestHostileTexts::Place)

namespace {

// A text of the table as the program holds it after reading it from the system.
QString asText(const QByteArray &bytes)
{
    return QFile::decodeName(bytes);
}

bool holdsControlCharacter(const QByteArray &bytes)
{
    return std::any_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool holdsLineBreakOrNul(const QByteArray &bytes)
{
    return bytes.contains('\n') || bytes.contains('\r') || bytes.contains('\0');
}

bool isUtf8(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

void TestHostileTexts::initTestCase()
{
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty(),
             "GNU parallel is not installed");
    tool = ToolCommand(path);
    worker = std::make_unique<WorkerHosts>(1);
    skipOtherComputer = worker->skipReason();
    if (skipOtherComputer.isEmpty()) {
        QVERIFY2(worker->ok(), qPrintable(worker->error()));
        qputenv("PATH", (worker->binFolder() + u':' + qEnvironmentVariable("PATH")).toLocal8Bit());
        QVERIFY(workerTool.isValid());
        const QString copy = workerTool.filePath(QStringLiteral("fakeconverter"));
        QVERIFY(QFile::copy(path, copy));
        for (const QString &opened : {workerTool.path(), copy})
            QVERIFY(QFile::setPermissions(opened, QFile::permissions(opened) | QFile::ReadOther |
                                                      QFile::ExeOther));
    }
    // GNU parallel keeps its state in the program's cache folder.
    QVERIFY(home.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
}

void TestHostileTexts::textReachesTheConverterWholeOrNotAtAll_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refused");
    const QList<std::pair<Kind, const char *>> kinds{
        {Kind::SourcePath, "source path"},
        {Kind::PresetName, "preset name"},
        {Kind::PresetFile, "preset file"},
        {Kind::OutputFolder, "output folder"},
        {Kind::SubtitleFile, "subtitle file"},
        {Kind::CommandArgument, "command argument"},
        {Kind::SharedOutputName, "shared output name"}};
    for (const auto &[place, placeName] : {std::pair{Place::OneAtATime, "one at a time"},
                                           {Place::SeveralAtOnce, "2 at once"},
                                           {Place::OtherComputer, "other computer"}}) {
        for (const auto &[kind, kindName] : kinds) {
            QList<std::pair<const char *, QByteArray>> texts = TestFiles::hostileTexts();
            if (kind == Kind::SubtitleFile)
                texts.append({"comma", QByteArray("a,b")});
            for (const auto &[row, text] : texts) {
                // What the program refuses where the text comes in: a line break or a NUL in
                // a path or a folder, any control character in a preset's name or file, and a
                // path that is not UTF-8, which would name another file.
                bool refused = holdsLineBreakOrNul(text) || !isUtf8(text);
                if (kind == Kind::PresetName)
                    refused = holdsControlCharacter(text);
                if (kind == Kind::PresetFile)
                    refused = holdsControlCharacter(text) || !isUtf8(text);
                // A subtitle's name never reaches a command, so none is refused.
                if (kind == Kind::SubtitleFile)
                    refused = false;
                // A program cannot get a NUL; the rest it gets as it stands.
                if (kind == Kind::CommandArgument)
                    refused = text.contains('\0');
                QTest::addRow("%s, %s, %s", placeName, kindName, row)
                    << place << kind << text << refused;
            }
        }
    }
}

void TestHostileTexts::textReachesTheConverterWholeOrNotAtAll()
{
    QFETCH(Place, place);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, text);
    QFETCH(bool, refused);
    if (place == Place::OtherComputer && !skipOtherComputer.isEmpty())
        QSKIP(qPrintable(skipOtherComputer));
    const bool remote = place == Place::OtherComputer;
    QVERIFY(makeFixture(remote ? ToolCommand(workerTool.filePath(QStringLiteral("fakeconverter")))
                               : tool));
    // A command that the shell would run from the text writes here, in the folder it runs in.
    QVERIFY(QDir::setCurrent(dir->path()));
    const QByteArray root = QFile::encodeName(dir->path());
    QVERIFY(makeRawFile(root + "/videos/clip.avi", "source"));
    QString source = dir->filePath(QStringLiteral("videos/clip.avi"));
    // The source that shares its output name with the first one.
    QString second;
    QString outputFolder = dir->filePath(QStringLiteral("out"));
    QString presetFile;
    QString presetName;
    bool subtitleMade = false;

    switch (kind) {
    case Kind::SourcePath:
    case Kind::SharedOutputName: {
        const QByteArray rawSource = root + "/videos/" + text + ".avi";
        makeRawFile(rawSource, "source");
        source = asText(rawSource);
        if (kind == Kind::SharedOutputName) {
            const QByteArray rawSecond = root + "/videos/" + text + ".mp4";
            makeRawFile(rawSecond, "source");
            second = asText(rawSecond);
        }
        break;
    }
    case Kind::PresetName:
    case Kind::PresetFile: {
        presetName = QStringLiteral("write:mine");
        QByteArray rawFile = root + "/presets/mine.json";
        if (kind == Kind::PresetName)
            presetName = QStringLiteral("write:") + QString::fromUtf8(text);
        else
            rawFile = root + "/presets/" + text + ".json";
        const QJsonObject preset{{"PresetName", presetName}, {"VideoEncoder", "x264"}};
        const QJsonObject file{{"PresetList", QJsonArray{preset}}, {"VersionMajor", 47}};
        QVERIFY(makeRawFile(rawFile, QJsonDocument(file).toJson()) || refused);
        presetFile = asText(rawFile);
        break;
    }
    case Kind::OutputFolder: {
        const QByteArray rawFolder = root + "/out/" + text;
        makeRawFile(rawFolder + "/.keep", "");
        outputFolder = asText(rawFolder);
        break;
    }
    case Kind::CommandArgument:
        break;
    case Kind::SubtitleFile: {
        // The text as the tag of a name beside the source ("clip.<tag>.srt"): a tag holds no
        // dot, a name no slash and at most the system's 255 bytes.
        const QByteArray tag = QByteArray(text).replace('/', '_').replace('.', '_').left(240);
        subtitleMade = makeRawFile(root + "/videos/clip." + tag + ".srt", "words for the clip\n");
        break;
    }
    }

    // In through the ways that the program takes each text.
    const FileTypes1 types;
    const QList<RefusedPath> refusedPaths =
        FileIntake(*app, types)
            .filesChosen(second.isEmpty() ? QStringList{source} : QStringList{source, second})
            .refused;
    const std::optional<QString> folderText = checkedOutputFolder(outputFolder);
    if (folderText)
        choices.folder = *folderText;
    if (!presetFile.isEmpty()) {
        app->theUserPresets = readUserPresets({presetFile}, {}, {});
        app->thePreset = presetName;
    }
    // The program after each file writes its arguments, each followed by a NUL, to a file; it
    // comes through the options file, as the program takes it.
    const QString record = dir->filePath(QStringLiteral("record"));
    const QString userArgument =
        kind == Kind::CommandArgument ? asText(text) : QStringLiteral("mine");
    Options options;
    options.afterEachFile = {QStringLiteral("/bin/sh"),
                             {QStringLiteral("-c"),
                              QStringLiteral("printf '%s\\0' \"$@\" >> \"$0\""), record,
                              userArgument}};
    const QString optionsFile = dir->filePath(QStringLiteral("rlb-options.ini"));
    QVERIFY(writeOptions(optionsFile, options));
    choices.afterEachFile = readOptions(optionsFile).afterEachFile;

    const bool taken = kind == Kind::SourcePath || kind == Kind::SharedOutputName
                           ? refusedPaths.isEmpty()
                       : kind == Kind::OutputFolder    ? folderText.has_value()
                       : kind == Kind::SubtitleFile    ? refusedPaths.isEmpty()
                       : kind == Kind::CommandArgument ? choices.afterEachFile.isSet()
                                                       : app->theUserPresets.size() == 1;
    QCOMPARE(!taken, refused);

    if (taken) {
        const QString problem = run(place);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const QString output =
            outputFolder + u'/' + QFileInfo(source).completeBaseName() + QStringLiteral(".mkv");
        QList<std::pair<QString, QString>> converted{{source, output}};
        if (!second.isEmpty())
            converted.append({second, outputFolder + u'/' + QFileInfo(source).completeBaseName() +
                                          QStringLiteral(" (2).mkv")});
        QCOMPARE(app->theFiles.size(), converted.size());
        // Here, whatever the place, with the source and the result as they are here, in the
        // order in which the files ended.
        const QStringList fields = QString::fromUtf8(TestFiles::contentOf(record)).split(QChar(0));
        QList<QStringList> records;
        for (qsizetype field = 0; field + 4 <= fields.size(); field += 4)
            records << fields.mid(field, 4);
        QList<QStringList> expectedRecords;
        for (const auto &[file, result] : std::as_const(converted)) {
            QCOMPARE(app->theFiles.at(converted.indexOf({file, result})).shownText(),
                     doneMark(file));
            expectedRecords << QStringList{userArgument, file, result, QStringLiteral("converted")};
            // The worker converts its copy of the source, which keeps the source's name.
            const QStringList arguments = argumentsIn(result);
            QCOMPARE(arguments.value(arguments.indexOf("-i") + 1),
                     remote ? QStringLiteral("in/") + QFileInfo(file).fileName() : file);
            QCOMPARE(QFileInfo(arguments.value(arguments.indexOf("-o") + 1)).fileName(),
                     QFileInfo(result).fileName());
        }
        QCOMPARE(fields.size() % 4, 1);
        QCOMPARE(fields.constLast(), QString());
        std::sort(records.begin(), records.end());
        std::sort(expectedRecords.begin(), expectedRecords.end());
        QCOMPARE(records, expectedRecords);
        const QStringList arguments = argumentsIn(output);
        if (!presetFile.isEmpty()) {
            QCOMPARE(arguments.value(arguments.indexOf("-Z") + 1), presetName);
            if (!remote)
                QCOMPARE(arguments.value(arguments.indexOf("--preset-import-file") + 1),
                         presetFile);
        }
        // The subtitle arrives whole, by one name in the list, with no language.
        const QString subtitle = arguments.value(arguments.indexOf("--srt-file") + 1);
        QCOMPARE(arguments.contains(QStringLiteral("--srt-file")), subtitleMade);
        QVERIFY(!arguments.contains(QStringLiteral("--srt-lang")));
        if (subtitleMade) {
            // The command ran in the work folder, which went with the links in it: a command
            // run from a text would have left a file there.
            QCOMPARE(QDir(outputFolder)
                         .entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                    QDir::NoDotAndDotDot),
                     QStringList{QFileInfo(output).fileName()});
            QVERIFY2(!subtitle.contains(u','), qPrintable(subtitle));
            QVERIFY(arguments.contains(QStringLiteral("--srt-file ") + subtitle +
                                       QStringLiteral(": words for the clip")));
        }
    }
    // Nothing but the converter ran.
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("pwned"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/pwned")));
    if (remote)
        QVERIFY(!worker->runOn(worker->names().constFirst(), QStringLiteral("ls -A"))
                     .contains(QStringLiteral("pwned")));
}

void TestHostileTexts::cleanup()
{
    // QDir cannot name what is not UTF-8, so QTemporaryDir would leave such files behind.
    QProcess::execute(QStringLiteral("rm"),
                      {QStringLiteral("-rf"), QStringLiteral("--"), dir->path()});
}

QString TestHostileTexts::run(Place place)
{
    std::unique_ptr<BatchRun> batch;
    if (place == Place::OneAtATime) {
        batch = std::make_unique<OneAtATimeRun>(*app, choices);
    } else {
        auto parallel = std::make_unique<ParallelBatchRun>(*app, choices);
        if (place == Place::OtherComputer)
            parallel->setTarget({1, worker->loginFile(), WorkerStorage::Copying});
        else
            parallel->setJobCount(2);
        batch = std::move(parallel);
    }
    RunRecorder recorder(*batch, *app);
    const QString problem = runToItsEnd(*batch, *app, recorder);
    if (!problem.isEmpty())
        return problem;
    if (recorder.outcomes.size() != 1 || recorder.outcomes.first().failedFiles != 0)
        return QStringLiteral("the run failed: ") + recorder.outcomes.value(0).finalText;
    return {};
}

bool TestHostileTexts::makeRawFile(const QByteArray &rawPath, const QByteArray &content)
{
    // Raw bytes: a name that is not UTF-8 cannot pass through QString.
    if (rawPath.contains('\0'))
        return false;
    for (qsizetype slash = rawPath.indexOf('/', 1); slash > 0;
         slash = rawPath.indexOf('/', slash + 1))
        ::mkdir(rawPath.left(slash).constData(), 0700);
    const int file = ::open(rawPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    const bool written = ::write(file, content.constData(), content.size()) == content.size();
    ::close(file);
    return written;
}

QStringList TestHostileTexts::argumentsIn(const QString &output) const
{
    return QString::fromUtf8(TestFiles::contentOf(output)).split(u'\n');
}

QTEST_GUILESS_MAIN(TestHostileTexts)
#include "tst_hostiletexts.moc"
