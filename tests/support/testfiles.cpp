// SPDX-License-Identifier: GPL-3.0-or-later
#include "testfiles.h"

#include <QFile>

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
