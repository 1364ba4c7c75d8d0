// Only one copy runs at a time: the first copy listens on a local server (user-only
// access) under an identifier; a later copy hands over its arguments and ends.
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

signals:
    // A later copy's arguments arrived.
    void otherInstance(const QStringList &arguments);

private:
    void listen();
    QString m_identifier;
    QLocalServer *m_server = nullptr;
};
