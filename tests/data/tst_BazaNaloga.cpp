// The data layer's order operations on a real baza.db, without any window.
#include "data/BazaNaloga.h"
#include "data/BazaRegistara.h"
#include "data/BazaSablona.h"

#include "TestDatabase.h"

#include <QtTest>
#include <sqlite3.h>

namespace {

Nalog primer()
{
    return testdb::primerNaloga([](Nalog &n) {
        // The parties carry CRLF line breaks, letters outside ASCII and, in the payee, an empty
        // middle line, so the round trip in unosICitanje shows the text is stored as given.
        n.platilac = "Đorđe d.o.o.\r\nKneza Miloša 12\r\n11000 Beograd\r\n";
        n.primalac = "Primalac\r\n\r\nČačak\r\n";
        n.iznos = 1234.5;
        n.mod1 = 97;
        n.poz1 = "12-345";
        n.rnPl = "160-0000000012345-67";
        n.mod2 = 11;
        n.poz2 = "2024/03";
        n.rnPr = "205-0000000054321-89";
        n.datum = QDate(2026, 3, 5);
        n.dValute = QDate(2026, 3, 7);
        n.hitno = true;
    });
}

// Members are built in declaration order: dir before veza, which opens dir.database(), and veza
// before nalozi, which takes veza.Upit and veza.Transakcije. Reordering the fields would hand a
// member an unbuilt one.
struct Baza
{
    TestProgramDir dir;
    SesijaBaze veza{dir.database()};
    BazaNaloga nalozi{veza.Upit, veza.Transakcije};
    // Reads the named columns of one order through a separate connection on the file. For
    // "id_vrste,sif_pl" and id 5 it runs "select quote(id_vrste)||'|'||quote(sif_pl) from nalozi
    // where id=5". quote() prints NULL bare and text in single quotes, so '' and NULL stay apart.
    QString kolone(qint32 id, const char *imena)
    {
        QString sql = QStringLiteral("select ");
        const QStringList lista = QString::fromLatin1(imena).split(u',');
        for (qsizetype i = 0; i < lista.size(); ++i)
            sql += (i ? QStringLiteral("||'|'||quote(") : QStringLiteral("quote(")) + lista[i] + u')';
        return testdb::scalar(dir.database(), sql + QStringLiteral(" from nalozi where id=") + QString::number(id));
    }
};

}  // namespace

class TestBazaNaloga : public QObject
{
    Q_OBJECT
private slots:
    void unosICitanje()
    {
        Baza b;
        const qint32 id = b.nalozi.UnesiNalog(1, primer(), true);
        QVERIFY(id > 0);
        // Visible to another connection at once: the insert is committed.
        QCOMPARE(b.kolone(id, "id_vrste,sif_pl,mod_2,id_statusa,obrisan,id_sablona"), QString("1|221|11|1|0|NULL"));

        // Every field read back must equal what primer() wrote, the CRLF parties included.
        const Nalog n = b.nalozi.ProcitajNalog(id);
        const Nalog p = primer();
        QCOMPARE(n.id, id);
        QCOMPARE(n.platilac, p.platilac);
        QCOMPARE(n.primalac, p.primalac);
        QCOMPARE(n.opis, p.opis);
        QCOMPARE(n.sifPl, p.sifPl);
        QCOMPARE(n.iznos, p.iznos);
        QCOMPARE(n.mod1, p.mod1);
        QCOMPARE(n.poz2, p.poz2);
        QCOMPARE(n.rnPr, p.rnPr);
        QCOMPARE(n.datum, p.datum);
        QCOMPARE(n.dValute, p.dValute);
        QVERIFY(n.hitno);
        QCOMPARE(n.idStatusa, 1);
        QVERIFY(!n.idSablona);
        // Reading must not leave the shared query active on a row.
        QVERIFY(!b.veza.Upit.active());

        // An id with no row gives an order with id 0 rather than an exception.
        QCOMPARE(b.nalozi.ProcitajNalog(id + 100).id, 0);
    }

