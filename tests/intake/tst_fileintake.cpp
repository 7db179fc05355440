// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "intake/fileintake.h"
#include "intake/videofiletypes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes an empty file, or empties one that is there. It fails if the folder is missing, and the
// file is closed when the function returns.
bool touch(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Makes files (a trailing "/" makes a folder) and links ("name>target") below a folder.
bool makeTree(const QString &root, const QStringList &files, const QStringList &links)
{
    const QDir dir(root);
    for (const QString &name : files) {
        const QString path = dir.filePath(name);
        // A file gets its parent folder made, a name ending in "/" the folder itself. mkpath also
        // succeeds for a folder that exists, so several names may share one.
        if (!QDir().mkpath(name.endsWith(u'/') ? path : QFileInfo(path).path()))
            return false;
        if (!name.endsWith(u'/') && !touch(path))
            return false;
    }
    for (const QString &link : links) {
        const QStringList parts = link.split(u'>');
        // QFile::link takes the target first, hence the swapped parts: "in/sub/loop>in" makes
        // in/sub/loop point to in. The target may be missing, but the folder that holds the link
        // must exist already, which is why some rows list a bare "in/".
        if (!QFile::link(dir.filePath(parts.at(1)), dir.filePath(parts.at(0))))
            return false;
    }
    return true;
}

// The shown paths of the batch list, relative to a folder, in list order.
QStringList shownPaths(const App &app, const QString &folder)
{
    QStringList paths;
    for (const BatchEntry &entry : app.theFiles)
        paths += QDir(folder).relativeFilePath(entry.sourcePath);
    return paths;
}

} // namespace

// Checks what gets into the batch list, and what is refused with which reason, for each way in:
// dropped paths, chosen files, a chosen folder and documents opened by path. A test builds a small
// tree in a temporary folder with makeTree or touch, passes paths to a FileIntake that fills a
// fresh App, and then compares the list and the refusals. Files found inside a folder are passed
// over silently if they are not video, while a file named directly is refused with a reason. Where
// the order on disk could vary, the results are sorted before they are compared.
class TestFileIntake : public QObject
{
    Q_OBJECT

private slots:
    void folderContents_data();
    void folderContents();
    void subfolders_data();
    void subfolders();
    void singleFilesMustBeVideo();
    void undecodableEntryIsReported();
    void badNamesNeverReachTheList_data();
    void badNamesNeverReachTheList();
    void backslashInName();
    void tildesInNamesAreTaken();
    void openDocumentsLeavesOutMissingPaths();
    void refusalMessageNamesEachFile();
    void namedPipeIsRefusedEveryWayIn();

private:
    // The tests share this one object; it is const, so no test can change it for the next.
    const FileTypes1 types;
};

void TestFileIntake::folderContents_data()
{
    QTest::addColumn<QStringList>("files"); // a trailing "/" makes a folder
    QTest::addColumn<QStringList>("links"); // "name>target", the target inside the same folder
    QTest::addColumn<QStringList>("added");

    // The folder "extra" is neither entered nor listed, so deep.mp4 stays out; the subtitles and
    // notes are dropped without a refusal.
    QTest::newRow("video only, one level")
        << QStringList{"in/trip.mp4",  "in/trip.mkv", "in/trip.srt",
                       "in/notes.txt", "in/extra/",   "in/extra/deep.mp4"}
        << QStringList{} << QStringList{"in/trip.mkv", "in/trip.mp4"};
    // Without the walk through subfolders, a folder whose name passes as a video is itself added
    // as an entry.
    QTest::newRow("subfolder that passes the video test")
        << QStringList{"in/old.avi/", "in/a.mov"} << QStringList{}
        << QStringList{"in/a.mov", "in/old.avi"};
    QTest::newRow("hidden entries passed over")
        << QStringList{"in/.part.mp4", "in/b.MP4"} << QStringList{} << QStringList{"in/b.MP4"};
    // The target's name decides, not the link's: clip.mp4 leads to data.bin and is left out, while
    // show.bin leads to real.mp4 and is added under the target's path.
    QTest::newRow("link stands for its target")
        << QStringList{"elsewhere/real.mp4", "elsewhere/data.bin", "in/"}
        << QStringList{"in/clip.mp4>elsewhere/data.bin", "in/show.bin>elsewhere/real.mp4"}
        << QStringList{"elsewhere/real.mp4"};
    QTest::newRow("link that leads nowhere")
        << QStringList{"in/"} << QStringList{"in/gone.mp4>elsewhere/missing.mp4"} << QStringList{};
    QTest::newRow("no video at all")
        << QStringList{"in/readme.txt", "in/x.srt"} << QStringList{} << QStringList{};
}

