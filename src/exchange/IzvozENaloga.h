// The entries of "Izvoz u E-Nalog": the save dialog an entry asks with, and the selected
// transfer orders read and written in the entry's e-banking format.
#pragma once

#include "platform/FileDialogRequest.h"

#include <QDateTime>
#include <QList>

class BazaNaloga;

// The save dialog of the entry with this Tag: title "Izvoz naloga", TXT or XML filter and
// extension, proposed name caption + "_yyyymmdd_hhnnss" of the time `sada`.
FileDialogRequest ZahtevZaIzvoz(int format, const QDateTime &sada);

// Exports the orders with these ids (the selection of the order list; deleted ones are
// left out) into fileName in ascending id, whatever the ids' order. A refused export (an amount that does not fit the
// format) throws IzvozOdbijen and writes nothing.
void ExportNalozi(const QString &fileName, int format, const QList<int> &ids, BazaNaloga &baza, const QDate &danas);
