// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/filereport.h"
#include "batch/result/workfolders.h"
#include "batch/subtitles/subtitlecopies.h"
#include "batch/subtitles/subtitlesbeside.h"
#include "core/regularfile.h"

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Which files beside a source are its subtitles, in which order, and with which language; and
// what of them a conversion takes as it starts.
class TestSubtitlesBeside : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesBesideTheSource_data();
    void filesBesideTheSource();
    void languageCode_data();
    void languageCode();
    void codeset_data();
    void codeset();
    void subtitleText_data();
    void subtitleText();
    void takenAsTheConversionStarts_data();
    void takenAsTheConversionStarts();

private:
    // It belongs to the test object, so the folder outlasts every test function and is deleted
    // together with that object.
    QTemporaryDir home;
};

namespace {

// The two accented letters take two bytes each, so this text is valid UTF-8 without being plain
// ASCII. The UTF-16 rows are converted from it.
const QByteArray subRipUtf8("1\n00:00:00,200 --> 00:00:01,500\nD\xc3\xa9j\xc3\xa0 vu\n\n");

// The text in UTF-16 of the given byte order, after its byte order mark.
QByteArray inUtf16(const QByteArray &utf8, QStringConverter::Encoding order)
{
    // The encoder writes a byte order mark only when this flag asks for it. "Hi" with the little
    // end first becomes FF FE 48 00 69 00.
    QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
    // The conversion covers the array's whole length, so a NUL character inside the text reaches
    // the result. The row with a NUL in UTF-16 relies on that.
    return encoder(QString::fromUtf8(utf8));
}

} // namespace

// Qt Test calls this once before the test functions, so the environment is in place before a work
// folder is asked for. If a check fails here, the test functions do not run.
void TestSubtitlesBeside::initTestCase()
{
    // The work folders' records go to a cache folder of the test's own.
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    // A cache folder named by this variable takes precedence over the one under HOME, so a value
    // left from the user's session would lead the records out of the test's folder.
    qunsetenv("XDG_CACHE_HOME");
}

