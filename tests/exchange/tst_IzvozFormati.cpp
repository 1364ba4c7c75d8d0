// The bytes of the ten e-banking formats for orders made here.
#include "exchange/IzvozGreska.h"
#include "exchange/IzvozPoRedovima.h"
#include "exchange/IzvozUFajl.h"
#include "exchange/IzvozXml.h"
#include "exchange/IzvozZaglavlja.h"

#include "TestDatabase.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the exact bytes each export format produces for a fixed sample order, with kDanas
// standing in as "today" for any missing date. The per-order builders (RedErsteHalcom,
// RedHalcomNovi, RedOfficeBankingTXT, RedSocieteGenerale, RedPostanska, RedHalcomMulti) are
// compared field by field. LinijeIzvoza assembles a whole export for a list of orders and a format
// tag, read back either as bajtovi() or as linije(). IzvozUFajl writes that export to a file, and
// its failures are checked too: an IzvozGreska for an unknown format and an IzvozOdbijen for an
// amount or count that does not fit. Expected values are built from primer() with the helpers
// polje, razmaci and crlf, so each fixed-width field can be read off separately.
const QDate kDanas(2024, 6, 30);

// A model or code given as its digits in a table; empty for none.
std::optional<qint64> broj(const QByteArray &cifre)
{
    // Passing a non-empty digit string yields its number, so "1221" becomes 1221 and "05" becomes
    // 5; an empty table cell clears the optional field.
    return cifre.isEmpty() ? std::nullopt : std::optional<qint64>(cifre.toLongLong());
}

// An order with Serbian letters, "&", "<", quotes and an apostrophe in its texts.
Nalog primer()
{
    // Each multi-line text is name, street and place separated by CRLF. The purpose ends in an
    // empty line, and primer sets neither mod2 nor sifPl, so those keep the values primerNaloga
    // gives them.
    return testdb::primerNaloga([](Nalog &n) {
        n.platilac = "Đorđe & Sin d.o.o.\r\nKneza Miloša 12\r\nČačak\r\n";
        n.primalac = "Žitopromet <AD>\r\nBulevar Oslobođenja 5\r\nNovi Sad\r\n";
        n.opis = "Plaćanje \"računa\" br. 15\r\nza mart 'hitno'\r\n\r\n";
        n.iznos = 1234.5;
        n.mod1 = 97;
        n.poz1 = "12-345";
        n.rnPl = "160-0000000012345-67";
        n.poz2 = "2024/03-15";
        n.rnPr = "205-0000000054321-89";
        n.datum = QDate(2024, 3, 5);
        n.dValute = QDate(2024, 3, 7);
        n.hitno = true;
    });
}

// The default recipient has only its first line filled, so its street and place are empty;
// odbijenIznos passes a name here so the refusal message can be matched to the order.
Nalog saIznosom(double iznos, const QByteArray &primalac = "Primalac\r\n\r\n\r\n")
{
    Nalog n = primer();
    n.iznos = iznos;
    n.primalac = primalac;
    return n;
}

// A text field as the tables give it: the text, then spaces to the width.
QByteArray polje(const QByteArray &s, int sirina)
{
    // The test aborts instead of letting a too-long expected literal silently widen the field and
    // shift every later offset.
    if (s.size() > sirina)
        qFatal("fixture field longer than its width");
    return s + QByteArray(sirina - s.size(), ' ');
}

QByteArray razmaci(int n) { return QByteArray(n, ' '); }

// The fixture's purpose, transliterated, and its cuts.
const QByteArray kOpis = "Placanje \"racuna\" br. 15  za mart 'hitno'";

