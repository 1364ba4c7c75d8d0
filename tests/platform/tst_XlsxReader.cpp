// The .xlsx reader on sheets larger than the pieces it inflates at a time: every row read
// once and in order whatever piece its end falls in, with and without a namespace prefix;
// a reader that stops early; a sheet damaged in the middle.
#include "platform/workbook/SheetReader.h"

#include <QTemporaryDir>
#include <QtTest>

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

void writeXlsx(const QString &file, const QByteArray &sheet)
{
    QByteArray strings = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (int i = 0; i < 7; ++i)
        strings += "<si><t>" + sharedText(i).toUtf8() + "</t></si>";
    strings += "</sst>";

    const QByteArray parts[][2] = {
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"List\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
         "Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml", strings},
        {"xl/worksheets/sheet1.xml", sheet}};
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(z);
    for (const auto &part : parts) {
        zip_source_t *src = zip_source_buffer(z, part[1].constData(), zip_uint64_t(part[1].size()), 0);
        QVERIFY(src && zip_file_add(z, part[0].constData(), src, ZIP_FL_OVERWRITE) >= 0);
    }
    QCOMPARE(zip_close(z), 0);
}

}  // namespace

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
        writeXlsx(file, bigSheet(prefix));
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
        writeXlsx(file, bigSheet({}));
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
                  "<worksheet><sheetData><row r=\"1\"><v>5</v><is><t>x</t></is><c r=\"B1\"><v>7</v></c>"
                  "<c r=\"ZZZZZZZZZZZZZZZZ1\"><v>8</v></c></row></sheetData></worksheet>");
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
        writeXlsx(file, bigSheet({}));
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
};

QTEST_GUILESS_MAIN(TestXlsxReader)
#include "tst_XlsxReader.moc"
