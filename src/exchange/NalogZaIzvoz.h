// The reading of the orders to export and the getters the e-banking formats share.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include "data/Nalog.h"

class DbQuery;

using NaloziZaIzvoz = QList<Nalog>;

// The stored date, or today for a missing one.
inline QDate PoljeDatum(const QDate &stored, const QDate &danas) { return stored.isValid() ? stored : danas; }

// Lines 0, 1, 2 of the payer and the payee; the purpose as one line.
QByteArrayView PlatilacRed(const Nalog &n, int red);
QByteArrayView PrimalacRed(const Nalog &n, int red);
QByteArray OpisNaloga(const Nalog &n);

// The order's amount in para for a field of `sirina` bytes; an amount that does not fit
// is refused (IzvozOdbijen naming the order) instead of being cut.
QByteArray ParaZaPolje(const Nalog &n, int sirina);
// An amount as the program shows it ("#,##0.00" with the locale's separators), for messages.
QString IznosZaPrikaz(double iznos, const QLocale &lokal);
