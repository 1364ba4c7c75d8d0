// A command that fails, as the main window tells it. Past its commit (a refill that runs
// out of memory, the list's update that does): what was saved, what failed after it, and
// the list filled again or the word that it could not be. A commit the disk refuses: not
// done and nothing changed; a checkpoint the disk refuses after the commit: done. The
// database's bare words come after the command's own, in Serbian.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "ScriptedPrompts.h"
#include "SyncFailureVfs.h"

#include "app/MenijiNaloga.h"
#include "exchange/IzvozExcel.h"
#include "platform/ErrorDispatch.h"
#include "platform/Prompts.h"

#include <sqlite3.h>

#include <QtTest>
#include <new>

using namespace nalozi_test;

namespace {

// A failure armed by the window's next commit: the next `puta` runs of the list's
// statement find no memory (the database's LIKE), or the next `puta` changes of the list
// find none (its model's signals).
struct Kvar
{
    int puta = 0;
    bool upisano = false;

    bool sada()
    {
        if (!upisano || puta == 0)
            return false;
        --puta;
        return true;
    }
};

void like(sqlite3_context *ctx, int, sqlite3_value **v)
{
    if (static_cast<Kvar *>(sqlite3_user_data(ctx))->sada()) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    const auto *uzorak = reinterpret_cast<const char *>(sqlite3_value_text(v[0]));
    const auto *tekst = reinterpret_cast<const char *>(sqlite3_value_text(v[1]));
    if (!uzorak || !tekst)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int(ctx, sqlite3_strlike(uzorak, tekst, 0) == 0);
}

void postavi(TPocetna &w, Kvar &kvar, const QString &gde)
{
    sqlite3 *db = ui(w).sesija.Konekcija.handle();
    sqlite3_wal_hook(
        db,
        [](void *k, sqlite3 *, const char *, int) {
            static_cast<Kvar *>(k)->upisano = true;
            return SQLITE_OK;
        },
        &kvar);
    if (gde == "refill") {
        sqlite3_create_function(db, "like", 2, SQLITE_UTF8, &kvar, like, nullptr, nullptr);
        return;
    }
    NaloziModel *m = ui(w).ModelNaloga;
    const auto baci = [&kvar] {
        if (kvar.sada())
            throw std::bad_alloc();
    };
    QObject::connect(m, &QAbstractItemModel::dataChanged, m, baci);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, m, baci);
}

QString iznosiUBazi(const QString &baza)
{
    return testdb::scalar(baza, "select group_concat(iznos) from (select iznos from nalozi order by id)");
}

}  // namespace

