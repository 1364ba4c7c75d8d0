// The program's database session: the connection to baza.db, its transaction, the two
// query objects and the named operations that run over them, for the whole run.
#pragma once

#include "data/BazaExcel.h"
#include "data/BazaNaloga.h"
#include "data/BazaRegistara.h"
#include "data/BazaSablona.h"
#include "data/KorekcijeNaloga.h"
#include "platform/Database.h"

#include <QString>

class SesijaBaze
{
public:
    // Not connected yet: Otvori() connects.
    SesijaBaze() = default;
    // Connected at once to the database file `baza`.
    explicit SesijaBaze(const QString &baza) { Otvori(baza); }

    // Connects to the existing database file `baza` (write-ahead log, busy wait).
    void Otvori(const QString &baza);

    DbConnection Konekcija;
    DbTransaction Transakcije{Konekcija};
    DbQuery Upit{Konekcija, Transakcije};
    DbQuery Upit1{Konekcija, Transakcije};

    // The program's statements, run through Upit (the clients from orders also through Upit1).
    BazaNaloga bazaNaloga{Upit, Transakcije};
    BazaRegistara bazaRegistara{Upit, Transakcije, Upit1};
    BazaSablona bazaSablona{Upit, Transakcije};
    // The bulk corrections of the selected orders.
    KorekcijeNaloga korekcijeNaloga{Upit, Transakcije};
    // The workbook export of the order list and the spreadsheet imports.
    BazaExcel bazaExcel{Upit, Transakcije};
};
