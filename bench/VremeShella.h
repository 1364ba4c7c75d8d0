// The sqlite3 shell as the benchmarks' yardstick: the time it takes to run a statement
// given on stdin, started and finished inside the measurement.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace bench {

// Runs `sqlite3 -batch [opcije] baza` with `sql` on stdin (a list of 100000 ids is longer
// than one argument may be), its output going to the file `izlaz`; returns the
// milliseconds. A shell that cannot start or fails ends the benchmark.
inline double VremeShella(const QString &baza, const QByteArray &sql, const QString &izlaz,
                          const QStringList &opcije = {})
{
    QProcess p;
    p.setStandardOutputFile(izlaz);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), QStringList{QStringLiteral("-batch")} + opcije + QStringList{baza});
    if (!p.waitForStarted())
        qFatal("cannot start sqlite3");
    p.write(sql);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const double ms = t.nsecsElapsed() / 1e6;
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("sqlite3 failed: %s", p.readAllStandardError().constData());
    return ms;
}

// The first and the best of a series of times.
struct Merenje
{
    double prvo = -1, najbolje = 1e300;
    void dodaj(double ms)
    {
        if (prvo < 0)
            prvo = ms;
        najbolje = std::min(najbolje, ms);
    }
};

// The machine's load average over 1, 5 and 15 minutes, as /proc/loadavg gives it.
inline QString Opterecenje()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QList<QByteArray> delovi = f.readAll().split(' ');
    return delovi.size() >= 3 ? QString::fromLatin1(delovi[0] + ' ' + delovi[1] + ' ' + delovi[2])
                              : QStringLiteral("?");
}

}  // namespace bench
