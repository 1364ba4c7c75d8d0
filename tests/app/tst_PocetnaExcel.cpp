// The workbook export and the imports through the main window: the three menu entries of
// the export, the order import from the list's menu with its refill, the client import
// button, and a bad cell shown in the error dialog with nothing imported.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "PythonScript.h"
#include "ScriptedPrompts.h"

#include "app/MenijiNaloga.h"
#include "platform/ErrorDispatch.h"

#include <QMenu>
#include <QtTest>

using namespace nalozi_test;

namespace {

// The first column of the first sheet, as xlrd reads it.
QStringList prvaKolona(const QString &file)
{
    // The path goes to the script as sys.argv[1]. Each row's first cell is printed, joined with
    // "|", on a single line.
    const QByteArray out = python::run(QStringLiteral("import sys, xlrd\n"
                                                      "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                                      "print('|'.join(s.cell_value(r, 0) for r in range(s.nrows)))"),
                                       {file});
    // trimmed drops the newline that print adds, so the last cell does not end in it.
    return QString::fromUtf8(out.trimmed()).split(QLatin1Char('|'));
}

// The script writes each row of the JSON list in sys.argv[2] into a new workbook saved at
// sys.argv[1]. A JSON null becomes an empty cell.
const char *const kPisiXlsx = R"(
import json, sys, openpyxl
wb = openpyxl.Workbook()
for row in json.loads(sys.argv[2]):
    wb.active.append(row)
wb.save(sys.argv[1])
)";

}  // namespace

class TestExcelNaloga : public QObject
{
    Q_OBJECT
private slots:
    // Each entry writes the orders of the filter (kind, status, dates), whatever is selected.
    void exportEntries_data()
    {
        // Each row pairs a status value with the export entry named in the row's title. The slot
        // picks that entry with status - 1.
        QTest::addColumn<int>("status");
        QTest::addRow("MenuItem16, preparation") << 1;
        QTest::addRow("MenuItem42, at the bank") << 2;
        QTest::addRow("MenuItem41, realized") << 3;
    }
    void exportEntries()
    {
        QFETCH(int, status);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        // There is one dated order per status, ids 1 to 3, and the payer name tells them apart.
        for (int s = 1; s <= 3; ++s)
            testdb::dodajNalog(dir.database(), testdb::primerNaloga([s](Nalog &n) {
                                   n.idStatusa = s;
                                   n.platilac = strana(QStringLiteral("Status %1").arg(s));
                               }));
        // A fourth order has the tested status but no date. The date filter keeps it out, so the
        // export still holds only one data row.
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([status](Nalog &n) {
                               n.idStatusa = status;
                               n.datum = n.dValute = QDate();  // outside the date filter
                               n.platilac = strana(QStringLiteral("Bez datuma"));
                           }));
        auto w = prozor(dir);
        // The status combo is 0-based, and NalogVrsteChange is called directly to apply the new
        // filter.
        ui(*w).nalozi.NalogStatus->setCurrentIndex(status - 1);
        w->NalogVrsteChange();
        QAction *const stavke[] = {ui(*w).meniji.MenuItem16, ui(*w).meniji.MenuItem42, ui(*w).meniji.MenuItem41};
        QAction *stavka = stavke[status - 1];
        QVERIFY(ui(*w).PopupMenuNaloga->actions().contains(stavka));
        QCOMPARE(stavka->text(), QString("Izvoz podataka u Excel (*.xls)"));
        // The selection is cleared to show that the export ignores it.
        selektuj(*w, {});

