// One exported order as the e-banking formats read it, the reading of the selected
// rows, and the getters the formats share.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

class DbQuery;

// The columns of a `nalozi` row that the formats read, as the column readers give them.
struct NalogZaIzvoz
{
    QByteArray platilac;  // three lines (name, address, place), UTF-8 as stored
    QByteArray primalac;
    QByteArray opis;      // three purpose lines
    QByteArray sif_pl;    // decimal digits, empty for NULL
    QByteArray valuta;
    QByteArray poz_1;
    QByteArray poz_2;
    QByteArray rn_pl;
    QByteArray rn_pr;
    QByteArray mod_1;     // decimal digits, empty for none (0 or NULL)
    QByteArray mod_2;
    double iznos = 0;
    QDate datum;          // invalid for NULL
    QDate d_valute;
    bool hitno = false;
};

using NaloziZaIzvoz = QList<NalogZaIzvoz>;

// Column readers on the query's current row.
QByteArray PoljeTekst(const DbQuery &q, const QString &kolona);   // integers as digits; NULL ""
double PoljeBroj(const DbQuery &q, const QString &kolona);        // NULL 0
QByteArray PoljeModel(const DbQuery &q, const QString &kolona);   // 0 and NULL ""
QDate PoljeDatumIliPrazan(const DbQuery &q, const QString &kolona);  // NULL invalid
// The stored date, or today for a missing one.
inline QDate PoljeDatum(const QDate &stored, const QDate &danas) { return stored.isValid() ? stored : danas; }

// Lines 0, 1, 2 of the payer and the payee; the purpose as one line.
QByteArrayView PlatilacRed(const NalogZaIzvoz &n, int red);
QByteArrayView PrimalacRed(const NalogZaIzvoz &n, int red);
QByteArray OpisNaloga(const NalogZaIzvoz &n);

// The sum of all amounts, converted to para once.
QByteArray UkupnoUParama(const NaloziZaIzvoz &nalozi);
qint32 BrojNalogaZaIzvoz(const NaloziZaIzvoz &nalozi);

// The order's amount in para for a field of `sirina` bytes; an amount that does not fit
// is refused (IzvozOdbijen naming the order) instead of being cut.
QByteArray ParaZaPolje(const NalogZaIzvoz &n, int sirina);
// An amount as the program shows it ("#,##0.00" with the system's separators), for messages.
QString IznosZaPrikaz(double iznos);

// The export statement: the rows of `nalozi` with these ids that are not deleted, in
// ascending id, read through q (closed before and after, also on failure).
NaloziZaIzvoz ProcitajNalogeZaIzvoz(DbQuery &q, const QList<int> &ids);
// The ids as decimal text joined with "," (the statement's id list).
QString ListaIdNaloga(const QList<int> &ids);
