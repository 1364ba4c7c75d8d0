// The export command over a real baza.db: which rows, in which order, the save dialog,
// the messages and the file.
#include "ScriptedPrompts.h"
#include "TestDatabase.h"
#include "app/KomandeIzvoza.h"
#include "data/BazaNaloga.h"
#include "exchange/FormatIzvoza.h"
#include "exchange/IzvozENaloga.h"
#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"
#include "exchange/IzvozUFajl.h"
#include "exchange/NalogZaIzvoz.h"
#include "platform/Database.h"

#include <QTest>

namespace {

// The clock of the cases: it gives the proposed names their 20240305_142233 suffix, and orders
// without an issue date its day, 050324.
const QDateTime kSada(QDate(2024, 3, 5), QTime(14, 22, 33));
// Serbian separators, so amounts read like 12.345,67.
const QLocale kSrpski(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);

// The orders the cases read: live, issued 01.03.2024., without a debit model or value date.
Nalog osnovni(int id, const QByteArray &primalac, double iznos)
{
    // Every order starts with a NULL debit model, no value date and urgency set; the cases change
    // only what they check.
    return testdb::primerNaloga([&](Nalog &n) {
        n.id = id;
        n.platilac = "Platilac\r\nUlica\r\nČačak\r\n";
        // One line of payee name, then two empty lines, so the text has three CR LF lines.
        n.primalac = primalac + "\r\n\r\n\r\n";
        n.iznos = iznos;
        n.mod1.reset();
        n.poz1 = "11";
        n.rnPl = "160-0000000012345-67";
        n.poz2 = "22";
        n.rnPr = "205-0000000054321-89";
        n.datum = QDate(2024, 3, 1);
        n.dValute = QDate();
        n.hitno = true;
    });
}

QByteArray procitaj(const QString &fajl)
{
    QFile f(fajl);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Four orders over a fresh baza.db. 1 is plain. 2 has no issue date, a model of 0 and no payment
// code. 3 is soft-deleted. 4 is dated 29.02.2024. with a NULL payee model.
struct Baza
{
    TestProgramDir dir;
    SesijaBaze sesija;
    BazaNaloga &nalozi = sesija.bazaNaloga;

    Baza()
    {
        const QString baza = dir.database();
        testdb::dodajNalog(baza, osnovni(1, "Prvi", 10.0));
        Nalog drugi = osnovni(2, "Drugi", 20.5);
        drugi.datum = QDate();
        drugi.mod2 = 0;
        drugi.sifPl.reset();
        testdb::dodajNalog(baza, drugi);
        Nalog obrisani = osnovni(3, "Obrisani", 30.0);
        obrisani.obrisan = true;
        testdb::dodajNalog(baza, obrisani);
        Nalog cetvrti = osnovni(4, "Četvrti", 40.0);
        cetvrti.datum = QDate(2024, 2, 29);
        cetvrti.mod2.reset();
        testdb::dodajNalog(baza, cetvrti);
        // Opened only after the inserts, on the database the rows were written to.
        sesija.Otvori(baza);
    }
    QString fajl(const QString &ime) const { return dir.file(ime); }
};

}  // namespace

class TestIzvozENaloga : public QObject
{
    Q_OBJECT

private slots:
    void citanjeRedova();
    void modelKaoPrazanTekst();
    void zahtevZaIzvoz_data();
    void zahtevZaIzvoz();
    void stavkeMenija();
    void komanda();
    void otkazano();
    void nistaSelektovano();
    void sviObrisani();
    void odbijenIzvoz();
    void iznosUPoruci();
    void nepodrzanFormat();
    void fajlNeMozeDaSeNapravi();
    void pisanoKakoSeCita_data();
    void pisanoKakoSeCita();
};

void TestIzvozENaloga::citanjeRedova()
{
    Baza b;
    // List order and sorting do not matter; the deleted row is left out.
    const NaloziZaIzvoz n = b.nalozi.NaloziZaIzvoz({4, 1, 3, 2});
    QCOMPARE(n.size(), 3);
    QCOMPARE(RedTeksta(n[0].primalac, 0), QByteArray("Prvi"));
    QCOMPARE(RedTeksta(n[1].primalac, 0), QByteArray("Drugi"));
    QCOMPARE(RedTeksta(n[2].primalac, 0), QByteArray("Četvrti"));
    // Reading must not leave the session's query open.
    QVERIFY(!b.sesija.Upit.active());

    QCOMPARE(n[0].platilac, QByteArray("Platilac\r\nUlica\r\nČačak\r\n"));
    QCOMPARE(BrojIliPrazno(n[0].sifPl), QByteArray("221"));
    QCOMPARE(n[0].iznos, 10.0);
    QCOMPARE(BrojBezNule(n[0].mod1), QByteArray());  // NULL
    QCOMPARE(BrojBezNule(n[0].mod2), QByteArray("97"));
    QCOMPARE(n[0].poz1, QByteArray("11"));
    QCOMPARE(n[0].rnPl, QByteArray("160-0000000012345-67"));
    QCOMPARE(n[0].valuta, QByteArray("RSD"));
    QCOMPARE(n[0].datum, QDate(2024, 3, 1));
    QVERIFY(!n[0].dValute.isValid());
    QVERIFY(n[0].hitno);

    QCOMPARE(BrojIliPrazno(n[1].sifPl), QByteArray());  // NULL
    // A model of 0 prints as empty, like a NULL one.
    QCOMPARE(BrojBezNule(n[1].mod2), QByteArray());  // 0
    QVERIFY(!n[1].datum.isValid());
    QCOMPARE(n[1].iznos, 20.5);
    QCOMPARE(n[2].datum, QDate(2024, 2, 29));
}

void TestIzvozENaloga::modelKaoPrazanTekst()
{
    // The order import stores models as the cells' texts.
    Baza b;
    // Models stored as text: an empty string must read as no model, '97' as 97.
    testdb::exec(b.dir.database(), QStringLiteral("update nalozi set mod_1 = '', mod_2 = '97' where id = 1"));
    const NaloziZaIzvoz n = b.nalozi.NaloziZaIzvoz({1});
    QCOMPARE(n.size(), 1);
    QCOMPARE(BrojBezNule(n[0].mod1), QByteArray());
    QCOMPARE(BrojBezNule(n[0].mod2), QByteArray("97"));
}

// The tag picks the format. The proposed name is its menu text, "_", then the clock as
// yyyyMMdd_hhmmss. The XML formats default to .xml and the rest to .txt.
void TestIzvozENaloga::zahtevZaIzvoz_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("ime");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("ekstenzija");
    QTest::newRow("ERSTE") << 0 << "ERSTE_20240305_142233"
                           << "TXT (*.txt)"
                           << "txt";
    QTest::newRow("OFFICE BANKING (XML)") << 6 << "OFFICE BANKING (XML)_20240305_142233"
                                          << "XML (*.xml)"
                                          << "xml";
    QTest::newRow("POŠTANSKA") << 7 << "POŠTANSKA_20240305_142233"
                               << "TXT (*.txt)"
                               << "txt";
    QTest::newRow("RAIFFEISEN (XML)") << 8 << "RAIFFEISEN (XML)_20240305_142233"
                                      << "XML (*.xml)"
                                      << "xml";
    QTest::newRow("SOCIETE GENERALE") << 9 << "SOCIETE GENERALE_20240305_142233"
                                      << "TXT (*.txt)"
                                      << "txt";
}