class TestGreskeKomandi : public QObject
{
    Q_OBJECT
private slots:
    void failureAfterTheCommit_data()
    {
        QTest::addColumn<QString>("komanda");
        QTest::addColumn<QString>("gde");  // where it fails: the refill's statement, or the list's update
        QTest::addColumn<int>("puta");
        QTest::addColumn<QString>("poruka");
        QTest::addColumn<QList<int>>("lista");  // the list's ids after the dialog
        QTest::addColumn<QString>("baza");  // live ids : amounts : statuses in baza.db
        const QString memorija = "; greška posle upisa: nema dovoljno memorije (%1).";
        const QString ponovo = " Lista je ponovo učitana.";
        const QString uvoz = "Uvoz je izvršen i svi redovi su upisani" + memorija.arg("out of memory");
        QTest::newRow("import, refilled") << "uvoz"
                                          << "refill" << 1 << uvoz + ponovo << QList<int>{1, 2, 3, 4}
                                          << "1,2,3,4:1234.5,1234.5,1234.5,1234.5:1,1,1,1";
        // The list's statement failed at its first step: the list keeps what it showed.
        QTest::newRow("import, not refilled")
            << "uvoz"
            << "refill" << 2 << uvoz + " Lista nije mogla biti ponovo učitana: nema dovoljno memorije (out of memory)."
            << QList<int>{1, 2, 3} << "1,2,3,4:1234.5,1234.5,1234.5,1234.5:1,1,1,1";
        QTest::newRow("amount correction")
            << "iznos"
            << "list" << 1
            << "Korekcija iznosa je upisana u selektovane naloge" + memorija.arg("std::bad_alloc") + ponovo
            << QList<int>{1, 2, 3} << "1,2,3:5.0,1234.5,5.0:1,1,1";
        QTest::newRow("status change") << "status"
                                       << "list" << 1
                                       << "Status selektovanih naloga je promenjen" + memorija.arg("std::bad_alloc")
                + ponovo << QList<int>{2}
                                       << "1,2,3:1234.5,1234.5,1234.5:2,1,2";
        QTest::newRow("deletion") << "brisanje"
                                  << "list" << 1
                                  << "Selektovani nalozi su obrisani" + memorija.arg("std::bad_alloc") + ponovo
                                  << QList<int>{2} << "2:1234.5:1";
    }
    void failureAfterTheCommit()
    {
        QFETCH(QString, komanda);
        QFETCH(QString, gde);
        QFETCH(int, puta);
        QFETCH(QString, poruka);
        QFETCH(QList<int>, lista);
        QFETCH(QString, baza);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        // Without dates, as an import stores its orders, so that the list shows those too.
        const auto nalog = [](Nalog &n) {
            n.iznos = 1234.5;
            n.datum = n.dValute = QDate();
        };
        for (int i = 0; i < 3; ++i)
            testdb::dodajNalog(b, testdb::primerNaloga(nalog));
        auto w = prozor(dir);
        ui(*w).nalozi.BezDatuma->setChecked(true);
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3}));
        selektuj(*w, {0, 2});
        Kvar kvar;
        kvar.puta = puta;
        postavi(*w, kvar, gde);

        errors::guarded([&] {
            if (komanda == "uvoz") {
                const QString fajl = dir.file("nalozi.xls");
                ExportExcel({testdb::primerNaloga(nalog)}, "Upit", fajl);
                prompts.files.enqueue(fajl);
                ui(*w).meniji.MenuItem7->trigger();
            } else if (komanda == "iznos") {
                prompts.inputs.enqueue(QString("5"));
                ui(*w).meniji.MenuItem22->trigger();
            } else if (komanda == "status") {
                ui(*w).meniji.MenuItem30->trigger();
            } else if (komanda == "brisanje") {
                ui(*w).nalozi.BitBtn11->click();
            }
        });
        QCOMPARE(kvar.puta, 0);
        QCOMPARE(prompts.errors(), QStringList{errorDialogText(poruka)});
        QCOMPARE(idovi(*w), lista);
        QCOMPARE(testdb::scalar(b,
                                "select group_concat(id) || ':' || group_concat(iznos) || ':' || "
                                "group_concat(id_statusa) from (select * from nalozi where obrisan=0 order by id)"),
                 baza);
        if (komanda == "iznos")
            QCOMPARE(kolona(*w, KolonaIznos), (QStringList{"5,00", "1.234,50", "5,00"}));
        QVERIFY(!ui(*w).sesija.Transakcije.active());
    }

    void diskRefusesASync_data()
    {
        QTest::addColumn<bool>(
            "dnevnik");  // the write-ahead log's sync (the commit's), else the file's (the checkpoint's)
        QTest::addColumn<QString>("poruka");  // its start (%1: the database file); empty: none
        QTest::addColumn<QString>("iznosi");  // in the list, then in the file after the window has gone
        QTest::newRow("the commit's sync") << true
                                           << "Korekcija iznosa nije izvršena i nijedan nalog nije promenjen: greška "
                                              "diska pri čitanju ili upisu (%1: disk I/O error"
                                           << "1.234,50|1.234,50:1234.5,1234.5";
        QTest::newRow("the checkpoint's sync") << false << QString() << "5,00|5,00:5.0,5.0";
    }
    // The disk reports EIO on a sync of the amount correction: a commit that fails is
    // rolled back by the database and said to be not done; a commit that stands stays
    // done, though the checkpoint after it failed.
    void diskRefusesASync()
    {
        QFETCH(bool, dnevnik);
        QFETCH(QString, poruka);
        QFETCH(QString, iznosi);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        for (int i = 0; i < 2; ++i)
            testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.iznos = 1234.5; }));
        QString uListi;
        {
            SyncFailureVfs disk;
            auto w = prozor(dir);
            selektuj(*w, {0, 1});
            (dnevnik ? disk.failLogSync : disk.failDatabaseSync) = true;
            prompts.inputs.enqueue(QString("5"));
            errors::guarded([&] { ui(*w).meniji.MenuItem22->trigger(); });
            QVERIFY(disk.failedSyncs > 0);
            disk.failLogSync = disk.failDatabaseSync = false;
            // After the database's words, the system's reason as SQLite read it back.
            QCOMPARE(prompts.errors().size(), poruka.isEmpty() ? 0 : 1);
            if (!poruka.isEmpty())
                QVERIFY2(prompts.errors()[0].startsWith(poruka.arg(b)), qPrintable(prompts.errors()[0]));
            uListi = kolona(*w, KolonaIznos).join('|');
        }
        QCOMPARE(uListi + QLatin1Char(':') + iznosiUBazi(b), iznosi);
    }

    // The database held by another program: the import says so in Serbian, with the
    // database's own words, and nothing of it is written.
    void databaseHeldByAnotherProgram()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        testdb::dodajNalog(b, testdb::primerNaloga());
        auto w = prozor(dir);
        ui(*w).sesija.Konekcija.setBusyTimeout(200);
        const QString fajl = dir.file("nalozi.xls");
        ExportExcel({testdb::primerNaloga(), testdb::primerNaloga()}, "Upit", fajl);
        prompts.files.enqueue(fajl);
        {
            WriteLockHolder drugiProgram(b);
            errors::guarded([&] { ui(*w).meniji.MenuItem7->trigger(); });
        }
        QCOMPARE(prompts.errors(),
                 QStringList{errorDialogText("Uvoz nije izvršen i nijedan red nije upisan: baza je zauzeta drugim "
                                             "programom (database is locked).")});
        QCOMPARE(testdb::scalar(b, "select count(*) from nalozi"), QString("1"));
        QCOMPARE(idovi(*w), QList<int>{1});
    }
};

QTEST_MAIN(TestGreskeKomandi)
#include "tst_GreskeKomandi.moc"
