// The export commands of the main window: each asks for the file through prompts(), hands
// the chosen name to the exchange layer and shows the command's messages.
#pragma once

#include "data/FilterNaloga.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <functional>

class BazaExcel;
class BazaNaloga;

// The clock of the command (the current local date and time unless a test sets another).
using Sat = std::function<QDateTime()>;

// An entry of "Izvoz u E-Nalog": the entry's save dialog, then the orders with these ids
// (the selection of the order list) in the entry's format, in ascending id. "Info" when
// nothing is selected and when done; a refused export (an amount that does not fit the
// format) is shown as "Greška", its amount in the locale's separators, and writes nothing.
// Other failures are thrown.
void IzvozUENalog(const QList<int> &ids, int tag, BazaNaloga &baza, const QLocale &lokal, const Sat &sat = {});

// "Izvoz podataka u Excel": the save dialog, then the workbook of the list's filter with
// the sheet "Upit". A list the sheet refuses is refused before the dialog. Cancelling
// writes nothing.
void IzvozListeUExcel(BazaExcel &baza, const FilterNalogaVrednosti &filter);
