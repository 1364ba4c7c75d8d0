// A session of bulk commands on N orders (1000000 unless given) in a real main window
// (offscreen): the list filled, a search and its end (the full list again), every row
// selected, then the corrections of the amount (menu "Korekcija iznosa") and of the
// purpose ("Korekcija opisa plaćanja") on all of them, each the whole command from the
// menu entry to the list drawn with its rewritten cells, the purpose dialog answered as
// soon as it shows. Then the status change of all of them ("U banci", then "Vrati u
// pripremu", the list showing their status before each) and their deletion (the question
// answered), each from the entry to the list drawn without them. Against the sqlite3
// shell running an update of the same column on the same rows ("where id in (...)", the
// ids and values written in) on the same file in the same run, before each command (for
// the deletion the same change, undone before the program's run). The
// shell leaves its changes in the write-ahead log (the window holds the file open), so
// the program's commit copies them into the file with its own. The first run (what the
// user meets) is printed beside the best. Also the peak resident memory of the session up
// to the corrections' end (VmHWM, from the window's start; it holds the benchmark's own
// copy of the ids for the shell, 7 MB a million) against the size of baza.db.
// Targets: each command at most the shell's time (best runs), the peak at most 1.5
// times the file. Prints the figures and the ratios; the exit code is 1 when one is missed.
//
// A million orders take long to generate: given a file path, the database is generated
// there once and copied for every run of the benchmark.
//
//   QT_QPA_PLATFORM=offscreen korekcije_naloga [N] [runs] [kept baza.db]
#include "GenerisiBazu.h"
#include "PocetnaProbe.h"
#include "ProzorNaloga.h"
#include "ScriptedPrompts.h"
#include "TestDatabase.h"
#include "VremeShella.h"

#include "app/TPocetna.h"
#include "data/BazaNaloga.h"
#include "data/NaloziModel.h"
#include "dialogs/TKorOpisa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Answers the purpose dialog with three lines and OK as soon as it is shown.
class OdgovorOpisa : public QObject
{
public:
    explicit OdgovorOpisa(const QString &prva) : m_prva(prva)
    {
        connect(&m_tajmer, &QTimer::timeout, this, [this] {
            auto *d = qobject_cast<TKorOpisa *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            m_tajmer.stop();
            d->sv1->setText(m_prva);
            d->sv2->setText(QStringLiteral("Račun br. 2024/117"));
            d->BitBtn1->click();
        });
        m_tajmer.start(0);
    }

private:
    QString m_prva;
    QTimer m_tajmer;
};

QByteArray naredbaZaShell(const QString &set, const QByteArray &ids)
{
    return set.toUtf8() + "\nwhere id in (" + ids + ");\n";
}

QString sqlTekst(const QString &t) { return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\''; }

// A line of /proc/self/status in MiB ("VmHWM:", "VmRSS:").
double statusMB(const char *polje)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linija : f.readAll().split('\n'))
        if (linija.startsWith(polje))
            return linija.mid(qsizetype(std::strlen(polje))).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// The peak from here on: VmHWM back to the present VmRSS.
void ponistiVrh()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (!f.open(QIODevice::WriteOnly) || f.write("5") != 1)
        qFatal("cannot reset the peak resident memory");
}

// The database for the run in `dir`: a copy of `cuvana` (generated there first when it
// does not exist yet), or a fresh one.
QString bazaZaRad(const QTemporaryDir &dir, int n, const QString &cuvana)
{
    if (cuvana.isEmpty())
        return bench::GenerisiBazuU(dir, n, QDate(2024, 1, 1), 366);
    if (!QFileInfo::exists(cuvana)) {
        QElapsedTimer t;
        t.start();
        bench::GenerisiBazu(cuvana, n, 20240305, QDate(2024, 1, 1), 366);
        std::printf("%s with %d orders made in %.0f ms\n", qPrintable(cuvana), n, t.nsecsElapsed() / 1e6);
    }
    const QString baza = dir.filePath(QStringLiteral("baza.db"));
    if (!QFile::copy(cuvana, baza))
        qFatal("cannot copy %s", qPrintable(cuvana));
    SesijaBaze provera(baza);
    provera.Upit.SQL = QStringList{QStringLiteral("select count(*) as br from nalozi")};
    provera.Upit.open();
    if (provera.Upit.fieldByName(QStringLiteral("br")).asInt() != n)
        qFatal("%s does not hold %d orders", qPrintable(cuvana), n);
    return baza;
}

