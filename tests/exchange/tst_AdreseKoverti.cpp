// The envelope address file: the line of a party text, the postal code and place taken
// from its third line, the lines in list order and the file's bytes.
#include "exchange/AdreseKoverti.h"
#include "exchange/IzvozGreska.h"
#include "platform/TextLines.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds an order with only its id and the two party texts set, the fields the envelope functions
// are given in these tests; every other field keeps its default.
Nalog nalog(qint32 id, const QByteArray &platilac, const QByteArray &primalac)
{
    Nalog n;
    n.id = id;
    n.platilac = platilac;
    n.primalac = primalac;
    return n;
}

// Builds a three-line party text with a CR LF after each line: the name, a fixed street line and
// the place line. The place defaults to "11000 Beograd", so unless a row passes its own place, the
// expected line ends in "|11000|Beograd||0".
QByteArray strana(const QByteArray &ime, const QByteArray &mesto = "11000 Beograd")
{
    return ime + "\r\nUlica 1\r\n" + mesto + "\r\n";
}

}  // namespace

class TestAdreseKoverti : public QObject
{
    Q_OBJECT

private slots:
    // CR LF, a lone LF and a lone CR each end a line. An ending after the last line adds no empty
    // line, but an empty line between two endings is kept. So "a\r\r\n" gives "a" and then "",
    // since the lone CR ends "a" and the CR LF ends an empty line.
    void redoviTeksta_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QByteArrayList>("redovi");
        QTest::newRow("empty") << QByteArray() << QByteArrayList{};
        QTest::newRow("one line, no end") << QByteArray("a") << QByteArrayList{"a"};
        QTest::newRow("end after the last line") << QByteArray("a\r\n") << QByteArrayList{"a"};
        QTest::newRow("empty third line") << QByteArray("a\r\nb\r\n\r\n") << QByteArrayList{"a", "b", ""};
        QTest::newRow("LF and CR alone") << QByteArray("a\nb\rc") << QByteArrayList{"a", "b", "c"};
        QTest::newRow("CR before CR LF") << QByteArray("a\r\r\n") << QByteArrayList{"a", ""};
    }
    void redoviTeksta()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(QByteArrayList, redovi);
        QByteArrayList dobijeno;
        // Each view is turned into a QByteArray so the result can be compared with the expected
        // QByteArrayList.
        for (QByteArrayView r : lineViews(tekst))
            dobijeno.append(r.toByteArray());
        QCOMPARE(dobijeno, redovi);
    }

    // The line of one party text: name and address as stored, then postal code and place.
    void linija_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<QByteArray>("linija");
        // The expected line has six fields split by '|': name, street, postal code, place, an
        // empty field and a closing 0. The name and street lines come over byte for byte.
        QTest::newRow("postal code and place") << strana("Firma") << QByteArray("Firma|Ulica 1|11000|Beograd||0");
        QTest::newRow("place alone") << strana("Firma", "Beograd") << QByteArray("Firma|Ulica 1||Beograd||0");
        // Only five digits make a code: "1100 Bor" has four, so the whole third line goes into the
        // place field and the code field stays empty.
        QTest::newRow("four-digit code") << strana("Firma", "1100 Bor") << QByteArray("Firma|Ulica 1||1100 Bor||0");
        // Five zeros read as the number 0, which counts as no code, so the place keeps the whole
        // "00000 Niš".
        QTest::newRow("five zeros") << strana("Firma", "00000 Niš") << QByteArray("Firma|Ulica 1||00000 Niš||0");
        QTest::newRow("empty third line") << strana("Firma", "") << QByteArray("Firma|Ulica 1||||0");
        // The name and address lines keep their leading and trailing blanks; only the third line
        // is trimmed.
        QTest::newRow("untrimmed name and address") << QByteArray("  Firma  \r\n Ulica 1 \r\n11000 Beograd\r\n")
                                                    << QByteArray("  Firma  | Ulica 1 |11000|Beograd||0");
        // The place line is trimmed before the code is taken, and the rest is trimmed again after
        // it. " \t21000   Novi Sad  " gives 21000 and "Novi Sad".
        QTest::newRow("place line trimmed twice")
            << strana("F", " \t21000   Novi Sad  ") << QByteArray("F|Ulica 1|21000|Novi Sad||0");
        // No blank is needed after the code: the first five bytes give 34000, and "Kragujevac" is
        // left for the place.
        QTest::newRow("place joined to the code")
            << strana("F", "34000Kragujevac") << QByteArray("F|Ulica 1|34000|Kragujevac||0");
        // Three digits read as 123 and nothing is left over, so the code field holds 123 and the
        // place field is empty.
        QTest::newRow("a short number is all code") << strana("F", "123") << QByteArray("F|Ulica 1|123|||0");
        // The first five bytes of "Čačak" begin with a two-byte letter, not a digit, so no code is
        // read and the whole line stays as the place.
        QTest::newRow("a letter of two bytes in the first five")
            << strana("F", "Čačak") << QByteArray("F|Ulica 1||Čačak||0");
        // A '|' inside the name is written as it is, so this line splits into seven fields on the
        // bar rather than six.
        QTest::newRow("a vertical bar stays") << strana("A|B") << QByteArray("A|B|Ulica 1|11000|Beograd||0");
        // Only the first three lines are used; a fourth line adds nothing to the line.
        QTest::newRow("lines after the third are left out")
            << QByteArray("F\r\nU\r\n11000 Beograd\r\nviška\r\n") << QByteArray("F|U|11000|Beograd||0");
    }
    void linija()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(QByteArray, linija);
        ListaLinija lista;
        // dodajAdresu returns true for a text of three lines and adds exactly one line to the
        // list.
        QVERIFY(dodajAdresu(lista, tekst));
        QCOMPARE(lista.linije(), QByteArrayList{linija});
    }

    void pttFromMesto_data()
    {
        QTest::addColumn<QByteArray>("mesto");
        QTest::addColumn<int>("ptt");
        QTest::addColumn<QByteArray>("bezPtt");
        QTest::newRow("code and place") << QByteArray("11000 Beograd") << 11000 << QByteArray("Beograd");
        QTest::newRow("blanks around") << QByteArray("  18000 Niš ") << 18000 << QByteArray("Niš");
        QTest::newRow("no code") << QByteArray("Beograd") << 0 << QByteArray("Beograd");
        QTest::newRow("four digits and a blank") << QByteArray("1100 Bor") << 0 << QByteArray("1100 Bor");
        QTest::newRow("zeros") << QByteArray("00000 Niš") << 0 << QByteArray("00000 Niš");
        // "01000" reads as 1000, which is not zero, so it counts as a code and only "X" remains as
        // the place.
        QTest::newRow("leading zero") << QByteArray("01000 X") << 1000 << QByteArray("X");
        // Only the first five bytes are read: "110001 Beograd" gives 11000, and the sixth digit
        // stays at the front of the place as "1 Beograd".
        QTest::newRow("six digits: the first five") << QByteArray("110001 Beograd") << 11000 << QByteArray("1 Beograd");
        // The five bytes "-1234" read as a signed number, so the minus counts and the code is
        // -1234.
        QTest::newRow("a sign reads") << QByteArray("-1234 X") << -1234 << QByteArray("X");
        // A lone minus is no number, so the code is 0 and the place line is unchanged.
        QTest::newRow("a sign alone does not") << QByteArray("- X") << 0 << QByteArray("- X");
        QTest::newRow("empty") << QByteArray() << 0 << QByteArray();
    }
    void pttFromMesto()
    {
        QFETCH(QByteArray, mesto);
        QFETCH(int, ptt);
        QFETCH(QByteArray, bezPtt);
        QCOMPARE(PttFromMesto(mesto), ptt);
        QCOMPARE(MestoWithoutPtt(mesto), bezPtt);
    }

    void fewerThanThreeLines()
    {
        ListaLinija lista;
        // Two lines are too few: dodajAdresu returns false and adds nothing, as the zero count and
        // the empty bytes below confirm.
        QVERIFY(!dodajAdresu(lista, "Firma\r\nUlica 1\r\n"));
        QVERIFY(!dodajAdresu(lista, QByteArray()));
        QCOMPARE(lista.broj(), 0);
        QVERIFY(lista.bajtovi().isEmpty());

        const QList<Nalog> nalozi{nalog(7, "Firma\r\nUlica\r\n", strana("B"))};
        // PopuniAdrese does not skip a payer text of two lines; it throws IzvozGreska.
        QVERIFY_THROWS_EXCEPTION(IzvozGreska, PopuniAdrese(lista, {7}, nalozi, StranaKoverte::Platilac));
        // The payee of the same order has its three lines.
        PopuniAdrese(lista, {7}, nalozi, StranaKoverte::Primalac);
        QCOMPARE(lista.linije(), QByteArrayList{"B|Ulica 1|11000|Beograd||0"});
    }

    // One line per listed row whose order was read, in the rows' order, of the chosen party.
    void rowsInListOrder()
    {
        // Orders 3 and 4 are listed but are not in nalozi, so they give no line; ids are matched
        // by value, not by position.
        const QList<Nalog> nalozi{nalog(1, strana("P1"), strana("R1")), nalog(2, strana("P2"), strana("R2")),
                                  nalog(5, strana("P5"), strana("R5", "Beograd"))};
        ListaLinija platioci;
        // The listed order 5, 4, 1, 3, 2 decides the output order, which is P5, P1, P2.
        PopuniAdrese(platioci, {5, 4, 1, 3, 2}, nalozi, StranaKoverte::Platilac);
        QCOMPARE(platioci.linije(),
                 (QByteArrayList{"P5|Ulica 1|11000|Beograd||0", "P1|Ulica 1|11000|Beograd||0",
                                 "P2|Ulica 1|11000|Beograd||0"}));
        ListaLinija primaoci;
        PopuniAdrese(primaoci, {2, 5}, nalozi, StranaKoverte::Primalac);
        // R5's place line has no code, so its code field is empty.
        QCOMPARE(primaoci.linije(), (QByteArrayList{"R2|Ulica 1|11000|Beograd||0", "R5|Ulica 1||Beograd||0"}));
    }

    void fileBytes()
    {
        QTemporaryDir dir;
        const QString ime = dir.filePath("koverte.dat");
        {
            QFile f(ime);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The old content is longer than the new lines, so any leftover tail would show in the
            // compare below.
            f.write("stari sadržaj koji je duži od novog\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        }
        // The payee texts are left empty because only the payer side is written.
        SnimiAdrese(ime, {1, 2}, {nalog(1, strana("Đorđe"), {}), nalog(2, strana("Ana", "Zaječar"), {})},
                    StranaKoverte::Platilac);
        QFile f(ime);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Each line ends in CR LF, and the two-byte letters of "Đorđe" and "Zaječar" stay as UTF-8
        // bytes.
        QCOMPARE(f.readAll(), QByteArray("Đorđe|Ulica 1|11000|Beograd||0\r\nAna|Ulica 1||Zaječar||0\r\n"));
    }

    // A failure leaves the file that was there.
    void failureWritesNothing()
    {
        QTemporaryDir dir;
        const QString ime = dir.filePath("koverte.dat");
        {
            QFile f(ime);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("staro\r\n");
        }
        // Order 1 is valid, but order 2's payer text is a single line. The whole save throws, and
        // nothing of order 1 reaches the file either.
        QVERIFY_THROWS_EXCEPTION(
            IzvozGreska,
            SnimiAdrese(ime, {1, 2}, {nalog(1, strana("A"), {}), nalog(2, "B", {})}, StranaKoverte::Platilac));
        QFile f(ime);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("staro\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestAdreseKoverti)
#include "tst_AdreseKoverti.moc"
