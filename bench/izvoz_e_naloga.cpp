// The e-banking export of N orders (100000 unless given) to ERSTE, HALCOM MULTI and
// RAIFFEISEN (XML), against the sqlite3 shell writing the same rows as CSV in the same
// run. Ours is the whole export as the command runs it after its save dialog: the
// statement, the lines and the file, synced and renamed into place. Target: at most the
// shell's time (ratio 1.0) on the best run. The first run of each format is printed
// beside the best (the user meets the first one). Prints the figures and the ratios; the
// exit code is 1 when a format misses the target.
// Then printing's read of the N orders against the export's read of them (the statement
// and the records, nothing written): the dot-matrix road's read, each order handed on as
// it is read, target at most 1.5 times, best runs; beside it, for reference, the read into
// a list that the laser report and the third kind's text pages take.
//
//   izvoz_e_naloga [N] [runs]
//
// HALCOM MULTI takes at most 99999 orders per file (its count field has five digits),
// so that format is measured on the first min(N, 99999) orders, the shell on the same ones.
#include "GenerisiBazu.h"
#include "VremeShella.h"

#include "data/BazaNaloga.h"
#include "exchange/FormatIzvoza.h"
#include "exchange/IzvozENaloga.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The export's rows as the shell selects them, the ids written into the statement.
QString upitIzvoza(const QList<int> &ids)
{
    return QStringLiteral("select * from nalozi\nwhere id in (") + TekstListeId(ids)
        + QStringLiteral(")\nand obrisan = false\norder by id;\n");
}

// The milliseconds `posao` takes over a connection of its own, opened in the time.
double naVezi(const QString &baza, const std::function<void(BazaNaloga &)> &posao)
{
    QElapsedTimer t;
    t.start();
    DbConnection konekcija;
    DbTransaction transakcije(konekcija);
    DbQuery upit(konekcija, transakcije);
    konekcija.DatabaseName = baza;
    konekcija.open();
    BazaNaloga nalozi(upit, transakcije);
    posao(nalozi);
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

    constexpr double kCilj = 1.0;
    std::printf("first run and best of %d runs; load average %s\n", ponavljanja, qPrintable(bench::Opterecenje()));
    std::printf("%-18s %8s %10s %10s %10s %10s %8s %8s %10s\n", "format", "orders", "ours 1st", "ours best",
                "shell 1st", "shell best", "ratio 1st", "ratio", "file MB");
    bool uCilju = true;
    for (const Slucaj &s : slucajevi) {
        const QString nas = dir.filePath(QStringLiteral("izvoz"));
        const QString csv = dir.filePath(QStringLiteral("izvoz.csv"));
        const QByteArray sql = upitIzvoza(s.ids).toUtf8();
        bench::Merenje mNas, mShell;
        // Alternate the two so that both see the same cache and machine load.
        for (int i = 0; i < ponavljanja; ++i) {
            mShell.dodaj(bench::VremeShella(baza, sql, csv, {QStringLiteral("-csv")}));
            mNas.dodaj(
                naVezi(baza, [&](BazaNaloga &b) { ExportNalozi(nas, s.format, s.ids, b, QDate::currentDate()); }));
        }
        const double odnos = mNas.najbolje / mShell.najbolje;
        uCilju = uCilju && odnos <= kCilj;
        std::printf("%-18s %8lld %10.1f %10.1f %10.1f %10.1f %8.2f %8.2f %10.1f%s\n",
                    qPrintable(NazivFormata(s.format)), static_cast<long long>(s.ids.size()), mNas.prvo, mNas.najbolje,
                    mShell.prvo, mShell.najbolje, mNas.prvo / mShell.prvo, odnos, QFileInfo(nas).size() / 1e6,
                    odnos <= kCilj ? "" : "  over 1.0");
    }

    // Printing's read of the whole selection against the export's read of it: the
    // dot-matrix road's (each order handed on as it is read, none kept) and the list's
    // (every order a record of its own).
    constexpr double kCiljCitanja = 1.5;
    bench::Merenje mStampa, mLista, mCitanje;
    for (int i = 0; i < ponavljanja; ++i) {
        qsizetype izvoz = 0, stampa = 0;
        mCitanje.dodaj(naVezi(baza, [&](BazaNaloga &b) { b.NaloziZaIzvoz(svi, [&](const Nalog &) { ++izvoz; }); }));
        mStampa.dodaj(naVezi(baza, [&](BazaNaloga &b) { b.NaloziZaStampu(svi, [&](const Nalog &) { ++stampa; }); }));
        QList<Nalog> lista;  // let go after the time, as printing does after its pages
        mLista.dodaj(naVezi(baza, [&](BazaNaloga &b) { lista = b.NaloziZaStampu(svi); }));
        if (izvoz != n || stampa != n || lista.size() != n)
            qFatal("the reads did not give the %d orders", n);
    }
    const double odnosCitanja = mStampa.najbolje / mCitanje.najbolje;
    uCilju = uCilju && odnosCitanja <= kCiljCitanja;
    std::printf("%-18s %8d %10.1f %10.1f %10.1f %10.1f %8.2f %8.2f   (yardstick: the export's read)%s\n",
                "printing's read", n, mStampa.prvo, mStampa.najbolje, mCitanje.prvo, mCitanje.najbolje,
                mStampa.prvo / mCitanje.prvo, odnosCitanja, odnosCitanja <= kCiljCitanja ? "" : "  over 1.5");
    std::printf("%-18s %8d %10.1f %10.1f %10.1f %10.1f %8.2f %8.2f   (into a list, no target)\n", "  as a list", n,
                mLista.prvo, mLista.najbolje, mCitanje.prvo, mCitanje.najbolje, mLista.prvo / mCitanje.prvo,
                mLista.najbolje / mCitanje.najbolje);
    return uCilju ? 0 : 1;
}
