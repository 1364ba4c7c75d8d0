// The bulk corrections of the amount and of the purpose on N selected orders (100000
// unless given), in a real main window (offscreen): the whole command from the menu
// entry to the list drawn with its rewritten cells, the purpose dialog answered as soon
// as it shows. Against the sqlite3 shell running the same statement (the same
// "where id in (...)" text, the values written in) on the same file in the same run.
// Target: at most twice the shell's time. Prints the figures and the ratios; the exit
// code is 1 when a correction misses the target.
//
//   QT_QPA_PLATFORM=offscreen korekcije_naloga [N] [runs]
#include "GenerisiBazu.h"
#include "PocetnaProbe.h"
#include "ScriptedPrompts.h"
#include "TestDatabase.h"
#include "VremeShella.h"

#include "app/TPocetna.h"
#include "data/BazaNaloga.h"
#include "data/NaloziModel.h"
#include "dialogs/TKorOpisa.h"
#include "dialogs/Tucitavanje.h"
#include "ui_StranicaOpcije.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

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

QByteArray naredbaZaShell(const QString &set, const QString &ids)
{
    return (set + QStringLiteral("\nwhere id in (") + ids + QStringLiteral(");\n")).toUtf8();
}

QString sqlTekst(const QString &t) { return u'\'' + QString(t).replace(u'\'', QStringLiteral("''")) + u'\''; }

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int ponavljanja = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString baza = bench::GenerisiBazuU(dir, n, QDate(2024, 1, 1), 366);
    QFile ini(dir.filePath(QStringLiteral("Opcije.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Program]\nActivePage=3\nAutoFil=0\nBezDatuma=0\n") < 0)
        qFatal("cannot write Opcije.ini");
    ini.close();

    ScriptedPrompts prompts;
    ProgramEnv env = ProgramEnv::system(dir.path());
    env.printerNames = [] { return QStringList(); };
    env.openUrl = [](const QUrl &) { return true; };
    env.locale = QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    TPocetna w(env);
    if (!w.started())
        qFatal("the window did not start");
    ucitavanje = new Tucitavanje(&w);
    w.show();
    ui(w).main.Stranice->setCurrentIndex(StrNalozi);
    ui(w).nalozi.DatumOd->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    ui(w).nalozi.DatumDo->setDateTime(QDateTime(QDate(2099, 12, 31), QTime(23, 59)));
    ui(w).opcije.Limit->setValue(-1);
    w.FillNalozi();
    w.MenuItem9Click();  // every row selected
    QApplication::processEvents();
    if (ui(w).ModelNaloga->rowCount() != n || w.SelektovaniIdNaloga().size() != n)
        qFatal("the list does not hold the %d orders selected", n);
    const QString ids = w.ListaIdNaloga();

    QElapsedTimer t;
    double iznosNas = 1e300, iznosShell = 1e300, opisNas = 1e300, opisShell = 1e300;
    // Alternate the two so that both see the same cache and machine load; every run
    // writes other values, so that each one changes every row.
    for (int i = 0; i < ponavljanja; ++i) {
        const QString iznos = QStringLiteral("%1,25").arg(1000 + i);
        iznosShell = std::min(
            iznosShell,
            bench::VremeShella(
                baza,
                naredbaZaShell(QStringLiteral("update nalozi set iznos=") + QStringLiteral("%1.75").arg(2000 + i), ids),
                QProcess::nullDevice()));
        prompts.inputs.enqueue(iznos);
        t.restart();
        ui(w).meniji.MenuItem22->trigger();
        QApplication::processEvents();  // the list drawn with its new amounts
        iznosNas = std::min(iznosNas, t.nsecsElapsed() / 1e6);
        if (ui(w).ModelNaloga->nalog(n - 1).Iznos != 1000 + i + 0.25)
            qFatal("the amount was not set");

        const QString prva = QStringLiteral("Uplata po računu %1").arg(i);
        const QString opisShella = QStringLiteral("Shell %1\r\nRačun br. 2024/117\r\n\r\n").arg(i);
        opisShell =
            std::min(opisShell,
                     bench::VremeShella(
                         baza, naredbaZaShell(QStringLiteral("update nalozi set opis=") + sqlTekst(opisShella), ids),
                         QProcess::nullDevice()));
        const OdgovorOpisa odgovor(prva);
        t.restart();
        ui(w).meniji.MenuItem2->trigger();
        QApplication::processEvents();
        opisNas = std::min(opisNas, t.nsecsElapsed() / 1e6);
    }

    // The last corrections are stored in every order.
    SesijaBaze provera(baza);
    provera.Upit.SQL =
        QStringList{QStringLiteral("select count(*) as br from nalozi where iznos=:iznos and opis=:opis")};
    provera.Upit.paramByName(QStringLiteral("iznos")).setAsFloat(1000 + ponavljanja - 1 + 0.25);
    provera.Upit.paramByName(QStringLiteral("opis"))
        .setAsString(QStringLiteral("Uplata po računu %1\r\nRačun br. 2024/117\r\n\r\n").arg(ponavljanja - 1));
    provera.Upit.Open();
    if (provera.Upit.fieldByName(QStringLiteral("br")).asInteger() != n)
        qFatal("not every order holds the last corrections");

    const double odnosIznosa = iznosNas / iznosShell, odnosOpisa = opisNas / opisShell;
    std::printf("orders %d, all selected, best of %d runs\n", n, ponavljanja);
    std::printf("amount   program %9.1f ms   sqlite3 shell %9.1f ms   ratio %5.2f (target at most 2)%s\n", iznosNas,
                iznosShell, odnosIznosa, odnosIznosa <= 2 ? "" : "  MISSED");
    std::printf("purpose  program %9.1f ms   sqlite3 shell %9.1f ms   ratio %5.2f (target at most 2)%s\n", opisNas,
                opisShell, odnosOpisa, odnosOpisa <= 2 ? "" : "  MISSED");
    delete ucitavanje;
    ucitavanje = nullptr;
    return odnosIznosa <= 2 && odnosOpisa <= 2 ? 0 : 1;
}
