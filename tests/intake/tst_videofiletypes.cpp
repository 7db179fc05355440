#include "intake/videofiletypes.h"

#include <QTest>

class TestVideoFileTypes : public QObject
{
    Q_OBJECT

private slots:
    void allListsTheTwentyOneNames();
    void recordsFollowTheTable();
    void isVideoFile_data();
    void isVideoFile();
    void typeNameOf_data();
    void typeNameOf();
};

void TestVideoFileTypes::allListsTheTwentyOneNames()
{
    const QStringList names = FileTypes1::All().split(u';');
    QCOMPARE(names.size(), 21);
    QCOMPARE(names.at(6), QStringLiteral("video/msvideo"));
    QCOMPARE(names.at(19), QStringLiteral("video/Flash"));
    QVERIFY(!FileTypes1::All().contains(u' '));

    const FileTypes1 types;
    QStringList fromRecords;
    for (const VideoType &type : types.allTypes())
        fromRecords << type.Name;
    QCOMPARE(fromRecords, names);
}

void TestVideoFileTypes::recordsFollowTheTable()
{
    const FileTypes1 types;
    QCOMPARE(types.VideoAvi().Extensions, QStringLiteral(".avi;.vfw;.avi"));
    QCOMPARE(types.VideoAvi().MacType, QStringLiteral("VfW "));
    QCOMPARE(types.VideoXMsvideo().Extensions, QStringLiteral(".vfw;.avi"));
    QCOMPARE(types.VideoMpeg().UTI, QStringLiteral("public.mpeg"));
    QCOMPARE(types.VideoQuicktime().UTI, QStringLiteral("com.apple.quicktime-movie"));
    QCOMPARE(types.VideoXM4v().MacCreator, QStringLiteral("hook"));
    QVERIFY(types.VideoFlash().MacType.isEmpty());
    QVERIFY(types.VideoDvd().MacCreator.isEmpty());
    QCOMPARE(types.VideoXMsWvx().Extensions, types.VideoXMsAsf().Extensions);
    QVERIFY(types.VideoMpeg().Extensions.contains(QStringLiteral(".mpe;")));
    QVERIFY(!types.VideoXMpeg().Extensions.contains(QStringLiteral(".mpe;")));
    for (const VideoType &type : types.allTypes()) {
        QVERIFY(type.Imported);
        QVERIFY(type.MIMEType.isEmpty());
        QCOMPARE(type.ConformsTo, QStringLiteral(", public.data"));
    }
    const QStringList extensions = types.allExtensions();
    QVERIFY(extensions.contains(QStringLiteral(".mov")));
    QCOMPARE(extensions.count(QStringLiteral(".avi")), 1);
    QVERIFY(!extensions.contains(QStringLiteral(".mkv")));
}

void TestVideoFileTypes::isVideoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("video");

    QTest::newRow("upper-case suffix inside a name") << "/home/ann/clips/holiday.MP4" << true;
    QTest::newRow("mov through its type") << "/home/ann/clips/holiday.mov" << true;
    QTest::newRow("MOV, extensions ignore case") << "/home/ann/clips/holiday.MOV" << true;
    QTest::newRow("vob through its type") << "/home/ann/clips/VTS_01_1.VOB" << true;
    QTest::newRow("mkv is no input type") << "/home/ann/clips/holiday.mkv" << false;
    QTest::newRow("text") << "/home/ann/clips/notes.txt" << false;
    QTest::newRow("dv inside x-dv") << "/home/ann/clips/show.dv" << true;
    QTest::newRow("fragment v") << "/home/ann/clips/odd.v" << true;
    QTest::newRow("suffix from the folder part") << "/home/ann/my.clips/readme" << false;
    QTest::newRow("no dot at all") << "/home/ann/clips/readme" << false;
    QTest::newRow("ends in a dot") << "/home/ann/clips/readme." << false;
}

void TestVideoFileTypes::isVideoFile()
{
    QFETCH(QString, path);
    QFETCH(bool, video);
    const FileTypes1 types;
    QCOMPARE(types.isVideoFile(path), video);
}

void TestVideoFileTypes::typeNameOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("mp4") << "/a/b.mp4"
                         << "video/mp4";
    QTest::newRow("mpe only in video/mpeg") << "/a/b.mpe"
                                            << "video/mpeg";
    QTest::newRow("upper case") << "/a/b.MOV"
                                << "video/quicktime";
    QTest::newRow("unknown") << "/a/b.mkv"
                             << "";
    QTest::newRow("dot in folder only") << "/a.b/c"
                                        << "";
}

void TestVideoFileTypes::typeNameOf()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    const FileTypes1 types;
    QCOMPARE(types.typeNameOf(path), name);
}

QTEST_GUILESS_MAIN(TestVideoFileTypes)
#include "tst_videofiletypes.moc"
