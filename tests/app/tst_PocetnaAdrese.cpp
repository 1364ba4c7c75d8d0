// The address files from the order list's popup menu: the envelope file of
// "Izvoz u datoteku (*.dat) - (koverte)" and the payee file of the hidden "Halkom".
#include "NaloziFixture.h"

#include "ScriptedPrompts.h"

#include "platform/ErrorDispatch.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QtTest>

using namespace nalozi_test;

namespace {

// A sample order from testdb in which only payer and payee are replaced.
Nalog saStranama(const QByteArray &platilac, const QByteArray &primalac)
{
    return testdb::primerNaloga([&](Nalog &n) {
        n.platilac = platilac;
        n.primalac = primalac;
    });
}

// The indices of every model row, for comparing against the selection.
QList<int> sviRedovi(const TPocetna &w)
{
    QList<int> r;
    for (int i = 0; i < ui(w).ModelNaloga->rowCount(); ++i)
        r.append(i);
    return r;
}

// The payee file expected under the program directory. Its name carries a date and time, so the
// check relies on the window's clock being fixed.
const QString kPrimaoci = QStringLiteral("e-banking/halk/N 14.12.2026  10-30-00.txt");

}  // namespace

class TestAdreseNaloga : public QObject
{
    Q_OBJECT
private slots:

