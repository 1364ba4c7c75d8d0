// Orders written straight into a test's baza.db, and a main window on the orders page of
// that program directory (today 14.12.2026. 10:30, so the date filter runs from
// 01.01.2026. 00:00 to 14.12.2026. 10:30; amounts with Serbian separators "1.234,50").
#pragma once

#include "data/NaloziModel.h"
#include "app/TPocetna.h"
#include "dialogs/Tucitavanje.h"

#include "TestDatabase.h"

#include <QDate>
#include <QVariant>
#include <functional>
#include <memory>

namespace nalozi_test {

const QString CRLF = QStringLiteral("\r\n");

inline QString strana(const QString &naziv, const QString &adresa = QStringLiteral("Ulica 1"),
                      const QString &mesto = QStringLiteral("11000 Beograd"))
{
    return naziv + CRLF + adresa + CRLF + mesto + CRLF;
}

// One row of nalozi; the defaults are a live transfer order in preparation dated in range.
struct Nalog
{
    int vrsta = 1;
    QVariant platilac = strana(QStringLiteral("Platilac"));
    QVariant primalac = strana(QStringLiteral("Primalac"));
    QVariant sifPl = 221;
    QVariant opis = QStringLiteral("Svrha") + CRLF + CRLF + CRLF;
    QVariant valuta = QStringLiteral("RSD");
    QVariant iznos = 100.0;
    QVariant poz2 = QStringLiteral("97-1");
    QVariant rnPr = QStringLiteral("160-0000000000001-01");
    QVariant datum = QDate(2026, 3, 1);  // a QDate, or a null QVariant for none
    int status = 1;
    int obrisan = 0;

    Nalog &sa(std::function<void(Nalog &)> f)
    {
        f(*this);
        return *this;
    }
};

inline QVariant julian(const QVariant &datum)
{
    if (datum.isNull())
        return QVariant();
    return double(QDate(1899, 12, 30).daysTo(datum.toDate())) + 2415018.5;
}

// Inserts the order and returns its id.
inline int dodaj(const QString &baza, const Nalog &n)
{
    testdb::exec(baza,
                 "insert into nalozi (id_vrste, platilac, primalac, sif_pl, opis, valuta, iznos, mod_1, poz_1, rn_pl,"
                 " mod_2, poz_2, rn_pr, mesto, datum, d_valute, hitno, id_statusa, obrisan)"
                 " values (?, ?, ?, ?, ?, ?, ?, 0, '', '160-0000000000002-02', 97, ?, ?, 'Beograd', ?, ?, 0, ?, ?)",
                 {n.vrsta, n.platilac, n.primalac, n.sifPl, n.opis, n.valuta, n.iznos, n.poz2, n.rnPr,
                  julian(n.datum), julian(n.datum), n.status, n.obrisan});
    return testdb::scalar(baza, "select max(id) from nalozi").toInt();
}

inline ProgramEnv env(const TestProgramDir &dir)
{
    ProgramEnv e;
    e.programDir = dir.path();
    e.printerNames = [] { return QStringList{QStringLiteral("Laserski")}; };
    e.versionQuery = [] { return std::optional<OsVersion>(); };
    e.now = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30)); };
    e.openUrl = [](const QUrl &) {};
    e.locale = QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    return e;
}

// The main window on the orders page, shown; with AutoFil ticked the list is filled.
// `opcije` adds keys to section [Program] of Opcije.ini.
inline std::unique_ptr<TPocetna> prozor(const TestProgramDir &dir, bool autoFil = true, const QByteArray &opcije = {})
{
    dir.writeFile(QStringLiteral("Opcije.ini"), "[Program]\nActivePage=2\nBezDatuma=0\nAutoFil="
                                                    + QByteArray(autoFil ? "1" : "0") + "\n" + opcije);
    auto w = std::make_unique<TPocetna>(env(dir));
    w->show();
    return w;
}

// Ids of the list's rows, top to bottom.
inline QList<int> idovi(const TPocetna &w)
{
    QList<int> out;
    for (int r = 0; r < w.ModelNaloga->rowCount(); ++r)
        out.append(w.ModelNaloga->nalog(r).Id);
    return out;
}

// The texts of one column, top to bottom.
inline QStringList kolona(const TPocetna &w, int k)
{
    QStringList out;
    for (int r = 0; r < w.ModelNaloga->rowCount(); ++r)
        out.append(w.ModelNaloga->tekst(r, k));
    return out;
}

// The texts of one row, "Br." to "VAL".
inline std::array<QString, BrojKolonaNaloga> tekstoviReda(const TPocetna &w, int red)
{
    std::array<QString, BrojKolonaNaloga> out;
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        out[size_t(k)] = w.ModelNaloga->tekst(red, k);
    return out;
}

inline void selektuj(TPocetna &w, const QList<int> &redovi)
{
    QItemSelectionModel *s = w.nalozi.ListaNalogPrenos->selectionModel();
    s->clearSelection();
    for (int r : redovi)
        s->select(w.ModelNaloga->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Ids still in nalozi and not soft-deleted, ascending, as "1,2,3".
inline QString zivi(const QString &baza)
{
    return testdb::scalar(baza, "select group_concat(id) from (select id from nalozi where obrisan=0 order by id)");
}

} // namespace nalozi_test
