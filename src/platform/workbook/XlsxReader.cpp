// The first worksheet of an .xlsx workbook: xl/workbook.xml names the sheets in order (and
// the date system), its relationships (xl/_rels/workbook.xml.rels) give the first sheet's
// part, xl/styles.xml the cell formats that show dates, and xl/sharedStrings.xml holds the
// texts that cells of type "s" refer to by number. The three small parts are read with
// QXmlStreamReader; the shared strings and the sheet, which grow with the data, are
// inflated in pieces and read with XmlScanner as the pieces come, so that what is held at
// a time is the texts kept and one piece, whatever size the parts inflate to. The two are read side by side, the shared
// strings on a thread of their own.
#include "platform/workbook/SheetReader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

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

// Reads `part` in pieces as they are inflated: scan.feed(bytes, more) takes the whole
// tokens of `bytes` and returns how many bytes they hold, or -1 to stop reading; the
// cut-off rest waits for the next piece. A text left unfinished beyond kLongestToken goes to
// scan.longText() with the number of characters in its first megabyte (a workbook's text
// has far more there than a cell's most); it throws, or the rest of the text is left out.
// Any other token that long is a damaged part. False when the scan stopped the reading.
template <typename Scan>
bool readInPieces(const ZipArchive &zip, const QString &part, Scan &scan)
{
    ZipPartStream stream(zip, part);
    QByteArray buffer;
    bool leavingOut = false;  // the rest of a long text, up to the next tag
    for (bool more = true; more;) {
        more = stream.appendNext(buffer);
        if (leavingOut) {
            const qsizetype lt = buffer.indexOf('<');
            leavingOut = lt < 0;
            buffer.remove(0, leavingOut ? buffer.size() : lt);
        }
        const qsizetype taken = scan.feed(buffer, more);
        if (taken < 0)
            return false;
        buffer.remove(0, taken);
        if (buffer.size() > kLongestToken) {
            if (buffer.startsWith('<'))
                notReadable(zip.fileName(), QStringLiteral("deo %1 je oštećen").arg(part));
            scan.longText(XmlScanner::decode(QByteArrayView(buffer).first(1 << 20)).size());
            buffer.clear();
            leavingOut = true;
        }
    }
    return true;
}

// More distinct texts than any sheet the imports read can use (100000 rows of 19 cells),
// with room for the workbook's other sheets.
constexpr size_t kMostSharedStrings = size_t(1) << 21;

// The texts of the shared strings part, read on a thread of their own while the sheet is
// read: a cell waits for its text only when the reading has not come to it yet (writers put
// the texts in the order the cells first use them). A text longer than a cell may hold is
// kept as a mark, for the cell that uses it to be refused. What makes the part unreadable is
// reported before anything the sheet's reading meets, as when the part was read first.
class SharedStrings
{
public:
    SharedStrings(const QString &fileName, const QString &part);
    ~SharedStrings();
    SharedStrings(const SharedStrings &) = delete;
    SharedStrings &operator=(const SharedStrings &) = delete;

    // The sheet's side: text i, waiting for it; null when the part has no such text. What
    // made the reading fail before text i is thrown here.
    const QString *text(size_t i, bool &tooLong)
    {
        if (i >= m_count.load(std::memory_order_acquire) && !waitFor(i))
            return nullptr;
        const Chunk &c = *m_chunks[i / kChunk];
        tooLong = c.tooLong[i % kChunk];
        return &c.texts[i % kChunk];
    }
    // Waits for the end of the reading and throws what made it fail.
    void finish();

    // The reading's side.
    size_t count() const { return m_count.load(std::memory_order_relaxed); }
    void add(const QString &text, bool tooLong);
    bool stopped() const { return m_stop.load(std::memory_order_relaxed); }

private:
    static constexpr size_t kChunk = 4096;
    struct Chunk
    {
        QString texts[kChunk];
        bool tooLong[kChunk] = {};
    };

    bool waitFor(size_t i);

    // Fixed room for the chunks, so that the sheet's side reads them while more are added.
    std::unique_ptr<Chunk> m_chunks[kMostSharedStrings / kChunk];
    std::atomic<size_t> m_count{0};  // texts the sheet's side may read
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    std::exception_ptr m_error;
    std::thread m_thread;
};

// The texts of <si> items: the <t> texts of the item and its runs, phonetic runs left out.
class SharedStringsScan
{
public:
    SharedStringsScan(const QString &fileName, SharedStrings &strings) : m_fileName(fileName), strings(strings) {}

    qsizetype feed(QByteArrayView bytes, bool more)
    {
        if (strings.stopped())
            return -1;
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
                    if (strings.count() >= kMostSharedStrings)
                        notReadable(m_fileName, QStringLiteral("previše deljenih tekstova"));
                    strings.add(m_current, m_tooLong);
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
            notReadable(m_fileName, QStringLiteral("deljeni tekst %1 je oštećen").arg(strings.count()));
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
    SharedStrings &strings;
    QString m_current;
    bool m_tooLong = false;
    bool m_inText = false;
    bool m_phonetic = false;
};

SharedStrings::SharedStrings(const QString &fileName, const QString &part)
{
    if (part.isEmpty()) {
        m_done = true;
        return;
    }
    m_thread = std::thread([this, fileName, part] {
        try {
            // An archive of its own: one is read by one thread at a time.
            const ZipArchive zip(fileName);
            if (zip.has(part)) {
                SharedStringsScan scan(zip.fileName(), *this);
                readInPieces(zip, part, scan);
            }
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            m_error = std::current_exception();
        }
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
    });
}

SharedStrings::~SharedStrings()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void SharedStrings::add(const QString &text, bool tooLong)
{
    const size_t i = m_count.load(std::memory_order_relaxed);
    std::unique_ptr<Chunk> &chunk = m_chunks[i / kChunk];
    if (!chunk)
        chunk = std::make_unique<Chunk>();
    chunk->texts[i % kChunk] = text;
    chunk->tooLong[i % kChunk] = tooLong;
    m_count.store(i + 1, std::memory_order_release);
    // A waiting sheet is woken now and then, not for every text.
    if ((i + 1) % 1024 == 0) {
        const std::lock_guard lock(m_mutex);
        m_changed.notify_all();
    }
}

bool SharedStrings::waitFor(size_t i)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return i < m_count.load(std::memory_order_acquire) || m_done; });
    if (i < m_count.load(std::memory_order_acquire))
        return true;
    if (m_error)
        std::rethrow_exception(m_error);
    return false;
}

void SharedStrings::finish()
{
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_done; });
    }
    if (m_error)
        std::rethrow_exception(m_error);
}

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
            v.kind = CellValue::Kind::Text;
            v.text = *text;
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
        case Type::Text:
            v.kind = CellValue::Kind::Text;
            v.text = plain.isNull() ? std::move(m_text) : QString::fromUtf8(plain);
            break;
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
    SharedStrings strings(fileName, parts.sharedStrings);
    SheetScan scan(fileName, maxRows, maxColumns, handler, strings, styles, parts.dates1904);
    try {
        if (readInPieces(zip, parts.sheet, scan))
            scan.finish();
    } catch (...) {
        strings.finish();  // what made the shared strings fail goes first
        throw;
    }
    strings.finish();
}

}  // namespace workbook