    // The payment code and the credit side as the two statements store them.
    void kolonePoUpisu_data()
    {
        QTest::addColumn<bool>("korekcija");
        QTest::addColumn<bool>("odobrenje");
        QTest::addColumn<QVariant>("sifra");  // null: the field is empty
        QTest::addColumn<QString>("kolone");  // sif_pl|mod_1|mod_2|poz_2|rn_pr|datum
        // Code 0 is kept as 0 for a new order, but a correction stores it as NULL (the row below
        // it). An empty code stays NULL both ways.
        QTest::newRow("new, code 0 kept") << false << true << QVariant(0) << "0|0|0|''|''|NULL";
        QTest::newRow("new, no code") << false << true << QVariant() << "NULL|0|0|''|''|NULL";
        // Without the credit side, mod_2, poz_2 and rn_pr are NULL while mod_1 is 0. With it, the
        // empty strings of n are stored as ''.
        QTest::newRow("new, no credit side") << false << false << QVariant(189) << "189|0|NULL|NULL|NULL|NULL";
        QTest::newRow("correction, code 0") << true << false << QVariant(0) << "NULL|0|0|''|''|NULL";
        QTest::newRow("correction, code") << true << true << QVariant(289) << "289|0|0|''|''|NULL";
    }
    void kolonePoUpisu()
    {
        QFETCH(bool, korekcija);
        QFETCH(bool, odobrenje);
        QFETCH(QVariant, sifra);
        Baza b;
        Nalog n;
        n.sifPl = sifra.isNull() ? std::nullopt : std::optional<qint64>(sifra.toLongLong());
        n.poz2 = n.rnPr = "";
        qint32 id;
        // A correction first inserts primer() and then overwrites it with n. datum is NULL in
        // every row, the correction included, so IspraviNalog replaces the stored date with n's
        // unset one.
        if (korekcija) {
            id = b.nalozi.UnesiNalog(1, primer(), true);
            b.nalozi.IspraviNalog(id, n);
        } else {
            id = b.nalozi.UnesiNalog(2, n, odobrenje);
        }
        QTEST(b.kolone(id, "sif_pl,mod_1,mod_2,poz_2,rn_pr,datum"), "kolone");
    }

    void statusKopijaIBrisanje()
    {
        Baza b;
        const qint32 a = b.nalozi.UnesiNalog(1, primer(), true);
        const qint32 c = b.nalozi.UnesiNalog(1, primer(), true);
        // Here the stored id_statusa is the argument plus one: 2 gives 3, and in izborVanRedosleda
        // 1 gives 2.
        b.nalozi.PostaviStatus(2, {a, c});
        QCOMPARE(testdb::scalar(b.dir.database(), "select group_concat(id_statusa) from nalozi"), QString("3,3"));
        b.nalozi.PostaviStatus(0, {});  // nothing selected: nothing changes
        QCOMPARE(testdb::scalar(b.dir.database(), "select group_concat(id_statusa) from nalozi"), QString("3,3"));

        // The copy of c becomes a new row, id 3, with status 1, and the originals keep status 3.
        b.nalozi.KopirajUPripremu({c});
        QCOMPARE(
            testdb::scalar(b.dir.database(),
                           "select group_concat(x) from (select id||':'||id_statusa as x from nalozi order by id)"),
            QString("1:3,2:3,3:1"));
        // No table named temp_table remains in the database file after the copy.
        QCOMPARE(testdb::scalar(b.dir.database(), "select count(*) from sqlite_master where name='temp_table'"),
                 QString("0"));

        // Deleting only sets obrisan, so all three rows stay, and id 2 is untouched.
        b.nalozi.ObrisiNaloge({a, 3});
        QCOMPARE(testdb::scalar(b.dir.database(), "select group_concat(obrisan) from nalozi"), QString("1,0,1"));
        // The export reading skips deleted orders and keeps only c; the print reading takes all
        // three.
        QCOMPARE(b.nalozi.NaloziZaIzvoz({a, c, 3}).size(), 1);
        QCOMPARE(b.nalozi.NaloziZaStampu({a, c, 3}).size(), 3);
    }

