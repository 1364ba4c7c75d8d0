// The command behind the entries of "Izvoz u E-Nalog": asks for the file, reads the
// selected transfer orders and writes them in the entry's e-banking format.
#pragma once

#include "platform/Prompts.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <functional>

class BazaNaloga;

// The clock of the command (the current local date and time unless a test sets another).
using Sat = std::function<QDateTime()>;

// The save dialog of the entry with this Tag: title "Izvoz naloga", TXT or XML filter and
// extension, proposed name caption + "_yyyymmdd_hhnnss" of the time `sada`.
FileDialogRequest ZahtevZaIzvoz(int format, const QDateTime &sada);

// Exports the orders with these ids (the selection of the order list, in list order)
// into fileName: "Info" when nothing is selected, when done; a refused export (an amount
// that does not fit the format) is shown as "Greška", its amount in the locale's
// separators, and writes nothing. Other failures are thrown.
void ExportNalozi(const QString &fileName, int format, const QList<int> &ids, BazaNaloga &baza, const QDate &danas,
                  const QLocale &lokal);

// The whole command of an entry: the save dialog through prompts(), then ExportNalozi.
void IzvozUENalog(const QList<int> &ids, int tag, BazaNaloga &baza, const QLocale &lokal, const Sat &sat = {});