void TestSubtitlesBeside::filesBesideTheSource_data()
{
    // Names in the source's folder: "dir:" makes a folder, "fifo:" a named pipe, "link:" a link
    // to the file "target" beside them, anything else a regular file.
    QTest::addColumn<QByteArrayList>("names");
    // Only the first row also creates its source. Elsewhere the source is just a path, so the
    // search has to manage with its folder and name.
    QTest::addColumn<QString>("source");
    // "name" or "name lang", in the order HandBrakeCLI gets them.
    QTest::addColumn<QStringList>("expected");

    // SubRip comes before SubStation Alpha. Within a format, files with a known language come
    // first, and names decide the rest. So x.ass ends up last although it is created before
    // x.en.srt.
    QTest::newRow("SubRip with and without a language, then SubStation Alpha")
        << QByteArrayList{"x.srt", "x.fr.srt", "x.ass", "x.en.srt", "x.mkv"} << "x.mkv"
        << QStringList{"x.en.srt eng", "x.fr.srt fre", "x.srt", "x.ass"};
    // Both suffixes are one format, so the language decides before the suffix does: x.de.ssa
    // precedes x.ass, and x.ass precedes x.ssa by name.
    QTest::newRow("SubStation Alpha in both suffixes, with a language first")
        << QByteArrayList{"x.ssa", "x.ass", "x.de.ssa"} << "x.mp4"
        << QStringList{"x.de.ssa ger", "x.ass", "x.ssa"};
    QTest::newRow("the suffix and the tag in any letter case")
        << QByteArrayList{"x.SRT", "x.Fr.Ass", "x.EN.srt"} << "x.avi"
        << QStringList{"x.EN.srt eng", "x.SRT", "x.Fr.Ass fre"};
    // The stem is compared with its letter case, unlike the suffix and the tag, so X.srt is left
    // out. In "xy.srt" and "x .srt" no dot follows the stem.
    QTest::newRow("only the exact stem")
        << QByteArrayList{"X.srt", "xy.srt", "x .srt", "y.x.srt", "x.srt"} << "x.mkv"
        << QStringList{"x.srt"};
    // Only the last extension is cut from the source, which leaves the stem "a.b". So a.srt
    // belongs to another stem, and the "c" of a.b.c.srt is a tag that names no language.
    QTest::newRow("a stem with dots")
        << QByteArrayList{"a.b.srt", "a.srt", "a.b.de.srt", "a.b.c.srt"} << "a.b.mkv"
        << QStringList{"a.b.de.srt ger", "a.b.c.srt", "a.b.srt"};
    // A tag without a known language does not exclude the file. It is listed with no code, after
    // the files that have one, here in the order sdh, und, xx.
    QTest::newRow("two- and three-letter codes, unknown tags without a language")
        << QByteArrayList{"x.fre.srt", "x.nl.srt", "x.xx.srt", "x.sdh.srt", "x.und.srt"} << "x.mkv"
        << QStringList{"x.fre.srt fre", "x.nl.srt dut", "x.sdh.srt", "x.und.srt", "x.xx.srt"};
    // Between stem and suffix, "x.forced.en.srt" has "forced.en", which is two tags, and "x..srt"
    // has an empty one. Neither is taken, not even for the "en".
    QTest::newRow("no second tag, no empty tag")
        << QByteArrayList{"x.forced.en.srt", "x..srt", "x.srt"} << "x.mkv" << QStringList{"x.srt"};
    QTest::newRow("other suffixes")
        << QByteArrayList{"x.txt", "x.sub", "x.srt.bak", "x.vtt", "x.srtx", "x.idx"} << "x.mkv"
        << QStringList{};
    QTest::newRow("a source without an extension")
        << QByteArrayList{"film.srt", "film.it.ass"} << "film"
        << QStringList{"film.srt", "film.it.ass ita"};
    // What each one is, is checked as the conversion starts (see takenAsTheConversionStarts).
    QTest::newRow("found by the name alone")
        << QByteArrayList{"dir:x.srt", "fifo:x.fr.srt", "target", "link:x.en.srt"} << "x.mkv"
        << QStringList{"x.en.srt eng", "x.fr.srt fre", "x.srt"};
    QTest::newRow("a name that is not UTF-8")
        << QByteArrayList{"x.\xff\xfe.srt", "x.caf\xe9.ass"} << "x.mkv"
        << QStringList{QString::fromLatin1("x.\xff\xfe.srt"), QString::fromLatin1("x.caf\xe9.ass")};
    // Each text is a tag that names no language, and the names must come back unchanged. Their
    // order follows the character values: $ is 0x24, - is 0x2d and a is 0x61. After the a, the
    // line feed 0x0a comes before the comma 0x2c.
    QTest::newRow("hostile texts in the name")
        << QByteArrayList{"x.$(touch pwned).srt", "x.a\nb.srt", "x.-x --preset y.srt", "x.a,b.srt"}
        << "x.mkv"
        << QStringList{"x.$(touch pwned).srt", "x.-x --preset y.srt", "x.a\nb.srt", "x.a,b.srt"};
}

