// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "startup/updatecheck.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// One HTTPS GET with a time limit, five seconds unless set, during which the event loop keeps
// running. The server's certificate is always verified; a failure of any kind, or an answer longer
// than a version file can be, gives an empty body.
class UpdateFetch : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultTimeLimitMs = 5000;
    static constexpr qint64 maxAnswerBytes = UpdateCheck::maxAnswerBytes;

    explicit UpdateFetch(QObject *parent = nullptr);
    // Trusts these authorities besides the system's, for a server that a test runs with a
    // certificate of its own. Verification stays on.
    UpdateFetch(const QList<QSslCertificate> &trustedAuthorities, QObject *parent);

    // From the next get() on.
    void setTimeLimitMs(int ms) { limitMs = ms; }
    int timeLimitMs() const { return limitMs; }
    void get(const QUrl &url);

signals:
    void fetched(const QString &body);

private:
    QNetworkAccessManager *network;
    QList<QSslCertificate> extraAuthorities;
    int limitMs = defaultTimeLimitMs;
};
