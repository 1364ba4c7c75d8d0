#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
constexpr int kTimeoutMs = 1000;
// How long a later copy keeps trying while the running one is still starting its server.
constexpr int kHandOverMs = 5000;
constexpr int kRetryMs = 50;

QString runtimeFolder(const QString &identifier, QString &name)
{
    name = identifier;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        // No usable runtime folder: the temp folder, under a name of this user's own.
        name = QStringLiteral("%1-%2").arg(identifier).arg(::getuid());
        return QDir::tempPath();
    }
    QDir().mkpath(dir);
    return dir;
}

// Hands the arguments to a running copy; false when none answers.
bool sendTo(const QString &socketPath, const QStringList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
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
}  // namespace

SingleInstance::SingleInstance(const QString &identifier, QObject *parent) : QObject(parent)
{
    QString name;
    const QDir dir(runtimeFolder(identifier, name));
    m_socketPath = dir.filePath(name);
    m_lockPath = dir.filePath(name + QStringLiteral(".lock"));
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock, so whoever takes the lock next finds no server of ours.
    delete m_server;
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

bool SingleInstance::takeLock()
{
    const int fd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        qWarning("SingleInstance: %s: %s", qPrintable(m_lockPath), strerror(errno));
        return true;  // no guard is possible: this copy runs
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

bool SingleInstance::handOverTo(const QStringList &arguments)
{
    const QDeadlineTimer deadline(kHandOverMs);
    while (!takeLock()) {
        // Another copy holds the lock; its server may not be listening yet.
        if (sendTo(m_socketPath, arguments))
            return true;
        if (deadline.hasExpired())
            return true;  // it runs but does not answer: still, only one copy may run
        QThread::msleep(kRetryMs);
    }
    // This copy holds the lock, so no other copy listens: a socket found here was left
    // by a copy that was killed.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath))
        qWarning("SingleInstance: %s: %s", qPrintable(m_socketPath), qPrintable(m_server->errorString()));
    listen();
    return false;
}

void SingleInstance::listen()
{
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = m_server->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // The list may arrive in pieces: it counts once it is whole.
                QDataStream in(s);
                in.startTransaction();
                QStringList args;
                in >> args;
                if (in.commitTransaction())
                    emit otherInstance(args);
            });
        }
    });
}