void TestSubtitlesBeside::filesBesideTheSource()
{
    QFETCH(QByteArrayList, names);
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The closing slash belongs to the prefix, so cutting folder.size() bytes from a found path
    // below leaves exactly the file's name.
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    for (const QByteArray &entry : names) {
        // Without a colon the index is -1, so the kind is empty and mid(0) keeps the whole name.
        // For "fifo:x.fr.srt" it is 4: the kind is "fifo" and the name starts at 5. A row
        // therefore cannot test a name that has a colon itself.
        const qsizetype colon = entry.indexOf(':');
        const QByteArray kind = colon < 0 ? QByteArray() : entry.left(colon);
        const QByteArray path = folder + entry.mid(colon + 1);
        if (kind == "dir") {
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == "link") {
            QCOMPARE(::symlink((folder + "target").constData(), path.constData()), 0);
        } else {
            // The plain system call takes the name's bytes as they are, which the names that are
            // not UTF-8 need. O_EXCL makes a name listed twice in a row fail.
            const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(file >= 0);
            ::close(file);
        }
    }

    SubtitlesBeside subtitles;
    QStringList found;
    for (const SubtitleBeside &subtitle : subtitles.of(dir.filePath(source))) {
        QVERIFY(subtitle.path.startsWith(folder));
        // Latin-1 shows every byte of a name that is not UTF-8 as it is.
        QString text = QString::fromLatin1(subtitle.path.mid(folder.size()));
        // Decoding replaces invalid bytes with U+FFFD, so encoding again gives back the same bytes
        // only for valid UTF-8. A name with \xff fails this comparison and keeps its Latin-1 form,
        // which is how the rows spell it.
        if (QString::fromUtf8(subtitle.path).toUtf8() == subtitle.path)
            text = QString::fromUtf8(subtitle.path.mid(folder.size()));
        found << (subtitle.language.isEmpty() ? text : text + u' ' + subtitle.language);
        // The format is worked out from the suffix in any letter case, so x.Fr.Ass must be
        // reported as SubStation Alpha.
        const bool ssa = text.endsWith(QStringLiteral(".ass"), Qt::CaseInsensitive) ||
                         text.endsWith(QStringLiteral(".ssa"), Qt::CaseInsensitive);
        QCOMPARE(subtitle.format, ssa ? SubtitleBeside::Format::Ssa : SubtitleBeside::Format::Srt);
    }
    QCOMPARE(found, expected);
}

void TestSubtitlesBeside::languageCode_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("code");

    QTest::newRow("two letters") << "fr"
                                 << "fre";
    QTest::newRow("capitals") << "FR"
                              << "fre";
    // French has two three-letter codes, fre and fra. Both lead to the bibliographic one, as deu
    // leads to ger further down.
    QTest::newRow("bibliographic code") << "fre"
                                        << "fre";
    QTest::newRow("terminological code") << "fra"
                                         << "fre";
    QTest::newRow("English") << "en"
                             << "eng";
    QTest::newRow("English, three letters") << "ENG"
                                            << "eng";
    QTest::newRow("German") << "de"
                            << "ger";
    QTest::newRow("German, terminological") << "deu"
                                            << "ger";
    QTest::newRow("Dutch") << "nl"
                           << "dut";
    QTest::newRow("Chinese") << "zh"
                             << "chi";
    QTest::newRow("Japanese") << "ja"
                              << "jpn";
    QTest::newRow("Norwegian Bokmal") << "nb"
                                      << "nob";
    QTest::newRow("Albanian") << "sq"
                              << "alb";
    // HandBrakeCLI knows only languages with a two-letter code.
    QTest::newRow("Hawaiian has no two-letter code") << "haw"
                                                     << "";
    QTest::newRow("undetermined") << "und"
                                  << "";
    QTest::newRow("unknown code") << "xx"
                                  << "";
    QTest::newRow("one letter") << "e"
                                << "";
    QTest::newRow("four letters") << "engl"
                                  << "";
    QTest::newRow("a digit") << "e1"
                             << "";
    // Three characters but four bytes in UTF-8: the length fits a three-letter code, yet the last
    // character is no ASCII letter.
    QTest::newRow("not ASCII") << QString::fromUtf8("fré") << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSubtitlesBeside::languageCode()
{
    QFETCH(QString, tag);
    QFETCH(QString, code);
    QCOMPARE(SubtitlesBeside::languageCode(tag), code);
}

