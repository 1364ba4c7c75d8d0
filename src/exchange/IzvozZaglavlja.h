// The formats with header lines before the orders: FX and HALCOM MULTI.
#pragma once

#include "exchange/ListaLinija.h"
#include "exchange/NalogZaIzvoz.h"

// FX: a 163-byte header from the first order, then a 172-byte line per order.
QByteArray ZaglavljeFX(const Nalog &prvi);
QByteArray RedFX(const Nalog &n, const QDate &danas);
void IzvozFX(ListaLinija &lista, const NaloziZaIzvoz &nalozi, const QDate &danas);

// HALCOM MULTI: two 180-byte headers (payer and value date; total and count), then a
// 180-byte line per order. The value date is d_valute, else the issue date, else today.
QByteArray ZaglavljeHalcomMulti1(const Nalog &prvi, const QDate &danas);
QByteArray ZaglavljeHalcomMulti2(const Nalog &prvi, const NaloziZaIzvoz &nalozi);
QByteArray RedHalcomMulti(const Nalog &n, const QDate &danas);
void IzvozHalcomMulti(ListaLinija &lista, const NaloziZaIzvoz &nalozi, const QDate &danas);
