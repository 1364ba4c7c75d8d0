// Filling the dot-matrix order from a row of the print query over nalozi: three-line
// texts, NULL codes and models, amounts with regional separators, dates.
#include "TestDatabase.h"
#include "data/Nalog.h"
#include "platform/Database.h"
#include "printing/NalogVirman.h"
#include "printing/PrintFormats.h"

#include <QTest>

namespace {

// Default locale for fill: English (US) groups thousands with a comma and uses a dot for decimals,
// so the amount 1234.5 in osnovni() is expected as "1,234.50".
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

// The stored order the cases start from: every column filled.
Nalog osnovni()
{
    // Each text column holds three CRLF-terminated lines so the split into the three form lines
    // can be checked. The Cyrillic payee and the place "Čačak" check that non-ASCII text comes
    // through as stored. Columns not set here, such as the payment code, keep what primerNaloga
    // gives them; fillsEveryField expects "221" for that code.
    return testdb::primerNaloga([](Nalog &n) {
        // fill's query selects id 1, not the id dodajNalog returns, so the stored order must carry
        // id 1.
        n.id = 1;
        n.platilac = "ACME DOO\r\nGlavna 1\r\n11000 Beograd\r\n";
        n.primalac = "Добављач АД\r\nИндустријска 7\r\n21000 Нови Сад\r\n";
        n.opis = "Uplata po računu\r\nbroj 15/2024\r\nza mart\r\n";
        // Under kUs this becomes "1,234.50": two decimals are always shown and a comma is inserted
        // after the thousands.
        n.iznos = 1234.5;
        n.mod1 = 97;
        n.poz1 = "12-345";
        n.rnPl = "160-0000000012345-67";
        n.mod2 = 11;
        n.poz2 = "2024-03";
        n.rnPr = "205-0000000098765-43";
        n.mesto = "Čačak";
        n.datum = QDate(2024, 3, 15);
        n.dValute = QDate(2024, 3, 18);
        n.hitno = true;
    });
}

// Stores the order and fills the print form from it; where kolona is given, that column is
// stored as vrednost instead (a form the order record has none for).
TNalogVirman fill(const Nalog &nalog, const QLocale &locale = kUs, const QString &kolona = {},
                  const QVariant &vrednost = {})
{
    // The directory and its database exist only inside this call. The returned TNalogVirman is
    // taken by value after upit.close(), so it does not depend on the query.
    TestProgramDir dir;
    const int id = testdb::dodajNalog(dir.database(), nalog);
    // Overwrites one column with a raw SQL value after the typed insert. This is how rows store
    // values Nalog has no field type for, for example the text "97" in mod_2 or NULL in iznos.
    if (!kolona.isEmpty())
        testdb::exec(dir.database(), QStringLiteral("update nalozi set %1=? where id=?").arg(kolona), {vrednost, id});
    SesijaBaze sesija(dir.database());
    DbQuery &upit = sesija.Upit;
    upit.SQL << QStringLiteral("select * from nalozi S where id in (1)");
    upit.open();
    TNalogVirman n;
    // CitacNaloga reads the current row of the open query, so procitaj() runs before upit.close().
    // fillFrom then formats the amount with the given locale.
    n.fillFrom(CitacNaloga(upit).procitaj(), locale);
    upit.close();
    return n;
}

}  // namespace

// Covers three things: a fully filled row, a table of empty or odd column values, and amount
// formatting across locales.
class TstNalogVirmanFill : public QObject
{
    Q_OBJECT
private slots:
    void fillsEveryField();
    void emptyValues_data();
    void emptyValues();
    void amount_data();
    void amount();
};

