#include "platform/workbook/XlsWorkbook.h"

#include "platform/WholeFile.h"
#include "platform/workbook/CompoundFile.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace workbook {

namespace {

constexpr quint16 kXfDefault = 15, kXfRight = 16, kXfWrap = 17;
constexpr qsizetype kMaxRecordData = 8224;  // BIFF8: longer data goes on in CONTINUE records
const QString kStreamName = QStringLiteral("Workbook");  // the compound file's one stream

// Appends little-endian values and records to the stream.
struct Stream
{
    BigBuffer bytes;

    void u8(quint8 v) { *bytes.grow(1) = char(v); }
    void u16(quint16 v) { qToLittleEndian(v, bytes.grow(2)); }
    void u32(quint32 v) { qToLittleEndian(v, bytes.grow(4)); }
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        qToLittleEndian(bits, bytes.grow(8));
    }
    // Starts a record; the length is set by end().
    qsizetype begin(quint16 type)
    {
        u16(type);
        u16(0);
        return bytes.size();
    }
    void end(qsizetype start) { qToLittleEndian(quint16(bytes.size() - start), bytes.data() + start - 2); }
    void record(quint16 type, std::initializer_list<quint16> words)
    {
        const qsizetype r = begin(type);
        for (quint16 w : words)
            u16(w);
        end(r);
    }
    qsizetype size() const { return bytes.size(); }
};

bool isAscii(QByteArrayView utf8)
{
    for (char c : utf8)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

bool needsWideChars(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0xFF)
            return true;
    return false;
}

// Characters as BIFF8 stores them: one byte each (all below 256) or UTF-16LE.
void chars(Stream &s, const QChar *c, qsizetype n, bool wide)
{
    char *p = s.bytes.grow(wide ? 2 * n : n);
    if (wide) {
        for (qsizetype i = 0; i < n; ++i, p += 2)
            qToLittleEndian(c[i].unicode(), p);
    } else {
        for (qsizetype i = 0; i < n; ++i)
            p[i] = char(c[i].unicode());
    }
}

// A font record: Arial, 10 points, regular.
void font(Stream &s)
{
    const qsizetype r = s.begin(0x0031);
    s.u16(200);  // height in twips
    s.u16(0);  // attributes
    s.u16(0x7FFF);  // colour: automatic
    s.u16(400);  // weight: normal
    s.u16(0);  // no super/subscript
    s.u8(0);  // no underline
    s.u8(0);  // family
    s.u8(0);  // character set
    s.u8(0);
    const QString name = QStringLiteral("Arial");
    s.u8(quint8(name.size()));
    s.u8(0);  // 8-bit characters
    chars(s, name.constData(), name.size(), false);
    s.end(r);
}

// An XF record. alignment: bits 0-2 horizontal (3 = right), bit 3 wrap, bits 4-6
// vertical (2 = bottom). used: for a cell XF the attribute groups that differ from its
// style (0x10 = alignment); for a style XF the groups the style leaves out.
void xf(Stream &s, bool style, quint8 alignment, quint8 used)
{
    const qsizetype r = s.begin(0x00E0);
    s.u16(0);  // font 0
    s.u16(0);  // format 0, "General"
    s.u16(style ? 0xFFF5 : 0x0001);  // locked; a style XF has no parent, a cell XF style 0
    s.u8(alignment);
    s.u8(0);  // no rotation
    s.u8(0);  // no indent
    s.u8(used);
    s.u32(0);  // no borders
    s.u32(0);
    s.u16(0x20C0);  // pattern colours: automatic foreground and background
    s.end(r);
}

}  // namespace

XlsWorkbook::XlsWorkbook(const QString &sheetName) : m_sheetName(sheetName.left(31)) {}

char *XlsWorkbook::addRecord(int row, int column, quint16 xf, bool number)
{
    if (row < m_lastRow || (row == m_lastRow && column <= m_lastColumn))
        m_sorted = false;
    m_lastRow = row;
    m_lastColumn = column;
    m_rows = std::max<quint32>(m_rows, quint32(row) + 1);
    m_columns = std::max<quint16>(m_columns, quint16(column + 1));
    const qsizetype length = number ? kNumberRecord : kLabelRecord;
    char *p = m_records.grow(length);
    qToLittleEndian(quint16(number ? 0x0203 : 0x00FD), p);  // NUMBER or LABELSST
    qToLittleEndian(quint16(length - 4), p + 2);
    qToLittleEndian(quint16(row), p + 4);
    qToLittleEndian(quint16(column), p + 6);
    qToLittleEndian(xf, p + 8);
    return p + 10;
}

static void checkPosition(int row, int column)
{
    if (row < 0 || row >= XlsWorkbook::kMaxRows)
        throw WorkbookError(QStringLiteral("Excel 97-2003 list prima najviše %1 redova.").arg(XlsWorkbook::kMaxRows));
    if (column < 0 || column >= XlsWorkbook::kMaxColumns)
        throw WorkbookError(
            QStringLiteral("Excel 97-2003 list prima najviše %1 kolona.").arg(XlsWorkbook::kMaxColumns));
}

