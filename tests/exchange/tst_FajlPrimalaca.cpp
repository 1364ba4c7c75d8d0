// The payee text file: fields brought to their byte widths, the 89-byte line of an order,
// the file's name and folder and its bytes.
#include "exchange/FajlPrimalaca.h"
#include "exchange/IzvozGreska.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds an order with only the payee text, the payee account rnPr and the first reference poz1
// set. By default the account carries dashes and the reference is "97-123".
Nalog primalac(const QByteArray &tekst, const QByteArray &racun = "160-0000000012345-67",
               const QByteArray &poziv = "97-123")
{
    Nalog n;
    n.primalac = tekst;
    n.rnPr = racun;
    n.poz1 = poziv;
    return n;
}

// Returns the line dodajPrimaoca adds for n. If it adds none, value(0) gives an empty array.
QByteArray linija(const Nalog &n)
{
    ListaLinija lista;
    dodajPrimaoca(lista, n);
    return lista.linije().value(0);
}

}  // namespace

// Lets Nalog be used as a QTest data column in line_data.
Q_DECLARE_METATYPE(Nalog)

class TestFajlPrimalaca : public QObject
{
    Q_OBJECT

private slots:
    void padRight_data()
    {
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<int>("sirina");
        QTest::addColumn<QByteArray>("polje");
        // PadRight works in bytes: it fills with blanks on the right, or cuts, to exactly sirina
        // bytes.
        QTest::newRow("filled") << QByteArray("abc") << 5 << QByteArray("abc  ");
        QTest::newRow("exact") << QByteArray("abcde") << 5 << QByteArray("abcde");
        QTest::newRow("cut") << QByteArray("abcdefg") << 5 << QByteArray("abcde");
        QTest::newRow("empty") << QByteArray() << 3 << QByteArray("   ");
        QTest::newRow("blanks kept") << QByteArray(" a ") << 4 << QByteArray(" a  ");
        // Each š takes two bytes, so "šš" is four bytes and one blank brings it to five.
        QTest::newRow("two-byte letters count two") << QByteArray("šš") << 5 << QByteArray("šš ");
        QTest::newRow("a letter ending at the cut stays") << QByteArray("abcš") << 5 << QByteArray("abcš");
        // A cut at five would split š after its first byte, so the whole letter is dropped and a
        // blank keeps the width.
        QTest::newRow("a letter across the cut goes, a blank instead")
            << QByteArray("abcdš") << 5 << QByteArray("abcd ");
        // € takes bytes 3 to 5; a width of 4 would split it, so it goes and two blanks fill bytes
        // 3 and 4.
        QTest::newRow("three-byte letter across the cut") << QByteArray("ab€x") << 4 << QByteArray("ab  ");
    }
    void padRight()
    {
        QFETCH(QByteArray, tekst);
        QFETCH(int, sirina);
        QFETCH(QByteArray, polje);
        QCOMPARE(PadRight(tekst, sirina), polje);
        // The width holds in every row, whatever letters the text has.
        QCOMPARE(PadRight(tekst, sirina).size(), sirina);
    }

    // The five fields of an order's line: 18, 35, 10, 3 and 23 bytes.
    void line_data()
    {
        QTest::addColumn<Nalog>("nalog");
        QTest::addColumn<QByteArrayList>("polja");
        const QByteArray ulica = "\r\nUlica 1\r\n";
        // The account loses its dashes: "160-0000000012345-67" becomes the 18 digits
        // "160000000001234567". The fourth field is 0 in every row.
        QTest::newRow("account, name, place, reference")
            << primalac("Firma d.o.o." + ulica + "Beograd\r\n")
            << QByteArrayList{"160000000001234567", "Firma d.o.o.", "Beograd", "0", "97-123"};
        QTest::newRow("empty account and reference")
            << primalac("Firma" + ulica + "Niš\r\n", "", "") << QByteArrayList{"", "Firma", "Niš", "0", ""};
        // The cut falls at byte 35; since ć takes two bytes, the field ends with "promet ".
        QTest::newRow("name longer than 35 bytes is cut")
            << primalac("Preduzeće za proizvodnju i promet robe" + ulica + "Beograd\r\n")
            << QByteArrayList{"160000000001234567", "Preduzeće za proizvodnju i promet ", "Beograd", "0", "97-123"};
        // The name and place are trimmed first and then filled to their widths.
        QTest::newRow("stored name with blanks is trimmed, then filled")
            << primalac("  Jovan Ilić        " + ulica + "  Užice  \r\n")
            << QByteArrayList{"160000000001234567", "Jovan Ilić", "Užice", "0", "97-123"};
        QTest::newRow("Serbian letters, one across byte 35")
            // "Đ" on bytes 35 and 36: the letter goes, a blank fills byte 35.
            << primalac("Zanatska radnja Šumadija Čačak Đurđevo" + ulica + "Kruševac\r\n")
            << QByteArrayList{"160000000001234567", "Zanatska radnja Šumadija Čačak", "Kruševac", "0", "97-123"};
        // Ć ends exactly on byte 35, so it stays whole in the field.
        QTest::newRow("Serbian letters, one ending on byte 35")
            << primalac("Auto servis Šumadija iz Čačka Ćuprija" + ulica + "Kruševac\r\n")
            << QByteArrayList{"160000000001234567", "Auto servis Šumadija iz Čačka Ć", "Kruševac", "0", "97-123"};
        // No code is split off here: "11000 Beograd" is simply cut at 10 bytes.
        QTest::newRow("place cut at 10 bytes")
            << primalac("F" + ulica + "11000 Beograd\r\n")
            << QByteArrayList{"160000000001234567", "F", "11000 Beog", "0", "97-123"};
        // Removing the dashes from "1-2-3" gives "123"; the reference keeps its blanks.
        QTest::newRow("reference not trimmed")
            << primalac("F" + ulica + "X\r\n", "1-2-3", " 12 ") << QByteArrayList{"123", "F", "X", "0", " 12 "};
        // A text with no address or place lines leaves the place field empty.
        QTest::newRow("payee text of one line")
            << primalac("Samo naziv") << QByteArrayList{"160000000001234567", "Samo naziv", "", "0", "97-123"};
    }
    void line()
    {
        QFETCH(Nalog, nalog);
        QFETCH(QByteArrayList, polja);
        const QByteArray l = linija(nalog);
        QCOMPARE(l.size(), kDuzinaLinijePrimaoca);
        // The widths add up to 18 + 35 + 10 + 3 + 23 = 89 bytes, the length checked above.
        const int sirine[] = {18, 35, 10, 3, 23};
        QByteArray ocekivano;
        for (int i = 0; i < 5; ++i)
            ocekivano += polja[i].leftJustified(sirine[i], ' ');
        QCOMPARE(l, ocekivano);
    }

