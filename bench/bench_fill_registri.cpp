// FillKomitenti over N clients with three accounts each (100000 unless given) and
// FillSifrePlacanja over M payment codes (10000), both with an empty search text and the
// row limit -1, in a real main window (offscreen), each against the sqlite3 shell running
// the same statement (the search text written in) to /dev/null in the same run. Target:
// each fill at most 1.5 times the shell's time. Prints the figures and the ratios; the
// exit code is 1 when a target is missed.
//
//   QT_QPA_PLATFORM=offscreen bench_fill_registri [N] [M] [runs]
#include "GenerisiRegistre.h"
#include "VremeShella.h"

#include "PocetnaProbe.h"
#include "app/KomitentiStranica.h"
#include "app/SifreStranica.h"
#include "app/TPocetna.h"
#include "data/BazaRegistara.h"
#include "data/RegistarModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double kCilj = 1.5;

// The statement with the empty search text written in.
QByteArray zaShell(const QStringList &sql)
{
    QString tekst = sql.join(QLatin1Char('\n')) + QStringLiteral(";\n");
    tekst.replace(QStringLiteral(":trazi"), QStringLiteral("''"));
    return tekst.toUtf8();
}

struct Rezultat
{
    double nas = 1e300, shell = 1e300;
    double odnos() const { return nas / shell; }
};

// Alternates the shell and the fill so that both see the same cache and machine load.
Rezultat meri(const QString &baza, const QByteArray &sql, int ponavljanja, const std::function<void()> &puni)
{
    Rezultat r;
    QElapsedTimer t;
    for (int i = 0; i < ponavljanja; ++i) {
        r.shell = std::min(r.shell, bench::VremeShella(baza, sql, QProcess::nullDevice()));
        t.restart();
        puni();
        QApplication::processEvents();  // the list drawn with its new rows
        r.nas = std::min(r.nas, t.nsecsElapsed() / 1e6);
    }
    return r;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int komitenata = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int sifara = argc > 2 ? std::max(1, atoi(argv[2])) : 10000;
    const int ponavljanja = argc > 3 ? std::max(1, atoi(argv[3])) : 7;

    QTemporaryDir dir;
    const QString baza = dir.filePath(QStringLiteral("baza.db"));
    QElapsedTimer t;
    t.start();
    bench::GenerisiRegistre(baza, komitenata, sifara);
    std::printf("baza.db with %d clients and %d codes made in %.0f ms (%.1f MB)\n", komitenata, sifara,
                t.nsecsElapsed() / 1e6, QFileInfo(baza).size() / 1e6);
    // Start on the options page without filling: the fills are measured below.
    QFile ini(dir.filePath(QStringLiteral("Opcije.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Program]\nActivePage=3\nAutoFil=0\n") < 0)
        qFatal("cannot write Opcije.ini");
    ini.close();

    ProgramEnv env = ProgramEnv::system(dir.path());
    env.printerNames = [] { return QStringList(); };
    env.openUrl = [](const QUrl &) { return true; };
    TPocetna w(env);
    if (!w.started())
        qFatal("the window did not start");
    w.show();
    ui(w).opcije.Limit->setValue(-1);

    ui(w).main.Stranice->setCurrentIndex(StrKomitenti);  // runs one fill
    QApplication::processEvents();
    const Rezultat k = meri(baza, zaShell(PretragaKomitenata(-1)), ponavljanja, [&] { w.FillKomitenti(); });
    if (ui(w).StranicaKomitenata->model()->rowCount() != komitenata)
        qFatal("the client list holds %d rows, not %d", ui(w).StranicaKomitenata->model()->rowCount(), komitenata);

    ui(w).main.Stranice->setCurrentIndex(StrSifre);
    QApplication::processEvents();
    const Rezultat s = meri(baza, zaShell(PretragaSifara(-1)), ponavljanja, [&] { w.FillSifrePlacanja(); });
    if (ui(w).StranicaSifara->model()->rowCount() != sifara)
        qFatal("the code list holds %d rows, not %d", ui(w).StranicaSifara->model()->rowCount(), sifara);

    std::printf("best of %d runs\n", ponavljanja);
    std::printf("FillKomitenti      %8.1f ms   sqlite3 shell %8.1f ms   ratio %5.2f (target at most %.1f)%s\n", k.nas,
                k.shell, k.odnos(), kCilj, k.odnos() <= kCilj ? "" : "  MISSED");
    std::printf("FillSifrePlacanja  %8.1f ms   sqlite3 shell %8.1f ms   ratio %5.2f (target at most %.1f)%s\n", s.nas,
                s.shell, s.odnos(), kCilj, s.odnos() <= kCilj ? "" : "  MISSED");
    return k.odnos() <= kCilj && s.odnos() <= kCilj ? 0 : 1;
}
