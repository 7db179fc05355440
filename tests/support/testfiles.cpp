// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfiles.h"

#include <QFile>
#include <QProcess>

// Gives tests file contents, difficult names and texts, and file systems of a limited size with
// ballast to fill them. A file that cannot be opened reads as "<missing>", which sets it apart
// from an empty one. The mounting functions share one way of running system programs: an empty
// text means success, anything else says what went wrong. Nothing here unmounts, so that is left
// to the caller.
QByteArray TestFiles::contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each is a valid name for a single file on Linux, without "/" or NUL, and each ends in .avi. The
// first of a pair is a plain literal that can name a test row.
QList<std::pair<const char *, QString>> TestFiles::awkwardFileNames()
{
    return {
        {"blanks", QStringLiteral("a  b c.avi")},
        {"single quote", QStringLiteral("it's.avi")},
        {"double quotes", QStringLiteral("the \"best\".avi")},
        {"dollar and backquotes", QStringLiteral("$HOME $(id) `id`.avi")},
        {"ampersand and semicolon", QStringLiteral("this & that; rm.avi")},
        {"parentheses", QStringLiteral("take (2).avi")},
        {"backslash", QStringLiteral("a\\b\\.avi")},
        {"braces of GNU parallel", QStringLiteral("a {} {#} {1}.avi")},
        {"leading dash", QStringLiteral("-x.avi")},
        {"percent and star", QStringLiteral("100% *.avi")},
        {"not ASCII", QStringLiteral("Über café.avi")},
        {"tildes", QStringLiteral("~a~~~b~.avi")},
    };
}

// Bytes and not QString, since one text is not valid UTF-8. A shell that ran one of the texts with
// "touch pwned" as a command would leave a file of that name to be found. The text with a NUL
// needs its length of 15 stated, or it would end after the "a".
QList<std::pair<const char *, QByteArray>> TestFiles::hostileTexts()
{
    // Folders of 200 bytes; 3.5 KiB, so that a path with the text in it stays below the
    // system's 4 KiB.
    QByteArray longText;
    // 18 rounds give 3600 bytes, and the cut to 3584 leaves a last name of 184. No name exceeds
    // the 255 bytes that Linux file systems commonly allow.
    while (longText.size() < 3584)
        longText += QByteArray(199, 'x') + '/';
    longText.resize(3584, 'x');
    return {
        {"line feed", QByteArray("a\ntouch pwned #")},
        {"carriage return", QByteArray("a\rtouch pwned #")},
        {"NUL", QByteArray("a\0touch pwned #", 15)},
        {"tab", QByteArray("a\tb")},
        {"command substitution", QByteArray("$(touch pwned)")},
        {"backquotes", QByteArray("`touch pwned`")},
        {"both quotes", QByteArray("it's \"x\"; touch pwned")},
        {"backslash", QByteArray("a\\b\\")},
        {"leading dash", QByteArray("-x --preset y")},
        {"3.5 KiB", longText},
        {"invalid UTF-8", QByteArray("caf\xe9 \xff.x")},
        // What once separated the fields of a list entry, and a final tilde after it.
        {"tildes", QByteArray("~a~~~b~")},
    };
}

namespace {

// Empty when the program ran to success; else what it said.
QString ran(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Started without a shell, so blanks and quotes in the arguments need no escaping.
    process.start(program, arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return {};
    const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
    // A program that is not installed says nothing itself; an empty text here would pass for
    // success, so Qt's description takes its place.
    return said.isEmpty() ? process.errorString() : said;
}

QString mounted(const QStringList &arguments)
{
    const QString failure = ran(QStringLiteral("mount"), arguments);
    return failure.isEmpty() ? QString()
                             : QStringLiteral("a file system cannot be mounted here: ") + failure;
}

} // namespace

// The folder must exist, and the size is in the form tmpfs takes, such as "1m".
QString TestFiles::mountSmallFileSystem(const QString &folder, const QString &size)
{
    return mounted({"-t", "tmpfs", "-o", QStringLiteral("size=") + size, "tmpfs", folder});
}

QString TestFiles::bindFolder(const QString &from, const QString &onto)
{
    return mounted({"--bind", from, onto});
}

// The order is fixed: the file gets its size, then the file system, then the mount. -F is needed
// because mkfs.ext4 would otherwise question a target that is a plain file and no device.
QString TestFiles::mountNewImage(const QString &image, const QString &size, const QString &folder)
{
    QString failure = ran(QStringLiteral("truncate"), {"-s", size, image});
    if (failure.isEmpty())
        failure = ran(QStringLiteral("mkfs.ext4"), {"-q", "-F", image});
    if (!failure.isEmpty())
        return QStringLiteral("an ext4 image cannot be made here: ") + failure;
    return mounted({"-o", "loop", image, folder});
}

// Mounts a copy, so the image itself stays as it was. --sparse=always keeps its long runs of zeros
// from taking up disk space.
QString TestFiles::mountImageAgain(const QString &image, const QString &copy, const QString &folder)
{
    // A mount taken away keeps its writes until they are synced; the copy then holds them all.
    QString failure = ran(QStringLiteral("sync"), {});
    if (failure.isEmpty())
        failure = ran(QStringLiteral("cp"), {"--sparse=always", image, copy});
    if (!failure.isEmpty())
        return QStringLiteral("the image cannot be copied: ") + failure;
    return mounted({"-o", "loop", copy, folder});
}

// On failure the part that did fit stays in place. With 0 mebibytes the file is created empty and
// the result is true.
bool TestFiles::writeBallast(const QString &path, int mebibytes)
{
    QFile ballast(path);
    if (!ballast.open(QIODevice::WriteOnly))
        return false;
    const QByteArray mebibyte(1024 * 1024, 'x');
    for (int written = 0; written < mebibytes; ++written)
        if (ballast.write(mebibyte) != mebibyte.size())
            return false;
    // Bytes still in QFile's buffer may meet a full disk only here, so this result counts as well.
    return ballast.flush();
}