void TestSubtitlesBeside::codeset_data()
{
    QTest::addColumn<QByteArray>("content");
    // False passes no content at all instead of an empty one. The last two rows show the
    // difference: empty content counts as UTF-8, unread content as ISO-8859-1.
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("codeset");

    QTest::newRow("ASCII") << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nHello\n") << true
                           << "UTF-8";
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows, and the "a" after \xa7 is one.
    QTest::newRow("UTF-8") << QByteArray("\xc3\xa7"
                                         "a va, d\xc3\xa9j\xc3\xa0")
                           << true << "UTF-8";
    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xef\xbb\xbfHello") << true << "UTF-8";
    // Both byte orders get the same name, UTF-16. What tells them apart is the mark at the start
    // of the content.
    QTest::newRow("UTF-16, little end first")
        << inUtf16(subRipUtf8, QStringConverter::Utf16LE) << true << "UTF-16";
    QTest::newRow("UTF-16, big end first")
        << inUtf16(subRipUtf8, QStringConverter::Utf16BE) << true << "UTF-16";
    // In UTF-8, \xe7 opens a three-byte character, but the "a" after it cannot continue one. The
    // text is not valid UTF-8, so ISO-8859-1 is the answer.
    QTest::newRow("Latin-1") << QByteArray("\xe7"
                                           "a va, d\xe9j\xe0")
                             << true << "ISO-8859-1";
    // \xc3 announces a second byte that never comes, so a single incomplete character at the end
    // is enough to rule out UTF-8.
    QTest::newRow("cut in the middle of a character")
        << QByteArray("d\xc3") << true << "ISO-8859-1";
    QTest::newRow("empty") << QByteArray() << true << "UTF-8";
    QTest::newRow("not read") << QByteArray() << false << "ISO-8859-1";
}

void TestSubtitlesBeside::codeset()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QFETCH(QString, codeset);
    QCOMPARE(SubtitlesBeside::codesetOf(read ? std::optional(content) : std::nullopt), codeset);
}

void TestSubtitlesBeside::subtitleText_data()
{
    QTest::addColumn<bool>("ssa");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("subtitle");

    QTest::newRow("SubRip") << false << QByteArray("1\n00:00:01,000 --> 00:00:02,000\nHi\n") << true
                            << true;
    // An empty file passes as SubRip but not as SubStation Alpha, which must have its first
    // section.
    QTest::newRow("empty SubRip") << false << QByteArray() << true << true;
    QTest::newRow("SubRip in Latin-1") << false << QByteArray("\xe9t\xe9") << true << true;
    // The length is given because a byte array made from a bare literal would end at the first
    // zero byte.
    QTest::newRow("a video under a SubRip name")
        << false << QByteArray("\x1a\x45\xdf\xa3\x00\x00", 6) << true << false;
    QTest::newRow("SubRip not read") << false << QByteArray() << false << false;
    QTest::newRow("SubRip in UTF-16, little end first")
        << false << inUtf16(subRipUtf8, QStringConverter::Utf16LE) << true << true;
    QTest::newRow("SubRip in UTF-16, big end first")
        << false << inUtf16(subRipUtf8, QStringConverter::Utf16BE) << true << true;
    // Without its last byte the content has an odd length, so its final 16-bit unit is only half
    // there.
    QTest::newRow("UTF-16 cut in the middle of a character")
        << false << inUtf16(subRipUtf8, QStringConverter::Utf16LE).chopped(1) << true << false;
    // In UTF-16 each ASCII letter already has a zero byte, so zero bytes alone cannot rule a text
    // out. Here a whole unit is zero, and that does.
    QTest::newRow("a NUL character in UTF-16")
        << false << inUtf16(QByteArray("Hi\0there", 8), QStringConverter::Utf16BE) << true << false;
    // FF FE reads as the mark for little end first, and the next unit, 00 00, is a NUL character.
    // The mark alone does not make the content text.
    QTest::newRow("a video that begins like UTF-16")
        << false << QByteArray("\xff\xfe\x00\x00\x1a\x45", 6) << true << false;
    QTest::newRow("SubStation Alpha")
        << true << QByteArray("[Script Info]\nScriptType: v4.00+\n") << true << true;
    QTest::newRow("SubStation Alpha after a byte order mark and blank lines")
        << true << QByteArray("\xef\xbb\xbf\r\n\n[Script Info]\n") << true << true;
    QTest::newRow("SubStation Alpha without its first section")
        << true << QByteArray("[Events]\n") << true << false;
    QTest::newRow("empty SubStation Alpha") << true << QByteArray() << true << false;
    // The section's line is 13 bytes, and the zero byte and \x1a make 15. The right beginning does
    // not help once a NUL follows.
    QTest::newRow("a video under a SubStation Alpha name")
        << true << QByteArray("[Script Info]\0\x1a", 15) << true << false;
    // The section is found only after decoding, since its letters are two bytes each here. The
    // blank line before it is skipped as in UTF-8.
    QTest::newRow("SubStation Alpha in UTF-16")
        << true << inUtf16("\r\n[Script Info]\nScriptType: v4.00+\n", QStringConverter::Utf16LE)
        << true << true;
    QTest::newRow("UTF-16 SubStation Alpha without its first section")
        << true << inUtf16("[Events]\n", QStringConverter::Utf16BE) << true << false;
}