// Every line gets its own CRLF, including the last, which is how bajtovi() is expected to end.
QByteArray crlf(const QByteArrayList &linije)
{
    QByteArray out;
    for (const QByteArray &l : linije)
        out += l + "\r\n";
    return out;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies rows, which the slot
// of the same name without the suffix reads with QFETCH and QTEST.
class TestIzvozFormati : public QObject
{
    Q_OBJECT

private slots:
    void erste();
    void erste_polja_data();
    void erste_polja();
    void halcomNovi();
    void officeBankingTxt();
    void societeGenerale();
    void postanska();
    void fx();
    void halcomMulti();
    void halcomMulti_polja_data();
    void halcomMulti_polja();
    void halcomMulti_valuta_data();
    void halcomMulti_valuta();
    void officeBankingXml();
    void raiffeisenXml();
    void xml_polja();
    void duzineRedova_data();
    void duzineRedova();
    void prazanIzvoz_data();
    void prazanIzvoz();
    void nepodrzanFormat();
    void odbijenIznos_data();
    void odbijenIznos();
};

void TestIzvozFormati::erste()
{
    // Layout is account digits 18, recipient name 35, place plus model 35, purpose 35, model
    // zero-filled to 5, a space, payment code padded to 5, amount in para on 13 digits (1234.5
    // becomes 123450, giving 0000000123450), two spaces, reference 24, issue date ddMMyy and two
    // closing bytes, 181 in all.
    const QByteArray ocekivano = "205000000005432189" + polje("Zitopromet <AD>", 35) + polje("Novi Sad 97", 35)
        + kOpis.first(35) + "00097" + " " + "221  " + "0000000123450" + "  " + polje("2024/03-15", 24) + "050324"
        + "01";
    QCOMPARE(RedErsteHalcom(primer(), kDanas), ocekivano);

    // HALCOM writes the same file as ERSTE.
    const NaloziZaIzvoz nalozi{primer(), saIznosom(12.5)};
    // Two orders are enough to show that the HALCOM tag reuses the ERSTE builder line for line.
    QCOMPARE(LinijeIzvoza(nalozi, FormatHalcom, {}, kDanas).bajtovi(),
             LinijeIzvoza(nalozi, FormatErste, {}, kDanas).bajtovi());
    // Line formats of this kind write no header: the export is each order's line, each closed by
    // CRLF.
    QCOMPARE(LinijeIzvoza(nalozi, FormatErste, {}, kDanas).bajtovi(),
             crlf({ocekivano, RedErsteHalcom(nalozi[1], kDanas)}));
}

void TestIzvozFormati::erste_polja_data()
{
    QTest::addColumn<QByteArray>("primalac");
    QTest::addColumn<QByteArray>("mod_2");
    QTest::addColumn<double>("iznos");
    QTest::addColumn<QByteArray>("ime");  // position 19, 35 bytes
    QTest::addColumn<QByteArray>("mestoModel");  // position 54, 35 bytes
    QTest::addColumn<QByteArray>("model");  // position 124, 5 bytes
    QTest::addColumn<QByteArray>("para");  // position 135, 13 bytes
    // The model in the place field and the 5-byte model come from mod2, separated from the place
    // by one space.
    QTest::newRow("place and model") << QByteArray("A\r\nB\r\nNovi Sad\r\n") << QByteArray("97") << 12.5
                                     << polje("A", 35) << polje("Novi Sad 97", 35) << QByteArray("00097")
                                     << QByteArray("0000000001250");
    // The amount 0.29 times 100 is not exactly 29 in binary floating point, so expecting 29 para
    // shows the conversion rounds instead of truncating. Without a model, the place stands alone
    // and the model field is all zeros.
    QTest::newRow("no model") << QByteArray("A\r\nB\r\nNovi Sad\r\n") << QByteArray() << 0.29 << polje("A", 35)
                              << polje("Novi Sad", 35) << QByteArray("00000") << QByteArray("0000000000029");
    // With a one-line recipient, the place field holds just the model with no leading space.
    QTest::newRow("no place") << QByteArray("A\r\n") << QByteArray("5") << 0.0 << polje("A", 35) << polje("5", 35)
                              << QByteArray("00005") << QByteArray("0000000000000");
    // Eighteen Đ become 36 bytes of DJ, so the cut to 35 happens after transliteration; no place
    // and no model leave the second field blank.
    QTest::newRow("long name cut after transliteration")
        << QByteArray("ĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐĐ\r\n") << QByteArray() << 1.0
        << QByteArray("DJDJDJDJDJDJDJDJDJDJDJDJDJDJDJDJDJD") << razmaci(35) << QByteArray("00000")
        << QByteArray("0000000000100");
}

void TestIzvozFormati::erste_polja()
{
    QFETCH(QByteArray, primalac);
    QFETCH(QByteArray, mod_2);
    QFETCH(double, iznos);
    Nalog n = primer();
    n.primalac = primalac;
    n.mod2 = broj(mod_2);
    n.iznos = iznos;
    const QByteArray r = RedErsteHalcom(n, kDanas);
    // The line length stays 181 whatever the inputs, so the mid offsets below stay valid; they are
    // the 1-based table positions minus one.
    QCOMPARE(r.size(), 181);
    QTEST(r.mid(18, 35), "ime");
    QTEST(r.mid(53, 35), "mestoModel");
    QTEST(r.mid(123, 5), "model");
    QTEST(r.mid(134, 13), "para");
}

void TestIzvozFormati::halcomNovi()
{
    // Like ERSTE, with the recipient's street added as a fourth 35-byte field and three closing
    // bytes, giving 217 bytes.
    const QByteArray ocekivano = "205000000005432189" + polje("Zitopromet <AD>", 35)
        + polje("Bulevar Oslobodjenja 5", 35) + polje("Novi Sad 97", 35) + kOpis.first(35) + "00097" + " " + "221  "
        + "0000000123450" + "  " + polje("2024/03-15", 24) + "050324" + "010";
    QCOMPARE(RedHalcomNovi(primer(), kDanas), ocekivano);
}

void TestIzvozFormati::officeBankingTxt()
{
    // Here street and place take 40 bytes each, the place carries no model, the payment code
    // precedes the purpose, and the date is ddMMyyyy followed by a space.
    const QByteArray ocekivano = "205000000005432189" + polje("Zitopromet <AD>", 35)
        + polje("Bulevar Oslobodjenja 5", 40) + polje("Novi Sad", 40) + "221" + kOpis.first(35) + "0000000123450" + "  "
        + polje("2024/03-15", 20) + "05032024 " + "31";
    QCOMPARE(RedOfficeBankingTXT(primer(), kDanas), ocekivano);
}

void TestIzvozFormati::societeGenerale()
{
    // Offsets are zeros 43, registration 15, zeros 32, code 3, purpose 100, currency 19, amount 6
    // at offset 212, dates dd/MM/yy, accounts 18 and 18, then names and streets of payer and
    // recipient, totalling 818. The unused second date is written as 00/00/00.
    const QByteArray ocekivano = QByteArray(43, '0') + "0000000000     " + QByteArray(32, '0') + "221"
        + polje(kOpis, 100) + polje("YUM", 19) + "123450" + "05/03/24" + "00/00/00" + "160000000001234567"
        + "205000000005432189" + razmaci(24) + polje("2024/03-15", 20) + polje("DJordje & Sin d.o.o.", 104)
        + polje("Kneza Milosa 12", 128) + polje("Zitopromet <AD>", 104) + polje("Bulevar Oslobodjenja 5", 128)
        + QByteArray(35, '0') + "20000";
    QCOMPARE(RedSocieteGenerale(primer(), {}, kDanas), ocekivano);

    // The payer's registration number: digits, zero-filled to ten, the last ten of more.
    QCOMPARE(RedSocieteGenerale(primer(), "12.345.678-9", kDanas).mid(43, 15), QByteArray("0123456789     "));
    QCOMPARE(RedSocieteGenerale(primer(), "123456789012", kDanas).mid(43, 15), QByteArray("3456789012     "));
    // A shorter amount is left-aligned.
    QCOMPARE(RedSocieteGenerale(saIznosom(12.5), {}, kDanas).mid(212, 6), QByteArray("1250  "));
}

void TestIzvozFormati::postanska()
{
    // The name and street are joined by a comma, while purpose and references are not cut. The
    // amount uses a dot and two decimals, the value date is dd.MM.yyyy, and hitno becomes hitan=1.
    QCOMPARE(RedPostanska(primer(), kDanas),
             QByteArray("naziv_dug=DJordje & Sin d.o.o.,Kneza Milosa 12;mesto_dug=Cacak;"
                        "svrha=Placanje \"racuna\" br. 15  za mart 'hitno';svrha1=;"
                        "naziv_pot=Zitopromet <AD>,Bulevar Oslobodjenja 5;mesto_pot=Novi Sad;"
                        "ziro_dug=160-0000000012345-67;ziro_pot=205-0000000054321-89;iznos=1234.50;sifosnpl=221;"
                        "model_dug=97;poziv_dug=12-345;model_pot=97;poziv_pot=2024/03-15;datval=07.03.2024;"
                        "hitan=1;"));

    // An empty order: keys with empty values, zero accounts, today as value date.
    QCOMPARE(RedPostanska(Nalog{}, kDanas),
             QByteArray("naziv_dug=,;mesto_dug=;svrha=;svrha1=;naziv_pot=,;mesto_pot=;"
                        "ziro_dug=000-0000000000000-00;ziro_pot=000-0000000000000-00;iznos=0.00;sifosnpl=;"
                        "model_dug=;poziv_dug=;model_pot=;poziv_pot=;datval=30.06.2024;hitan=0;"));

    // Values go in unchanged: a ";" or "=" inside a name or a reference is not escaped,
    // and a reference is neither trimmed nor transliterated.
    Nalog n = primer();
    n.platilac = "A=B; d.o.o.\r\nUlica\r\n\r\n";
    n.primalac = "Firma;ziro_pot=111\r\n\r\n\r\n";
    n.poz1 = " 1;2=š ";
    n.poz2 = "x=y;z";
    QCOMPARE(RedPostanska(n, kDanas),
             QByteArray("naziv_dug=A=B; d.o.o.,Ulica;mesto_dug=;"
                        "svrha=Placanje \"racuna\" br. 15  za mart 'hitno';svrha1=;"
                        "naziv_pot=Firma;ziro_pot=111,;mesto_pot=;"
                        "ziro_dug=160-0000000012345-67;ziro_pot=205-0000000054321-89;iznos=1234.50;sifosnpl=221;"
                        "model_dug=97;poziv_dug= 1;2=\xc5\xa1 ;model_pot=97;poziv_pot=x=y;z;datval=07.03.2024;"
                        "hitan=1;"));
}

// The second order has no issue date, which makes its line differ from the first only in amount
// and date.
void TestIzvozFormati::fx()
{
    Nalog drugi = primer();
    drugi.iznos = 20;
    drugi.datum = QDate();
    const NaloziZaIzvoz nalozi{primer(), drugi};
    // The header is payer account 18, name 35, 35 spaces, amount 10 at offset 88, the four bytes 1
    // and spaces at 98, currency, 56 spaces and two closing bytes, 163 in all.
    const QByteArray zaglavlje = "160000000001234567" + polje("DJordje & Sin d.o.o.", 35) + razmaci(35)
        + polje("123450", 10) + "1   " + "RSD" + razmaci(56) + "39";
    // The order line is 172 bytes, with the place padded to 39 and the purpose cut to 38. Its
    // amount field sits at offset 133 (18+35+39+3+38) and its date at 161.
    const QByteArray red = "205000000005432189" + polje("Zitopromet <AD>", 35) + polje("Novi Sad", 39) + "221"
        + kOpis.first(38) + polje("123450", 8) + polje("2024/03-15", 20) + "05032024 " + "31";
    QByteArray drugiRed = red;
    drugiRed.replace(133, 8, polje("2000", 8));
    drugiRed.replace(161, 8, "30062024");  // no issue date: today
    QCOMPARE(LinijeIzvoza(nalozi, FormatFX, {}, kDanas).bajtovi(), crlf({zaglavlje, red, drugiRed}));

    // The header carries the first order's own amount and "1", not a total or a count.
    const NaloziZaIzvoz tri{saIznosom(10), saIznosom(20), saIznosom(30)};
    // With amounts 10, 20 and 30, the header shows 1000, the first order's 10 in para, not the
    // 6000 total.
    const QByteArray z = LinijeIzvoza(tri, FormatFX, {}, kDanas).linije().first();
    QCOMPARE(z.mid(88, 10), polje("1000", 10));
    QCOMPARE(z.mid(98, 4), QByteArray("1   "));
}

void TestIzvozFormati::halcomMulti()
{
    // The 63-byte payer block opens both header lines: account 18, name 35, place 10.
    const QByteArray platilac = "160000000001234567" + polje("DJordje & Sin d.o.o.", 35) + polje("Cacak", 10);
    // The first header carries the value date of the first order at offset 63.
    const QByteArray zaglavlje1 = platilac + "070324" + razmaci(98) + "MULTI E-BANK" + "0";
    // The second header holds a 15-digit total and a 5-digit order count at offsets 63 and 78.
    const QByteArray zaglavlje2 = platilac + "000000000123450" + "00001" + razmaci(96) + "9";
    // Recipient name and street are joined by a comma and a space and cut to 35, so "Bulevar
    // Oslobodjenja 5" loses its last four bytes. mod1 sits at offset 64 and the payment code at
    // 130.
    const QByteArray red = "205000000005432189" + QByteArray("Zitopromet <AD>, Bulevar Oslobodjen")
        + polje("Novi Sad", 10) + "0" + "97" + polje("12-345", 22) + kOpis.first(36) + "00000" + " " + "221" + "  "
        + "0000000123450" + "97" + polje("2024/03-15", 22) + "070324" + "0" + "1";
    QCOMPARE(LinijeIzvoza({primer()}, FormatHalcomMulti, {}, kDanas).bajtovi(), crlf({zaglavlje1, zaglavlje2, red}));

    // The total is the stored amounts summed, then converted once.
    const QByteArray z = LinijeIzvoza({saIznosom(0.10), saIznosom(0.20)}, FormatHalcomMulti, {}, kDanas).linije().at(1);
    // Because 0.10 + 0.20 in doubles is slightly above 0.30, converting the sum once still gives
    // 30 para.
    QCOMPARE(z.mid(63, 15), QByteArray("000000000000030"));
    QCOMPARE(z.mid(78, 5), QByteArray("00002"));
}

void TestIzvozFormati::halcomMulti_polja_data()
{
    QTest::addColumn<QByteArray>("sif_pl");
    QTest::addColumn<QByteArray>("mod_1");
    QTest::addColumn<QByteArray>("primalac");
    QTest::addColumn<QByteArray>("sifra");  // position 131, 3 bytes
    QTest::addColumn<QByteArray>("model");  // position 65, 2 bytes
    QTest::addColumn<QByteArray>("imeAdresa");  // position 19, 35 bytes
    QTest::newRow("221, 97") << QByteArray("221") << QByteArray("97") << QByteArray("Ime\r\nUlica 1\r\n")
                             << QByteArray("221") << QByteArray("97") << polje("Ime, Ulica 1", 35);
    // The payment code 1221 keeps its last three digits and model 5 is zero-filled to two. With an
    // empty street, the joined field is the name and a comma.
    QTest::newRow("1221, 5") << QByteArray("1221") << QByteArray("5") << QByteArray("Ime\r\n\r\nMesto\r\n")
                             << QByteArray("221") << QByteArray("05") << polje("Ime,", 35);
    // A code of 21 is zero-filled to 021; with no model, the two bytes are spaces, and with no
    // recipient only the comma remains.
    QTest::newRow("21, none") << QByteArray("21") << QByteArray() << QByteArray() << QByteArray("021")
                              << QByteArray("  ") << polje(",", 35);
    // No payment code writes 000, and the padded name is trimmed before the comma.
    QTest::newRow("no code") << QByteArray() << QByteArray() << QByteArray(" Ime \r\n") << QByteArray("000")
                             << QByteArray("  ") << polje("Ime,", 35);
}

void TestIzvozFormati::halcomMulti_polja()
{
    QFETCH(QByteArray, sif_pl);
    QFETCH(QByteArray, mod_1);
    QFETCH(QByteArray, primalac);
    Nalog n = primer();
    n.sifPl = broj(sif_pl);
    n.mod1 = broj(mod_1);
    n.primalac = primalac;
    const QByteArray r = RedHalcomMulti(n, kDanas);
    QCOMPARE(r.size(), 180);
    QTEST(r.mid(130, 3), "sifra");
    QTEST(r.mid(64, 2), "model");
    QTEST(r.mid(18, 35), "imeAdresa");
}

void TestIzvozFormati::halcomMulti_valuta_data()
{
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QDate>("dValute");
    QTest::addColumn<QByteArray>("vd");
    QTest::newRow("value date") << QDate(2024, 3, 5) << QDate(2024, 3, 7) << QByteArray("070324");
    QTest::newRow("issue date instead") << QDate(2024, 3, 5) << QDate() << QByteArray("050324");
    // Without a value date the issue date is used, and without either the date is kDanas.
    QTest::newRow("neither: today") << QDate() << QDate() << QByteArray("300624");
}

void TestIzvozFormati::halcomMulti_valuta()
{
    QFETCH(QDate, datum);
    QFETCH(QDate, dValute);
    Nalog n = primer();
    n.datum = datum;
    n.dValute = dValute;
    const QByteArrayList l = LinijeIzvoza({n}, FormatHalcomMulti, {}, kDanas).linije();
    // The same date appears in the first header at offset 63 and at offset 172 of the order line,
    // which is the third line.
    QTEST(l[0].mid(63, 6), "vd");
    QTEST(l[2].mid(172, 6), "vd");
}

void TestIzvozFormati::officeBankingXml()
{
    // Indent grows by three spaces per level. The payer's city element carries street and place
    // joined by ", ", and dtdue is the value date at 08:00:00.
    const QByteArray ocekivano = crlf({
        "<pmtorderrq>",
        "   <pmtorder>",
        "      <companyinfo>",
        "         <name>DJordje &amp; Sin d.o.o.</name>",
        "         <city>Kneza Milosa 12, Cacak</city>",
        "      </companyinfo>",
        "      <accountinfo>",
        "         <acctid>160-0000000012345-67</acctid>",
        "         <bankid />",
        "         <bankname />",
        "      </accountinfo>",
        "      <payeecompanyinfo>",
        "         <name>Zitopromet &lt;AD&gt;</name>",
        "         <address>Bulevar Oslobodjenja 5</address>",
        "         <postalcode></postalcode>",
        "         <city>Novi Sad</city>",
        "      </payeecompanyinfo>",
        "      <payeeaccountinfo>",
        "         <acctid>205-0000000054321-89</acctid>",
        "         <bankid />",
        "         <bankname />",
        "      </payeeaccountinfo>",
        "      <trnuid />",
        "      <dtdue>2024-03-07T08:00:00</dtdue>",
        "      <trnamt>1234.50</trnamt>",
        "      <purpose>Placanje &quot;racuna&quot; br. 15  za mart &apos;hitno&apos;</purpose>",
        "      <purposecode>221</purposecode>",
        "      <curdef>RSD</curdef>",
        "      <refmodel>97</refmodel>",
        "      <refnumber>12-345</refnumber>",
        "      <payeerefmodel>97</payeerefmodel>",
        "      <payeerefnumber>2024/03-15</payeerefnumber>",
        "   </pmtorder>",
        "</pmtorderrq>",
    });
    QCOMPARE(LinijeIzvoza({primer()}, FormatOfficeBankingXML, {}, kDanas).bajtovi(), ocekivano);
}

void TestIzvozFormati::raiffeisenXml()
{
    // The order block runs from its Data tag to the closing one, 25 lines, inside a single Nalog
    // root. Accounts lose their dashes, the payer's Mesto is its street line, and the recipient's
    // Mesto is its place line.
    const QByteArray ocekivano = crlf({
        "<Nalog>",
        "\t<Data>",
        "\t\t<SifraProizvodaCORE>501</SifraProizvodaCORE>",
        "\t\t<TransakcijaID/>",
        "\t\t<PlacanjeID/>",
        "\t\t<DatumPrijema/>",
        "\t\t<RedniBrojNaloga>1</RedniBrojNaloga>",
        "\t\t<MaticniBrojNalogodavca></MaticniBrojNalogodavca>",
        "\t\t<VasBrojNaloga></VasBrojNaloga>",
        "\t\t<SifraPlacanja>221</SifraPlacanja>",
        "\t\t<SvrhaDoznake>Placanje &quot;racuna&quot; br. 15  za mart &apos;hitno&apos;</SvrhaDoznake>",
        "\t\t<SifraValute>941</SifraValute>",
        "\t\t<Iznos>1234.50</Iznos>",
        "\t\t<DatumValute>07.03.2024</DatumValute>",
        "\t\t<DatumValuteDo>07.03.2024</DatumValuteDo>",
        "\t\t<RacunNalogodavca>160000000001234567</RacunNalogodavca>",
        "\t\t<RacunKorisnika>205000000005432189</RacunKorisnika>",
        "\t\t<ModelNalogodavca>97</ModelNalogodavca>",
        "\t\t<PozivNaBrojNalogodavca>12-345</PozivNaBrojNalogodavca>",
        "\t\t<ModelKorisnika>97</ModelKorisnika>",
        "\t\t<PozivNaBrojKorisnika>2024/03-15</PozivNaBrojKorisnika>",
        "\t\t<NazivNalogodavca>DJordje &amp; Sin d.o.o.</NazivNalogodavca>",
        "\t\t<MestoNalogodavca>Kneza Milosa 12</MestoNalogodavca>",
        "\t\t<NazivKorisnika>Zitopromet &lt;AD&gt;</NazivKorisnika>",
        "\t\t<MestoKorisnika>Novi Sad</MestoKorisnika>",
        "\t</Data>",
        "</Nalog>",
    });
    QCOMPARE(LinijeIzvoza({primer()}, FormatRaiffeisenXML, {}, kDanas).bajtovi(), ocekivano);

    // Sequence numbers in file order; the registration number reduced to its digits.
    const QByteArrayList l =
        LinijeIzvoza({primer(), primer(), primer()}, FormatRaiffeisenXML, "12.345-678", kDanas).linije();
    // Three orders give 25 lines each plus the two root lines, 77 in all.
    QCOMPARE(l.size(), 2 + 3 * 25);
    for (int i = 0; i < 3; ++i) {
        // Index 1 + 25i opens the i-th block; its sixth and seventh lines are the sequence number
        // and the registration number.
        QCOMPARE(l[1 + 25 * i + 5], "\t\t<RedniBrojNaloga>" + QByteArray::number(i + 1) + "</RedniBrojNaloga>");
        QCOMPARE(l[1 + 25 * i + 6], QByteArray("\t\t<MaticniBrojNalogodavca>12345678</MaticniBrojNalogodavca>"));
    }

    // Texts that take the most room: each of their bytes written as six.
    Nalog siroko = primer();
    const QByteArray navodnici(300, '"');
    // The 3000-byte purpose is written whole as 18000 escaped bytes, and the 20-byte references
    // become 120.
    siroko.opis = QByteArray(3000, '\'');
    siroko.platilac = navodnici + "\r\n" + navodnici + "\r\n\r\n";
    siroko.primalac = navodnici + "\r\n\r\n" + navodnici + "\r\n";
    siroko.poz1 = siroko.poz2 = QByteArray(20, '\'');
    const QByteArrayList s = LinijeIzvoza({siroko}, FormatRaiffeisenXML, {}, kDanas).linije();
    const QByteArray apostrofi = QByteArray("&apos;").repeated(3000), citati = QByteArray("&quot;").repeated(300);
    // Index 10 is the purpose line of the single block; 18, 22 and 24 are the payer reference,
    // payer place and recipient place.
    QCOMPARE(s[10], "\t\t<SvrhaDoznake>" + apostrofi + "</SvrhaDoznake>");
    QCOMPARE(s[18], "\t\t<PozivNaBrojNalogodavca>" + apostrofi.first(120) + "</PozivNaBrojNalogodavca>");
    QCOMPARE(s[22], "\t\t<MestoNalogodavca>" + citati + "</MestoNalogodavca>");
    QCOMPARE(s[24], "\t\t<MestoKorisnika>" + citati + "</MestoKorisnika>");
}

void TestIzvozFormati::xml_polja()
{
    Nalog n = primer();
    // The payer has an empty street, so the joined city begins with the separator.
    n.platilac = "Ime\r\n\r\nBeograd\r\n";
    n.mod1.reset();
    n.dValute = QDate();
    n.iznos = 1234.5;
    QByteArrayList l = LinijeIzvoza({n}, FormatOfficeBankingXML, {}, kDanas).linije();
    QCOMPARE(l[4], QByteArray("         <city>, Beograd</city>"));
    // With no value date, dtdue is kDanas even though the order still has an issue date, unlike
    // HALCOM MULTI, which falls back to the issue date.
    QCOMPARE(l[23], QByteArray("      <dtdue>2024-06-30T08:00:00</dtdue>"));
    QCOMPARE(l[28], QByteArray("      <refmodel></refmodel>"));

    n.platilac = "Ime\r\n";
    l = LinijeIzvoza({n}, FormatOfficeBankingXML, {}, kDanas).linije();
    // With only a name line, street and place are both empty and just the comma is left.
    QCOMPARE(l[4], QByteArray("         <city>,</city>"));

    l = LinijeIzvoza({n}, FormatRaiffeisenXML, {}, kDanas).linije();
    QCOMPARE(l[13], QByteArray("\t\t<DatumValute>30.06.2024</DatumValute>"));
    QCOMPARE(l[17], QByteArray("\t\t<ModelNalogodavca></ModelNalogodavca>"));
}

void TestIzvozFormati::duzineRedova_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<int>>("duzine");  // of the lines for an ordinary and an empty order
    QTest::newRow("ERSTE") << int(FormatErste) << QList<int>{181, 181};
    QTest::newRow("HALCOM") << int(FormatHalcom) << QList<int>{181, 181};
    QTest::newRow("HALCOM NOVI") << int(FormatHalcomNovi) << QList<int>{217, 217};
    QTest::newRow("OFFICE BANKING (TXT)") << int(FormatOfficeBankingTXT) << QList<int>{217, 217};
    QTest::newRow("SOCIETE GENERALE") << int(FormatSocieteGenerale) << QList<int>{818, 818};
    // FX writes one 163-byte header and one 172-byte line per order. HALCOM MULTI writes two
    // headers and one line per order, each 180 bytes.
    QTest::newRow("FX") << int(FormatFX) << QList<int>{163, 172, 172};
    QTest::newRow("HALCOM MULTI") << int(FormatHalcomMulti) << QList<int>{180, 180, 180, 180};
}

