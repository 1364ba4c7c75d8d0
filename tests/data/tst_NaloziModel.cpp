// The rows of the order list: filled from stored orders, appended, rewritten and removed
// by the commands, in the list's order and in its sorted order.
#include "data/NaloziModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The Serbian Latin locale writes '.' between thousands and ',' before decimals: 1234567.8 shows
// as "1.234.567,80" and 0.5 as "0,50".
const QLocale srpski(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);

// Only the id, the kind and the amount are set. The rest of the order stays default-constructed.
TNalozi nalog(qint32 id, double iznos = 0)
{
    TNalozi n;
    n.Id = id;
    n.IdVrste = 1;
    n.Iznos = iznos;
    return n;
}

// A model of rows with the ids 1..n, payers "P<id>" (stored as three lines), amounts id.
void napuni(NaloziModel &m, int n)
{
    // The fill holds the model until zavrsi(). Each row gets a three-line payer shown as "P<id> -
    // Ulica, Mesto", an empty payee shown as " - , ", code 221, March 1 2026 and RSD.
    NaloziModel::Punjenje p(m);
    for (int id = 1; id <= n; ++id)
        p.dodaj(nalog(id, id), QByteArray("P") + QByteArray::number(id) + "\r\nUlica\r\nMesto\r\n", {}, 221,
                QDate(2026, 3, 1), "RSD");
    p.zavrsi();
}

// The ids in view order, so the result reflects sorting and removals.
QList<int> idovi(const NaloziModel &m)
{
    QList<int> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out.append(m.nalog(r).Id);
    return out;
}

// The display texts of all columns of one row, read through index() and data() as a view would
// read them.
QStringList red(const NaloziModel &m, int r)
{
    QStringList out;
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        out << m.index(r, k).data().toString();
    return out;
}

// Only the payer is set. A StavkaNaloga already carries the shown texts, not the stored lines.
StavkaNaloga stavka(const QString &platilac)
{
    StavkaNaloga s;
    s.platilac = platilac;
    return s;
}

}  // namespace