void XlsWorkbook::writeText(int row, int column, const QString &text)
{
    writeText(row, column, QByteArrayView(text.toUtf8()));
}

void XlsWorkbook::writeText(int row, int column, QByteArrayView utf8)
{
    checkPosition(row, column);
    if (utf8.isEmpty())
        return;
    // Characters are never more than bytes: only a long text is counted.
    if (utf8.size() > XlsWorkbook::kMaxText && QString::fromUtf8(utf8).size() > XlsWorkbook::kMaxText)
        throw WorkbookError(QStringLiteral("Tekst u redu %1, koloni %2 je duži od %3 znakova.")
                                .arg(row + 1)
                                .arg(column + 1)
                                .arg(XlsWorkbook::kMaxText));
    const SharedStringTable::Text t = m_strings.add(utf8);
    qToLittleEndian(t.position, addRecord(row, column, t.wraps ? kXfWrap : kXfDefault, false));
    ++m_texts;
}

void XlsWorkbook::writeNumber(int row, int column, double value, Align align)
{
    checkPosition(row, column);
    quint64 bits;
    std::memcpy(&bits, &value, 8);
    qToLittleEndian(bits, addRecord(row, column, align == Align::Right ? kXfRight : kXfDefault, true));
}

void XlsWorkbook::sortRecords(BigBuffer &sorted) const
{
    // A cell written twice keeps both records, the later one after the earlier.
    struct Record
    {
        quint16 row, column;
        qsizetype at;
    };
    std::vector<Record> records;
    for (qsizetype at = 0; at < m_records.size();) {
        const char *p = m_records.data() + at;
        records.push_back({qFromLittleEndian<quint16>(p + 4), qFromLittleEndian<quint16>(p + 6), at});
        at += 4 + qFromLittleEndian<quint16>(p + 2);
    }
    std::stable_sort(records.begin(), records.end(), [](const Record &a, const Record &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    for (const Record &r : records) {
        const char *p = m_records.data() + r.at;
        sorted.append(QByteArrayView(p, 4 + qFromLittleEndian<quint16>(p + 2)));
    }
}

XlsWorkbook::Parts XlsWorkbook::streamParts() const
{
    Parts parts;
    if (!m_sorted)
        sortRecords(parts.sorted);
    parts.cells = m_sorted ? QByteArrayView(m_records.data(), m_records.size())
                           : QByteArrayView(parts.sorted.data(), parts.sorted.size());

    Stream s;

    // ---- globals ----
    const auto bof = [&](quint16 kind) {
        const qsizetype r = s.begin(0x0809);
        s.u16(0x0600);  // BIFF8
        s.u16(kind);  // 0x0005 workbook globals, 0x0010 worksheet
        s.u16(0x0DBB);  // build
        s.u16(0x07CC);  // year
        s.u32(0);  // file history
        s.u32(0x06);  // lowest version that can read it
        s.end(r);
    };
    bof(0x0005);
    s.record(0x0042, {0x04B0});  // CODEPAGE: UTF-16
    s.record(0x003D, {0x01E0, 0x005A, 0x3FCF, 0x2A4E, 0x0038, 0, 0, 1, 0x0258});  // WINDOW1
    s.record(0x0022, {0});  // DATEMODE: 1900
    s.record(0x000E, {1});  // PRECISION: as displayed off
    s.record(0x00DA, {0});  // BOOKBOOL
    for (int i = 0; i < 4; ++i)
        font(s);
    xf(s, true, 0x20, 0x00);  // style XF 0, "Normal"
    for (int i = 1; i < 15; ++i)
        xf(s, true, 0x20, 0xF4);
    xf(s, false, 0x20, 0x00);  // 15: default cell XF
    xf(s, false, 0x23, 0x10);  // 16: aligned right
    xf(s, false, 0x28, 0x10);  // 17: word wrap
    {
        const qsizetype r = s.begin(0x0293);  // STYLE: built-in "Normal" on XF 0
        s.u16(0x8000);
        s.u8(0);
        s.u8(0xFF);
        s.end(r);
    }
    qsizetype sheetPosition;
    {
        const qsizetype r = s.begin(0x0085);  // BOUNDSHEET
        sheetPosition = s.size();
        s.u32(0);  // set below
        s.u8(0);  // visible
        s.u8(0);  // worksheet
        const bool wide = needsWideChars(m_sheetName);
        s.u8(quint8(m_sheetName.size()));
        s.u8(wide ? 1 : 0);
        chars(s, m_sheetName.constData(), m_sheetName.size(), wide);
        s.end(r);
    }
    s.record(0x008C, {1, 1});  // COUNTRY

    // SST: the strings, continued in CONTINUE records beyond 8224 bytes of data. A
    // string's header never splits; where its characters split, the continuation starts
    // with the string's option byte again. EXTSST notes where every n-th string starts.
    const quint16 bucket = quint16(std::max<qsizetype>(8, qsizetype(m_strings.size()) / 128 + 1));
    struct Bucket
    {
        quint32 position;
        quint16 offset;
    };
    std::vector<Bucket> buckets;
    {
        qsizetype record = s.begin(0x00FC);
        s.u32(m_texts);
        s.u32(quint32(m_strings.size()));
        const auto room = [&] { return kMaxRecordData - (s.size() - record); };
        const auto next = [&] {
            s.end(record);
            record = s.begin(0x003C);
        };
        QString str;
        quint32 i = 0;
        m_strings.forEach([&](QByteArrayView utf8) {
            const bool first = i++ % bucket == 0;  // of its bucket
            // The header, then `length` characters of `wide` form, of which write(at, n)
            // writes n from character `at` on.
            const auto put = [&](qsizetype length, bool wide, const auto &write) {
                const qsizetype unit = wide ? 2 : 1;
                if (room() < 3 + unit)
                    next();
                if (first)
                    buckets.push_back({quint32(s.size()), quint16(s.size() - record + 4)});
                s.u16(quint16(length));
                s.u8(wide ? 1 : 0);
                for (qsizetype done = 0;;) {
                    const qsizetype fit = std::min(length - done, room() / unit);
                    write(done, fit);
                    done += fit;
                    if (done == length)
                        break;
                    next();
                    s.u8(wide ? 1 : 0);
                }
            };
            if (isAscii(utf8)) {
                // One byte a character, as the text's bytes already are: no conversion.
                put(utf8.size(), false, [&](qsizetype at, qsizetype n) { s.bytes.append(utf8.sliced(at, n)); });
                return;
            }
            str = QString::fromUtf8(utf8);
            const bool wide = needsWideChars(str);
            put(str.size(), wide, [&](qsizetype at, qsizetype n) { chars(s, str.constData() + at, n, wide); });
        });
        s.end(record);
    }
    {
        const qsizetype r = s.begin(0x00FF);  // EXTSST
        s.u16(bucket);
        for (const Bucket &b : buckets) {
            s.u32(b.position);
            s.u16(b.offset);
            s.u16(0);
        }
        s.end(r);
    }
    s.record(0x000A, {});  // EOF

    // ---- the worksheet ----
    qToLittleEndian(quint32(s.size()), s.bytes.data() + sheetPosition);
    bof(0x0010);
    s.record(0x000D, {1});  // CALCMODE: automatic
    s.record(0x000C, {100});  // CALCCOUNT
    s.record(0x000F, {1});  // REFMODE: A1
    s.record(0x0011, {0});  // ITERATION off
    {
        const qsizetype r = s.begin(0x0010);  // DELTA
        s.f64(0.001);
        s.end(r);
    }
    s.record(0x005F, {1});  // SAVERECALC
    s.record(0x0225, {0, 255});  // DEFAULTROWHEIGHT
    s.record(0x0081, {0x04C1});  // WSBOOL
    s.record(0x0055, {8});  // DEFCOLWIDTH
    {
        const qsizetype r = s.begin(0x0200);  // DIMENSIONS: first row, last row + 1, first column, last column + 1
        s.u32(0);
        s.u32(m_rows);
        s.u16(0);
        s.u16(m_columns);
        s.u16(0);
        s.end(r);
    }
    parts.head = std::move(s.bytes);
    Stream t;
    // WINDOW2: gridlines, headers, zeros, automatic grid colour, outline symbols; selected and shown.
    t.record(0x023E, {0x06B6, 0, 0, 0x0040, 0, 0, 0, 0, 0});
    t.record(0x000A, {});
    parts.tail = QByteArray(t.bytes.data(), t.bytes.size());
    return parts;
}

QByteArray XlsWorkbook::toBytes() const
{
    const Parts parts = streamParts();
    QByteArray stream;
    stream.reserve(parts.size());
    stream.append(parts.head.data(), parts.head.size());
    stream.append(parts.cells);
    stream.append(parts.tail);
    return compoundFile(kStreamName, stream);
}

void XlsWorkbook::save(const QString &fileName) const
{
    const Parts parts = streamParts();
    const CompoundFileParts file = compoundFileParts(kStreamName, parts.size());
    try {
        WholeFile f(fileName);
        f.write(file.header);
        f.write(QByteArrayView(parts.head.data(), parts.head.size()));
        f.write(parts.cells);
        f.write(parts.tail);
        f.write(file.trailer);
        f.commit();
    } catch (const FileWriteError &e) {
        throw WorkbookError(QStringLiteral("Fajl %1 nije moguće snimiti: %2").arg(fileName, e.reason()));
    }
}

}  // namespace workbook