void TestIzvozFormati::duzineRedova()
{
    QFETCH(int, format);
    QFETCH(QList<int>, duzine);
    // The second order is default-built, so its line shows how each format fills fields that have
    // no value.
    const ListaLinija lista = LinijeIzvoza({primer(), Nalog{}}, format, {}, kDanas);
    QList<int> dobijeno;
    for (const QByteArray &l : lista.linije())
        dobijeno.append(int(l.size()));
    QCOMPARE(dobijeno, duzine);
    // An order without dates carries today's.
    const QByteArray prazan = lista.linije().last();
    // The last line belongs to the empty order, and the three forms cover the ddMMyy, ddMMyyyy and
    // dd/MM/yy date layouts.
    QVERIFY(prazan.contains("300624") || prazan.contains("30062024") || prazan.contains("30/06/24"));
}

void TestIzvozFormati::prazanIzvoz_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("sadrzaj");
    // Each export menu entry yields one row, named by its label. Line formats expect an empty
    // file, and the two XML formats expect only their root element.
    for (const auto &[naziv, tag] : StavkeMenijaIzvoza()) {
        QByteArray sadrzaj;
        if (tag == FormatOfficeBankingXML)
            sadrzaj = "<pmtorderrq>\r\n</pmtorderrq>\r\n";
        else if (tag == FormatRaiffeisenXML)
            sadrzaj = "<Nalog>\r\n</Nalog>\r\n";
        QTest::newRow(naziv.toUtf8().constData()) << tag << sadrzaj;
    }
}

