// The e-banking export of N orders (100000 unless given) to ERSTE, HALCOM MULTI and
// RAIFFEISEN (XML), against the sqlite3 shell writing the same rows as CSV in the same
// run. Target: at most twice the shell's time. Prints the figures and the ratios; the
// exit code is 1 when a format misses the target.
//
//   izvoz_e_naloga [N] [runs]
//
// HALCOM MULTI takes at most 99999 orders per file (its count field has five digits),
// so that format is measured on the first min(N, 99999) orders, the shell on the same ones.
#include "GenerisiBazu.h"
#include "VremeShella.h"

#include "data/BazaNaloga.h"
#include "exchange/FormatIzvoza.h"
#include "exchange/IzvozUFajl.h"
#include "exchange/NalogZaIzvoz.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// The export statement as the program runs it, given to the shell too.
QString upitIzvoza(const QList<int> &ids)
{
    return QStringLiteral("select * from nalozi\nwhere id in (") + TekstListeId(ids)
        + QStringLiteral(")\nand obrisan = false\norder by id;\n");
}

double nasIzvoz(const QString &baza, const QList<int> &ids, int format, const QString &fajl)
{
    QElapsedTimer t;
    t.start();
    DbConnection konekcija;
    DbTransaction transakcije(konekcija);
    DbQuery upit(konekcija, transakcije);
    konekcija.DatabaseName = baza;
    konekcija.open();
    BazaNaloga nalozi(upit, transakcije);
    IzvozUFajl(nalozi.NaloziZaIzvoz(ids), fajl, format, QByteArray(), QDate::currentDate());
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString baza = bench::GenerisiBazuU(dir, n);

    // The selection as the list gives it: newest first; the statement sorts by id.
    QList<int> svi;
    for (int id = n; id >= 1; --id)
        svi.append(id);

    struct Slucaj
    {
        int format;
        QList<int> ids;
    };
    QList<int> doGranice;
    for (int id = std::min(n, 99999); id >= 1; --id)
        doGranice.append(id);
    const Slucaj slucajevi[] = {{FormatErste, svi}, {FormatHalcomMulti, doGranice}, {FormatRaiffeisenXML, svi}};

    std::printf("best of %d runs\n", ponavljanja);
    std::printf("%-18s %8s %10s %10s %10s %10s %7s\n", "format", "orders", "ours ms", "file MB", "shell ms", "csv MB",
                "ratio");
    bool uCilju = true;
    for (const Slucaj &s : slucajevi) {
        const QString nas = dir.filePath(QStringLiteral("izvoz"));
        const QString csv = dir.filePath(QStringLiteral("izvoz.csv"));
        const QByteArray sql = upitIzvoza(s.ids).toUtf8();
        double najNas = 1e300, najShell = 1e300;
        // Alternate the two so that both see the same cache and machine load.
        for (int i = 0; i < ponavljanja; ++i) {
            najShell = std::min(najShell, bench::VremeShella(baza, sql, csv, {QStringLiteral("-csv")}));
            najNas = std::min(najNas, nasIzvoz(baza, s.ids, s.format, nas));
        }
        const double odnos = najNas / najShell;
        uCilju = uCilju && odnos <= 2.0;
        std::printf("%-18s %8lld %10.1f %10.1f %10.1f %10.1f %7.2f%s\n", qPrintable(NazivFormata(s.format)),
                    static_cast<long long>(s.ids.size()), najNas, QFileInfo(nas).size() / 1e6, najShell,
                    QFileInfo(csv).size() / 1e6, odnos, odnos <= 2.0 ? "" : "  over 2.0");
    }
    return uCilju ? 0 : 1;
}
