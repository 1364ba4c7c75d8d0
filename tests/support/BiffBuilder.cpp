/*
 * Builds the bytes of Excel 97-2003 workbooks for tests. Small helpers turn numbers and texts into
 * little-endian fields, and record() frames them. The cell, formula and text helpers stack records
 * that workbookStream() wraps into a globals part followed by one sheet. That stream then goes
 * into a compound file: either the program's own writer, or one of the hand-laid version 3
 * containers below, which keep it in the mini stream or leave a free sector inside its chain. The
 * containers assume 512-byte sectors and 64-byte mini sectors.
 */
#include "BiffBuilder.h"

#include "platform/workbook/CompoundFile.h"

#include <QtEndian>
#include <cstring>

namespace biff {

QByteArray u16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray u32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray f64(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}

// The length is cut to 16 bits, so data over 65535 bytes gets a wrong length; longer content has
// to be split with continued().
QByteArray record(quint16 type, const QByteArray &data) { return u16(type) + u16(quint16(data.size())) + data; }

QByteArray text(const QString &t, bool wide, quint8 moreOptions)
{
    // The count is the number of UTF-16 units, and bit 0 of the option byte marks wide text; in
    // one-byte mode only the low byte of each character is kept.
    QByteArray b = u16(quint16(t.size())) + char((wide ? 1 : 0) | moreOptions);
    for (QChar c : t)
        b += wide ? u16(c.unicode()) : QByteArray(1, char(c.unicode()));
    return b;
}

QList<QByteArray> continuedText(int count, char c)
{
    // For count 20000 the parts carry 8000, 8000 and 4000 characters; the first part also holds
    // the 16-bit count and the option byte, so it is 8003 bytes.
    QList<QByteArray> parts{u16(quint16(count)) + char(0) + QByteArray(std::min(count, 8000), c)};
    for (int left = count - 8000; left > 0; left -= 8000)
        parts.append(char(0) + QByteArray(std::min(left, 8000), c));
    return parts;
}

QByteArray continued(quint16 type, const QByteArray &head, const QList<QByteArray> &parts)
{
    // parts must not be empty: its first entry shares the opening record with head, and each later
    // one becomes a CONTINUE record of its own.
    QByteArray out = record(type, head + parts[0]);
    for (qsizetype i = 1; i < parts.size(); ++i)
        out += record(0x003C, parts[i]);
    return out;
}

static QByteArray cell(int row, int column, quint16 xf) { return u16(quint16(row)) + u16(quint16(column)) + u16(xf); }

QByteArray labelSst(int row, int column, quint32 index) { return record(0x00FD, cell(row, column, 15) + u32(index)); }

QByteArray number(int row, int column, double value, quint16 xf)
{
    return record(0x0203, cell(row, column, xf) + f64(value));
}

QByteArray formula(int row, int column, const QByteArray &result, quint16 xf)
{
    const QByteArray rpn = QByteArray::fromHex("1E01001E0100") + char(0x03);  // 1, 1, +
    return record(0x0006, cell(row, column, xf) + result + u16(0x0002) + u32(0) + u16(quint16(rpn.size())) + rpn);
}

QByteArray formulaNumber(int row, int column, double value, quint16 xf) { return formula(row, column, f64(value), xf); }

QByteArray formulaOther(int row, int column, quint8 kind, quint8 value)
{
    // For kind 1 and value 1, the eight result bytes are 01 00 01 00 00 00 FF FF.
    QByteArray result(8, '\0');
    result[0] = char(kind);
    result[2] = char(value);
    result[6] = result[7] = char(0xFF);
    return formula(row, column, result);
}

QByteArray workbookStream(const QByteArray &sst, const QByteArray &cells, bool dates1904)
{
    const auto bof = [](quint16 kind) { return record(0x0809, u16(0x0600) + u16(kind) + QByteArray(12, '\0')); };
    QByteArray globals = bof(0x0005) + record(0x0022, u16(dates1904 ? 1 : 0));
    globals += record(0x041E, u16(164) + text(QStringLiteral("dd.mm.yyyy"), false));
    for (int i = 0; i < 17; ++i)
        globals += record(0x00E0, u16(0) + u16(i == 16 ? 164 : 0) + QByteArray(16, '\0'));
    // Skips the 4-byte header of the sheet record appended next, so this points at that record's
    // first 32-bit field, which is patched below.
    const qsizetype sheetPosition = globals.size() + 4;
    globals += record(0x0085, u32(0) + char(0) + char(0) + char(4) + char(0) + QByteArray("Prvi"));
    globals += sst + record(0x000A, {});
    // This runs only after the SST and the globals EOF are appended, because globals.size() is
    // then the offset of the sheet's BOF that directly follows.
    qToLittleEndian(quint32(globals.size()), globals.data() + sheetPosition);
    return globals + bof(0x0010) + cells + record(0x000A, {});
}

QByteArray xlsFile(const QByteArray &stream) { return workbook::compoundFile(QStringLiteral("Workbook"), stream); }

namespace {

// A version 3 header: one FAT sector (sector 0), the directory in sector 1, the mini FAT's
// first sector and its count.
QByteArray header(quint32 firstMiniFat, quint32 miniFatSectors)
{
    QByteArray h = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(16, '\0') + u16(0x3E) + u16(3) + u16(0xFFFE)
        + u16(9) + u16(6) + QByteArray(10, '\0') + u32(1) + u32(1) + u32(0) + u32(4096) + u32(firstMiniFat)
        + u32(miniFatSectors) + u32(0xFFFFFFFE) + u32(0) + u32(0);
    // The header's first FAT slot is the zero just before this loop; filling the other 108 brings
    // the header to exactly 512 bytes, one whole sector.
    for (int i = 1; i < 109; ++i)
        h += u32(0xFFFFFFFF);
    return h;
}

QByteArray entry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    for (int i = 0; i < name.size(); ++i)
        qToLittleEndian(name.at(i).unicode(), e.data() + 2 * i);
    // Name length in bytes including the terminating zero, e.g. 18 for Workbook; unused entries
    // with an empty name get 0.
    qToLittleEndian(quint16(name.isEmpty() ? 0 : 2 * name.size() + 2), e.data() + 64);
    e[66] = char(type);
    qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 68);
    qToLittleEndian(quint32(0xFFFFFFFF), e.data() + 72);
    qToLittleEndian(child, e.data() + 76);
    qToLittleEndian(start, e.data() + 116);
    qToLittleEndian(size, e.data() + 120);
    return e;
}

