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

namespace {
// Hands the arguments to a running copy; false when none answers.
bool sendTo(const QString &identifier, const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(identifier);
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << arguments;
    socket.write(data);
    socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return true;
}
} // namespace

bool SingleInstance::handOverTo(const QStringList &arguments)
{
    if (sendTo(m_identifier, arguments))
        return true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_identifier)) {
        // Either a copy started at the same moment and listens now, or a copy that
        // ended without cleaning up left its socket behind: only the second may go.
        if (sendTo(m_identifier, arguments))
            return true;
        QLocalServer::removeServer(m_identifier);
        m_server->listen(m_identifier);
    }
    listen();
    return false;
}

void SingleInstance::listen()
{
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
