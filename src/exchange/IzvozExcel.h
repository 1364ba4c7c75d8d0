// The order list into an Excel 97-2003 workbook: one worksheet named after the query
// ("Upit"), a row of 19 captions, then one row per order in the order the list's
// statement returns them.
#pragma once

#include "data/FilterNaloga.h"
#include "data/Nalog.h"
#include "platform/FileDialogRequest.h"
#include "platform/workbook/XlsWorkbook.h"

#include <QList>
#include <QStringList>

class BazaExcel;

// The 19 captions of row 0, columns 0 to 18.
const QStringList &NasloviKolonaExcel();

// The save dialog SaveDialog1: title "Sačuvaj u", filter "Excel file (.xls)|*.xls", no
// proposed name, no default extension, no overwrite question.
FileDialogRequest ZahtevSaveDialog1();

// The workbook of the order list, built in memory row by row.
class ListaNalogaExcel
{
public:
    // The sheet with its caption row.
    explicit ListaNalogaExcel(const QString &imeLista);
    // The next order's row; past the 65535 rows a sheet holds below its captions it fails.
    void dodaj(const Nalog &nalog);
    // Writes the file, replaced whole or not at all.
    void snimi(const QString &fileName) const;

private:
    workbook::XlsWorkbook m_sveska;
    int m_red = 1;
};

// The workbook of the orders the list's filter selects. A list longer than the sheet
// holds is refused before its rows are read, unless RadnaSveskaListeSporna finds a row
// that the sheet may refuse: building the sheet then meets the first fault in row order.
ListaNalogaExcel RadnaSveskaListe(BazaExcel &baza, const FilterNalogaVrednosti &filter);
// Whether RadnaSveskaListe may refuse those orders (too many of them, a text too long for
// a cell, a number that is none), found by one query over them, without building the
// sheet. A list whose only fault is its length is refused here, with the sheet's own
// message.
bool RadnaSveskaListeSporna(BazaExcel &baza, const FilterNalogaVrednosti &filter);

// Writes the orders into fileName (replaced whole or not at all): payer, purpose and payee
// lines in columns 0-8; the payment code (0 when none) as a number aligned right; the
// currency; the amount as a number aligned right; the debit account, model (a number, 0
// when none) and reference; the credit account, model and reference; the place.
// More orders than a sheet holds below its caption row (65535) fail before anything is written.
// (Each order's row as ListaNalogaExcel::dodaj writes it.)
void ExportExcel(const QList<Nalog> &nalozi, const QString &imeLista, const QString &fileName);