void TstNalogVirmanFill::fillsEveryField()
{
    const TNalogVirman n = fill(osnovni());
    QCOMPARE(n.Platilac1, QStringLiteral("ACME DOO"));
    QCOMPARE(n.Platilac2, QStringLiteral("Glavna 1"));
    QCOMPARE(n.Platilac3, QStringLiteral("11000 Beograd"));
    QCOMPARE(n.Svrha1, QStringLiteral("Uplata po računu"));
    QCOMPARE(n.Svrha2, QStringLiteral("broj 15/2024"));
    QCOMPARE(n.Svrha3, QStringLiteral("za mart"));
    QCOMPARE(n.Primalac1, QStringLiteral("Добављач АД"));
    QCOMPARE(n.Primalac2, QStringLiteral("Индустријска 7"));
    QCOMPARE(n.Primalac3, QStringLiteral("21000 Нови Сад"));
    QCOMPARE(n.SifPl, QStringLiteral("221"));
    QCOMPARE(n.Valuta, QStringLiteral("RSD"));
    QCOMPARE(n.Iznos, QStringLiteral("1,234.50"));
    QCOMPARE(n.RnPl, QStringLiteral("160-0000000012345-67"));
    QCOMPARE(n.Mod1, QStringLiteral("97"));
    QCOMPARE(n.Poz1, QStringLiteral("12-345"));
    QCOMPARE(n.RnPr, QStringLiteral("205-0000000098765-43"));
    QCOMPARE(n.Mod2, QStringLiteral("11"));
    QCOMPARE(n.Poz2, QStringLiteral("2024-03"));
    QCOMPARE(n.Mesto, QStringLiteral("Čačak"));
    // Datum and DValute are compared through printfmt::shortDate, which gives two-digit years with
    // a trailing dot; 15 March 2024 prints as "15.03.24.".
    QCOMPARE(printfmt::shortDate(n.Datum), QStringLiteral("15.03.24."));
    QCOMPARE(printfmt::shortDate(n.DValute), QStringLiteral("18.03.24."));
    QCOMPARE(n.Hitno, true);
    // Printer, print mode and script are the run's, not the row's.
    QCOMPARE(n.StampacIndex, 0);
    // Zero in both means fillFrom leaves them alone; they are set by the print run, not read from
    // the row.
    QCOMPARE(n.NacinStampe, 0);
}

// column is the SQL column name, stored is the value written there, and field names the form field
// or three-line group to check. Three-line groups are joined with '|', Hitno is shown as "true" or
// "false", and a date shows "" when it is 0.
void TstNalogVirmanFill::emptyValues_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");

    // A default QVariant is null, so these rows store SQL NULL.
    const QVariant null;
    // For codes and models, NULL gives an empty field while 0 prints as "0". The report columns in
    // PoljaNaloga show model 0 as empty instead.
    QTest::newRow("NULL code") << "sif_pl" << null << "SifPl"
                               << "";
    QTest::newRow("code 0") << "sif_pl" << QVariant(0) << "SifPl"
                            << "0";
    QTest::newRow("NULL debit model") << "mod_1" << null << "Mod1"
                                      << "";
    QTest::newRow("debit model 0") << "mod_1" << QVariant(0) << "Mod1"
                                   << "0";
    QTest::newRow("NULL credit model") << "mod_2" << null << "Mod2"
                                       << "";
    QTest::newRow("credit model 0") << "mod_2" << QVariant(0) << "Mod2"
                                    << "0";
    // The spreadsheet import stores cells as read: an empty cell is empty text.
    QTest::newRow("empty-text debit model") << "mod_1" << QVariant(QString("")) << "Mod1"
                                            << "";
    QTest::newRow("empty-text credit model") << "mod_2" << QVariant(QString("")) << "Mod2"
                                             << "";
    // A lone space in a model column is treated like an empty cell and prints nothing.
    QTest::newRow("blank-text credit model") << "mod_2" << QVariant(QString(" ")) << "Mod2"
                                             << "";
    QTest::newRow("model stored as text") << "mod_2" << QVariant(QString("97")) << "Mod2"
                                          << "97";
    QTest::newRow("empty-text code") << "sif_pl" << QVariant(QString("")) << "SifPl"
                                     << "";
    // Both a NULL amount and an amount of 0 leave Iznos empty on this form.
    QTest::newRow("NULL amount") << "iznos" << null << "Iznos"
                                 << "";
    QTest::newRow("amount 0") << "iznos" << QVariant(0.0) << "Iznos"
                              << "";
    QTest::newRow("NULL place") << "mesto" << null << "Mesto"
                                << "";
    QTest::newRow("NULL issue date") << "datum" << null << "Datum"
                                     << "";
    QTest::newRow("NULL value date") << "d_valute" << null << "DValute"
                                     << "";
    // A NULL urgent flag reads as not urgent.
    QTest::newRow("NULL urgent") << "hitno" << null << "Hitno"
                                 << "false";
    QTest::newRow("not urgent") << "hitno" << QVariant(0) << "Hitno"
                                << "false";
    QTest::newRow("payer with one line") << "platilac" << QVariant("Samo ime\r\n") << "Platilac"
                                         << "Samo ime||";
    QTest::newRow("NULL payer") << "platilac" << null << "Platilac"
                                << "||";
    QTest::newRow("payer with four lines") << "platilac" << QVariant("a\r\nb\r\nc\r\nd\r\n") << "Platilac"
                                           << "a|b|c";
    QTest::newRow("purpose without final break") << "opis" << QVariant("x\r\ny\r\nz") << "Svrha"
                                                 << "x|y|z";
    QTest::newRow("payee with empty middle line") << "primalac" << QVariant("Ime\r\n\r\nMesto\r\n") << "Primalac"
                                                  << "Ime||Mesto";
}