void TestIzvozFormati::prazanIzvoz()
{
    QFETCH(int, format);
    QFETCH(QByteArray, sadrzaj);
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("izvoz.txt"));
    IzvozUFajl({}, fajl, format, {}, kDanas);
    QFile f(fajl);
    // Opening must succeed, so an export of no orders still creates the file.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), sadrzaj);
}

void TestIzvozFormati::nepodrzanFormat()
{
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("izvoz.txt"));
    // Values on both sides of the tags are tried; each must throw IzvozGreska with that message
    // and leave no file behind.
    for (int format : {-1, 10}) {
        try {
            IzvozUFajl({primer()}, fajl, format, {}, kDanas);
            QFAIL("an unknown format was written");
        } catch (const IzvozGreska &e) {
            QCOMPARE(e.message(), QStringLiteral("Nepodrzan format izvoza naloga."));
        }
        QVERIFY(!QFile::exists(fajl));
    }
}

void TestIzvozFormati::odbijenIznos_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<double>>("iznosi");
    // Amounts are assigned to orders in turn, so the list {1, 10000} with 2 orders puts the large
    // amount second.
    QTest::addColumn<int>("brojNaloga");  // the amounts are repeated to this many orders
    QTest::addColumn<QString>("poruka");  // empty: the export goes through
    const QString velikiPrimalac = QStringLiteral("Veliki Iznos");
    // SOCIETE GENERALE has six amount bytes: 9999.99 is 999999 para, while 10000 needs seven
    // digits.
    QTest::newRow("SG 9999.99 fits") << int(FormatSocieteGenerale) << QList<double>{9999.99} << 1 << QString();
    QTest::newRow("SG 10000 refused") << int(FormatSocieteGenerale) << QList<double>{1, 10000} << 2 << velikiPrimalac;
    QTest::newRow("FX 999999.99 fits") << int(FormatFX) << QList<double>{999999.99} << 1 << QString();
    // The FX line field holds 8 digits, so 1000000, which is 100000000 para, is refused by the
    // line.
    QTest::newRow("FX line refused") << int(FormatFX) << QList<double>{1, 1000000} << 2 << velikiPrimalac;
    // The amount 100000000 is 10000000000 para, eleven digits, more than the 10-byte FX header
    // field.
    QTest::newRow("FX header refused") << int(FormatFX) << QList<double>{100000000} << 1 << velikiPrimalac;
    QTest::newRow("ERSTE 13 digits fit") << int(FormatErste) << QList<double>{99999999999.99} << 1 << QString();
    // The HALCOM MULTI refusal below comes from the order's 13-digit field, since 1e11 plus 1
    // still fits the 15-digit total.
    QTest::newRow("ERSTE 14 digits refused") << int(FormatErste) << QList<double>{1, 1e11} << 2 << velikiPrimalac;
    QTest::newRow("HALCOM MULTI order refused")
        << int(FormatHalcomMulti) << QList<double>{1, 1e11} << 2 << velikiPrimalac;
    QTest::newRow("HALCOM MULTI 99999 orders") << int(FormatHalcomMulti) << QList<double>{1} << 99999 << QString();
    // The count field has five digits, so 100000 orders are refused with a message naming 99999.
    QTest::newRow("HALCOM MULTI 100000 orders refused")
        << int(FormatHalcomMulti) << QList<double>{1} << 100000 << QStringLiteral("99999");
    QTest::newRow("HALCOM MULTI total refused")
        << int(FormatHalcomMulti) << QList<double>{99999999999.99} << 1001 << QStringLiteral("15 cifara");
    // The total's field at its edge: 9999999999999.99 is the most it holds, one para more
    // does not fit. The big amounts are whole quarters, which the sum keeps exact.
    const QList<double> doVrha = QList<double>(100, 99999999999.75);
    // 100 times 99999999999.75 is 9999999999975, and adding 24.99 gives exactly 9999999999999.99.
    QTest::newRow("HALCOM MULTI total of 15 digits fits")
        << int(FormatHalcomMulti) << (doVrha + QList<double>{24.99}) << 101 << QString();
    QTest::newRow("HALCOM MULTI total of 16 digits refused")
        << int(FormatHalcomMulti) << (doVrha + QList<double>{25.00}) << 101 << QStringLiteral("15 cifara");
    // The headers come first: their refusal before that of an order.
    QTest::newRow("HALCOM MULTI total refused before its orders")
        << int(FormatHalcomMulti) << QList<double>{1e11} << 101 << QStringLiteral("15 cifara");
}

