// What the workbook export and import benchmarks share: the filter of the order list they
// read, a connection to a database with the workbook statements over it, and a timer.
#pragma once

#include "TestDatabase.h"

#include "data/SesijaBaze.h"

#include <QElapsedTimer>

namespace bench {

// Transfer orders in preparation dated 2024 to 2026, at most `limit` (-1: all).
inline FilterNalogaVrednosti filter(int limit)
{
    FilterNalogaVrednosti f;
    f.idVrste = 1;
    f.idStatusa = 1;
    f.od = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    f.doDatuma = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    f.limit = limit;
    return f;
}

// A session on the database, its workbook statements under a short name.
struct Veza : SesijaBaze
{
    using SesijaBaze::SesijaBaze;
    BazaExcel &excel = bazaExcel;
};

// The milliseconds `f` takes.
template <typename F>
double ms(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace bench