void TestFileIntake::folderContents()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
    QFETCH(QStringList, added);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeTree(dir.path(), files, links));

    App app;
    FileIntake intake(app, types);
    // Not one of the rows may report a refusal, not even for text files or a broken link.
    QVERIFY(intake.addFolderContents(dir.filePath("in")).isEmpty());
    QStringList shown = shownPaths(app, dir.path());
    // The folder may be read in any order, so the list is sorted and the expected lists are
    // written in sorted order.
    shown.sort();
    QCOMPARE(shown, added);
}

void TestFileIntake::subfolders_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<QStringList>("added"); // "path|subfolder", sorted

    QTest::newRow("three levels deep, only the videos")
        << QStringList{"in/a.mkv",
                       "in/one/b.webm",
                       "in/one/b.srt",
                       "in/one/notes.txt",
                       "in/one/two/c.ts",
                       "in/one/two/c.ass",
                       "in/one/two/three/d.mp4",
                       "in/one/two/three/main.c"}
        << QStringList{} << QString()
        << QStringList{"in/a.mkv|", "in/one/b.webm|one", "in/one/two/c.ts|one/two",
                       "in/one/two/three/d.mp4|one/two/three"};
    // A hidden folder is passed over at any depth: .git lies at the top and .cache one level down.
    QTest::newRow("hidden folders are passed over")
        << QStringList{"in/.git/x.mp4", "in/v/.cache/y.mkv", "in/v/w.mp4"} << QStringList{}
        << QString() << QStringList{"in/v/w.mp4|v"};
    // The link leads back to the folder being walked. Without a guard the walk would go round
    // through sub/loop/sub and so on; here clip.mp4 must turn up once.
    QTest::newRow("a link back up is not followed around")
        << QStringList{"in/sub/clip.mp4"} << QStringList{"in/sub/loop>in"} << QString()
        << QStringList{"in/sub/clip.mp4|sub"};
    QTest::newRow("the output folder inside is not entered")
        << QStringList{"in/x.mp4", "in/out/x.mkv", "in/out/deeper/y.mkv"} << QStringList{}
        << "in/out" << QStringList{"in/x.mp4|"};
    // The output folder lies outside and is met under the name "results", so comparing path texts
    // would not find it; the link has to be resolved first.
    QTest::newRow("the output folder reached through a link is not entered")
        << QStringList{"in/x.mp4", "out/x.mkv"} << QStringList{"in/results>out"} << "out"
        << QStringList{"in/x.mp4|"};
    // A linked folder keeps the link's name in both the path and the subfolder, unlike a linked
    // file, whose path becomes that of its target.
    QTest::newRow("a linked folder is walked under its link's name")
        << QStringList{"elsewhere/e.mp4", "in/"} << QStringList{"in/more>elsewhere"} << QString()
        << QStringList{"in/more/e.mp4|more"};
    // The path is the target's, but the subfolder is the one where the link was found.
    QTest::newRow("a linked file stands for its target")
        << QStringList{"elsewhere/real.mp4", "in/sub/"}
        << QStringList{"in/sub/clip.mp4>elsewhere/real.mp4"} << QString()
        << QStringList{"elsewhere/real.mp4|sub"};
    // With the walk on, the folder is entered and only its contents are listed, whereas
    // folderContents expects such a folder as an entry.
    QTest::newRow("a folder named like a video is walked")
        << QStringList{"in/old.avi/inside.mp4"} << QStringList{} << QString()
        << QStringList{"in/old.avi/inside.mp4|old.avi"};
    // The subfolder keeps the two entries apart although their file names are equal.
    QTest::newRow("same name in two folders")
        << QStringList{"in/2019/clip.mp4", "in/2020/clip.mp4"} << QStringList{} << QString()
        << QStringList{"in/2019/clip.mp4|2019", "in/2020/clip.mp4|2020"};
}

