// The .xlsx reader on sheets larger than the pieces it inflates at a time: every row read
// once and in order whatever piece its end falls in, with and without a namespace prefix;
// a reader that stops early; a sheet damaged in the middle; numbers however the value
// spells them. Hostile files: texts longer than a cell may hold, inline and shared; parts
// that inflate to hundreds of megabytes from a small file, read in little memory; row
// numbers that are no row's.
#include "platform/workbook/SheetReader.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <stdexcept>
#include <zip.h>

using workbook::CellValue;

namespace {

constexpr int kRows = 40000;  // some 4 MB of sheet XML: several pieces

// Row r's cells: a number, an inline text whose length varies, a shared text.
QString inlineText(int r) { return QString(r % 97, QLatin1Char('a' + r % 26)) + QString::number(r); }
QString sharedText(int r) { return QString::fromUtf8("Šifra %1").arg(r % 7); }

// A workbook of kRows rows, its element names with `prefix` ("" or "x:").
QByteArray bigSheet(const QByteArray &prefix)
{
    const QByteArray p = prefix;
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + "worksheet xmlns"
        + (p.isEmpty() ? "" : ":" + p.chopped(1)) + "=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><"
        + p + "sheetData>";
    for (int r = 1; r <= kRows; ++r) {
        const QByteArray n = QByteArray::number(r);
        sheet += "<" + p + "row r=\"" + n + "\"><" + p + "c r=\"A" + n + "\"><" + p + "v>" + n + "</" + p + "v></" + p
            + "c><" + p + "c r=\"B" + n + "\" t=\"inlineStr\"><" + p + "is><" + p + "t>" + inlineText(r).toUtf8() + "</"
            + p + "t></" + p + "is></" + p + "c><" + p + "c r=\"C" + n + "\" t=\"s\"><" + p + "v>"
            + QByteArray::number(r % 7) + "</" + p + "v></" + p + "c></" + p + "row>";
    }
    return sheet + "</" + p + "sheetData></" + p + "worksheet>";
}

// A part's bytes: `head`, then `fill` `count` times, then `tail`. They are made as libzip
// compresses them, so a part that inflates to hundreds of megabytes costs the test no
// such memory.
struct Part
{
    Part(QByteArray head = {}, qint64 count = 0, char fill = ' ', QByteArray tail = {})
        : head(std::move(head)), count(count), fill(fill), tail(std::move(tail))
    {}
    QByteArray head;
    qint64 count;
    char fill;
    QByteArray tail;

    qint64 size() const { return head.size() + count + tail.size(); }
};

struct PartSource
{
    Part part;
    qint64 at = 0;
};

zip_int64_t readPart(void *state, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto *s = static_cast<PartSource *>(state);
    const Part &p = s->part;
    switch (cmd) {
    case ZIP_SOURCE_OPEN: s->at = 0; return 0;
    case ZIP_SOURCE_READ: {
        auto *out = static_cast<char *>(data);
        const qint64 n = std::min<qint64>(qint64(len), p.size() - s->at);
        for (qint64 done = 0; done < n;) {
            const qint64 at = s->at + done;
            qint64 k;
            if (at < p.head.size()) {
                k = std::min(n - done, p.head.size() - at);
                std::memcpy(out + done, p.head.constData() + at, size_t(k));
            } else if (at < p.head.size() + p.count) {
                k = std::min(n - done, p.head.size() + p.count - at);
                std::memset(out + done, p.fill, size_t(k));
            } else {
                k = n - done;
                std::memcpy(out + done, p.tail.constData() + (at - p.head.size() - p.count), size_t(k));
            }
            done += k;
        }
        s->at += n;
        return n;
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto *st = static_cast<zip_stat_t *>(data);
        zip_stat_init(st);
        st->size = zip_uint64_t(p.size());
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(*st);
    }
    case ZIP_SOURCE_FREE: delete s; return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_FREE, ZIP_SOURCE_ERROR, -1);
    default: return -1;
    }
}