class TestNaloziModel : public QObject
{
    Q_OBJECT
private slots:
    // Stored lines become "first - second, third". Missing lines leave " - , " and a fourth line
    // is dropped. Code 0 shows as empty, the amount takes two decimals in the locale, and the date
    // shows as dd.MM.yyyy. The first column is the row number "1.", not the id 7.
    void fillBuildsTheCells_data()
    {
        QTest::addColumn<QByteArray>("platilac");  // stored, UTF-8
        QTest::addColumn<QByteArray>("primalac");
        QTest::addColumn<qint64>("sifra");
        QTest::addColumn<double>("iznos");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QByteArray>("valuta");
        QTest::addColumn<QStringList>("celije");
        QTest::newRow("three lines") << QByteArray("Đorđe Šić\r\nKneza Miloša 5\r\n11000 Beograd\r\n")
                                     << QByteArray("Samo naziv\r\n") << qint64(221) << 1234567.8 << QDate(2026, 3, 1)
                                     << QByteArray("RSD") << QStringList{"1.",
                                                                         "Đorđe Šić - Kneza Miloša 5, 11000 Beograd",
                                                                         "Samo naziv - , ",
                                                                         "221",
                                                                         "1.234.567,80",
                                                                         "01.03.2026.",
                                                                         "RSD"};
        QTest::newRow("NULLs") << QByteArray() << QByteArray() << qint64(0) << 0.0 << QDate() << QByteArray()
                               << QStringList{"1.", " - , ", " - , ", "", "0,00", "", ""};
        // LF alone and CR alone split lines just as CRLF does. The payee's fourth line W is
        // dropped.
        QTest::newRow("negative amount, old date")
            << QByteArray("A\nB\rC") << QByteArray("X\r\nY\r\nZ\r\nW\r\n") << qint64(-5) << -0.5 << QDate(1999, 12, 31)
            << QByteArray("EUR") << QStringList{"1.", "A - B, C", "X - Y, Z", "-5", "-0,50", "31.12.1999.", "EUR"};
        // Texts longer than one length byte holds; values wider than the row's record.
        const QByteArray dugo(300, 'x'), duze(20000, 'y');
        // 300 bytes exceed the 255 one length byte holds. 5000000000 does not fit in 32 bits, and
        // 1e12 shows as "1.000.000.000.000,00".
        QTest::newRow("long texts, wide values")
            << dugo + "\r\n\r\n"
            << duze << qint64(5000000000) << 1e12 << QDate(6000000, 1, 1) << QByteArray("RSD")
            << QStringList{"1.",
                           QString::fromLatin1(dugo) + " - , ",
                           QString::fromLatin1(duze) + " - , ",
                           "5000000000",
                           "1.000.000.000.000,00",
                           QDate(6000000, 1, 1).toString("dd.MM.yyyy."),
                           "RSD"};
        // Bytes that are no UTF-8 (a code-page text) read as the fetched text read them.
        QTest::newRow("not UTF-8") << QByteArray("\xC8"
                                                 "a\xE8"
                                                 "ak\r\n")
                                   << QByteArray("B") << qint64(1) << 1.0 << QDate(2026, 1, 2) << QByteArray("\x9A")
                                   << QStringList{"1.",
                                                  QString::fromUtf8("\xC8"
                                                                    "a\xE8"
                                                                    "ak")
                                                      + " - , ",
                                                  "B - , ",
                                                  "1",
                                                  "1,00",
                                                  "02.01.2026.",
                                                  QString::fromUtf8("\x9A")};
    }
    void fillBuildsTheCells()
    {
        QFETCH(QByteArray, platilac);
        QFETCH(QByteArray, primalac);
        QFETCH(qint64, sifra);
        QFETCH(double, iznos);
        QFETCH(QDate, datum);
        QFETCH(QByteArray, valuta);
        QFETCH(QStringList, celije);
        NaloziModel m(srpski);
        {
            // The fill is scoped so that it is finished and destroyed before the model is checked.
            NaloziModel::Punjenje p(m);
            p.dodaj(nalog(7, iznos), platilac, primalac, sifra, datum, valuta);
            p.zavrsi();
        }
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(red(m, 0), celije);
        for (int k = 0; k < BrojKolonaNaloga; ++k)
            QCOMPARE(m.tekst(0, k), celije[k]);
        QCOMPARE(m.nalog(0).Id, 7);
        QCOMPARE(m.nalog(0).IdVrste, 1);
        QCOMPARE(m.nalog(0).Iznos, iznos);
    }

    void refillAndFailedFill()
    {
        NaloziModel m(srpski);
        napuni(m, 5);
        QSignalSpy resetovan(&m, &QAbstractItemModel::modelReset);
        // A second fill replaces all five rows, and the row numbers start again from "1.".
        napuni(m, 2);
        QCOMPARE(idovi(m), (QList<int>{1, 2}));
        QCOMPARE(m.tekst(1, KolonaPlatilac), QString("P2 - Ulica, Mesto"));
        QCOMPARE(m.tekst(1, KolonaBr), QString("2."));
        {
            // An error part-way: the list ends empty, the view's reset is closed.
            NaloziModel::Punjenje p(m);
            // No zavrsi() here: the fill is destroyed with a row added, the model ends with no
            // rows, and this counts as the second reset after the refill.
            p.dodaj(nalog(9), "A", "B", 0, QDate(), "RSD");
        }
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(resetovan.count(), 2);
    }

    void fillInSortedOrder()
    {
        NaloziModel m(srpski);
        // Sorting is chosen before any row exists. With false (ascending), each filled row goes to
        // its sorted place.
        m.sortiraj(KolonaIznos, false);
        NaloziModel::Punjenje p(m);
        for (double iznos : {10.0, 9.0, 1000.0, 2.5})
            p.dodaj(nalog(int(iznos), iznos), "P", "P", 0, QDate(), "RSD");
        p.zavrsi();
        // "1.000,00" < "10,00" < "2,50" < "9,00"; numbers go with their rows.
        QCOMPARE(idovi(m), (QList<int>{1000, 10, 2, 9}));
        // "3." is the row's number in the order it was added: 1000 was the third amount.
        QCOMPARE(m.tekst(0, KolonaBr), QString("3."));
    }

