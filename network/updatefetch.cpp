// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/updatefetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

#include <memory>

// Fetches a small text over the network and reports whether it names a newer version. UpdateCheck
// owns an UpdateFetch, and checkForUpdate starts it; the body that comes back goes to
// newerVersion, and an offer is emitted before finished. A request that fails, runs out of time or
// grows too long ends in an empty body, so the receiver needs no separate error path.
UpdateFetch::UpdateFetch(QObject *parent)
    : UpdateFetch({}, parent)
{}

UpdateFetch::UpdateFetch(const QList<QSslCertificate> &trustedAuthorities, QObject *parent)
    : QObject(parent)
    , network(new QNetworkAccessManager(this))
    , extraAuthorities(trustedAuthorities)
{}

void UpdateFetch::get(const QUrl &url)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Adding authorities, even none, turns off the loading of the system's trusted authorities
    // on demand; they are then added to them explicitly.
    if (!extraAuthorities.isEmpty())
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extraAuthorities);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);

    QNetworkReply *reply = network->get(request);
    // The answer is taken in as it arrives, and no more of it than a version file can be.
    reply->setReadBufferSize(maxAnswerBytes);
    auto *limit = new QTimer(reply);
    limit->setSingleShot(true);
    connect(limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit->start(limitMs);
    auto answer = std::make_shared<QByteArray>();
    const auto takeIn = [reply, answer] {
        *answer += reply->read(maxAnswerBytes + 1 - answer->size());
        if (answer->size() > maxAnswerBytes)
            reply->abort();
    };
    connect(reply, &QNetworkReply::readyRead, this, takeIn);
    connect(reply, &QNetworkReply::finished, this, [this, reply, answer, takeIn] {
        if (reply->error() == QNetworkReply::NoError)
            takeIn();
        const bool whole =
            reply->error() == QNetworkReply::NoError && answer->size() <= maxAnswerBytes;
        reply->deleteLater();
        emit fetched(whole ? QString::fromUtf8(*answer) : QString());
    });
}
