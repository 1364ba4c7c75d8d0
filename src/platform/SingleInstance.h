// Only one copy runs at a time. The copy that takes the lock file runs and listens on a
// local socket for later copies; a copy that cannot take it hands its arguments over to
// the running one and ends. Lock and socket lie in the user's runtime folder, which only
// the user can reach; the kernel drops the lock when a copy dies, however it dies.
#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &identifier, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when another copy is running: it has been sent the arguments and this copy should end.
    // False when this copy is the first one: it now listens for later copies.
    bool handOverTo(const QStringList &arguments);

    // The full path of the local socket.
    QString serverName() const { return m_socketPath; }

signals:
    // A later copy's arguments arrived.
    void otherInstance(const QStringList &arguments);

private:
    bool takeLock();
    void listen();
    QString m_socketPath;
    QString m_lockPath;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
};