    void sortByLongTexts_data()
    {
        QTest::addColumn<bool>("opadajuce");
        QTest::addColumn<QList<int>>("ocekivano");
        // Texts that share their first bytes, differ in ASCII case only, or end early;
        // equal texts (1, 2, 4) keep their order in both directions.
        QTest::newRow("ascending") << false << QList<int>{5, 3, 1, 2, 4, 6};
        // "Petrovi" is a prefix of the others and sorts first. Rows 1, 2 and 4 differ only in
        // ASCII case and count as equal, and "Petrović Marko1" is longest and last.
        QTest::newRow("descending") << true << QList<int>{6, 1, 2, 4, 3, 5};
    }
    void sortByLongTexts()
    {
        QFETCH(bool, opadajuce);
        const char *const platioci[] = {"Petrović Marko", "petrović marko", "Petrović Ana",
                                        "Petrović Marko", "Petrovi",        "Petrović Marko1"};
        NaloziModel m(srpski);
        {
            NaloziModel::Punjenje p(m);
            for (int i = 0; i < 6; ++i)
                p.dodaj(nalog(i + 1), platioci[i], {}, 0, QDate(), "RSD");
            p.zavrsi();
        }
        m.sortiraj(KolonaPlatilac, opadajuce);
        QTEST(idovi(m), "ocekivano");
    }

    void appendNumbersRows()
    {
        NaloziModel m(srpski);
        napuni(m, 3);
        // Row 1 holds id 2. Rows 1 and 3 remain, numbered "1." and "3.".
        m.ukloniRedove({1});
        StavkaNaloga s = stavka("Novi - Ulica, Mesto");
        s.sifra = 253;
        s.datum = QDate(2026, 12, 14);
        s.valuta = "EUR";
        // dodajRed returns the row the new order went to: 2, after the two rows left.
        QCOMPARE(m.dodajRed(nalog(9, 1500), s), 2);
        QCOMPARE(idovi(m), (QList<int>{1, 3, 9}));
        // The row count before it, plus 1: the removed row's number is not given back.
        QCOMPARE(red(m, 2), (QStringList{"3.", "Novi - Ulica, Mesto", "", "253", "1.500,00", "14.12.2026.", "EUR"}));
        QCOMPARE(m.tekst(1, KolonaBr), QString("3."));
        // redNaloga finds the row of an id and gives -1 for an id no longer in the list.
        QCOMPARE(m.redNaloga(9), 2);
        QCOMPARE(m.redNaloga(2), -1);
    }

    void appendInSortedOrder_data()
    {
        QTest::addColumn<bool>("opadajuce");
        QTest::addColumn<QString>("platilac");
        QTest::addColumn<int>("mesto");
        // Rows sorted by payer: "B" "D" "F" (ascending) or "F" "D" "B".
        QTest::newRow("ascending, in between") << false << "C" << 1;
        // "d" equals "D" when case is ignored, and the new row goes after the equal one, to place
        // 2.
        QTest::newRow("ascending, after equal texts") << false << "d" << 2;
        // "Š" sorts after every ASCII text, so it goes last, to place 3.
        QTest::newRow("ascending, last") << false << "Š" << 3;
        QTest::newRow("descending, in between") << true << "C" << 2;
        QTest::newRow("descending, first") << true << "Z" << 0;
    }
    void appendInSortedOrder()
    {
        QFETCH(bool, opadajuce);
        QFETCH(QString, platilac);
        NaloziModel m(srpski);
        // The three rows are added before any sorting with ids 1, 2 and 3, so they stand in the
        // order F, B, D until sortiraj.
        for (const char *p : {"F", "B", "D"})
            m.dodajRed(nalog(m.rowCount() + 1), stavka(p));
        m.sortiraj(KolonaPlatilac, opadajuce);
        QTEST(m.dodajRed(nalog(4), stavka(platilac)), "mesto");
        QCOMPARE(m.rowCount(), 4);
    }