void TstNalogVirmanFill::emptyValues()
{
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, field);
    QFETCH(QString, expected);

    // Text in a number column, a NULL amount and a NULL urgent flag have no form in the
    // order record: those are stored over the order's own value as they stand.
    const bool brojKolona = column == "sif_pl" || column == "mod_1" || column == "mod_2";
    // sirovo marks rows the Nalog record cannot hold: text in a number column, or NULL in iznos or
    // hitno. Example: "model stored as text" has column mod_2 and a QString "97", so sirovo is
    // true and fill writes "97" to mod_2 by SQL.
    const bool sirovo = (brojKolona && stored.typeId() == QMetaType::QString)
        || (stored.isNull() && (column == "iznos" || column == "hitno"));
    // broj maps NULL to an empty optional and anything else to a 64-bit integer. tekst maps NULL
    // to an empty QByteArray and anything else to UTF-8 text.
    const auto broj = [&] { return stored.isNull() ? std::nullopt : std::optional<qint64>(stored.toLongLong()); };
    const auto tekst = [&] { return stored.isNull() ? QByteArray() : stored.toString().toUtf8(); };
    Nalog r = osnovni();
    // Rows the record can hold are set on a copy of osnovni() and stored through dodajNalog, so no
    // raw update is needed.
    if (!sirovo) {
        if (column == "sif_pl")
            r.sifPl = broj();
        else if (column == "mod_1")
            r.mod1 = broj();
        else if (column == "mod_2")
            r.mod2 = broj();
        else if (column == "iznos")
            r.iznos = stored.toDouble();
        else if (column == "mesto")
            r.mesto = tekst();
        else if (column == "datum")
            r.datum = stored.toDate();
        else if (column == "d_valute")
            r.dValute = stored.toDate();
        else if (column == "hitno")
            r.hitno = stored.toBool();
        else if (column == "platilac")
            r.platilac = tekst();
        else if (column == "opis")
            r.opis = tekst();
        else if (column == "primalac")
            r.primalac = tekst();
    }
    // Passing an empty column name makes fill skip the raw update.
    const TNalogVirman n = fill(r, kUs, sirovo ? column : QString(), stored);

    QString actual;
    if (field == "SifPl")
        actual = n.SifPl;
    else if (field == "Mod1")
        actual = n.Mod1;
    else if (field == "Mod2")
        actual = n.Mod2;
    else if (field == "Iznos")
        actual = n.Iznos;
    else if (field == "Mesto")
        actual = n.Mesto;
    else if (field == "Datum")
        actual = n.Datum == 0 ? QString() : QStringLiteral("not 0");
    else if (field == "DValute")
        actual = n.DValute == 0 ? QString() : QStringLiteral("not 0");
    else if (field == "Hitno")
        actual = n.Hitno ? "true" : "false";
    else if (field == "Platilac")
        actual = n.Platilac1 + '|' + n.Platilac2 + '|' + n.Platilac3;
    else if (field == "Svrha")
        actual = n.Svrha1 + '|' + n.Svrha2 + '|' + n.Svrha3;
    else if (field == "Primalac")
        actual = n.Primalac1 + '|' + n.Primalac2 + '|' + n.Primalac3;
    QCOMPARE(actual, expected);
}

// Covers locale separators and rounding to two decimals. 999.999 rounds to 1000.00 and gains a
// thousands separator, giving "1,000.00". A negative amount keeps its minus in front of the
// grouped digits.
void TstNalogVirmanFill::amount_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale rs(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("US thousands") << 1234.5 << us << "1,234.50";
    QTest::newRow("Serbian thousands") << 1234.5 << rs << "1.234,50";
    QTest::newRow("German millions") << 1234567.891 << de << "1.234.567,89";
    QTest::newRow("below a thousand") << 999.5 << rs << "999,50";
    QTest::newRow("rounds up to a thousand") << 999.999 << us << "1,000.00";
    QTest::newRow("below one") << 0.5 << us << "0.50";
    QTest::newRow("whole") << 100.0 << rs << "100,00";
    QTest::newRow("billions") << 12345678901.0 << us << "12,345,678,901.00";
    QTest::newRow("negative") << -1500.25 << rs << "-1.500,25";
}

// Only the amount differs from osnovni(), and the locale under test is passed to fill.
void TstNalogVirmanFill::amount()
{
    QFETCH(double, stored);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    Nalog r = osnovni();
    r.iznos = stored;
    QCOMPARE(fill(r, locale).Iznos, expected);
}

QTEST_GUILESS_MAIN(TstNalogVirmanFill)
#include "tst_NalogVirmanFill.moc"
