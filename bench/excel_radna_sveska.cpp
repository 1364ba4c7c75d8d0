// The order list workbook, best of `runs`: the workbook export of the order list's filter
// against the sqlite3 shell writing the same rows as CSV (target: at most 2 times). An
// Excel 97-2003 sheet holds 65536 rows, so the export is measured on the first 65535
// orders of the filter (the most the command writes); with 100000 orders the command
// refuses before writing, which is measured too. The order import has a benchmark of its
// own (uvoz_excel).
//
//   excel_radna_sveska [N] [runs]
#include "ExcelVeza.h"
#include "GenerisiBazu.h"
#include "VremeShella.h"

#include "TestDatabase.h"

#include "data/BazaExcel.h"
#include "exchange/IzvozExcel.h"
#include "exchange/IzvozGreska.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

using bench::filter;
using bench::ms;
using bench::Veza;

// The list's statement with the filter's values in place, for the shell.
QByteArray upitZaShell(int limit)
{
    const auto jd = [](const QDateTime &d) { return QString::number(dbdate::toJulian(d), 'f', 10); };
    const FilterNalogaVrednosti f = filter(limit);
    return QStringLiteral("select * from nalozi\nwhere (id_vrste=1) and (id_statusa=1) and (obrisan=false)\n"
                          "and (datum>=%1 and datum<=%2)\nand (platilac like '%%' or primalac like '%%')\nlimit %3;\n")
        .arg(jd(*f.od), jd(*f.doDatuma))
        .arg(limit)
        .toUtf8();
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    QTemporaryDir dir;
    const QString baza = bench::GenerisiBazuU(dir, n);
    const int uListu = std::min(n, 65535);
    std::printf("best of %d runs\n", ponavljanja);
    bool uCilju = true;

    // ---- export ----
    {
        const QString fajl = dir.filePath(QStringLiteral("lista.xls"));
        const QString csv = dir.filePath(QStringLiteral("lista.csv"));
        const QByteArray sql = upitZaShell(uListu);
        double nas = 1e300, shell = 1e300;
        for (int i = 0; i < ponavljanja; ++i) {
            shell = std::min(shell, bench::VremeShella(baza, sql, csv, {QStringLiteral("-csv")}));
            nas = std::min(nas, ms([&] {
                               Veza v(baza);
                               RadnaSveskaListe(v.excel, filter(uListu)).snimi(fajl);
                           }));
        }
        const double odnos = nas / shell;
        uCilju = uCilju && odnos <= 2.0;
        std::printf("export %d orders: ours %.1f ms (%.1f MB .xls), sqlite3 -csv %.1f ms (%.1f MB), ratio %.2f%s\n",
                    uListu, nas, QFileInfo(fajl).size() / 1e6, shell, QFileInfo(csv).size() / 1e6, odnos,
                    odnos <= 2.0 ? "" : "  OVER 2.0");
        if (n > 65535) {
            const double odbijen = ms([&] {
                try {
                    Veza v(baza);
                    RadnaSveskaListe(v.excel, filter(-1)).snimi(fajl);
                } catch (const IzvozGreska &) {
                }
            });
            std::printf("export of all %d orders: refused (more than a sheet holds) after %.1f ms\n", n, odbijen);
        }
    }
    return uCilju ? 0 : 1;
}
