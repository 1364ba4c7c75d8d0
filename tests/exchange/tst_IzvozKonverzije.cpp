// The field conversions of the e-banking files, case by case.
#include "exchange/IzvozKonverzije.h"

#include <QLocale>
#include <QTest>

class TestIzvozKonverzije : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data fills a table, and QtTest runs the slot of the same name once per
    // row of it; datumi has no table and checks fixed dates directly.
    void popuniTekst_data();
    void popuniTekst();
    void popuniNulama_data();
    void popuniNulama();
    void brojnoPolje_data();
    void brojnoPolje();
    void tekstovi_data();
    void tekstovi();
    void redTeksta_data();
    void redTeksta();
    void racuni_data();
    void racuni();
    void iznosUParama_data();
    void iznosUParama();
    void iznosSaTackom_data();
    void iznosSaTackom();
    void datumi();
};

// In every row the expected result is exactly sirina bytes of UTF-8, reached by trimming,
// transliteration, a cut and blanks added on the right.
void TestIzvozKonverzije::popuniTekst_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<int>("sirina");
    QTest::addColumn<QByteArray>("ocekivano");
    QTest::newRow("trim and transliterate") << QByteArray("  Šabac  ") << 8 << QByteArray("Sabac   ");
    // Đ becomes DJ before the width is applied, so width 5 holds "DJurd" and not five source
    // letters.
    QTest::newRow("transliteration before the cut") << QByteArray("Đurđevac") << 5 << QByteArray("DJurd");
    // The ten letters give twelve bytes because đ and Đ each become two letters.
    QTest::newRow("every letter") << QByteArray("čćšđžČĆŠĐŽ") << 12 << QByteArray("ccsdjzCCSDJZ");
    QTest::newRow("empty") << QByteArray() << 3 << QByteArray("   ");
    // Tab, CR and LF at the ends are trimmed like blanks.
    QTest::newRow("control characters trimmed") << QByteArray("\t x\r\n") << 3 << QByteArray("x  ");
    QTest::newRow("inner blanks kept") << QByteArray("a  b") << 5 << QByteArray("a  b ");
    QTest::newRow("cut") << QByteArray("abcdef") << 4 << QByteArray("abcd");
    // Other letters are their UTF-8 bytes and count with every byte.
    QTest::newRow("cyrillic counts bytes") << QByteArray("Ђа") << 5 << QByteArray("Ђа ");
    QTest::newRow("other accents stay") << QByteArray("é") << 3 << QByteArray("é ");
    // Ђ and а take two bytes each, and four bytes do not fit in 3; а is not split, so one blank
    // fills the last byte.
    QTest::newRow("cut before a two-byte letter") << QByteArray("Ђа") << 3 << QByteArray("Ђ ");
    // € takes three bytes and only two remain after "a", so both are blanks.
    QTest::newRow("cut before a three-byte letter") << QByteArray("a€") << 3 << QByteArray("a  ");
    // Ђ and а fill the four bytes exactly; б is dropped and no blank is added.
    QTest::newRow("cut after a whole letter") << QByteArray("Ђаб") << 4 << QByteArray("Ђа");
    // š counts as its replacement s, one byte; Ђ needs two bytes but only one is left, so a blank
    // follows.
    QTest::newRow("cut before a letter after a replaced one") << QByteArray("šЂ") << 2 << QByteArray("s ");
}

void TestIzvozKonverzije::popuniTekst()
{
    QFETCH(QByteArray, tekst);
    QFETCH(int, sirina);
    QFETCH(QByteArray, ocekivano);
    QCOMPARE(PopuniTekst(tekst, sirina), ocekivano);
}

void TestIzvozKonverzije::popuniNulama_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<int>("sirina");
    QTest::addColumn<QByteArray>("ocekivano");
    // Zeros go on the left up to sirina, and a longer text keeps its last sirina bytes, so 1234567
    // at width 5 gives 34567.
    QTest::newRow("filled") << QByteArray("123") << 5 << QByteArray("00123");
    QTest::newRow("longer keeps the end") << QByteArray("1234567") << 5 << QByteArray("34567");
    QTest::newRow("exact") << QByteArray("12345") << 5 << QByteArray("12345");
    QTest::newRow("trimmed first") << QByteArray(" 12 ") << 4 << QByteArray("0012");
    QTest::newRow("empty") << QByteArray() << 3 << QByteArray("000");
    // The minus sign is just another byte: "-1250" gets three zeros in front of it to reach 8.
    QTest::newRow("minus not inspected") << QByteArray("-1250") << 8 << QByteArray("000-1250");
}