void TestFileIntake::subfolders()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
    QFETCH(QString, outputFolder);
    QFETCH(QStringList, added);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeTree(dir.path(), files, links));

    App app;
    FileIntake intake(app, types);
    // An empty name is passed on as an empty string, because dir.filePath of it would give the
    // temporary folder itself and so mark the whole tree as output.
    intake.setFolderWalk({true, outputFolder.isEmpty() ? QString() : dir.filePath(outputFolder)});
    // A trailing "/" names the same folder.
    QVERIFY(intake.folderChosen(dir.filePath("in/")).refused.isEmpty());
    QStringList taken;
    // Joins path and subfolder, so that sorting keeps each pair together.
    for (const BatchEntry &entry : std::as_const(app.theFiles))
        taken += QDir(dir.path()).relativeFilePath(entry.sourcePath) + u'|' + entry.subfolder;
    taken.sort();
    QCOMPARE(taken, added);
}

void TestFileIntake::singleFilesMustBeVideo()
{
    // A movie dropped with its subtitles and notes: only the movie is added, and the others are
    // named with the reason.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList names{"trip.mkv", "trip.srt", "notes.txt"};
    QVERIFY(makeTree(dir.path(), names, {}));
    const QString movie = dir.filePath("trip.mkv");
    const QList<RefusedPath> leftOut{
        RefusedPath{dir.filePath("trip.srt"), RefusedPath::Reason::NotVideo},
        RefusedPath{dir.filePath("notes.txt"), RefusedPath::Reason::NotVideo}};
    const QStringList paths{movie, dir.filePath("trip.srt"), dir.filePath("notes.txt")};

    App app;
    FileIntake intake(app, types);
    // The same paths go in by three ways, and each must refuse the same two files in the order
    // they were given.
    QCOMPARE(intake.dropped(paths).refused, leftOut);
    QCOMPARE(intake.filesChosen(paths).refused, leftOut);
    QCOMPARE(intake.openDocuments(paths).refused, leftOut);
    // The movie is listed three times, since a path that is already on the list is added again.
    QCOMPARE(shownPaths(app, dir.path()), (QStringList{"trip.mkv", "trip.mkv", "trip.mkv"}));
    QVERIFY(refusalMessage(leftOut).endsWith(dir.filePath("notes.txt") +
                                             QStringLiteral(" (it is not a video file)")));
}

void TestFileIntake::undecodableEntryIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    // The bytes FF and FE are not valid UTF-8, so the names cannot be written as a QString and the
    // files are made with raw system calls.
    for (const QByteArray &name : {QByteArray("bad\xff.mp4"), QByteArray("bad\xfe.txt")}) {
        const int fd = ::open((folder + '/' + name).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    QVERIFY(touch(dir.filePath("good.mp4")));

    App app;
    FileIntake intake(app, types);
    const QList<RefusedPath> refused = intake.addFolderContents(dir.path());
    // The unreadable entries must not stop the folder's other files from being added.
    QCOMPARE(shownPaths(app, dir.path()), QStringList{"good.mp4"});
    // Only the video entry is worth a word; its name is shown as well as it can be.
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().reason, RefusedPath::Reason::NotUnicode);
    // The one bad byte shows as one U+FFFD, and the rest of the name stays readable.
    QCOMPARE(refused.first().path, dir.path() + QStringLiteral("/bad\uFFFD.mp4"));
}

