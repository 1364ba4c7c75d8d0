// Status changes of the selected orders and the copy of realized orders back into
// preparation, driven through the order list's popup menu entries.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "platform/ErrorDispatch.h"

#include "ScriptedPrompts.h"

#include <QAction>
#include <QtTest>

using namespace nalozi_test;

namespace {

// "id:status" of every order, ascending.
QString statusi(const QString &baza)
{
    // Produces a string like "1:1,2:1,3:2", ordered by id, so one string comparison checks every
    // order's status.
    return testdb::scalar(baza,
                          "select group_concat(s, ',') from (select id||':'||id_statusa as s from nalozi "
                          "order by id)");
}

bool postojiTempTable(const QString &baza)
{
    // Looks in sqlite_master for any object named temp_table; "0" means none is left.
    return testdb::scalar(baza, "select count(*) from sqlite_master where name='temp_table'") != "0";
}

// Every column but id and id_statusa, to compare a copy with its source.
const char *const kOstaleKolone = "id_vrste||'|'||quote(platilac)||'|'||quote(primalac)||'|'||quote(sif_pl)||'|'||"
                                  "quote(opis)||'|'||quote(valuta)||'|'||quote(iznos)||'|'||quote(mod_1)||'|'||"
                                  "quote(poz_1)||'|'||quote(rn_pl)||'|'||quote(mod_2)||'|'||quote(poz_2)||'|'||"
                                  "quote(rn_pr)||'|'||quote(mesto)||'|'||quote(datum)||'|'||quote(d_valute)||'|'||"
                                  "quote(hitno)||'|'||quote(obrisan)||'|'||quote(id_sablona)";

// quote() keeps NULL, '' and 0 apart, so a copy that stores an empty value with a different type
// would not compare equal.
QString ostaleKolone(const QString &baza, int id)
{
    return testdb::scalar(baza, QStringLiteral("select %1 from nalozi where id=%2").arg(kOstaleKolone).arg(id));
}

}  // namespace

class TestStatusiNaloga : public QObject
{
    Q_OBJECT
private slots:

    // ---- status commands ----