    void remove_data()
    {
        QTest::addColumn<int>("brojRedova");
        QTest::addColumn<QList<int>>("redovi");
        QTest::addColumn<QList<int>>("ostali");
        // Removal takes row positions, not ids. On ids 1 to 6, {5, 0, 3, 0} removes ids 6, 1 and
        // 4, and the repeated 0 removes once.
        QTest::newRow("one block") << 6 << QList<int>{1, 2, 3} << QList<int>{1, 5, 6};
        QTest::newRow("unsorted, repeated") << 6 << QList<int>{5, 0, 3, 0} << QList<int>{2, 3, 5};
        QTest::newRow("all") << 4 << QList<int>{0, 1, 2, 3} << QList<int>{};
        QTest::newRow("none") << 3 << QList<int>{} << QList<int>{1, 2, 3};
        // More scattered rows than are taken out one block at a time.
        QList<int> svakiDrugi, neparni;
        for (int r = 0; r < 300; ++r)
            (r % 2 ? neparni : svakiDrugi).append(r % 2 ? r + 1 : r);
        QTest::newRow("many scattered rows") << 300 << svakiDrugi << neparni;
    }
    void remove()
    {
        QFETCH(int, brojRedova);
        QFETCH(QList<int>, redovi);
        QFETCH(QList<int>, ostali);
        NaloziModel m(srpski);
        napuni(m, brojRedova);
        m.ukloniRedove(redovi);
        QCOMPARE(idovi(m), ostali);
        for (int r = 0; r < m.rowCount(); ++r)  // each row keeps its own texts
            QCOMPARE(m.tekst(r, KolonaPlatilac), QStringLiteral("P%1 - Ulica, Mesto").arg(ostali[r]));
    }

    // Every change the commands make, watched by Qt's model checker: it fails the test
    // on any signal, index or row count that a view could not follow.
    void modelContract()
    {
        NaloziModel m(srpski);
        // The tester watches every change below and fails the test through QtTest on any signal or
        // index a view could not follow.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        napuni(m, 300);  // enough scattered rows below for a removal in one pass
        m.dodajRed(nalog(301, 7), stavka("Novi - , "));
        // Each call below changes the model in a different way: one cell, an amount, a whole item,
        // the sort order, an append into sorted rows, removals by row and by id, and a refill with
        // no rows.
        m.postaviCeliju(3, KolonaValuta, "EUR");
        m.postaviIznos(4, 12.5);
        m.postaviStavku(5, stavka("Drugi - , "));
        m.sortiraj(KolonaPlatilac, true);
        m.dodajRed(nalog(302, 8), stavka("A - , "));
        m.ukloniRedove({0, 2, 3, 39});
        m.ukloniNaloge({10, 11, 12});
        QList<int> mnogo;
        for (int r = 0; r < m.rowCount(); r += 2)
            mnogo.append(r);
        m.ukloniRedove(mnogo);
        napuni(m, 0);
        QCOMPARE(m.rowCount(), 0);
    }

    void removeOrders()
    {
        NaloziModel m(srpski);
        napuni(m, 5);
        // Removal by id ignores 77, which is not in the list.
        m.ukloniNaloge({4, 2, 77});
        QCOMPARE(idovi(m), (QList<int>{1, 3, 5}));
        // The row holding id 5 keeps its number "5." after the rows before it are gone.
        QCOMPARE(m.tekst(2, KolonaBr), QString("5."));
    }

