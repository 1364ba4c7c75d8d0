// The spreadsheet imports from workbooks written by independent writers (python3-xlwt for
// .xls, python3-openpyxl for .xlsx), each with a second sheet that must not be read: rows,
// columns, conversions, stopping rules, one unit of work, and the round trip of the
// order list workbook.
#include "data/BazaExcel.h"
#include "data/BazaNaloga.h"
#include "exchange/IzvozExcel.h"
#include "exchange/UvozExcel.h"

#include "BiffBuilder.h"
#include "PythonScript.h"
#include "TestDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using workbook::CellValue;

namespace {

// argv: output file, a file of the rows as JSON (null = empty cell; {"d": "2025-01-15"},
// {"dt": "2025-01-15T13:45:00"} and {"t": "18:00:00"} a date, a date and time, a time, each
// in a format that shows it so). The second sheet holds other rows.
const char *const kPisi = R"(
import datetime, json, sys
path, rows = sys.argv[1], json.load(open(sys.argv[2], encoding='utf-8'))
other = [["DRUGI LIST", 1, 2]]
kinds = {"d": (datetime.date, "YYYY-MM-DD"), "dt": (datetime.datetime, "YYYY-MM-DD HH:MM:SS"),
         "t": (datetime.time, "HH:MM:SS")}
def value(v):
    if not isinstance(v, dict):
        return v, None
    (k, text), = v.items()
    return kinds[k][0].fromisoformat(text), kinds[k][1]
if path.endswith(".xlsx"):
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Prvi"
    for r, row in enumerate(rows, 1):
        for c, v in enumerate(row, 1):
            if v is not None:
                ws.cell(row=r, column=c, value=value(v)[0])
    ws2 = wb.create_sheet("Drugi")
    for r, row in enumerate(other, 1):
        for c, v in enumerate(row, 1):
            ws2.cell(row=r, column=c, value=v)
    wb.save(path)
else:
    import xlwt
    wb = xlwt.Workbook(encoding="utf-8")
    ws = wb.add_sheet("Prvi")
    for r, row in enumerate(rows):
        for c, v in enumerate(row):
            if v is not None:
                v, shown = value(v)
                if shown:
                    ws.write(r, c, v, xlwt.easyxf(num_format_str=shown))
                else:
                    ws.write(r, c, v)
    ws2 = wb.add_sheet("Drugi")
    for r, row in enumerate(other):
        for c, v in enumerate(row):
            ws2.write(r, c, v)
    wb.save(path)
)";

// Texts written inline (openpyxl's write-only mode).
const char *const kInline = R"(
import sys, openpyxl
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet("Prvi")
ws.append(["A & B <d.o.o.>", "Čačak \x22Ž\x22", "red 1\nred 2", "160-1", 11000])
ws.append(["  razmaci  ", None, None, None, 2.5])
wb.save(sys.argv[1])
)";

// argv: output file, "inline" or "shared". Clients; the third cell of row 2 holds 32768
// characters, inline or as a shared string. openpyxl cuts texts at 32767 characters and
// writes them inline, so the sheet is changed after it has been written. (No double quote
// in the script: moc reads it as a plain string literal.)
const char *const kDugacak = R"(
import sys, zipfile, openpyxl
path, how = sys.argv[1], sys.argv[2]
wb = openpyxl.Workbook()
ws = wb.active
ws.append(['Prvi', 'Niš', 'Ulica 1', '1', 18000])
ws.append(['Drugi', 'Niš', 'DUGACAK', '2', 18000])
wb.save(path)
with zipfile.ZipFile(path) as z:
    parts = {n: z.read(n) for n in z.namelist()}
text = ('ž' * 32768).encode()
cell = b'<c r=\x22C2\x22 t=\x22inlineStr\x22><is><t>DUGACAK</t></is></c>'
sheet = parts['xl/worksheets/sheet1.xml']
assert cell in sheet
if how == 'inline':
    sheet = sheet.replace(b'DUGACAK', text)
