// The order list workbook, best of `runs`: the workbook export of the order list's filter
// as the command runs it (its check before the save dialog while the orders are read and
// the sheet built beside it, the dialog answered at once, then the file written and
// synced), against the sqlite3 shell writing the same rows as CSV (target: at most 1.0
// times, on the best run; the first run and the part before the dialog are printed too).
// As the reading goes on while the dialog is open, the time left once a dialog that stayed
// open for half a second is answered is printed as well. An Excel 97-2003 sheet holds 65536
// rows, so the export is measured on the first 65535 orders of the filter (the most the
// command writes); with 100000 orders the command refuses before its dialog, which is
// measured too (target: at most 300 ms, the most it took when it read the whole list
// first). The order import has a benchmark of its own (uvoz_excel).
//
//   excel_radna_sveska [N] [runs]
#include "ExcelVeza.h"
#include "GenerisiBazu.h"
#include "ScriptedPrompts.h"
#include "VremeShella.h"

#include "app/KomandeIzvoza.h"
#include "exchange/IzvozGreska.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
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

// Answers the save dialog after `razmislja` ms (at once by default), noting when it was
// asked and when it was answered.
class OdgovorDijaloga : public ScriptedPrompts
{
public:
    QElapsedTimer sat;
    double pitan = 0, odgovoren = 0;
    int razmislja = 0;
    QString saveFileName(const FileDialogRequest &request) override
    {
        pitan = sat.nsecsElapsed() / 1e6;
        if (razmislja > 0)
            QThread::msleep(razmislja);
        odgovoren = sat.nsecsElapsed() / 1e6;
        return ScriptedPrompts::saveFileName(request);
    }
};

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
        constexpr double kCilj = 1.0;
        const QString fajl = dir.filePath(QStringLiteral("lista.xls"));
        const QString csv = dir.filePath(QStringLiteral("lista.csv"));
        const QByteArray sql = upitZaShell(uListu);
        bench::Merenje nas, predDijalog, shell;
        OdgovorDijaloga dijalog;
        for (int i = 0; i < ponavljanja; ++i) {
            shell.dodaj(bench::VremeShella(baza, sql, csv, {QStringLiteral("-csv")}));
            QFile::remove(fajl);
            dijalog.files.enqueue(fajl);
            nas.dodaj(ms([&] {
                dijalog.sat.start();
                Veza v(baza);
                IzvozListeUExcel(v.excel, filter(uListu));
            }));
            predDijalog.dodaj(dijalog.pitan);
            if (!QFile::exists(fajl))
                qFatal("the workbook was not written");
        }
        const double odnos = nas.najbolje / shell.najbolje;
        uCilju = uCilju && odnos <= kCilj;
        std::printf("export %d orders (load average %s): ours first %.1f ms, best %.1f ms (before the dialog: first "
                    "%.1f, best %.1f) (%.1f MB .xls), sqlite3 -csv first %.1f, best %.1f ms (%.1f MB), ratio %.2f "
                    "(first runs %.2f)%s\n",
                    uListu, qPrintable(bench::Opterecenje()), nas.prvo, nas.najbolje, predDijalog.prvo,
                    predDijalog.najbolje, QFileInfo(fajl).size() / 1e6, shell.prvo, shell.najbolje,
                    QFileInfo(csv).size() / 1e6, odnos, nas.prvo / shell.prvo, odnos <= kCilj ? "" : "  OVER 1.0");
        // The user meets what is left after the dialog: with the dialog open for a moment,
        // the orders are read and the sheet built meanwhile.
        {
            constexpr int kRazmislja = 500;
            bench::Merenje posle;
            dijalog.razmislja = kRazmislja;
            for (int i = 0; i < ponavljanja; ++i) {
                QFile::remove(fajl);
                dijalog.files.enqueue(fajl);
                dijalog.sat.start();
                Veza v(baza);
                IzvozListeUExcel(v.excel, filter(uListu));
                posle.dodaj(dijalog.sat.nsecsElapsed() / 1e6 - dijalog.odgovoren);
            }
            dijalog.razmislja = 0;
            std::printf("the same with the dialog open for %d ms: the file written %.1f ms (first %.1f) after it was "
                        "answered\n",
                        kRazmislja, posle.najbolje, posle.prvo);
        }
        if (n > 65535) {
            // The refusal of all orders, before the dialog (it took 0.15-0.30 s when the
            // command read the whole list before its dialog).
            constexpr double kCiljOdbijanja = 300;
            bench::Merenje odbijen;
            for (int i = 0; i < ponavljanja; ++i) {
                dijalog.clear();
                odbijen.dodaj(ms([&] {
                    try {
                        Veza v(baza);
                        IzvozListeUExcel(v.excel, filter(-1));
                    } catch (const IzvozGreska &) {
                    }
                }));
                if (!dijalog.asked.isEmpty())
                    qFatal("the dialog came before the refusal");
            }
            uCilju = uCilju && odbijen.najbolje <= kCiljOdbijanja;
            std::printf("export of all %d orders: refused before the dialog after first %.1f ms, best %.1f ms%s\n", n,
                        odbijen.prvo, odbijen.najbolje, odbijen.najbolje <= kCiljOdbijanja ? "" : "  OVER 300 ms");
        }
    }
    return uCilju ? 0 : 1;
}
