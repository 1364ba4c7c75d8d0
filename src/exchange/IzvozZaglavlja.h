// The formats with header lines before the orders: FX and HALCOM MULTI.
#pragma once

#include "exchange/ListaLinija.h"
#include "exchange/NalogZaIzvoz.h"

// FX: a 163-byte header from the first order, then a 172-byte line per order.
QByteArray ZaglavljeFX(const Nalog &prvi);
QByteArray RedFX(const Nalog &n, const QDate &danas);
void IzvozFX(ListaLinija &lista, const NaloziRedom &nalozi, const QDate &danas);

// HALCOM MULTI: two 180-byte headers (payer and value date; total and count), then a
// 180-byte line per order. The value date is d_valute, else the issue date, else today.
QByteArray ZaglavljeHalcomMulti1(const Nalog &prvi, const QDate &danas);
// The second header of `broj` orders whose amounts add up to `ukupno` (summed in the
// file's order); a total or count too long for its field is refused.
QByteArray ZaglavljeHalcomMulti2(const Nalog &prvi, double ukupno, qint64 broj);
QByteArray RedHalcomMulti(const Nalog &n, const QDate &danas);
// A refused total or count is reported before an order whose amount does not fit, as
// the headers come before the lines.
void IzvozHalcomMulti(ListaLinija &lista, const NaloziRedom &nalozi, const QDate &danas);
