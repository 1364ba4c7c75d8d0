// The envelope address file of the whole order list ("Celu listu") with N orders (100000
// unless given), in a real main window (offscreen), driven as the user drives it: one row
// selected, the menu entry, the save dialog answered, the list drawn again with every row
// selected; timed from the entry to the file written. Against the sqlite3 shell writing
// the same rows as CSV in the same run (the columns the program selects: id and the two
// party texts; and, for comparison, the whole rows). Target: at most 1.5 times the shell's
// time on the best run. The first run is printed beside the best (the user meets the
// first one), with the machine's load. The exit code is 1 when the target is missed.
//
//   QT_QPA_PLATFORM=offscreen adrese_koverti [N] [runs]
#include "GenerisiBazu.h"
#include "PocetnaProbe.h"
#include "ProzorNaloga.h"
#include "ScriptedPrompts.h"
#include "VremeShella.h"

#include "app/TPocetna.h"
#include "data/BazaNaloga.h"
#include "data/NaloziModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <algorithm>
#include <cstdio>

namespace {

qsizetype brojLinija(const QString &fajl)
{
    QFile f(fajl);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fajl));
    return f.readAll().count("\r\n");
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    constexpr double kCilj = 1.5;

    QTemporaryDir dir;
    const QString baza = bench::GenerisiBazuU(dir, n, QDate(2024, 1, 1), 366);
    ScriptedPrompts prompts;
    ProgramEnv env = bench::OkruzenjeProzora(dir);
    env.locale = QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    TPocetna w(env);
    bench::PrikaziNaloge(w, QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2099, 12, 31), QTime(23, 59)));
    w.FillNalozi();
    QApplication::processEvents();
    if (ui(w).ModelNaloga->rowCount() != n)
        qFatal("the list does not hold the %d orders", n);

    // The shell selects the columns the program selects, the list's ids written into the
    // statement in list order.
    QList<qint32> redovi;
    for (int red = 0; red < n; ++red)
        redovi.append(ui(w).ModelNaloga->nalog(red).Id);
    const QByteArray lista = TekstListeId(redovi).toUtf8();
    const QByteArray sql = "select id, cast(platilac as blob) as platilac, cast(primalac as blob) as primalac\n"
                           "from nalozi where id in ("
        + lista + ");\n";
    const QByteArray sqlSve = "select * from nalozi where ID in (" + lista + ");\n";

    QItemSelectionModel *selekcija = ui(w).nalozi.ListaNalogPrenos->selectionModel();
    const QString nas = dir.filePath(QStringLiteral("koverte.dat"));
    const QString csv = dir.filePath(QStringLiteral("koverte.csv"));
    const QString csvSve = dir.filePath(QStringLiteral("sve.csv"));
    bench::Merenje mNas, mShell, mShellSve;
    QElapsedTimer t;
    // Alternate them so that all see the same cache and machine load.
    for (int i = 0; i < ponavljanja; ++i) {
        mShell.dodaj(bench::VremeShella(baza, sql, csv, {QStringLiteral("-csv")}));
        mShellSve.dodaj(bench::VremeShella(baza, sqlSve, csvSve, {QStringLiteral("-csv")}));

        // As the user left the list: the first row selected.
        selekcija->select(ui(w).ModelNaloga->index(0, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QApplication::processEvents();
        QFile::remove(nas);
        prompts.files.enqueue(nas);
        t.restart();
        ui(w).meniji.MenuItem37->trigger();
        QApplication::processEvents();  // the list drawn with every row selected
        mNas.dodaj(t.nsecsElapsed() / 1e6);
        if (w.SelektovaniIdNaloga().size() != n || brojLinija(nas) != n)
            qFatal("the file does not hold the %d orders", n);
    }
    const double odnos = mNas.najbolje / mShell.najbolje;
    std::printf("orders %d, first run and best of %d runs; load average %s\n", n, ponavljanja,
                qPrintable(bench::Opterecenje()));
    std::printf("%-30s %10s %10s %10s\n", "", "first ms", "best ms", "file MB");
    std::printf("%-30s %10.1f %10.1f %10.1f\n", "\"Celu listu\" from the menu", mNas.prvo, mNas.najbolje,
                QFileInfo(nas).size() / 1e6);
    std::printf("%-30s %10.1f %10.1f %10.1f\n", "shell, same statement", mShell.prvo, mShell.najbolje,
                QFileInfo(csv).size() / 1e6);
    std::printf("%-30s %10.1f %10.1f %10.1f\n", "shell, select *", mShellSve.prvo, mShellSve.najbolje,
                QFileInfo(csvSve).size() / 1e6);
    std::printf("ratio %.2f to the same statement (first runs %.2f)%s, %.2f to select *\n", odnos,
                mNas.prvo / mShell.prvo, odnos <= kCilj ? "" : " (over 1.5)", mNas.najbolje / mShellSve.najbolje);
    return odnos <= kCilj ? 0 : 1;
}
