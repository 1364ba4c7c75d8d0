// The order list workbook: the orders of the list's filter read through the data layer,
// written as the sheet "Upit" and read back by python3-xlrd (captions, cell kinds, values,
// alignment) and FreeXL; the save dialog of the command.
#include "app/KomandeIzvoza.h"
#include "data/BazaExcel.h"
#include "exchange/IzvozExcel.h"
#include "exchange/IzvozGreska.h"

#include "OfficeCsv.h"
#include "PythonScript.h"
#include "ScriptedPrompts.h"
#include "TestDatabase.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <freexl.h>

namespace {

// [ctype, value, horizontal alignment] of every cell (xlrd: 0 empty, 1 text, 2 number; 3 = right).
const char *const kXlrd = R"(
import json, sys, xlrd
b = xlrd.open_workbook(sys.argv[1], formatting_info=True)
s = b.sheet_by_index(0)
print(json.dumps({"sheets": b.sheet_names(), "cols": s.ncols,
                  "cells": [[[c.ctype, c.value, b.xf_list[c.xf_index].alignment.hor_align] for c in s.row(r)]
                            for r in range(s.nrows)]}))
)";

// These are the codes kXlrd prints: the cell kinds text, number and empty, and 3 for right
// alignment.
const int kText = 1, kNumber = 2, kEmpty = 0, kRight = 3;

// A filter of kind idVrste and status 1 whose date range ends at a fixed moment. bezDatuma is
// false, so orders with an issue date are the ones chosen.
FilterNalogaVrednosti filter(int idVrste = 1)
{
    FilterNalogaVrednosti f;
    f.idVrste = idVrste;
    f.idStatusa = 1;
    f.bezDatuma = false;
    f.od = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    f.doDatuma = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
    return f;
}

// Adds an order to the database while the save dialog is open.
class PromptsDodajuNalog : public ScriptedPrompts
{
public:
    // The database path given here is where each call to the save dialog adds an order.
    explicit PromptsDodajuNalog(const QString &baza) : m_baza(baza) {}
    // Each save dialog first adds one order to the database and then answers as ScriptedPrompts
    // does. The file can then show whether rows were read before or after the dialog.
    QString saveFileName(const FileDialogRequest &request) override
    {
        testdb::dodajNalog(m_baza, testdb::primerNaloga());
        return ScriptedPrompts::saveFileName(request);
    }

private:
    QString m_baza;
};

}  // namespace