void TestSubtitlesBeside::subtitleText()
{
    QFETCH(bool, ssa);
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QFETCH(bool, subtitle);
    QCOMPARE(SubtitlesBeside::isSubtitleText(ssa ? SubtitleBeside::Format::Ssa
                                                 : SubtitleBeside::Format::Srt,
                                             read ? std::optional(content) : std::nullopt),
             subtitle);
}

void TestSubtitlesBeside::takenAsTheConversionStarts_data()
{
    // What stands at a subtitle's name as its conversion starts: "fifo", "device", "dir",
    // "link" (to a SubRip file beside it), "missing", or a regular file of this content.
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ssa");
    // The codeset it is passed with, or the reason it is left out.
    QTest::addColumn<QString>("codeset");
    QTest::addColumn<QString>("reason");

    const QString sixteenMegabytes = QStringLiteral("it is larger than 16 MB");
    QTest::newRow("SubRip in UTF-8") << QByteArray() << subRipUtf8 << false << "UTF-8"
                                     << "";
    QTest::newRow("SubRip in UTF-16, little end first")
        << QByteArray() << inUtf16(subRipUtf8, QStringConverter::Utf16LE) << false << "UTF-16"
        << "";
    QTest::newRow("SubRip in UTF-16, big end first")
        << QByteArray() << inUtf16(subRipUtf8, QStringConverter::Utf16BE) << false << "UTF-16"
        << "";
    // The codeset stays empty although the content is UTF-16: the option for it is passed with
    // SubRip files only.
    QTest::newRow("SubStation Alpha in UTF-16")
        << QByteArray() << inUtf16("[Script Info]\n", QStringConverter::Utf16LE) << true << ""
        << "";
    // This size follows the limit in SubtitleCopies. The 17 MB of the next row and the "16 MB" in
    // its reason are fixed, so they must be revised when the limit changes.
    QTest::newRow("16 MB, the most there may be")
        << QByteArray() << QByteArray(SubtitleCopies::maxSubtitleBytes, 'a') << false << "UTF-8"
        << "";
    QTest::newRow("17 MB") << QByteArray() << QByteArray(17 * 1024 * 1024, 'a') << false << ""
                           << sixteenMegabytes;
    QTest::newRow("a named pipe") << QByteArray("fifo") << QByteArray() << false << ""
                                  << fileKindReason(FileKind::Pipe);
    QTest::newRow("a device") << QByteArray("device") << QByteArray() << false << ""
                              << fileKindReason(FileKind::Device);
    QTest::newRow("a folder") << QByteArray("dir") << QByteArray() << true << ""
                              << fileKindReason(FileKind::Folder);
    QTest::newRow("a link to a subtitle") << QByteArray("link") << QByteArray() << false << ""
                                          << "it is a link, not a file";
    QTest::newRow("gone") << QByteArray("missing") << QByteArray() << false << ""
                          << fileKindReason(FileKind::Missing);
    QTest::newRow("a video under a subtitle's name")
        << QByteArray() << QByteArray("\x1a\x45\xdf\xa3\x00\x00", 6) << false << ""
        << BatchReport::notSubtitleTextReason();
}

