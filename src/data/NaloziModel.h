// The rows of the order list ListaNalogPrenos: one record per row with its seven cell
// texts and its TNalozi. The model's row order is the list's order (sorting reorders
// the rows themselves), so "row i" means the same for the view, the sums and the id list.
//
// Commands of the orders page change the list in place through:
//   dodajRed        append a row (new order); the running number is assigned here
//   postaviCeliju   rewrite one cell of a row (corrections, bulk edits)
//   postaviIznos    rewrite a row's TNalozi amount and its "IZNOS" cell together
//   ukloniRedove    remove rows by position (deletion, status changes, printing)
//   ukloniNaloge    remove the rows of the given order ids
// Cell texts come from the functions of NaloziTekstovi.h.
#pragma once

#include "data/NaloziTekstovi.h"
#include "data/TNalozi.h"

#include <QAbstractTableModel>
#include <QList>
#include <array>
#include <optional>
#include <vector>

struct RedNaloga
{
    std::array<QString, BrojKolonaNaloga> kolone;  // "Br.", payer, payee, code, amount, date, currency
    TNalozi nalog;
};

class NaloziModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit NaloziModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const RedNaloga &red(int red) const { return m_redovi[size_t(red)]; }
    const TNalozi &nalog(int red) const { return m_redovi[size_t(red)].nalog; }
    QString tekst(int red, int kolona) const { return m_redovi[size_t(red)].kolone[size_t(kolona)]; }
    // The row of an order id, -1 when the list does not hold it.
    int redNaloga(qint32 id) const;

    // Replaces all rows (a fill); their "Br." cells must be set. In sorting mode the rows
    // are put into the current order.
    void postaviRedove(std::vector<RedNaloga> redovi);
    // Appends a row with the running number (row count + 1) and the six cells from
    // "PLATILAC" to "VAL"; in sorting mode it goes to its place in the order.
    // Returns the row it took.
    int dodajRed(const TNalozi &nalog, const std::array<QString, BrojKolonaNaloga - 1> &podstavke);
    void postaviCeliju(int red, int kolona, const QString &tekst);
    // The record's amount and the "IZNOS" cell.
    void postaviIznos(int red, double iznos, const QString &tekst);
    // Removes the given rows (any order, duplicates allowed).
    void ukloniRedove(QList<int> redovi);
    void ukloniNaloge(const QList<qint32> &idovi);

    // Sorts by the texts of a column, in text-sorting mode from then on: later fills and
    // appended rows follow the same order. Equal texts keep their order.
    void sortiraj(int kolona, bool opadajuce);
    bool sortiran() const { return m_sort.has_value(); }

private:
    struct Sort
    {
        int kolona;
        bool opadajuce;
    };
    // Row positions in sorted order.
    std::vector<int> redosled(const std::vector<RedNaloga> &redovi, const Sort &s) const;

    std::vector<RedNaloga> m_redovi;
    std::optional<Sort> m_sort;
};
