// FillNalozi over N orders (100000 unless given) with the row limit -1, in a real main
// window (offscreen), against the sqlite3 shell selecting the same rows to /dev/null in
// the same run; then one sort of the filled list by a column. Targets: the fill at most
// 4 times the shell's time, the sort at most 1 second. Prints the figures and the ratio;
// the exit code is 1 when a target is missed.
//
//   QT_QPA_PLATFORM=offscreen bench_fill_nalozi [N] [runs]
#include "PocetnaProbe.h"
#include "GenerisiBazu.h"
#include "VremeShella.h"

#include "data/FilterNaloga.h"
#include "data/NaloziModel.h"
#include "app/TPocetna.h"
#include "ui_StranicaOpcije.h"
#include "dialogs/Tucitavanje.h"
#include "platform/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString baza = bench::GenerisiBazuU(dir, n);
    // Start on the options page without filling: the fills are measured below.
    QFile ini(dir.filePath(QStringLiteral("Opcije.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Program]\nActivePage=3\nAutoFil=0\nBezDatuma=0\n") < 0)
        qFatal("cannot write Opcije.ini");
    ini.close();

    ProgramEnv env = ProgramEnv::system(dir.path());
    env.printerNames = [] { return QStringList(); };
    env.openUrl = [](const QUrl &) { return true; };
    TPocetna w(env);
    if (!w.started())
        qFatal("the window did not start");
    ucitavanje = new Tucitavanje(&w);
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

    // Sort by the payer (long texts, many equal ones), then by the amount; the slower counts.
    double sortPlatilac = 0, sortIznos = 0;
    for (auto [kolona, vreme] : {std::pair{int(KolonaPlatilac), &sortPlatilac}, std::pair{int(KolonaIznos), &sortIznos}}) {
        t.restart();
        w.ListaNalogPrenosColumnClick(kolona);
        QApplication::processEvents();  // the list drawn in its new order
        *vreme = t.nsecsElapsed() / 1e6;
    }
    const double najSort = std::max(sortPlatilac, sortIznos);

    const double odnos = najNas / najShell;
    const bool uCilju = odnos <= 4.0 && najSort <= 1000.0;
    std::printf("rows %d, best of %d runs\n", redova, ponavljanja);
    std::printf("FillNalozi        %9.1f ms\n", najNas);
    std::printf("sqlite3 shell     %9.1f ms\n", najShell);
    std::printf("ratio             %9.2f   (target at most 4)%s\n", odnos, odnos <= 4.0 ? "" : "  MISSED");
    std::printf("sort by PLATILAC  %9.1f ms\n", sortPlatilac);
    std::printf("sort by IZNOS     %9.1f ms\n", sortIznos);
    std::printf("slower sort       %9.1f ms (target at most 1000 ms)%s\n", najSort,
                najSort <= 1000.0 ? "" : "  MISSED");
    delete ucitavanje;
    ucitavanje = nullptr;
    return uCilju ? 0 : 1;
}
