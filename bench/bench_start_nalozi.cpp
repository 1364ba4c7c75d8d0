// The whole program started on the orders page with N orders (1000000 unless given): the
// built program (build/program/torvela) runs offscreen under /usr/bin/time -v in a
// temporary program directory holding the generated baza.db (orders dated from 1 January
// of this year to today, so that the date filter as set at start lists them all) and an
// Opcije.ini that opens the orders page. Measured: the time from the start of the process
// until the filled list is shown (the program's main thread falls idle), against the
// sqlite3 shell selecting the same rows to /dev/null in the same run; and the program's
// peak resident memory against the size of baza.db. Targets: both at most 1.5. The
// program is ended (SIGTERM) once it is idle. The start fills the list once, with AutoFil
// ticked (the default) or not.
//
//   bench_start_nalozi [N] [runs] [AutoFil 0|1] [program directory to make and keep]
#include "GenerisiBazu.h"
#include "VremeShella.h"

#include "data/FilterNaloga.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// The list's statement with the values the program binds at start written in.
QByteArray upitZaShell(const QDateTime &od, const QDateTime &doDatuma)
{
    QString sql = FilterNaloga(false, -1).join(QLatin1Char('\n')) + QStringLiteral(";\n");
    sql.replace(QStringLiteral(":id_vrste"), QStringLiteral("1"))
        .replace(QStringLiteral(":id_statusa"), QStringLiteral("1"))
        .replace(QStringLiteral(":dod"), QString::number(dbdate::toJulian(od), 'f', 9))
        .replace(QStringLiteral(":ddo"), QString::number(dbdate::toJulian(doDatuma), 'f', 9))
        .replace(QStringLiteral(":trazi"), QStringLiteral("''"));
    return sql.toUtf8();
}

