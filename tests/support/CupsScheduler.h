// A private CUPS scheduler for tests: its own folder under a temporary directory, a Unix
// socket that CUPS_SERVER points at, and raw queues whose capture backend keeps each job's
// bytes in a file of its own. Start it before the first printer call of the process
// (CUPS and Qt read CUPS_SERVER once). The queues have no driver: whatever is sent to them
// (raw jobs, or the PDF of a QPrinter) arrives unfiltered.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class CupsScheduler
{
public:
    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler &) = delete;
    CupsScheduler &operator=(const CupsScheduler &) = delete;

    // Starts cupsd and sets CUPS_SERVER to its socket; false (see errorString) on failure.
    bool start();
    // Adds an enabled raw queue that captures its jobs; false on failure.
    bool addQueue(const QString &name);
    // Makes a queue refuse new jobs (cupsreject).
    bool rejectJobs(const QString &name);
    // Waits until no job is pending or printing; false on timeout.
    bool waitUntilIdle(int timeoutMs = 20000);
    // The jobs a queue has printed, in the order they were printed (waitUntilIdle first).
    QList<QByteArray> capturedJobs(const QString &queue) const;
    // Forgets the captured jobs of every queue.
    void clearCaptured();
    // Stops the scheduler (by its process id).
    void stop();

    QString socketPath() const;
    qint64 processId() const { return m_process.processId(); }
    QString errorString() const { return m_error; }

private:
    bool runTool(const QString &tool, const QStringList &args);
    QString logTail() const;

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_error;
};