void TestIzvozENaloga::zahtevZaIzvoz()
{
    QFETCH(int, tag);
    const FileDialogRequest r = ZahtevZaIzvoz(tag, kSada);
    QCOMPARE(r.title, QStringLiteral("Izvoz naloga"));
    QTEST(r.proposedName, "ime");
    QTEST(r.filter, "filter");
    QTEST(r.defaultSuffix, "ekstenzija");
    QVERIFY(r.overwritePrompt);
    QVERIFY(r.existingFolderOnly);
    QVERIFY(r.directory.isEmpty());
    // Hours run 00-23.
    QCOMPARE(ZahtevZaIzvoz(tag, QDateTime(QDate(2024, 12, 1), QTime(23, 5, 9))).proposedName.right(15),
             QStringLiteral("20241201_230509"));
}

void TestIzvozENaloga::stavkeMenija()
{
    // Tags 0 to 9 in menu order; 10 is past the last format, as nepodrzanFormat uses.
    const QList<std::pair<QString, int>> ocekivano{
        {"ERSTE", 0},
        {"FX", 1},
        {"HALCOM", 2},
        {"HALCOM MULTI", 3},
        {"HALCOM NOVI", 4},
        {"OFFICE BANKING (TXT)", 5},
        {"OFFICE BANKING (XML)", 6},
        {"POŠTANSKA", 7},
        {"RAIFFEISEN (XML)", 8},
        {"SOCIETE GENERALE", 9},
    };
    QCOMPARE(StavkeMenijaIzvoza(), ocekivano);
}