else:
    sheet = sheet.replace(cell, b'<c r=\x22C2\x22 t=\x22s\x22><v>0</v></c>')
    parts['xl/sharedStrings.xml'] = b'<sst><si><t>' + text + b'</t></si></sst>'
    parts['xl/_rels/workbook.xml.rels'] = parts['xl/_rels/workbook.xml.rels'].replace(
        b'</Relationships>',
        b'<Relationship Id=\x22rIdS\x22 Target=\x22sharedStrings.xml\x22 '
        b'Type=\x22http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\x22/>'
        b'</Relationships>')
parts['xl/worksheets/sheet1.xml'] = sheet
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    for n, b in parts.items():
        z.writestr(n, b)
)";

const QLocale kSrpski(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);

QString fixture(const TestProgramDir &dir, const QString &ext, const QJsonArray &rows)
{
    const QString file = dir.file(QStringLiteral("ulaz.") + ext);
    // In a file: thousands of rows are longer than an argument may be.
    QFile json(dir.file(QStringLiteral("redovi.json")));
    if (!json.open(QIODevice::WriteOnly) || json.write(QJsonDocument(rows).toJson(QJsonDocument::Compact)) < 0)
        qFatal("cannot write %s", qPrintable(json.fileName()));
    json.close();
    python::run(QString::fromLatin1(kPisi), {file, json.fileName()});
    return file;
}

QJsonArray row(std::initializer_list<QJsonValue> cells) { return QJsonArray(cells); }

// An order row of the workbook's 19 columns.
QJsonArray orderRow(const QString &naziv, const QJsonValue &sifra = 221, const QJsonValue &iznos = 1500.5)
{
    return row({naziv, "Ulica 1", "Beograd", "Svrha", "za mart", QJsonValue::Null, "Primalac", "Adresa 2", "Niš", sifra,
                "RSD", iznos, "160-1-01", 97, "12-34", "205-2-02", QJsonValue::Null, "99", "Beograd"});
}

// The order list workbook of the transfer orders in preparation issued in 2026.
void izveziListu(BazaExcel &baza, const QString &file)
{
    FilterNalogaVrednosti f;
    f.idVrste = 1;
    f.idStatusa = 1;
    f.od = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    f.doDatuma = QDateTime(QDate(2026, 12, 31), QTime(0, 0));
    ExportExcel(baza.NaloziFiltera(f), QStringLiteral("Upit"), file);
}

QString scalar(const TestProgramDir &dir, const char *sql) { return testdb::scalar(dir.database(), sql); }

}  // namespace

