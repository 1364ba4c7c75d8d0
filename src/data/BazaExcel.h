// The statements of the order list's workbook export and of the spreadsheet imports of
// clients and orders, as named operations over the session's query. Each import
// inserts all of its rows in one unit of work: every row is in the database after it,
// or none when a row fails. The query is closed after every operation.
#pragma once

#include "data/FilterNaloga.h"
#include "data/Nalog.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class DbQuery;
class DbTransaction;

// One client row of a sheet, converted.
struct UvezeniKomitent
{
    QString naziv;
    QString mesto;
    QString adresa;
    QString brRn;  // the one account; the account list is this entry alone
    qint32 ptt = 0;
};

// One order row of a sheet, converted. The models are kept as the texts read.
struct UvezeniNalog
{
    QString platilac;  // three lines, each followed by CR LF
    QString opis;
    QString primalac;
    qint32 sifPl = 0;
    QString valuta;
    double iznos = 0;
    QString rnPl;
    QString mod1;
    QString poz1;
    QString rnPr;
    QString mod2;
    QString poz2;
    QString mesto;
};

// An order row as the insert binds it: its texts as UTF-8 bytes one after another in one
// block, made where the row is read (on the reading thread of an import), so the insert
// itself converts nothing and a row costs one block.
struct NalogZaUnos
{
    // The texts in the order the block holds them.
    enum Tekst { Platilac, Opis, Primalac, Valuta, RnPl, Mod1, Poz1, RnPr, Mod2, Poz2, Mesto, Tekstova };
    QByteArray tekstovi;
    qsizetype kraj[Tekstova] = {};  // where each text ends in the block
    qint32 sifPl = 0;
    double iznos = 0;

    QByteArrayView tekst(Tekst t) const
    {
        const qsizetype od = t == 0 ? 0 : kraj[t - 1];
        return QByteArrayView(tekstovi).sliced(od, kraj[t] - od);
    }
};

// Both are moved, not copied, when a list of them grows.
Q_DECLARE_TYPEINFO(UvezeniKomitent, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(UvezeniNalog, Q_RELOCATABLE_TYPE);

class BazaExcel
{
public:
    BazaExcel(DbQuery &upit, DbTransaction &transakcije) : m_upit(upit), m_transakcije(transakcije) {}

    // The orders the order list's statement selects for these filter values, in the
    // order the statement returns them, handed over one by one (the record is reused;
    // only the columns the workbook holds are read).
    void NaloziFiltera(const FilterNalogaVrednosti &filter, const std::function<void(const Nalog &)> &naNalog);
    // The same as a list.
    QList<Nalog> NaloziFiltera(const FilterNalogaVrednosti &filter);
    // What may make reading those orders into a sheet fail, found without reading them.
    struct RizikNaloga
    {
        bool sporni =
            false;  // a text is longer than `najduziTekst`, or a number column holds a text that may be no number
        bool previse = false;  // the filter's limit lets more than `najviseRedova` rows through
    };
    RizikNaloga NaloziFilteraSporni(const FilterNalogaVrednosti &filter, int najviseRedova, int najduziTekst);

    // Inserts the clients, each with its account as the chosen first entry of its list.
    void UveziKomitente(const QList<UvezeniKomitent> &komitenti);
    // Inserts the orders `sledeci` hands over one by one, up to its first null, as kind
    // idVrste, in preparation, without dates, not urgent, from no template: they can be
    // read while the ones before them are inserted. An exception from `sledeci` leaves the
    // unit of work, and so none of the orders is written.
    void UveziNaloge(qint32 idVrste, const std::function<const NalogZaUnos *()> &sledeci);

private:
    DbQuery &m_upit;
    DbTransaction &m_transakcije;
};
