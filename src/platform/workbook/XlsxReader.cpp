// The first worksheet of an .xlsx workbook: xl/workbook.xml names the sheets in order (and
// the date system), its relationships (xl/_rels/workbook.xml.rels) give the first sheet's
// part, xl/styles.xml the cell formats that show dates, and xl/sharedStrings.xml holds the
// texts that cells of type "s" refer to by number. The three small parts are read with
// QXmlStreamReader; the shared strings and the sheet, which grow with the data, are
// inflated in pieces and read with XmlScanner as the pieces come, so that what is held at
// a time is the texts kept and one piece, whatever size the parts inflate to. The shared
// strings are read only as far as the cells read so far need.
#include "platform/workbook/SheetReader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/workbook/DateCells.h"
#include "platform/workbook/XmlScanner.h"
#include "platform/workbook/ZipArchive.h"

namespace workbook {

namespace {

// A relationship target relative to the folder of the part that names it.
QString resolve(const QString &folder, const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            parts.removeLast();
        else if (p != QLatin1String("."))
            parts.append(p);
    }
    return parts.join(QLatin1Char('/'));
}

void check(const QXmlStreamReader &xml, const QString &fileName, const QString &part)
{
    if (xml.hasError())
        notReadable(fileName, QStringLiteral("%1: %2").arg(part, xml.errorString()));
}

struct Parts
{
    QString sheet;
    QString sharedStrings;
    QString styles;
    bool dates1904 = false;
};

Parts findParts(const ZipArchive &zip, const QString &fileName)
{
    Parts parts;
    QString firstId;
    {
        const QByteArray data = zip.read(QStringLiteral("xl/workbook.xml"));
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("workbookPr")) {
                const QStringView date1904 = xml.attributes().value(QLatin1String("date1904"));
                parts.dates1904 = date1904 == QLatin1String("1") || date1904 == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                for (const QXmlStreamAttribute &a : xml.attributes())
                    if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                        firstId = a.value().toString();
                break;
            }
        }
        check(xml, fileName, QStringLiteral("xl/workbook.xml"));
    }
    if (firstId.isEmpty())
        notReadable(fileName, QStringLiteral("radna sveska nema nijedan list"));

    const QByteArray rels = zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"));
    QXmlStreamReader xml(rels);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString target = resolve(QStringLiteral("xl"), a.value(QLatin1String("Target")).toString());
        if (a.value(QLatin1String("Id")) == firstId)
            parts.sheet = target;
        else if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
            parts.sharedStrings = target;
        else if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/styles")))
            parts.styles = target;
    }
    check(xml, fileName, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (parts.sheet.isEmpty())
        notReadable(fileName, QStringLiteral("prvi list nije pronađen"));
    return parts;
}

// Whether each cell format (by its number, a cell's s) shows a date or a time: the styles
// part's cellXfs, each naming a number format that is built in or spelled out in numFmts.
std::vector<bool> dateStyles(const ZipArchive &zip, const QString &part, const QString &fileName)
{
    std::vector<bool> styles;
    if (part.isEmpty() || !zip.has(part))
        return styles;
    const QByteArray data = zip.read(part);
    QXmlStreamReader xml(data);
    std::map<int, bool> custom;  // numFmtId: shows a date or a time
    std::vector<int> formats;  // the number format of each cell format
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt"))
            custom[a.value(QLatin1String("numFmtId")).toInt()] = isDateFormat(a.value(QLatin1String("formatCode")));
        else if (xml.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (inCellXfs && xml.name() == QLatin1String("xf"))
            formats.push_back(a.value(QLatin1String("numFmtId")).toInt());
    }
    check(xml, fileName, part);
    styles.reserve(formats.size());
    for (const int f : formats) {
        const auto it = custom.find(f);
        styles.push_back(it != custom.end() ? it->second : isBuiltInDateFormat(f));
    }
    return styles;
}

// The longest token (tag, comment, text) held unfinished while the next piece is inflated:
// far beyond any a workbook holds (a cell's longest text written as character references
// is some 300 KB).
constexpr qsizetype kLongestToken = 8 << 20;

// Characters (UTF-16 units, as the limit counts them) of UTF-8 bytes.
qsizetype utf16Length(QByteArrayView utf8)
{
    qsizetype n = 0;
    for (const char c : utf8) {
        const auto u = uchar(c);
        n += (u & 0xC0) != 0x80;  // a character starts here
        n += u >= 0xF0;  // beyond the basic plane: two units
    }
    return n;
}

