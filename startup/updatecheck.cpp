// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/updatecheck.h"

#include "core/numbervalue.h"

namespace {

// The parts are joined as they stand, so the path must begin with a slash and the host must come
// without a scheme.
QUrl urlOnHost(const QString &host, const char *path)
{
    return QUrl(QStringLiteral("https://") + host + QString::fromLatin1(path));
}

} // namespace

QUrl versionFileUrl(const QString &host)
{
    return urlOnHost(host, "/downloads/reelbatcher/files/rlb-version.js");
}

QUrl downloadPageUrl(const QString &host)
{
    return urlOnHost(host, "/downloads/reelbatcher/index.html");
}

std::optional<QString> versionInVersionFile(const QString &versionFileText)
{
    const QLatin1String startMarker("ite('v");
    const qsizetype start = versionFileText.indexOf(startMarker, 0, Qt::CaseInsensitive);
    if (start < 0)
        return std::nullopt;
    const qsizetype versionStart = start + startMarker.size();
    // The search for the end marker begins behind the start marker, so a "');" earlier in the file
    // does not count. From "document.write('v3.6');" this gives "3.6".
    const qsizetype end = versionFileText.indexOf(QLatin1String("');"), versionStart);
    if (end < 0)
        return std::nullopt;
    return versionFileText.mid(versionStart, end - versionStart);
}

std::optional<QString> newerVersion(const QString &versionFileText, const QString &ownVersion)
{
    const std::optional<QString> version = versionInVersionFile(versionFileText);
    // The comparison is strict: a file that names the program's own version offers nothing, and
    // neither does a file without a readable version.
    if (version && numberValue(*version) > numberValue(ownVersion))
        return version;
    return std::nullopt;
}

QString newVersionQuestion(const QString &version)
{
    return replaceFirst(App::ltNewVersion(), QStringLiteral("%v"), version);
}
