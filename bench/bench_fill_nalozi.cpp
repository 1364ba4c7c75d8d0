// FillNalozi over N orders (100000 unless given) with the row limit -1, in a real main
// window (offscreen), against the sqlite3 shell selecting the same rows to /dev/null in
// the same run; then one sort of the filled list by a column, "Selektuj sve" with the
// summary and the id list of all rows. Targets: the fill at most
// 1.5 times the shell's time, the slower sort at most 1 second, and from a million orders
// on the peak resident memory at most 1.5 times the size of the database file (below
// that the program's fixed memory outweighs a small file). Prints the figures and the
// ratios; the exit code is 1 when a target is missed. The database is made by a child
// process, so that the peak memory is the program's alone.
//
//   QT_QPA_PLATFORM=offscreen bench_fill_nalozi [N] [runs]     (N = 1000000: the large case)
#include "GenerisiBazu.h"
#include "PocetnaProbe.h"
#include "ProzorNaloga.h"
#include "VremeShella.h"

#include "app/TPocetna.h"
#include "data/FilterNaloga.h"
#include "data/NaloziModel.h"
#include "platform/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <utility>

namespace {

const QDateTime kOd(QDate(2000, 1, 1), QTime(0, 0));
const QDateTime kDo(QDate(2099, 12, 31), QTime(23, 59));

// The list's statement with the values the window binds written in.
QByteArray upitZaShell()
{
    QString sql = FilterNaloga(false, -1).join(QLatin1Char('\n')) + QStringLiteral(";\n");
    sql.replace(QStringLiteral(":id_vrste"), QStringLiteral("1"))
        .replace(QStringLiteral(":id_statusa"), QStringLiteral("1"))
        .replace(QStringLiteral(":dod"), QString::number(dbdate::toJulian(kOd), 'f', 9))
        .replace(QStringLiteral(":ddo"), QString::number(dbdate::toJulian(kDo), 'f', 9))
        .replace(QStringLiteral(":trazi"), QStringLiteral("''"));
    return sql.toUtf8();
}

// The peak resident memory of this process so far, in MB.
double vrhMemorije()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--baza") == 0) {  // the child that makes the database
        bench::GenerisiBazu(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
        return 0;
    }
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString baza = dir.filePath(QStringLiteral("baza.db"));
    {
        QElapsedTimer t;
        t.start();
        if (QProcess::execute(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--baza"), baza, QString::number(n)})
            != 0)
            qFatal("the database was not made");
        std::printf("baza.db with %d orders made in %.0f ms\n", n, t.nsecsElapsed() / 1e6);
    }
    const double velicinaBaze = QFileInfo(baza).size() / (1024.0 * 1024.0);
    // Start on the options page without filling: the fills are measured below.
    TPocetna w(bench::OkruzenjeProzora(dir));
    if (!w.started())
        qFatal("the window did not start");
    w.show();
    ui(w).main.Stranice->setCurrentIndex(StrNalozi);  // runs one fill
    ui(w).nalozi.DatumOd->setDateTime(kOd);
    ui(w).nalozi.DatumDo->setDateTime(kDo);
    ui(w).opcije.Limit->setValue(-1);
    QApplication::processEvents();

    const QByteArray sql = upitZaShell();
    QElapsedTimer t;
    double najNas = 1e300, najShell = 1e300;
    // Alternate the two so that both see the same cache and machine load.
    for (int i = 0; i < ponavljanja; ++i) {
        najShell = std::min(najShell, bench::VremeShella(baza, sql, QProcess::nullDevice()));
        t.restart();
        w.FillNalozi();
        QApplication::processEvents();  // the list drawn with its new rows
        najNas = std::min(najNas, t.nsecsElapsed() / 1e6);
    }
    const int redova = ui(w).ModelNaloga->rowCount();
    if (redova != n)
        qFatal("the list holds %d rows, not %d", redova, n);
    const double memorijaPunjenja = vrhMemorije();

    // Sort by the payer (long texts, many equal ones), then by the amount; the slower counts.
    double sortPlatilac = 0, sortIznos = 0;
    for (auto [kolona, vreme] :
         {std::pair{int(KolonaPlatilac), &sortPlatilac}, std::pair{int(KolonaIznos), &sortIznos}}) {
        t.restart();
        w.ListaNalogPrenosColumnClick(kolona);
        QApplication::processEvents();  // the list drawn in its new order
        *vreme = t.nsecsElapsed() / 1e6;
    }
    const double najSort = std::max(sortPlatilac, sortIznos);

    // "Selektuj sve" with its summary, then the id list every command builds from it.
    t.restart();
    w.MenuItem9Click();
    QApplication::processEvents();
    const double selektujSve = t.nsecsElapsed() / 1e6;
    t.restart();
    const qsizetype duzinaListe = w.ListaIdNaloga().size();
    const double listaId = t.nsecsElapsed() / 1e6;
    if (duzinaListe == 0)
        qFatal("nothing selected");

    const double memorija = vrhMemorije();

    const double odnos = najNas / najShell;
    const double odnosMemorije = memorija / velicinaBaze;
    const bool memorijaUCilju = n < 1000000 || odnosMemorije <= 1.5;
    const bool uCilju = odnos <= 1.5 && najSort <= 1000.0 && memorijaUCilju;
    std::printf("rows %d, best of %d runs\n", redova, ponavljanja);
    std::printf("FillNalozi        %9.1f ms\n", najNas);
    std::printf("sqlite3 shell     %9.1f ms\n", najShell);
    std::printf("ratio             %9.2f   (target at most 1.5)%s\n", odnos, odnos <= 1.5 ? "" : "  MISSED");
    std::printf("sort by PLATILAC  %9.1f ms\n", sortPlatilac);
    std::printf("sort by IZNOS     %9.1f ms\n", sortIznos);
    std::printf("slower sort       %9.1f ms (target at most 1000 ms)%s\n", najSort,
                najSort <= 1000.0 ? "" : "  MISSED");
    std::printf("select all, sum   %9.1f ms\n", selektujSve);
    std::printf("ListaIdNaloga     %9.1f ms (all rows)\n", listaId);
    std::printf("baza.db           %9.1f MB\n", velicinaBaze);
    std::printf("peak RSS, fills   %9.1f MB\n", memorijaPunjenja);
    std::printf("peak RSS, sorts   %9.1f MB\n", memorija);
    std::printf("RSS / baza.db     %9.2f   (target at most 1.5 from 1000000 orders on)%s\n", odnosMemorije,
                memorijaUCilju ? "" : "  MISSED");
    return uCilju ? 0 : 1;
}
