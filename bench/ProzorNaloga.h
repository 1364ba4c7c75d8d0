// The main window as the window benchmarks drive it: beside a generated baza.db, with an
// Opcije.ini that opens the options page and fills nothing by itself, without printers or
// a browser; shown offscreen on the orders page with the filter's dates and no row limit.
#pragma once

#include "PocetnaProbe.h"

#include "app/TPocetna.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace bench {

// Writes Opcije.ini into dir and returns the program's surroundings there.
inline ProgramEnv OkruzenjeProzora(const QTemporaryDir &dir)
{
    QFile ini(dir.filePath(QStringLiteral("Opcije.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Program]\nActivePage=3\nAutoFil=0\nBezDatuma=0\n") < 0)
        qFatal("cannot write Opcije.ini");
    ini.close();
    ProgramEnv env = ProgramEnv::system(dir.path());
    env.printerNames = [] { return QStringList(); };
    env.openUrl = [](const QUrl &) { return true; };
    return env;
}

// Shows the started window on the orders page.
inline void PrikaziNaloge(TPocetna &w, const QDateTime &od, const QDateTime &doDatuma)
{
    if (!w.started())
        qFatal("the window did not start");
    w.show();
    ui(w).main.Stranice->setCurrentIndex(StrNalozi);
    ui(w).nalozi.DatumOd->setDateTime(od);
    ui(w).nalozi.DatumDo->setDateTime(doDatuma);
    ui(w).opcije.Limit->setValue(-1);
}

}  // namespace bench