void TestIzvozKonverzije::popuniNulama()
{
    QFETCH(QByteArray, tekst);
    QFETCH(int, sirina);
    QFETCH(QByteArray, ocekivano);
    QCOMPARE(PopuniNulama(tekst, sirina), ocekivano);
}

void TestIzvozKonverzije::brojnoPolje_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<QByteArray>("ocekivano");
    // Only the digits are read, as a 32-bit number; zero gives blanks, any other value its last
    // two digits padded with a zero.
    QTest::newRow("empty") << QByteArray() << QByteArray("  ");
    QTest::newRow("0") << QByteArray("0") << QByteArray("  ");
    QTest::newRow("00") << QByteArray("00") << QByteArray("  ");
    QTest::newRow("97") << QByteArray("97") << QByteArray("97");
    QTest::newRow("5") << QByteArray("5") << QByteArray("05");
    QTest::newRow("digits only") << QByteArray("x9-7") << QByteArray("97");
    QTest::newRow("leading zeros") << QByteArray("000000000005") << QByteArray("05");
    QTest::newRow("largest 32-bit") << QByteArray("2147483647") << QByteArray("47");
    // One more than the largest 32-bit int, 2147483647, falls outside the range and is treated
    // like 0, giving blanks, as does the 15-digit row.
    QTest::newRow("past 32 bits counts as 0") << QByteArray("2147483648") << QByteArray("  ");
    QTest::newRow("far too long") << QByteArray("123456789012345") << QByteArray("  ");
}

void TestIzvozKonverzije::brojnoPolje()
{
    QFETCH(QByteArray, tekst);
    QFETCH(QByteArray, ocekivano);
    QCOMPARE(BrojnoPolje(tekst, 2), ocekivano);
}

void TestIzvozKonverzije::tekstovi_data()
{
    QTest::addColumn<QString>("konverzija");
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<QByteArray>("ocekivano");
    // SamoCifre drops every byte that is not a digit, so a text with none gives an empty result.
    QTest::newRow("SamoCifre") << "SamoCifre" << QByteArray("160-0000000012345-67") << QByteArray("160000000001234567");
    QTest::newRow("SamoCifre none") << "SamoCifre" << QByteArray("abc") << QByteArray();
    // UAscii replaces only the Serbian Latin letters; Cyrillic, é, punctuation and the outer
    // blanks stay.
    QTest::newRow("UAscii keeps the rest")
        << "UAscii" << QByteArray(" Ђорђе, Čačak; é ") << QByteArray(" Ђорђе, Cacak; é ");
    // Each CR and each LF becomes one blank and the ends are trimmed, so A, CR, LF, B gives A, two
    // blanks and B.
    QTest::newRow("OcistiTekst purpose lines") << "OcistiTekst" << QByteArray("A\r\nB\r\n\r\n") << QByteArray("A  B");
    QTest::newRow("OcistiTekst lone breaks") << "OcistiTekst" << QByteArray(" A\rB\nC ") << QByteArray("A B C");
    // XmlTekst also transliterates, writes &, <, >, " and ' as entities, and turns line breaks
    // into blanks with trimmed ends like OcistiTekst.
    QTest::newRow("XmlTekst escapes") << "XmlTekst" << QByteArray("Đorđe & <Sin> \"x\" 'y'\r\n")
                                      << QByteArray("DJordje &amp; &lt;Sin&gt; &quot;x&quot; &apos;y&apos;");
    // An ampersand that already starts an entity is escaped again.
    QTest::newRow("XmlTekst ampersand once") << "XmlTekst" << QByteArray("&amp;") << QByteArray("&amp;amp;");
    QTest::newRow("XmlTekst lines") << "XmlTekst" << QByteArray("A\r\nB\r\n\r\n") << QByteArray("A  B");
    // Each quote grows to six bytes, so these 4 bytes become 24.
    QTest::newRow("XmlTekst at its widest")
        << "XmlTekst" << QByteArray("'\"'\"") << QByteArray("&apos;&quot;&apos;&quot;");
}

