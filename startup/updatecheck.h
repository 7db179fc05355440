// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app.h"
#include "core/buildsettings.h"

#include <QString>
#include <QUrl>

#include <optional>

// The version file fetched at each start, on the maker's web server.
QUrl versionFileUrl(const QString &host = QString::fromUtf8(BuildSettings::webHost));

// The download page offered when a newer version exists.
QUrl downloadPageUrl(const QString &host = QString::fromUtf8(BuildSettings::webHost));

// The version text in the version file: everything between the first "ite('v" (letter case
// ignored) and the next "');". Nothing when either marker is missing.
std::optional<QString> versionInVersionFile(const QString &versionFileText);

// The version to offer: the version file's version when its number value is greater than that
// of the program's own version text ("3.10" is 3.1, so older than 3.6). Nothing otherwise.
std::optional<QString> newerVersion(const QString &versionFileText,
                                    const QString &ownVersion = App::versionText());

// The question that offers the download page for a version.
QString newVersionQuestion(const QString &version);