void TestIzvozFormati::odbijenIznos()
{
    QFETCH(int, format);
    QFETCH(QList<double>, iznosi);
    QFETCH(int, brojNaloga);
    QFETCH(QString, poruka);

    NaloziZaIzvoz nalozi;
    for (int i = 0; i < brojNaloga; ++i) {
        const double iznos = iznosi[i % iznosi.size()];
        // Only amounts above 1 get the name Veliki Iznos, which is the text the per-order refusal
        // rows look for in the message.
        nalozi.append(saIznosom(iznos, iznos > 1 ? "Veliki Iznos\r\n\r\n\r\n" : "Mali\r\n\r\n\r\n"));
    }

    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("izvoz.txt"));
    {
        QFile staro(fajl);
        QVERIFY(staro.open(QIODevice::WriteOnly));
        staro.write("staro");
    }
    try {
        IzvozUFajl(nalozi, fajl, format, {}, kDanas);
        // Reaching this line means the export did not throw, which passes only for rows that
        // expect no refusal.
        QVERIFY2(poruka.isEmpty(), "the amount was written although it does not fit");
    } catch (const IzvozOdbijen &e) {
        QVERIFY2(!poruka.isEmpty(), qPrintable(e.message()));
        QVERIFY2(e.message().contains(poruka), qPrintable(e.message()));
        if (poruka == QLatin1String("Veliki Iznos"))
            QVERIFY2(e.message(QLocale::c()).contains(IznosZaPrikaz(nalozi[1 % nalozi.size()].iznos, QLocale::c())),
                     qPrintable(e.message()));
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A refusal must leave the existing file exactly as it was.
        QCOMPARE(f.readAll(), QByteArray("staro"));
    }
}

// The test creates no application object, since none of these tests needs an event loop.
QTEST_APPLESS_MAIN(TestIzvozFormati)
#include "tst_IzvozFormati.moc"