void TestIzvozENaloga::komanda()
{
    Baza b;
    ScriptedPrompts p;
    const QString fajl = b.fajl(QStringLiteral("erste.txt"));
    {
        // A longer old file is replaced whole.
        QFile staro(fajl);
        QVERIFY(staro.open(QIODevice::WriteOnly));
        staro.write(QByteArray(5000, 'x'));
    }
    p.files.enqueue(fajl);
    // Ids in the order 2, 4, 1; the file must still hold the orders by id: 1, 2, 4.
    IzvozUENalog({2, 4, 1}, FormatErste, b.nalozi, kSrpski, [] { return kSada; });

    QCOMPARE(p.asked.size(), 2);
    QCOMPARE(p.asked[0].kind, QStringLiteral("save"));
    QCOMPARE(p.asked[0].request.proposedName, QStringLiteral("ERSTE_20240305_142233"));
    QCOMPARE(p.asked[1].caption, QStringLiteral("Info"));
    QCOMPARE(p.asked[1].text, QStringLiteral("Export naloga je završen."));
    QCOMPARE(p.asked[1].icon, Prompts::Icon::Information);

    const QByteArray sadrzaj = procitaj(fajl);
    // Three records of 183 bytes; the 5000-byte old file leaves nothing behind.
    QCOMPARE(sadrzaj.size(), 3 * 183);
    const QByteArrayList linije = sadrzaj.split('\n');
    QCOMPARE(linije[0].mid(18, 4), QByteArray("Prvi"));
    QCOMPARE(linije[1].mid(18, 5), QByteArray("Drugi"));
    // In this format Č is written as plain C.
    QCOMPARE(linije[2].mid(18, 8), QByteArray("Cetvrti "));
    QCOMPARE(linije[0].mid(173, 6), QByteArray("010324"));
    QCOMPARE(linije[1].mid(173, 6), QByteArray("050324"));  // no issue date: the clock's day
    // Five blanks where order 2's payment code would be.
    QCOMPARE(linije[1].mid(129, 5), QByteArray("     "));  // no payment code
    QCOMPARE(linije[2].mid(173, 6), QByteArray("290224"));
    QVERIFY(!b.sesija.Upit.active());
}

void TestIzvozENaloga::otkazano()
{
    Baza b;
    // The first prompt is the save dialog; with no answer queued it returns nothing, and baza.db
    // stays the folder's only file.
    ScriptedPrompts p;  // no file queued: the dialog is cancelled
    IzvozUENalog({1}, FormatErste, b.nalozi, kSrpski, [] { return kSada; });
    QCOMPARE(p.asked.size(), 1);
    QCOMPARE(p.asked[0].kind, QStringLiteral("save"));
    QCOMPARE(QDir(b.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("baza.db")});
}

void TestIzvozENaloga::nistaSelektovano()
{
    Baza b;
    ScriptedPrompts p;
    const QString fajl = b.fajl(QStringLiteral("x.txt"));
    p.files.enqueue(fajl);
    // With no ids the save dialog is still asked first; then the info message comes and no file is
    // made.
    IzvozUENalog({}, FormatFX, b.nalozi, kSrpski, [] { return kSada; });
    QCOMPARE(p.asked.size(), 2);
    QCOMPARE(p.asked[1].caption, QStringLiteral("Info"));
    QCOMPARE(p.asked[1].text, QStringLiteral("Niste selektovali nijedan nalog za export."));
    QVERIFY(!QFile::exists(fajl));
}

void TestIzvozENaloga::sviObrisani()
{
    Baza b;
    ScriptedPrompts p;
    const QString fajl = b.fajl(QStringLiteral("r.xml"));
    p.files.enqueue(fajl);
    // Order 3 is soft-deleted, so the XML keeps only its opening and closing tags and the export
    // still reports success.
    IzvozUENalog({3}, FormatRaiffeisenXML, b.nalozi, kSrpski, [] { return kSada; });
    QCOMPARE(p.asked[0].request.defaultSuffix, QStringLiteral("xml"));
    QCOMPARE(p.messages(), QStringList{QStringLiteral("Export naloga je završen.")});
    QCOMPARE(procitaj(fajl), QByteArray("<Nalog>\r\n</Nalog>\r\n"));
}