    void promenaStatusa_data()
    {
        QTest::addColumn<QString>("stavka");
        // The list's status position is one below the stored id_statusa; the orders below are
        // stored as status + 1.
        QTest::addColumn<int>("status");  // the list's status position
        QTest::addColumn<QList<int>>("selektovani");  // rows
        QTest::addColumn<QString>("posle");  // id:status of the four orders
        QTest::addColumn<QList<int>>("ostali");  // ids left in the list
        // Rows 0, 1 and 3 are ids 1, 2 and 4. They go to status 2 and leave the list, which shows
        // status 1, so only id 3 stays.
        QTest::newRow("U banci") << "MenuItem30" << 0 << QList<int>{0, 1, 3} << "1:2,2:2,3:1,4:2" << QList<int>{3};
        QTest::newRow("Realizovano") << "MenuItem31" << 0 << QList<int>{2} << "1:1,2:1,3:3,4:1" << QList<int>{1, 2, 4};
        // From position 1 (status 2), rows 0 and 3 (ids 1 and 4) become status 3, and ids 2 and 3
        // remain listed.
        QTest::newRow("Realizuj naloge") << "MenuItem26" << 1 << QList<int>{0, 3} << "1:3,2:2,3:2,4:3"
                                         << QList<int>{2, 3};
        QTest::newRow("Vrati u pripremu, three orders")
            << "MenuItem27" << 1 << QList<int>{0, 1, 3} << "1:1,2:1,3:2,4:1" << QList<int>{3};
        // Without a selection none of the commands changes a status or a row.
        QTest::newRow("U banci without a selection")
            << "MenuItem30" << 0 << QList<int>{} << "1:1,2:1,3:1,4:1" << QList<int>{1, 2, 3, 4};
        QTest::newRow("Vrati u pripremu without a selection")
            << "MenuItem27" << 1 << QList<int>{} << "1:2,2:2,3:2,4:2" << QList<int>{1, 2, 3, 4};
    }
    void promenaStatusa()
    {
        QFETCH(QString, stavka);
        QFETCH(int, status);
        QFETCH(QList<int>, selektovani);
        QFETCH(QString, posle);
        QFETCH(QList<int>, ostali);

        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        for (int i = 0; i < 4; ++i)
            testdb::dodajNalog(b, testdb::primerNaloga([&](Nalog &n) { n.idStatusa = status + 1; }));
        // The window opens on the status position given by id_statusa, so all four orders are
        // listed.
        auto w = prozor(dir, true, "id_statusa=" + QByteArray::number(status) + "\n");
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3, 4}));
        // Counts the show and hide events of the loading indicator during the command: it must
        // appear once and disappear once.
        Praceno cekanje(*w);
        selektuj(*w, selektovani);
        // The summary panel's text is captured before the command. It must still read the same
        // afterwards, because it updates only on the list's next event.
        const QString zbir = ui(*w).StatusNaloziPanel->text();

        auto *akcija = w->findChild<QAction *>(stavka);
        QVERIFY(akcija);
        akcija->trigger();

        QCOMPARE(statusi(b), posle);
        QCOMPARE(idovi(*w), ostali);
        QCOMPARE(cekanje.brojac.prikazan, 1);
        QCOMPARE(cekanje.brojac.sakriven, 1);
        QVERIFY(!ui(*w).ucitavanje->isVisible());
        QCOMPARE(ui(*w).StatusNaloziPanel->text(), zbir);  // the summary waits for the list's next event
        QVERIFY(prompts.asked.isEmpty());
        // The shared query is closed again after the command.
        QVERIFY(!ui(*w).sesija.Upit.active());
    }

    void setStatusNaloga()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        for (int i = 0; i < 10; ++i)
            testdb::dodajNalog(b, testdb::primerNaloga());
        auto w = prozor(dir);
        const QList<int> lista = idovi(*w);

        // Status position 2 is stored as 3, and only ids 5 and 9 change.
        w->SetStatusNaloga(2, {5, 9});

        QCOMPARE(statusi(b), QString("1:1,2:1,3:1,4:1,5:3,6:1,7:1,8:1,9:3,10:1"));
        QCOMPARE(idovi(*w), lista);  // the caller takes the rows out
    }

    // ---- copies into preparation ----

    // Two realized orders copied together: new rows in preparation, equal to their
    // sources but for id and status; the sources and the list stay as they were.
    void kopiranje()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        // Order 1 is realized but never selected; its status stays 3 and no copy of it is made.
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.idStatusa = 3; }));  // 1, not selected
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) {
                               n.idStatusa = 3;
                               n.platilac = strana(QString::fromUtf8("Šećer d.o.o."));
                               n.iznos = 1500.25;
                               n.sifPl = std::nullopt;
                           }));  // 2
        // Order 3 carries values that are easy to lose in a copy: urgent set, a template id, no
        // value date and an empty poz_1.
        Nalog treci = testdb::primerNaloga([](Nalog &n) { n.idStatusa = 3; });
        treci.hitno = true;
        treci.idSablona = 4;
        treci.dValute = QDate();
        treci.poz1 = QByteArray();
        testdb::dodajNalog(b, treci);  // 3
        testdb::dodajNalog(b, testdb::primerNaloga());  // 4, in preparation
        // The source columns are read before the copy, to show later that the copies match them
        // and the sources are unchanged.
        const QString izvor2 = ostaleKolone(b, 2), izvor3 = ostaleKolone(b, 3);

        auto w = prozor(dir, true, "id_statusa=2\n");
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3}));
        // Rows 1 and 2 are ids 2 and 3. Their copies become ids 5 and 6 with status 1, and the
        // sources keep status 3.
        selektuj(*w, {1, 2});
        ui(*w).meniji.MenuItem28->trigger();

        QCOMPARE(statusi(b), QString("1:3,2:3,3:3,4:1,5:1,6:1"));
        QCOMPARE(ostaleKolone(b, 5), izvor2);
        QCOMPARE(ostaleKolone(b, 6), izvor3);
        QCOMPARE(ostaleKolone(b, 2), izvor2);
        QCOMPARE(ostaleKolone(b, 3), izvor3);
        // The copy must keep the storage types: a real date and amount and an integer code, not
        // text.
        QCOMPARE(testdb::scalar(b, "select typeof(datum)||typeof(iznos)||typeof(sif_pl) from nalozi where id=6"),
                 QString("realrealinteger"));
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3}));  // the list is left as it was
        QCOMPARE(prompts.asked.size(), 1);
        const ScriptedPrompts::Asked &a = prompts.asked.first();
        QCOMPARE(a.caption, QString("Info"));
        QCOMPARE(a.text, QString("Nalozi su kopirani u pripremu."));
        QCOMPARE(a.icon, Prompts::Icon::Information);
        QCOMPARE(a.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(!postojiTempTable(b));

        // The copies are live orders in preparation.
        ui(*w).nalozi.NalogStatus->setCurrentIndex(0);
        // The refill under preparation shows the old order 4 and the two copies.
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(idovi(*w), (QList<int>{4, 5, 6}));
    }

    void istiNalogDvaPuta()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.idStatusa = 3; }));
        auto w = prozor(dir, true, "id_statusa=2\n");
        selektuj(*w, {0});
        ui(*w).meniji.MenuItem28->trigger();
        // Copying the same selection twice makes two independent copies (ids 2 and 3) and shows
        // the message twice.
        ui(*w).meniji.MenuItem28->trigger();

        QCOMPARE(statusi(b), QString("1:3,2:1,3:1"));
        QCOMPARE(ostaleKolone(b, 2), ostaleKolone(b, 1));
        QCOMPARE(ostaleKolone(b, 3), ostaleKolone(b, 1));
        QCOMPARE(prompts.messages().size(), 2);
    }

    void kopiranjeBezSelekcije()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.idStatusa = 3; }));
        auto w = prozor(dir, true, "id_statusa=2\n");
        // Nothing is selected: no row is added and no message is shown.
        ui(*w).meniji.MenuItem28->trigger();
        QCOMPARE(statusi(dir.database()), QString("1:3"));
        QVERIFY(prompts.asked.isEmpty());
    }

    // A copy that fails half-way leaves no copies and no temp_table behind, so the next
    // copy works.
    void neuspeloKopiranje()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) {
                               n.idStatusa = 3;
                               n.platilac = strana("Odbijeni");
                           }));
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.idStatusa = 3; }));
        // The trigger aborts any insert whose payer starts with "Odbijeni". That is the copy of
        // order 1, so the copy of order 2 must not remain either.
        testdb::exec(b,
                     "create trigger odbij before insert on nalozi when new.platilac like 'Odbijeni%' "
                     "begin select raise(abort, 'kopija odbijena'); end");
        auto w = prozor(dir, true, "id_statusa=2\n");
        selektuj(*w, {0, 1});

        // The error is caught here and shown through the prompts, as the running program would
        // show it.
        errors::guarded([&] { ui(*w).meniji.MenuItem28->trigger(); });

        QCOMPARE(prompts.errors().size(), 1);
        QVERIFY(prompts.errors().first().contains("kopija odbijena"));
        QCOMPARE(prompts.messages(), QStringList{});
        // No copy of either order remains, and the sources keep status 3.
        QCOMPARE(statusi(b), QString("1:3,2:3"));
        QVERIFY(!postojiTempTable(b));
        QCOMPARE(idovi(*w), (QList<int>{1, 2}));

        selektuj(*w, {1});
        // With only order 2 selected the copy succeeds as id 3, which shows that nothing was left
        // behind to block it.
        ui(*w).meniji.MenuItem28->trigger();
        QCOMPARE(statusi(b), QString("1:3,2:3,3:1"));
        QCOMPARE(prompts.messages(), QStringList{"Nalozi su kopirani u pripremu."});
        QVERIFY(!postojiTempTable(b));
    }
};

QTEST_MAIN(TestStatusiNaloga)
#include "tst_PocetnaStatusi.moc"