void TestFileIntake::badNamesNeverReachTheList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<RefusedPath::Reason>("reason");

    // The name holds a real line feed, not a backslash and an "n"; Linux allows that in file
    // names.
    QTest::newRow("line feed") << "two\nlines.mp4" << RefusedPath::Reason::LineBreak;
    QTest::newRow("carriage return") << "two\rlines.mp4" << RefusedPath::Reason::LineBreak;
}

void TestFileIntake::badNamesNeverReachTheList()
{
    QFETCH(QString, name);
    QFETCH(RefusedPath::Reason, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("in"));
    const QString path = dir.filePath("in/" + name);
    QVERIFY(touch(path));
    QVERIFY(touch(dir.filePath("in/fine.mp4")));
    const QList<RefusedPath> expected{RefusedPath{path, reason}};

    App app;
    FileIntake intake(app, types);
    // Reached through a folder, the bad name is reported just as when it is named directly, and
    // its neighbour is still added.
    QCOMPARE(intake.dropped({dir.filePath("in")}).refused, expected);
    QCOMPARE(shownPaths(app, dir.path()), QStringList{"in/fine.mp4"});
    // Emptied so that the next comparison sees only what filesChosen adds.
    app.theFiles.clear();
    const IntakeOutcome chosen = intake.filesChosen({path, dir.filePath("in/fine.mp4")});
    QCOMPARE(chosen.refused, expected);
    // One accepted file is enough for a refresh, even if others were refused.
    QVERIFY(chosen.refreshList);
    QCOMPARE(shownPaths(app, dir.path()), QStringList{"in/fine.mp4"});
    QCOMPARE(intake.dropped({path}).refused, expected);
    QCOMPARE(intake.openDocuments({path}).refused, expected);
    // Still only the one entry from filesChosen: the two refused calls above added nothing.
    QCOMPARE(app.theFiles.size(), 1);
}

void TestFileIntake::backslashInName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The literal stands for a single backslash, which on Unix is an ordinary character of a name
    // and no folder separator.
    const QString path = dir.filePath("in\\out.mp4");
    QVERIFY(touch(path));

    App app;
    FileIntake intake(app, types);
    QVERIFY(intake.dropped({path}).refused.isEmpty());
    QVERIFY(intake.addFolderContents(dir.path()).isEmpty());
    // One entry comes from the drop and one from the folder, so the loop checks both ways.
    QCOMPARE(app.theFiles.size(), 2);
    // The list keeps and shows the real name.
    for (const BatchEntry &entry : std::as_const(app.theFiles)) {
        QCOMPARE(entry.sourcePath, path);
        QCOMPARE(entry.shownText(), path);
    }
}

// The list keeps each path apart from every other field, so tildes anywhere in a name, in a
// file's or a folder's, are the name's own.
void TestFileIntake::tildesInNamesAreTaken()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(makeTree(dir.path(), {"in/a~~~b.mp4", "in/c~/d~~~.mkv"}, {}));
    const QString path = dir.filePath("in/a~~~b.mp4");

    App app;
    FileIntake intake(app, types);
    // Walks into subfolders and names no output folder to leave out.
    intake.setFolderWalk({true, {}});
    QVERIFY(intake.dropped({dir.filePath("in")}).refused.isEmpty());
    QVERIFY(intake.filesChosen({path}).refused.isEmpty());
    QVERIFY(intake.openDocuments({path}).refused.isEmpty());
    QStringList taken;
    for (const BatchEntry &entry : std::as_const(app.theFiles))
        taken += QDir(dir.path()).relativeFilePath(entry.sourcePath) + u'|' + entry.subfolder;
    taken.sort();
    // The first name is there three times, once for each way in. The other is found only by the
    // folder walk, with "c~" kept whole as its subfolder.
    QCOMPARE(taken,
             (QStringList{"in/a~~~b.mp4|", "in/a~~~b.mp4|", "in/a~~~b.mp4|", "in/c~/d~~~.mkv|c~"}));
}

