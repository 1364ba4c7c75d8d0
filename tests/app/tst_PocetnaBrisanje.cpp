// Deletion of the selected orders and removal of duplicate orders from the main window's
// order list, against a database of the test's own.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "platform/ErrorDispatch.h"

#include "ScriptedPrompts.h"

#include <sqlite3.h>

#include <QAction>
#include <QtTest>

using namespace nalozi_test;

// Registering Nalog as a metatype lets duplicates_data declare a QList<Nalog> column;
// QTest::addColumn accepts only types known to the meta-type system.
Q_DECLARE_METATYPE(Nalog)

namespace {
// Every id left in nalozi, soft-deleted rows included, as "1,2,3".
QString uTabeli(const QString &baza)
{
    // The inner select orders the ids, so the joined text can be compared with a fixed string such
    // as "1,2,3,4". The query has no filter on obrisan, so a soft-deleted row still shows here and
    // only a row removed from the table disappears.
    return testdb::scalar(baza, "select group_concat(id) from (select id from nalozi order by id)");
}
}  // namespace

class TestNaloziBrisanje : public QObject
{
    Q_OBJECT
private slots:
    // Columns: redovi are the 0-based rows selected, odgovor the scripted answer, tasterom picks
    // the Delete key over BitBtn11, lista the ids the list keeps and zivi the ids not marked
    // deleted. Example: four orders get ids 1 to 4, so rows {0, 2} are ids 1 and 3, and a Yes
    // leaves 2 and 4.
    void deletion_data()
    {
        QTest::addColumn<QList<int>>("redovi");
        QTest::addColumn<int>("odgovor");
        QTest::addColumn<bool>("tasterom");
        QTest::addColumn<QList<int>>("lista");
        QTest::addColumn<QString>("zivi");
        QTest::newRow("nothing selected: nothing asked")
            << QList<int>{} << int(QMessageBox::Yes) << false << QList<int>{1, 2, 3, 4} << "1,2,3,4";
        QTest::newRow("answered No") << QList<int>{0, 2} << int(QMessageBox::No) << false << QList<int>{1, 2, 3, 4}
                                     << "1,2,3,4";
        QTest::newRow("answered Yes, button")
            << QList<int>{0, 2} << int(QMessageBox::Yes) << false << QList<int>{2, 4} << "2,4";
        QTest::newRow("answered Yes, Delete key")
            << QList<int>{0, 2} << int(QMessageBox::Yes) << true << QList<int>{2, 4} << "2,4";
        // Deleting every row leaves both the list and the live ids empty, so zivi is compared with
        // "".
        QTest::newRow("all rows") << QList<int>{0, 1, 2, 3} << int(QMessageBox::Yes) << true << QList<int>{} << "";
    }
    void deletion()
    {
        QFETCH(QList<int>, redovi);
        QFETCH(int, odgovor);
        QFETCH(bool, tasterom);
        ScriptedPrompts prompts;
        // Exactly one answer is queued. In the "nothing selected" row it is never taken, and the
        // test checks that no question was asked at all.
        prompts.buttons.enqueue(QMessageBox::StandardButton(odgovor));
        TestProgramDir dir;
        // A fresh database gives these four identical sample orders the ids 1 to 4, which the
        // expected lists rely on.
        for (int i = 0; i < 4; ++i)
            testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        selektuj(*w, redovi);
        if (tasterom)
            QTest::keyClick(ui(*w).nalozi.ListaNalogPrenos, Qt::Key_Delete);
        else
            ui(*w).nalozi.BitBtn11->click();

        // With an empty selection the handler returns before asking, so a No and a Yes row cannot
        // be told apart by the result alone.
        if (redovi.isEmpty()) {
            QVERIFY(prompts.asked.isEmpty());
        } else {
            QCOMPARE(prompts.asked.size(), 1);
            const auto &a = prompts.asked.first();
            QCOMPARE(a.caption, QString("Provera"));
            QCOMPARE(a.text, QString::fromUtf8("Sigurno želite obrisati selektovane stavke?"));
            QCOMPARE(a.icon, Prompts::Icon::Warning);
            QCOMPARE(a.buttons, QMessageBox::Yes | QMessageBox::No);
        }
        QTEST(idovi(*w), "lista");
        QTEST(zivi(dir.database()), "zivi");
        // Whatever the answer, all four rows stay in the table; deletion only marks them, which is
        // what zivi tells apart.
        QCOMPARE(uTabeli(dir.database()), QString("1,2,3,4"));  // soft deletion: the rows stay

        // The remaining rows keep their numbers; a refill does not bring deleted orders back.
        QStringList brojevi;
        // Row numbers are not recomputed after a deletion. After deleting ids 1 and 3, the column
        // reads "2." and "4.", not "1." and "2.", because the numbers matched the ids before the
        // deletion.
        for (int id : idovi(*w))
            brojevi << QString::number(id) + ".";
        QCOMPARE(kolona(*w, KolonaBr), brojevi);
        ui(*w).nalozi.SpeedButton4->click();
        QTEST(idovi(*w), "lista");
    }