void TestIzvozKonverzije::tekstovi()
{
    QFETCH(QString, konverzija);
    QFETCH(QByteArray, tekst);
    QFETCH(QByteArray, ocekivano);
    QByteArray dobijeno;
    // Any name other than the first three falls through to XmlTekst.
    if (konverzija == QLatin1String("SamoCifre"))
        dobijeno = SamoCifre(tekst);
    else if (konverzija == QLatin1String("UAscii"))
        dobijeno = UAscii(tekst);
    else if (konverzija == QLatin1String("OcistiTekst"))
        dobijeno = OcistiTekst(tekst);
    else
        dobijeno = XmlTekst(tekst);
    QCOMPARE(dobijeno, ocekivano);
}

void TestIzvozKonverzije::redTeksta_data()
{
    QTest::addColumn<QByteArray>("tekst");
    QTest::addColumn<int>("red");
    QTest::addColumn<QByteArray>("ocekivano");
    const QByteArray tri("Ime\r\nAdresa 1\r\nMesto\r\n");
    QTest::newRow("name") << tri << 0 << QByteArray("Ime");
    QTest::newRow("address") << tri << 1 << QByteArray("Adresa 1");
    QTest::newRow("place") << tri << 2 << QByteArray("Mesto");
    // An index past the last line or below 0 gives an empty result.
    QTest::newRow("past the last line") << tri << 3 << QByteArray();
    QTest::newRow("negative") << tri << -1 << QByteArray();
    QTest::newRow("lone CR and LF") << QByteArray("A\rB\nC") << 2 << QByteArray("C");
    QTest::newRow("one line only") << QByteArray("Ime") << 1 << QByteArray();
    QTest::newRow("empty middle line") << QByteArray("A\r\n\r\nC\r\n") << 1 << QByteArray();
    QTest::newRow("after empty line") << QByteArray("A\r\n\r\nC\r\n") << 2 << QByteArray("C");
    // The line is trimmed of blanks and tabs at both ends.
    QTest::newRow("trimmed") << QByteArray("  A \t\r\n") << 0 << QByteArray("A");
    QTest::newRow("empty text") << QByteArray() << 0 << QByteArray();
}

void TestIzvozKonverzije::redTeksta()
{
    QFETCH(QByteArray, tekst);
    QFETCH(int, red);
    QFETCH(QByteArray, ocekivano);
    QCOMPARE(RedTeksta(tekst, red), ocekivano);
}

void TestIzvozKonverzije::racuni_data()
{
    QTest::addColumn<QByteArray>("racun");
    QTest::addColumn<QByteArray>("racun18");
    QTest::addColumn<QByteArray>("saCrtama");
    // Racun18 keeps the digits, pads them with zeros on the left to 18 and keeps the last 18 if
    // there are more; RacunSaCrtama splits those 18 as 3, 13 and 2.
    QTest::newRow("canonical") << QByteArray("160-0000000012345-67") << QByteArray("160000000001234567")
                               << QByteArray("160-0000000012345-67");
    // The input's dashes are not used: the digits 1601234567 are padded to 000000001601234567 and
    // cut as 000-0000016012345-67.
    QTest::newRow("short, not regrouped")
        << QByteArray("160-12345-67") << QByteArray("000000001601234567") << QByteArray("000-0000016012345-67");
    QTest::newRow("empty") << QByteArray() << QByteArray("000000000000000000") << QByteArray("000-0000000000000-00");
    QTest::newRow("too long keeps the end") << QByteArray("99160-0000000012345-67") << QByteArray("160000000001234567")
                                            << QByteArray("160-0000000012345-67");
}

void TestIzvozKonverzije::racuni()
{
    QFETCH(QByteArray, racun);
    QFETCH(QByteArray, racun18);
    QFETCH(QByteArray, saCrtama);
    QCOMPARE(Racun18(racun), racun18);
    QCOMPARE(RacunSaCrtama(racun), saCrtama);
}

