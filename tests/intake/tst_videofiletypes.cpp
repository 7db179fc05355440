// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/videofiletypes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first packets of an MPEG transport stream: a sync byte every 188 bytes.
QByteArray transportStream()
{
    // Five packets of 188 bytes make 940 bytes, with the sync byte at offsets 0, 188, 376, 564 and
    // 752. Between them there are only zeros, so the regular spacing is the one thing that marks
    // the data as a transport stream.
    QByteArray packets(188 * 5, '\0');
    for (qsizetype at = 0; at < packets.size(); at += 188)
        packets[at] = 0x47;
    return packets;
}

// The start of a WebM file: the EBML header naming its document type.
QByteArray webmHeader()
{
    return QByteArray::fromHex("1a45dfa39f4286810142f7810142f2810442f381084282847765626d") +
           QByteArray(100, '\0');
}

} // namespace

// Checks the type table and the file recognition of FileTypes1. Slots ending in _data fill the
// rows that Qt Test feeds, one at a time, to the slot of the same name without the suffix.
class TestVideoFileTypes : public QObject
{
    Q_OBJECT

private slots:
    void allListsTheTwentyOneNames();
    void recordsFollowTheTable();
    void isVideoFile_data();
    void isVideoFile();
    void contentDecides_data();
    void contentDecides();
    void typeNameOf_data();
    void typeNameOf();
};

// All() returns one string with semicolons between the names. Fixed positions, such as index 6 and
// index 19, pin the order, and the loop at the end requires the records to come in the same order
// as the names.
void TestVideoFileTypes::allListsTheTwentyOneNames()
{
    const QStringList names = FileTypes1::All().split(u';');
    // The count also catches a stray semicolon at the end, because split would then yield an empty
    // extra item.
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
    // The record keeps its extension list as written, with .avi twice. Only the merged list from
    // allExtensions, checked below, drops the repetition.
    QCOMPARE(types.VideoAvi().Extensions, QStringLiteral(".avi;.vfw;.avi"));
    // The blank belongs to the value, since Mac type codes are four characters long. Trimming it
    // would break the comparison.
    QCOMPARE(types.VideoAvi().MacType, QStringLiteral("VfW "));
    QCOMPARE(types.VideoXMsvideo().Extensions, QStringLiteral(".vfw;.avi"));
    QCOMPARE(types.VideoMpeg().UTI, QStringLiteral("public.mpeg"));
    QCOMPARE(types.VideoQuicktime().UTI, QStringLiteral("com.apple.quicktime-movie"));
    QCOMPARE(types.VideoXM4v().MacCreator, QStringLiteral("hook"));
    QVERIFY(types.VideoFlash().MacType.isEmpty());
    QVERIFY(types.VideoDvd().MacCreator.isEmpty());
    QCOMPARE(types.VideoXMsWvx().Extensions, types.VideoXMsAsf().Extensions);
    // The semicolon is part of the searched text because a plain .mpe would also be found inside
    // .mpeg.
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
    // The table has no .mkv, yet a.mkv must pass in isVideoFile_data. Recognition therefore cannot
    // rest on this list alone.
    QVERIFY(!extensions.contains(QStringLiteral(".mkv")));
}

void TestVideoFileTypes::isVideoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("video");

    // Names only: none of these files exists, so their content says nothing.
    for (const char *name :
         {"a.mkv", "a.webm",  "a.ts",  "a.m2ts",      "a.mts",       "a.ogv",
          "a.mp4", "a.m4v",   "a.mov", "a.avi",       "a.wmv",       "a.flv",
          "a.mpg", "a.vob",   "a.3gp", "holiday.MP4", "holiday.MOV", "VTS_01_1.VOB",
          "a.MKV", "show.dv", "a.asf", "a.sdv"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // The end of the name decides: a.mp4.part and backup.mp4~ contain .mp4 but must still be
    // refused. The rows also hold names without a suffix and one that ends in a bare dot.
    for (const char *name :
         {"a.srt",  "film.ass", "a.sub",   "a.idx",    "a.nfo",      "notes.txt",
          "a.jpg",  "a.png",    "a.mp3",   "song.wma", "a.flac",     "main.c",
          "main.h", "build.sh", "lib.a",   "obj.o",    "notes.de",   "x.3",
          "odd.v",  "readme",   "readme.", "a.wax",    "a.mp4.part", "backup.mp4~"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestVideoFileTypes::isVideoFile()
{
    QFETCH(QString, name);
    QFETCH(bool, video);
    const FileTypes1 types;
    // Neither folder needs to exist, so the answer has to come from the name. With readme, the
    // second path below has its last dot in the folder name and must still give false.
    QCOMPARE(types.isVideoFile(QStringLiteral("/home/ann/no such folder/") + name), video);
    // A dot in a folder's name says nothing about the files in it.
    QCOMPARE(types.isVideoFile(QStringLiteral("/home/ann/my.mkv/") + name), video);
}

// These rows set name against content. XML inside a .ts file overrules the suffix, an empty file
// falls back on it, and .txt is refused even around a transport stream. The name a.sdv passes
// above, where no file exists, but fails here with text inside.
void TestVideoFileTypes::contentDecides_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("video");

    QTest::newRow("transport stream named .ts") << "stream.ts" << transportStream() << true;
    QTest::newRow("translation source named .ts")
        << "lang.ts"
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n</TS>\n")
        << false;
    QTest::newRow("empty .ts: its name") << "empty.ts" << QByteArray() << true;
    QTest::newRow("no suffix, a transport stream") << "stream" << transportStream() << true;
    QTest::newRow("no suffix, WebM") << "clip" << webmHeader() << true;
    QTest::newRow("no suffix, text") << "notes" << QByteArray("about the trip\n") << false;
    QTest::newRow("unknown suffix, text") << "notes.de" << QByteArray("Notizen\n") << false;
    QTest::newRow("a name that says text wins") << "notes.txt" << transportStream() << false;
    QTest::newRow("a type of the table, text inside") << "a.sdv" << QByteArray("text\n") << false;
}

void TestVideoFileTypes::contentDecides()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, video);
    // The folder and the file in it are removed when this object goes out of scope, so it has to
    // live until the last check.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // QFile buffers what is written. Closing flushes it, so that isVideoFile finds the complete
    // content when it opens the same path.
    file.close();
    QCOMPARE(FileTypes1().isVideoFile(file.fileName()), video);
}

void TestVideoFileTypes::typeNameOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("mp4") << "/a/b.mp4"
                         << "video/mp4";
    // Both video/mpeg and video/x-mpeg style records exist, but recordsFollowTheTable shows .mpe
    // in the first alone, so the answer is unambiguous.
    QTest::newRow("mpe only in video/mpeg") << "/a/b.mpe"
                                            << "video/mpeg";
    QTest::newRow("upper case") << "/a/b.MOV"
                                << "video/quicktime";
    // An extension outside the table gives an empty name, even though isVideoFile accepts .mkv as
    // a video.
    QTest::newRow("unknown") << "/a/b.mkv"
                             << "";
    // Taking everything after the last dot of the whole path would give b/c here. The file itself
    // has no suffix, so the result is empty.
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
