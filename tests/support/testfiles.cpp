// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfiles.h"

#include <QFile>
#include <QProcess>

QByteArray TestFiles::contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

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
    };
}

QList<std::pair<const char *, QByteArray>> TestFiles::hostileTexts()
{
    // Folders of 200 bytes; 3.5 KiB, so that a path with the text in it stays below the
    // system's 4 KiB.
    QByteArray longText;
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
    };
}

namespace {

// Runs the program to its end; empty, or what it said when it failed. What it printed is in
// `printed`.
QString ran(const QString &program, const QStringList &arguments, QString *printed = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(60000);
    const QString said = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (printed)
        *printed = said;
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return program + QStringLiteral(": ") + (said.isEmpty() ? process.errorString() : said);
}

QString mounted(const QStringList &arguments)
{
    const QString failed = ran(QStringLiteral("mount"), arguments);
    return failed.isEmpty() ? failed
                            : QStringLiteral("a file system cannot be mounted here: ") + failed;
}

} // namespace

QString TestFiles::mountSmallFileSystem(const QString &folder, const QString &size)
{
    return mounted({"-t", "tmpfs", "-o", QStringLiteral("size=") + size, "tmpfs", folder});
}

QString TestFiles::bindFolder(const QString &from, const QString &onto)
{
    return mounted({"--bind", from, onto});
}

QString TestFiles::mountDiskImage(const QString &image, int mebibytes, const QString &folder)
{
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(mebibytes) * 1024 * 1024))
        return QStringLiteral("the disk image cannot be written: ") + file.errorString();
    file.close();
    if (const QString failed = ran(QStringLiteral("mkfs.ext4"), {"-q", "-F", image});
        !failed.isEmpty())
        return QStringLiteral("a file system cannot be made here: ") + failed;
    return mounted({"-o", "loop", image, folder});
}

QString TestFiles::mountImageAgain(const QString &image, const QString &folder, QString *error)
{
    // Attached before the first one goes, so that it cannot be the same loop device.
    QString device;
    *error = ran(QStringLiteral("losetup"), {"--find", "--show", image}, &device);
    if (!error->isEmpty())
        return {};
    *error = ran(QStringLiteral("umount"), {folder});
    if (error->isEmpty())
        *error = mounted({device, folder});
    if (!error->isEmpty()) {
        detachLoopDevice(device);
        return {};
    }
    return device;
}

void TestFiles::detachLoopDevice(const QString &device)
{
    ran(QStringLiteral("losetup"), {"--detach", device});
}

bool TestFiles::writeBallast(const QString &path, int mebibytes)
{
    QFile ballast(path);
    if (!ballast.open(QIODevice::WriteOnly))
        return false;
    const QByteArray mebibyte(1024 * 1024, 'x');
    for (int written = 0; written < mebibytes; ++written)
        if (ballast.write(mebibyte) != mebibyte.size())
            return false;
    return ballast.flush();
}