    void deletionWithTheButtonDisabled()
    {
        // At the bank the button is disabled; the Delete key still deletes.
        ScriptedPrompts prompts;
        TestProgramDir dir;
        // The only order has idStatusa 2. Together with the window's settings line, this gives a
        // list in which the order is shown while BitBtn11 is disabled.
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.idStatusa = 2; }));
        auto w = prozor(dir, true, "id_statusa=1\n");
        QVERIFY(!ui(*w).nalozi.BitBtn11->isEnabled());
        selektuj(*w, {0});
        QTest::keyClick(ui(*w).nalozi.ListaNalogPrenos, Qt::Key_Delete);
        // With no answer queued, the Delete key still removes the row from the list.
        QCOMPARE(idovi(*w), QList<int>{});
        // The row stays in the table, with obrisan set to 1.
        QCOMPARE(testdb::scalar(dir.database(), "select obrisan from nalozi where id=1"), QString("1"));
    }

    // A deletion whose commit fails leaves the list and the table as they were; the next
    // one goes through.
    void failedCommit()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (int i = 0; i < 4; ++i)
            testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        selektuj(*w, {0, 2});
        // A commit hook that returns nonzero makes SQLite turn every COMMIT into a rollback, so
        // the deletion fails at its very last step.
        sqlite3_commit_hook(
            ui(*w).sesija.Konekcija.handle(), [](void *) { return 1; }, nullptr);  // every commit fails
        // The handler is called directly inside errors::guarded, so the failure ends up as one
        // error in the scripted prompts rather than escaping the test slot.
        errors::guarded([&] { w->BitBtn11Click(); });
        QCOMPARE(prompts.errors().size(), 1);
        // The list must still show all four ids, so nothing is taken out of the view before the
        // commit succeeds.
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(zivi(dir.database()), QString("1,2,3,4"));
        // No transaction is left open after the rollback. The second deletion below runs on the
        // same connection.
        QVERIFY(!ui(*w).sesija.Transakcije.active());

        // Passing a null callback removes the hook, so commits work again.
        sqlite3_commit_hook(ui(*w).sesija.Konekcija.handle(), nullptr, nullptr);
        selektuj(*w, {0, 2});
        // No answer is queued here or at the failed attempt, yet both go on to delete. The
        // confirmation's default outcome is therefore to proceed.
        ui(*w).nalozi.BitBtn11->click();
        QCOMPARE(idovi(*w), (QList<int>{2, 4}));
        QCOMPARE(zivi(dir.database()), QString("2,4"));
    }

    void duplicates_data()
    {
        // nalozi are inserted in order as ids 1, 2 and so on. limit is the row limit, bezDatuma
        // the "without date" checkbox, trazi the search text, and preostali the ids left in the
        // table afterwards.
        QTest::addColumn<QList<Nalog>>("nalozi");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("bezDatuma");
        QTest::addColumn<QString>("trazi");
        QTest::addColumn<QString>("preostali");
        const Nalog a = testdb::primerNaloga();
        // Date, payee account, code and currency are not part of the comparison. The two orders
        // form one group and only id 2 survives.
        QTest::newRow("differ only in date, accounts, code, currency")
            << QList<Nalog>{a, testdb::primerNaloga([](Nalog &n) {
                                n.datum = n.dValute = QDate(2026, 4, 1);
                                n.rnPr = "205-0000000000009-99";
                                n.sifPl = 289;
                                n.valuta = "EUR";
                            })}
            << -1 << false << ""
            << "2";
        // Within a group the greatest id is kept: of ids 1, 2 and 3, ids 1 and 2 are removed.
        QTest::newRow("three identical leave the greatest id") << QList<Nalog>{a, a, a} << -1 << false << ""
                                                               << "3";
        // Each of orders 2 to 6 differs from order 1 in exactly one compared field, so no two
        // orders match and none is removed.
        QTest::newRow("payer, payee, purpose, reference or amount differ")
            << QList<Nalog>{a,
                            testdb::primerNaloga([](Nalog &n) { n.platilac = strana("Drugi"); }),
                            testdb::primerNaloga([](Nalog &n) { n.primalac = strana("Drugi"); }),
                            testdb::primerNaloga([](Nalog &n) { n.opis = "Druga svrha\r\n\r\n\r\n"; }),
                            testdb::primerNaloga([](Nalog &n) { n.poz2 = "97-2"; }),
                            testdb::primerNaloga([](Nalog &n) { n.iznos = 100.01; })}
            << -1 << false << ""
            << "1,2,3,4,5,6";
        const Nalog bezPoziva = testdb::primerNaloga([](Nalog &n) { n.poz2 = QByteArray(); });
        // Two NULL references compare as equal for grouping, so id 1 goes and id 2 stays.
        QTest::newRow("NULL references group together") << QList<Nalog>{bezPoziva, bezPoziva} << -1 << false << ""
                                                        << "2";
        // A NULL reference and an empty one are not the same value, so both orders stay.
        QTest::newRow("an empty reference does not group with NULL")
            << QList<Nalog>{bezPoziva, testdb::primerNaloga([](Nalog &n) { n.poz2 = ""; })} << -1 << false << ""
            << "1,2";
        // Orders 2 to 5 are left out of the list by status, kind, date or the deleted mark. Order
        // 1 therefore has no partner, and none of the five rows leaves the table.
        QTest::newRow("orders outside the list are neither deleted nor members")
            << QList<Nalog>{a, testdb::primerNaloga([](Nalog &n) { n.idStatusa = 2; }),
                            testdb::primerNaloga([](Nalog &n) { n.idVrste = 2; }),
                            testdb::primerNaloga([](Nalog &n) { n.datum = n.dValute = QDate(2025, 6, 1); }),
                            testdb::primerNaloga([](Nalog &n) { n.obrisan = true; })}
            << -1 << false << ""
            << "1,2,3,4,5";
        const Nalog obrien = testdb::primerNaloga([](Nalog &n) { n.platilac = strana("O'Brien doo"); });
        // The match ignores case: "o'brien" finds ids 1 and 3, and id 1 is removed. The unmatched
        // pair, ids 2 and 4, is not grouped at all.
        QTest::newRow("only the orders the search text matches")
            << QList<Nalog>{obrien, a, obrien, a} << -1 << false << "o'brien"
            << "2,3,4";
        // The quote marks are taken literally, so this text matches neither order and both stay.
        QTest::newRow("a search text with quote marks is text") << QList<Nalog>{a, a} << -1 << false << "') or 1=1 --"
                                                                << "1,2";
        const Nalog bezDatuma = testdb::primerNaloga([](Nalog &n) { n.datum = n.dValute = QDate(); });
        // With the checkbox ticked, only the dateless ids 1 and 2 are listed. Id 1 goes, and the
        // dated pair, ids 3 and 4, stays.
        QTest::newRow("without date: only the orders without a date")
            << QList<Nalog>{bezDatuma, bezDatuma, a, a} << -1 << true << ""
            << "2,3,4";
        QList<Nalog> trideset;
        for (int i = 1; i <= 30; ++i)
            trideset << testdb::primerNaloga(
                [i](Nalog &n) { n.iznos = double((i - 1) % 15 + 1); });  // i and i + 15 repeat
        QStringList drugih15;
        for (int id = 16; id <= 30; ++id)
            drugih15 << QString::number(id);
        // The limit of 10 caps only the rows shown. All 15 pairs are still found across the 30
        // rows.
        QTest::newRow("limit 10 of 30 rows: the groups take in all 30")
            << trideset << 10 << false << "" << drugih15.join(",");
    }
    void duplicates()
    {
        QFETCH(QList<Nalog>, nalozi);
        QFETCH(int, limit);
        QFETCH(bool, bezDatuma);
        QFETCH(QString, trazi);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (const Nalog &n : nalozi)
            testdb::dodajNalog(dir.database(), n);
        // With false, the list is not refilled on each change, as the comment in the next test
        // says, so the three settings below are only read when MenuItem40 runs.
        auto w = prozor(dir, false);
        ui(*w).opcije.Limit->setValue(limit);
        ui(*w).nalozi.BezDatuma->setChecked(bezDatuma);
        ui(*w).nalozi.FindNalog->setText(trazi);

        ui(*w).meniji.MenuItem40->trigger();

        // No answer is queued, yet the removal goes ahead; the expected ids show this.
        QCOMPARE(prompts.asked.size(), 1);
        const auto &a = prompts.asked.first();
        QCOMPARE(a.caption, QString("Upozorenje"));
        QCOMPARE(a.text,
                 QString::fromUtf8("Ova opcija briše sve duple naloge sa liste, da li ste sigurni da to želite?"));
        QCOMPARE(a.icon, Prompts::Icon::Warning);
        // The buttons are No and Ok, so it is Ok, not Yes, that lets the removal run.
        QCOMPARE(a.buttons, QMessageBox::No | QMessageBox::Ok);
        // The ids are read with uTabeli, so a removed duplicate is gone from the table itself, not
        // just marked.
        QTEST(uTabeli(dir.database()), "preostali");
    }

    void duplicatesAnsweredNoOrOk()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir, false);
        QCOMPARE(idovi(*w), (QList<int>{1, 2}));
        selektuj(*w, {0});

        prompts.buttons.enqueue(QMessageBox::No);
        ui(*w).meniji.MenuItem40->trigger();
        QCOMPARE(uTabeli(dir.database()), QString("1,2"));
        QCOMPARE(idovi(*w), (QList<int>{1, 2}));
        // After the No, the selection of id 1 is still in place.
        QCOMPARE(w->ListaIdNaloga(), QString("1"));

        // OK refills the list and its summary although AutoFil is not ticked.
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.iznos = 7.0; }));
        ui(*w).meniji.MenuItem40->trigger();
        QCOMPARE(uTabeli(dir.database()), QString("2,3"));
        QCOMPARE(idovi(*w), (QList<int>{2, 3}));
        // The total is the sample amount of id 2 plus 7. The figure 107,00 shows that the sample
        // amount is 100.
        QCOMPARE(ui(*w).StatusNaloziPanel->text(),
                 QString("Broj selektovanih naloga = [0/2]       vrednost = [ 0,00 / 107,00 RSD ]"));
    }
};

QTEST_MAIN(TestNaloziBrisanje)
#include "tst_PocetnaBrisanje.moc"
