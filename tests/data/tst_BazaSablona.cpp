// The template operations on a real baza.db, without any window: whole-row copies
// between nalozi and sabloni_stavke, and a failure half-way leaving nothing behind.
#include "data/BazaNaloga.h"
#include "data/BazaSablona.h"

#include "TestDatabase.h"

#include <QtTest>

namespace {

// Every column but id, id_statusa and id_sablona, as quoted values.
const char *const kOstaleKolone =
    "id_vrste||'|'||quote(platilac)||'|'||quote(primalac)||'|'||quote(sif_pl)||'|'||quote(opis)||'|'||"
    "quote(valuta)||'|'||quote(iznos)||'|'||quote(mod_1)||'|'||quote(poz_1)||'|'||quote(rn_pl)||'|'||"
    "quote(mod_2)||'|'||quote(poz_2)||'|'||quote(rn_pr)||'|'||quote(mesto)||'|'||quote(datum)||'|'||"
    "quote(d_valute)||'|'||quote(hitno)||'|'||quote(obrisan)";

// Three orders unlike each other in every column that can differ: a deposit order at
// the bank without a date or code, an urgent realized one with Serbian letters, a
// soft-deleted one with a template id 0.
QList<Nalog> triNaloga()
{
    Nalog a = testdb::primerNaloga();
    a.idVrste = 2;
    a.idStatusa = 2;
    a.sifPl.reset();
    a.datum = a.dValute = QDate();
    a.valuta = QByteArray();
    Nalog b = testdb::primerNaloga();
    b.platilac = "Đorđe Čolić\r\nŽička 3\r\n32000 Čačak\r\n";
    b.iznos = 1234567.89;
    b.mod1 = 97;
    b.poz1 = "12-345";
    b.hitno = true;
    b.idStatusa = 3;
    b.dValute = QDate(2026, 4, 2);
    Nalog c = testdb::primerNaloga();
    c.idVrste = 3;
    c.obrisan = true;
    c.idSablona = 0;
    c.opis = "Prvi red\r\nDrugi red\r\nTreći red\r\n";
    return {a, b, c};
}

struct Baza
{
    TestProgramDir dir;
    SesijaBaze veza{dir.database()};
    BazaSablona sabloni{veza.Upit, veza.Transakcije};
    BazaNaloga nalozi{veza.Upit, veza.Transakcije};
    QString b = dir.database();

    QList<qint32> dodaj(const QList<Nalog> &lista)
    {
        QList<qint32> ids;
        for (const Nalog &n : lista)
            ids.append(testdb::dodajNalog(b, n));
        return ids;
    }
    QString upit(const QString &sql) const { return testdb::scalar(b, sql); }
    // The other columns of these orders, in the order of the ids, joined by " # ".
    QString ostaleKolone(const QString &tabela, const QString &uslov) const
    {
        return upit(
            QStringLiteral("select group_concat(x, ' # ') from (select %1 as x from %2 where %3 order by rowid)")
                .arg(QString::fromLatin1(kOstaleKolone), tabela, uslov));
    }
    // Everything stored, to see that a failed operation changed nothing.
    QString sve() const
    {
        return upit("select group_concat(x, ' # ') from (select 'n'||id||quote(id_statusa)||quote(id_sablona)||"
                    + QString::fromLatin1(kOstaleKolone)
                    + " as x from nalozi union all select 's'||quote(id)||quote(id_statusa)||quote(id_sablona)||"
                    + QString::fromLatin1(kOstaleKolone)
                    + " from sabloni_stavke union all select 't'||id||naziv from sabloni)");
    }
};

QString uslovId(const QList<qint32> &ids) { return QStringLiteral("id in (") + TekstListeId(ids) + u')'; }

}  // namespace

