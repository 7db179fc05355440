// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/loginfile.h"

#include "core/plaintext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace LoginFile {

// Cuts the lines of a login file down to what names a computer and sorts them by it. loginHost
// gives the ssh command of a line without its job count, and checkedLogins and loginsWithout both
// build on that form, the first to judge a line, the second to find it again. Both skip blank
// lines and comments, and both return the kept lines trimmed but with their job counts.
QString loginHost(const QString &loginLine)
{
    static const QRegularExpression jobCount(QStringLiteral("^\\d+/"));
    const QString line = loginLine.trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
        return {};
    return QString(line).remove(jobCount);
}

CheckedLogins checkedLogins(const QByteArray &loginFileContent)
{
    static const QRegularExpression plainWords(QStringLiteral("^[A-Za-z0-9_./=:,@%+~ -]*$"));
    static const QRegularExpression login(
        QStringLiteral("^(?:[A-Za-z0-9._][A-Za-z0-9._-]*@)?"
                       "(?:[A-Za-z0-9._][A-Za-z0-9._-]*(?::[A-Za-z0-9]+)?|[0-9A-Fa-f]*:[0-9A-Fa-f]*"
                       ":[0-9A-Fa-f:]*)$"));
    static const QRegularExpression hostGroups(QStringLiteral("^@[^/]+/(?:\\d+/)?"));
    CheckedLogins checked;
    QStringList usable;
    for (const QByteArray &bytes : loginFileContent.split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        const QString host = loginHost(line);
        if (host.isEmpty())
            continue;
        const QString trimmed = line.trimmed();
        // Bytes that are not UTF-8 decode to replacement characters, so encoding the line again
        // gives other bytes and the line is refused.
        const bool isText = line.toUtf8() == bytes && !holdsControlCharacter(trimmed);
        // GNU parallel's host groups ("@studio+all/") come before the login.
        const QString lastWord = host.section(u' ', -1).remove(hostGroups);
        // For "@studio+all/4/bob@pc" the last word becomes "bob@pc"; for "2/ssh -p 22 alice@pc" it
        // is "alice@pc", while the words before it need only be plain.
        if (isText && plainWords.match(host).hasMatch() &&
            (lastWord == QStringLiteral(":") || login.match(lastWord).hasMatch())) {
            usable << trimmed;
            continue;
        }
        checked.refused.append(
            {withVisibleControlCharacters(trimmed),
             QCoreApplication::translate("ParallelBatchRun",
                                         "left out, as it is not plain words that end in "
                                         "[user@]computer[:port]")});
    }
    if (!usable.isEmpty())
        checked.usable = usable.join(u'\n') + u'\n';
    return checked;
}

QString loginsWithout(const QString &loginFileText, const QList<UnreachableHost> &unreachable)
{
    QStringList kept;
    for (const QString &line : loginFileText.split(u'\n')) {
        const QString host = loginHost(line);
        const bool dropped =
            std::any_of(unreachable.cbegin(), unreachable.cend(),
                        [&host](const UnreachableHost &down) { return down.host == host; });
        if (!host.isEmpty() && !dropped)
            kept << line.trimmed();
    }
    // With nothing kept the text is empty, not a lone line end.
    return kept.isEmpty() ? QString() : kept.join(u'\n') + u'\n';
}

} // namespace LoginFile