// Reads `part` in pieces as they are inflated, one piece a call of next(): scan.feed(bytes,
// more) takes the whole tokens of `bytes` and returns how many bytes they hold, or -1 to
// stop reading; the cut-off rest waits for the next piece. A text left unfinished beyond
// kLongestToken goes to scan.longText() with the number of characters in its first megabyte
// (a workbook's text has far more there than a cell's most); it throws, or the rest of the
// text is left out. Any other token that long is a damaged part.
template <typename Scan>
class PartReader
{
public:
    PartReader(const ZipArchive &zip, const QString &part, Scan &scan)
        : m_stream(zip, part), m_scan(scan), m_fileName(zip.fileName()), m_part(part)
    {}

    // Reads the next piece; false once the part has ended or the scan has stopped the reading.
    bool next()
    {
        if (m_ended)
            return false;
        const bool more = m_stream.appendNext(m_buffer);
        m_ended = !more;
        if (m_leavingOut) {
            const qsizetype lt = m_buffer.indexOf('<');
            m_leavingOut = lt < 0;
            m_buffer.remove(0, m_leavingOut ? m_buffer.size() : lt);
        }
        const qsizetype taken = m_scan.feed(m_buffer, more);
        if (taken < 0) {
            m_ended = m_stopped = true;
            return false;
        }
        m_buffer.remove(0, taken);
        if (m_buffer.size() > kLongestToken) {
            if (m_buffer.startsWith('<'))
                notReadable(m_fileName, QStringLiteral("deo %1 je oštećen").arg(m_part));
            m_scan.longText(XmlScanner::decode(QByteArrayView(m_buffer).first(1 << 20)).size());
            m_buffer.clear();
            m_leavingOut = true;
        }
        return more;
    }
    // Whether the scan stopped the reading before the part's end.
    bool stopped() const { return m_stopped; }

private:
    ZipPartStream m_stream;
    Scan &m_scan;
    const QString m_fileName;
    const QString m_part;
    QByteArray m_buffer;
    bool m_leavingOut = false;  // the rest of a long text, up to the next tag
    bool m_ended = false;
    bool m_stopped = false;
};

// More distinct texts than any sheet the imports read can use (100000 rows of 19 cells),
// with room for the workbook's other sheets.
constexpr size_t kMostSharedStrings = size_t(1) << 21;

// The texts of the shared strings part as the scan below reads them. A text longer than a
// cell may hold is kept as a mark, for the cell that uses it to be refused.
struct SharedText
{
    QString text;
    bool tooLong = false;
};

// The texts of <si> items: the <t> texts of the item and its runs, phonetic runs left out.
class SharedStringsScan
{
public:
    SharedStringsScan(const QString &fileName, std::vector<SharedText> &strings)
        : m_fileName(fileName), strings(strings)
    {}

    qsizetype feed(QByteArrayView bytes, bool more)
    {
        XmlScanner xml(bytes, more);
        for (;;) {
            switch (xml.next()) {
            case XmlScanner::Token::Start:
                if (isName(xml.name(), "si")) {
                    m_current.clear();
                    m_tooLong = false;
                } else if (isName(xml.name(), "rPh")) {
                    m_phonetic = true;
                } else if (isName(xml.name(), "t")) {
                    m_inText = !m_phonetic;
                }
                break;
            case XmlScanner::Token::End:
                if (isName(xml.name(), "t")) {
                    m_inText = false;
                } else if (isName(xml.name(), "rPh")) {
                    m_phonetic = false;
                } else if (isName(xml.name(), "si")) {
                    // Empty items cost nothing to inflate: their count is bounded too.
                    if (strings.size() >= kMostSharedStrings)
                        notReadable(m_fileName, QStringLiteral("previše deljenih tekstova"));
                    strings.push_back({m_current, m_tooLong});
                }
                break;
            case XmlScanner::Token::Text:
                if (m_inText)
                    add(xml.text());
                break;
            case XmlScanner::Token::End_of_document: return xml.consumed();
            }
        }
    }