void TestFileIntake::openDocumentsLeavesOutMissingPaths()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(touch(dir.filePath("clip.avi")));
    QVERIFY(QDir(dir.path()).mkpath("Trip"));
    QVERIFY(touch(dir.filePath("Trip/day1.mp4")));
    // This one lies inside a folder, so it is left out without being listed among the refusals.
    QVERIFY(touch(dir.filePath("Trip/notes.txt")));
    const QString missing = dir.filePath("gone.mp4");

    App app;
    FileIntake intake(app, types);
    const IntakeOutcome outcome =
        intake.openDocuments({dir.filePath("clip.avi"), missing, dir.filePath("Trip")});
    QVERIFY(outcome.refreshList);
    const QList<RefusedPath> expected{RefusedPath{missing, RefusedPath::Reason::Missing}};
    QCOMPARE(outcome.refused, expected);
    // The list is not sorted here: intake adds in the order of the arguments, and the missing path
    // in the middle leaves no gap.
    QCOMPARE(shownPaths(app, dir.path()), (QStringList{"clip.avi", "Trip/day1.mp4"}));

    // With nothing to open no refresh is asked for, and the two entries from before stay.
    const IntakeOutcome none = intake.openDocuments({});
    QVERIFY(!none.refreshList);
    QCOMPARE(app.theFiles.size(), 2);
}

void TestFileIntake::refusalMessageNamesEachFile()
{
    const QString message =
        refusalMessage({RefusedPath{"/in/two\nlines.mp4", RefusedPath::Reason::LineBreak},
                        RefusedPath{"/in/gone.mp4", RefusedPath::Reason::Missing}});
    // The message separates its lines with a carriage return: one heading and one line for each
    // refused file, so two refusals give three lines.
    const QStringList lines = message.split(u'\r');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), "These files were not added:");
    // The line feed in the name is shown as U+21B5, so that the name does not break its own line
    // in two.
    QCOMPARE(lines.at(1), QStringLiteral("/in/two\u21B5lines.mp4 (its name holds a line break)"));
    QCOMPARE(lines.at(2), "/in/gone.mp4 (it does not exist)");
}

void TestFileIntake::namedPipeIsRefusedEveryWayIn()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(touch(dir.filePath("a_clip.avi")));
    const QString pipe = dir.filePath("d_fifo.avi");
    // The name passes as a video's, so only the kind of file can get it refused. Nothing ever
    // writes to the pipe, and opening such a pipe for reading normally blocks.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The third field gives the kind that was found, from which the message below takes its
    // wording.
    const QList<RefusedPath> expected{
        RefusedPath{pipe, RefusedPath::Reason::NotAFile, FileKind::Pipe}};

    App app;
    FileIntake intake(app, types);
    QCOMPARE(intake.dropped({dir.path()}).refused, expected);
    QCOMPARE(intake.filesChosen({pipe}).refused, expected);
    QCOMPARE(intake.openDocuments({pipe}).refused, expected);
    QCOMPARE(intake.folderChosen(dir.path()).refused, expected);
    // The folder was taken twice, by the drop and by folderChosen, and each time gave the clip
    // alone. The two calls with just the pipe added nothing.
    QCOMPARE(shownPaths(app, dir.path()), (QStringList{"a_clip.avi", "a_clip.avi"}));
    QCOMPARE(refusalMessage(expected).split(u'\r').last(),
             pipe + " (it is a named pipe, not a file)");
}

QTEST_GUILESS_MAIN(TestFileIntake)
#include "tst_fileintake.moc"
