// Order templates through the orders page: "Novi šablon" and "Dodaj u postojeći" of the
// list's popup menu and the button "Učitaj šablon", with the pick-from-list dialog that
// offers the templates and can delete them.
#include "DialogTestHelpers.h"
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "platform/ErrorDispatch.h"

#include "ScriptedPrompts.h"

#include <QAction>
#include <QtTest>

using namespace nalozi_test;

namespace {

// Every column but id, id_statusa and id_sablona, as one quoted text; `od` names the
// table when the statement joins two.
QString ostale(const QString &od = QString())
{
    static const char *const kolone[] = {"id_vrste", "platilac", "primalac", "sif_pl",   "opis",  "valuta",
                                         "iznos",    "mod_1",    "poz_1",    "rn_pl",    "mod_2", "poz_2",
                                         "rn_pr",    "mesto",    "datum",    "d_valute", "hitno", "obrisan"};
    QStringList delovi;
    for (const char *k : kolone)
        delovi.append(QStringLiteral("quote(%1%2)").arg(od.isEmpty() ? QString() : od + u'.', QLatin1String(k)));
    return delovi.join(QStringLiteral("||'|'||"));
}

QString ostaleKolone(const QString &baza, const QString &tabela, const QString &uslov)
{
    return testdb::scalar(baza,
                          QStringLiteral("select group_concat(x, ' # ') from (select %1 as x from %2 where %3 "
                                         "order by rowid)")
                              .arg(ostale(), tabela, uslov));
}

// Everything the commands may change.
QString sve(const QString &baza)
{
    return testdb::scalar(
        baza,
        QStringLiteral("select group_concat(x, ' # ') from (select 'n'||id||quote(id_statusa)||quote(id_sablona)||"
                       "%1 as x from nalozi union all select 's'||quote(id)||quote(id_statusa)||"
                       "quote(id_sablona)||%1 from sabloni_stavke union all select 't'||id||naziv from sabloni)")
            .arg(ostale()));
}

QString broj(const QString &baza, const QString &sql) { return testdb::scalar(baza, sql); }

// Four orders in preparation, unlike each other; the second one urgent with both dates
// and Serbian letters, the third without a code or currency.
void cetiriNaloga(const QString &b)
{
    testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.iznos = 10.5; }));
    testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) {
                           n.platilac = strana("Đorđe Čolić", "Žička 3", "32000 Čačak");
                           n.iznos = 1234567.89;
                       }));
    testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) {
                           n.sifPl = std::nullopt;
                           n.valuta = QByteArray();
                           n.iznos = 30.0;
                       }));
    testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.iznos = 40.0; }));
    testdb::exec(b, "update nalozi set hitno=1, d_valute=d_valute+3 where id=2");
}

// Two templates made as the program makes them: "Prvi" holding order 4, "Drugi" empty.
void dvaSablona(const QString &b)
{
    testdb::exec(b, "insert into sabloni (naziv) values ('Prvi'), ('Drugi')");
    testdb::exec(b, "insert into sabloni_stavke select * from nalozi where id=4");
    testdb::exec(b, "update sabloni_stavke set id=null, id_statusa=1, id_sablona=1");
}

// Selects the item shown at `red` once `filter` is typed (a click on it).
void izaberiStavku(TFindObj *f, const QString &filter, int red = 0)
{
    typeText(f->FilterText, filter);
    f->Lista->setCurrentRow(red);
}

}  // namespace

class TestSabloniNaloga : public QObject
{
    Q_OBJECT
private slots:

