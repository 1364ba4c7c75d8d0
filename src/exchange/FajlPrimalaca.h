// The payee text file: for each order a fixed-width line of 89 bytes with the payee's
// account, name and place and the debit reference, in a file named after the moment it
// is written, in the folder "e-banking/halk" of the program's directory.
#pragma once

#include "data/Nalog.h"
#include "exchange/ListaLinija.h"
#include "platform/FixedWidthText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

// Bytes of a line before its CR LF.
constexpr int kDuzinaLinijePrimaoca = 89;

// Appends the line of one order: the payee's account without "-" (18), name line trimmed
// (35), place line trimmed (10), "0" and two blanks, the debit reference as stored (23).
// Missing lines of the payee text count as empty.
void dodajPrimaoca(ListaLinija &lista, const Nalog &nalog);

// "N dd.mm.yyyy  hh-mm-ss.txt" of that moment.
QString ImeFajlaPrimalaca(const QDateTime &sada);
// The file's path for that moment in programDir/e-banking/halk; the folders are created
// when missing (IzvozGreska when they cannot be).
QString PutanjaFajlaPrimalaca(const QString &programDir, const QDateTime &sada);
// Writes the lines of the orders, in their order, to the file, replacing it.
void SnimiPrimaoce(const QString &fileName, const QList<Nalog> &nalozi);
// The same for orders handed on as they are read; an error of the reading leaves the file
// as it was.
void SnimiPrimaoce(const QString &fileName, const NaloziRedom &nalozi);
