#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one running instance per user. The first start listens on a local
// socket that only the user can reach; a later start hands its paths to the first over that
// socket and then ends, so that "Open with" from a file manager adds to the one batch list.
class InstanceHandover : public QObject
{
    Q_OBJECT

public:
    enum class Role
    {
        First,      // this process runs the program and listens for later starts
        HandedOver, // a running first instance took the paths; this process should end now
    };

    explicit InstanceHandover(const QString &socketPath, QObject *parent = nullptr);

    // The user's socket in the user's runtime folder, which only the user can enter.
    static QString defaultSocketPath();
    // The paths of the command line made absolute against the folder the program started in.
    static QStringList absolutePaths(const QStringList &paths, const QString &workingFolder);

    // Hands the absolute paths (possibly none) to a running first instance, or else starts
    // listening as the first. Called once, before the main window is made.
    Role start(const QStringList &absolutePaths);

signals:
    // A later start handed over these absolute paths (never an empty list).
    void pathsHandedOver(const QStringList &paths);
    // A later start asks for the main window, with or without paths.
    void activationRequested();

private:
    bool handOver(const QStringList &absolutePaths) const;
    void listen();
    void receive(QLocalSocket *socket);

    QString socketPath;
    QLocalServer *server = nullptr;
};