        const QString file = dir.file(QStringLiteral("lista.xls"));
        prompts.files.enqueue(file);
        stavka->trigger();
        // The single question is the save dialog, which takes the queued file; no message follows.
        QCOMPARE(prompts.asked.size(), 1);  // the save dialog and no message
        // The header is followed by exactly one data row, the dated order of the chosen status.
        QCOMPARE(prvaKolona(file), (QStringList{"Platilac – naziv", QStringLiteral("Status %1").arg(status)}));
    }

    // baza.db replaced by another database while the window runs (a restore copied in its
    // place): the workbook holds the orders the window lists, read from the file the window
    // holds, not the one now under its name.
    void replacedDatabaseFile()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (int i = 1; i <= 3; ++i)
            testdb::dodajNalog(dir.database(), testdb::primerNaloga([i](Nalog &n) {
                                   n.platilac = strana(QStringLiteral("Stari %1").arg(i));
                               }));
        auto w = prozor(dir);
        QCOMPARE(idovi(*w).size(), 3);

        const QString novi = dir.file(QStringLiteral("vraceni.db"));
        testdb::createDatabase(novi);
        testdb::dodajNalog(novi, testdb::primerNaloga([](Nalog &n) { n.platilac = strana(QStringLiteral("Novi")); }));
        // The file on disk is replaced while the window keeps its connection open.
        QVERIFY(QFile::remove(dir.database()));
        QVERIFY(QFile::rename(novi, dir.database()));

        const QString file = dir.file(QStringLiteral("lista.xls"));
        prompts.files.enqueue(file);
        errors::guarded([&] { ui(*w).meniji.MenuItem16->trigger(); });
        // If an error was raised, the failure message shows the first one.
        QVERIFY2(prompts.errors().isEmpty(), qPrintable(prompts.errors().value(0)));
        QCOMPARE(prvaKolona(file), (QStringList{"Platilac – naziv", "Stari 1", "Stari 2", "Stari 3"}));
    }

    void orderImportRefillsList()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        // With id_vrste=1 in the settings the kind combo opens at index 1, which is stored as
        // id_vrste 2 (see the last check).
        auto w = prozor(dir, true, "id_vrste=1\n");
        ui(*w).nalozi.BezDatuma->setChecked(true);  // imported orders have no issue date
        QCOMPARE(ui(*w).nalozi.NalogVrste->currentIndex(), 1);
        QVERIFY(idovi(*w).isEmpty());

        const QString file = dir.file(QStringLiteral("nalozi.xlsx"));
        // There is a header row and one order. Payer name, address and place are in columns 1 to
        // 3, the purpose in 4, the payee in 7, the currency in 11 and the amount in 12, as text
        // with a decimal comma.
        python::run(QString::fromLatin1(kPisiXlsx),
                    {file, R"([["naslovi"], ["Uplatilac", "Adresa", "Mesto", "Svrha", null, null, "Primalac", null,
                               null, null, "RSD", "250,50"]])"});
        prompts.files.enqueue(file);
        ui(*w).meniji.MenuItem7->trigger();

        // Only the open dialog was shown; the successful import adds no message.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].kind, QString("open"));
        QCOMPARE(prompts.asked[0].request.title, QString("Učitaj fajl"));
        QCOMPARE(prompts.asked[0].request.filter, QString("Svi Excel fajlvi  (*.xls *.xlsx)"));
        QCOMPARE(prompts.asked[0].request.defaultSuffix, QString("xls"));
        QCOMPARE(idovi(*w), QList<int>{1});
        // The payer column joins the three cells as "name - address, place".
        QCOMPARE(kolona(*w, KolonaPlatilac), QStringList{"Uplatilac - Adresa, Mesto"});
        QCOMPARE(kolona(*w, KolonaIznos), QStringList{"250,50"});
        QCOMPARE(testdb::scalar(dir.database(), "select id_vrste from nalozi"), QString("2"));
    }

    void clientImportAndBadCell()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        auto w = prozor(dir);
        const QString file = dir.file(QStringLiteral("komitenti.xlsx"));
        // Row 2 has the text "Niš" in column 5, where a whole number is expected.
        python::run(QString::fromLatin1(kPisiXlsx),
                    {file, R"([["Prvi", "Niš", "Ulica", "160-1", 18000], ["Drugi", "Niš", "Ulica", "160-2", "Niš"]])"});
        prompts.files.enqueue(file);
        errors::guarded([&] { ui(*w).komitenti.BitBtn4->click(); });
        QCOMPARE(prompts.errors().size(), 1);
        QVERIFY2(prompts.errors()[0].startsWith(
                     "Red 2, kolona 5: \"Niš\" nije ceo broj. Uvoz je prekinut i nijedan red nije upisan."),
                 qPrintable(prompts.errors()[0]));
        // The valid first row is not kept either, so the import writes all rows or none.
        QCOMPARE(testdb::scalar(dir.database(), "select count(*) from komitenti"), QString("0"));

        prompts.clear();
        // The file is overwritten with only the valid row, and the same button now imports it.
        python::run(QString::fromLatin1(kPisiXlsx), {file, R"([["Prvi", "Niš", "Ulica", "160-1", 18000]])"});
        prompts.files.enqueue(file);
        errors::guarded([&] { ui(*w).komitenti.BitBtn4->click(); });
        QVERIFY(prompts.errors().isEmpty());
        // The fifth column is stored in ptt, here 18000.
        QCOMPARE(testdb::scalar(dir.database(), "select naziv || ptt from komitenti"), QString("Prvi18000"));

        // Cancelling the open dialog reads nothing.
        prompts.clear();
        // No file is queued, so the open dialog is cancelled.
        w->ListaPrimaocaKeyDown(Qt::Key_Insert);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(testdb::scalar(dir.database(), "select count(*) from komitenti"), QString("1"));
    }
};

QTEST_MAIN(TestExcelNaloga)
#include "tst_PocetnaExcel.moc"