void TestIzvozENaloga::odbijenIzvoz()
{
    Baza b;
    // Order 4's amount is set so that this format refuses it.
    testdb::exec(b.dir.database(), QStringLiteral("update nalozi set iznos = 12345.67 where id = 4"));
    ScriptedPrompts p;
    const QString fajl = b.fajl(QStringLiteral("sg.txt"));
    {
        QFile staro(fajl);
        QVERIFY(staro.open(QIODevice::WriteOnly));
        staro.write("staro");
    }
    p.files.enqueue(fajl);
    IzvozUENalog({1, 4}, FormatSocieteGenerale, b.nalozi, kSrpski, [] { return kSada; });

    QCOMPARE(p.asked.size(), 2);
    QCOMPARE(p.asked[1].caption, QStringLiteral("Greška"));
    QCOMPARE(p.asked[1].icon, Prompts::Icon::Warning);
    // The refusal names the order's payee and its amount with the command's locale.
    QVERIFY2(p.asked[1].text.contains(QStringLiteral("\"Četvrti\"")), qPrintable(p.asked[1].text));
    QVERIFY2(p.asked[1].text.contains(QStringLiteral("na iznos 12.345,67 ")), qPrintable(p.asked[1].text));
    QVERIFY(!p.messages().contains(QStringLiteral("Export naloga je završen.")));
    // The refused export leaves the old file's bytes as they were.
    QCOMPARE(procitaj(fajl), QByteArray("staro"));
    QVERIFY(!b.sesija.Upit.active());
}

void TestIzvozENaloga::iznosUPoruci()
{
    // The amount of a message is written as the order list shows it, with the separators
    // of the locale the command is given, whatever the process default; one that rounds
    // to zero has no sign.
    QCOMPARE(IznosZaPrikaz(1234567.891, kSrpski), QStringLiteral("1.234.567,89"));
    // -0.001 rounds to zero and loses its minus sign.
    QCOMPARE(IznosZaPrikaz(-0.001, kSrpski), QStringLiteral("0,00"));
    const IzvozOdbijen odbijen(QStringLiteral("Iznos "), 1234567.891, QStringLiteral(" je prevelik."));
    QCOMPARE(odbijen.message(kSrpski), QStringLiteral("Iznos 1.234.567,89 je prevelik."));
    // The same message in the C locale, with comma thousands and a dot decimal.
    QCOMPARE(odbijen.message(QLocale::c()), QStringLiteral("Iznos 1,234,567.89 je prevelik."));
}

void TestIzvozENaloga::nepodrzanFormat()
{
    Baza b;
    ScriptedPrompts p;
    const QString fajl = b.fajl(QStringLiteral("x.txt"));
    p.files.enqueue(fajl);
    try {
        // Tag 10 is past the last format, so the command throws before any file or message.
        IzvozUENalog({1}, 10, b.nalozi, kSrpski, [] { return kSada; });
        QFAIL("an unknown format was exported");
    } catch (const IzvozGreska &e) {
        QCOMPARE(e.message(), QStringLiteral("Nepodrzan format izvoza naloga."));
    }
    QVERIFY(!QFile::exists(fajl));
    QVERIFY(p.messages().isEmpty());
    QVERIFY(!b.sesija.Upit.active());
}

void TestIzvozENaloga::fajlNeMozeDaSeNapravi()
{
    Baza b;
    ScriptedPrompts p;
    // The folder "nema" does not exist, so opening the file fails and the thrown text must carry
    // its path.
    const QString fajl = b.fajl(QStringLiteral("nema/x.txt"));
    p.files.enqueue(fajl);
    try {
        IzvozUENalog({1}, FormatErste, b.nalozi, kSrpski, [] { return kSada; });
        QFAIL("a file in a missing folder was reported as written");
    } catch (const std::exception &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(fajl), e.what());
    }
    QVERIFY(p.messages().isEmpty());
    QVERIFY(!b.sesija.Upit.active());
}