// The directory sector: the root entry (its mini stream from `rootStart`, `rootSize` bytes)
// and the workbook stream.
QByteArray directory(quint32 rootStart, quint32 rootSize, quint32 streamStart, quint32 streamSize)
{
    return entry(QStringLiteral("Root Entry"), 5, 1, rootStart, rootSize)
        + entry(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, streamStart, streamSize)
        + entry(QString(), 0, 0xFFFFFFFF, 0, 0) + entry(QString(), 0, 0xFFFFFFFF, 0, 0);
}

QByteArray padded(QByteArray sector, char fill) { return sector + QByteArray(512 - sector.size(), fill); }

}  // namespace

QByteArray xlsFileWithMiniStream(const QByteArray &stream)
{
    // Sectors: 0 FAT, 1 directory, 2 mini FAT, 3... the mini stream.
    const quint32 minis = quint32((stream.size() + 63) / 64);
    const quint32 containerSectors = (minis * 64 + 511) / 512;
    QByteArray fat = u32(0xFFFFFFFD) + u32(0xFFFFFFFE) + u32(0xFFFFFFFE);
    for (quint32 s = 0; s < containerSectors; ++s)
        fat += u32(s + 1 < containerSectors ? 3 + s + 1 : 0xFFFFFFFE);
    QByteArray miniFat;
    // The mini FAT chains mini sectors 0, 1, 2 and so on in order; one sector holds 128 entries,
    // more than a stream under 4096 bytes needs.
    for (quint32 s = 0; s < minis; ++s)
        miniFat += u32(s + 1 < minis ? s + 1 : 0xFFFFFFFE);
    QByteArray container = stream;
    container += QByteArray(qsizetype(containerSectors) * 512 - container.size(), '\0');
    return header(2, 1) + padded(fat, char(0xFF)) + directory(3, minis * 64, 0, quint32(stream.size()))
        + padded(miniFat, char(0xFF)) + container;
}

QByteArray xlsFileWithGap(const QByteArray &stream, int before)
{
    // Sectors: 0 FAT, 1 directory, then the stream's first `before` sectors, the free one,
    // and the rest. A stream shorter than the mini stream cutoff is padded up to it.
    QByteArray bytes = stream;
    if (bytes.size() < 4096)
        bytes += QByteArray(4096 - bytes.size(), '\0');
    const int sectors = int((bytes.size() + 511) / 512);
    bytes += QByteArray(qsizetype(sectors) * 512 - bytes.size(), '\0');
    // Maps stream sector s to its file sector: two sectors for the FAT and the directory, plus one
    // from the gap on. With before 2, sectors 0 and 1 sit at 2 and 3, the gap at 4, and sector 2
    // at 5.
    const auto at = [&](int s) { return quint32(2 + s + (s >= before ? 1 : 0)); };
    QByteArray fat = u32(0xFFFFFFFD) + u32(0xFFFFFFFE);
    for (int s = 0; s < sectors; ++s) {
        if (s == before)
            fat += u32(0xFFFFFFFF);  // the gap
        fat += u32(s + 1 < sectors ? at(s + 1) : 0xFFFFFFFE);
    }
    // One FAT sector holds 128 entries, and the FAT, the directory and the gap take three of them,
    // so the stream can have at most 125 sectors.
    if (fat.size() > 512)
        qFatal("a stream of %d sectors does not fit one FAT sector", sectors);
    // The declared size matches the padding above, so it is never below the 4096-byte cutoff.
    QByteArray file = header(0xFFFFFFFE, 0) + padded(fat, char(0xFF))
        + directory(0xFFFFFFFE, 0, at(0), quint32(stream.size() < 4096 ? 4096 : stream.size()));
    // The gap holds what a reader that took it for the stream's would trip over.
    return file + bytes.left(512 * before) + QByteArray(512, char(0xFF)) + bytes.mid(512 * before);
}

}  // namespace biff