    // A selection given out of order, with an id that has no row: every statement over it
    // takes the selected orders by ascending id, and the copies are made in that order.
    void izborVanRedosleda()
    {
        Baza b;
        QList<qint32> id;
        for (int i = 1; i <= 4; ++i)
            id.append(b.nalozi.UnesiNalog(1, testdb::primerNaloga([i](Nalog &n) { n.iznos = i; }), true));
        // The selection is ids 4, 99, 1, 2; the expected order drops 99, which has no row, and
        // sorts the rest to 1, 2, 4.
        const QList<qint32> izbor{id[3], 99, id[0], id[1]};
        const QList<qint32> redom{id[0], id[1], id[3]};
        const auto idovi = [](const QList<Nalog> &nalozi) {
            QList<qint32> out;
            for (const Nalog &n : nalozi)
                out.append(n.id);
            return out;
        };
        QCOMPARE(idovi(b.nalozi.NaloziZaStampu(izbor)), redom);
        QCOMPARE(idovi(b.nalozi.NaloziZaIzvoz(izbor)), redom);
        QCOMPARE(idovi(b.nalozi.NaloziZaKoverte(izbor)), redom);
        const auto iznosi = [&](const char *uslov) {
            return testdb::scalar(b.dir.database(),
                                  QStringLiteral("select group_concat(iznos, ' ') from (select iznos from nalozi "
                                                 "where %1 order by id)")
                                      .arg(QLatin1String(uslov)));
        };

        // The copies get ids 5 to 7 with amounts 1, 2 and 4, in ascending id order of their
        // originals.
        b.nalozi.KopirajUPripremu(izbor);
        QCOMPARE(iznosi("id > 4"), QString("1.0 2.0 4.0"));
        BazaSablona sabloni(b.veza.Upit, b.veza.Transakcije);
        // Saving a template from the selection and loading it makes three more copies (ids above
        // 7), again in the order 1, 2, 4.
        sabloni.UcitajSablon(sabloni.SnimiNoviSablon(QStringLiteral("Šablon"), izbor));
        QCOMPARE(iznosi("id > 7"), QString("1.0 2.0 4.0"));

        // Ids 1, 2 and 4 end as status 2, deleted ("21"), while unselected id 3 stays status 1,
        // not deleted ("10").
        b.nalozi.PostaviStatus(1, izbor);
        b.nalozi.ObrisiNaloge(izbor);
        QCOMPARE(testdb::scalar(b.dir.database(),
                                "select group_concat(id_statusa||obrisan, ' ') from "
                                "(select * from nalozi where id <= 4 order by id)"),
                 QString("21 21 10 21"));
    }

    // A selection of a million orders: the statements name it by one bound value, so the
    // statement the query keeps prepared stays small, and only the selected rows change.
    void milionIzabranih()
    {
        Baza b;
        const qint32 a = b.nalozi.UnesiNalog(1, primer(), true);
        const qint32 c = b.nalozi.UnesiNalog(1, primer(), true);
        // The selection counts down from 1000000 to 1, skipping c, so it includes a and a
        // million-long run of ids with no row.
        QList<qint32> izbor;
        for (qint32 id = 1000000; id >= 1; --id)
            if (id != c)
                izbor.append(id);
        b.nalozi.PostaviStatus(2, izbor);
        b.nalozi.ObrisiNaloge(izbor);
        QCOMPARE(testdb::scalar(b.dir.database(),
                                QStringLiteral("select group_concat(id||':'||id_statusa||obrisan) from "
                                               "(select * from nalozi order by id)")),
                 QString("%1:31,%2:10").arg(a).arg(c));
        // SQLITE_DBSTATUS_STMT_USED gives the heap memory held by this connection's prepared
        // statements in drzi (vrh is the high-water value, and the 0 flag does not reset it). It
        // must stay under 64 KiB after statements over a million ids.
        int drzi = 0, vrh = 0;
        QCOMPARE(sqlite3_db_status(b.veza.Konekcija.handle(), SQLITE_DBSTATUS_STMT_USED, &drzi, &vrh, 0), SQLITE_OK);
        QVERIFY2(drzi < 64 * 1024, qPrintable(QString("statements hold %1 bytes").arg(drzi)));
    }

