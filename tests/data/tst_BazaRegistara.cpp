// The registers' data layer without a window: the account list's stored form, the
// compact list rows, and the operations on clients and payment codes against a real
// baza.db.
#include "TestDatabase.h"

#include "data/BazaRegistara.h"
#include "data/RegistarModel.h"

#include <QtTest>

namespace {

// Each test gets its own program directory and database. Members start in the order they are
// declared: the directory exists before the session opens its database, and the session exists
// before the registers take its query and transaction objects.
struct Baza
{
    TestProgramDir dir;
    SesijaBaze veza{dir.database()};
    BazaRegistara registri{veza.Upit, veza.Transakcije, veza.Upit1};
    QString putanja() const { return dir.database(); }
};

// All payment codes as "code=description" pairs sorted by code and joined with ';', for example
// "221=Promet robe;289=Promet usluga", so a whole table fits in one comparison.
QString sifre(const QString &baza)
{
    return testdb::scalar(baza,
                          "select group_concat(r, ';') from (select sifra||'='||opis as r from sifre_placanja "
                          "order by sifra)");
}

}  // namespace

class TestBazaRegistara : public QObject
{
    Q_OBJECT
private slots:
    // Each row goes from the stored text to the parsed list, then back to the written text.
    // Reading accepts CRLF, LF or CR alone and a missing last line end. Writing ends every account
    // with CRLF, so "a\r\nb" comes back as "a\r\nb\r\n". An empty text is no account at all, while
    // "\r\n" is one empty account that survives the round trip.
    void listaRacuna_data()
    {
        QTest::addColumn<QString>("sacuvano");
        QTest::addColumn<QStringList>("racuni");
        QTest::addColumn<QString>("upisano");  // the list written back
        QTest::newRow("none") << "" << QStringList{} << "";
        QTest::newRow("two") << "160-1\r\n205-2\r\n" << QStringList{"160-1", "205-2"} << "160-1\r\n205-2\r\n";
        QTest::newRow("an empty account") << "\r\n" << QStringList{""} << "\r\n";
        QTest::newRow("empty one between") << "a\r\n\r\nb\r\n" << QStringList{"a", "", "b"} << "a\r\n\r\nb\r\n";
        QTest::newRow("no line end after the last") << "a\r\nb" << QStringList{"a", "b"} << "a\r\nb\r\n";
        QTest::newRow("LF and CR alone") << "a\nb\rc\n" << QStringList{"a", "b", "c"} << "a\r\nb\r\nc\r\n";
    }
    void listaRacuna()
    {
        QFETCH(QString, sacuvano);
        QFETCH(QStringList, racuni);
        QFETCH(QString, upisano);
        // The two directions are checked separately, so a row such as "LF and CR alone" can read
        // back without matching the text it was read from.
        QCOMPARE(RacuniIzListe(sacuvano), racuni);
        QCOMPARE(TekstListeRacuna(racuni), upisano);
    }

    void compactRowsKeepNumbersAndTexts()
    {
        RegistarModel m({"Br.", "NAZIV", "ADRESA", "MESTO", "BR.RAČUNA"}, true);
        RedoviRegistra r(4);
        for (int i = 1; i <= 5; ++i)
            r.dodaj(10 * i, {QByteArray("Firma ") + QByteArray::number(i), "Ulica", "Čačak", ""});
        m.postaviRedove(std::move(r));
        // The repeated 3 removes row 3 only once: of the five rows, those with the values 10, 30
        // and 50 remain.
        m.ukloniRedove({3, 1, 3});
        // The row that held 30 gets the value 77 and new texts but keeps its number "3.".
        m.postaviRed(1, 77, {"Đorđe", "Šumska 1", "Niš", "160-1"});
        // The appended row is numbered "4.", the row count before it (3) plus 1. Numbers of
        // removed rows are not given back.
        m.dodajRed(99, {"Nova", "", "", ""});
        QStringList redovi;
        for (int i = 0; i < m.rowCount(); ++i) {
            QStringList kolone;
            for (int k = 0; k < m.columnCount(); ++k)
                kolone << m.data(m.index(i, k), Qt::DisplayRole).toString();
            // Each row becomes "value:cells", with its stored number and its shown texts together.
            redovi << QString::number(m.vrednost(i)) + ':' + kolone.join('|');
        }
        QCOMPARE(redovi,
                 (QStringList{"10:1.|Firma 1|Ulica|Čačak|", "77:3.|Đorđe|Šumska 1|Niš|160-1",
                              "50:5.|Firma 5|Ulica|Čačak|", "99:4.|Nova|||"}));
    }

