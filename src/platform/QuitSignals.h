// The signals that ask a program to end (SIGTERM, SIGHUP: logout, shutdown, `kill`)
// arrive as a Qt signal on the event loop instead of ending the process on the spot.
// The handler only writes a byte into a socket pair; a socket notifier reads it there.
#pragma once

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject
{
    Q_OBJECT
public:
    // Catches SIGTERM and SIGHUP from now on (when the socket pair cannot be made, they
    // keep their default action); one instance at a time.
    explicit QuitSignals(QObject *parent = nullptr);
    // Gives both signals back their default action.
    ~QuitSignals() override;
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

signals:
    // One of the signals arrived (its number).
    void received(int signalNumber);

private:
    void readSignal();
    QSocketNotifier *m_notifier = nullptr;
};
