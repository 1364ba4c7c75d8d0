// Reading the first worksheet of a workbook the user picks: ".xls" (BIFF8 read by the
// program itself, older BIFF through FreeXL) or ".xlsx" (a zip of XML parts through
// libzip, the sheet and its shared texts read by XmlScanner). Which of the two a file is
// comes from its first bytes, not from its name.
#pragma once

#include "platform/workbook/WorkbookError.h"

#include <QString>
#include <functional>
#include <vector>

namespace workbook {

// One cell's value as the sheet holds it; a formula cell holds the result the file keeps
// for it. A number that its cell's format shows as a date or a time is a date cell, alike
// in both formats (see DateCells.h). In an .xlsx, booleans and error values arrive as the
// texts the file gives them; in an .xls a boolean as 1 or 0 and an error value as its text
// ("#DIV/0!").
struct CellValue
{
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
    bool date = false;  // a Number that is a date or a time

    static CellValue ofNumber(double n) { return {Kind::Number, n, {}}; }
    static CellValue ofText(QString t) { return {Kind::Text, 0, std::move(t)}; }
};

// Gets the rows 1, 2, ... in order, each with its cells from column 1 on (cells beyond the
// last filled one may be missing; an empty row has none); returns false to stop.
using RowHandler = std::function<bool(int row, const std::vector<CellValue> &cells)>;

// Reads rows 1 to at most maxRows of the first worksheet, columns 1 to maxColumns. A cell
// of the rows read whose text is longer than kMostCellText throws CellTooLong, whichever
// its column. In an .xlsx, a number cell whose value is not a number (blanks around it
// aside) makes the file unreadable.
void readFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler);

// The two readers (readFirstSheet picks one).
void readXlsFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler);
void readXlsxFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler);
// Excel 5.0/95 workbooks, which readXlsFirstSheet hands on to FreeXL.
void readOlderXlsFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler);

}  // namespace workbook
