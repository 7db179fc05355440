// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app.h"
#include "core/buildsettings.h"

#include <QObject>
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

// The helper program that fetches the version file over HTTPS, so that the TLS libraries never
// load into the program's own process: "reelbatcher-update-check" beside the executable in a
// build tree, or <prefix>/libexec/reelbatcher/reelbatcher-update-check once installed. Returns
// the first of the two that exists, or the build-tree form when neither does.
QString updateCheckProgram();

// The same decision for a given executable folder, so that it can be tested.
QString updateCheckProgramFor(const QString &executableFolder);

class QProcess;

// Runs the helper program on the version file and emits newVersionOffered() when the text it
// prints names a newer version than the program's own; finished() follows in every case, once
// the check is over. A helper that cannot start, fails or outlasts its time offers nothing.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    // The helper gives up after five seconds; this is the bound for one that hangs.
    static constexpr int timeLimitMs = 10000;
    // The version file is a line of a few bytes; the helper prints no more than this.
    static constexpr qint64 maxAnswerBytes = 16 * 1024;

    // trustedAuthoritiesFile, when given, names a PEM file of authorities that the helper
    // trusts besides the system's, for a server that a test runs with a certificate of its own.
    UpdateCheck(const QString &helperProgram, const QUrl &versionFileToCheck,
                const QString &trustedAuthoritiesFile = {}, QObject *parent = nullptr);

    // The helper's own time limit instead of its five seconds, from the next check on.
    void setFetchTimeLimitMs(int ms) { fetchLimitMs = ms; }
    void checkForUpdate();

signals:
    void newVersionOffered(const QString &version);
    void finished();

private:
    void helperEnded();

    QString helper;
    QUrl versionFile;
    QString authoritiesFile;
    std::optional<int> fetchLimitMs;
    QProcess *process;
    bool ended = false;
};
