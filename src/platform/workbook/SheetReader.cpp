/*
 * Picks the reader from the file's first bytes: "PK" goes to the .xlsx reader, and the
 * compound-file signature goes to the .xls reader. readOlderXlsFirstSheet reads the active
 * worksheet through FreeXL cell by cell. It turns each cell into a CellValue, trims trailing empty
 * cells and hands each row to the handler until the handler returns false.
 */
#include "platform/workbook/SheetReader.h"

#include "platform/workbook/DateCells.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace workbook {

namespace {

// Closes the FreeXL handle on every exit, including the exceptions thrown by notReadable.
struct FreeXlHandle
{
    const void *handle = nullptr;
    ~FreeXlHandle()
    {
        if (handle)
            freexl_close(handle);
    }
};

}  // namespace

void readFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        notReadable(fileName, f.errorString());
    // A file shorter than 8 bytes matches neither signature and ends as not readable.
    const QByteArray start = f.read(8);
    f.close();
    if (start.startsWith("PK"))
        return readXlsxFirstSheet(fileName, maxRows, maxColumns, handler);
    if (start == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return readXlsFirstSheet(fileName, maxRows, maxColumns, handler);
    notReadable(fileName, QStringLiteral("nije ni .xls ni .xlsx"));
}

void readOlderXlsFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler)
{
    FreeXlHandle xls;
    int rc = freexl_open(QFile::encodeName(fileName).constData(), &xls.handle);
    if (rc != FREEXL_OK)
        notReadable(fileName, QStringLiteral("FreeXL %1").arg(rc));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if ((rc = freexl_select_active_worksheet(xls.handle, 0)) != FREEXL_OK
        || (rc = freexl_worksheet_dimensions(xls.handle, &rows, &columns)) != FREEXL_OK)
        notReadable(fileName, QStringLiteral("FreeXL %1").arg(rc));

    // A negative limit counts as 0, so no rows are read.
    const unsigned int lastRow = std::min<unsigned int>(rows, unsigned(std::max(maxRows, 0)));
    const unsigned short lastColumn = std::min<unsigned short>(columns, (unsigned short)std::max(maxColumns, 0));
    std::vector<CellValue> cells;
    for (unsigned int r = 0; r < lastRow; ++r) {
        // Each row starts with every cell Empty, so cell types not handled below stay empty.
        cells.assign(lastColumn, CellValue());
        for (unsigned short c = 0; c < lastColumn; ++c) {
            FreeXL_CellValue v;
            if ((rc = freexl_get_cell_value(xls.handle, r, c, &v)) != FREEXL_OK)
                notReadable(fileName, QStringLiteral("FreeXL %1").arg(rc));
            CellValue &cell = cells[c];
            switch (v.type) {
            case FREEXL_CELL_INT: cell = CellValue::ofNumber(v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: cell = CellValue::ofNumber(v.value.double_value); break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                // FreeXL gives a date cell as text, and only what its format shows of it.
                if (const std::optional<double> d = dateNumber(QString::fromUtf8(v.value.text_value))) {
                    cell = numberCell(*d, true, false);
                    break;
                }
                Q_FALLTHROUGH();
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT: cell = CellValue::ofText(QString::fromUtf8(v.value.text_value)); break;
            default: break;
            }
        }
        while (!cells.empty() && cells.back().kind == CellValue::Kind::Empty)
            cells.pop_back();
        if (!handler(int(r) + 1, cells))
            return;
    }
    // Rows below the sheet's last one are empty.
    if (lastRow < unsigned(std::max(maxRows, 0)))
        handler(int(lastRow) + 1, {});
}

}  // namespace workbook
