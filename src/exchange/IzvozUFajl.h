// The dispatcher of the e-banking export: format number to writer.
#pragma once

#include "exchange/FormatIzvoza.h"
#include "exchange/ListaLinija.h"
#include "exchange/NalogZaIzvoz.h"

// Appends the lines of the whole file of that format. An unknown format number fails
// with "Nepodrzan format izvoza naloga."; maticniBroj is the payer's registration number
// (SOCIETE GENERALE and RAIFFEISEN (XML) only); danas stands in for missing dates.
void PopuniIzvoz(ListaLinija &lista, const NaloziRedom &nalozi, int format, const QByteArray &maticniBroj,
                 const QDate &danas);
// The same lines, held in memory.
ListaLinija LinijeIzvoza(const NaloziZaIzvoz &nalozi, int format, const QByteArray &maticniBroj, const QDate &danas);
// Writes the file of that format; it is replaced whole or not at all (a refused or failed
// export leaves an existing file as it was).
void IzvozUFajlRedom(const NaloziRedom &nalozi, const QString &fileName, int format, const QByteArray &maticniBroj,
                     const QDate &danas);
// The same for the orders of a list.
void IzvozUFajl(const NaloziZaIzvoz &nalozi, const QString &fileName, int format, const QByteArray &maticniBroj,
                const QDate &danas);
