// Order templates in a real main window (offscreen): "Novi šablon" saving N selected
// orders (10000 unless given) as a template, and "Učitaj šablon" loading that template
// back into preparation with the list's refill, each against the sqlite3 shell running
// the same statements on the same file in the same run (for the load also the template
// list the dialog reads and the list's statement, its output to /dev/null). Between runs
// what a run added is removed again, untimed, so every run starts from the same file.
// Target: each at most twice the shell's time. Prints the figures and the ratios; the
// exit code is 1 when a target is missed.
//
//   QT_QPA_PLATFORM=offscreen bench_sabloni [N] [runs]
#include "GenerisiBazu.h"
#include "PocetnaProbe.h"
#include "ScriptedPrompts.h"
#include "TestDatabase.h"
#include "VremeShella.h"

#include "app/TPocetna.h"
#include "data/BazaNaloga.h"
#include "data/FilterNaloga.h"
#include "data/NaloziModel.h"
#include "dialogs/TFindObj.h"
#include "platform/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

const QDateTime kOd(QDate(2000, 1, 1), QTime(0, 0));
const QDateTime kDo(QDate(2099, 12, 31), QTime(23, 59));
const char *const kIme = "Mesečna plaćanja";

// The list's statement with the values the window binds written in.
QString listaZaShell()
{
    QString sql = FilterNaloga(false, -1).join(QLatin1Char('\n')) + QStringLiteral(";\n");
    sql.replace(QStringLiteral(":id_vrste"), QStringLiteral("1"))
        .replace(QStringLiteral(":id_statusa"), QStringLiteral("1"))
        .replace(QStringLiteral(":dod"), QString::number(dbdate::toJulian(kOd), 'f', 9))
        .replace(QStringLiteral(":ddo"), QString::number(dbdate::toJulian(kDo), 'f', 9))
        .replace(QStringLiteral(":trazi"), QStringLiteral("''"));
    return sql;
}

// The save's statements as the program runs them, in one transaction; the template id
// the program reads with max(id) is the one the empty table gives.
QByteArray snimanjeZaShell(const QList<qint32> &ids)
{
    return (QStringLiteral("BEGIN IMMEDIATE;\n"
                           "INSERT into sabloni (naziv) values ('%1');\n"
                           "select max(id) as idmax from sabloni;\n"
                           "INSERT into sabloni_stavke SELECT * from nalozi nn where nn.id in (%2);\n"
                           "UPDATE sabloni_stavke SET ID=NULL,ID_STATUSA=1,ID_SABLONA=1 "
                           "where id_sablona is null or id_sablona=0;\n"
                           "COMMIT;\n")
                .arg(QString::fromUtf8(kIme), TekstListeId(ids)))
        .toUtf8();
}

// The load's statements, the dialog's template list before them and the list's refill after.
QByteArray ucitavanjeZaShell()
{
    return (QStringLiteral("select * from sabloni;\n"
                           "BEGIN IMMEDIATE;\n"
                           "INSERT into nalozi SELECT * from sabloni_stavke SS where ss.id_sablona=1;\n"
                           "UPDATE nalozi SET id_sablona=null where id_sablona=1;\n"
                           "COMMIT;\n")
            + listaZaShell())
        .toUtf8();
}

