// The third kind's text lines: 22 per order in fixed columns counted in bytes, and the
// print file that holds them all before they are printed once per copy.
#include "TestDatabase.h"
#include "data/Nalog.h"
#include "printing/PrintFile.h"
#include "printing/TekstTreceVrste.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Serbian Latin gives amounts such as "1.234.567,50" and dates such as "15.03.2024." in the lines.
const QLocale kSr(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);

// x right-justified in width bytes, as "%<width>s".
QByteArray r(qsizetype width, const QByteArray &x)
{
    // Pads only. Text longer than width is returned whole, and widths are measured in bytes, not
    // letters.
    return QByteArray(std::max<qsizetype>(0, width - x.size()), ' ') + x;
}
// x left-justified in width bytes, as "%-<width>s".
QByteArray l(qsizetype width, const QByteArray &x)
{
    return x + QByteArray(std::max<qsizetype>(0, width - x.size()), ' ');
}

// The Latin and Cyrillic-free diacritics make byte widths differ from letter counts. mod2 = 0 with
// an empty poz2 checks that an empty credit model prints as spaces.
Nalog nalog()
{
    return testdb::primerNaloga([](Nalog &n) {
        n.platilac = "Šumadija DOO\r\nKralja Petra 12\r\n34000 Kragujevac\r\n";
        n.opis = "Uplata\r\nračun 15\r\nza mart\r\n";
        n.primalac = "Dobavljač AD\r\nNjegoševa 3\r\n18000 Niš\r\n";
        n.iznos = 1234567.5;
        n.mod1 = 97;
        n.poz1 = "12-345";
        n.rnPl = "160-0000000012345-67";
        n.mod2 = 0;
        n.poz2 = "";
        n.rnPr = "205-0000000098765-43";
        n.datum = QDate(2024, 3, 15);
        n.dValute = QDate(2024, 3, 18);
        n.hitno = true;
    });
}

}  // namespace

class TstTekstTreceVrste : public QObject
{
    Q_OBJECT
private slots:
    void theLinesOfOneOrder();
    void variants_data();
    void variants();
    void threeOrdersOneAfterAnother();
    void printFileThenOnceForEveryCopy_data();
    void printFileThenOnceForEveryCopy();
    void printFileNotWrittenPrintsNothing();
};

void TstTekstTreceVrste::theLinesOfOneOrder()
{
    const QList<QByteArray> got = LinijeTreceVrste({nalog()}, kSr);
    const QList<QByteArray> expected{
        QByteArray(39, ' ') + "X",
        "",
        r(74, "160-0000000012345-67"),
        "",
        l(38, "Šumadija DOO"),
        l(38, "Kralja Petra 12, 34000 Kragujevac") + r(9, "97") + r(30, "12-345"),
        "",
        "",
        r(62, "1.234.567,50") + r(17, "221"),
        l(38, "Uplata"),
        l(38, "račun 15"),
        l(38, "za mart") + r(36, "205-0000000098765-43"),
        "",
        "",
        l(38, "Dobavljač AD") + QByteArray(9, ' ') + QByteArray(30, ' '),
        l(38, "Njegoševa 3, 18000 Niš"),
        "",
        r(78, "18.03.2024."),
        "",
        r(78, "Beograd, 15.03.2024."),
        "",
        "",
    };
    // Every order takes exactly 22 lines.
    QCOMPARE(got.size(), 22);
    for (int i = 0; i < 22; ++i)
        QVERIFY2(got[i] == expected[i],
                 qPrintable(QStringLiteral("line %1: [%2] instead of [%3]")
                                .arg(i + 1)
                                .arg(QString::fromUtf8(got[i]), QString::fromUtf8(expected[i]))));
    // Widths count bytes: "Šumadija DOO" has one two-byte letter, so 37 letters fill the field.
    QCOMPARE(got[4].size(), 38);
    QCOMPARE(QString::fromUtf8(got[4]).size(), 37);
}