    void longText(qsizetype characters)
    {
        if (!m_inText || m_tooLong)
            return;  // not a text, or one already too long: left out
        if (m_current.size() + characters <= kMostCellText)
            notReadable(m_fileName, QStringLiteral("deljeni tekst %1 je oštećen").arg(strings.size()));
        m_tooLong = true;
        m_current.clear();
    }

private:
    void add(const QString &text)
    {
        if (m_tooLong)
            return;
        m_current += text;
        if (m_current.size() > kMostCellText) {
            m_tooLong = true;
            m_current.clear();
        }
    }

    const QString &m_fileName;
    std::vector<SharedText> &strings;
    QString m_current;
    bool m_tooLong = false;
    bool m_inText = false;
    bool m_phonetic = false;
};

// The shared strings part, read as far as the cells need it: a cell whose text has not
// been read yet reads on to it (writers put the texts in the order the cells first use
// them, so the two parts are read side by side). What makes the part unreadable is thrown
// to the cell that needs a text at or beyond the fault, or by finish().
class SharedStrings
{
public:
    SharedStrings(const ZipArchive &zip, const QString &part)
        : m_zip(zip), m_part(part), m_scan(zip.fileName(), m_texts)
    {}

    // Text i, and whether it is too long for a cell; null when the part has no such text.
    const QString *text(size_t i, bool &tooLong)
    {
        while (i >= m_texts.size() && readNext()) {
        }
        if (i >= m_texts.size())
            return nullptr;
        tooLong = m_texts[i].tooLong;
        return &m_texts[i].text;
    }
    // Reads the rest of the part.
    void finish()
    {
        while (readNext()) {
        }
    }

private:
    // Reads the next piece of the part, which is opened when a text is first needed; false
    // at its end (or when the workbook has none).
    bool readNext()
    {
        if (!m_reader) {
            if (m_part.isEmpty() || !m_zip.has(m_part))
                return false;
            m_reader.emplace(m_zip, m_part, m_scan);
        }
        return m_reader->next();
    }

    const ZipArchive &m_zip;
    const QString m_part;
    std::vector<SharedText> m_texts;
    SharedStringsScan m_scan;
    std::optional<PartReader<SharedStringsScan>> m_reader;
};

constexpr int kNoColumn = 1 << 20;

// "B7" -> column 2 (counted from 1); 0 when the reference has no letters.
int columnOf(QByteArrayView ref)
{
    int column = 0;
    for (char u : ref) {
        if (u >= 'A' && u <= 'Z')
            column = column * 26 + (u - 'A' + 1);
        else if (u >= 'a' && u <= 'z')
            column = column * 26 + (u - 'a' + 1);
        else
            break;
        if (column > kNoColumn)
            return kNoColumn;  // far beyond any sheet's last column
    }
    return column;
}

// A value without the blanks and line ends XML allows around it.
QByteArrayView trimmed(QByteArrayView v)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!v.isEmpty() && blank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && blank(v.back()))
        v.chop(1);
    return v;
}

// A number's value trimmed, without a plus sign before it.
QByteArrayView numberSpelling(QByteArrayView v)
{
    v = trimmed(v);
    if (v.size() > 1 && v[0] == '+' && ((v[1] >= '0' && v[1] <= '9') || v[1] == '.'))
        v = v.sliced(1);
    return v;
}

// The start of a value, for a message.
QString startOf(QByteArrayView v) { return QString::fromUtf8(v.first(std::min<qsizetype>(v.size(), 20))); }

// Whether all of `v` reads as a number.
template <typename T>
bool readWhole(QByteArrayView v, T &number)
{
    const auto r = std::from_chars(v.data(), v.data() + v.size(), number);
    return r.ec == std::errc() && r.ptr == v.data() + v.size();
}

// How a cell's <v> holds its value: a number, the position of a shared string, a date
// written as text (d), or the text itself (str, inlineStr, b, e; a rich text's <t> runs too).
enum class Type { Number, Shared, Date, Text };

// The rows of a sheet, handed over as their ends are read.
class SheetScan
{
public:
    SheetScan(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler, SharedStrings &strings,
              const std::vector<bool> &dateStyles, bool dates1904)
        : m_fileName(fileName), m_maxRows(maxRows), m_maxColumns(maxColumns), m_handler(handler), m_strings(strings),
          m_dateStyles(dateStyles), m_dates1904(dates1904)
    {}

