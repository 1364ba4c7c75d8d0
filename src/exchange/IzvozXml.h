// The XML formats, written line by line with fixed indentation: OFFICE BANKING (XML)
// and RAIFFEISEN (XML).
#pragma once

#include "exchange/ListaLinija.h"
#include "exchange/NalogZaIzvoz.h"

// <pmtorderrq>, 32 lines per order, </pmtorderrq>.
void IzvozOfficeBankingXML(ListaLinija &lista, const NaloziRedom &nalozi, const QDate &danas);
// <Nalog>, 25 lines per order numbered from 1, </Nalog>; only the digits of the payer's
// registration number are written.
void IzvozRaiffeisenXML(ListaLinija &lista, const NaloziRedom &nalozi, const QByteArray &maticniBroj,
                        const QDate &danas);
