// Reading the first worksheet of a workbook the user picks: ".xls" (BIFF, through
// FreeXL) or ".xlsx" (a zip of XML parts, through libzip and QXmlStreamReader). Which of
// the two a file is comes from its first bytes, not from its name.
#pragma once

#include "platform/workbook/WorkbookError.h"

#include <QString>
#include <functional>
#include <vector>

namespace workbook {

// One cell's value as the sheet holds it. Dates, times, booleans and error values
// arrive as the texts the file gives them.
struct CellValue
{
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
};

// Gets the rows 1, 2, ... in order, each with its cells from column 1 on (cells beyond the
// last filled one may be missing; an empty row has none); returns false to stop.
using RowHandler = std::function<bool(int row, const std::vector<CellValue> &cells)>;

// Reads rows 1 to at most maxRows of the first worksheet, columns 1 to maxColumns.
void readFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler);

// The two readers (readFirstSheet picks one).
void readXlsFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler);
void readXlsxFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler);

}  // namespace workbook