    qsizetype feed(QByteArrayView bytes, bool more)
    {
        XmlScanner xml(bytes, more);
        for (;;) {
            switch (xml.next()) {
            case XmlScanner::Token::Start: start(xml); break;
            case XmlScanner::Token::End:
                if (!end(xml.name()))
                    return -1;
                break;
            case XmlScanner::Token::Text:
                if (m_inValue)
                    addText(xml);
                break;
            case XmlScanner::Token::End_of_document:
                if (!m_plain.isNull()) {  // the bytes go with this piece: the value keeps a copy
                    m_text = QString::fromUtf8(m_plain);
                    m_plain = QByteArrayView();
                }
                return xml.consumed();
            }
        }
    }

    void longText(qsizetype characters)
    {
        if (!m_inValue)
            return;  // not a value: left out
        if (m_cellLength + m_text.size() + characters > kMostCellText)
            throw CellTooLong(m_fileName, m_row, m_column);
        notReadable(m_fileName, QStringLiteral("ćelija u redu %1 je oštećena").arg(m_row));
    }

    // The rows after the last one are empty.
    void finish() { deliver(m_delivered + 1, {}); }

private:
    void start(const XmlScanner &xml)
    {
        const QByteArrayView name = xml.name();
        if (isName(name, "row")) {
            m_row = rowNumber(xml.attribute("r"));
            if (m_row <= m_delivered)
                m_row = m_delivered + 1;
            m_cells.clear();
            m_column = 0;
            m_inRow = true;
        } else if (!m_inRow) {
            return;
        } else if (isName(name, "c")) {
            const int c = columnOf(xml.attribute("r"));
            m_column = c > 0 ? c : m_column + 1;
            const QByteArrayView t = xml.attribute("t");
            m_type = t.isEmpty() || isName(t, "n") ? Type::Number
                : isName(t, "s")                   ? Type::Shared
                : isName(t, "d")                   ? Type::Date
                                                   : Type::Text;
            const QByteArrayView style = xml.attribute("s");
            size_t s = 0;  // a cell without one has the first
            m_dateStyle = (style.isNull() || readWhole(style, s)) && s < m_dateStyles.size() && m_dateStyles[s];
            m_cellLength = 0;
        } else if ((isName(name, "v") || isName(name, "t")) && !m_phonetic) {
            m_inValue = true;
            m_run = isName(name, "t");
            m_text.clear();
            m_plain = QByteArrayView();
        } else if (isName(name, "rPh")) {
            m_phonetic = true;  // a phonetic run: not the value
        }
    }

    bool end(QByteArrayView name)
    {
        if (isName(name, "row")) {
            m_inRow = false;
            return deliver(m_row, m_cells);
        }
        if (m_inValue && (isName(name, "v") || isName(name, "t"))) {
            m_inValue = false;
            put(value());
        } else if (isName(name, "rPh")) {
            m_phonetic = false;
        }
        return true;
    }

    // The row number of a row's r attribute; the next row when it has none.
    int rowNumber(QByteArrayView r) const
    {
        if (r.isNull())
            return std::min(m_row, m_maxRows) + 1;  // rows past the last read are all alike
        int n = 0;
        const auto [end, ec] = std::from_chars(r.data(), r.data() + r.size(), n);
        if (ec != std::errc() || end != r.data() + r.size() || n < 1)
            notReadable(m_fileName, QStringLiteral("neispravan broj reda \"%1\"").arg(startOf(r)));
        return n;
    }

    void addText(const XmlScanner &xml)
    {
        if (m_plain.isNull() && m_text.isEmpty()) {
            m_plain = xml.plainText();
            if (m_plain.isNull())
                m_text = xml.text();
            return;
        }
        if (!m_plain.isNull()) {
            m_text = QString::fromUtf8(m_plain);
            m_plain = QByteArrayView();
        }
        m_text += xml.text();
    }