void TstTekstTreceVrste::variants_data()
{
    QTest::addColumn<Nalog>("n");
    // Numbered from 1 and read as got[line - 1].
    QTest::addColumn<int>("line");  // from 1
    QTest::addColumn<QByteArray>("text");
    Nalog n = nalog();
    n.hitno = false;
    QTest::newRow("not urgent: line 1 empty") << n << 1 << QByteArray();
    n = nalog();
    n.mesto = "";
    // With no place the date stands alone, without the ", ".
    QTest::newRow("no place: the date alone") << n << 20 << r(78, "15.03.2024.");
    n = nalog();
    n.datum = QDate();
    // With no date the place keeps its ", ".
    QTest::newRow("place without a date") << n << 20 << r(78, "Beograd, ");
    n = nalog();
    n.dValute = QDate();
    QTest::newRow("no value date") << n << 18 << r(78, "");
    n = nalog();
    n.platilac = "Preduzeće za promet i usluge Šumadija DOO Kragujevac\r\nUlica 1\r\nNiš\r\n";
    QTest::newRow("long payer cut to 39 bytes")
        << n << 5 << QByteArray("Preduzeće za promet i usluge Šumadija");  // 39 bytes
    n = nalog();
    n.platilac = "Предузеће Србија\r\nБулевар краља Александра 73\r\n11000 Београд\r\n";
    // A two-byte letter that would cross the cut is dropped whole and a space takes its place, so
    // no half letter is written.
    QTest::newRow("cut before a Cyrillic letter across byte 39")  // "н" on bytes 39 and 40
        << n << 6 << QByteArray("Булевар краља Алекса ") + r(9, "97") + r(30, "12-345");
    n.platilac = "Трговинска радња Шумадија\r\nУлица 1\r\nНиш\r\n";
    QTest::newRow("long Cyrillic payer cut before a letter")  // "а" on bytes 39 and 40
        << n << 5 << QByteArray("Трговинска радња Шум ");
    n = nalog();
    n.platilac = "Platilac\r\nUlica 1\r\nMesto\r\n";
    n.mod1 = 0;
    QTest::newRow("payer lines 2 and 3, model 0 empty")
        << n << 6 << QByteArray("Ulica 1, Mesto") + QByteArray(24, ' ') + QByteArray(9, ' ') + r(30, "12-345");
    n = nalog();
    n.mod1.reset();
    n.sifPl.reset();
    n.iznos = 0;
    // An amount of 0 still prints "0,00", and a missing payment code leaves 17 spaces.
    QTest::newRow("amount 0, no payment code") << n << 9 << r(62, "0,00") + r(17, "");
    n = nalog();
    n.mod2 = 11;
    n.poz2 = "2024-03";
    QTest::newRow("credit model") << n << 15 << l(38, "Dobavljač AD") + r(9, "11") + r(30, "2024-03");
}

void TstTekstTreceVrste::variants()
{
    QFETCH(Nalog, n);
    QFETCH(int, line);
    QFETCH(QByteArray, text);
    const QList<QByteArray> got = LinijeTreceVrste({n}, kSr);
    QCOMPARE(got.size(), 22);
    // Compared as text first for a readable failure, then as bytes, so a difference the text
    // comparison hides still fails.
    QCOMPARE(QString::fromUtf8(got[line - 1]), QString::fromUtf8(text));
    QCOMPARE(got[line - 1], text);
}

// Orders follow one another in blocks of 22 lines. b is not urgent, so index 22 is empty, while
// c's first line at index 44 has the "X".
void TstTekstTreceVrste::threeOrdersOneAfterAnother()
{
    Nalog a = nalog(), b = nalog(), c = nalog();
    b.rnPl = "170-0000000000001-11";
    b.hitno = false;
    c.rnPl = "325-0000000000003-33";
    const QList<QByteArray> got = LinijeTreceVrste({a, b, c}, kSr);
    QCOMPARE(got.size(), 66);
    QCOMPARE(got[2], r(74, a.rnPl));
    QCOMPARE(got[22], QByteArray());
    QCOMPARE(got[22 + 2], r(74, b.rnPl));
    QCOMPARE(got[44], QByteArray(39, ' ') + "X");
    QCOMPARE(got[44 + 2], r(74, c.rnPl));
}

// Zero and negative copy counts print nothing, but the file is still written.
void TstTekstTreceVrste::printFileThenOnceForEveryCopy_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("two copies") << 2;
    QTest::newRow("none") << 0;
    QTest::newRow("negative") << -1;
}

void TstTekstTreceVrste::printFileThenOnceForEveryCopy()
{
    QFETCH(int, copies);
    QTemporaryDir dir;
    const QList<QByteArray> lines = LinijeTreceVrste({nalog(), nalog()}, kSr);
    int printed = 0;
    // The callback receives the full line list once per copy.
    StampajTrecuVrstu({nalog(), nalog()}, copies, dir.path(), kSr, [&](const QList<QByteArray> &got) {
        QCOMPARE(got, lines);
        QVERIFY(QFile::exists(printfile::path(dir.path())));  // written before the first copy
        ++printed;
    });
    QCOMPARE(printed, std::max(0, copies));
    QFile f(printfile::path(dir.path()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Two orders give 44 lines, each ending in CRLF. Since the last lines are empty the file ends
    // in two CRLFs, and no UTF-8 byte-order mark is written.
    QCOMPARE(bytes.count("\r\n"), 44);
    QVERIFY(bytes.endsWith("\r\n\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(bytes, TekstZaFajl(lines));
    // Splitting at '\n' leaves the '\r' on each piece; the third piece is the first order's payer
    // account.
    QCOMPARE(bytes.split('\n').at(2), r(74, "160-0000000012345-67") + "\r");
}

// The file's directory "nema" does not exist, so writing throws std::runtime_error and the print
// callback is never reached.
void TstTekstTreceVrste::printFileNotWrittenPrintsNothing()
{
    QTemporaryDir dir;
    int printed = 0;
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        StampajTrecuVrstu({nalog()}, 1, dir.filePath("nema"), kSr, [&](const QList<QByteArray> &) { ++printed; }));
    QCOMPARE(printed, 0);
}

QTEST_MAIN(TstTekstTreceVrste)
#include "tst_TekstTreceVrste.moc"