    void clientRoundTrip()
    {
        Baza b;
        Komitent k;
        k.naziv = "Firma";
        k.adresa = "Ulica";
        k.mesto = "Mesto";
        k.racuni = {"a", "", "c"};
        k.izabrani = 2;
        const qint32 id = b.registri.UnesiKomitenta(k);
        QCOMPARE(id, 1);
        // br_rn holds the chosen account (index 2 of {"a", "", "c"} is "c"), lista_rn holds the
        // whole list with the empty account kept, and id_rn holds the index.
        QCOMPARE(testdb::scalar(b.putanja(), "select br_rn||'|'||lista_rn||'|'||id_rn from komitenti"),
                 QString("c|a\r\n\r\nc\r\n|2"));
        Komitent procitan = b.registri.ProcitajKomitenta(id);
        QCOMPARE(procitan.racuni, k.racuni);
        QCOMPARE(procitan.izabrani, 2);
        // A stored NULL position, and a client that is not there: no chosen account.
        b.veza.Transakcije.rollback();  // ends the read, so that another connection may write
        testdb::exec(b.putanja(), "update komitenti set id_rn=NULL");
        // A NULL position reads back as -1, no chosen account.
        QCOMPARE(b.registri.ProcitajKomitenta(id).izabrani, -1);
        // A missing client returns an empty account list instead of throwing.
        QCOMPARE(b.registri.ProcitajKomitenta(42).racuni, QStringList());
    }

    void takenCodeIsRefusedAndLeavesNothingPending()
    {
        Baza b;
        b.registri.UnesiSifru(221, "Promet robe");
        b.registri.UnesiSifru(289, "Promet usluga");
        try {
            b.registri.UnesiSifru(221, "Drugi opis");
            QFAIL("no SifraPostoji");
        } catch (const SifraPostoji &e) {
            QCOMPARE(e.sifra, 221);
            QCOMPARE(e.message(), QString("Šifra plaćanja 221 već postoji."));
        }
        // Changing 289 into the taken code 221 is refused in the same way as a second insert of
        // 221.
        QVERIFY_THROWS_EXCEPTION(SifraPostoji, b.registri.IspraviSifru(289, 221, "x"));
        QVERIFY(!b.veza.Transakcije.active());
        // The code itself may stay when its description changes.
        b.registri.IspraviSifru(221, 221, "Promet robe i usluga");
        // Neither refused call stored anything: 221 has only its corrected description and 289 is
        // still there.
        QCOMPARE(sifre(b.putanja()), QString("221=Promet robe i usluga;289=Promet usluga"));
    }

    void clientsFromAShortPartyText()
    {
        Baza b;
        Nalog n = testdb::primerNaloga();
        n.platilac = "Samo naziv";
        n.primalac = "";
        const int id = testdb::dodajNalog(b.putanja(), n);
        // The payer with only a name and the empty payee each give one client, 2 in all. Address
        // and place are stored as empty texts, not NULL, which is why quote() shows '' for each.
        QCOMPARE(b.registri.UpisiKomitenteIzNaloga({id}, 0), 2);
        QCOMPARE(testdb::scalar(b.putanja(),
                                "select group_concat(quote(naziv)||quote(adresa)||quote(mesto), ';') "
                                "from komitenti"),
                 QString("'Samo naziv''''';''''''"));
        // A second pass over the same order adds no client.
        QCOMPARE(b.registri.UpisiKomitenteIzNaloga({id}, 0), 0);
    }
};

QTEST_GUILESS_MAIN(TestBazaRegistara)
#include "tst_BazaRegistara.moc"
