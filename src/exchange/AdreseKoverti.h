// The envelope address file: the name, address, postal code and place of the payer or
// payee of each selected order, one "|"-separated line per order, for the
// envelope-printing program.
#pragma once

#include "data/Nalog.h"
#include "exchange/ListaLinija.h"
#include "exchange/NalogZaIzvoz.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Which party of an order goes on the envelope.
enum class StranaKoverte { Platilac, Primalac };

// The postal code at the start of a place line: the first five bytes of the trimmed line
// read as a whole as an integer; 0 when they do not read as one ("1100 Bor" gives 0).
qint32 PttFromMesto(QByteArrayView mesto);
// The place of a place line: when PttFromMesto is not 0, the trimmed line without its
// first five bytes, trimmed again; otherwise the trimmed line.
QByteArray MestoWithoutPtt(QByteArrayView mesto);

// Appends the line of one party text (name, address and place lines):
// name|address|postal code|place||0, name and address as stored, the postal code empty
// when it is 0. False, and nothing appended, when the text has fewer than three lines.
bool dodajAdresu(ListaLinija &lista, QByteArrayView strana);

// The lines of the list rows `redovi` (the order id of every row, top to bottom): one for
// each row whose order is among `nalozi` (the selected orders as read), in row order; the
// other rows give none. A party text of fewer than three lines fails (IzvozGreska).
void PopuniAdrese(ListaLinija &lista, const QList<qint32> &redovi, const QList<Nalog> &nalozi, StranaKoverte strana);
// The same for the selected orders as they are read, in any order.
void PopuniAdrese(ListaLinija &lista, const QList<qint32> &redovi, const NaloziRedom &nalozi, StranaKoverte strana);
// Those lines written to fileName, which is replaced whole, or left as it was on failure.
void SnimiAdrese(const QString &fileName, const QList<qint32> &redovi, const QList<Nalog> &nalozi,
                 StranaKoverte strana);
void SnimiAdrese(const QString &fileName, const QList<qint32> &redovi, const NaloziRedom &nalozi, StranaKoverte strana);
