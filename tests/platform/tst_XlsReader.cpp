// The .xls reader: cells as FreeXL read them (python3-xlwt workbooks), formula results,
// shared strings continued over CONTINUE records with their runs, texts up to 32767
// characters and no longer, the compound file's mini stream and a stream with a free sector
// among its own, and damaged files.
#include "platform/workbook/DateCells.h"
#include "platform/workbook/SheetReader.h"
#include "platform/workbook/XlsWorkbook.h"

#include "BiffBuilder.h"
#include "PythonScript.h"

#include <QTemporaryDir>
#include <QtTest>

using workbook::CellValue;

namespace {

using Rows = std::vector<std::vector<CellValue>>;

Rows readRows(const QString &file, bool older = false, int maxRows = 100, int maxColumns = 40)
{
    Rows rows;
    const auto keep = [&](int row, const std::vector<CellValue> &cells) {
        if (size_t(row) != rows.size() + 1)
            throw std::logic_error("rows out of order");
        rows.push_back(cells);
        return true;
    };
    if (older)
        workbook::readOlderXlsFirstSheet(file, maxRows, maxColumns, keep);
    else
        workbook::readXlsFirstSheet(file, maxRows, maxColumns, keep);
    return rows;
}

QString describe(const CellValue &c)
{
    switch (c.kind) {
    case CellValue::Kind::Empty: return QStringLiteral("-");
    case CellValue::Kind::Number:
        return (c.date ? QStringLiteral("date ") : QString()) + QString::number(c.number, 'g', 17);
    case CellValue::Kind::Text: return QLatin1Char('"') + c.text + QLatin1Char('"');
    }
    return {};
}

QStringList describe(const Rows &rows)
{
    QStringList out;
    for (const auto &row : rows) {
        QStringList cells;
        for (const CellValue &c : row)
            cells << describe(c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Numbers in many number formats (built-in and custom, dates and times among them),
// booleans, whole and fractional numbers (RK records), texts. argv: file, 1904 or 1900.
const char *const kFormats = R"(
import sys, xlwt
fmts = ["General", "0.00", "M/D/YY", "D-MMM-YY", "D-MMM", "MMM-YY", "h:mm AM/PM", "h:mm:ss", "M/D/YY h:mm",
        "mm:ss", "[h]:mm:ss", "mm:ss.0", "dd.mm.yyyy", "d.m.yy h:mm", "yyyy-mm-dd hh:mm:ss", "hh:mm", "mmm",
        "dd", "yyyy", "0%", "#,##0.00", "@", '"d"0', "[Red]0.00", "d/m", "h:mm;d", "d y h m s", "y m h",
        "dd/mm/yyyy;@", "0.00E+00"]
vals = [45000.0, 45000.75, 0.25, 1.5, -3.5, 0.0, 59.0, 60.0, 61.0, 366.0, 0.1, 0.5 + 0.5 / 86400,
        45000 + 86399.6 / 86400, 1.25, 0.01, 36524.5]
wb = xlwt.Workbook(encoding="utf-8")
wb.dates_1904 = sys.argv[2] == "1904"
ws = wb.add_sheet("Prvi")
for c, f in enumerate(fmts):
    style = xlwt.easyxf(num_format_str=f)
    ws.write(0, c, f)
    for r, v in enumerate(vals, 1):
        ws.write(r, c, v, style)
r = len(vals) + 1
ws.write(r, 0, True); ws.write(r, 1, False); ws.write(r, 2, ""); ws.write(r, 3, " ")
ws.write(r, 4, u"Đorđe Čačak – ћирилица"); ws.write(r, 6, xlwt.Formula("1+2"))
for c, v in enumerate([12345678, -12345678, 2 ** 29, -2 ** 29 - 1, 1e15, 0.1]):
    ws.write(r + 1, c, v)
wb.add_sheet("Drugi").write(0, 0, "drugi list")
wb.save(sys.argv[1])
)";

// Long texts in the first column, one a row. argv: file, then the texts.
const char *const kLongTexts = R"(
import sys, xlwt
wb = xlwt.Workbook(encoding="utf-8")
ws = wb.add_sheet("Prvi")
for r, t in enumerate(sys.argv[2:]):
    ws.write(r, 0, t)
    ws.write(r, 1, r)
wb.save(sys.argv[1])
)";

// An SST of the given raw records (SST data first, then each CONTINUE's data).
QByteArray sst(quint32 count, const QList<QByteArray> &parts)
{
    QByteArray out = biff::record(0x00FC, biff::u32(count) + biff::u32(count) + parts.value(0));
    for (qsizetype i = 1; i < parts.size(); ++i)
        out += biff::record(0x003C, parts[i]);
    return out;
}

QByteArray cells(int rows)
{
    QByteArray c;
    for (int r = 0; r < rows; ++r)
        c += biff::labelSst(r, 0, quint32(r));
    return c;
}

}  // namespace

class TestXlsReader : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