// Chooses the first template as soon as the pick-from-list dialog is up.
struct IzborPrvog
{
    QTimer timer;
    IzborPrvog()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *f = qobject_cast<TFindObj *>(QApplication::activeModalWidget());
            if (!f || !f->isVisible())
                return;
            timer.stop();
            f->Lista->setCurrentRow(0);
            f->BitBtn1Click();
        });
        timer.start();
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString baza = bench::GenerisiBazuU(dir, n);
    QFile ini(dir.filePath(QStringLiteral("Opcije.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Program]\nActivePage=3\nAutoFil=0\nBezDatuma=0\n") < 0)
        qFatal("cannot write Opcije.ini");
    ini.close();

    ScriptedPrompts prompts;
    ProgramEnv env = ProgramEnv::system(dir.path());
    env.printerNames = [] { return QStringList(); };
    env.openUrl = [](const QUrl &) { return true; };
    TPocetna w(env);
    if (!w.started())
        qFatal("the window did not start");
    w.show();
    ui(w).main.Stranice->setCurrentIndex(StrNalozi);
    ui(w).nalozi.DatumOd->setDateTime(kOd);
    ui(w).nalozi.DatumDo->setDateTime(kDo);
    ui(w).opcije.Limit->setValue(-1);
    w.SpeedButton4Click();
    w.MenuItem9Click();  // all N orders selected
    QApplication::processEvents();
    const QList<qint32> ids = w.SelektovaniIdNaloga();
    if (ids.size() != n)
        qFatal("%lld orders selected, not %d", qlonglong(ids.size()), n);

    const auto bezSablona = [&] {
        testdb::exec(baza, QStringLiteral("delete from sabloni_stavke"));
        testdb::exec(baza, QStringLiteral("delete from sabloni"));
    };
    const auto bezUcitanih = [&] { testdb::exec(baza, QStringLiteral("delete from nalozi where id > %1").arg(n)); };
    const auto proveri = [&](const char *sta, const char *sql, int ocekivano) {
        const int dobijeno = testdb::scalar(baza, QString::fromLatin1(sql)).toInt();
        if (dobijeno != ocekivano)
            qFatal("%s: %d rows, not %d", sta, dobijeno, ocekivano);
    };

    QElapsedTimer t;
    const QByteArray snimanje = snimanjeZaShell(ids);
    double snimanjeNas = 1e300, snimanjeShell = 1e300;
    // Alternate the two so that both see the same cache and machine load.
    for (int i = 0; i < ponavljanja; ++i) {
        bezSablona();
        snimanjeShell = std::min(snimanjeShell, bench::VremeShella(baza, snimanje, QProcess::nullDevice()));
        proveri("shell save", "select count(*) from sabloni_stavke where id_sablona=1", n);
        bezSablona();
        prompts.inputs.enqueue(QString::fromUtf8(kIme));
        t.restart();
        w.MenuItem38Click();
        QApplication::processEvents();
        snimanjeNas = std::min(snimanjeNas, t.nsecsElapsed() / 1e6);
        proveri("save", "select count(*) from sabloni_stavke where id_sablona=1", n);
    }

    // The template of the last save is loaded.
    const QByteArray ucitavanjeShell = ucitavanjeZaShell();
    double ucitavanjeNas = 1e300, ucitavanjeSh = 1e300;
    int redova = 0;
    for (int i = 0; i < ponavljanja; ++i) {
        bezUcitanih();
        ucitavanjeSh = std::min(ucitavanjeSh, bench::VremeShella(baza, ucitavanjeShell, QProcess::nullDevice()));
        proveri("shell load", "select count(*) from nalozi where id_sablona is null", 2 * n);
        bezUcitanih();
        const IzborPrvog izbor;
        t.restart();
        w.BitBtn14Click();
        QApplication::processEvents();  // the list drawn with its new rows
        ucitavanjeNas = std::min(ucitavanjeNas, t.nsecsElapsed() / 1e6);
        proveri("load", "select count(*) from nalozi where id_sablona is null", 2 * n);
        redova = ui(w).ModelNaloga->rowCount();
    }
    if (redova != 2 * n)
        qFatal("the refilled list holds %d rows, not %d", redova, 2 * n);
    bezUcitanih();

    const double odnosSnimanja = snimanjeNas / snimanjeShell, odnosUcitavanja = ucitavanjeNas / ucitavanjeSh;
    std::printf("template of %d orders, best of %d runs\n", n, ponavljanja);
    std::printf("save  (Novi šablon)        %9.1f ms\n", snimanjeNas);
    std::printf("save, sqlite3 shell        %9.1f ms\n", snimanjeShell);
    std::printf("save ratio                 %9.2f   (target at most 2)%s\n", odnosSnimanja,
                odnosSnimanja <= 2.0 ? "" : "  MISSED");
    std::printf("load  (Učitaj šablon, refill of %d rows) %9.1f ms\n", redova, ucitavanjeNas);
    std::printf("load, sqlite3 shell        %9.1f ms\n", ucitavanjeSh);
    std::printf("load ratio                 %9.2f   (target at most 2)%s\n", odnosUcitavanja,
                odnosUcitavanja <= 2.0 ? "" : "  MISSED");
    return odnosSnimanja <= 2.0 && odnosUcitavanja <= 2.0 ? 0 : 1;
}
