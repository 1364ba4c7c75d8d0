#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr int kTimeoutMs = 1000;
}

SingleInstance::SingleInstance(const QString &identifier, QObject *parent)
    : QObject(parent), m_identifier(identifier)
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOverTo(const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(m_identifier);
    if (socket.waitForConnected(kTimeoutMs)) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out << arguments;
        socket.write(data);
        socket.waitForBytesWritten(kTimeoutMs);
        socket.disconnectFromServer();
        return true;
    }
    listen();
    return false;
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_identifier)) {
        // A copy that ended without cleaning up leaves its socket behind.
        QLocalServer::removeServer(m_identifier);
        m_server->listen(m_identifier);
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                QStringList args;
                const QByteArray data = s->readAll();
                QDataStream in(data);
                in >> args;
                emit otherInstance(args);
            });
        }
    });
}
