// The bulk corrections on a real baza.db, without any window: what each one stores in
// the orders of its id list (and nowhere else), and that one that fails stores nothing.
#include "data/BazaNaloga.h"
#include "data/BazaRegistara.h"
#include "data/KorekcijeNaloga.h"
#include "platform/DbError.h"

#include "TestDatabase.h"

#include <QtTest>
#include <functional>
#include <sqlite3.h>

namespace {

using Korekcija = std::function<void(KorekcijeNaloga &, const QList<qint32> &)>;

// Each test gets its own directory, database and session. The corrections work through the
// session's query and transaction objects, in the order the members are declared.
struct Baza
{
    TestProgramDir dir;
    SesijaBaze veza{dir.database()};
    KorekcijeNaloga korekcije{veza.Upit, veza.Transakcije};
    // Every column of one order as SQL quotes them, joined with "|".
    QString red(qint32 id) const
    {
        // quote() shows NULL apart from an empty text and a number apart from a text. A change
        // between NULL and '' therefore shows in the snapshot.
        return testdb::scalar(dir.database(),
                              "select quote(id_vrste)||'|'||quote(platilac)||'|'||quote(primalac)||'|'||quote(sif_pl)"
                              "||'|'||quote(opis)||'|'||quote(valuta)||'|'||quote(iznos)||'|'||quote(mod_1)||'|'||"
                              "quote(poz_1)||'|'||quote(rn_pl)||'|'||quote(mod_2)||'|'||quote(poz_2)||'|'||"
                              "quote(rn_pr)||'|'||quote(mesto)||'|'||quote(datum)||'|'||quote(d_valute)||'|'||"
                              "quote(hitno)||'|'||quote(id_statusa)||'|'||quote(obrisan)||'|'||quote(id_sablona) "
                              "from nalozi where id="
                                  + QString::number(id));
    }
    // The names are split on commas and put into the SQL as they stand. For example,
    // "datum,d_valute" and id 5 give "select quote(datum)||'|'||quote(d_valute) from nalozi where
    // id=5".
    QString kolone(qint32 id, const QString &imena) const
    {
        QStringList q;
        for (const QString &ime : imena.split(u','))
            q.append(QStringLiteral("quote(%1)").arg(ime));
        return testdb::scalar(dir.database(),
                              QStringLiteral("select %1 from nalozi where id=%2").arg(q.join("||'|'||")).arg(id));
    }
};

}  // namespace

// Registering the std::function type with the meta-type system lets it be a QTest data column.
Q_DECLARE_METATYPE(Korekcija)

