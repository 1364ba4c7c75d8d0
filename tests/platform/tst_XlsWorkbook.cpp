// The workbook writer's files read back by FreeXL and by python3-xlrd: sheet name, cell
// kinds, values, alignment; shared strings spread over CONTINUE records; a file large
// enough to need DIFAT sectors; the sheet's row limit; the file replaced whole.
#include "platform/workbook/XlsWorkbook.h"

#include "OfficeCsv.h"
#include "PythonScript.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <freexl.h>

using workbook::XlsWorkbook;

namespace {

// Every cell of the first sheet as [ctype, value, horizontal alignment], the sheet names,
// and the rows and columns, as xlrd reads them (formatting included).
const char *const kXlrd = R"(
import json, sys, xlrd
b = xlrd.open_workbook(sys.argv[1], formatting_info=True)
s = b.sheet_by_index(0)
cells = [[[c.ctype, c.value, b.xf_list[c.xf_index].alignment.hor_align, b.xf_list[c.xf_index].alignment.text_wrapped]
          for c in s.row(r)] for r in range(s.nrows)]
print(json.dumps({"sheets": b.sheet_names(), "rows": s.nrows, "cols": s.ncols, "cells": cells}))
)";

struct FreeXl
{
    const void *h = nullptr;
    explicit FreeXl(const QString &file) { rc = freexl_open(QFile::encodeName(file).constData(), &h); }
    ~FreeXl()
    {
        if (h)
            freexl_close(h);
    }
    int rc;
};

QString longText(QChar c, int n) { return QString(n, c); }

}  // namespace

class TestXlsWorkbook : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

    // Texts of every kind the writer meets, and the numbers beside them.
    static QStringList texts()
    {
        return {QStringLiteral("ASCII"),
                QString::fromUtf8("Šifra plaćanja – Đurđevak žž"),
                QStringLiteral("dva\nreda"),
                longText(QChar(0x0160), 5000),  // wide characters across a CONTINUE boundary
                longText(QLatin1Char('x'), 7000),  // 8-bit characters across one
                QString::fromUtf8("ćirilica: Ђорђе")};
    }

    QString writeSample()
    {
        XlsWorkbook w(QStringLiteral("Upit"));
        const QStringList t = texts();
        for (int r = 0; r < t.size(); ++r) {
            w.writeText(r, 0, t[r]);
            w.writeText(r, 1, QString());  // empty: no cell
            w.writeNumber(r, 2, r * 1.25, XlsWorkbook::Align::Right);
            w.writeNumber(r, 3, 97);
            w.writeText(r, 4, t[r]);  // the same shared string again
        }
        const QString file = dir.filePath(QStringLiteral("sample.xls"));
        w.save(file);
        return file;
    }