    // The envelope file's reading: id and the two parties as stored, deleted orders too.
    void naloziZaKoverte()
    {
        Baza b;
        const qint32 a = b.nalozi.UnesiNalog(1, primer(), true);
        const qint32 c = b.nalozi.UnesiNalog(1, primer(), true);
        b.nalozi.ObrisiNaloge({c});
        // The selection c, a, 99 comes back as a, c: 99 is dropped, and the deleted c is still
        // read.
        const QList<Nalog> nalozi = b.nalozi.NaloziZaKoverte({c, a, 99});
        QCOMPARE(nalozi.size(), 2);
        QCOMPARE(nalozi[0].id, a);  // table order
        QCOMPARE(nalozi[1].id, c);
        QCOMPARE(nalozi[0].platilac, primer().platilac);
        QCOMPARE(nalozi[1].primalac, primer().primalac);
        // The account is empty though primer() sets one, because only id and the parties are read.
        QVERIFY(nalozi[0].rnPr.isEmpty());  // nothing else is read
        QVERIFY(b.nalozi.NaloziZaKoverte({}).isEmpty());
    }

    // A failure part-way through an operation leaves nothing of it pending: the next
    // operation's commit must not make its first statements permanent.
    void neuspehNeOstavljaNistaNaCekanju()
    {
        Baza b;
        // Template 7 gets one item, and the trigger aborts any delete from sabloni_stavke, so
        // ObrisiSablon(7) fails inside its work.
        testdb::exec(b.dir.database(), "insert into sabloni (id, naziv) values (7, 'Plata')");
        testdb::exec(b.dir.database(),
                     "create trigger ne_brisi before delete on sabloni_stavke "
                     "begin select raise(abort, 'zabranjeno'); end");
        testdb::exec(b.dir.database(), "insert into sabloni_stavke (id, id_vrste, id_sablona) values (1, 1, 7)");
        QVERIFY_THROWS_EXCEPTION(DbError, b.nalozi.ObrisiSablon(7));
        QVERIFY(!b.veza.Upit.active());
        // If anything ObrisiSablon did before the abort were still pending, this insert's commit
        // would make it permanent. A template count of 1 shows none of it was.
        b.nalozi.UnesiNalog(1, primer(), true);  // commits
        QCOMPARE(testdb::scalar(b.dir.database(), "select count(*) from sabloni"), QString("1"));

        // With the trigger gone, the same call removes both the template and its items.
        testdb::exec(b.dir.database(), "drop trigger ne_brisi");
        b.nalozi.ObrisiSablon(7);
        QCOMPARE(testdb::scalar(b.dir.database(), "select count(*) from sabloni"), QString("0"));
        QCOMPARE(testdb::scalar(b.dir.database(), "select count(*) from sabloni_stavke"), QString("0"));
    }

    void vrsteStatusiIRegistri()
    {
        Baza b;
        const QList<StavkaSifarnika> vrste = b.nalozi.VrsteNaloga();
        QCOMPARE(vrste.size(), 3);
        QCOMPARE(vrste[0].id, 1);
        QCOMPARE(b.nalozi.Statusi().size(), 3);

        testdb::exec(b.dir.database(),
                     "insert into sifre_placanja (sifra, opis) values (221, 'Promet'), (189, 'Ostalo')");
        testdb::exec(b.dir.database(),
                     "insert into komitenti (naziv, adresa, mesto, br_rn, ptt) "
                     "values ('Firma', 'Ulica 1', 'Niš', '160-1-01', 18000)");
        BazaRegistara registri(b.veza.Upit);
        // Of the two codes inserted, only 221 comes back for '2'.
        const QList<SifraPlacanja> sifre = registri.SifrePlacanja(u'2');
        QCOMPARE(sifre.size(), 1);
        QCOMPARE(sifre[0].sifra, 221);
        const QList<TPartner> komitenti = registri.KomitentiZaPretragu();
        QCOMPARE(komitenti.size(), 1);
        // The place keeps its letters outside ASCII, and the postal code is read as an integer.
        QCOMPARE(komitenti[0].Mesto, QString("Niš"));
        QCOMPARE(komitenti[0].Ptt, 18000);
    }
};

QTEST_GUILESS_MAIN(TestBazaNaloga)
#include "tst_BazaNaloga.moc"