    QString save(const QString &name, const QByteArray &bytes)
    {
        const QString file = dir.filePath(name);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }

private slots:
    // Every cell converts as FreeXL reads it: numbers, booleans, texts; a formula xlwt writes
    // keeps no result and reads as empty. Dates and times in both date systems: FreeXL gives
    // only what the format shows (the day, the time or both) and takes a format for a date
    // only when it has an m ("dd", "yyyy" alone it reads as numbers); a number below 1 is a
    // time of day and one below 0 no date, where FreeXL shows the date system's first day.
    void sameAsFreeXl_data()
    {
        QTest::addColumn<QString>("system");
        QTest::newRow("1900") << "1900";
        QTest::newRow("1904") << "1904";
    }
    void sameAsFreeXl()
    {
        QFETCH(QString, system);
        const QString file = dir.filePath(QStringLiteral("formats-%1.xls").arg(system));
        python::run(QString::fromUtf8(kFormats), {file, system});
        const Rows own = readRows(file), freexl = readRows(file, true);
        QCOMPARE(own.size(), freexl.size());
        const qint64 firstDay = system == "1904" ? 1462 : 0;
        int dates = 0;
        for (size_t r = 0; r < own.size(); ++r) {
            QCOMPARE(own[r].size(), freexl[r].size());
            for (size_t c = 0; c < own[r].size(); ++c) {
                const CellValue &a = own[r][c], &b = freexl[r][c];
                const QString format = own[0][c].text;
                const QByteArray where =
                    QStringLiteral("row %1, %2: %3, FreeXL %4").arg(r).arg(format, describe(a), describe(b)).toUtf8();
                if (!a.date && b.date) {
                    QVERIFY2(a.number < 0, where);  // no date: FreeXL shows the first day
                } else if (!a.date) {
                    QCOMPARE(describe(a), describe(b));
                } else if (!b.date) {  // FreeXL's text for day 60 is no date either
                    QVERIFY2(QStringList({"dd", "yyyy", "mmm"}).contains(format) || b.text.startsWith("1900-02-29"),
                             where);
                } else {
                    // The same moment, its day alone or its time alone (to the second).
                    ++dates;
                    const double second = 1.0 / 86400, day = std::floor(a.number);
                    QVERIFY2(std::abs(a.number - b.number) <= second || b.number == day
                                 || (b.number < 1 && std::abs(std::remainder(a.number - b.number, 1.0)) <= second)
                                 || (day == 0 && std::floor(b.number) == firstDay + 1),
                             where);
                }
            }
        }
        QVERIFY(dates > 200);
        QVERIFY(describe(own).contains(QString::fromUtf8("1|0|-|\" \"|\"Đorđe Čačak – ћирилица\"")));
        QVERIFY(own[1][2].date);
        QCOMPARE(workbook::dateText(own[1][2].number, QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)),
                 system == "1900" ? QString("15.3.23.") : QString("16.3.27."));
    }

    // A formula cell reads as the result the file keeps.
    void formulaResults_data()
    {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QString>("cell");
        QTest::newRow("number") << biff::formulaNumber(0, 0, 1500.25) << "1500.25";
        QTest::newRow("date") << biff::formulaNumber(0, 0, 45000, 16) << "date 45000";
        QTest::newRow("text") << biff::formulaOther(0, 0, 0) + biff::record(0x0207, biff::text("12-34", false))
                              << "\"12-34\"";
        // The text goes on in a CONTINUE record, there in two-byte characters.
        QTest::newRow("text continued") << biff::formulaOther(0, 0, 0)
                + biff::record(0x0207, biff::u16(6) + char(0) + "abc")
                + biff::record(0x003C, char(1) + biff::u16(0x0107) + biff::u16(0x0161) + biff::u16(0x0436))
                                        << QString::fromUtf8("\"abcćšж\"");
        QTest::newRow("true") << biff::formulaOther(0, 0, 1, 1) << "1";
        QTest::newRow("false") << biff::formulaOther(0, 0, 1, 0) << "0";
        QTest::newRow("error") << biff::formulaOther(0, 0, 2, 0x07) << "\"#DIV/0!\"";
        QTest::newRow("empty text") << biff::formulaOther(0, 0, 3) << "-";
        QTest::newRow("error value cell")
            << biff::record(0x0205, biff::u16(0) + biff::u16(0) + biff::u16(15) + char(0x2A) + char(1)) << "\"#N/A\"";
    }
    void formulaResults()
    {
        QFETCH(QByteArray, records);
        QFETCH(QString, cell);
        // A text cell after the formula shows that the reading goes on past it.
        const QString file = save(QStringLiteral("formula.xls"),
                                  biff::xlsFile(biff::workbookStream(sst(1, {biff::text("posle", false)}),
                                                                     records + biff::labelSst(0, 1, 0))));
        const QStringList rows = describe(readRows(file));
        QCOMPARE(rows.value(0), cell + "|\"posle\"");
    }

    // Shared strings cut by CONTINUE records: the characters go on after an option byte
    // that may switch between one and two bytes a character; formatting runs and phonetic
    // data are skipped wherever they are cut.
    void sharedStringsContinued()
    {
        const QString cyr = QString::fromUtf8("ђжш");
        QByteArray rich = biff::text(QStringLiteral("bogat"), false, 0x08);
        rich.insert(3, biff::u16(2));  // two formatting runs after the characters
        QByteArray phonetic = biff::text(cyr, true, 0x04);
        phonetic.insert(3, biff::u32(10));  // ten bytes of phonetic data
        const QList<QByteArray> parts{
            biff::u16(22) + char(0) + "one byte",
            char(1) + biff::text(QStringLiteral(", then two ") + cyr, true).mid(3) + rich + QByteArray(5, 'r'),
            QByteArray(3, 'r') + phonetic + QByteArray(4, 'p'),
            QByteArray(6, 'p') + biff::u16(19) + char(1) + biff::u16('t') + biff::u16('w'),
            char(0) + QByteArray("o bytes, then one"),
        };
        const QString file =
            save(QStringLiteral("sst.xls"), biff::xlsFile(biff::workbookStream(sst(4, parts), cells(4))));
        QCOMPARE(describe(readRows(file)),
                 QStringList({"\"one byte, then two " + cyr + "\"", "\"bogat\"", "\"" + cyr + "\"",
                              "\"two bytes, then one\"", ""}));
    }

    // Texts up to the 32767 characters a cell holds, written by xlwt and by the program's
    // own writer, read whole.
    void longTexts()
    {
        const QStringList texts{QString(16000, QLatin1Char('x')), QString(16000, QChar(0x0436)),
                                QString(32767, QLatin1Char('a')), QString(32767, QChar(0x0161)),
                                QString(9000, QLatin1Char('l')) + QChar(0x0107)};
        const QString xlwt = dir.filePath(QStringLiteral("long-xlwt.xls"));
        python::run(QString::fromLatin1(kLongTexts), QStringList{xlwt} + texts);
        workbook::XlsWorkbook w(QStringLiteral("Upit"));
        for (int r = 0; r < texts.size(); ++r) {
            w.writeText(r, 0, texts[r]);
            w.writeNumber(r, 1, r);
        }
        const QString own = dir.filePath(QStringLiteral("long-own.xls"));
        w.save(own);
        for (const QString &file : {xlwt, own}) {
            const Rows rows = readRows(file);
            QCOMPARE(rows.size(), size_t(texts.size() + 1));
            for (int r = 0; r < texts.size(); ++r) {
                QCOMPARE(rows[r].size(), size_t(2));
                QVERIFY2(rows[r][0].text == texts[r], qPrintable(QStringLiteral("%1 row %2").arg(file).arg(r)));
                QCOMPARE(rows[r][1].number, double(r));
            }
        }
    }

    // A cell's text is at most 32767 characters, as in an .xlsx: a longer one in a row read is
    // refused naming its row and column, whichever the column and however the text is held;
    // a shared text that long which no cell uses does no harm.
    void textLength_data()
    {
        QTest::addColumn<QByteArray>("strings");  // SST data, then each CONTINUE's
        QTest::addColumn<QByteArray>("cells");
        QTest::addColumn<int>("row");  // the refused cell's; 0: read, the longest text `column` long
        QTest::addColumn<int>("column");
        const auto sstOf = [](int length) {
            const QList<QByteArray> parts = biff::continuedText(length);
            return sst(2, QList<QByteArray>{biff::text("kratak", false) + parts[0]} + parts.mid(1));
        };
        const QByteArray first = biff::labelSst(0, 0, 0);
        QTest::newRow("shared, the most") << sstOf(32767) << first + biff::labelSst(1, 2, 1) << 0 << 32767;
        QTest::newRow("shared, one more") << sstOf(32768) << first + biff::labelSst(1, 2, 1) << 2 << 3;
        QTest::newRow("shared, one more, used by no cell") << sstOf(32768) << first + biff::labelSst(1, 2, 0) << 0 << 6;
        QTest::newRow("shared, one more, column not read")
            << sstOf(32768) << first + biff::labelSst(3, 30, 1) << 4 << 31;
        QTest::newRow("shared, one more, row not read") << sstOf(32768) << first + biff::labelSst(200, 0, 1) << 0 << 6;
        const QByteArray label = biff::u16(4) + biff::u16(1) + biff::u16(15);
        QTest::newRow("label, the most") << sstOf(1)
                                         << first + biff::continued(0x0204, label, biff::continuedText(32767)) << 0
                                         << 32767;
        QTest::newRow("label, one more") << sstOf(1)
                                         << first + biff::continued(0x0204, label, biff::continuedText(32768)) << 5
                                         << 2;
        QTest::newRow("formula text, one more")
            << sstOf(1) << first + biff::formulaOther(6, 0, 0) + biff::continued(0x0207, {}, biff::continuedText(40000))
            << 7 << 1;
    }
    void textLength()
    {
        QFETCH(QByteArray, strings);
        QFETCH(QByteArray, cells);
        QFETCH(int, row);
        QFETCH(int, column);
        const QString file = save(QStringLiteral("dugacak.xls"), biff::xlsFile(biff::workbookStream(strings, cells)));
        try {
            const Rows rows = readRows(file, false, 100, 3);
            QCOMPARE(row, 0);
            QCOMPARE(rows.at(0).at(0).text, QStringLiteral("kratak"));
            qsizetype longest = 0;
            for (const auto &r : rows)
                for (const CellValue &c : r)
                    longest = std::max(longest, c.text.size());
            QCOMPARE(longest, column);
        } catch (const workbook::CellTooLong &e) {
            QCOMPARE(e.row, row);
            QCOMPARE(e.column, column);
            QVERIFY(e.message().contains(QStringLiteral("32767")));
        }
    }

    // Rows come out the same whether the sheet gives its cells row by row or not: rows 1 to
    // the last one with a cell, empty ones between, one empty row below when the limit is
    // not reached; a handler that says stop gets no further row.
    void rowsInAnyOrder_data()
    {
        QTest::addColumn<QByteArray>("cells");
        QTest::addColumn<int>("maxRows");
        QTest::addColumn<int>("maxColumns");
        QTest::addColumn<QStringList>("rows");
        const QByteArray a = biff::labelSst(0, 0, 0), a3 = biff::number(0, 2, 1), b = biff::number(2, 1, 5),
                         c = biff::labelSst(4, 0, 1);
        const QStringList all{"\"a\"|-|1", "", "-|5", "", "\"b\"", ""};
        QTest::newRow("in order") << a + a3 + b + c << 100 << 40 << all;
        QTest::newRow("out of order") << b + a3 + c + a << 100 << 40 << all;
        QTest::newRow("in order, 3 rows") << a + a3 + b + c << 3 << 40 << all.mid(0, 3);
        QTest::newRow("out of order, 3 rows") << c + b + a + a3 << 3 << 40 << all.mid(0, 3);
        QTest::newRow("in order, 5 rows") << a + a3 + b + c << 5 << 40 << all.mid(0, 5);
        QTest::newRow("in order, 2 columns")
            << a + a3 + b + c << 100 << 2 << QStringList{"\"a\"", "", "-|5", "", "\"b\"", ""};
        QTest::newRow("first cell in row 3") << b + c << 100 << 40 << QStringList{"", "", "-|5", "", "\"b\"", ""};
        QTest::newRow("no cell") << QByteArray() << 100 << 40 << QStringList{""};
    }
    void rowsInAnyOrder()
    {
        QFETCH(QByteArray, cells);
        QFETCH(int, maxRows);
        QFETCH(int, maxColumns);
        QFETCH(QStringList, rows);
        const QString file =
            save(QStringLiteral("redosled.xls"),
                 biff::xlsFile(biff::workbookStream(sst(2, {biff::text("a", false) + biff::text("b", false)}), cells)));
        QCOMPARE(describe(readRows(file, false, maxRows, maxColumns)), rows);

        // Stopped after the third row: nothing more comes, a row's later cells neither.
        const QByteArray more = biff::number(2, 0, 7) + biff::number(3, 0, 8);
        const QString stopped = save(QStringLiteral("stop.xls"),
                                     biff::xlsFile(biff::workbookStream(
                                         sst(2, {biff::text("a", false) + biff::text("b", false)}), cells + more)));
        int calls = 0;
        workbook::readXlsFirstSheet(stopped, maxRows, maxColumns, [&](int row, const std::vector<CellValue> &) {
            ++calls;
            return row < 3;
        });
        QCOMPARE(calls, std::min(3, maxRows));
    }

    // A workbook stream shorter than 4096 bytes may live in the mini stream.
    void miniStream()
    {
        const QByteArray stream =
            biff::workbookStream(sst(1, {biff::text("mali", false)}), biff::labelSst(0, 0, 0) + biff::number(1, 2, 7));
        QVERIFY(stream.size() < 4096);
        const QString file = save(QStringLiteral("mini.xls"), biff::xlsFileWithMiniStream(stream));
        QCOMPARE(describe(readRows(file)), QStringList({"\"mali\"", "-|-|7", ""}));
    }

    // A stream whose sectors come in rising order with a free one among them (files saved
    // again by spreadsheet programs are laid out so) reads as the same stream in one run.
    void streamWithAGap_data()
    {
        QTest::addColumn<int>("before");  // the stream's sectors before the gap
        QTest::newRow("after the first sector") << 1;
        QTest::newRow("in the middle") << 12;
        QTest::newRow("before the last sector") << -1;
    }
    void streamWithAGap()
    {
        QFETCH(int, before);
        constexpr int kRows = 300;
        QByteArray strings;
        QByteArray cells;
        for (int r = 0; r < kRows; ++r) {
            strings += biff::text(QStringLiteral("tekst %1").arg(r), false);
            cells += biff::labelSst(r, 0, quint32(r)) + biff::number(r, 1, r + 0.5);
        }
        const QByteArray stream = biff::workbookStream(sst(kRows, {strings}), cells);
        const int sectors = int((stream.size() + 511) / 512);
        QVERIFY(sectors > 20);
        if (before < 0)
            before += sectors;
        const Rows run = readRows(save(QStringLiteral("run.xls"), biff::xlsFile(stream)), false, 1000, 3);
        QCOMPARE(run.size(), size_t(kRows + 1));
        QCOMPARE(run[kRows - 1][0].text, QStringLiteral("tekst %1").arg(kRows - 1));
        try {
            const Rows gap =
                readRows(save(QStringLiteral("gap.xls"), biff::xlsFileWithGap(stream, before)), false, 1000, 3);
            QCOMPARE(describe(gap), describe(run));
        } catch (const workbook::WorkbookError &e) {
            QFAIL(qPrintable(e.message()));
        }
    }

    // Damaged files end in the import's message with the reason, whatever is wrong.
    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QByteArray stream = biff::workbookStream(sst(1, {biff::text("tekst", false)}), cells(1));
        const QByteArray good = biff::xlsFile(stream);
        const qsizetype dirAt = 512 + 4096;  // the writer's directory follows the 4096-byte stream
        const qsizetype fatAt = dirAt + 512;
        const auto patched = [](QByteArray b, qsizetype at, const QByteArray &with) {
            return b.replace(at, with.size(), with);
        };
        QTest::newRow("cut header") << good.left(100) << "zaglavlje je prekratko";
        QTest::newRow("cut file") << good.left(2000) << "FAT sektor izvan fajla";
        QTest::newRow("chain loop") << patched(good, fatAt + 4 * 3, biff::u32(2)) << "lanac sektora se vrti u krug";
        QTest::newRow("sector beyond file")
            << patched(good, dirAt + 128 + 116, biff::u32(0x00FFFFF0)) << "sektor izvan fajla";
        QTest::newRow("stream longer than chain")
            << patched(good, dirAt + 128 + 120, biff::u32(0x00FFFFF0)) << "tok je duži od svog lanca";
        QTest::newRow("FAT sector count") << patched(good, 0x2C, biff::u32(0x7FFFFFFF)) << "previše FAT sektora";
        const QByteArray renamed = patched(good, dirAt + 128, QByteArray("X\0", 2));
        QTest::newRow("no workbook stream") << renamed << "nema radne sveske";
        QTest::newRow("sibling loop") << patched(renamed, dirAt + 128 + 68, biff::u32(1)) << "neispravan spisak tokova";
        QTest::newRow("shared string index")
            << biff::xlsFile(biff::workbookStream(sst(1, {biff::text("tekst", false)}), biff::labelSst(4, 0, 9)))
            << "neispravan broj teksta u redu 5";
        QTest::newRow("record beyond stream")
            << biff::xlsFile(biff::workbookStream({}, cells(0) + biff::u16(0x0203) + biff::u16(5000)))
            << "zapis izlazi iz toka";
        QTest::newRow("text longer than its record")
            << biff::xlsFile(biff::workbookStream(sst(1, {biff::u16(50) + char(0) + "kratko"}), cells(1)))
            << "tekst je duži od zapisa";
        QByteArray wildSheet = stream;
        wildSheet.replace(wildSheet.indexOf("Prvi") - 8, 4, biff::u32(0x7FFFFFF0));
        QTest::newRow("sheet position") << biff::xlsFile(wildSheet) << "prvi list nije pronađen";
    }
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        const QString file = save(QStringLiteral("ostecen.xls"), bytes);
        try {
            readRows(file);
            QFAIL("read without an error");
        } catch (const workbook::WorkbookError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Fajl \"ostecen.xls\" nije moguće pročitati kao Excel fajl (oštećen fajl: %1).")
                         .arg(why));
        }
    }
};

QTEST_GUILESS_MAIN(TestXlsReader)
#include "tst_XlsReader.moc"
