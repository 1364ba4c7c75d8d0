// An Excel 97-2003 workbook (BIFF8 in a compound file) with one worksheet of text and
// number cells, written whole or not at all.
//
// The workbook stream holds, in this order:
//   globals: BOF, CODEPAGE (UTF-16), WINDOW1, DATEMODE, PRECISION, four FONT records
//            (Arial 10; Excel leaves index 4 out), the XF records, STYLE "Normal",
//            BOUNDSHEET (name and stream position of the sheet), SST with its CONTINUE
//            records, EXTSST, EOF;
//   sheet:   BOF, calculation settings, DIMENSIONS, the cells (LABELSST for texts,
//            NUMBER for numbers) in row order, WINDOW2, EOF.
// No FORMAT record is written: every cell keeps the built-in format 0 ("General").
// XF records: 0-14 the style XFs Excel expects, 15 the default cell XF, 16 the same
// aligned right, 17 the same with word wrap (texts holding a line feed).
#pragma once

#include "platform/BigBuffer.h"
#include "platform/workbook/SharedStringTable.h"
#include "platform/workbook/WorkbookError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>

namespace workbook {

class XlsWorkbook
{
public:
    static constexpr int kMaxRows = 65536;  // rows 0 to 65535
    static constexpr int kMaxColumns = 256;
    static constexpr int kMaxText = 32767;  // characters of a text cell

    enum class Align { General, Right };

    explicit XlsWorkbook(const QString &sheetName);

    // A text cell; an empty text leaves the cell empty, a text with a line feed wraps.
    void writeText(int row, int column, const QString &text);
    // The same from UTF-8 bytes (what the database gives): a text met before costs no
    // conversion.
    void writeText(int row, int column, QByteArrayView utf8);
    // A number cell (64-bit float).
    void writeNumber(int row, int column, double value, Align align = Align::General);

    // The file's bytes.
    QByteArray toBytes() const;
    // Writes the file, replacing an existing one only once it is complete.
    void save(const QString &fileName) const;

private:
    static constexpr qsizetype kNumberRecord = 18, kLabelRecord = 14;

    // The workbook stream in three parts: the globals and the sheet's records before its
    // cells, the cell records in row order, the sheet's closing records.
    struct Parts
    {
        BigBuffer head;
        BigBuffer sorted;  // the cell records sorted, when they were not written in row order
        QByteArrayView cells;  // the records' own bytes, or the sorted ones
        QByteArray tail;
        qsizetype size() const { return head.size() + cells.size() + tail.size(); }
    };
    // Starts the next cell record (type, length, row, column, XF) and returns where its
    // value goes.
    char *addRecord(int row, int column, quint16 xf, bool number);
    Parts streamParts() const;
    void sortRecords(BigBuffer &sorted) const;

    QString m_sheetName;
    // The cell records (LABELSST, NUMBER) as they go into the file, in the order written.
    BigBuffer m_records;
    bool m_sorted = true;
    int m_lastRow = -1, m_lastColumn = -1;
    quint32 m_rows = 0, m_texts = 0;
    quint16 m_columns = 0;
    SharedStringTable m_strings;
};

}  // namespace workbook