void TestIzvozKonverzije::iznosUParama_data()
{
    QTest::addColumn<double>("iznos");
    QTest::addColumn<QByteArray>("ocekivano");
    // 0.29 as a double times 100 is just below 29, so truncation would give 28; the result is
    // rounded instead.
    QTest::newRow("0.29 is 29, not 28") << 0.29 << QByteArray("29");
    QTest::newRow("12.5") << 12.5 << QByteArray("1250");
    QTest::newRow("zero") << 0.0 << QByteArray("0");
    QTest::newRow("negative") << -12.5 << QByteArray("-1250");
    // 0.125 and 0.375 are exact in binary, giving 12.5 and 37.5 para; a half goes to the even
    // neighbour, 12 and 38.
    QTest::newRow("half to even down") << 0.125 << QByteArray("12");
    QTest::newRow("half to even up") << 0.375 << QByteArray("38");
    // -0.1 para rounds to zero and is written "0", with no sign.
    QTest::newRow("tiny negative is 0") << -0.001 << QByteArray("0");
    QTest::newRow("million") << 1000000.0 << QByteArray("100000000");
    // 1.15 is stored slightly below 1.15, yet gives 115 para.
    QTest::newRow("1.15") << 1.15 << QByteArray("115");
}

void TestIzvozKonverzije::iznosUParama()
{
    QFETCH(double, iznos);
    QFETCH(QByteArray, ocekivano);
    QCOMPARE(IznosUParama(iznos), ocekivano);
}

void TestIzvozKonverzije::iznosSaTackom_data()
{
    QTest::addColumn<double>("iznos");
    QTest::addColumn<QByteArray>("ocekivano");
    // Two decimals after a point, with no thousands grouping.
    QTest::newRow("12.5") << 12.5 << QByteArray("12.50");
    QTest::newRow("1000, no grouping") << 1000.0 << QByteArray("1000.00");
    QTest::newRow("1234.5") << 1234.5 << QByteArray("1234.50");
    QTest::newRow("zero") << 0.0 << QByteArray("0.00");
    QTest::newRow("para only") << 0.05 << QByteArray("0.05");
    QTest::newRow("0.29") << 0.29 << QByteArray("0.29");
    QTest::newRow("negative") << -0.05 << QByteArray("-0.05");
    QTest::newRow("rounded") << 1234567.891 << QByteArray("1234567.89");
    // Rounding of the double's decimal value: an exact half goes away from zero, unlike
    // the para (0.125 has 12 para).
    QTest::newRow("exact half up") << 0.125 << QByteArray("0.13");
    QTest::newRow("exact half, negative") << -0.125 << QByteArray("-0.13");
    QTest::newRow("exact half, odd cent") << 0.375 << QByteArray("0.38");
    QTest::newRow("-3.005 is -3.004999... as a double") << -3.005 << QByteArray("-3.00");
    QTest::newRow("8.345 is 8.345000...6 as a double") << 8.345 << QByteArray("8.35");
    QTest::newRow("carry into the whole part") << 99.999 << QByteArray("100.00");
    // -0.001 rounds to zero and loses its minus.
    QTest::newRow("rounds to zero: no sign") << -0.001 << QByteArray("0.00");
    QTest::newRow("billions, no grouping") << 12345678901.25 << QByteArray("12345678901.25");
}

void TestIzvozKonverzije::iznosSaTackom()
{
    QFETCH(double, iznos);
    QFETCH(QByteArray, ocekivano);
    // The point stays a point where the system writes decimals with a comma.
    const QLocale staro;
    // A Serbian Latin default locale writes decimals with a comma; it is restored before QCOMPARE,
    // which returns on a failure and would otherwise leave it set for the rows after.
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    const QByteArray dobijeno = IznosSaTackom(iznos);
    QLocale::setDefault(staro);
    QCOMPARE(dobijeno, ocekivano);
}

void TestIzvozKonverzije::datumi()
{
    // A one-digit day and month keep their leading zero in every format, and DatumISO adds the
    // fixed time 08:00:00.
    const QDate d(2024, 3, 5);
    QCOMPARE(DatumDDMMYY(d), QByteArray("050324"));
    QCOMPARE(DatumDDMMYYYY(d), QByteArray("05032024"));
    QCOMPARE(DatumISO(d), QByteArray("2024-03-05T08:00:00"));
    QCOMPARE(DatumSaTackama(d), QByteArray("05.03.2024"));
    QCOMPARE(DatumSaCrtama(d), QByteArray("05/03/24"));
    // The year 2009 is written as 09 in the two-digit form.
    QCOMPARE(DatumDDMMYY(QDate(2009, 12, 31)), QByteArray("311209"));
}

QTEST_APPLESS_MAIN(TestIzvozKonverzije)
#include "tst_IzvozKonverzije.moc"