    void rewriteAnyCell_data()
    {
        QTest::addColumn<int>("kolona");
        QTest::addColumn<QString>("tekst");
        for (int k = 0; k < BrojKolonaNaloga; ++k)
            QTest::addRow("column %d", k) << k << QStringLiteral("Žnešto %1").arg(k);
        // The empty amount text checks that an empty cell sorts first.
        QTest::newRow("empty amount") << int(KolonaIznos) << "";
    }
    void rewriteAnyCell()
    {
        QFETCH(int, kolona);
        QFETCH(QString, tekst);
        NaloziModel m(srpski);
        napuni(m, 3);
        QStringList ocekivano = red(m, 1);
        ocekivano[kolona] = tekst;
        QSignalSpy promene(&m, &QAbstractItemModel::dataChanged);
        m.postaviCeliju(1, kolona, tekst);
        // A single cell rewrite gives exactly one dataChanged signal.
        QCOMPARE(promene.count(), 1);
        QCOMPARE(red(m, 1), ocekivano);
        // Row 0 keeps its filled text in the rewritten column.
        QCOMPARE(red(m, 0)[kolona],
                 QStringList({"1.", "P1 - Ulica, Mesto", " - , ", "221", "1,00", "01.03.2026.", "RSD"})[kolona]);
        // The list sorts by what the cell shows: "Ž" after every ASCII text, the empty text first.
        m.sortiraj(kolona, false);
        // The rewritten row is the one with id 2, so it goes last for a "Ž" text and first for an
        // empty one.
        QCOMPARE(tekst.isEmpty() ? idovi(m).first() : idovi(m).last(), 2);
    }

    void valuesReplaceOwnTexts()
    {
        NaloziModel m(srpski);
        napuni(m, 2);
        for (int k : {int(KolonaSifra), int(KolonaIznos), int(KolonaDatum)})
            m.postaviCeliju(0, k, "?");
        m.postaviIznos(0, 55.5);
        QCOMPARE(m.nalog(0).Iznos, 55.5);
        // postaviIznos replaces both the amount value and its text, while the code column keeps
        // its own "?".
        QCOMPARE(m.tekst(0, KolonaIznos), QString("55,50"));
        QCOMPARE(m.tekst(0, KolonaSifra), QString("?"));

        StavkaNaloga s = stavka("Novi - A, B");
        s.primalac = "Drugi - , ";
        s.sifra = 0;
        s.valuta = "EUR";
        QSignalSpy promene(&m, &QAbstractItemModel::dataChanged);
        // The item replaces every text but the row number and the amount: code 0 shows as empty,
        // the null date as empty, and the amount stays "55,50". It does so with a single signal,
        // and row 1 is untouched.
        m.postaviStavku(0, s);
        QCOMPARE(promene.count(), 1);
        QCOMPARE(red(m, 0), (QStringList{"1.", "Novi - A, B", "Drugi - , ", "", "55,50", "", "EUR"}));
        QCOMPARE(red(m, 1), (QStringList{"2.", "P2 - Ulica, Mesto", " - , ", "221", "2,00", "01.03.2026.", "RSD"}));
    }

    void manyRewritesKeepTheTexts()
    {
        // Rewritten texts leave their old bytes behind until they are dropped.
        NaloziModel m(srpski);
        napuni(m, 50);
        // Write i goes to row i % 50 with 1000 copies of the letter i % 26, so each row is
        // rewritten 8 times.
        for (int i = 0; i < 400; ++i)
            m.postaviCeliju(i % 50, KolonaPrimalac, QString(1000, QChar(u'a' + i % 26)));
        m.ukloniRedove({0, 1});
        for (int r = 0; r < 48; ++r) {
            QCOMPARE(m.tekst(r, KolonaPlatilac), QStringLiteral("P%1 - Ulica, Mesto").arg(r + 3));
            // The last write to former row k is at i = 350 + k. After the first two rows are
            // removed, view row r is former row r + 2, and its letter is (350 + r + 2) % 26.
            QCOMPARE(m.tekst(r, KolonaPrimalac), QString(1000, QChar(u'a' + (350 + r + 2) % 26)));
        }
    }
};

QTEST_GUILESS_MAIN(TestNaloziModel)
#include "tst_NaloziModel.moc"