QByteArray procitaj(const QString &putanja)
{
    QFile f(putanja);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The process's CPU time so far, all threads (user and system), in milliseconds.
double cpuVreme(qint64 pid)
{
    const QByteArray stat = procitaj(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype kraj = stat.lastIndexOf(')');
    if (kraj < 0)
        return -1;
    const QList<QByteArray> polja = stat.mid(kraj + 2).split(' ');
    if (polja.size() < 13)
        return -1;
    const double otkucaja = double(polja[11].toLongLong() + polja[12].toLongLong());  // utime, stime
    return otkucaja * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

struct Pokretanje
{
    double doPunjenja = 0;  // ms from the start until the list is shown
    double vrhMB = 0;  // VmHWM of the program
    double timeMB = 0;  // /usr/bin/time -v: maximum resident set size
};

Pokretanje pokreni(const QString &dir)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TMPDIR"), dir);  // the single-instance server's socket: ours alone
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("/usr/bin/time"), {QStringLiteral("-v"), QDir(dir).filePath(QStringLiteral("torvela"))});
    if (!p.waitForStarted())
        qFatal("cannot start /usr/bin/time");

    // The program is the child of time.
    qint64 pid = 0;
    while (pid == 0 && t.elapsed() < 10000) {
        const QByteArray deca = procitaj(QStringLiteral("/proc/%1/task/%1/children").arg(p.processId())).trimmed();
        pid = deca.split(' ').first().toLongLong();
        if (pid == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (pid == 0)
        qFatal("the program did not start");

    // Sampled CPU time; the list is shown when the program falls idle: the last moment it
    // was busy at least half of the preceding 50 ms, once a whole second passes with
    // less than 5% busy.
    struct Uzorak
    {
        double ms, cpu;
    };
    std::vector<Uzorak> uzorci;
    for (;;) {
        const double cpu = cpuVreme(pid);
        if (cpu < 0 || p.state() == QProcess::NotRunning)
            qFatal("the program ended before it fell idle: %s", p.readAllStandardError().constData());
        const double sada = t.nsecsElapsed() / 1e6;
        uzorci.push_back({sada, cpu});
        auto pre = [&](double ms) {
            auto it = std::lower_bound(uzorci.begin(), uzorci.end(), sada - ms,
                                       [](const Uzorak &u, double v) { return u.ms < v; });
            return it;
        };
        if (sada > 1000 && cpu - pre(1000)->cpu < 50)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Pokretanje r;
    for (size_t i = 0; i < uzorci.size(); ++i) {
        size_t j = i;
        while (j > 0 && uzorci[i].ms - uzorci[j - 1].ms <= 50)
            --j;
        if (uzorci[i].ms - uzorci[j].ms > 0 && uzorci[i].cpu - uzorci[j].cpu >= 0.5 * (uzorci[i].ms - uzorci[j].ms))
            r.doPunjenja = uzorci[i].ms;
    }

    const QByteArray status = procitaj(QStringLiteral("/proc/%1/status").arg(pid));
    const QRegularExpressionMatch hwm =
        QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(QString::fromLatin1(status));
    r.vrhMB = hwm.captured(1).toDouble() / 1024.0;
    ::kill(pid_t(pid), SIGTERM);
    if (!p.waitForFinished(60000))
        qFatal("the program did not end");
    const QString izvestaj = QString::fromLocal8Bit(p.readAllStandardError());
    const QRegularExpressionMatch rss =
        QRegularExpression(QStringLiteral("Maximum resident set size \\(kbytes\\): (\\d+)")).match(izvestaj);
    r.timeMB = rss.captured(1).toDouble() / 1024.0;
    return r;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 1000000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
    const bool autoFil = argc > 3 ? atoi(argv[3]) != 0 : true;

    const QString program = QStringLiteral(TORVELA_PROGRAM_DIR "/torvela");
    if (!QFileInfo::exists(program))
        qFatal("%s is missing: build the program first", qPrintable(program));
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/time")))
        qFatal("/usr/bin/time is missing (Debian package time)");

    QTemporaryDir privremeni;
    const QDir dir(argc > 4 ? QString::fromLocal8Bit(argv[4]) : privremeni.path());
    if (!privremeni.isValid() || !dir.mkpath(QStringLiteral(".")))
        qFatal("cannot make the program directory");
    const QDate danas = QDate::currentDate();
    const QDate pocetak(danas.year(), 1, 1);
    const QString baza = dir.filePath(QStringLiteral("baza.db"));
    {
        QElapsedTimer t;
        t.start();
        bench::GenerisiBazu(baza, n, 20240305, pocetak, int(pocetak.daysTo(danas)) + 1);
        std::printf("baza.db with %d orders dated %s to %s made in %.0f ms\n", n,
                    qPrintable(pocetak.toString(Qt::ISODate)), qPrintable(danas.toString(Qt::ISODate)),
                    t.nsecsElapsed() / 1e6);
    }
    const double velicinaBaze = QFileInfo(baza).size() / (1024.0 * 1024.0);
    const QString kopija = dir.filePath(QStringLiteral("torvela"));
    QFile::remove(kopija);
    if (!QFile::copy(program, kopija))
        qFatal("cannot copy the program");
    QFile ini(dir.filePath(QStringLiteral("Opcije.ini")));
    if (!ini.open(QIODevice::WriteOnly)
        || ini.write("[Program]\nActivePage=2\nBezDatuma=0\nAutoFil=" + QByteArray(autoFil ? "1" : "0") + "\n") < 0)
        qFatal("cannot write Opcije.ini");
    ini.close();

    // The rows the program lists at start: from 1 January 00:00 to the moment of start.
    const QByteArray sql = upitZaShell(QDateTime(pocetak, QTime(0, 0)), QDateTime::currentDateTime());

    double najShell = 1e300;
    Pokretanje naj{1e300, 0, 0};
    for (int i = 0; i < ponavljanja; ++i) {
        najShell = std::min(najShell, bench::VremeShella(baza, sql, QProcess::nullDevice()));
        const Pokretanje r = pokreni(dir.path());
        if (r.doPunjenja < naj.doPunjenja)
            naj.doPunjenja = r.doPunjenja;
        naj.vrhMB = std::max(naj.vrhMB, r.vrhMB);
        naj.timeMB = std::max(naj.timeMB, r.timeMB);
    }

    const double odnos = naj.doPunjenja / najShell;
    const double odnosMemorije = naj.timeMB / velicinaBaze;
    std::printf("orders %d, AutoFil=%d, best of %d runs\n", n, autoFil ? 1 : 0, ponavljanja);
    std::printf("program start to filled list %9.1f ms\n", naj.doPunjenja);
    std::printf("sqlite3 shell                %9.1f ms\n", najShell);
    std::printf("ratio                        %9.2f   (target at most 1.5)%s\n", odnos, odnos <= 1.5 ? "" : "  MISSED");
    std::printf("baza.db                      %9.1f MB\n", velicinaBaze);
    std::printf("peak RSS (VmHWM)             %9.1f MB\n", naj.vrhMB);
    std::printf("peak RSS (/usr/bin/time -v)  %9.1f MB\n", naj.timeMB);
    std::printf("RSS / baza.db                %9.2f   (target at most 1.5)%s\n", odnosMemorije,
                odnosMemorije <= 1.5 ? "" : "  MISSED");
    return odnos <= 1.5 && odnosMemorije <= 1.5 ? 0 : 1;
}
