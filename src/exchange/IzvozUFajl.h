// The dispatcher of the e-banking export: format number to writer.
#pragma once

#include "exchange/FormatIzvoza.h"
#include "exchange/ListaLinija.h"
#include "exchange/NalogZaIzvoz.h"

// The whole file of the format, built in memory; an unknown format number fails with
// "Nepodrzan format izvoza naloga.". maticniBroj is the payer's registration number
// (SOCIETE GENERALE and RAIFFEISEN (XML) only); danas stands in for missing dates.
ListaLinija LinijeIzvoza(const NaloziZaIzvoz &nalozi, int format, const QByteArray &maticniBroj,
                         const QDate &danas);
// LinijeIzvoza written to the file by SnimiListu; nothing is touched when building fails.
void IzvozUFajl(const NaloziZaIzvoz &nalozi, const QString &fileName, int format, const QByteArray &maticniBroj,
                const QDate &danas);