struct Vremena
{
    double prvo = -1, najbolje = 1e300;
    double vrhPosle = 0;  // the session's peak after the first run
    void dodaj(double ms)
    {
        if (prvo < 0) {
            prvo = ms;
            vrhPosle = statusMB("VmHWM:");
        }
        najbolje = std::min(najbolje, ms);
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 1000000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    const QString cuvana = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    QTemporaryDir dir;
    const QString baza = bazaZaRad(dir, n, cuvana);
    const double velicinaBaze = QFileInfo(baza).size() / (1024.0 * 1024.0);
    ponistiVrh();  // the session from here on, not the generator

    ScriptedPrompts prompts;
    ProgramEnv env = bench::OkruzenjeProzora(dir);
    env.locale = QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    QElapsedTimer t;
    t.start();
    TPocetna w(env);
    bench::PrikaziNaloge(w, QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2099, 12, 31), QTime(23, 59)));
    w.FillNalozi();
    QApplication::processEvents();
    const double doListe = t.nsecsElapsed() / 1e6;
    const double vrhListe = statusMB("VmHWM:");
    // A search, then the full list again.
    ui(w).nalozi.FindNalog->setText(QStringLiteral("Petrović"));
    w.FillNalozi();
    QApplication::processEvents();
    const int nadjeno = ui(w).ModelNaloga->rowCount();
    ui(w).nalozi.FindNalog->clear();
    w.FillNalozi();
    QApplication::processEvents();
    w.MenuItem9Click();  // every row selected
    QApplication::processEvents();
    if (ui(w).ModelNaloga->rowCount() != n || w.SelektovaniIdNaloga().size() != n)
        qFatal("the list does not hold the %d orders selected", n);
    const double vrhSelekcije = statusMB("VmHWM:");
    const QByteArray ids = w.ListaIdNaloga().toLatin1();

    Vremena iznosNas, iznosShell, opisNas, opisShell;
    // Alternate the two so that both see the same cache and machine load; every run
    // writes other values, so that each one changes every row.
    for (int i = 0; i < ponavljanja; ++i) {
        const QString iznos = QStringLiteral("%1,25").arg(1000 + i);
        iznosShell.dodaj(bench::VremeShella(
            baza,
            naredbaZaShell(QStringLiteral("update nalozi set iznos=") + QStringLiteral("%1.75").arg(2000 + i), ids),
            QProcess::nullDevice()));
        prompts.inputs.enqueue(iznos);
        t.restart();
        ui(w).meniji.MenuItem22->trigger();
        QApplication::processEvents();  // the list drawn with its new amounts
        iznosNas.dodaj(t.nsecsElapsed() / 1e6);
        if (ui(w).ModelNaloga->nalog(n - 1).Iznos != 1000 + i + 0.25)
            qFatal("the amount was not set");

        const QString prva = QStringLiteral("Uplata po računu %1").arg(i);
        const QString opisShella = QStringLiteral("Shell %1\r\nRačun br. 2024/117\r\n\r\n").arg(i);
        opisShell.dodaj(bench::VremeShella(
            baza, naredbaZaShell(QStringLiteral("update nalozi set opis=") + sqlTekst(opisShella), ids),
            QProcess::nullDevice()));
        const OdgovorOpisa odgovor(prva);
        t.restart();
        ui(w).meniji.MenuItem2->trigger();
        QApplication::processEvents();
        opisNas.dodaj(t.nsecsElapsed() / 1e6);
    }
    const double vrh = statusMB("VmHWM:");

    // The last corrections are stored in every order.
    SesijaBaze provera(baza);
    provera.Upit.SQL =
        QStringList{QStringLiteral("select count(*) as br from nalozi where iznos=:iznos and opis=:opis")};
    provera.Upit.paramByName(QStringLiteral("iznos")).setAsDouble(1000 + ponavljanja - 1 + 0.25);
    provera.Upit.paramByName(QStringLiteral("opis"))
        .setAsString(QStringLiteral("Uplata po računu %1\r\nRačun br. 2024/117\r\n\r\n").arg(ponavljanja - 1));
    provera.Upit.open();
    if (provera.Upit.fieldByName(QStringLiteral("br")).asInt() != n)
        qFatal("not every order holds the last corrections");

    // The list of the orders in the status at `pozicija`, every row selected.
    const auto sviUStatusu = [&](int pozicija) {
        ui(w).nalozi.NalogStatus->setCurrentIndex(pozicija);
        w.FillNalozi();
        QApplication::processEvents();
        w.MenuItem9Click();
        QApplication::processEvents();
        if (w.SelektovaniIdNaloga().size() != n)
            qFatal("the list does not hold the %d orders selected", n);
    };
    // Status changes of every order, to the bank ("U banci") and back to preparation, the
    // list showing the orders' status before each; the shell first sets a third status.
    Vremena statusNas, statusShell;
    int pozicija = 0;
    for (int i = 0; i < ponavljanja; ++i) {
        sviUStatusu(pozicija);
        statusShell.dodaj(bench::VremeShella(
            baza, naredbaZaShell(QStringLiteral("update nalozi set id_statusa=3"), ids), QProcess::nullDevice()));
        t.restart();
        (pozicija == 0 ? ui(w).meniji.MenuItem30 : ui(w).meniji.MenuItem27)->trigger();
        QApplication::processEvents();  // the list drawn without them
        statusNas.dodaj(t.nsecsElapsed() / 1e6);
        pozicija = 1 - pozicija;
        if (ui(w).ModelNaloga->rowCount() != 0)
            qFatal("the orders did not leave the list");
    }
    // Deletion of every order, the deletion's question answered. The shell makes the same
    // change on orders not deleted (timed) between two runs that bring back what was
    // deleted (not timed): marking them not deleted moves their index entries the other
    // way, which costs the engine some 15 % less, so it is no yardstick for the deletion.
    Vremena brisanjeNas, brisanjeShell;
    const QByteArray vrati = naredbaZaShell(QStringLiteral("update nalozi set obrisan=0"), ids);
    for (int i = 0; i < ponavljanja; ++i) {
        bench::VremeShella(baza, vrati, QProcess::nullDevice());
        brisanjeShell.dodaj(bench::VremeShella(baza, naredbaZaShell(QStringLiteral("update nalozi set obrisan=1"), ids),
                                               QProcess::nullDevice()));
        bench::VremeShella(baza, vrati, QProcess::nullDevice());
        sviUStatusu(pozicija);
        prompts.buttons.enqueue(QMessageBox::Yes);
        t.restart();
        ui(w).nalozi.BitBtn11->click();
        QApplication::processEvents();
        brisanjeNas.dodaj(t.nsecsElapsed() / 1e6);
        if (ui(w).ModelNaloga->rowCount() != 0)
            qFatal("the orders did not leave the list");
    }
    provera.Upit.SQL = QStringList{QStringLiteral("select count(*) as br from nalozi where obrisan and id_statusa=:s")};
    provera.Upit.paramByName(QStringLiteral("s")).setAsInt64(pozicija + 1);
    provera.Upit.open();
    if (provera.Upit.fieldByName(QStringLiteral("br")).asInt() != n)
        qFatal("not every order holds the last status and is deleted");

    const double odnosIznosa = iznosNas.najbolje / iznosShell.najbolje,
                 odnosOpisa = opisNas.najbolje / opisShell.najbolje, odnosVrha = vrh / velicinaBaze,
                 odnosStatusa = statusNas.najbolje / statusShell.najbolje,
                 odnosBrisanja = brisanjeNas.najbolje / brisanjeShell.najbolje;
    const bool uspeh =
        odnosIznosa <= 1 && odnosOpisa <= 1 && odnosVrha <= 1.5 && odnosStatusa <= 1 && odnosBrisanja <= 1;
    std::printf("orders %d, all selected, %d runs; baza.db %.1f MB; load average %s\n", n, ponavljanja, velicinaBaze,
                qPrintable(bench::Opterecenje()));
    std::printf("start to the list %.0f ms; search found %d\n", doListe, nadjeno);
    std::printf("peak RSS after the list %.1f MB, the search and all selected %.1f MB, the first amount %.1f MB, "
                "the first purpose %.1f MB\n",
                vrhListe, vrhSelekcije, iznosNas.vrhPosle, opisNas.vrhPosle);
    const auto red = [](const char *ime, const Vremena &nas, const Vremena &shell, double odnos) {
        std::printf("%-8s program first %8.1f best %8.1f ms   sqlite3 shell first %8.1f best %8.1f ms   "
                    "ratio first %5.2f best %5.2f (target at most 1)%s\n",
                    ime, nas.prvo, nas.najbolje, shell.prvo, shell.najbolje, nas.prvo / shell.prvo, odnos,
                    odnos <= 1 ? "" : "  MISSED");
    };
    red("amount", iznosNas, iznosShell, odnosIznosa);
    red("purpose", opisNas, opisShell, odnosOpisa);
    red("status", statusNas, statusShell, odnosStatusa);
    red("deletion", brisanjeNas, brisanjeShell, odnosBrisanja);
    std::printf("peak RSS of the session %.1f MB   baza.db %.1f MB   ratio %5.2f (target at most 1.5)%s\n", vrh,
                velicinaBaze, odnosVrha, odnosVrha <= 1.5 ? "" : "  MISSED");
    return uspeh ? 0 : 1;
}
