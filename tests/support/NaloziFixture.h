// Orders written straight into a test's baza.db (testdb::primerNaloga, testdb::dodajNalog), and
// a main window on the orders page of that program directory (today 14.12.2026. 10:30, so the
// date filter runs from 01.01.2026. 00:00 to 14.12.2026. 10:30; amounts with Serbian separators
// "1.234,50").
#pragma once

#include "PocetnaProbe.h"
#include "app/OpcijeStranica.h"
#include "app/TPocetna.h"
#include "data/NaloziModel.h"
#include "dialogs/Tucitavanje.h"

#include "TestDatabase.h"

#include <QDate>
#include <QEvent>
#include <QObject>
#include <memory>

namespace nalozi_test {

const QString CRLF = QStringLiteral("\r\n");

// Three lines of a party (name, address, place), each ended by CR LF, as orders store them.
inline QByteArray strana(const QString &naziv, const QString &adresa = QStringLiteral("Ulica 1"),
                         const QString &mesto = QStringLiteral("11000 Beograd"))
{
    return (naziv + CRLF + adresa + CRLF + mesto + CRLF).toUtf8();
}

// Inserts the order with a NULL amount, which the record has no form for; returns its id.
inline int dodajBezIznosa(const QString &baza, const Nalog &n)
{
    const int id = testdb::dodajNalog(baza, n);
    testdb::exec(baza, QStringLiteral("update nalozi set iznos=NULL where id=?"), {id});
    return id;
}

inline ProgramEnv env(const TestProgramDir &dir)
{
    ProgramEnv e;
    e.programDir = dir.path();
    e.printerNames = [] { return QStringList{QStringLiteral("Laserski")}; };
    e.versionQuery = [] { return std::optional<OsVersion>(); };
    e.now = [] { return QDateTime(QDate(2026, 12, 14), QTime(10, 30)); };
    e.openUrl = [](const QUrl &) { return true; };
    e.locale = QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    return e;
}

// The main window on the orders page, shown; with AutoFil ticked the list is filled.
// `opcije` adds keys to section [Program] of Opcije.ini.
inline std::unique_ptr<TPocetna> prozor(const TestProgramDir &dir, bool autoFil = true, const QByteArray &opcije = {})
{
    dir.writeFile(QStringLiteral("Opcije.ini"),
                  "[Program]\nActivePage=2\nBezDatuma=0\nAutoFil=" + QByteArray(autoFil ? "1" : "0") + "\n" + opcije);
    auto w = std::make_unique<TPocetna>(env(dir));
    w->show();
    return w;
}

// Ids of the list's rows, top to bottom.
inline QList<int> idovi(const TPocetna &w)
{
    QList<int> out;
    for (int r = 0; r < ui(w).ModelNaloga->rowCount(); ++r)
        out.append(ui(w).ModelNaloga->nalog(r).Id);
    return out;
}

// The texts of one column, top to bottom.
inline QStringList kolona(const TPocetna &w, int k)
{
    QStringList out;
    for (int r = 0; r < ui(w).ModelNaloga->rowCount(); ++r)
        out.append(ui(w).ModelNaloga->tekst(r, k));
    return out;
}

// The texts of one row, "Br." to "VAL".
inline std::array<QString, BrojKolonaNaloga> tekstoviReda(const TPocetna &w, int red)
{
    std::array<QString, BrojKolonaNaloga> out;
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        out[size_t(k)] = ui(w).ModelNaloga->tekst(red, k);
    return out;
}

inline void selektuj(TPocetna &w, const QList<int> &redovi)
{
    QItemSelectionModel *s = ui(w).nalozi.ListaNalogPrenos->selectionModel();
    s->clearSelection();
    for (int r : redovi)
        s->select(ui(w).ModelNaloga->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Ids still in nalozi and not soft-deleted, ascending, as "1,2,3".
inline QString zivi(const QString &baza)
{
    return testdb::scalar(baza, "select group_concat(id) from (select id from nalozi where obrisan=0 order by id)");
}

// Counts how often a widget is shown and how often it is hidden.
class PrikaziSakrij : public QObject
{
public:
    int prikazan = 0;
    int sakriven = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            ++prikazan;
        else if (e->type() == QEvent::Hide)
            ++sakriven;
        return false;
    }
};

// The program's please-wait window for one test, watched.
struct Praceno
{
    explicit Praceno(TPocetna &w) { ui(w).ucitavanje->installEventFilter(&brojac); }
    PrikaziSakrij brojac;
};

}  // namespace nalozi_test