    void fileName_data()
    {
        QTest::addColumn<QDateTime>("sada");
        QTest::addColumn<QString>("ime");
        // The name is "N ", the date with dots, two blanks, the time with dashes, then ".txt".
        // Hours use the 24-hour clock, and every part is zero-padded.
        QTest::newRow("morning") << QDateTime(QDate(2026, 3, 5), QTime(9, 7, 3)) << "N 05.03.2026  09-07-03.txt";
        QTest::newRow("afternoon, 24-hour clock")
            << QDateTime(QDate(2026, 12, 14), QTime(21, 45, 59)) << "N 14.12.2026  21-45-59.txt";
    }
    void fileName()
    {
        QFETCH(QDateTime, sada);
        QFETCH(QString, ime);
        QCOMPARE(ImeFajlaPrimalaca(sada), ime);
    }

    void foldersCreated()
    {
        QTemporaryDir dir;
        const QDateTime sada(QDate(2026, 12, 14), QTime(10, 30));
        // The path is root/e-banking/halk/<name>, and the call creates both folders.
        const QString putanja = PutanjaFajlaPrimalaca(dir.path(), sada);
        QCOMPARE(putanja, dir.filePath("e-banking/halk/N 14.12.2026  10-30-00.txt"));
        QVERIFY(QDir(dir.filePath("e-banking/halk")).exists());
        // Once there, they are used as they are.
        QCOMPARE(PutanjaFajlaPrimalaca(dir.path(), sada), putanja);
    }

    void folderThatCannotBeMade()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("e-banking"));
        QVERIFY(f.open(QIODevice::WriteOnly));  // a file where the folder should be
        f.close();
        // With a file named e-banking in the way, the folder cannot be made, so the call throws
        // IzvozGreska.
        QVERIFY_THROWS_EXCEPTION(IzvozGreska, PutanjaFajlaPrimalaca(dir.path(), QDateTime::currentDateTime()));
    }

    void fileBytes()
    {
        QTemporaryDir dir;
        const QString ime = dir.filePath("N.txt");
        SnimiPrimaoce(ime, {primalac("A\r\nU\r\nX\r\n"), primalac("Đ\r\nU\r\nY\r\n", "", "")});
        QFile f(ime);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // Each line is 89 bytes plus CR LF, so two orders give 182 bytes.
        QCOMPARE(b.size(), 2 * (89 + 2));
        QCOMPARE(b.left(20), QByteArray("160000000001234567A "));  // no byte-order mark
        QCOMPARE(b.mid(89, 2), QByteArray("\r\n"));
        // The second order's empty account fills 18 blanks, followed by the two bytes of Đ.
        QCOMPARE(b.mid(91, 20), QByteArray(18, ' ') + "Đ");
        // The file ends with the 23-byte reference field, all blanks, and a CR LF.
        QVERIFY(b.endsWith(QByteArray(23, ' ') + "\r\n"));
        // A second run of the same second replaces the file.
        f.close();
        SnimiPrimaoce(ime, {primalac("B\r\nU\r\nZ\r\n")});
        QVERIFY(f.open(QIODevice::ReadOnly));
        // One line of 91 bytes shows the earlier two-line content is gone entirely.
        QCOMPARE(f.readAll().size(), 91);
    }
};

QTEST_GUILESS_MAIN(TestFajlPrimalaca)
#include "tst_FajlPrimalaca.moc"