class TestUvozExcel : public QObject
{
    Q_OBJECT
private:
    void formats()
    {
        QTest::addColumn<QString>("ext");
        QTest::newRow("xls") << "xls";
        QTest::newRow("xlsx (openpyxl)") << "xlsx";
    }

private slots:
    void conversions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("asText");
        QTest::addColumn<QVariant>("asInt");  // invalid: a conversion error
        QTest::addColumn<QVariant>("asDouble");
        const int E = int(CellValue::Kind::Empty), N = int(CellValue::Kind::Number), T = int(CellValue::Kind::Text);
        QTest::newRow("empty") << E << 0.0 << ""
                               << "" << QVariant(0) << QVariant(0.0);
        QTest::newRow("11000") << N << 11000.0 << ""
                               << "11000" << QVariant(11000) << QVariant(11000.0);
        QTest::newRow("text 11000") << T << 0.0 << "11000"
                                    << "11000" << QVariant(11000) << QVariant(11000.0);
        QTest::newRow("2.5 to even") << N << 2.5 << ""
                                     << "2,5" << QVariant(2) << QVariant(2.5);
        QTest::newRow("3.5 to even") << N << 3.5 << ""
                                     << "3,5" << QVariant(4) << QVariant(3.5);
        QTest::newRow("-2.5") << N << -2.5 << ""
                              << "-2,5" << QVariant(-2) << QVariant(-2.5);
        QTest::newRow("1e15") << N << 1e15 << ""
                              << "1E15" << QVariant() << QVariant(1e15);
        QTest::newRow("place name") << T << 0.0 << "Beograd"
                                    << "Beograd" << QVariant() << QVariant();
        QTest::newRow("text 1500,50") << T << 0.0 << "1500,50"
                                      << "1500,50" << QVariant() << QVariant(1500.5);
        QTest::newRow("text 1500.50") << T << 0.0 << "1500.50"
                                      << "1500.50" << QVariant() << QVariant(1500.5);
    }
    void conversions()
    {
        QFETCH(int, kind);
        QFETCH(double, number);
        QFETCH(QString, text);
        QFETCH(QString, asText);
        QFETCH(QVariant, asInt);
        QFETCH(QVariant, asDouble);
        CellValue c;
        c.kind = CellValue::Kind(kind);
        c.number = number;
        c.text = text;
        QCOMPARE(CelijaKaoTekst(c, kSrpski), asText);
        if (asInt.isValid())
            QCOMPARE(CelijaKaoCeoBroj(c, 7, 5), asInt.toInt());
        else
            QVERIFY_THROWS_EXCEPTION(UvozGreska, CelijaKaoCeoBroj(c, 7, 5));
        if (asDouble.isValid())
            QCOMPARE(CelijaKaoBroj(c, kSrpski, 7, 12), asDouble.toDouble());
        else
            QVERIFY_THROWS_EXCEPTION(UvozGreska, CelijaKaoBroj(c, kSrpski, 7, 12));
    }

    void clients_data() { formats(); }
    void clients()
    {
        QFETCH(QString, ext);
        TestProgramDir dir;
        const QString file =
            fixture(dir, ext,
                    {row({"Prvi", "Beograd", "Ulica 1", "160-1-01", 11000}),
                     row({"Drugi", "Niš", "Ulica 2", QJsonValue::Null, "18000"}),
                     row({"Treći", QJsonValue::Null, QJsonValue::Null, 1234, QJsonValue::Null}),
                     row({QJsonValue::Null, "prazan naziv: kraj"}), row({"Posle kraja", "X", "Y", "Z", 1})});
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        UveziKomitenteIzFajla(file, baza, kSrpski);
        QCOMPARE(scalar(dir,
                        "select group_concat(naziv || '|' || mesto || '|' || adresa || '|' || br_rn || '|' || "
                        "replace(lista_rn, char(13,10), '/') || '|' || id_rn || '|' || ptt, ';') from komitenti"),
                 QString("Prvi|Beograd|Ulica 1|160-1-01|160-1-01/|0|11000;Drugi|Niš|Ulica 2||/|0|18000;"
                         "Treći|||1234|1234/|0|0"));
    }

    // A sheet whose first row is empty imports no client.
    void emptyFirstRow_data() { formats(); }
    void emptyFirstRow()
    {
        QFETCH(QString, ext);
        TestProgramDir dir;
        const QString file = fixture(dir, ext, {row({QJsonValue::Null}), row({"Drugi red", "Niš"})});
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        UveziKomitenteIzFajla(file, baza, kSrpski);
        QCOMPARE(scalar(dir, "select count(*) from komitenti"), QString("0"));
        // Orders: row 1 is the caption row and is never read; an empty row 2 ends the import.
        const QString nalozi = fixture(dir, ext, {row({QJsonValue::Null}), row({QJsonValue::Null}), orderRow("Treći")});
        UveziNalogeIzFajla(nalozi, 0, baza, kSrpski);
        QCOMPARE(scalar(dir, "select count(*) from nalozi"), QString("0"));
    }

    void orders_data() { formats(); }
    void orders()
    {
        QFETCH(QString, ext);
        TestProgramDir dir;
        QJsonArray prazno = orderRow("Bez šifre i iznosa", QJsonValue::Null, QJsonValue::Null);
        prazno[1] = QJsonValue::Null;  // no address and place: empty lines
        prazno[2] = QJsonValue::Null;
        const QString file = fixture(
            dir, ext,
            {row({"CAPTION ROW"}), orderRow("Prvi"), prazno, row({QJsonValue::Null, "kraj"}), orderRow("Posle kraja")});
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        UveziNalogeIzFajla(file, 2, baza, kSrpski);  // kind position 2: kind 3

        QCOMPARE(scalar(dir, "select count(*) from nalozi"), QString("2"));
        QCOMPARE(scalar(dir,
                        "select group_concat(distinct id_vrste || ',' || id_statusa || ',' || obrisan || ',' || "
                        "hitno || ',' || id_sablona || ',' || ifnull(datum, 'NULL') || ',' || "
                        "ifnull(d_valute, 'NULL')) from nalozi"),
                 QString("3,1,0,0,0,NULL,NULL"));
        QCOMPARE(scalar(dir, "select platilac || opis || primalac from nalozi where id = 1"),
                 QString("Prvi\r\nUlica 1\r\nBeograd\r\nSvrha\r\nza mart\r\n\r\nPrimalac\r\nAdresa 2\r\nNiš\r\n"));
        QCOMPARE(scalar(dir,
                        "select sif_pl || '|' || valuta || '|' || iznos || '|' || rn_pl || '|' || mod_1 || '|' || "
                        "poz_1 || '|' || rn_pr || '|' || quote(mod_2) || '|' || poz_2 || '|' || mesto "
                        "from nalozi where id = 1"),
                 QString("221|RSD|1500.5|160-1-01|97|12-34|205-2-02|''|99|Beograd"));
        QCOMPARE(scalar(dir, "select platilac || '|' || sif_pl || '|' || iznos from nalozi where id = 2"),
                 QString("Bez šifre i iznosa\r\n\r\n\r\n|0|0.0"));
    }

    // A date or time reads as a spreadsheet program hands it over, whichever of the two
    // formats holds the sheet: in a text column the locale's short date, with the time where
    // the cell has one; in a number column its day number and the time's fraction.
    void datesAsTheSpreadsheetGivesThem_data() { formats(); }
    void datesAsTheSpreadsheetGivesThem()
    {
        QFETCH(QString, ext);
        TestProgramDir dir;
        QJsonArray r = orderRow("Prvi", QJsonObject{{"d", "2025-01-15"}}, QJsonObject{{"dt", "2025-01-15T12:00:00"}});
        r[3] = QJsonObject{{"d", "2025-01-15"}};
        r[4] = QJsonObject{{"dt", "2025-01-15T13:45:30"}};
        r[5] = QJsonObject{{"t", "18:00:00"}};
        r[18] = QJsonObject{{"dt", "2025-03-01T00:00:00"}};
        const QString file = fixture(dir, ext, {row({"NASLOVI"}), r});
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        try {
            UveziNalogeIzFajla(file, 0, baza, kSrpski);
        } catch (const UvozGreska &e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(scalar(dir, "select opis || '|' || mesto || '|' || sif_pl || '|' || iznos from nalozi"),
                 QString("15.1.25.\r\n15.1.25. 13:45:30\r\n18:00:00\r\n|1.3.25.|45672|45672.5"));
        const QList<UvezeniNalog> procitani = CitajNaloge(file, QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(procitani.value(0).opis, QString("1/15/25\r\n1/15/25 1:45:30 PM\r\n6:00:00 PM\r\n"));
    }

    // A cell that does not convert ends the import with nothing written, rows before it
    // included (also the thousands of orders inserted while the rest was being read); the
    // message names the row and the column.
    void badCellRolledBack_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("klijenti");
        QTest::addColumn<int>("ispravnih");  // good order rows before the bad one
        QTest::addColumn<QString>("poruka");
        for (const char *ext : {"xls", "xlsx"}) {
            QTest::addRow("%s postal code", ext)
                << ext << true << 0
                << "Red 3, kolona 5: \"Beograd\" nije ceo broj. Uvoz je prekinut i nijedan red nije upisan.";
            QTest::addRow("%s amount", ext)
                << ext << false << 1
                << "Red 3, kolona 12: \"hiljadu\" nije broj. Uvoz je prekinut i nijedan red nije upisan.";
            QTest::addRow("%s amount after 3000 orders", ext)
                << ext << false << 3000
                << "Red 3002, kolona 12: \"hiljadu\" nije broj. Uvoz je prekinut i nijedan red nije upisan.";
        }
    }
    void badCellRolledBack()
    {
        QFETCH(QString, ext);
        QFETCH(bool, klijenti);
        QFETCH(int, ispravnih);
        QFETCH(QString, poruka);
        TestProgramDir dir;
        QJsonArray nalozi{row({"NASLOVI"})};
        for (int i = 0; i < ispravnih; ++i)
            nalozi.append(orderRow(QStringLiteral("Nalog %1").arg(i)));
        nalozi.append(orderRow("Poslednji", 221, "hiljadu"));
        const QString file = klijenti
            ? fixture(dir, ext,
                      {row({"Prvi", "Niš", "Ulica", "1", 18000}), row({"Drugi", "Niš", "Ulica", "2", 18000}),
                       row({"Treći", "Niš", "Ulica", "3", "Beograd"})})
            : fixture(dir, ext, nalozi);
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        try {
            if (klijenti)
                UveziKomitenteIzFajla(file, baza, kSrpski);
            else
                UveziNalogeIzFajla(file, 0, baza, kSrpski);
            QFAIL("no error");
        } catch (const UvozGreska &e) {
            QCOMPARE(e.message(), poruka);
        }
        c.Transakcije.commitRetaining();  // the next command's commit finds nothing pending
        QCOMPARE(scalar(dir, "select count(*) from komitenti"), QString("0"));
        QCOMPARE(scalar(dir, "select count(*) from nalozi"), QString("0"));
    }

    // A text longer than a workbook's cell holds ends the import the same way, from an .xlsx
    // inline or shared, and from an .xls.
    void longTextRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("xlsx inline") << "inline";
        QTest::newRow("xlsx shared") << "shared";
        QTest::newRow("xls") << "xls";
    }
    void longTextRefused()
    {
        QFETCH(QString, how);
        TestProgramDir dir;
        QString file = dir.file(QStringLiteral("dugacak.xlsx"));
        if (how == "xls") {  // xlwt refuses such a text: the workbook is made here
            file = dir.file(QStringLiteral("dugacak.xls"));
            const QByteArray strings = biff::continued(
                0x00FC, biff::u32(3) + biff::u32(3) + biff::text("Prvi", false) + biff::text("Drugi", false),
                biff::continuedText(32768, 'z'));
            dir.writeFile(QStringLiteral("dugacak.xls"),
                          biff::xlsFile(biff::workbookStream(
                              strings, biff::labelSst(0, 0, 0) + biff::labelSst(1, 0, 1) + biff::labelSst(1, 2, 2))));
        } else {
            python::run(QString::fromUtf8(kDugacak), {file, how});
        }
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        try {
            UveziKomitenteIzFajla(file, baza, kSrpski);
            QFAIL("no error");
        } catch (const UvozGreska &e) {
            QCOMPARE(e.message(),
                     QString::fromUtf8("Red 2, kolona 3: tekst je duži od 32767 znakova. Uvoz je "
                                       "prekinut i nijedan red nije upisan."));
        }
        c.Transakcije.commitRetaining();
        QCOMPARE(scalar(dir, "select count(*) from komitenti"), QString("0"));
    }

    // A database failure part-way leaves nothing pending either.
    void databaseFailureRolledBack()
    {
        TestProgramDir dir;
        testdb::exec(dir.database(),
                     "create trigger stop before insert on komitenti when new.naziv = 'Treći' "
                     "begin select raise(abort, 'odbijen'); end");
        QList<UvezeniKomitent> k(3);
        k[0].naziv = "Prvi";
        k[1].naziv = "Drugi";
        k[2].naziv = "Treći";
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        QVERIFY_THROWS_EXCEPTION(DbError, baza.UveziKomitente(k));
        c.Transakcije.commitRetaining();
        QCOMPARE(scalar(dir, "select count(*) from komitenti"), QString("0"));
    }

    // A database failure while the rest of the file is still being read: the failure is
    // the one shown, the reading stops, and nothing is written.
    void databaseFailureWhileReading_data() { formats(); }
    void databaseFailureWhileReading()
    {
        QFETCH(QString, ext);
        TestProgramDir dir;
        QJsonArray nalozi{row({"NASLOVI"})};
        for (int i = 0; i < 5000; ++i)
            nalozi.append(orderRow(QStringLiteral("Nalog %1").arg(i)));
        const QString file = fixture(dir, ext, nalozi);
        testdb::exec(dir.database(),
                     "create trigger stop before insert on nalozi when new.platilac like 'Nalog 1000%' "
                     "begin select raise(abort, 'odbijen'); end");
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        try {
            UveziNalogeIzFajla(file, 0, baza, kSrpski);
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("odbijen")), e.what());
        }
        c.Transakcije.commitRetaining();
        QCOMPARE(scalar(dir, "select count(*) from nalozi"), QString("0"));
    }

    // Many rows arrive whole and in the sheet's order.
    void manyOrdersInOrder_data() { formats(); }
    void manyOrdersInOrder()
    {
        QFETCH(QString, ext);
        TestProgramDir dir;
        QJsonArray nalozi{row({"NASLOVI"})};
        for (int i = 0; i < 2049; ++i)
            nalozi.append(orderRow(QStringLiteral("Nalog %1").arg(i), i));
        const QString file = fixture(dir, ext, nalozi);
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        UveziNalogeIzFajla(file, 0, baza, kSrpski);
        QCOMPARE(scalar(dir, "select count(*) from nalozi"), QString("2049"));
        QCOMPARE(scalar(dir,
                        "select count(*) from nalozi where platilac <> 'Nalog ' || sif_pl || "
                        "char(13,10) || 'Ulica 1' || char(13,10) || 'Beograd' || char(13,10) "
                        "or id <> sif_pl + 1"),
                 QString("0"));
    }

    // The order list workbook read back gives the same orders (an empty payment code and
    // model come back as 0, as the workbook holds them), which print and export alike.
    void roundTrip()
    {
        TestProgramDir dir;
        Nalog a = testdb::primerNaloga();
        a.platilac = "Đorđe Petrović\r\nKneza Miloša 5\r\n11000 Beograd\r\n";
        a.opis = "Plaćanje po računu\r\nza mart\r\nfaktura 7\r\n";
        a.iznos = 1234567.89;
        a.mod1 = 97;
        a.poz1 = "12-34";
        Nalog b = testdb::primerNaloga();  // a deposit order
        b.idVrste = 1;
        b.sifPl.reset();
        b.rnPr = QByteArray();
        b.mod2.reset();
        b.poz2 = QByteArray();
        b.iznos = 0.1;
        const QList<Nalog> izvorni{a, b};
        for (const Nalog &n : izvorni)
            testdb::dodajNalog(dir.database(), n);

        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        const QString file = dir.file(QStringLiteral("lista.xls"));
        izveziListu(baza, file);
        UveziNalogeIzFajla(file, 0, baza, kSrpski);

        BazaNaloga nalozi(c.Upit, c.Transakcije);
        const QList<Nalog> uvezeni = nalozi.NaloziZaStampu({3, 4});
        QCOMPARE(uvezeni.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const Nalog &o = izvorni[i], &u = uvezeni[i];
            QCOMPARE(u.idVrste, 1);
            QCOMPARE(u.idStatusa, 1);
            QCOMPARE(u.platilac, o.platilac);
            QCOMPARE(u.opis, o.opis);
            QCOMPARE(u.primalac, o.primalac);
            QCOMPARE(u.sifPl.value_or(0), o.sifPl.value_or(0));
            QCOMPARE(u.valuta, o.valuta);
            QCOMPARE(u.iznos, o.iznos);
            QCOMPARE(u.rnPl, o.rnPl);
            QCOMPARE(u.mod1.value_or(0), o.mod1.value_or(0));
            QCOMPARE(u.poz1, o.poz1);
            QCOMPARE(u.rnPr, o.rnPr);
            QCOMPARE(u.mod2.value_or(0), o.mod2.value_or(0));
            QCOMPARE(u.poz2, o.poz2);
            QCOMPARE(u.mesto, o.mesto);
            QVERIFY(!u.datum.isValid());
        }
    }

    // Formula cells of an .xls import as the results the file keeps (a spreadsheet
    // program's file): the payment code, the amount and a reference built by formulas.
    void formulaResults()
    {
        TestProgramDir dir;
        const QStringList texts{"NASLOVI", "Platilac", "RSD", "160-1-01", "205-2-02", "Beograd"};
        QByteArray strings = biff::u32(6) + biff::u32(6);
        for (const QString &t : texts)
            strings += biff::text(t, false);
        QByteArray cells = biff::labelSst(0, 0, 0) + biff::labelSst(1, 0, 1) + biff::formulaNumber(1, 9, 221)
            + biff::labelSst(1, 10, 2) + biff::formulaNumber(1, 11, 1500.25) + biff::labelSst(1, 12, 3)
            + biff::number(1, 13, 97) + biff::formulaOther(1, 14, 0) + biff::record(0x0207, biff::text("12-34", false))
            + biff::labelSst(1, 15, 4) + biff::labelSst(1, 18, 5);
        dir.writeFile(QStringLiteral("formule.xls"),
                      biff::xlsFile(biff::workbookStream(biff::record(0x00FC, strings), cells)));
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        UveziNalogeIzFajla(dir.file(QStringLiteral("formule.xls")), 0, baza, kSrpski);
        QCOMPARE(scalar(dir,
                        "select sif_pl || '|' || iznos || '|' || mod_1 || '|' || poz_1 || '|' || rn_pr || '|' || "
                        "mesto from nalozi"),
                 QString("221|1500.25|97|12-34|205-2-02|Beograd"));
    }

    // Every text column is stored as the UTF-8 bytes of the text the row reads as: Cyrillic, a
    // character beyond the basic plane, surrogates without their pair (as '?'), numbers in
    // text columns in their general form, and empty cells.
    void storedTextsAsRead()
    {
        TestProgramDir dir;
        const QChar visoki(0xD83D), niski(0xDE00);
        const QStringList texts{"NASLOVI",
                                QString::fromUtf8("Ђорђе Шић"),
                                QString(visoki) + "x",
                                QString("a") + niski,
                                QString(visoki) + niski,
                                QString(visoki) + visoki,
                                QString(QChar(0xFFFF)) + QString::fromUtf8("€"),
                                "RSD",
                                QString::fromUtf8("Niš")};
        QByteArray strings = biff::u32(quint32(texts.size())) + biff::u32(quint32(texts.size()));
        for (const QString &t : texts)
            strings += biff::text(t, true);
        const QByteArray cells = biff::labelSst(0, 0, 0) + biff::labelSst(1, 0, 1) + biff::labelSst(1, 1, 2)
            + biff::labelSst(1, 2, 3) + biff::labelSst(1, 3, 4) + biff::labelSst(1, 4, 5) + biff::labelSst(1, 6, 6)
            + biff::number(1, 7, 42) + biff::number(1, 8, -7.25) + biff::number(1, 9, 221) + biff::labelSst(1, 10, 7)
            + biff::number(1, 11, 1500.5) + biff::number(1, 12, 1e15) + biff::number(1, 13, 97)
            + biff::number(1, 14, -3) + biff::labelSst(1, 15, 5) + biff::number(1, 16, 0.1) + biff::labelSst(1, 18, 8);
        const QString file = dir.file(QStringLiteral("tekstovi.xls"));
        dir.writeFile(QStringLiteral("tekstovi.xls"),
                      biff::xlsFile(biff::workbookStream(biff::record(0x00FC, strings), cells)));
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        UveziNalogeIzFajla(file, 0, baza, kSrpski);

        const QList<UvezeniNalog> procitani = CitajNaloge(file, kSrpski);
        QCOMPARE(procitani.size(), 1);
        const UvezeniNalog &n = procitani[0];
        QCOMPARE(n.opis, QString(QString(visoki) + niski + "\r\n" + visoki + visoki + "\r\n\r\n"));
        QCOMPARE(n.mod2, QString("0,1"));
        const std::pair<const char *, QString> kolone[] = {
            {"platilac", n.platilac}, {"opis", n.opis},  {"primalac", n.primalac}, {"valuta", n.valuta},
            {"rn_pl", n.rnPl},        {"mod_1", n.mod1}, {"poz_1", n.poz1},        {"rn_pr", n.rnPr},
            {"mod_2", n.mod2},        {"poz_2", n.poz2}, {"mesto", n.mesto}};
        // hex() gives a number stored by a column's integer affinity as its text; NULL gives "null".
        for (const auto &[kolona, tekst] : kolone)
            QCOMPARE(
                scalar(dir,
                       qPrintable(QStringLiteral("select iif(%1 is null, 'null', hex(%1)) from nalozi").arg(kolona))),
                QString(tekst.toUtf8().toHex().toUpper()));
        QCOMPARE(scalar(dir, "select sif_pl || '|' || iznos from nalozi"), QString("221|1500.5"));
    }

    // The order list workbook with long Latin and Cyrillic lines reads back whole, as does a
    // line of characters of three bytes (the most room a character takes in a row's texts)
    // beside short texts.
    void longLinesRoundTrip()
    {
        TestProgramDir dir;
        Nalog n = testdb::primerNaloga();
        const QByteArray latinica(9000, 'a'), cirilica = QString(8000, QChar(0x0436)).toUtf8();
        n.opis = latinica + "\r\n" + cirilica + "\r\nkraj\r\n";
        n.primalac = cirilica + "\r\nAdresa\r\n" + latinica + "\r\n";
        testdb::dodajNalog(dir.database(), n);
        Nalog evri = testdb::primerNaloga();
        evri.platilac = QString(3000, QChar(0x20AC)).toUtf8() + "\r\nAdresa\r\nMesto\r\n";
        testdb::dodajNalog(dir.database(), evri);
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        const QString file = dir.file(QStringLiteral("dugi.xls"));
        izveziListu(baza, file);
        UveziNalogeIzFajla(file, 0, baza, kSrpski);
        BazaNaloga nalozi(c.Upit, c.Transakcije);
        const Nalog u = nalozi.NaloziZaStampu({3}).value(0);
        QVERIFY(u.opis == n.opis);
        QVERIFY(u.primalac == n.primalac);
        QVERIFY(nalozi.NaloziZaStampu({4}).value(0).platilac == evri.platilac);
    }

    // A model cell read as empty text is stored as '' and reads as no model, as the
    // printing and the e-banking export expect.
    void emptyModelReadsAsNone()
    {
        TestProgramDir dir;
        QJsonArray r = orderRow("Prvi");
        r[13] = QJsonValue::Null;
        const QString file = fixture(dir, "xlsx", {row({"NASLOVI"}), r});
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        UveziNalogeIzFajla(file, 0, baza, kSrpski);
        QCOMPARE(scalar(dir, "select quote(mod_1) from nalozi"), QString("''"));
        BazaNaloga nalozi(c.Upit, c.Transakcije);
        const Nalog n = nalozi.NaloziZaStampu({1}).value(0);
        QVERIFY(!n.mod1.has_value());
        QCOMPARE(BrojIliPrazno(n.mod1), QByteArray());
        QCOMPARE(n.mod2, std::optional<qint64>());  // '' too
    }

    // Texts written inline (openpyxl's write-only mode) with markup characters, entities,
    // a line feed and a formula's cached value.
    void inlineTexts()
    {
        TestProgramDir dir;
        const QString file = dir.file(QStringLiteral("inline.xlsx"));
        python::run(QString::fromUtf8(kInline), {file});
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        UveziKomitenteIzFajla(file, baza, kSrpski);
        QCOMPARE(scalar(dir,
                        "select group_concat(naziv || '|' || mesto || '|' || adresa || '|' || ptt, ';') "
                        "from komitenti"),
                 QString("A & B <d.o.o.>|Čačak \"Ž\"|red 1\nred 2|11000;  razmaci  |||2"));
    }

    void notAWorkbook()
    {
        TestProgramDir dir;
        dir.writeFile(QStringLiteral("tekst.xls"), "obican tekst");
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        QVERIFY_THROWS_EXCEPTION(workbook::WorkbookError,
                                 UveziNalogeIzFajla(dir.file(QStringLiteral("tekst.xls")), 0, baza, kSrpski));
    }
};

QTEST_GUILESS_MAIN(TestUvozExcel)
#include "tst_UvozExcel.moc"