    // The lines of the selected rows in the list's order as shown (sorted by a column),
    // the third line split into postal code and place, into the file named in the dialog.
    void selectedRowsInListOrder()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), saStranama(strana("A firma"), strana("X")));
        testdb::dodajNalog(dir.database(), saStranama(strana("B firma  ", " Bulevar 2", "Beograd"), strana("Y")));
        testdb::dodajNalog(dir.database(), saStranama(strana("C firma", "Trg 3", "1100 Bor"), strana("Z")));
        auto w = prozor(dir);
        w->ListaNalogPrenosColumnClick(1);
        // Two clicks on the payer column sort it descending, so row 0 is C and row 2 is A.
        w->ListaNalogPrenosColumnClick(1);  // payers descending: C, B, A
        QCOMPARE(idovi(*w), (QList<int>{3, 2, 1}));
        // Rows are selected in the order 2, 0, yet the file follows the list: C first, then A.
        selektuj(*w, {2, 0});
        // The 500-byte file must be replaced whole, with no leftover 'x', and without an overwrite
        // prompt.
        dir.writeFile("koverte.dat", QByteArray(500, 'x'));
        prompts.files.enqueue(dir.file("koverte.dat"));

        ui(*w).meniji.MenuItem36->trigger();

        QCOMPARE(prompts.asked.size(), 1);
        const ScriptedPrompts::Asked &pitanje = prompts.asked.first();
        QCOMPARE(pitanje.kind, QString("save"));
        QCOMPARE(pitanje.request.title, QString::fromUtf8("Sačuvaj u"));
        QCOMPARE(pitanje.request.filter, QString("Data file (.dat) (*.dat)"));
        QVERIFY(pitanje.request.proposedName.isEmpty());
        QVERIFY(pitanje.request.defaultSuffix.isEmpty());
        QVERIFY(!pitanje.request.overwritePrompt);
        QCOMPARE(dir.readFile("koverte.dat"),
                 QByteArray("C firma|Trg 3||1100 Bor||0\r\n"
                            "A firma|Ulica 1|11000|Beograd||0\r\n"));
        // The selection survives the export and is reported in row order.
        QCOMPARE(SelektovaniRedovi(*w), (QList<int>{0, 2}));
    }

    void untrimmedNamesAndPlaceAlone()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), saStranama(strana("  B firma  ", " Bulevar 2 ", " Beograd "), strana("Y")));
        auto w = prozor(dir);
        selektuj(*w, {0});
        prompts.files.enqueue(dir.file("k.dat"));
        ui(*w).meniji.MenuItem36->trigger();
        // Name and street keep their spaces. The place alone, " Beograd ", is trimmed and gets an
        // empty postal code.
        QCOMPARE(dir.readFile("k.dat"), QByteArray("  B firma  | Bulevar 2 ||Beograd||0\r\n"));
    }

    void nothingSelectedOrCancelled()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        selektuj(*w, {});
        ui(*w).meniji.MenuItem36->trigger();
        QVERIFY(prompts.asked.isEmpty());  // no dialog, no message

        selektuj(*w, {0});
        // No file is queued in prompts, so the dialog is cancelled and no .dat file appears.
        ui(*w).meniji.MenuItem36->trigger();  // the dialog is cancelled
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(QDir(dir.path()).entryList({"*.dat"}, QDir::Files).isEmpty());
    }

    void payeeByOption()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(
            dir.database(),
            saStranama(strana("Platilac"),
                       strana(QString::fromUtf8("Primalac Đurić"), "Njegoševa 5", QString::fromUtf8("32000 Čačak"))));
        // PlatilacPrimalac=1 makes the export use the payee instead of the payer. The text is
        // written as UTF-8.
        auto w = prozor(dir, true, "[Opcije]\nPlatilacPrimalac=1\n");
        selektuj(*w, {0});
        prompts.files.enqueue(dir.file("k.dat"));
        ui(*w).meniji.MenuItem36->trigger();
        QCOMPARE(dir.readFile("k.dat"), QString::fromUtf8("Primalac Đurić|Njegoševa 5|32000|Čačak||0\r\n").toUtf8());
    }

    void wholeListWhenEmpty()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        auto w = prozor(dir);
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 0);
        ui(*w).meniji.MenuItem37->trigger();
        // An empty list exports nothing and asks nothing.
        QVERIFY(prompts.asked.isEmpty());
    }

    void wholeListOf200()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (int i = 1; i <= 200; ++i)
            testdb::dodajNalog(
                dir.database(),
                saStranama(strana(QStringLiteral("Firma %1").arg(i, 3, 10, QLatin1Char('0'))), strana("X")));
        auto w = prozor(dir);
        w->ListaNalogPrenosColumnClick(1);
        w->ListaNalogPrenosColumnClick(1);  // "Firma 200" first
        selektuj(*w, {5});
        prompts.files.enqueue(dir.file("sve.dat"));

        ui(*w).meniji.MenuItem37->trigger();

        // The whole-list entry selects every row, not just the one selected before.
        QCOMPARE(SelektovaniRedovi(*w), sviRedovi(*w));  // all rows stay selected
        const QList<QByteArray> linije = dir.readFile("sve.dat").split('\n');
        // 200 lines each end in "\r\n". Splitting on '\n' gives 201 pieces, the last one empty.
        QCOMPARE(linije.size(), 201);
        QVERIFY(linije.last().isEmpty());
        for (int i = 0; i < 200; ++i)
            QCOMPARE(
                linije[i],
                QStringLiteral("Firma %1|Ulica 1|11000|Beograd||0\r").arg(200 - i, 3, 10, QLatin1Char('0')).toUtf8());
    }

    // "Halkom": an entry of the hidden "Priprema naloga za e-banking".
    void payeeFileFromTheHiddenEntry()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) {
                               n.primalac = strana(QString::fromUtf8("Vodovod Šabac"), "Ulica 1", "Šabac");
                               n.rnPr = "160-0000000000001-01";
                           }));
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.primalac = strana("Treci"); }));
        auto w = prozor(dir);
        QVERIFY(!ui(*w).meniji.MenuItem32->isVisible());
        QCOMPARE(ui(*w).meniji.MenuItem32->menu()->actions(), QList<QAction *>{ui(*w).meniji.MenuItem33});
        QCOMPARE(ui(*w).meniji.MenuItem33->text(), QString("Halkom"));
        // The e-banking folder is made only when the payee file is written.
        QVERIFY(!QDir(dir.file("e-banking")).exists());
        selektuj(*w, {2, 0});
        Praceno cekanje(*w);

        ui(*w).meniji.MenuItem33->trigger();

        QVERIFY(prompts.asked.isEmpty());
        // The please-wait window is shown once and hidden once.
        QCOMPARE(cekanje.brojac.prikazan, 1);
        QCOMPARE(cekanje.brojac.sakriven, 1);
        const QByteArray b = dir.readFile(kPrimaoci);
        const QList<QByteArray> linije = b.split('\n');
        // Two payees from rows 2 and 0, with ids 3 and 1. The lines follow ascending id, not the
        // selection. The third piece is the empty rest after the final newline.
        QCOMPARE(linije.size(), 3);
        // The database's order: ascending ids.
        QCOMPARE(linije[0],
                 QByteArray("160000000000000101") + PadDo("Vodovod Šabac", 35) + PadDo("Šabac", 10) + "0  "
                     + QByteArray(23, ' ') + "\r");
        QCOMPARE(linije[1],
                 QByteArray("160000000000000101") + PadDo("Treci", 35) + PadDo("11000 Beog", 10) + "0  "
                     + QByteArray(23, ' ') + "\r");
    }

    void payeeFileNothingSelected()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        selektuj(*w, {});
        Praceno cekanje(*w);
        ui(*w).meniji.MenuItem33->trigger();
        // With nothing selected, the wait window never appears and no folder is made.
        QCOMPARE(cekanje.brojac.prikazan, 0);
        QVERIFY(!QDir(dir.file("e-banking")).exists());
    }

    // A folder that cannot be made: the error dialog, and the please-wait window closed.
    void payeeFileFolderFails()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        // A file named e-banking stands where the folder must go, so making the folder fails.
        dir.writeFile("e-banking", "a file, not a folder");
        auto w = prozor(dir);
        selektuj(*w, {0});
        Praceno cekanje(*w);
        // Run inside errors::guarded, the failure ends up as exactly one reported error.
        errors::guarded([&] { ui(*w).meniji.MenuItem33->trigger(); });
        QCOMPARE(prompts.errors().size(), 1);
        QVERIFY2(prompts.errors().first().contains("e-banking"), qPrintable(prompts.errors().first()));
        QCOMPARE(cekanje.brojac.prikazan, 1);
        // After the failure the please-wait window is hidden again.
        QVERIFY(!ui(*w).ucitavanje->isVisible());
    }

private:
    static QList<int> SelektovaniRedovi(const TPocetna &w) { return w.SelektovaniRedoviNaloga(); }
    // Left-justifies to a width in bytes; longer text is kept whole, not cut.
    static QByteArray PadDo(const char *tekst, int sirina) { return QByteArray(tekst).leftJustified(sirina, ' '); }
};

QTEST_MAIN(TestAdreseNaloga)
#include "tst_PocetnaAdrese.moc"