class TestBazaSablona : public QObject
{
    Q_OBJECT
private slots:
    // A template of three orders saved, then loaded twice: every load gives new orders
    // with new ids, in preparation, with no template and every other column as saved.
    void snimanjeIUcitavanje()
    {
        Baza x;
        const qint32 ostali = x.dodaj({testdb::primerNaloga()}).first();
        const QList<qint32> ids = x.dodaj(triNaloga());
        const QString izvorne = x.ostaleKolone("nalozi", uslovId(ids));

        const qint32 sablon = x.sabloni.SnimiNoviSablon(QStringLiteral("  Mesečna plaćanja "), ids);
        QCOMPARE(x.upit("select group_concat(id||':'||naziv) from sabloni"),
                 QString("%1:  Mesečna plaćanja ").arg(sablon));
        QCOMPARE(x.upit("select group_concat(quote(id)||':'||id_statusa||':'||id_sablona) from sabloni_stavke"),
                 QString("NULL:1:%1,NULL:1:%1,NULL:1:%1").arg(sablon));
        QCOMPARE(x.ostaleKolone("sabloni_stavke", "1"), izvorne);
        QVERIFY(!x.veza.Transakcije.active());  // committed
        QVERIFY(!x.veza.Upit.active());

        QList<qint32> sviNovi;
        for (int i = 0; i < 2; ++i) {
            const qint32 doSada = x.upit("select max(id) from nalozi").toInt();
            x.sabloni.UcitajSablon(sablon);
            const QString novi = QStringLiteral("id > %1").arg(doSada);
            QCOMPARE(x.upit("select count(*) from nalozi where " + novi), QString("3"));
            QCOMPARE(x.upit("select count(*) from nalozi where " + novi + " and id_statusa=1 and id_sablona is null"),
                     QString("3"));
            QCOMPARE(x.ostaleKolone("nalozi", novi), izvorne);
            for (const QString &id : x.upit("select group_concat(id) from nalozi where " + novi).split(u','))
                sviNovi.append(id.toInt());
        }
        QCOMPARE(QSet<qint32>(sviNovi.begin(), sviNovi.end()).size(), 6);
        // The source orders and the template are as they were.
        QCOMPARE(x.upit("select count(*) from nalozi where id<=" + QString::number(ids.last())), QString("4"));
        QCOMPARE(x.ostaleKolone("nalozi", uslovId(ids)), izvorne);
        QCOMPARE(x.upit("select quote(id_sablona) from nalozi where id=" + QString::number(ostali)), QString("NULL"));
        QCOMPARE(x.upit("select count(*) from sabloni_stavke where id_sablona=" + QString::number(sablon)),
                 QString("3"));
    }

    // Adding keeps the template's items and adds a copy per order each time; no template
    // row is made; no ids copy nothing. Templates come in table order.
    void dodavanje()
    {
        Baza x;
        const QList<qint32> ids = x.dodaj(triNaloga());
        const qint32 prvi = x.sabloni.SnimiNoviSablon(QStringLiteral("Prvi"), {ids[0]});
        const qint32 drugi = x.sabloni.SnimiNoviSablon(QStringLiteral("Drugi"), {ids[1]});

        x.sabloni.DodajUSablon(prvi, {ids[2], ids[1]});
        x.sabloni.DodajUSablon(prvi, {ids[2], ids[1]});
        x.sabloni.DodajUSablon(prvi, {});
        QCOMPARE(x.upit("select count(*) from sabloni"), QString("2"));
        QCOMPARE(x.upit("select count(*) from sabloni_stavke where id_sablona=" + QString::number(prvi)), QString("5"));
        QCOMPARE(x.upit("select count(*) from sabloni_stavke where id_sablona=" + QString::number(drugi)),
                 QString("1"));
        QCOMPARE(x.upit("select count(*) from sabloni_stavke where id is not null or id_statusa<>1"), QString("0"));
        // One item per copy, each with the columns of its order.
        QStringList ocekivane;
        for (const qint32 id : {ids[0], ids[2], ids[1], ids[2], ids[1]})
            ocekivane.append(x.ostaleKolone("nalozi", QStringLiteral("id=%1").arg(id)));
        QStringList stavke =
            x.ostaleKolone("sabloni_stavke", QStringLiteral("id_sablona=%1").arg(prvi)).split(QStringLiteral(" # "));
        ocekivane.sort();
        stavke.sort();
        QCOMPARE(stavke, ocekivane);

        const QList<StavkaSifarnika> sabloni = x.sabloni.Sabloni();
        QCOMPARE(sabloni.size(), 2);
        QCOMPARE(sabloni[0].id, prvi);
        QCOMPARE(sabloni[0].naziv, QString("Prvi"));
        QCOMPARE(sabloni[1].naziv, QString("Drugi"));
        QVERIFY(!x.veza.Upit.active());

        // Loading a template whose items were added makes all five orders.
        x.sabloni.UcitajSablon(prvi);
        QCOMPARE(x.upit("select count(*) from nalozi"), QString("8"));
    }

