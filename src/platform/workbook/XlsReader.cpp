// The first worksheet of an Excel 97-2003 workbook (BIFF8): the workbook globals give the
// shared strings (SST, continued over CONTINUE records), the cell formats (XF, FORMAT,
// DATEMODE) and the sheets (BOUNDSHEET); the sheet's own records give the cells. A
// formula cell reads as the result the file keeps for it. Older workbooks (Excel 5.0/95)
// are read through FreeXL.
#include "platform/workbook/SheetReader.h"

#include "platform/workbook/CompoundFileReader.h"
#include "platform/workbook/DateCells.h"

#include <QFile>
#include <QtEndian>
#include <cstring>
#include <map>

namespace workbook {

namespace {

enum : quint16 {
    kBof = 0x0809,
    kEof = 0x000A,
    kContinue = 0x003C,
    kDateMode = 0x0022,
    kFormat = 0x041E,
    kXf = 0x00E0,
    kBoundSheet = 0x0085,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kLabel = 0x0204,
    kRString = 0x00D6,
    kNumber = 0x0203,
    kRk = 0x027E,
    kMulRk = 0x00BD,
    kBoolErr = 0x0205,
    kFormula = 0x0006,
    kString = 0x0207,
};
constexpr quint16 kBiff8 = 0x0600, kWorksheet = 0x0010;

[[noreturn]] void damaged(const QString &what) { throw DamagedFile{QStringLiteral("oštećen fajl: %1").arg(what)}; }

// One record's data with the CONTINUE records that carry it on: the parts, in order.
class RecordData
{
public:
    explicit RecordData(const std::vector<QByteArrayView> &parts) : m_parts(parts) {}

    quint8 u8()
    {
        while (m_at == m_parts[m_part].size())
            nextPart("zapis je prekratak");
        return quint8(m_parts[m_part][m_at++]);
    }
    quint16 u16()
    {
        const quint16 lo = u8();
        return quint16(lo | u8() << 8);
    }
    quint32 u32()
    {
        const quint32 lo = u16();
        return lo | quint32(u16()) << 16;
    }
    double f64()
    {
        quint64 bits = u32();
        bits |= quint64(u32()) << 32;
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }
    void skip(quint64 n)
    {
        while (n > 0) {
            if (m_at == m_parts[m_part].size())
                nextPart("zapis je prekratak");
            const qsizetype step = qsizetype(std::min<quint64>(n, quint64(m_parts[m_part].size() - m_at)));
            m_at += step;
            n -= quint64(step);
        }
    }

    bool atEnd() const { return m_part + 1 == m_parts.size() && m_at == m_parts[m_part].size(); }

    // A text's characters, one byte each (the low half of UTF-16) or two. Where the
    // characters go on in the next part, that part starts with the option byte again,
    // which may switch between the two forms.
    QString chars(qsizetype count, bool wide)
    {
        QString text;
        text.reserve(count);
        while (count > 0) {
            if (m_at == m_parts[m_part].size()) {
                nextPart("tekst je duži od zapisa");
                wide = u8() & 1;
                continue;
            }
            const QByteArrayView part = m_parts[m_part];
            const qsizetype fit = std::min(count, (part.size() - m_at) / (wide ? 2 : 1));
            if (fit == 0)
                damaged(QStringLiteral("znak je presečen"));
            const char *p = part.data() + m_at;
            if (wide) {
                const qsizetype from = text.size();
                text.resize(from + fit);
                qFromLittleEndian<quint16>(p, fit, text.data() + from);
            } else {
                text.append(QLatin1StringView(p, fit));
            }
            m_at += fit * (wide ? 2 : 1);
            count -= fit;
        }
        return text;
    }

    // A text with a 16-bit length; formatting and phonetic runs after it are skipped.
    QString text()
    {
        const quint16 count = u16();
        const quint8 options = u8();
        const quint16 runs = options & 0x08 ? u16() : 0;
        const quint32 phonetic = options & 0x04 ? u32() : 0;
        QString t = chars(count, options & 0x01);
        skip(4ull * runs + phonetic);
        return t;
    }

private:
    // Moves on to the next part; `missing` says what is wrong when there is none.
    void nextPart(const char *missing)
    {
        if (m_part + 1 == m_parts.size())
            damaged(QString::fromUtf8(missing));
        ++m_part;
        m_at = 0;
    }

    const std::vector<QByteArrayView> &m_parts;
    size_t m_part = 0;
    qsizetype m_at = 0;
};

// The records of the workbook stream from a given position.
class Records
{
public:
    Records(const QByteArray &stream, qsizetype at) : m_stream(stream), m_at(at) {}