// Orders written as they are read give the bytes of the same orders read one at a time
// by the whole-row reader: texts cut inside a Cyrillic letter, XML's special characters,
// a model stored as blank text, urgency stored as text; the list's ids read as the range
// they span, a few ids listed (one of them missing), and a file longer than one block of
// writing (HALCOM MULTI's headers are written last, over room left at the start).
void TestIzvozENaloga::pisanoKakoSeCita_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<int>>("ids");
    // Each format gets two rows. The first lists all six ids in reverse; the second lists 5, 1 and
    // 900, which no row has. Three formats also get a row with 7000 copies of order 5.
    QTest::addColumn<int>("dodatih");  // copies of order 5 added before the export
    for (int format = FormatErste; format <= FormatSocieteGenerale; ++format) {
        const QByteArray naziv = NazivFormata(format).toUtf8();
        QTest::newRow(naziv + ", the whole list") << format << QList<int>{6, 5, 4, 3, 2, 1} << 0;
        QTest::newRow(naziv + ", a few listed") << format << QList<int>{5, 900, 1} << 0;
    }
    for (const int format : {FormatHalcomMulti, FormatRaiffeisenXML, FormatFX})
        QTest::newRow(NazivFormata(format).toUtf8() + ", many orders") << format << QList<int>() << 7000;
}

void TestIzvozENaloga::pisanoKakoSeCita()
{
    QFETCH(int, format);
    QFETCH(QList<int>, ids);
    QFETCH(int, dodatih);
    Baza b;
    // A Cyrillic payee longer than the fields and full of XML's special characters.
    Nalog dugi = osnovni(5, "Ђорђе Јовановић, Предузеће за производњу и промет \"Ж&Ш\" <д.о.о.>", 1234.5);
    dugi.platilac = "Милош Обреновић Трговинска Радња Београд\r\nКнеза Михаила 12\r\n11000 Београд\r\n";
    dugi.opis = "Плаћање по рачуну бр. 2024/117 & остало <хитно> 'аванс'\r\nдруги ред\r\n\r\n";
    dugi.dValute = QDate(2024, 3, 9);
    testdb::dodajNalog(b.dir.database(), dugi);
    testdb::dodajNalog(b.dir.database(), osnovni(6, "Šesti", 0.01));
    // Model as a blank string and urgency as the texts 'true' and 'false', as an import can store
    // them.
    testdb::exec(b.dir.database(), QStringLiteral("update nalozi set mod_1 = ' ', hitno = 'true' where id = 5"));
    testdb::exec(b.dir.database(), QStringLiteral("update nalozi set hitno = 'false' where id = 6"));
    if (dodatih > 0) {
        // The recursive CTE copies order 5 dodatih times, each with its amount raised by its
        // counter i, giving ids 7 to 6 + dodatih.
        testdb::exec(b.dir.database(),
                     QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                                    "insert into nalozi (id_vrste, platilac, primalac, sif_pl, opis, valuta, iznos, "
                                    "mod_1, poz_1, rn_pl, mod_2, poz_2, rn_pr, mesto, datum, d_valute, hitno, "
                                    "id_statusa, obrisan) select id_vrste, platilac, primalac, sif_pl, opis, valuta, "
                                    "iznos + i, mod_1, poz_1, rn_pl, mod_2, poz_2, rn_pr, mesto, datum, d_valute, "
                                    "hitno, id_statusa, obrisan from nalozi, n where id = 5")
                         .arg(dodatih));
        // These rows start with no ids; every id from the highest down to 1 is added.
        for (int id = 6 + dodatih; id >= 1; --id)
            ids.append(id);
    }

    // The expected orders are read one at a time in id order. An id with no row reads as id 0 and
    // is dropped with the soft-deleted ones.
    QList<int> poRedu = ids;
    std::sort(poRedu.begin(), poRedu.end());
    NaloziZaIzvoz ocekivani;
    for (const int id : poRedu) {
        const Nalog n = b.nalozi.ProcitajNalog(id);
        if (n.id != 0 && !n.obrisan)
            ocekivani.append(n);
    }
    const QString fajl = b.fajl(QStringLiteral("izvoz"));
    ExportNalozi(fajl, format, ids, b.nalozi, kSada.date());
    const QByteArray bajtovi = procitaj(fajl);
    // The 7000-copy rows must pass 1 MiB (1 << 20 bytes), more than one block of writing; the
    // others must only be non-empty.
    QVERIFY(bajtovi.size() > (dodatih > 0 ? 1 << 20 : 0));
    // Byte for byte against the same orders laid out by LinijeIzvoza with the same date.
    QCOMPARE(bajtovi, LinijeIzvoza(ocekivani, format, {}, kSada.date()).bajtovi());
}

QTEST_MAIN(TestIzvozENaloga)
#include "tst_KomandeIzvoza.moc"
