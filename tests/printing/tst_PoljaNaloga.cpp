// The orders' columns as the report templates show them.
#include "TestDatabase.h"
#include "printing/PoljaNaloga.h"

#include <QTest>

// NaloziZaIzvestaj maps a column name to a field index and gives the text of that field for a
// record, formatted with the locale it was built with.
class TstPoljaNaloga : public QObject
{
    Q_OBJECT
private slots:
    void columns_data();
    void columns();
    void unknownColumn();
};

void TstPoljaNaloga::columns_data()
{
    QTest::addColumn<Nalog>("n");
    QTest::addColumn<QString>("kolona");
    QTest::addColumn<QString>("tekst");
    // Each row takes n as it is when the row is added, so the changes from hitno = false onward
    // reach only the rows after them.
    Nalog n = testdb::primerNaloga();
    n.platilac = "Šumadija DOO\r\nKralja Petra 12\r\n34000 Kragujevac\r\n";
    n.opis = "Uplata\r\n\r\n";
    n.iznos = 1234567.5;
    n.mod1 = 0;
    n.mod2 = 97;
    n.sifPl.reset();
    n.dValute = QDate();
    n.hitno = true;
    // The CRLF breaks become "\n" and the final break is dropped. "Uplata\r\n\r\n" therefore gives
    // "Uplata\n\n", with the missing third line kept as empty.
    QTest::newRow("three lines") << n << "platilac"
                                 << QString::fromUtf8("Šumadija DOO\nKralja Petra 12\n34000 Kragujevac");
    QTest::newRow("missing lines empty") << n << "opis"
                                         << "Uplata\n\n";
    // The Serbian Latin locale groups with dots and uses a decimal comma, so 1234567.5 shows as
    // "1.234.567,50".
    QTest::newRow("amount") << n << "iznos"
                            << "1.234.567,50";
    QTest::newRow("model 0 empty") << n << "mod_1"
                                   << "";
    // The upper-case "MOD_2" is still found, so the column lookup ignores case.
    QTest::newRow("model") << n << "MOD_2"
                           << "97";
    QTest::newRow("no payment code") << n << "sif_pl"
                                     << "";
    QTest::newRow("issue date") << n << "datum"
                                << "01.03.2026.";
    QTest::newRow("no value date") << n << "d_valute"
                                   << "";
    // An urgent order shows "X"; a non-urgent one shows nothing.
    QTest::newRow("urgent") << n << "hitno"
                            << "X";
    n.hitno = false;
    n.mod1.reset();
    n.iznos = 0;
    QTest::newRow("not urgent") << n << "hitno"
                                << "";
    QTest::newRow("no model") << n << "mod_1"
                              << "";
    // Unlike the dot-matrix form, an amount of 0 is shown here as "0,00".
    QTest::newRow("zero amount") << n << "iznos"
                                 << "0,00";
    QTest::newRow("account as stored") << n << "rn_pl"
                                       << "160-0000000000002-02";
}

void TstPoljaNaloga::columns()
{
    QFETCH(Nalog, n);
    QFETCH(QString, kolona);
    const QList<Nalog> nalozi{n};
    const NaloziZaIzvestaj podaci(nalozi, QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    const int polje = podaci.fieldIndex(kolona);
    // Fails the row before fieldText is called with a negative index.
    QVERIFY(polje >= 0);
    QTEST(podaci.fieldText(0, polje), "tekst");
}

// An unknown column name gives -1, and an empty order list gives no records.
void TstPoljaNaloga::unknownColumn()
{
    const QList<Nalog> nalozi;
    const NaloziZaIzvestaj podaci(nalozi, QLocale::c());
    QCOMPARE(podaci.fieldIndex("racun"), -1);
    QCOMPARE(podaci.recordCount(), 0);
}

QTEST_MAIN(TstPoljaNaloga)
#include "tst_PoljaNaloga.moc"
