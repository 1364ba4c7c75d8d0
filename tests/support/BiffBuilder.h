// Hand-made Excel 97-2003 workbooks for the cases no independent writer makes: formula
// cells with their kept results, shared strings cut at chosen places, short streams in
// the compound file's mini stream.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace biff {

QByteArray u16(quint16 v);
QByteArray u32(quint32 v);
QByteArray f64(double v);
// A record: type, length, data.
QByteArray record(quint16 type, const QByteArray &data);
// A text's characters after its 16-bit length and option byte: one byte each, or UTF-16.
QByteArray text(const QString &t, bool wide, quint8 moreOptions = 0);

// A text of `count` one-byte characters as a record's data and the CONTINUE records' data
// that carry it on, each of those starting with the option byte again.
QList<QByteArray> continuedText(int count, char c = 'a');
// A record whose data, `head` and then the parts, go on in CONTINUE records.
QByteArray continued(quint16 type, const QByteArray &head, const QList<QByteArray> &parts);

// Cell records (XF 15: general; XF 16: the date format "dd.mm.yyyy").
QByteArray labelSst(int row, int column, quint32 index);
QByteArray number(int row, int column, double value, quint16 xf = 15);
// A formula (1+1) with the kept result's eight bytes.
QByteArray formula(int row, int column, const QByteArray &result, quint16 xf = 15);
QByteArray formulaNumber(int row, int column, double value, quint16 xf = 15);
// kind 0 text (a STRING record follows), 1 boolean, 2 error, 3 empty text.
QByteArray formulaOther(int row, int column, quint8 kind, quint8 value = 0);

// A workbook stream: globals with a 1900 or 1904 date system, the XFs above, one sheet
// "Prvi", then the shared string records `sst` (SST and its CONTINUEs, empty for none);
// the sheet holds `cells` between its BOF and EOF.
QByteArray workbookStream(const QByteArray &sst, const QByteArray &cells, bool dates1904 = false);
// The stream in a compound file written by the program's own writer.
QByteArray xlsFile(const QByteArray &stream);
// The stream in a version 3 compound file that keeps it in the mini stream (it must be
// shorter than 4096 bytes).
QByteArray xlsFileWithMiniStream(const QByteArray &stream);
// The stream in a version 3 compound file whose sectors come in rising order with one free
// sector after the first `before` of them, as a file saved again by a spreadsheet program may
// lay a stream out.
QByteArray xlsFileWithGap(const QByteArray &stream, int before);

}  // namespace biff