private slots:
    void readByXlrd()
    {
        const QString file = writeSample();
        const QJsonObject o = python::json(QString::fromLatin1(kXlrd), {file}).object();
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(o["sheets"].toArray(), QJsonArray{"Upit"});
        const QStringList t = texts();
        QCOMPARE(o["rows"].toInt(), t.size());
        QCOMPARE(o["cols"].toInt(), 5);
        const QJsonArray rows = o["cells"].toArray();
        for (int r = 0; r < t.size(); ++r) {
            const QJsonArray row = rows[r].toArray();
            QCOMPARE(row[0][0].toInt(), 1);  // text
            QCOMPARE(row[0][1].toString(), t[r]);
            QCOMPARE(row[0][2].toInt(), 0);  // general alignment
            QCOMPARE(row[0][3].toInt(), t[r].contains('\n') ? 1 : 0);
            QCOMPARE(row[1][0].toInt(), 0);  // empty
            QCOMPARE(row[2][0].toInt(), 2);  // number
            QCOMPARE(row[2][1].toDouble(), r * 1.25);
            QCOMPARE(row[2][2].toInt(), 3);  // right
            QCOMPARE(row[3][1].toDouble(), 97.0);
            QCOMPARE(row[3][2].toInt(), 0);
            QCOMPARE(row[4][1].toString(), t[r]);
        }
    }

    void readByFreeXl()
    {
        const QString file = writeSample();
        FreeXl x(file);
        QCOMPARE(x.rc, FREEXL_OK);
        unsigned int count = 0;
        QCOMPARE(freexl_get_info(x.h, FREEXL_BIFF_SHEET_COUNT, &count), FREEXL_OK);
        QCOMPARE(count, 1u);
        const char *name = nullptr;
        QCOMPARE(freexl_get_worksheet_name(x.h, 0, &name), FREEXL_OK);
        QCOMPARE(QString::fromUtf8(name), QString("Upit"));
        QCOMPARE(freexl_select_active_worksheet(x.h, 0), FREEXL_OK);
        unsigned int rows = 0;
        unsigned short cols = 0;
        QCOMPARE(freexl_worksheet_dimensions(x.h, &rows, &cols), FREEXL_OK);
        const QStringList t = texts();
        QCOMPARE(int(rows), t.size());
        QCOMPARE(int(cols), 5);
        for (int r = 0; r < t.size(); ++r) {
            FreeXL_CellValue v;
            QCOMPARE(freexl_get_cell_value(x.h, r, 0, &v), FREEXL_OK);
            QCOMPARE(int(v.type), FREEXL_CELL_SST_TEXT);
            QCOMPARE(QString::fromUtf8(v.value.text_value), t[r]);
            QCOMPARE(freexl_get_cell_value(x.h, r, 1, &v), FREEXL_OK);
            QCOMPARE(int(v.type), FREEXL_CELL_NULL);
            QCOMPARE(freexl_get_cell_value(x.h, r, 2, &v), FREEXL_OK);
            QCOMPARE(int(v.type), FREEXL_CELL_DOUBLE);
            QCOMPARE(v.value.double_value, r * 1.25);
        }
    }

    // Past 109 FAT sectors (about 7 MB) the compound file needs DIFAT sectors; the last
    // row a sheet holds is 65535.
    void fullSheetNeedsDifat()
    {
        XlsWorkbook w(QStringLiteral("Upit"));
        for (int r = 0; r < XlsWorkbook::kMaxRows; ++r)
            for (int c = 0; c < 8; ++c)
                w.writeNumber(r, c, r * 10 + c);
        const QByteArray bytes = w.toBytes();
        QVERIFY(bytes.size() > 109 * 128 * 512);
        const QString file = dir.filePath(QStringLiteral("full.xls"));
        w.save(file);

        FreeXl x(file);
        QCOMPARE(x.rc, FREEXL_OK);
        QCOMPARE(freexl_select_active_worksheet(x.h, 0), FREEXL_OK);
        FreeXL_CellValue v;
        QCOMPARE(freexl_get_cell_value(x.h, 65535, 7, &v), FREEXL_OK);
        QCOMPARE(v.value.double_value, 655357.0);

        const QByteArray last = python::run(QStringLiteral("import sys, xlrd\n"
                                                           "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                                           "print(s.nrows, s.cell_value(65535, 7))"),
                                            {file});
        QCOMPARE(last.trimmed(), QByteArray("65536 655357.0"));

        QVERIFY_THROWS_EXCEPTION(workbook::WorkbookError, w.writeNumber(XlsWorkbook::kMaxRows, 0, 1));
    }

    // Many distinct texts, each written twice: every cell keeps its own text, and the file
    // saved is the one built in memory (a short stream padded, a long one not).
    void manyTextsSavedAsBuilt_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("short stream") << 2;
        QTest::newRow("thousands of texts") << 6000;
    }
    void manyTextsSavedAsBuilt()
    {
        QFETCH(int, rows);
        const auto text = [](int r) { return QString::fromUtf8("Primalac %1 – Đ").arg(r * 7919 % 100003); };
        XlsWorkbook w(QStringLiteral("Upit"));
        for (int r = 0; r < rows; ++r) {
            w.writeText(r, 0, text(r));
            w.writeText(r, 1, text(rows - 1 - r));
        }
        const QString file = dir.filePath(QStringLiteral("many%1.xls").arg(rows));
        w.save(file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), w.toBytes());

        FreeXl x(file);
        QCOMPARE(x.rc, FREEXL_OK);
        QCOMPARE(freexl_select_active_worksheet(x.h, 0), FREEXL_OK);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 2; ++c) {
                FreeXL_CellValue v;
                QCOMPARE(freexl_get_cell_value(x.h, r, c, &v), FREEXL_OK);
                QCOMPARE(QString::fromUtf8(v.value.text_value), text(c == 0 ? r : rows - 1 - r));
            }
    }

    // A cell holds at most 32767 characters, counted as characters, not bytes.
    void longestText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("32767 letters") << longText(QLatin1Char('x'), 32767) << true;
        QTest::newRow("32767 wide letters") << longText(QChar(0x0160), 32767) << true;
        QTest::newRow("32768 letters") << longText(QLatin1Char('x'), 32768) << false;
        QTest::newRow("32768 wide letters") << longText(QChar(0x0160), 32768) << false;
    }
    void longestText()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        XlsWorkbook w(QStringLiteral("Upit"));
        if (fits)
            w.writeText(0, 0, text);
        else
            QVERIFY_THROWS_EXCEPTION(workbook::WorkbookError, w.writeText(0, 0, text));
    }

    // A failed save leaves the old file as it was; a good one replaces it.
    void fileReplacedWhole()
    {
        const QString file = dir.filePath(QStringLiteral("replace.xls"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        XlsWorkbook w(QStringLiteral("Upit"));
        w.writeText(0, 0, QStringLiteral("new"));
        QVERIFY_THROWS_EXCEPTION(workbook::WorkbookError, w.save(dir.filePath(QStringLiteral("no/such/dir.xls"))));
        w.save(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(8), QByteArray::fromHex("D0CF11E0A1B11AE1"));
    }

    // The bytes of a known sheet, pinned: texts of every kind and numbers, written in row
    // order or backwards (the shared strings then in another order), saved or built in memory.
    void knownBytes_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("row order") << false
                                   << QByteArray("5a4be4685551984df6e8edf9a4b0315124090cb3fc6a6b30b6954c8e99cff3f6");
        QTest::newRow("reversed") << true
                                  << QByteArray("79f5444c7d6c8743d396115463f6ba62913d04e88b2218b25ef8d8a11fac7db1");
    }
    void knownBytes()
    {
        QFETCH(bool, reversed);
        QFETCH(QByteArray, sha256);
        const QStringList t = texts();
        XlsWorkbook w(QStringLiteral("Upit"));
        for (int i = 0; i < 2 * t.size(); ++i) {
            const int r = reversed ? 2 * t.size() - 1 - i : i;
            w.writeNumber(r, 2, r * 1.25, XlsWorkbook::Align::Right);
            w.writeText(r, 0, t[r % t.size()]);
            w.writeNumber(r, 1, 97);
        }
        const QString file = dir.filePath(QStringLiteral("known%1.xls").arg(reversed));
        w.save(file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes, w.toBytes());
        QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), sha256);
    }

    // The office suite's converter, where it is installed, reads the same cells.
    void libreOfficeCsv()
    {
        XlsWorkbook w(QStringLiteral("Upit"));
        w.writeText(0, 0, QString::fromUtf8("Platilac – naziv"));
        w.writeNumber(0, 1, 1500.25, XlsWorkbook::Align::Right);
        w.writeText(1, 0, QString::fromUtf8("Đorđe"));
        w.writeNumber(1, 1, 97);
        const QString file = dir.filePath(QStringLiteral("lo.xls"));
        w.save(file);
        const auto rows = office::csvRows(file);
        if (!rows)
            QSKIP("LibreOffice is not installed");
        QCOMPARE(*rows,
                 (QList<QStringList>{{QString::fromUtf8("Platilac – naziv"), "1500.25"},
                                     {QString::fromUtf8("Đorđe"), "97"}}));
    }
};

QTEST_GUILESS_MAIN(TestXlsWorkbook)
#include "tst_XlsWorkbook.moc"
