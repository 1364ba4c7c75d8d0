// The first worksheet of an .xlsx workbook: xl/workbook.xml names the sheets in order,
// its relationships (xl/_rels/workbook.xml.rels) give the first sheet's part, and
// xl/sharedStrings.xml holds the texts that cells of type "s" refer to by number. The
// two small parts are read with QXmlStreamReader; the shared strings and the sheet, which
// grow with the data, with XmlScanner.
#include "platform/workbook/SheetReader.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <charconv>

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
};

Parts findParts(const ZipArchive &zip, const QString &fileName)
{
    QString firstId;
    {
        const QByteArray data = zip.read(QStringLiteral("xl/workbook.xml"));
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet")) {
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

    Parts parts;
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
    }
    check(xml, fileName, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (parts.sheet.isEmpty())
        notReadable(fileName, QStringLiteral("prvi list nije pronađen"));
    return parts;
}

// The texts up to the end tag of the element just started, from token t on (texts of
// child elements included).
QString restOfElement(XmlScanner &xml, XmlScanner::Token t)
{
    QString text;
    for (int depth = 1;; t = xml.next()) {
        switch (t) {
        case XmlScanner::Token::Start: ++depth; break;
        case XmlScanner::Token::End:
            if (--depth == 0)
                return text;
            break;
        case XmlScanner::Token::Text: text += xml.text(); break;
        case XmlScanner::Token::End_of_document: return text;
        }
    }
}

QString elementText(XmlScanner &xml) { return restOfElement(xml, xml.next()); }

// The same; when the element holds one text needing no decoding, `plain` gets its bytes
// and the result is empty.
QString elementText(XmlScanner &xml, QByteArrayView &plain)
{
    plain = QByteArrayView();
    XmlScanner::Token t = xml.next();
    if (t != XmlScanner::Token::Text)
        return restOfElement(xml, t);
    const QByteArrayView bytes = xml.plainText();
    QString text = bytes.isNull() ? xml.text() : QString();
    t = xml.next();
    if (t == XmlScanner::Token::End) {
        plain = bytes;
        return text;
    }
    if (!bytes.isNull())
        text = XmlScanner::decode(bytes);
    return text + restOfElement(xml, t);
}

// The texts of <si> items: the <t> texts of the item and its runs, phonetic runs left out.
std::vector<QString> sharedStrings(const ZipArchive &zip, const QString &part)
{
    std::vector<QString> strings;
    if (part.isEmpty() || !zip.has(part))
        return strings;
    const QByteArray data = zip.read(part);
    XmlScanner xml(data);
    QString current;
    for (;;) {
        switch (xml.next()) {
        case XmlScanner::Token::Start:
            if (xml.name() == "si")
                current.clear();
            else if (xml.name() == "rPh")
                xml.skipElement();
            else if (xml.name() == "t")
                current += elementText(xml);
            break;
        case XmlScanner::Token::End:
            if (xml.name() == "si")
                strings.push_back(current);
            break;
        case XmlScanner::Token::Text: break;
        case XmlScanner::Token::End_of_document: return strings;
        }
    }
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

// How a cell's <v> holds its value: a number, the position of a shared string, or the
// text itself (str, inlineStr, b, e, d; a rich text's <t> runs too).
enum class Type { Number, Shared, Text };

// The value of the <v> or <t> element just started.
CellValue readValue(XmlScanner &xml, Type type, const std::vector<QString> &strings, const QString &fileName, int row)
{
    QByteArrayView plain;
    QString text = elementText(xml, plain);
    QByteArray decoded;
    if (plain.isNull() && type != Type::Text) {
        decoded = text.trimmed().toUtf8();
        plain = decoded;
    }
    CellValue v;
    switch (type) {
    case Type::Shared: {
        qint64 i = -1;
        const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), i);
        if (r.ec != std::errc() || r.ptr != plain.data() + plain.size() || i < 0 || size_t(i) >= strings.size())
            notReadable(fileName, QStringLiteral("neispravan broj teksta u redu %1").arg(row));
        v.kind = CellValue::Kind::Text;
        v.text = strings[size_t(i)];
        break;
    }
    case Type::Number: {
        const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v.number);
        const bool ok = r.ec == std::errc() && r.ptr == plain.data() + plain.size();
        v.kind = ok ? CellValue::Kind::Number : CellValue::Kind::Empty;
        break;
    }
    case Type::Text:
        v.kind = CellValue::Kind::Text;
        v.text = plain.isNull() ? std::move(text) : QString::fromUtf8(plain);
        break;
    }
    return v;
}

