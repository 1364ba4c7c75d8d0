// The orders as the records of a report: every column of `nalozi` by name, as the
// report's memos show it.
#pragma once

#include "data/Nalog.h"
#include "platform/report/ReportDataSet.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The column names a report may reference.
const QStringList &KoloneIzvestaja();

// A column's text for an order: the three-line texts (platilac, primalac, opis) as their
// lines joined by "\n"; iznos as "#,##0.00" with the locale's separators; datum and
// d_valute as "dd.mm.yyyy.", empty when missing; mod_1 and mod_2 empty for none or 0;
// sif_pl and id_sablona empty for none; hitno "X" when set, else empty; obrisan "1"/"0";
// the other columns as stored. Column index as in KoloneIzvestaja().
QString TekstKoloneNaloga(const Nalog &nalog, int kolona, const QLocale &locale);

class NaloziZaIzvestaj : public ReportDataSet
{
public:
    // The orders must outlive the data set.
    NaloziZaIzvestaj(const QList<Nalog> &nalozi, const QLocale &locale) : m_nalozi(nalozi), m_locale(locale) {}
    int recordCount() const override { return int(m_nalozi.size()); }
    int fieldIndex(const QString &name) const override;
    QString fieldText(int record, int field) const override;

private:
    const QList<Nalog> &m_nalozi;
    QLocale m_locale;
};