    // The next record; false at the end of the stream. The records whose data may go on
    // in CONTINUE records take those along.
    bool next(quint16 &type, std::vector<QByteArrayView> &parts)
    {
        parts.clear();
        if (!header(type))
            return false;
        parts.push_back(take());
        if (type == kSst || type == kString || type == kLabel || type == kRString) {
            quint16 following;
            while (peek(following) && following == kContinue) {
                header(following);
                parts.push_back(take());
            }
        }
        return true;
    }

private:
    bool peek(quint16 &type) const
    {
        if (m_stream.size() - m_at < 4)
            return false;
        type = qFromLittleEndian<quint16>(m_stream.constData() + m_at);
        return true;
    }
    bool header(quint16 &type)
    {
        if (!peek(type))
            return false;
        m_length = qFromLittleEndian<quint16>(m_stream.constData() + m_at + 2);
        m_at += 4;
        if (m_length > m_stream.size() - m_at)
            damaged(QStringLiteral("zapis izlazi iz toka"));
        return true;
    }
    QByteArrayView take()
    {
        const QByteArrayView data(m_stream.constData() + m_at, m_length);
        m_at += m_length;
        return data;
    }

    const QByteArray &m_stream;
    qsizetype m_at;
    qsizetype m_length = 0;
};

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

double rkValue(quint32 rk)
{
    double v;
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &bits, 8);
    }
    return rk & 0x01 ? v / 100 : v;
}

// What the workbook globals give the sheet's cells.
struct Globals
{
    std::vector<QString> strings;
    std::vector<bool> xfDates;  // by XF index: the format shows a date or a time
    bool dates1904 = false;
    qsizetype firstSheet = -1;  // the first worksheet's BOF in the stream
};

Globals readGlobals(const QByteArray &stream)
{
    Globals g;
    std::vector<quint16> xfFormats;
    std::map<quint16, bool> formats;  // whether each custom format shows a date or a time
    Records records(stream, 0);
    quint16 type;
    std::vector<QByteArrayView> parts;
    while (records.next(type, parts) && type != kEof) {
        RecordData r(parts);
        switch (type) {
        case kDateMode: g.dates1904 = r.u16() == 1; break;
        case kFormat: {
            const quint16 index = r.u16();
            formats[index] = isDateFormat(r.text());
            break;
        }
        case kXf:
            r.u16();  // font
            xfFormats.push_back(r.u16());
            break;
        case kBoundSheet: {
            const quint32 position = r.u32();
            r.u8();  // visibility
            if (r.u8() == 0 && g.firstSheet < 0)  // a worksheet
                g.firstSheet = qsizetype(position);
            break;
        }
        case kSst: {
            r.u32();  // references
            const quint32 unique = r.u32();
            // Each text takes three bytes at least: a wild count cannot reserve much.
            g.strings.reserve(std::min<size_t>(unique, size_t(stream.size() / 3)));
            for (quint32 i = 0; i < unique && !r.atEnd(); ++i)
                g.strings.push_back(r.text());
            break;
        }
        default: break;
        }
    }
    g.xfDates.reserve(xfFormats.size());
    for (quint16 f : xfFormats) {
        const auto it = formats.find(f);
        g.xfDates.push_back(it != formats.end() ? it->second : isBuiltInDateFormat(f));
    }
    return g;
}

// The first record at `at` when it is a BOF: its version and kind.
bool bofAt(const QByteArray &stream, qsizetype at, quint16 &version, quint16 &kind)
{
    if (at < 0 || stream.size() - at < 8)
        return false;
    const char *p = stream.constData() + at;
    if (qFromLittleEndian<quint16>(p) != kBof || qFromLittleEndian<quint16>(p + 2) < 4)
        return false;
    version = qFromLittleEndian<quint16>(p + 4);
    kind = qFromLittleEndian<quint16>(p + 6);
    return true;
}

bool isCell(quint16 type)
{
    switch (type) {
    case kLabelSst:
    case kLabel:
    case kRString:
    case kNumber:
    case kRk:
    case kMulRk:
    case kBoolErr:
    case kFormula: return true;
    default: return false;
    }
}

