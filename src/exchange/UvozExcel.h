// The spreadsheet imports: clients (from row 1, columns 1-5) and orders (from row 2,
// columns 1-19, the columns of the order list workbook) from the first worksheet of an
// .xls or .xlsx workbook. Reading stops at the first row whose first cell reads as empty
// text, and after row 100000. All rows are inserted in one unit of work, so a cell that
// does not convert, or whose text is longer than a workbook's cell holds, ends the import
// with nothing written.
#pragma once

#include "data/BazaExcel.h"
#include "platform/FileDialogRequest.h"
#include "platform/workbook/SheetReader.h"

#include <QLocale>
#include <functional>
#include <stdexcept>

// A cell that does not convert; the message names its row and column.
class UvozGreska : public std::runtime_error
{
public:
    explicit UvozGreska(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The last row either import reads.
constexpr int kPoslednjiRedUvoza = 100000;

// The open dialog OpenDialog1: title "Učitaj fajl", filter "Svi Excel fajlvi |*.xls;*.xlsx",
// default extension "xls", starting in the file system's root folder.
FileDialogRequest ZahtevOpenDialog1();

// A cell as text: empty for an empty cell, a text as it is, a number in its general form
// (up to 15 significant digits, the locale's decimal separator), a date or time as a
// spreadsheet program hands it over: the locale's short date, with the time where the cell
// has one (workbook::dateText).
QString CelijaKaoTekst(const workbook::CellValue &c, const QLocale &lokal);
// A cell as an integer: 0 for an empty cell, a number rounded to the nearest integer (a
// half to the even one; a date is its day number), a text that reads as an integer.
// Anything else throws UvozGreska naming row `red` and column `kolona` (both from 1).
qint32 CelijaKaoCeoBroj(const workbook::CellValue &c, int red, int kolona);
// A cell as a number: 0 for an empty cell, a number (a date its day number and the time's
// fraction), a text that reads as a number (in the locale's form or with a decimal point).
// Anything else throws UvozGreska.
double CelijaKaoBroj(const workbook::CellValue &c, const QLocale &lokal, int red, int kolona);

// The rows of the two imports, converted.
QList<UvezeniKomitent> CitajKomitente(const QString &fileName, const QLocale &lokal);
QList<UvezeniNalog> CitajNaloge(const QString &fileName, const QLocale &lokal);
// The same order rows as the insert binds them, each made straight from its cells and
// handed to `naNalog` as it is read (false from it stops the reading): the same texts, in
// UTF-8.
void CitajNalogeZaUnos(const QString &fileName, const QLocale &lokal,
                       const std::function<bool(NalogZaUnos &&)> &naNalog);

// Reads the file and inserts its rows in one unit of work. The kind is the kind list's
// position + 1.
void UveziKomitenteIzFajla(const QString &fileName, BazaExcel &baza, const QLocale &lokal);
void UveziNalogeIzFajla(const QString &fileName, int pozicijaVrste, BazaExcel &baza, const QLocale &lokal);