const QByteArray kMain = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
const QByteArray kWorkbook = "<workbook " + kMain
    + " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
      "<sheet name=\"List\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

// The shared strings part of `texts`.
QByteArray sst(const QStringList &texts)
{
    QByteArray strings = "<sst " + kMain + ">";
    for (const QString &t : texts)
        strings += "<si><t>" + t.toUtf8() + "</t></si>";
    return strings + "</sst>";
}

QByteArray sevenStrings()
{
    QStringList texts;
    for (int i = 0; i < 7; ++i)
        texts << sharedText(i);
    return sst(texts);
}

// The workbook's parts; the styles part is left out when empty.
void writeXlsx(const QString &file, const Part &sheet, const Part &strings = {sevenStrings()},
               const Part &workbookPart = {kWorkbook}, const Part &styles = {})
{
    const std::pair<const char *, Part> parts[] = {
        {"xl/styles.xml", styles},
        {"xl/workbook.xml", workbookPart},
        {"xl/_rels/workbook.xml.rels",
         {"<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rId1\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
          "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
          "Target=\"sharedStrings.xml\"/><Relationship Id=\"rId3\" "
          "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
          "Target=\"styles.xml\"/></Relationships>"}},
        {"xl/sharedStrings.xml", strings},
        {"xl/worksheets/sheet1.xml", sheet}};
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(z);
    for (const auto &[name, part] : parts) {
        if (part.size() == 0)
            continue;
        zip_source_t *src = zip_source_function(z, readPart, new PartSource{part});
        const zip_int64_t i = src ? zip_file_add(z, name, src, ZIP_FL_OVERWRITE) : -1;
        QVERIFY(i >= 0);
        QCOMPARE(zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 1), 0);
    }
    QCOMPARE(zip_close(z), 0);
}

// A sheet of the given rows' XML.
QByteArray sheetOf(const QByteArray &rows)
{
    return "<worksheet " + kMain + "><sheetData>" + rows + "</sheetData></worksheet>";
}

// The rows read from `file`, columns 1-3; a read that fails rethrows.
std::vector<std::vector<CellValue>> readAll(const QString &file, int maxRows = 10)
{
    std::vector<std::vector<CellValue>> rows;
    workbook::readXlsxFirstSheet(file, maxRows, 3, [&](int, const std::vector<CellValue> &cells) {
        rows.push_back(cells);
        return true;
    });
    return rows;
}

// A value with its line ends and tabs shown as escapes, for a case's name.
const char *shown(QByteArray v)
{
    static QByteArray kept;
    kept = v.replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
    return kept.constData();
}

qint64 statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

}  // namespace

Q_DECLARE_METATYPE(Part)

class TestXlsxReader : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

