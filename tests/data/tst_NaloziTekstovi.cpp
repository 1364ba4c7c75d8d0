// The order list's texts: cells, the sort comparison and the selection summary.
#include "data/NaloziTekstovi.h"

#include <QtTest>

namespace {
// Serbian Latin formatting groups thousands with "." and uses "," for decimals, which the first
// status case expects as "1.234,50".
const QLocale srpski(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
// Collapses a comparison to -1, 0 or 1, because std::string_view::compare promises only the sign,
// while PorediTekstoveNaloga is checked for its exact value.
int znak(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
}  // namespace

class TestNaloziTekstovi : public QObject
{
    Q_OBJECT
private slots:
    // The stored text is split on CR LF, LF or CR, and the cell joins the first three lines as
    // "first - second, third". Missing lines leave the separators standing, as the empty, one-line
    // and NULL rows show, and a fourth line is dropped.
    void strana_data()
    {
        QTest::addColumn<QString>("sacuvano");
        QTest::addColumn<QString>("celija");
        QTest::newRow("three lines") << "Petar Petrović\r\nKneza Miloša 5\r\n11000 Beograd\r\n"
                                     << "Petar Petrović - Kneza Miloša 5, 11000 Beograd";
        QTest::newRow("three empty lines") << "\r\n\r\n\r\n"
                                           << " - , ";
        QTest::newRow("LF and CR line ends") << "A\nB\rC"
                                             << "A - B, C";
        QTest::newRow("fourth line not shown") << "A\r\nB\r\nC\r\nD\r\n"
                                               << "A - B, C";
        QTest::newRow("one line") << "Samo naziv"
                                  << "Samo naziv - , ";
        QTest::newRow("NULL") << QString() << " - , ";
    }
    void strana()
    {
        QFETCH(QString, sacuvano);
        QFETCH(QString, celija);
        QCOMPARE(TekstStrane(sacuvano), celija);
        // The same cell straight from the stored UTF-8 bytes.
        const QByteArray bajtovi = sacuvano.toUtf8();
        const TekstStraneUtf8 utf8(bajtovi);
        // The buffer is prefilled with '#' so that any byte upisi skips shows up in the
        // comparison. upisi must return the end of the buffer, so duzina has to give the exact
        // length.
        QByteArray upisano(utf8.duzina(), '#');
        QCOMPARE(utf8.upisi(upisano.data()), upisano.data() + upisano.size());
        QCOMPARE(upisano, celija.toUtf8());
    }

    // Dates come out as dd.MM.yyyy. with a closing dot, and an invalid date gives empty text. Code
    // 0 also gives empty text. The serial number is zero-based, so 9 is shown as "10.".
    void datumISifra()
    {
        QCOMPARE(TekstDatuma(QDate(2024, 2, 1)), QString("01.02.2024."));
        QCOMPARE(TekstDatuma(QDate(1999, 12, 31)), QString("31.12.1999."));
        QCOMPARE(TekstDatuma(QDate()), QString());
        QCOMPARE(TekstSifre(0), QString());
        QCOMPARE(TekstSifre(221), QString("221"));
        QCOMPARE(TekstRednogBroja(0), QString("1."));
        QCOMPARE(TekstRednogBroja(9), QString("10."));
    }

    void poredjenje_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("rezultat");  // the exact result, as the sort sees it
        // Texts compare character by character, not as numbers: "10." and "2." first differ at '1'
        // against '2', giving -1, so "10." sorts first.
        QTest::newRow("10. before 2.") << "10."
                                       << "2." << int('1') - int('2');
        QTest::newRow("10. before 9.") << "10."
                                       << "9." << int('1') - int('9');
        QTest::newRow("dates by day first") << "01.02.2024."
                                            << "02.01.2023." << int('1') - int('2');
        QTest::newRow("amounts by their characters") << "10,00"
                                                     << "9,00" << int('1') - int('9');
        // ASCII letters are folded before comparing, so "abc" equals "ABC", and "abc" against
        // "ABD" gives the difference of the first folded letters that differ.
        QTest::newRow("ASCII case folded") << "abc"
                                           << "ABC" << 0;
        QTest::newRow("folded letters compare") << "abc"
                                                << "ABD" << int('C') - int('D');
        // When one text is a prefix of the other, the result is -1 or 1 rather than a length
        // difference.
        QTest::newRow("prefix first") << "Pera"
                                      << "Pera Perić" << -1;
        QTest::newRow("longer after") << "Pera Perić"
                                      << "Pera" << 1;
        // Comparison runs over UTF-8 bytes. A non-ASCII letter's first byte is above every ASCII
        // byte, so it sorts after Z, and non-ASCII letters are not case-folded.
        QTest::newRow("Š after Z (UTF-8 bytes)") << "Š"
                                                 << "Z" << 0xC5 - int('Z');
        QTest::newRow("š not folded to Š") << "š"
                                           << "Š" << 0xA1 - 0xA0;
        // Letters that share a first byte are ordered by the byte that follows it.
        QTest::newRow("Č and Ć by their second bytes") << "Č"
                                                       << "Ć" << 0x8C - 0x86;
        QTest::newRow("empty texts") << ""
                                     << "" << 0;
        QTest::newRow("empty first") << ""
                                     << "A" << -1;
    }
    void poredjenje()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, rezultat);
        QCOMPARE(PorediTekstoveNaloga(a, b), rezultat);
        // The sort keys give the same order.
        const QByteArray ka = KljucSortiranja(a), kb = KljucSortiranja(b);
        // The keys are compared as raw bytes, and only the sign of that comparison has to match
        // the text comparison.
        const int kljucevi = std::string_view(ka.constData(), size_t(ka.size()))
                                 .compare(std::string_view(kb.constData(), size_t(kb.size())));
        QCOMPARE(znak(kljucevi), znak(rezultat));
    }

    // The summary shows the selected and total counts, then the selected and total amounts with
    // two decimals in the given locale. An empty currency still leaves its space, so two spaces
    // come before "]".
    void status()
    {
        QCOMPARE(TekstStatusaNaloga(0, 3, 0, 1234.5, "RSD", srpski),
                 QString("Broj selektovanih naloga = [0/3]       vrednost = [ 0,00 / 1.234,50 RSD ]"));
        QCOMPARE(TekstStatusaNaloga(2, 10, 1000, 25000.75, "EUR", QLocale::c()),
                 QString("Broj selektovanih naloga = [2/10]       vrednost = [ 1,000.00 / 25,000.75 EUR ]"));
        QCOMPARE(TekstStatusaNaloga(0, 0, 0, 0, "", srpski),
                 QString("Broj selektovanih naloga = [0/0]       vrednost = [ 0,00 / 0,00  ]"));
    }
};

// QTEST_APPLESS_MAIN runs without an application object, which is enough for these pure text
// functions.
QTEST_APPLESS_MAIN(TestNaloziTekstovi)
#include "tst_NaloziTekstovi.moc"
