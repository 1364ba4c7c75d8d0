// The rows of the order list ListaNalogPrenos, kept compact for lists of a million
// orders: one small fixed record per row (its TNalozi, running number, payment code and
// issue date as a day number) and the row's texts (payer and payee cells, currency) in
// one UTF-8 buffer shared by all rows. "Br.", the code, the amount and the date are
// formatted when a cell is shown or sorted by. The model's row order is the list's order
// (sorting reorders the rows themselves), so "row i" means the same for the view, the
// sums and the id list.
//
// A fill goes through Punjenje. Commands of the orders page change the list in place:
//   dodajRed        append a row (new order); the running number is assigned here
//   postaviStavku   rewrite a row's cells after "Br." but the amount (correction)
//   postaviCeliju   rewrite one cell of a row with any text (bulk edits)
//   postaviIznos    rewrite a row's TNalozi amount and its "IZNOS" cell together
//   postaviCelije, postaviIznose  the same for many rows (bulk edits)
//   ukloniRedove    remove rows by position (deletion, status changes, printing)
//   ukloniNaloge    remove the rows of the given order ids
// Cell texts follow the functions of NaloziTekstovi.h.
#pragma once

#include "data/NaloziTekstovi.h"
#include "data/TNalozi.h"
#include "platform/BigBuffer.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QLocale>
#include <array>
#include <optional>
#include <vector>

class NaloziModel : public QAbstractTableModel
{
    Q_OBJECT

    struct Red;

public:
    // Amounts show with the separators of `lokal`.
    explicit NaloziModel(const QLocale &lokal = QLocale(), QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    TNalozi nalog(int red) const;
    // The order ids of the given rows, in their order.
    QList<qint32> idovi(const QList<int> &redovi) const;
    // The text a cell shows.
    QString tekst(int red, int kolona) const;
    // The row of an order id, -1 when the list does not hold it.
    int redNaloga(qint32 id) const;

    // A fill: the rows given to dodaj replace all rows, numbered "1.", "2.", ... in the
    // order given; in sorting mode zavrsi then puts them into the current order. The
    // view is reset from the start of the fill to its end. A fill that ends without
    // zavrsi (an error) leaves the list empty.
    class Punjenje
    {
    public:
        explicit Punjenje(NaloziModel &model);
        ~Punjenje();
        Punjenje(const Punjenje &) = delete;
        Punjenje &operator=(const Punjenje &) = delete;

        // One stored order: payer and payee as their stored three-line texts and the
        // currency as stored, all UTF-8; `datum` invalid when there is none.
        void dodaj(const TNalozi &nalog, QByteArrayView platilac, QByteArrayView primalac, qint64 sifra,
                   const QDate &datum, QByteArrayView valuta);
        void zavrsi();

    private:
        NaloziModel &m_model;
        bool m_zavrseno = false;
    };

    // Appends a row with the running number (row count + 1); in sorting mode it goes
    // to its place in the order. Returns the row it took.
    int dodajRed(const TNalozi &nalog, const StavkaNaloga &stavka);
    // The cells from "PLATILAC" to "VAL" but "IZNOS" show the values of `stavka`.
    void postaviStavku(int red, const StavkaNaloga &stavka);
    // The cell shows `tekst` as it is (until postaviStavku or postaviIznos set its value).
    void postaviCeliju(int red, int kolona, const QString &tekst);
    // The record's amount and the "IZNOS" cell.
    void postaviIznos(int red, double iznos);
    // postaviCeliju and postaviIznos for many rows at once (bulk edits), with one change
    // signal over the span of the rows.
    void postaviCelije(const QList<int> &redovi, int kolona, const QString &tekst);
    void postaviIznose(const QList<int> &redovi, double iznos);
    // Removes the given rows (any order, duplicates allowed).
    void ukloniRedove(QList<int> redovi);
    void ukloniNaloge(const QList<qint32> &idovi);

    // Sorts by the texts of a column, in text-sorting mode from then on: later fills and
    // appended rows follow the same order. Equal texts keep their order.
    void sortiraj(int kolona, bool opadajuce);

private:
    struct Red
    {
        double iznos;
        qint64 tekstovi;  // where the row's texts start in m_tekstovi
        qint32 id;
        qint32 idVrste;
        qint32 broj;  // the running number, shown as "broj."
        qint32 sifra;  // the payment code; 0: none
        qint32 dan;  // the issue date as QDate::toJulianDay; kBezDatuma: none
        quint8 zamene;  // cells (bit 1 << column) that show a text of their own
    };
    struct Sort
    {
        int kolona;
        bool opadajuce;
    };
    using Celije = std::array<QByteArray, BrojKolonaNaloga>;

    // A text the row holds: the payer, payee and currency cells, and the cells of `zamene`.
    QByteArrayView celija(const Red &r, int kolona) const;
    qsizetype velicinaTekstova(const Red &r) const;
    // Writes the texts of a row at the end of m_tekstovi and points the row at them.
    void upisiTekstove(Red &r, const Celije &c);
    // Copies of the texts a row holds.
    Celije kopijaTekstova(const Red &r) const;
    // Rewrites the row's texts after `promeni(Celije &)` changed the record and a copy of them.
    template <typename F>
    void prepisi(Red &r, F promeni);
    // Sets the code and date of a record, or their own texts in `c` where the record has no room for the value.
    static void postaviSifruIDatum(Red &r, Celije &c, qint64 sifra, const QDate &datum);
    // The texts no row uses go when they are more than the rest.
    void sazmiTekstove();
    // The text of a value cell (not a text cell), appended.
    void dodajTekstVrednosti(QByteArray &out, const Red &r, int kolona) const;
    // The text a cell shows, in UTF-8: its own bytes, or its value's text written into `bafer`.
    QByteArrayView tekstCelije(const Red &r, int kolona, QByteArray &bafer) const;
    // Row positions in sorted order.
    std::vector<int> redosled(const Sort &s) const;
    // Puts the rows into the order of `poredak` (new position -> old row).
    void premesti(const std::vector<int> &poredak);

    BigArray<Red> m_redovi;
    BigBuffer m_tekstovi;
    qsizetype m_otpad = 0;  // bytes of m_tekstovi that no row uses
    QByteArray m_grupa, m_tacka;  // the amounts' separators
    std::optional<Sort> m_sort;
};

inline TNalozi NaloziModel::nalog(int red) const
{
    const Red &r = m_redovi[red];
    TNalozi n;
    n.Iznos = r.iznos;
    n.Id = r.id;
    n.IdVrste = r.idVrste;
    return n;
}
