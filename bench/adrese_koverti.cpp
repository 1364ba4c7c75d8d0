// The envelope address file of N selected orders (100000 unless given), against the
// sqlite3 shell writing the same rows as CSV in the same run. Target: at most twice the
// shell's time. Ours covers what the command does after its save dialog: the statement,
// the walk over the list's rows and the file. Prints the figures and the ratio; the exit
// code is 1 when the target is missed.
//
//   adrese_koverti [N] [runs]
#include "GenerisiBazu.h"
#include "VremeShella.h"

#include "data/BazaNaloga.h"
#include "exchange/AdreseKoverti.h"
#include "platform/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double nasaDatoteka(const QString &baza, const QList<qint32> &redovi, const QString &fajl)
{
    QElapsedTimer t;
    t.start();
    DbConnection konekcija;
    DbTransaction transakcije(konekcija);
    DbQuery upit(konekcija, transakcije);
    konekcija.DatabaseName = baza;
    konekcija.open();
    BazaNaloga nalozi(upit, transakcije);
    // Every row is selected: the id list is the rows' ids in list order.
    SnimiAdrese(fajl, redovi, nalozi.NaloziZaKoverte(redovi), StranaKoverte::Primalac);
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

    // The list sorted newest first, all rows selected.
    QList<qint32> redovi;
    for (int id = n; id >= 1; --id)
        redovi.append(id);
    // The shell runs the statement the program runs (id and the two party texts), and for
    // comparison the whole rows ("select *"). The target counts against the first.
    const QByteArray lista = TekstListeId(redovi).toUtf8();
    const QByteArray sql = "select id, cast(platilac as blob) as platilac, cast(primalac as blob) as primalac\n"
                           "from nalozi where id in ("
        + lista + ");\n";
    const QByteArray sqlSve = "select * from nalozi where ID in (" + lista + ");\n";

    const QString nas = dir.filePath(QStringLiteral("koverte.dat"));
    const QString csv = dir.filePath(QStringLiteral("koverte.csv"));
    const QString csvSve = dir.filePath(QStringLiteral("sve.csv"));
    double najNas = 1e300, najShell = 1e300, najShellSve = 1e300;
    // Alternate them so that all see the same cache and machine load.
    for (int i = 0; i < ponavljanja; ++i) {
        najShell = std::min(najShell, bench::VremeShella(baza, sql, csv, {QStringLiteral("-csv")}));
        najShellSve = std::min(najShellSve, bench::VremeShella(baza, sqlSve, csvSve, {QStringLiteral("-csv")}));
        najNas = std::min(najNas, nasaDatoteka(baza, redovi, nas));
    }
    const double odnos = najNas / najShell;
    std::printf("best of %d runs\n", ponavljanja);
    std::printf("%-24s %8s %10s %10s\n", "", "orders", "ms", "file MB");
    std::printf("%-24s %8d %10.1f %10.1f\n", "envelope file", n, najNas, QFileInfo(nas).size() / 1e6);
    std::printf("%-24s %8d %10.1f %10.1f\n", "shell, same statement", n, najShell, QFileInfo(csv).size() / 1e6);
    std::printf("%-24s %8d %10.1f %10.1f\n", "shell, select *", n, najShellSve, QFileInfo(csvSve).size() / 1e6);
    std::printf("ratio %.2f to the same statement%s, %.2f to select *\n", odnos, odnos <= 2.0 ? "" : " (over 2.0)",
                najNas / najShellSve);
    return odnos <= 2.0 ? 0 : 1;
}
