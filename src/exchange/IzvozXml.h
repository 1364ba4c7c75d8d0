// The XML formats, written line by line with fixed indentation: OFFICE BANKING (XML)
// and RAIFFEISEN (XML).
#pragma once

#include "exchange/ListaLinija.h"
#include "exchange/NalogZaIzvoz.h"

// The 32 lines of one order inside <pmtorderrq>.
void DodajOfficeBankingXML(ListaLinija &lista, const NalogZaIzvoz &n, const QDate &danas);
ListaLinija IzvozOfficeBankingXML(const NaloziZaIzvoz &nalozi, const QDate &danas);

// The 25 lines of order number `redniBroj` inside <Nalog>; maticniBroj holds digits only.
void DodajRaiffeisenXML(ListaLinija &lista, const NalogZaIzvoz &n, int redniBroj, const QByteArray &maticniBroj,
                        const QDate &danas);
ListaLinija IzvozRaiffeisenXML(const NaloziZaIzvoz &nalozi, const QByteArray &maticniBroj, const QDate &danas);