private slots:
    void everyRowOnce_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("plain names") << QByteArray();
        QTest::newRow("prefixed names") << QByteArray("x:");
    }
    void everyRowOnce()
    {
        QFETCH(QByteArray, prefix);
        const QString file = dir.filePath(QStringLiteral("rows%1.xlsx").arg(prefix.size()));
        writeXlsx(file, {bigSheet(prefix)});
        int expected = 1;
        workbook::readXlsxFirstSheet(file, kRows + 5, 3, [&](int r, const std::vector<CellValue> &cells) {
            if (r > kRows) {  // after the last row: empty rows up to the limit
                if (!cells.empty())
                    QTest::qFail("a row after the last one has cells", __FILE__, __LINE__);
                ++expected;
                return true;
            }
            if (r != expected || cells.size() != 3 || cells[0].number != r || cells[1].text != inlineText(r)
                || cells[2].text != sharedText(r % 7)) {
                QTest::qFail(
                    qPrintable(QStringLiteral("row %1 read as row %2 or with other cells").arg(expected).arg(r)),
                    __FILE__, __LINE__);
                return false;
            }
            ++expected;
            return true;
        });
        QCOMPARE(expected, kRows + 2);  // every row, then the first empty one below them
    }

    void stopsWhenTold()
    {
        const QString file = dir.filePath(QStringLiteral("stop.xlsx"));
        writeXlsx(file, {bigSheet({})});
        int last = 0;
        workbook::readXlsxFirstSheet(file, kRows, 3, [&](int r, const std::vector<CellValue> &) {
            last = r;
            return r < 10;
        });
        QCOMPARE(last, 10);
    }

    // Values that belong to no cell, and cell references far beyond the last column, are
    // left out rather than stored anywhere.
    void valuesOutsideCells()
    {
        const QString file = dir.filePath(QStringLiteral("outside.xlsx"));
        writeXlsx(file,
                  {"<worksheet><sheetData><row r=\"1\"><v>5</v><is><t>x</t></is><c r=\"B1\"><v>7</v></c>"
                   "<c r=\"ZZZZZZZZZZZZZZZZ1\"><v>8</v></c></row></sheetData></worksheet>"});
        std::vector<CellValue> first;
        workbook::readXlsxFirstSheet(file, 1, 3, [&](int, const std::vector<CellValue> &cells) {
            first = cells;
            return true;
        });
        QCOMPARE(first.size(), size_t(2));
        QCOMPARE(first[0].kind, CellValue::Kind::Empty);
        QCOMPARE(first[1].number, 7.0);
    }

    void damagedSheet()
    {
        const QString file = dir.filePath(QStringLiteral("damaged.xlsx"));
        writeXlsx(file, {bigSheet({})});
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        // The sheet is the last and by far the largest part: the file's middle is inside it.
        for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
            bytes[i] = char(~bytes[i]);
        QVERIFY(f.seek(0));
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        int rows = 0;
        QVERIFY_THROWS_EXCEPTION(workbook::WorkbookError,
                                 workbook::readXlsxFirstSheet(file, kRows, 3, [&](int, const std::vector<CellValue> &) {
                                     ++rows;
                                     return true;
                                 }));
        QVERIFY(rows < kRows);
    }

    // A cell's text is at most 32767 characters (UTF-16 units), however it is written; a
    // longer one is refused naming its row and column. A shared text that long which no
    // cell uses does no harm.
    void textLength_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QStringList>("strings");
        QTest::addColumn<int>("row");  // the refused cell's; 0: read, its text `length` long
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("length");
        const QByteArray first = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
        const auto inlineCell = [&](const QString &t) {
            return first + "<row r=\"2\"><c r=\"C2\" t=\"inlineStr\"><is><t>" + t.toUtf8() + "</t></is></c></row>";
        };
        const QString most(32767, QLatin1Char('a'));
        const QString tooLong(32768, QLatin1Char('a'));
        QTest::newRow("inline, the most") << inlineCell(most) << QStringList() << 0 << 0 << 32767;
        QTest::newRow("inline, one more") << inlineCell(tooLong) << QStringList() << 2 << 3 << 0;
        QTest::newRow("inline, 32767 two-byte characters")
            << inlineCell(QString(32767, QChar(0x0436))) << QStringList() << 0 << 0 << 32767;
        QTest::newRow("inline, 16384 characters beyond the basic plane")  // two units each
            << inlineCell(QString::fromUcs4(std::u32string(16384, U'\U0001F600').c_str())) << QStringList() << 2 << 3
            << 0;
        QTest::newRow("inline, 32767 entities")
            << inlineCell(QString(32767, QLatin1Char('&')).toHtmlEscaped()) << QStringList() << 0 << 0 << 32767;
        QTest::newRow("inline, runs together one more") << first + "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><r><t>"
                + QByteArray(20000, 'a') + "</t></r><r><t>" + QByteArray(12768, 'b') + "</t></r></is></c></row>"
                                                        << QStringList() << 2 << 2 << 0;
        QTest::newRow("cell text (str), one more")
            << first + "<row r=\"5\"><c r=\"A5\" t=\"str\"><f>A1</f><v>" + tooLong.toUtf8() + "</v></c></row>"
            << QStringList() << 5 << 1 << 0;
        QTest::newRow("column not read, one more")
            << first + "<row r=\"2\"><c r=\"H2\" t=\"str\"><v>" + tooLong.toUtf8() + "</v></c></row>" << QStringList()
            << 2 << 8 << 0;
        QTest::newRow("shared, the most") << first + "<row r=\"2\"><c r=\"C2\" t=\"s\"><v>1</v></c></row>"
                                          << QStringList{"x", most} << 0 << 0 << 32767;
        QTest::newRow("shared, one more") << first + "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>1</v></c></row>"
                                          << QStringList{"x", tooLong} << 3 << 2 << 0;
        QTest::newRow("shared, runs together one more")
            << first + "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>0</v></c></row>"
            << QStringList{"<r><t>" + QString(20000, QLatin1Char('a')) + "</t></r><r><t>"
                           + QString(12768, QLatin1Char('b')) + "</t></r>"}
            << 3 << 2 << 0;
        QTest::newRow("shared, one more, used by no cell")
            << first + "<row r=\"2\"><c r=\"C2\" t=\"s\"><v>0</v></c></row>" << QStringList{"kratak", tooLong} << 0 << 0
            << 6;
    }
    void textLength()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QStringList, strings);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, length);
        const QString file = dir.filePath(QStringLiteral("long.xlsx"));
        QStringList items;
        for (const QString &s : strings)  // a plain text or the XML of runs
            items << (s.startsWith(QLatin1String("<r>")) ? s : QStringLiteral("<t>") + s + QStringLiteral("</t>"));
        QByteArray sstPart = "<sst " + kMain + ">";
        for (const QString &i : items)
            sstPart += "<si>" + i.toUtf8() + "</si>";
        writeXlsx(file, {sheetOf(rows)}, {sstPart + "</sst>"});
        try {
            const auto read = readAll(file);
            QCOMPARE(row, 0);
            QVERIFY(read.size() >= 2 && !read[1].empty());
            QCOMPARE(read[1].back().text.size(), length);
        } catch (const workbook::CellTooLong &e) {
            QCOMPARE(e.row, row);
            QCOMPARE(e.column, column);
            QVERIFY(e.message().contains(QStringLiteral("32767")));
        }
    }

    // A small file whose part inflates to hundreds of megabytes is read in little memory and
    // time: a text in a value is refused once it is longer than a cell may hold, text that is
    // not a value is left out, a tag that long is a damaged file, and so is a workbook part.
    void inflatesToHundredsOfMegabytes_data()
    {
        QTest::addColumn<Part>("sheet");
        QTest::addColumn<Part>("strings");
        QTest::addColumn<Part>("workbookPart");
        QTest::addColumn<int>("row");  // the refused cell's; 0: a damaged file; -1: read, A1 = 5
        QTest::addColumn<int>("column");
        constexpr qint64 kSize = 160 << 20;
        const Part ok5{sheetOf("<row r=\"1\"><c r=\"A1\"><v>5</v></c></row>")};
        const QByteArray start = "<worksheet " + kMain + "><sheetData><row r=\"1\"><c r=\"A1\"><v>5</v></c></row>";
        const QByteArray end = "</sheetData></worksheet>";
        QTest::newRow("inline text") << Part{start + "<row r=\"2\"><c r=\"C2\" t=\"inlineStr\"><is><t>", kSize, 'a',
                                             "</t></is></c></row>" + end}
                                     << Part{sevenStrings()} << Part{kWorkbook} << 2 << 3;
        QTest::newRow("shared text") << Part{start + "<row r=\"4\"><c r=\"B4\" t=\"s\"><v>1</v></c></row>" + end}
                                     << Part{"<sst><si><t>kratak</t></si><si><t>", kSize, 'a', "</t></si></sst>"}
                                     << Part{kWorkbook} << 4 << 2;
        QTest::newRow("formula text") << Part{"<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><f>", kSize, 'a',
                                              "</f><v>5</v></c></row>" + end}
                                      << Part{sevenStrings()} << Part{kWorkbook} << -1 << 0;
        QTest::newRow("blanks between rows")
            << Part{start, kSize, ' ', "<row r=\"2\"><c r=\"A2\"><v>6</v></c></row>" + end} << Part{sevenStrings()}
            << Part{kWorkbook} << -1 << 0;
        QTest::newRow("attribute") << Part{"<worksheet><sheetData><row r=\"1\"><c r=\"A1\" s=\"", kSize, '1',
                                           "\"><v>5</v></c></row>" + end}
                                   << Part{sevenStrings()} << Part{kWorkbook} << 0 << 0;
        QTest::newRow("workbook part") << ok5 << Part{sevenStrings()}
                                       << Part{kWorkbook.chopped(11), kSize, ' ', "</workbook>"} << 0 << 0;
    }
    void inflatesToHundredsOfMegabytes()
    {
        QFETCH(Part, sheet);
        QFETCH(Part, strings);
        QFETCH(Part, workbookPart);
        QFETCH(int, row);
        QFETCH(int, column);
        const QString file = dir.filePath(QStringLiteral("bomb.xlsx"));
        writeXlsx(file, sheet, strings, workbookPart);
        QVERIFY(QFileInfo(file).size() < 2 * 1024 * 1024);

        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        const bool peakReset = clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;  // VmHWM back to VmRSS
        clear.close();
        const qint64 before = statusKb(peakReset ? "VmRSS:" : "VmHWM:");
        QElapsedTimer time;
        time.start();
        try {
            const auto read = readAll(file);
            QCOMPARE(row, -1);
            QVERIFY(!read.empty() && !read[0].empty());
            QCOMPARE(read[0][0].number, 5.0);
        } catch (const workbook::CellTooLong &e) {
            QCOMPARE(e.row, row);
            QCOMPARE(e.column, column);
        } catch (const workbook::WorkbookError &e) {
            QVERIFY2(row == 0, qPrintable(e.message()));
        }
        const qint64 grown = statusKb("VmHWM:") - before;
        qInfo("%lld ms, peak memory %lld MB above the start", time.elapsed(), grown / 1024);
    // Under the sanitizers the peak also counts ThreadSanitizer's shadow of every byte
    // touched, and the freed blocks AddressSanitizer keeps in quarantine.
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("%1 MB").arg(grown / 1024)));
#endif
    }

    // Cells get their shared texts whichever order they use them in, also while the part is
    // still being read (the last text first). A fault of the part beyond the texts the cells
    // use fails a sheet read to its end; a reading told to stop ends without reading on.
    void sharedTextsInAnyOrder_data()
    {
        QTest::addColumn<bool>("lastFirst");
        QTest::newRow("in the order of first use") << false;
        QTest::newRow("last text first") << true;
    }
    void sharedTextsInAnyOrder()
    {
        QFETCH(bool, lastFirst);
        constexpr int kTexts = 200000;
        QByteArray strings = "<sst " + kMain + ">";
        for (int i = 0; i < kTexts; ++i)
            strings += "<si><t>t" + QByteArray::number(i) + "</t></si>";
        strings += "</sst>";
        QByteArray rows;
        for (int r = 1; r <= 3; ++r) {
            const int i = lastFirst ? kTexts - r : r - 1;
            rows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\" t=\"s\"><v>"
                + QByteArray::number(i) + "</v></c></row>";
        }
        const QString file = dir.filePath(QStringLiteral("order.xlsx"));
        writeXlsx(file, {sheetOf(rows)}, {strings});
        const auto read = readAll(file);
        QCOMPARE(read.size(), size_t(4));  // and the empty row after the last
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(read[size_t(r) - 1].at(0).text, QString("t%1").arg(lastFirst ? kTexts - r : r - 1));

        // More texts than a workbook may hold, after those the cells use.
        writeXlsx(file, {sheetOf(rows)}, {strings.chopped(6) + QByteArray("<si/>").repeated(1 << 21) + "</sst>"});
        QVERIFY_THROWS_EXCEPTION(workbook::WorkbookError, readAll(file));
        int handed = 0;
        workbook::readXlsxFirstSheet(file, 10, 3, [&](int, const std::vector<CellValue> &) {
            ++handed;
            return false;
        });
        QCOMPARE(handed, 1);
    }

    // The first fault in row order is the one reported: a row's own (a cell too long, or
    // one its reader refuses) before a fault of the shared strings part after its texts.
    void firstFaultInRowOrder_data()
    {
        QTest::addColumn<QByteArray>("row2");
        QTest::addColumn<QString>("fault");
        const QByteArray tooLong = "<c r=\"B2\" t=\"inlineStr\"><is><t>" + QByteArray(32768, 'a') + "</t></is></c>";
        const QByteArray beyond = "<c r=\"A2\" t=\"s\"><v>" + QByteArray::number((1 << 21) + 5) + "</v></c>";
        QTest::newRow("a text too long") << tooLong << "CellTooLong";
        QTest::newRow("refused by the reader") << QByteArray("<c r=\"A2\"><v>-1</v></c>") << "refused";
        QTest::newRow("a text beyond the part's fault") << beyond << "WorkbookError";
    }
    void firstFaultInRowOrder()
    {
        QFETCH(QByteArray, row2);
        QFETCH(QString, fault);
        const QString file = dir.filePath(QStringLiteral("faults.xlsx"));
        writeXlsx(file, {sheetOf("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row><row r=\"2\">" + row2 + "</row>")},
                  {"<sst " + kMain + "><si><t>prvi</t></si>" + QByteArray("<si/>").repeated(1 << 21) + "</sst>"});
        QString thrown;
        try {
            workbook::readXlsxFirstSheet(file, 10, 3, [&](int, const std::vector<CellValue> &cells) {
                if (!cells.empty() && cells[0].kind == CellValue::Kind::Number && cells[0].number < 0)
                    throw std::runtime_error("refused");
                return true;
            });
        } catch (const workbook::CellTooLong &e) {
            QCOMPARE(e.row, 2);
            thrown = QStringLiteral("CellTooLong");
        } catch (const workbook::WorkbookError &) {
            thrown = QStringLiteral("WorkbookError");
        } catch (const std::runtime_error &e) {
            thrown = QString::fromUtf8(e.what());
        }
        QCOMPARE(thrown, fault);
    }

    // Empty shared texts cost next to nothing to pack: their number has a bound of its own,
    // far above what the sheets the imports read can use.
    void tooManySharedTexts()
    {
        const QString file = dir.filePath(QStringLiteral("strings.xlsx"));
        writeXlsx(file, {sheetOf("<row r=\"1\"><c r=\"A1\"><v>5</v></c></row>")},
                  {"<sst " + kMain + ">" + QByteArray("<si/>").repeated((1 << 21) + 1) + "</sst>"});
        QVERIFY(QFileInfo(file).size() < 1024 * 1024);
        QVERIFY_THROWS_EXCEPTION(workbook::WorkbookError, readAll(file));
        writeXlsx(file, {sheetOf("<row r=\"1\"><c r=\"A1\"><v>5</v></c></row>")},
                  {"<sst " + kMain + ">" + QByteArray("<si/>").repeated(1 << 21) + "</sst>"});
        QCOMPARE(readAll(file).at(0).at(0).number, 5.0);
    }

    // A number, and the number of a shared text, read the same however the value spells it:
    // blanks and line ends around it, a sign, an exponent, character references, CDATA. A
    // value that is no number is a damaged file, not an empty cell; no value is an empty one.
    void numberSpellings_data()
    {
        QTest::addColumn<QByteArray>("type");  // the cell's t attribute
        QTest::addColumn<QByteArray>("value");  // what its <v> holds
        QTest::addColumn<QString>("read");  // the cell as read; "" for a damaged file
        const QList<QByteArray> spellings{
            "1234.5",   " 1234.5 ",  "\n1234.5\n", "\r\n1234.5",  "\t1234.5\r\n",         "+1234.5",       "01234.50",
            "1.2345E3", " 12345e-1", "&#49;234.5", "&#32;1234.5", "<![CDATA[ 1234.5 ]]>", "12<!-- -->34.5"};
        for (const QByteArray &v : spellings)
            QTest::addRow("number '%s'", shown(v)) << QByteArray() << v << "1234.5";
        QTest::newRow("number, t=n") << QByteArray("n") << QByteArray(" 1234.5\n") << "1234.5";
        for (const char *v : {"", " ", "\r\n"})
            QTest::addRow("number, no value '%s'", shown(v)) << QByteArray() << QByteArray(v) << "-";
        for (const char *v : {"1234,5", "12 34.5", "+-5", "0x10", "inf", "nan", "1e999", "&#160;5", "jedan"})
            QTest::addRow("number '%s'", v) << QByteArray() << QByteArray(v) << "";

        for (const char *v : {"1", " 1 ", "\n1\n", "\r\n1", "+1", "01", "&#49;", "<![CDATA[1]]>"})
            QTest::addRow("shared text '%s'", shown(v)) << QByteArray("s") << QByteArray(v) << "\"jedan\"";
        for (const char *v : {"", "1.0", "-1", "7", "+-1", "1 1"})
            QTest::addRow("shared text '%s'", v) << QByteArray("s") << QByteArray(v) << "";
    }
    void numberSpellings()
    {
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, value);
        QFETCH(QString, read);
        const QString file = dir.filePath(QStringLiteral("spelling.xlsx"));
        const QByteArray t = type.isEmpty() ? QByteArray() : " t=\"" + type + "\"";
        writeXlsx(file,
                  {sheetOf("<row r=\"1\"><c r=\"A1\"" + t + "><v>" + value
                           + "</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>posle</t></is></c></row>")},
                  {sst({"nula", "jedan"})});
        try {
            const auto rows = readAll(file);
            QVERIFY2(!read.isEmpty(), "read");
            QCOMPARE(rows.at(0).size(), size_t(2));
            const CellValue &c = rows[0][0];
            QCOMPARE(c.kind == CellValue::Kind::Number     ? QString::number(c.number)
                         : c.kind == CellValue::Kind::Text ? '"' + c.text + '"'
                                                           : QStringLiteral("-"),
                     read);
            QCOMPARE(rows[0][1].text, QStringLiteral("posle"));
        } catch (const workbook::WorkbookError &e) {
            QVERIFY2(read.isEmpty(), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("u redu 1")), qPrintable(e.message()));
        }
    }

    // A number whose cell format shows a date or a time is a date cell: formats built in or
    // spelled out in the styles part, in either date system; a date written as text (type d)
    // too. Other numbers, and numbers of formats the styles part lacks, stay numbers.
    void dateCells_data()
    {
        QTest::addColumn<bool>("dates1904");
        QTest::addColumn<QByteArray>("cell");  // attributes and value
        QTest::addColumn<QString>("read");  // "" for a damaged file
        const QByteArray day = "<v>45672</v>";
        QTest::newRow("custom date format") << false << "s=\"1\">" + day << "date 45672";
        QTest::newRow("custom format with a quoted d") << false << "s=\"2\">" + day << "45672";
        QTest::newRow("built-in date format") << false << QByteArray("s=\"3\"><v>45672.5</v>") << "date 45672.5";
        QTest::newRow("custom time format") << false << QByteArray("s=\"4\"><v>0.75</v>") << "date 0.75";
        QTest::newRow("built-in number format") << false << "s=\"5\">" + day << "45672";
        QTest::newRow("built-in date and time format")
            << false << QByteArray("s=\"6\" t=\"n\"><v> 45672.25 </v>") << "date 45672.25";
        QTest::newRow("no format") << false << QByteArray(">") + day << "45672";
        QTest::newRow("format beyond the styles part") << false << "s=\"7\">" + day << "45672";
        QTest::newRow("1904 date system") << true << QByteArray("s=\"1\"><v>44210</v>") << "date 45672";
        QTest::newRow("1904, a number") << true << QByteArray("s=\"5\"><v>44210</v>") << "44210";
        QTest::newRow("beyond 9999") << false << QByteArray("s=\"1\"><v>3000000</v>") << "3000000";
        QTest::newRow("written date") << false << QByteArray("t=\"d\"><v>2025-01-15T06:00:00</v>") << "date 45672.25";
        QTest::newRow("written date, no date") << false << QByteArray("t=\"d\"><v>15.1.2025</v>") << "";
    }
    void dateCells()
    {
        QFETCH(bool, dates1904);
        QFETCH(QByteArray, cell);
        QFETCH(QString, read);
        const QByteArray styles = "<styleSheet " + kMain
            + "><numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"dd.mm.yyyy;@\"/>"
              "<numFmt numFmtId=\"165\" formatCode=\"#,##0.00&quot; din.&quot;\"/>"
              "<numFmt numFmtId=\"166\" formatCode=\"[$-409]h:mm:ss\\ AM/PM\"/></numFmts>"
              "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs count=\"7\">"
              "<xf numFmtId=\"0\"/><xf numFmtId=\"164\" applyNumberFormat=\"1\"/><xf numFmtId=\"165\"/>"
              "<xf numFmtId=\"14\"/><xf numFmtId=\"166\"/><xf numFmtId=\"4\"/><xf numFmtId=\"22\"/></cellXfs>"
              "</styleSheet>";
        QByteArray workbookPart = kWorkbook;
        if (dates1904)
            workbookPart.replace("<sheets>", "<workbookPr date1904=\"1\"/><sheets>");
        const QString file = dir.filePath(QStringLiteral("dates.xlsx"));
        writeXlsx(file, {sheetOf("<row r=\"1\"><c r=\"A1\" " + cell + "</c></row>")}, {sevenStrings()}, {workbookPart},
                  {styles});
        try {
            const auto rows = readAll(file);
            QVERIFY2(!read.isEmpty(), "read");
            const CellValue &c = rows.at(0).at(0);
            QCOMPARE(c.kind, CellValue::Kind::Number);
            QCOMPARE((c.date ? QStringLiteral("date ") : QString()) + QString::number(c.number, 'g', 15), read);
        } catch (const workbook::WorkbookError &e) {
            QVERIFY2(read.isEmpty(), qPrintable(e.message()));
        }
    }

    // A row number that is not a positive number (too large for one, negative, zero, empty)
    // is a damaged file, not the next row.
    void badRowNumber_data()
    {
        QTest::addColumn<QByteArray>("r");
        for (const char *r : {"2147483648", "4294967299", "-5", "0", "", "7x"})
            QTest::newRow(r) << QByteArray(r);
    }
    void badRowNumber()
    {
        QFETCH(QByteArray, r);
        const QString file = dir.filePath(QStringLiteral("row.xlsx"));
        writeXlsx(file,
                  {sheetOf("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"" + r
                           + "\"><c r=\"A2\"><v>2</v></c></row>")});
        try {
            readAll(file);
            QFAIL("read");
        } catch (const workbook::WorkbookError &e) {
            QVERIFY2(e.message().contains(QString::fromUtf8(r)), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestXlsxReader)
#include "tst_XlsxReader.moc"
