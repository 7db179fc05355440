// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A computer of the login file that could not be reached, or a login line left out, with the
// reason.
struct UnreachableHost
{
    QString host;
    QString reason;
    bool operator==(const UnreachableHost &) const = default;
};

// The lines of a GNU parallel login file (--sshloginfile), which names the computers that
// batches run on.
namespace LoginFile {

// The computer of a login-file line as GNU parallel names it ("2/alice@pc" is "alice@pc");
// empty for blank lines and comments.
QString loginHost(const QString &loginLine);
// A login file's lines split into those that GNU parallel may be given and those left out, each
// named with why. A line is the user's ssh command, run as written, so its words must be plain
// (letters, digits and - _ . / = : , @ % + ~): no shell sees anything in them but words. Its
// last word is the login, "[user@]computer[:port]" (or ":" for this computer, or an IPv6
// address), whose names begin with a letter, digit, dot or underscore, so that ssh cannot take
// one for an option.
struct CheckedLogins
{
    QString usable;
    QList<UnreachableHost> refused;
};
CheckedLogins checkedLogins(const QByteArray &loginFileContent);
// The login file without the lines of the given computers.
QString loginsWithout(const QString &loginFileText, const QList<UnreachableHost> &unreachable);

} // namespace LoginFile