// Whether the "row>" at `at` ends an end tag: "</row>", or "</x:row>" with a prefix.
bool closesRow(const QByteArray &xml, qsizetype at)
{
    qsizetype p = at;
    if (p > 0 && xml[p - 1] == ':') {  // back over the prefix
        --p;
        while (p > 0 && xml[p - 1] != '/' && xml[p - 1] != '<' && xml[p - 1] != '>')
            --p;
    }
    return p >= 2 && xml[p - 1] == '/' && xml[p - 2] == '<';
}

// The end of the last complete row in `xml`: just after its last row end tag; 0 when it
// holds none. A sheet's XML holds "<" only as markup, so a cell's text cannot mislead
// the search.
qsizetype afterLastRow(const QByteArray &xml)
{
    for (qsizetype at = xml.lastIndexOf("row>"); at > 0; at = xml.lastIndexOf("row>", at - 1))
        if (closesRow(xml, at))
            return at + 4;
    return 0;
}

}  // namespace

void readXlsxFirstSheet(const QString &fileName, int maxRows, int maxColumns, const RowHandler &handler)
{
    const ZipArchive zip(fileName);
    const Parts parts = findParts(zip, fileName);
    const std::vector<QString> strings = sharedStrings(zip, parts.sharedStrings);

    std::vector<CellValue> cells;
    const std::vector<CellValue> none;
    int row = 0;  // the row being read
    int delivered = 0;  // rows handed over so far
    int column = 0;  // the cell's column
    Type type = Type::Number;
    bool inRow = false;

    // Hands over the rows up to `upTo`: the empty ones in between, then the row read.
    const auto deliver = [&](int upTo, const std::vector<CellValue> &withCells) -> bool {
        while (delivered + 1 < upTo) {
            if (delivered + 1 > maxRows || !handler(++delivered, none))
                return false;
        }
        if (upTo > maxRows)
            return false;
        delivered = upTo;
        return handler(upTo, withCells);
    };
    const auto put = [&](CellValue v, bool run) {
        // A value outside a cell (a damaged sheet) or beyond the columns asked for is left out.
        if (column < 1 || column > maxColumns || (v.kind == CellValue::Kind::Text && v.text.isEmpty()))
            return;
        if (cells.size() < size_t(column))
            cells.resize(size_t(column));
        CellValue &cell = cells[size_t(column) - 1];
        if (run && cell.kind == CellValue::Kind::Text)
            cell.text += v.text;  // the next run of a rich inline text
        else
            cell = std::move(v);
    };

    // Scans whole rows; false when the handler has had enough.
    const auto scan = [&](QByteArrayView rows) -> bool {
        XmlScanner xml(rows);
        for (;;) {
            const XmlScanner::Token token = xml.next();
            if (token == XmlScanner::Token::End_of_document)
                return true;
            if (token == XmlScanner::Token::Start) {
                const QByteArrayView name = xml.name();
                if (name == "row") {
                    const QByteArrayView r = xml.attribute("r");
                    row = r.isEmpty() ? row + 1 : r.toInt();
                    if (row <= delivered)
                        row = delivered + 1;
                    cells.clear();
                    column = 0;
                    inRow = true;
                } else if (!inRow) {
                    continue;
                } else if (name == "c") {
                    const int c = columnOf(xml.attribute("r"));
                    column = c > 0 ? c : column + 1;
                    const QByteArrayView t = xml.attribute("t");
                    type = t.isEmpty() || t == "n" ? Type::Number : t == "s" ? Type::Shared : Type::Text;
                } else if (name == "v" || name == "t") {
                    const bool run = name == "t";
                    put(readValue(xml, run ? Type::Text : type, strings, fileName, row), run);
                } else if (name == "f" || name == "rPh") {
                    xml.skipElement();  // a formula's text, a phonetic run: not the value
                }
            } else if (token == XmlScanner::Token::End && xml.name() == "row") {
                inRow = false;
                if (!deliver(row, cells))
                    return false;
            }
        }
    };

    // The sheet grows with the data (some 60 MB of XML for 100000 rows): it is inflated in
    // pieces while the rows already there are read, a piece's whole rows at a time.
    ZipPartStream stream(zip, parts.sheet);
    QByteArray xml;
    for (bool more = true; more;) {
        more = stream.appendNext(xml);
        const qsizetype end = more ? afterLastRow(xml) : xml.size();
        if (end == 0)
            continue;  // no row ends in what is there yet
        if (!scan(QByteArrayView(xml.constData(), end)))
            return;
        xml.remove(0, end);
    }
    deliver(delivered + 1, none);  // the rows after the last one are empty
}

}  // namespace workbook
