// The formats with one line per order and nothing else: ERSTE, HALCOM, HALCOM NOVI,
// OFFICE BANKING (TXT), POŠTANSKA and SOCIETE GENERALE.
#pragma once

#include "exchange/FormatIzvoza.h"
#include "exchange/ListaLinija.h"
#include "exchange/NalogZaIzvoz.h"

// Each record takes today's date for the dates an order lacks.
QByteArray RedErsteHalcom(const Nalog &n, const QDate &danas);  // 181 bytes
QByteArray RedHalcomNovi(const Nalog &n, const QDate &danas);  // 217 bytes
QByteArray RedOfficeBankingTXT(const Nalog &n, const QDate &danas);  // 217 bytes
QByteArray RedPostanska(const Nalog &n, const QDate &danas);  // key=value; pairs
QByteArray RedSocieteGenerale(const Nalog &n, const QByteArray &maticniBroj,
                              const QDate &danas);  // 818 bytes

// Appends the lines of a file of format 0, 2, 4, 5, 7 or 9: one per order, in the given order.
void IzvozPoRedovima(ListaLinija &lista, const NaloziRedom &nalozi, FormatIzvoza format, const QByteArray &maticniBroj,
                     const QDate &danas);