class TestIzvozExcel : public QObject
{
    Q_OBJECT
private:
    // Writes the filter's orders with ExportExcel as sheet "Upit" into lista.xls inside dir. It
    // returns the JSON object that kXlrd prints for that file.
    QJsonObject export_(const TestProgramDir &dir, const FilterNalogaVrednosti &f)
    {
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        const QString file = dir.file(QStringLiteral("lista.xls"));
        ExportExcel(baza.NaloziFiltera(f), QStringLiteral("Upit"), file);
        return python::json(QString::fromLatin1(kXlrd), {file}).object();
    }

private slots:
    void captionsKindsValuesAlignment()
    {
        TestProgramDir dir;
        Nalog n = testdb::primerNaloga();
        n.platilac = QByteArray("Đorđe Petrović\r\nKneza Miloša 5\r\n11000 Beograd\r\n");
        n.opis = QByteArray("Plaćanje po računu\r\nza mart\r\n\r\n");
        n.iznos = 1234567.89;
        n.mod1 = 97;
        n.poz1 = "12-34";
        const int a = testdb::dodajNalog(dir.database(), n);
        Nalog bezSifre = testdb::primerNaloga();
        // An order without a payment code and without a debit model, to show how missing numbers
        // are written.
        bezSifre.sifPl.reset();
        bezSifre.mod1.reset();
        testdb::dodajNalog(dir.database(), bezSifre);
        Nalog drugaVrsta = testdb::primerNaloga();
        drugaVrsta.idVrste = 2;
        testdb::dodajNalog(dir.database(), drugaVrsta);  // not in the filter
        Q_UNUSED(a);

        const QJsonObject o = export_(dir, filter());
        // If reading the file back already failed a check, the JSON below holds nothing to
        // compare.
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(o["sheets"].toArray(), QJsonArray{"Upit"});
        // There are 19 columns and 3 rows: the captions plus the two orders of kind 1; the order
        // of kind 2 is left out.
        QCOMPARE(o["cols"].toInt(), 19);
        const QJsonArray rows = o["cells"].toArray();
        QCOMPARE(rows.size(), 3);

        const QStringList naslovi{"Platilac – naziv",
                                  "Platilac-adresa",
                                  "Platilac-mesto",
                                  "Svrha – I red",
                                  "Svrha – II red",
                                  "Svrha – III red",
                                  "Primalac – naziv",
                                  "Primalac – adresa",
                                  "Primalac – mesto",
                                  "Šifra plaćanja",
                                  "Valuta",
                                  "Iznos",
                                  "Račun 1",
                                  "Model",
                                  "Poziv na broj",
                                  "Račun 2",
                                  "Model",
                                  "Poziv na broj",
                                  "Mesto prijema naloga"};
        QCOMPARE(naslovi[0].at(9), QChar(0x2013));  // the en dash
        const QJsonArray zaglavlje = rows[0].toArray();
        for (int k = 0; k < 19; ++k) {
            // Each caption is a text cell with alignment 0.
            QCOMPARE(zaglavlje[k][0].toInt(), kText);
            QCOMPARE(zaglavlje[k][1].toString(), naslovi[k]);
            QCOMPARE(zaglavlje[k][2].toInt(), 0);
        }

        // [kind, value] of row 1, column by column.
        const QList<QPair<int, QVariant>> ocekivano{{kText, QString("Đorđe Petrović")},
                                                    {kText, QString("Kneza Miloša 5")},
                                                    {kText, QString("11000 Beograd")},
                                                    {kText, QString("Plaćanje po računu")},
                                                    {kText, QString("za mart")},
                                                    {kEmpty, QString()},
                                                    {kText, QString("Primalac")},
                                                    {kText, QString("Ulica 1")},
                                                    {kText, QString("11000 Beograd")},
                                                    {kNumber, 221.0},
                                                    {kText, QString("RSD")},
                                                    {kNumber, 1234567.89},
                                                    {kText, QString("160-0000000000002-02")},
                                                    {kNumber, 97.0},
                                                    {kText, QString("12-34")},
                                                    {kText, QString("160-0000000000001-01")},
                                                    {kNumber, 97.0},
                                                    {kText, QString("97-1")},
                                                    {kText, QString("Beograd")}};
        const QJsonArray red = rows[1].toArray();
        for (int k = 0; k < 19; ++k) {
            QCOMPARE(red[k][0].toInt(), ocekivano[k].first);
            if (ocekivano[k].first == kNumber)
                QCOMPARE(red[k][1].toDouble(), ocekivano[k].second.toDouble());
            else
                QCOMPARE(red[k][1].toString(), ocekivano[k].second.toString());
            // Only column 9, the payment code, and column 11, the amount, are right-aligned.
            QCOMPARE(red[k][2].toInt(), (k == 9 || k == 11) ? kRight : 0);
        }
        // No payment code and no debit model: the number 0.
        const QJsonArray drugi = rows[2].toArray();
        // A missing payment code and a missing debit model are written as the number 0, not as
        // empty cells.
        QCOMPARE(drugi[9][0].toInt(), kNumber);
        QCOMPARE(drugi[9][1].toDouble(), 0.0);
        QCOMPARE(drugi[13][0].toInt(), kNumber);
        QCOMPARE(drugi[13][1].toDouble(), 0.0);
    }

    // A deposit order has no credit account, model or reference.
    void depositOrder()
    {
        TestProgramDir dir;
        Nalog n = testdb::primerNaloga();
        // A deposit order: kind 2 with no credit account, model or reference.
        n.idVrste = 2;
        n.rnPr = QByteArray();
        n.mod2.reset();
        n.poz2 = QByteArray();
        testdb::dodajNalog(dir.database(), n);
        const QJsonArray red = export_(dir, filter(2))["cells"].toArray()[1].toArray();
        QVERIFY(!QTest::currentTestFailed());
        // The empty credit account and reference are empty cells, but the model column still holds
        // the number 0.
        QCOMPARE(red[15][0].toInt(), kEmpty);
        QCOMPARE(red[16][0].toInt(), kNumber);
        QCOMPARE(red[16][1].toDouble(), 0.0);
        QCOMPARE(red[17][0].toInt(), kEmpty);
    }