// Whether the sheet at `sheet` gives its cells row by row (each cell's row, a formula's text
// in the STRING after it included, at least the row of the cell before), as writers put them.
// Only the records' headers and the cells' rows are read, as the cells are read once more
// after this.
bool cellsInRowOrder(const QByteArray &stream, qsizetype sheet)
{
    const char *p = stream.constData() + sheet;
    const char *const end = stream.constData() + stream.size();
    int depth = 0;
    quint16 last = 0, formulaRow = 0;
    while (end - p >= 4) {
        const quint16 type = qFromLittleEndian<quint16>(p);
        const quint16 length = qFromLittleEndian<quint16>(p + 2);
        p += 4;
        if (length > end - p)
            return false;  // damaged: the reading that gathers all says what is wrong, where it meets it
        if (type == kBof) {
            ++depth;
        } else if (type == kEof) {
            if (--depth == 0)
                break;
        } else if (depth == 1 && (isCell(type) || type == kString)) {
            if (length < 2 && type != kString)
                return false;  // damaged, as above
            const quint16 row = type == kString ? formulaRow : qFromLittleEndian<quint16>(p);
            if (row < last)
                return false;
            last = row;
            if (type == kFormula)
                formulaRow = row;
        }
        p += length;
    }
    return true;
}

// The cells kept, handed over row by row: rows 1 to the last one with a cell, then one empty
// row for the rows below it. When the cells come in row order, a row goes as soon as a cell
// of a later one comes and only that row is held; otherwise all are gathered first.
class SheetRows
{
public:
    SheetRows(quint32 rowLimit, quint32 columnLimit, bool inOrder, const RowHandler &handler)
        : m_rowLimit(rowLimit), m_columnLimit(columnLimit), m_inOrder(inOrder), m_handler(handler)
    {}

    // False once the handler has said to stop.
    bool put(quint32 row, quint32 column, CellValue v)
    {
        if (row >= m_rowLimit || column >= m_columnLimit || (v.kind == CellValue::Kind::Text && v.text.isEmpty()))
            return true;
        if (!m_inOrder) {
            if (m_gathered.size() <= row)
                m_gathered.resize(row + 1);
            place(m_gathered[row], column, std::move(v));
            return true;
        }
        if (m_rows == 0 || row != m_rows - 1) {
            // A later row: the one held goes, then the empty ones between.
            if (m_rows > 0 && !handOver(m_rows - 1, m_cells))
                return false;
            for (quint32 r = m_rows; r < row; ++r) {
                m_cells.clear();
                if (!handOver(r, m_cells))
                    return false;
            }
            m_cells.clear();
            m_rows = row + 1;
        }
        place(m_cells, column, std::move(v));
        return true;
    }

    void finish()
    {
        if (!m_inOrder) {
            for (size_t row = 0; row < m_gathered.size(); ++row)
                if (!handOver(quint32(row), m_gathered[row]))
                    return;
            m_rows = quint32(m_gathered.size());
        } else if (m_rows > 0 && !handOver(m_rows - 1, m_cells)) {
            return;
        }
        if (m_rows < m_rowLimit)
            m_handler(int(m_rows) + 1, {});
    }

private:
    void place(std::vector<CellValue> &cells, quint32 column, CellValue v)
    {
        if (cells.size() <= column) {
            // A row's cells come one by one: room for the columns asked for at once.
            if (cells.capacity() <= column)
                cells.reserve(std::max<size_t>(column + 1, std::min<size_t>(m_columnLimit, 256)));
            cells.resize(column + 1);
        }
        cells[column] = std::move(v);
    }

    bool handOver(quint32 row, std::vector<CellValue> &cells)
    {
        while (!cells.empty() && cells.back().kind == CellValue::Kind::Empty)
            cells.pop_back();
        return m_handler(int(row) + 1, cells);
    }

    const quint32 m_rowLimit;
    const quint32 m_columnLimit;
    const bool m_inOrder;
    const RowHandler &m_handler;
    std::vector<CellValue> m_cells;  // in order: the cells of the last row begun
    quint32 m_rows = 0;  // in order: the rows begun (handed over, or held)
    std::vector<std::vector<CellValue>> m_gathered;  // out of order: every row
};