    // A statement refused half-way (or a database another program holds) leaves nothing
    // of the operation: neither now nor after the next commit of another command.
    void neuspehNistaNeMenja_data()
    {
        QTest::addColumn<QString>("operacija");
        QTest::addColumn<QString>("okidac");  // a trigger refusing a later statement; empty: the lock held
        QTest::newRow("save, the copies' template refused")
            << "snimi"
            << "create trigger odbij before update on sabloni_stavke begin select raise(abort, 'odbijeno'); end";
        QTest::newRow("save, the copies refused")
            << "snimi"
            << "create trigger odbij before insert on sabloni_stavke begin select raise(abort, 'odbijeno'); end";
        QTest::newRow("add, items refused")
            << "dodaj"
            << "create trigger odbij before update on sabloni_stavke begin select raise(abort, 'odbijeno'); end";
        QTest::newRow("load, orders refused")
            << "ucitaj"
            << "create trigger odbij before update on nalozi begin select raise(abort, 'odbijeno'); end";
        QTest::newRow("save, database busy") << "snimi" << QString();
        QTest::newRow("load, database busy") << "ucitaj" << QString();
    }
    void neuspehNistaNeMenja()
    {
        QFETCH(QString, operacija);
        QFETCH(QString, okidac);
        Baza x;
        const QList<qint32> ids = x.dodaj(triNaloga());
        const qint32 sablon = x.sabloni.SnimiNoviSablon(QStringLiteral("Postojeći"), {ids[0], ids[1]});
        if (!okidac.isEmpty())
            testdb::exec(x.b, okidac);
        const QString pre = x.sve();

        x.veza.Konekcija.setBusyTimeout(200);
        std::unique_ptr<WriteLockHolder> drugiProgram;
        if (okidac.isEmpty())
            drugiProgram = std::make_unique<WriteLockHolder>(x.b);
        const auto pokreni = [&] {
            if (operacija == "snimi")
                x.sabloni.SnimiNoviSablon(QStringLiteral("Novi"), ids);
            else if (operacija == "dodaj")
                x.sabloni.DodajUSablon(sablon, ids);
            else
                x.sabloni.UcitajSablon(sablon);
        };
        try {
            pokreni();
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY2(QString(e.what()).contains(okidac.isEmpty() ? "locked" : "odbijeno"), e.what());
        }
        QVERIFY(!x.veza.Transakcije.active());
        QVERIFY(!x.veza.Upit.active());
        drugiProgram.reset();
        QCOMPARE(x.sve(), pre);

        // The next command's commit brings nothing of the failed one along.
        x.nalozi.UnesiNalog(1, testdb::primerNaloga(), true);
        testdb::exec(x.b, "delete from nalozi where id=(select max(id) from nalozi)");
        QCOMPARE(x.sve(), pre);
    }
};

QTEST_GUILESS_MAIN(TestBazaSablona)
#include "tst_BazaSablona.moc"