class TestKorekcijeNaloga : public QObject
{
    Q_OBJECT
private slots:
    void upis_data()
    {
        QTest::addColumn<Korekcija>("korekcija");
        QTest::addColumn<QString>("kolone");
        QTest::addColumn<QString>("posle");

        const QDate dan(2026, 5, 17);
        // TekstOpisa ends each of its three lines with CRLF, so ("", "Druga linija", "") becomes
        // "\r\nDruga linija\r\n\r\n".
        QTest::newRow("purpose, only the second line") << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) {
            k.PostaviOpis(ids, KorekcijeNaloga::TekstOpisa("", "Druga linija", ""));
        }) << "opis"
                                                       << "'\r\nDruga linija\r\n\r\n'";
        QTest::newRow("purpose, blanks and letters kept")
            << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) {
                   // Blanks are stored as given. quote() doubles the apostrophe, so "Đ'" shows as
                   // 'Đ'''.
                   k.PostaviOpis(ids, KorekcijeNaloga::TekstOpisa("Čačak ", " ", "Đ'"));
               })
            << "opis" << QString::fromUtf8("'Čačak \r\n \r\nĐ''\r\n'");
        // Only datum changes. The fixture's March 1 and March 2 are stored as 2461100.5 and
        // 2461101.5, one apart per day. May 17 is 76 days after March 2, so it is stored as
        // 2461177.5, while d_valute keeps 2461101.5.
        QTest::newRow("issue date only") << Korekcija([dan](KorekcijeNaloga &k, const QList<qint32> &ids) {
            k.PostaviDatum(ids, dan);
        }) << "datum,d_valute"
                                         << "2461177.5|2461101.5";
        // The mirror case: d_valute takes the new day and datum keeps the fixture's 2461100.5.
        QTest::newRow("value date only") << Korekcija([dan](KorekcijeNaloga &k, const QList<qint32> &ids) {
            k.PostaviDatumValute(ids, dan);
        }) << "datum,d_valute"
                                         << "2461100.5|2461177.5";
        QTest::newRow("both dates, one day")
            << Korekcija([dan](KorekcijeNaloga &k, const QList<qint32> &ids) { k.PostaviDatume(ids, dan); })
            << "datum,d_valute"
            << "2461177.5|2461177.5";
        // A null QDate clears both columns to NULL rather than storing some day.
        QTest::newRow("both dates cleared")
            << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) { k.PostaviDatume(ids, QDate()); })
            << "datum,d_valute"
            << "NULL|NULL";
        QTest::newRow("payment code") << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) {
            k.PostaviSifruPlacanja(ids, 289);
        }) << "sif_pl"
                                      << "289";
        // std::nullopt stores NULL, which is distinct from any code.
        QTest::newRow("payment code cleared") << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) {
            k.PostaviSifruPlacanja(ids, std::nullopt);
        }) << "sif_pl"
                                              << "NULL";
        // The currency is stored exactly as typed, leading blank included.
        QTest::newRow("currency typed") << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) {
            k.PostaviValutu(ids, " EUR");
        }) << "valuta"
                                        << "' EUR'";
        // An empty typed currency is stored as '', unlike std::nullopt below, which stores NULL.
        QTest::newRow("currency typed empty")
            << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) { k.PostaviValutu(ids, QString()); })
            << "valuta"
            << "''";
        QTest::newRow("currency cleared")
            << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) { k.PostaviValutu(ids, std::nullopt); })
            << "valuta"
            << "NULL";
        QTest::newRow("amount") << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) {
            k.PostaviIznos(ids, 1234.56);
        }) << "iznos"
                                << "1234.56";
        // The amount is stored as a real number, so quote() shows the whole number -5 as -5.0.
        QTest::newRow("negative amount") << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) {
            k.PostaviIznos(ids, -5);
        }) << "iznos"
                                         << "-5.0";
        // Only mod_1 and poz_1 change. Model 0 is stored as 0, not NULL, and mod_2 and poz_2 keep
        // the fixture's 11 and '2024/03'.
        QTest::newRow("debit model and reference")
            << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) { k.PostaviZaduzenje(ids, 0, "123"); })
            << "mod_1,poz_1,mod_2,poz_2"
            << "0|'123'|11|'2024/03'";
        // Only mod_2 and poz_2 change. mod_1 and poz_1 keep the fixture's 97 and '12-345'.
        QTest::newRow("credit model and reference")
            << Korekcija([](KorekcijeNaloga &k, const QList<qint32> &ids) { k.PostaviOdobrenje(ids, 97, "12-34"); })
            << "mod_1,poz_1,mod_2,poz_2"
            << "97|'12-345'|97|'12-34'";
    }
    // The orders of the list get the value, the order left out keeps every column; the
    // change is committed (another connection sees it) and the query is closed.
    void upis()
    {
        QFETCH(Korekcija, korekcija);
        QFETCH(QString, kolone);
        QFETCH(QString, posle);
        Baza b;
        Nalog n = testdb::primerNaloga();
        n.mod1 = 97;
        n.poz1 = "12-345";
        n.mod2 = 11;
        n.poz2 = "2024/03";
        n.datum = QDate(2026, 3, 1);
        n.dValute = QDate(2026, 3, 2);
        // Three identical orders. Only the first and the last are in the id list, so the middle
        // one shows whether the correction touched rows outside it.
        const qint32 a = testdb::dodajNalog(b.dir.database(), n);
        const qint32 c = testdb::dodajNalog(b.dir.database(), n);
        const qint32 d = testdb::dodajNalog(b.dir.database(), n);
        // The full row of the untouched order is taken before the correction.
        const QString netaknut = b.red(c);

        korekcija(b.korekcije, {a, d});

        // The expected values are read by the database path, which is how the test sees that the
        // change was committed.
        QCOMPARE(b.kolone(a, kolone), posle);
        QCOMPARE(b.kolone(d, kolone), posle);
        QCOMPARE(b.red(c), netaknut);
        QVERIFY(!b.veza.Transakcije.active());
        QVERIFY(!b.veza.Upit.active());
    }

    // A day is stored in the form the order dialog stores it (midnight, no time of day).
    void datumKaoUnos()
    {
        Baza b;
        BazaNaloga nalozi(b.veza.Upit, b.veza.Transakcije);
        Nalog n = testdb::primerNaloga();
        n.datum = n.dValute = QDate(2019, 1, 1);
        // This order's dates go in through BazaNaloga::UnesiNalog, which is the form the dialog
        // stores. The second order gets the same day through the correction, and the stored texts
        // of both columns must match.
        const qint32 uneti = nalozi.UnesiNalog(1, n, true);
        const qint32 ispravljen = testdb::dodajNalog(b.dir.database(), testdb::primerNaloga());
        b.korekcije.PostaviDatume({ispravljen}, QDate(2019, 1, 1));
        QCOMPARE(b.kolone(ispravljen, "datum,d_valute"), b.kolone(uneti, "datum,d_valute"));
    }

    // A correction of a whole long list leaves nothing of the list's size behind: what the
    // connection's statements hold afterwards is small (ids beyond the table touch nothing).
    void dugaListaNeOstajeUMemoriji()
    {
        Baza b;
        const qint32 a = testdb::dodajNalog(b.dir.database(), testdb::primerNaloga());
        QList<qint32> ids;
        // The 200000 ids are 1 to 200000, and only the one added order exists among them. At 4
        // bytes each they alone would be 800000 bytes, well over the limit checked below.
        for (qint32 id = 1; id <= 200000; ++id)
            ids.append(id);
        b.korekcije.PostaviIznos(ids, 5);
        QCOMPARE(b.kolone(a, "iznos"), QString("5.0"));
        int drzi = 0, vrh = 0;
        // With the reset flag 0, sqlite3_db_status puts the memory the connection's prepared
        // statements use now in drzi and its highwater in vrh. Only the current value is checked.
        QCOMPARE(sqlite3_db_status(b.veza.Konekcija.handle(), SQLITE_DBSTATUS_STMT_USED, &drzi, &vrh, 0), SQLITE_OK);
        QVERIFY2(drzi < 256 * 1024, qPrintable(QString("statements hold %1 bytes").arg(drzi)));
    }

    // Another program holds the write lock: the correction fails with the database's
    // message, nothing is stored, and no transaction stays open.
    void neuspehNeMenjaNista()
    {
        Baza b;
        const qint32 a = testdb::dodajNalog(b.dir.database(), testdb::primerNaloga());
        const qint32 c = testdb::dodajNalog(b.dir.database(), testdb::primerNaloga());
        const QString preA = b.red(a), preC = b.red(c);
        // With a 100 ms busy timeout, the locked write fails quickly instead of waiting.
        b.veza.Konekcija.setBusyTimeout(100);
        {
            // The lock holder lives only inside this block, so the lock is released before the
            // checks and the next correction below.
            WriteLockHolder drugiProgram(b.dir.database());
            try {
                b.korekcije.PostaviIznos({a, c}, 5);
                QFAIL("the correction passed under another program's write lock");
            } catch (const DbError &e) {
                // The error carries SQLite's own message, which for a held lock contains "locked".
                QVERIFY2(e.message().contains("locked"), qPrintable(e.message()));
            }
        }
        // After the failure, no transaction is left open and the query is closed, so the next
        // correction starts clean.
        QVERIFY(!b.veza.Transakcije.active());
        QVERIFY(!b.veza.Upit.active());
        QCOMPARE(b.red(a), preA);
        QCOMPARE(b.red(c), preC);
        // The next correction runs as if nothing had happened.
        b.korekcije.PostaviIznos({a}, 7);
        QCOMPARE(b.kolone(a, "iznos"), QString("7.0"));
    }

    // The payment codes offered for a kind: those whose decimal text begins with the digit.
    void sifrePoPrvojCifri_data()
    {
        // The expected codes come in the order they are inserted, not by value. 31 and 912 contain
        // the digits 1 and 2 but do not begin with them, so they are left out.
        QTest::addColumn<QChar>("cifra");
        QTest::addColumn<QString>("sifre");
        QTest::newRow("deposit orders") << QChar(u'1') << "189,1,10";
        QTest::newRow("other kinds") << QChar(u'2') << "221,2,290";
    }
    void sifrePoPrvojCifri()
    {
        QFETCH(QChar, cifra);
        QFETCH(QString, sifre);
        Baza b;
        testdb::exec(b.dir.database(),
                     "insert into sifre_placanja (sifra, opis) values (221, 'a'), (189, 'b'), "
                     "(1, 'c'), (2, 'd'), (10, 'e'), (290, 'f'), (31, 'g'), (912, 'h')");
        QStringList dobijene;
        // A BazaRegistara built on the query alone is enough for reading the codes.
        for (const SifraPlacanja &s : BazaRegistara(b.veza.Upit).SifrePlacanja(cifra))
            dobijene.append(QString::number(s.sifra));
        QCOMPARE(dobijene.join(u','), sifre);
    }
};

QTEST_GUILESS_MAIN(TestKorekcijeNaloga)
#include "tst_KorekcijeNaloga.moc"
