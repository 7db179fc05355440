// SPDX-License-Identifier: GPL-3.0-or-later
// reelbatcher-update-check [--trust authorities.pem] [--time-limit ms] -- URL
// Fetches the version file over HTTPS and prints its text; the status is 0 when the whole file
// came, 1 otherwise. The program runs it once its window stands, so that the TLS libraries load
// into this short-lived process and never into the program's own.
#include "network/updatefetch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption trust(QStringLiteral("trust"),
                                   QStringLiteral("Trusts these authorities besides the system's."),
                                   QStringLiteral("file"));
    parser.addOption(trust);
    const QCommandLineOption timeLimit(QStringLiteral("time-limit"),
                                       QStringLiteral("Gives up after this many milliseconds."),
                                       QStringLiteral("ms"));
    parser.addOption(timeLimit);
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("The version file."));
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        return 2;

    const QList<QSslCertificate> authorities = parser.isSet(trust)
                                                   ? QSslCertificate::fromPath(parser.value(trust))
                                                   : QList<QSslCertificate>{};
    UpdateFetch fetch(authorities, nullptr);
    if (parser.isSet(timeLimit))
        fetch.setTimeLimitMs(parser.value(timeLimit).toInt());
    QObject::connect(&fetch, &UpdateFetch::fetched, &application, [](const QString &body) {
        QFile output;
        if (!body.isEmpty() && output.open(stdout, QIODevice::WriteOnly))
            output.write(body.toUtf8());
        QCoreApplication::exit(body.isEmpty() ? 1 : 0);
    });
    fetch.get(QUrl(parser.positionalArguments().constFirst()));
    return QCoreApplication::exec();
}