    // The value of the <v> or <t> element just ended.
    CellValue value()
    {
        const Type type = m_run ? Type::Text : m_type;
        QByteArrayView plain = m_plain;
        m_plain = QByteArrayView();
        // A single value is longer than the limit only when it has more bytes than that; the
        // runs of a rich text count together.
        const qsizetype size = plain.isNull() ? m_text.size() : plain.size();
        if (m_run || size > kMostCellText) {
            m_cellLength += plain.isNull() ? size : utf16Length(plain);
            if (m_cellLength > kMostCellText)
                throw CellTooLong(m_fileName, m_row, m_column);
        }
        QByteArray decoded;
        if (plain.isNull() && type != Type::Text) {
            decoded = m_text.toUtf8();
            plain = decoded;
        }
        CellValue v;
        switch (type) {
        case Type::Shared: {
            qint64 i = -1;
            bool tooLong = false;
            const QString *text =
                readWhole(numberSpelling(plain), i) && i >= 0 ? m_strings.text(size_t(i), tooLong) : nullptr;
            if (!text)
                notReadable(m_fileName, QStringLiteral("neispravan broj teksta u redu %1").arg(m_row));
            if (tooLong)
                throw CellTooLong(m_fileName, m_row, m_column);
            v = CellValue::ofText(*text);
            break;
        }
        case Type::Number: {
            const QByteArrayView n = numberSpelling(plain);
            if (n.isEmpty())
                break;  // no value: an empty cell
            double number = 0;
            if (!readWhole(n, number) || !std::isfinite(number))
                notReadable(m_fileName, QStringLiteral("neispravan broj \"%1\" u redu %2").arg(startOf(n)).arg(m_row));
            v = numberCell(number, m_dateStyle, m_dates1904);
            break;
        }
        case Type::Date: {
            const QByteArrayView d = trimmed(plain);
            if (d.isEmpty())
                break;
            const std::optional<double> number = dateNumber(QString::fromUtf8(d));
            if (!number)
                notReadable(m_fileName, QStringLiteral("neispravan datum \"%1\" u redu %2").arg(startOf(d)).arg(m_row));
            v = numberCell(*number, true, false);
            break;
        }
        case Type::Text: v = CellValue::ofText(plain.isNull() ? std::move(m_text) : QString::fromUtf8(plain)); break;
        }
        return v;
    }

    void put(CellValue v)
    {
        // A value outside a cell (a damaged sheet) or beyond the columns asked for is left out.
        if (m_column < 1 || m_column > m_maxColumns || (v.kind == CellValue::Kind::Text && v.text.isEmpty()))
            return;
        if (m_cells.size() < size_t(m_column))
            m_cells.resize(size_t(m_column));
        CellValue &cell = m_cells[size_t(m_column) - 1];
        if (m_run && cell.kind == CellValue::Kind::Text)
            cell.text += v.text;  // the next run of a rich inline text
        else
            cell = std::move(v);
    }

    // Hands over the rows up to `upTo`: the empty ones in between, then the row read.
    bool deliver(int upTo, const std::vector<CellValue> &withCells)
    {
        static const std::vector<CellValue> none;
        while (m_delivered + 1 < upTo) {
            if (m_delivered + 1 > m_maxRows || !m_handler(++m_delivered, none))
                return false;
        }
        if (upTo > m_maxRows)
            return false;
        m_delivered = upTo;
        return m_handler(upTo, withCells);
    }

    const QString &m_fileName;
    const int m_maxRows;
    const int m_maxColumns;
    const RowHandler &m_handler;
    SharedStrings &m_strings;
    const std::vector<bool> &m_dateStyles;  // by cell format: shows a date or a time
    const bool m_dates1904;

    std::vector<CellValue> m_cells;
    int m_row = 0;  // the row being read
    int m_delivered = 0;  // rows handed over so far
    int m_column = 0;  // the cell's column
    Type m_type = Type::Number;
    bool m_dateStyle = false;  // the cell's format shows a date or a time
    bool m_inRow = false;
    bool m_inValue = false;  // in a <v> or <t>
    bool m_run = false;  // the value is a <t>
    bool m_phonetic = false;  // in an <rPh>
    qsizetype m_cellLength = 0;  // characters of the cell's runs so far
    // The value's text so far: its bytes in the piece at hand while they need no decoding,
    // else decoded.
    QByteArrayView m_plain;
    QString m_text;
};

}  // namespace

void readXlsxFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler)
{
    const ZipArchive zip(fileName);
    const Parts parts = findParts(zip, fileName);
    const std::vector<bool> styles = dateStyles(zip, parts.styles, fileName);
    SharedStrings strings(zip, parts.sharedStrings);
    SheetScan scan(fileName, maxRows, maxColumns, handler, strings, styles, parts.dates1904);
    PartReader<SheetScan> sheet(zip, parts.sheet, scan);
    while (sheet.next()) {
    }
    if (sheet.stopped())
        return;
    scan.finish();
    // The texts no cell used are read too: a fault among them fails the workbook as a
    // fault of its sheet would.
    strings.finish();
}

}  // namespace workbook