void readBiff8(const QString &fileName, const QByteArray &stream, int maxRows, int maxColumns,
               const RowHandler &handler)
{
    const Globals g = readGlobals(stream);
    quint16 version = 0, kind = 0;
    if (g.firstSheet < 0 || !bofAt(stream, g.firstSheet, version, kind) || kind != kWorksheet)
        damaged(QStringLiteral("prvi list nije pronađen"));

    // The cells of the rows and columns asked for; a sheet has 65536 rows at most.
    const quint32 rowLimit = quint32(std::clamp(maxRows, 0, 65536));
    SheetRows rows(rowLimit, quint32(std::max(maxColumns, 0)), cellsInRowOrder(stream, g.firstSheet), handler);
    bool going = true;  // the handler has not said to stop
    const auto put = [&](quint32 row, quint32 column, CellValue v) {
        // A text longer than a cell may hold, in a row read, whichever its column.
        if (going && row < rowLimit && v.kind == CellValue::Kind::Text && v.text.size() > kMostCellText)
            throw CellTooLong(fileName, int(row) + 1, int(column) + 1);
        going = going && rows.put(row, column, std::move(v));
    };
    const auto number = [&](double value, quint16 xf) {
        return numberCell(value, xf < g.xfDates.size() && g.xfDates[xf], g.dates1904);
    };

    Records records(stream, g.firstSheet);
    quint16 type;
    std::vector<QByteArrayView> parts;
    int depth = 0;  // a chart inside the sheet is a sheet of its own, BOF to EOF
    bool pendingString = false;  // a formula whose text result follows in a STRING record
    quint16 pendingRow = 0, pendingColumn = 0;
    while (going && records.next(type, parts)) {
        if (type == kBof) {
            ++depth;
            continue;
        }
        if (type == kEof) {
            if (--depth == 0)
                break;
            continue;
        }
        if (depth != 1)
            continue;
        RecordData r(parts);
        switch (type) {
        case kLabelSst: {
            const quint16 row = r.u16(), column = r.u16();
            r.u16();
            const quint32 i = r.u32();
            if (i >= g.strings.size())
                damaged(QStringLiteral("neispravan broj teksta u redu %1").arg(row + 1));
            put(row, column, CellValue::ofText(g.strings[i]));
            break;
        }
        case kLabel:
        case kRString: {
            const quint16 row = r.u16(), column = r.u16();
            r.u16();
            put(row, column, CellValue::ofText(r.text()));
            break;
        }
        case kNumber: {
            const quint16 row = r.u16(), column = r.u16(), xf = r.u16();
            put(row, column, number(r.f64(), xf));
            break;
        }
        case kRk: {
            const quint16 row = r.u16(), column = r.u16(), xf = r.u16();
            put(row, column, number(rkValue(r.u32()), xf));
            break;
        }
        case kMulRk: {
            // Row, first column, then XF and value for each column; the last column last.
            if (parts[0].size() < 6)
                damaged(QStringLiteral("zapis je prekratak"));
            const quint16 row = r.u16(), first = r.u16();
            const qsizetype cells = (parts[0].size() - 6) / 6;
            for (qsizetype c = 0; c < cells; ++c) {
                const quint16 xf = r.u16();
                put(row, first + quint32(c), number(rkValue(r.u32()), xf));
            }
            break;
        }
        case kBoolErr: {
            const quint16 row = r.u16(), column = r.u16();
            r.u16();
            const quint8 value = r.u8();
            if (r.u8() == 0)
                put(row, column, CellValue::ofNumber(value));
            else
                put(row, column, CellValue::ofText(errorText(value)));
            break;
        }
        case kFormula: {
            // The result the file keeps: a number, or (with FFFF in its last two bytes) a
            // text in the next STRING record, a boolean, an error or an empty text.
            const quint16 row = r.u16(), column = r.u16(), xf = r.u16();
            char result[8];
            for (char &b : result)
                b = char(r.u8());
            pendingString = false;
            if (quint8(result[6]) != 0xFF || quint8(result[7]) != 0xFF) {
                double value;
                quint64 bits = qFromLittleEndian<quint64>(result);
                std::memcpy(&value, &bits, 8);
                put(row, column, number(value, xf));
            } else if (result[0] == 0) {
                pendingString = true;
                pendingRow = row;
                pendingColumn = column;
            } else if (result[0] == 1) {
                put(row, column, CellValue::ofNumber(quint8(result[2]) ? 1.0 : 0.0));
            } else if (result[0] == 2) {
                put(row, column, CellValue::ofText(errorText(quint8(result[2]))));
            }
            break;
        }
        case kString:
            if (pendingString)
                put(pendingRow, pendingColumn, CellValue::ofText(r.text()));
            pendingString = false;
            break;
        default: break;
        }
    }

    if (going)
        rows.finish();
}

}  // namespace

void readXlsFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler)
{
    QByteArray file;
    {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            notReadable(fileName, f.errorString());
        file = f.readAll();
        if (f.error() != QFileDevice::NoError)
            notReadable(fileName, f.errorString());
    }
    try {
        const CompoundFileReader container(file);
        std::optional<QByteArray> stream = container.stream(QStringLiteral("Workbook"));
        if (!stream)
            stream = container.stream(QStringLiteral("Book"));
        quint16 version = 0, kind = 0;
        if (!stream || !bofAt(*stream, 0, version, kind))
            damaged(QStringLiteral("nema radne sveske"));
        if (version != kBiff8)
            return readOlderXlsFirstSheet(fileName, maxRows, maxColumns, handler);
        readBiff8(fileName, *stream, maxRows, maxColumns, handler);
    } catch (const DamagedFile &e) {
        notReadable(fileName, e.why);
    }
}

}  // namespace workbook
