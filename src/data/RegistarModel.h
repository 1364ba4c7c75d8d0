// The table model of a register list (clients, payment codes) over compact rows.
// Row i of the model is row i of the list; rows keep the order in which they came.
// With running numbers, column 0 shows the row's number followed by a point ("1.")
// and the texts follow; otherwise the columns are the texts.
#pragma once

#include "data/RedoviRegistra.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class RegistarModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    RegistarModel(const QStringList &zaglavlja, bool redniBrojevi, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The row's value: the client's id, the payment code.
    qint64 vrednost(int red) const { return m_redovi.vrednost(red); }
    // The text of a column as the list shows it.
    QString tekst(int red, int kolona) const;

    // Replaces all rows (a fill).
    void postaviRedove(RedoviRegistra redovi);
    // Appends a row numbered row count + 1; `tekstovi` are the text columns.
    void dodajRed(qint64 vrednost, const QStringList &tekstovi);
    // Rewrites a row's value and texts; its number stays.
    void postaviRed(int red, qint64 vrednost, const QStringList &tekstovi);
    // Removes rows by position (any order, duplicates allowed) in one update.
    void ukloniRedove(QList<int> redovi);

private:
    QStringList m_zaglavlja;
    bool m_redniBrojevi;
    RedoviRegistra m_redovi;
};