    // Three selected orders saved as a template, which is then loaded twice: each load
    // adds three new orders in preparation without a template, all other columns as
    // saved, and refills the list whether AutoFil is ticked or not.
    void snimanjeIUcitavanje_data()
    {
        QTest::addColumn<bool>("autoFil");
        QTest::newRow("AutoFil") << true;
        QTest::newRow("without AutoFil") << false;
    }
    void snimanjeIUcitavanje()
    {
        QFETCH(bool, autoFil);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        cetiriNaloga(b);
        auto w = prozor(dir, autoFil);
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3, 4}));
        const QString izvorne = ostaleKolone(b, "nalozi", "id in (1,2,3)");

        selektuj(*w, {2, 0, 1});
        prompts.inputs.enqueue(QStringLiteral(" Plaćanja "));
        ui(*w).meniji.MenuItem38->trigger();
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked[0].kind, QString("input"));
        QCOMPARE(prompts.asked[0].caption, QString::fromUtf8("Snimanje šablona"));
        QCOMPARE(prompts.asked[0].text, QString::fromUtf8("Unesite naiv šablona:"));
        QCOMPARE(prompts.asked[1].caption, QString("Info"));
        QCOMPARE(prompts.asked[1].icon, Prompts::Icon::Information);
        QCOMPARE(prompts.asked[1].text, QString::fromUtf8("Uspešno ste kreirali novi šablon \" Plaćanja \" ."));
        QCOMPARE(broj(b, "select group_concat(id||':'||naziv) from sabloni"), QString::fromUtf8("1: Plaćanja "));
        QCOMPARE(broj(b, "select group_concat(quote(id)||':'||id_statusa||':'||id_sablona) from sabloni_stavke"),
                 QString("NULL:1:1,NULL:1:1,NULL:1:1"));
        QCOMPARE(ostaleKolone(b, "sabloni_stavke", "1"), izvorne);
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3, 4}));  // saving leaves the list as it is

        for (int i = 0; i < 2; ++i) {
            prompts.clear();
            const int doSada = broj(b, "select max(id) from nalozi").toInt();
            FindObjDriver vozac([](TFindObj *f) {
                QVERIFY(f->BitBtn4->isVisible());
                FindObjDriver::choose(QStringLiteral("plać"))(f);
            });
            ui(*w).nalozi.BitBtn14->click();
            QVERIFY(vozac.seen);
            QCOMPARE(vozac.caption, QString::fromUtf8("PRETAGA ŠABLONA"));
            QCOMPARE(vozac.items, QStringList{QString::fromUtf8(" Plaćanja ")});
            QCOMPARE(prompts.messages(), QStringList{"Nalozi su kopirani u pripremu."});
            QCOMPARE(prompts.asked[0].caption, QString("Info"));

            const QString novi = QStringLiteral("id > %1").arg(doSada);
            QCOMPARE(
                broj(b, "select group_concat(id||':'||id_statusa||':'||quote(id_sablona)) from nalozi where " + novi),
                QStringLiteral("%1:1:NULL,%2:1:NULL,%3:1:NULL").arg(doSada + 1).arg(doSada + 2).arg(doSada + 3));
            QCOMPARE(ostaleKolone(b, "nalozi", novi), izvorne);
            // The refilled list shows them, with its summary rewritten.
            QCOMPARE(idovi(*w).size(), 4 + 3 * (i + 1));
            QVERIFY(idovi(*w).contains(doSada + 3));
            QVERIFY(ui(*w).StatusNaloziPanel->text().contains(QStringLiteral("[0/%1]").arg(4 + 3 * (i + 1))));
        }
        // The template is unchanged by the loads.
        QCOMPARE(broj(b, "select count(*) from sabloni_stavke"), QString("3"));
        QCOMPARE(ostaleKolone(b, "nalozi", "id in (1,2,3)"), izvorne);
    }

    // No selection, an empty name or Cancel: nothing is saved and nothing said; a name of
    // blanks is a name.
    void snimanjeBezEfekta_data()
    {
        QTest::addColumn<QList<int>>("selektovani");
        QTest::addColumn<std::optional<QString>>("ime");
        QTest::addColumn<int>("pitanja");  // questions asked
        QTest::newRow("no selection") << QList<int>{} << std::optional<QString>("Ime") << 0;
        QTest::newRow("empty name") << QList<int>{0} << std::optional<QString>("") << 1;
        QTest::newRow("cancel") << QList<int>{0} << std::optional<QString>() << 1;
    }
    void snimanjeBezEfekta()
    {
        QFETCH(QList<int>, selektovani);
        QFETCH(std::optional<QString>, ime);
        QFETCH(int, pitanja);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        cetiriNaloga(b);
        auto w = prozor(dir);
        selektuj(*w, selektovani);
        prompts.inputs.enqueue(ime);
        const QString pre = sve(b);
        ui(*w).meniji.MenuItem38->trigger();
        QCOMPARE(prompts.asked.size(), pitanja);
        QCOMPARE(sve(b), pre);

        // Blanks are a name.
        selektuj(*w, {0});
        prompts.inputs.clear();
        prompts.inputs.enqueue(QStringLiteral("   "));
        ui(*w).meniji.MenuItem38->trigger();
        QCOMPARE(broj(b, "select quote(naziv) from sabloni"), QString("'   '"));
    }

    // Adding: the templates are offered in table order whatever the selection; the copies
    // join the chosen template (twice over when added twice); no selection copies nothing
    // and the message names the template all the same.
    void dodavanje_data()
    {
        QTest::addColumn<QList<int>>("selektovani");
        QTest::addColumn<QString>("sablon");
        QTest::addColumn<int>("puta");
        QTest::addColumn<QString>("stavke");  // source order id : copies in the chosen template
        QTest::newRow("same orders twice into Prvi") << QList<int>{1, 2} << "Prvi" << 2 << "2:2,3:2,4:1";
        QTest::newRow("once into Drugi") << QList<int>{0, 3} << "Drugi" << 1 << "1:1,4:1";
        QTest::newRow("no selection") << QList<int>{} << "Drugi" << 1 << "";
    }
    void dodavanje()
    {
        QFETCH(QList<int>, selektovani);
        QFETCH(QString, sablon);
        QFETCH(int, puta);
        QFETCH(QString, stavke);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        cetiriNaloga(b);
        dvaSablona(b);
        auto w = prozor(dir);
        selektuj(*w, selektovani);

        for (int i = 0; i < puta; ++i) {
            prompts.clear();
            bool dugmeBrisanja = false;
            FindObjDriver vozac([&](TFindObj *f) {
                dugmeBrisanja = f->BitBtn4->isVisible();
                FindObjDriver::choose(sablon)(f);
            });
            ui(*w).meniji.MenuItem39->trigger();
            QCOMPARE(vozac.caption, QString::fromUtf8("IZBOR ŠABLONA"));
            QCOMPARE(vozac.items, (QStringList{"Prvi", "Drugi"}));
            QVERIFY(dugmeBrisanja);
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked[0].caption, QString("Info"));
            QCOMPARE(prompts.asked[0].text,
                     QString::fromUtf8("Uspešno ste snimili naloge u šablon \"%1\" .").arg(sablon));
        }
        // Each copy matched to its source order by every other column.
        const QString idSablona = sablon == "Prvi" ? "1" : "2";
        QCOMPARE(broj(b,
                      QStringLiteral("select group_concat(x) from (select n.id||':'||count(*) as x "
                                     "from sabloni_stavke s join nalozi n on %1 = %2 where s.id_sablona=%3 "
                                     "group by n.id order by n.id)")
                          .arg(ostale("s"), ostale("n"), idSablona)),
                 stavke);
        QCOMPARE(broj(b,
                      "select count(*) from sabloni_stavke where id is not null or id_statusa<>1 or "
                      "id_sablona not in (1,2)"),
                 QString("0"));
        QCOMPARE(broj(b, "select group_concat(naziv) from sabloni"), QString("Prvi,Drugi"));
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3, 4}));
    }

    // Cancelling the dialog of either command changes nothing and says nothing.
    void otkazivanje_data()
    {
        QTest::addColumn<bool>("ucitavanje");
        QTest::newRow("add") << false;
        QTest::newRow("load") << true;
    }
    void otkazivanje()
    {
        QFETCH(bool, ucitavanje);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        cetiriNaloga(b);
        dvaSablona(b);
        auto w = prozor(dir);
        selektuj(*w, {0, 1});
        const QString pre = sve(b);
        FindObjDriver vozac([](TFindObj *f) {
            izaberiStavku(f, "Prvi");
            FindObjDriver::cancel(f);
        });
        if (ucitavanje)
            ui(*w).nalozi.BitBtn14->click();
        else
            ui(*w).meniji.MenuItem39->trigger();
        QVERIFY(vozac.seen);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(sve(b), pre);
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3, 4}));
    }

    // A template deleted in the dialog goes with its items and does not come back with the
    // filter; the dialog stays open, and the next command no longer offers it.
    void brisanjeUDijalogu()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        cetiriNaloga(b);
        dvaSablona(b);
        auto w = prozor(dir);
        const QString naloziPre = broj(b, "select group_concat(id) from nalozi");
        prompts.buttons.enqueue(QMessageBox::Yes);
        QStringList posleBrisanja, posleFiltera;
        bool otvoren = false;
        FindObjDriver vozac([&](TFindObj *f) {
            izaberiStavku(f, "Prvi");
            f->BitBtn4->click();
            otvoren = f->isVisible();
            for (int i = 0; i < f->Lista->count(); ++i)
                posleBrisanja.append(f->Lista->item(i)->text());
            f->FilterText->clear();
            for (int i = 0; i < f->Lista->count(); ++i)
                posleFiltera.append(f->Lista->item(i)->text());
            FindObjDriver::cancel(f);
        });
        ui(*w).nalozi.BitBtn14->click();
        QVERIFY(otvoren);
        QCOMPARE(posleBrisanja, QStringList{});
        QCOMPARE(posleFiltera, QStringList{"Drugi"});
        QCOMPARE(prompts.messages(),
                 (QStringList{QString::fromUtf8("Sigurno želite obrisati selektovanu stavku?"),
                              QString::fromUtf8("Šablon je uspešno izbrisan!")}));
        QCOMPARE(broj(b, "select group_concat(id||':'||naziv) from sabloni"), QString("2:Drugi"));
        QCOMPARE(broj(b, "select count(*) from sabloni_stavke"), QString("0"));
        QCOMPARE(broj(b, "select group_concat(id) from nalozi"), naloziPre);  // nothing loaded

        FindObjDriver sledeci;
        ui(*w).meniji.MenuItem39->trigger();
        QCOMPARE(sledeci.items, QStringList{"Drugi"});
    }

    // A command whose statements fail part-way (refused by the database, or the file held
    // by another program) shows the error, changes nothing and says nothing else; the
    // list stays as it was.
    void neuspeh_data()
    {
        QTest::addColumn<QString>("komanda");
        QTest::addColumn<QString>("okidac");  // empty: another program holds the write lock
        QTest::addColumn<QString>("razlog");
        const QString stavke =
            "create trigger odbij before update on sabloni_stavke begin select raise(abort, 'odbijeno'); end";
        QTest::newRow("save refused") << "MenuItem38" << stavke << "odbijeno";
        QTest::newRow("add refused") << "MenuItem39" << stavke << "odbijeno";
        QTest::newRow("load refused")
            << "BitBtn14"
            << "create trigger odbij before update on nalozi begin select raise(abort, 'odbijeno'); end"
            << "odbijeno";
        QTest::newRow("save, database busy") << "MenuItem38" << QString() << "database is locked";
        QTest::newRow("load, database busy") << "BitBtn14" << QString() << "database is locked";
    }
    void neuspeh()
    {
        QFETCH(QString, komanda);
        QFETCH(QString, okidac);
        QFETCH(QString, razlog);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        cetiriNaloga(b);
        dvaSablona(b);
        if (!okidac.isEmpty())
            testdb::exec(b, okidac);
        auto w = prozor(dir);
        ui(*w).sesija.Konekcija.setBusyTimeout(300);
        selektuj(*w, {0, 1, 2});
        const QString pre = sve(b);
        std::unique_ptr<WriteLockHolder> drugiProgram;
        if (okidac.isEmpty())
            drugiProgram = std::make_unique<WriteLockHolder>(b);

        prompts.inputs.enqueue(QStringLiteral("Novi"));
        FindObjDriver vozac(FindObjDriver::choose("Prvi"));
        errors::guarded([&] {
            if (komanda == "BitBtn14")
                ui(*w).nalozi.BitBtn14->click();
            else
                (komanda == "MenuItem38" ? ui(*w).meniji.MenuItem38 : ui(*w).meniji.MenuItem39)->trigger();
        });
        QCOMPARE(prompts.errors().size(), 1);
        QVERIFY2(prompts.errors().first().contains(razlog), qPrintable(prompts.errors().first()));
        QVERIFY(!prompts.messages().contains("Nalozi su kopirani u pripremu."));
        QCOMPARE(prompts.messages().size(), 0);
        QVERIFY(!ui(*w).sesija.Transakcije.active());
        drugiProgram.reset();
        QCOMPARE(sve(b), pre);
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3, 4}));
    }
};

QTEST_MAIN(TestSabloniNaloga)
#include "tst_PocetnaSabloni.moc"