    // Limit 0: the caption row alone; BezDatuma: only orders without an issue date.
    void filterDecides_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("bezDatuma");
        QTest::addColumn<QStringList>("platioci");
        // Limit 0 gives the captions only, limit 1 the first match, and -1 no limit. Drugi has no
        // date, so it is chosen only when bezDatuma is set, and then it alone is chosen.
        QTest::newRow("limit 0") << 0 << false << QStringList();
        QTest::newRow("limit 1") << 1 << false << QStringList{"Prvi"};
        QTest::newRow("all") << -1 << false << QStringList{"Prvi", "Treci"};
        QTest::newRow("without date") << -1 << true << QStringList{"Drugi"};
    }
    void filterDecides()
    {
        QFETCH(int, limit);
        QFETCH(bool, bezDatuma);
        QFETCH(QStringList, platioci);
        TestProgramDir dir;
        for (const char *ime : {"Prvi", "Drugi", "Treci"}) {
            Nalog n = testdb::primerNaloga();
            // Three line ends put the name alone in column 0 and leave address and place empty.
            n.platilac = QByteArray(ime) + "\r\n\r\n\r\n";
            if (qstrcmp(ime, "Drugi") == 0)
                n.datum = QDate();
            testdb::dodajNalog(dir.database(), n);
        }
        FilterNalogaVrednosti f = filter();
        f.limit = limit;
        f.bezDatuma = bezDatuma;
        const QJsonObject o = export_(dir, f);
        QVERIFY(!QTest::currentTestFailed());
        const QJsonArray rows = o["cells"].toArray();
        // One caption row plus one row per expected payer. The caption row keeps all 19 columns
        // even when there are no orders.
        QCOMPARE(rows.size(), platioci.size() + 1);
        QCOMPARE(rows[0].toArray().size(), 19);
        for (int i = 0; i < platioci.size(); ++i)
            QCOMPARE(rows[i + 1].toArray()[0].toArray()[1].toString(), platioci[i]);
    }

    // FreeXL reads the same file: texts as shared strings, numbers as doubles.
    void readByFreeXl()
    {
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        const QString file = dir.file(QStringLiteral("lista.xls"));
        ExportExcel(baza.NaloziFiltera(filter()), QStringLiteral("Upit"), file);
        const void *h = nullptr;
        // FreeXL reads the file through a handle; worksheet, row and column numbers count from 0.
        QCOMPARE(freexl_open(QFile::encodeName(file).constData(), &h), FREEXL_OK);
        const char *name = nullptr;
        freexl_get_worksheet_name(h, 0, &name);
        QCOMPARE(QString::fromUtf8(name), QString("Upit"));
        freexl_select_active_worksheet(h, 0);
        FreeXL_CellValue v;
        // Row 0, column 9 holds the caption "Šifra plaćanja".
        freexl_get_cell_value(h, 0, 9, &v);
        QCOMPARE(int(v.type), FREEXL_CELL_SST_TEXT);
        QCOMPARE(QString::fromUtf8(v.value.text_value), QString("Šifra plaćanja"));
        // Row 1, column 11 holds the amount of the sample order, 100.
        freexl_get_cell_value(h, 1, 11, &v);
        QCOMPARE(int(v.type), FREEXL_CELL_DOUBLE);
        QCOMPARE(v.value.double_value, 100.0);
        freexl_get_cell_value(h, 1, 14, &v);  // the empty debit reference
        QCOMPARE(int(v.type), FREEXL_CELL_NULL);
        freexl_close(h);
    }

    // The office suite reads the list as written: captions, texts, numbers and empty cells.
    void officeSuiteReadsTheList()
    {
        TestProgramDir dir;
        Nalog n = testdb::primerNaloga();
        n.platilac = QByteArray("Đorđe Petrović\r\nKneza Miloša 5\r\n11000 Beograd\r\n");
        n.opis = QByteArray("Plaćanje, \"hitno\"\r\nza mart\r\n\r\n");
        n.iznos = 1234567.89;
        n.mod1.reset();
        testdb::dodajNalog(dir.database(), n);
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        const QString file = dir.file(QStringLiteral("lista.xls"));
        // RadnaSveskaListe builds the workbook and snimi writes it. An empty result from csvRows
        // means LibreOffice is missing, so the test is skipped.
        RadnaSveskaListe(baza, filter()).snimi(file);
        const auto rows = office::csvRows(file);
        if (!rows)
            QSKIP("LibreOffice is not installed");
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(0), NasloviKolonaExcel());
        // The comma and quotes inside the description survive the CSV round trip, the amount keeps
        // its decimals, and the reset mod1 reads as 0.
        QCOMPARE(rows->at(1),
                 (QStringList{QString::fromUtf8("Đorđe Petrović"), QString::fromUtf8("Kneza Miloša 5"), "11000 Beograd",
                              QString::fromUtf8("Plaćanje, \"hitno\""), "za mart", "", "Primalac", "Ulica 1",
                              "11000 Beograd", "221", "RSD", "1234567.89", "160-0000000000002-02", "0", "",
                              "160-0000000000001-01", "97", "97-1", "Beograd"}));
    }

    void saveDialogAndCancel()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        // No file is queued, so the dialog is cancelled and nothing is written.
        IzvozListeUExcel(baza, filter());  // cancelled
        QCOMPARE(prompts.asked.size(), 1);
        const FileDialogRequest r = prompts.asked[0].request;
        QCOMPARE(prompts.asked[0].kind, QString("save"));
        QCOMPARE(r.title, QString("Sačuvaj u"));
        QCOMPARE(r.filter, QString("Excel file (.xls) (*.xls)"));
        QCOMPARE(r.defaultSuffix, QString());
        QCOMPARE(r.proposedName, QString());
        // No overwrite question is asked, and no name or suffix is proposed.
        QVERIFY(!r.overwritePrompt);
        QVERIFY(QDir(dir.path()).entryList({"*.xls"}).isEmpty());

        // An existing file is replaced without a question.
        dir.writeFile(QStringLiteral("stari.xls"), "old");
        prompts.files.enqueue(dir.file(QStringLiteral("stari.xls")));
        IzvozListeUExcel(baza, filter());
        // The file now begins with the eight bytes checked here, not with the three bytes "old".
        QVERIFY(dir.readFile(QStringLiteral("stari.xls")).startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")));
        // The query session is left inactive after the command.
        QVERIFY(!c.Upit.active());
    }

    // The command reads the orders on one thread and builds the sheet on another: a list
    // many times longer than what the two hand over at once gives the file built from the
    // list of its orders, byte for byte.
    void commandMatchesRowByRow()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        // Copies the sample order 20000 times with a different payer, amount, model and reference
        // each time. The model is null on every third copy. This gives far more rows than one
        // batch handed between the threads.
        testdb::exec(dir.database(),
                     "with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000) "
                     "insert into nalozi (id_vrste, platilac, primalac, opis, iznos, mod_1, poz_1, datum, id_statusa, "
                     "obrisan) select id_vrste, 'Platilac ' || i || char(13, 10), primalac, opis, i * 1.25, "
                     "case when i % 3 = 0 then null else i % 100 end, 'Šifra ' || (i % 977), datum, 1, 0 "
                     "from nalozi, n");
        SesijaBaze c(dir.database());
        const QString direktno = dir.file(QStringLiteral("direktno.xls"));
        // The reference file is written straight from the same rows on the calling thread.
        ExportExcel(c.bazaExcel.NaloziFiltera(filter()), QStringLiteral("Upit"), direktno);
        const QString fajl = dir.file(QStringLiteral("lista.xls"));
        prompts.files.enqueue(fajl);
        IzvozListeUExcel(c.bazaExcel, filter());
        const QByteArray ocekivano = dir.readFile(QStringLiteral("direktno.xls"));
        // Over a megabyte, so the byte compare spans many batches.
        QVERIFY(ocekivano.size() > 1000000);
        QCOMPARE(dir.readFile(QStringLiteral("lista.xls")), ocekivano);
    }

    // The file holds the list as it was when the command ran (an order another program adds
    // while the dialog is open is not in it, as the rows are read before the dialog); a list
    // the sheet refuses is refused before the dialog.
    void listAsTheCommandFoundIt_data()
    {
        QTest::addColumn<QString>("izmena");  // of the one order before the command
        QTest::addColumn<QString>("greska");  // part of the error shown before the dialog
        QTest::addColumn<int>("naloga");  // orders in the file
        // Builds an SQL text of n 'x' characters: hex(zeroblob(3)) is "000000", and replacing each
        // "00" gives "xxx".
        const QString dugo = QStringLiteral("replace(hex(zeroblob(%1)), '00', 'x')");
        QTest::newRow("ordinary list") << QString() << QString() << 1;
        // Two lines of 20000 characters each fit in their cells, so one order is written.
        QTest::newRow("long text of lines that fit")
            << QStringLiteral("update nalozi set platilac = %1 || char(13, 10) || %1 || char(13, 10)")
                   .arg(dugo.arg(20000))
            << QString() << 1;
        // A description line of 32768 characters is one more than 32767, so the command refuses
        // with a message naming 32767 and writes no file.
        QTest::newRow("line longer than a cell")
            << QStringLiteral("update nalozi set opis = %1").arg(dugo.arg(32768)) << QStringLiteral("32767") << 0;
        // A model stored as the text "x9" is refused, with the value quoted in the message.
        QTest::newRow("model that is no number")
            << QStringLiteral("update nalozi set mod_1 = 'x9'") << QStringLiteral("\"x9\"") << 0;
    }
    void listAsTheCommandFoundIt()
    {
        QFETCH(QString, izmena);
        QFETCH(QString, greska);
        QFETCH(int, naloga);
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        if (!izmena.isEmpty())
            testdb::exec(dir.database(), izmena);
        // Each dialog call adds an order, so a file holding only naloga orders shows the rows were
        // read before the dialog.
        PromptsDodajuNalog prompts(dir.database());
        const QString fajl = dir.file(QStringLiteral("lista.xls"));
        prompts.files.enqueue(fajl);
        SesijaBaze c(dir.database());
        try {
            IzvozListeUExcel(c.bazaExcel, filter());
            QVERIFY2(greska.isEmpty(), "no error");
        } catch (const std::exception &e) {
            // On refusal, the message must contain the expected part, no dialog may have been
            // asked, and no file may exist.
            QVERIFY2(!greska.isEmpty() && QString::fromUtf8(e.what()).contains(greska), e.what());
            QVERIFY(prompts.asked.isEmpty());
            QVERIFY(!QFile::exists(fajl));
            return;
        }
        QCOMPARE(prompts.asked.size(), 1);
        const QJsonArray redovi = python::json(QString::fromLatin1(kXlrd), {fajl}).object()["cells"].toArray();
        // The caption row plus naloga orders; the order added while the dialog was open is not
        // there.
        QCOMPARE(redovi.size(), naloga + 1);
    }

    // The check before the dialog and the sheet go by the same rules, row by row: what the
    // sheet refuses, the check has found. It may find more (a text of more bytes than a cell
    // holds characters, a number column holding a text), which only makes the command wait
    // for the sheet before the dialog.
    void checkCoversTheSheet_data()
    {
        QTest::addColumn<QString>("izmena");  // of the one order: "update nalozi set " + this
        QTest::addColumn<bool>("sporno");  // what the check says
        QTest::addColumn<bool>("odbija");  // whether the sheet refuses the order
        // %1 is the column, and %2 is how many times the letter %3 is repeated.
        const QString dugo = QStringLiteral("%1 = replace(hex(zeroblob(%2)), '00', '%3')");
        QTest::newRow("ordinary order") << QString() << false << false;
        for (const char *k : {"platilac", "opis", "primalac", "valuta", "rn_pl", "poz_1", "rn_pr", "poz_2", "mesto"}) {
            const QString kolona = QString::fromLatin1(k);
            // 32767 x's are the most a cell holds, so neither the check nor the sheet objects;
            // 32768 x's make both object.
            QTest::addRow("%s, the most a cell holds", k)
                << dugo.arg(kolona).arg(32767).arg(QLatin1Char('x')) << false << false;
            QTest::addRow("%s, a letter more", k) << dugo.arg(kolona).arg(32768).arg(QLatin1Char('x')) << true << true;
        }
        // 32767 š's are 65534 bytes: the check counts bytes and flags them, while the sheet counts
        // characters and accepts them.
        QTest::newRow("the most a cell holds in two-byte letters")
            << dugo.arg(QStringLiteral("valuta")).arg(32767).arg(QStringLiteral("š")) << true << false;
        for (const char *k : {"sif_pl", "iznos", "mod_1", "mod_2"}) {
            // In number columns, the text "x9" is refused by both and blanks pass both. The number
            // 12 stored as bytes is flagged only by the check.
            QTest::addRow("%s, no number", k) << QStringLiteral("%1 = 'x9'").arg(QLatin1String(k)) << true << true;
            QTest::addRow("%s, blanks", k) << QStringLiteral("%1 = '   '").arg(QLatin1String(k)) << false << false;
            QTest::addRow("%s, a number as bytes", k)
                << QStringLiteral("%1 = cast('12' as blob)").arg(QLatin1String(k)) << true << false;
        }
    }
    void checkCoversTheSheet()
    {
        QFETCH(QString, izmena);
        QFETCH(bool, sporno);
        QFETCH(bool, odbija);
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        if (!izmena.isEmpty())
            testdb::exec(dir.database(), QStringLiteral("update nalozi set ") + izmena);
        SesijaBaze c(dir.database());
        // RadnaSveskaListeSporna tells whether the check finds anything, and RadnaSveskaListe
        // throws when the sheet refuses.
        const bool nadjeno = RadnaSveskaListeSporna(c.bazaExcel, filter());
        bool odbijeno = false;
        try {
            RadnaSveskaListe(c.bazaExcel, filter());
        } catch (const std::exception &) {
            odbijeno = true;
        }
        // The check must find everything the sheet refuses; finding more is allowed.
        QVERIFY2(nadjeno || !odbijeno, "the sheet refuses an order the check let through");
        QCOMPARE(nadjeno, sporno);
        QCOMPARE(odbijeno, odbija);
    }

    // More orders than the sheet holds: refused before the save dialog, with the first
    // fault the rows in their order meet (a faulty first order is named before the length,
    // one past the last row the sheet holds is not).
    void tooManyOrders_data()
    {
        QTest::addColumn<QString>("izmena");  // of the first order
        QTest::addColumn<QString>("greska");
        const QString previse = QStringLiteral("Lista ima više od 65535 naloga, a list Excel 97-2003 fajla prima "
                                               "najviše 65535 naloga. Suzite filter ili postavite Limit.");
        QTest::newRow("clean orders") << QString() << previse;
        // A fault in the first order is reported before the rows are counted past the limit.
        QTest::newRow("model that is no number first")
            << QStringLiteral("update nalozi set mod_1 = 'x9' where id = (select min(id) from nalozi)")
            << QStringLiteral("\"x9\"");
        // The last order lies beyond row 65535, so its fault is never reached and the length
        // message comes instead.
        QTest::newRow("model that is no number past the sheet")
            << QStringLiteral("update nalozi set mod_1 = 'x9' where id = (select max(id) from nalozi)") << previse;
    }
    void tooManyOrders()
    {
        QFETCH(QString, izmena);
        QFETCH(QString, greska);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        // The first order plus 65536 copies makes 65537 orders, two more than the 65535 the sheet
        // holds.
        testdb::exec(dir.database(),
                     "with recursive n(i) as (select 1 union all select i + 1 from n where i < 65536) "
                     "insert into nalozi (id_vrste, platilac, primalac, opis, iznos, datum, id_statusa, obrisan) "
                     "select id_vrste, platilac, primalac, opis, iznos, datum, 1, 0 from nalozi, n");
        if (!izmena.isEmpty())
            testdb::exec(dir.database(), izmena);
        SesijaBaze c(dir.database());
        BazaExcel baza(c.Upit, c.Transakcije);
        try {
            IzvozListeUExcel(baza, filter());
            QFAIL("no error");
        } catch (const std::exception &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(greska), e.what());
        }
        // Every refusal comes before the save dialog.
        QVERIFY(prompts.asked.isEmpty());
        if (!izmena.isEmpty())
            return;
        FilterNalogaVrednosti f = filter();
        // With Limit 65535 the list fits exactly, so the dialog is asked and the file is written.
        f.limit = 65535;
        prompts.files.enqueue(dir.file(QStringLiteral("puna.xls")));
        IzvozListeUExcel(baza, f);
        QVERIFY(QFile::exists(dir.file(QStringLiteral("puna.xls"))));
    }
};

QTEST_GUILESS_MAIN(TestIzvozExcel)
#include "tst_IzvozExcel.moc"