void TestSubtitlesBeside::takenAsTheConversionStarts()
{
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, ssa);
    QFETCH(QString, codeset);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("videos")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("out")));
    const QString source = dir.filePath(QStringLiteral("videos/film.mkv"));
    const QString name = ssa ? QStringLiteral("film.ass") : QStringLiteral("film.srt");
    const QString besideIt = dir.filePath(QStringLiteral("videos/") + name);
    // Found as the run was planned: a subtitle of its format, a regular file then.
    {
        // The braces close the file before the search. The text differs from every row's content,
        // so a copy that held it would show that the earlier file had been used.
        QFile file(besideIt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ssa ? "[Script Info]\n" : "planned\n");
    }
    SubtitlesBeside finder;
    const QList<SubtitleBeside> found = finder.of(source);
    // The rest depends on exactly one subtitle: with none found, take() would have nothing to
    // leave out or copy.
    QCOMPARE(found.size(), 1);

    // What took its place since.
    const QByteArray path = QFile::encodeName(besideIt);
    // The name must be free first, since mkfifo, mknod, mkdir and the link all fail on one that
    // exists. For "missing" this removal is the whole change.
    QVERIFY(QFile::remove(besideIt));
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == "device") {
        // Making a device node normally needs special rights, so a refusal skips the row instead
        // of failing it.
        if (::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
            QSKIP("this user may not make a device");
    } else if (kind == "dir") {
        QCOMPARE(::mkdir(path.constData(), 0700), 0);
    } else if (kind == "link") {
        // The target holds valid SubRip text, which leaves the link itself as the only reason to
        // refuse it. Its stem is "other", so it is no subtitle of film.mkv.
        const QString target = dir.filePath(QStringLiteral("videos/other.srt"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(subRipUtf8);
        file.close();
        QVERIFY(QFile::link(target, besideIt));
    } else if (kind != "missing") {
        QFile file(besideIt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    const QString workPlain =
        WorkFolders::workPathFor(dir.filePath(QStringLiteral("out/film.mkv")));
    // The work folder has to exist before take() puts its copies there.
    QVERIFY(WorkFolders::prepare(workPlain));
    const TakenSubtitles taken = SubtitleCopies::take(found, workPlain, source);
    // The guard also runs when a check below returns early. The copies go first, because the
    // folder is removed only if empty. Being declared after the two variables it refers to, it is
    // destroyed before them.
    const auto cleanUp = qScopeGuard([&taken, &workPlain] {
        for (const QString &copy : taken.copies)
            WorkFolders::removeResult(copy);
        WorkFolders::removeIfEmpty(workPlain);
    });
    if (!reason.isEmpty()) {
        // Left out, with a line that names it and says why; nothing stands for it.
        QCOMPARE(taken.report, BatchReport::subtitleLeftOutReport(source, besideIt, reason));
        QCOMPARE(taken.copies, QStringList());
        QCOMPARE(taken.arguments, QString());
        QCOMPARE(taken.workerArguments, QString());
        return;
    }
    QCOMPARE(taken.report, QString());
    // This has to hold before constFirst() below, which needs a list that is not empty.
    QCOMPARE(taken.copies.size(), 1);
    // A copy of what was read, in the work folder, which the options name by its plain name.
    const QFileInfo copy(taken.copies.constFirst());
    QCOMPARE(copy.path(), QFileInfo(workPlain).path());
    QVERIFY(!copy.isSymLink());
    QCOMPARE(TestFiles::contentOf(copy.filePath()), content);
    const QString option = ssa ? QStringLiteral("--ssa-file") : QStringLiteral("--srt-file");
    const QString codesetOption =
        codeset.isEmpty() ? QString() : QStringLiteral(" --srt-codeset ") + codeset;
    // Each option starts with a space, so the text can follow other arguments. UTF-8 SubRip gives
    // " --srt-file NAME --srt-codeset UTF-8", SubStation Alpha just " --ssa-file NAME".
    QCOMPARE(taken.arguments, u' ' + option + u' ' + copy.fileName() + codesetOption);
    // The worker's options differ only in the path: the same file name, under the relative folder
    // "in/".
    QCOMPARE(taken.workerArguments,
             u' ' + option + QStringLiteral(" in/") + copy.fileName() + codesetOption);
    // A change at the name afterwards does not reach the copy.
    QVERIFY(QFile::remove(besideIt));
    // If the copy were only a link to the name, it would now lead to a pipe and its content would
    // be gone.
    QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    QCOMPARE(TestFiles::contentOf(copy.filePath()), content);
}

// This main function creates a QCoreApplication, so the test needs no display. The include after
// it brings in the meta-object code, which a Q_OBJECT class declared in a source file needs.
QTEST_GUILESS_MAIN(TestSubtitlesBeside)
#include "tst_subtitlesbeside.moc"
