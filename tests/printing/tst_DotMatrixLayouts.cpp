// Layouts A and B of the dot-matrix order, byte for byte: the set-up prefix, every line of
// a full order, and the lines that change with codes, models, empty values, long texts and
// Serbian letters (widths count the bytes after code-page conversion).
#include "platform/Database.h"
#include "printing/NalogVirman.h"

#include <QTest>

namespace {

QByteArray sp(int n) { return QByteArray(n, ' '); }

// Gives the value dbdate::toOle returns for midnight of that day, the form Datum and DValute hold;
// 0.0 is used in the rows for a missing date.
double ole(int y, int m, int d) { return dbdate::toOle(QDateTime(QDate(y, m, d), QTime(0, 0))); }

// The length 20 is passed explicitly because the sequence holds zero bytes, and a plain
// char-pointer constructor would stop at the first one. It equals reset + latin + tail from
// prefix_data, the prefix every base-order job starts with in lines() and the full-page tests.
const QByteArray kLatinPrefix("\x1B\x40"
                              "\x1B\x28\x74\x03\x00\x31\x0A\x00"
                              "\x1B\x43\x00\x04"
                              "\x1B\x6C\x01"
                              "\x1B\x78\x31",
                              20);

// Fills every text field, both dates and the urgent flag, so each data row can change only a few
// fields and compare one line. The script flags are left at their defaults, under which the
// layouts start with kLatinPrefix.
TNalogVirman baseOrder()
{
    TNalogVirman n;
    n.Platilac1 = QStringLiteral("ACME DOO");
    n.Platilac2 = QStringLiteral("Glavna 1");
    n.Platilac3 = QStringLiteral("11000 Beograd");
    n.Svrha1 = QStringLiteral("Uplata po racunu");
    n.Svrha2 = QStringLiteral("broj 15/2024");
    n.Svrha3 = QStringLiteral("za mart");
    n.Primalac1 = QStringLiteral("Dobavljac AD");
    n.Primalac2 = QStringLiteral("Industrijska 7");
    n.Primalac3 = QStringLiteral("21000 Novi Sad");
    n.SifPl = QStringLiteral("221");
    n.Valuta = QStringLiteral("RSD");
    n.Iznos = QStringLiteral("1,234.50");
    n.RnPl = QStringLiteral("160-0000000012345-67");
    n.Mod1 = QStringLiteral("97");
    n.Poz1 = QStringLiteral("12-345");
    n.RnPr = QStringLiteral("205-0000000098765-43");
    n.Mod2 = QStringLiteral("11");
    n.Poz2 = QStringLiteral("2024-03");
    n.Mesto = QStringLiteral("Beograd");
    n.Datum = ole(2024, 3, 15);
    n.DValute = ole(2024, 3, 18);
    n.Hitno = true;
    return n;
}

// Copies only the fields the data rows use, converting each QVariant to the field's type; an
// unknown key fails the test, so a misspelt key in a row cannot quietly leave the base value in
// place.
void apply(TNalogVirman &n, const QVariantMap &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const QString &k = it.key();
        const QVariant &v = it.value();
        if (k == "Datum")
            n.Datum = v.toDouble();
        else if (k == "DValute")
            n.DValute = v.toDouble();
        else if (k == "Hitno")
            n.Hitno = v.toBool();
        else if (k == "Platilac1")
            n.Platilac1 = v.toString();
        else if (k == "Platilac2")
            n.Platilac2 = v.toString();
        else if (k == "Platilac3")
            n.Platilac3 = v.toString();
        else if (k == "Svrha3")
            n.Svrha3 = v.toString();
        else if (k == "Primalac1")
            n.Primalac1 = v.toString();
        else if (k == "Primalac2")
            n.Primalac2 = v.toString();
        else if (k == "Primalac3")
            n.Primalac3 = v.toString();
        else if (k == "SifPl")
            n.SifPl = v.toString();
        else if (k == "Iznos")
            n.Iznos = v.toString();
        else if (k == "Mod1")
            n.Mod1 = v.toString();
        else if (k == "Mod2")
            n.Mod2 = v.toString();
        else if (k == "Mesto")
            n.Mesto = v.toString();
        else
            QFAIL(qPrintable("unknown field " + k));
    }
}

// The page lines of a job (line 1 is the prefix line); the job must end in FF.
QList<QByteArray> pageLines(const QByteArray &job, const QByteArray &prefix)
{
    // A job without the expected prefix or the final form feed gives an empty list, which then
    // fails the line-count check in lines().
    if (!job.startsWith(prefix) || !job.endsWith('\x0C'))
        return {};
    // Drops the prefix and the final FF and splits on newline, e.g. prefix + "\nA\nB" + FF gives
    // {"", "A", "B"}; the prefix ends its own line, so the first page line is always empty.
    return job.mid(prefix.size(), job.size() - prefix.size() - 1).split('\n');
}

// Inverse of pageLines: no newline is put before the form feed, so the last expected line must be
// the last bytes before FF.
QByteArray join(const QList<QByteArray> &lines) { return kLatinPrefix + lines.join('\n') + '\x0C'; }

}  // namespace

// Checks the printer set-up prefix, the complete pages of both layouts, and single lines after
// field changes.
class TstDotMatrixLayouts : public QObject
{
    Q_OBJECT
private slots:
    void prefix_data();
    void prefix();
    void fullPageA();
    void fullPageB();
    void lines_data();
    void lines();
    void layoutBEmptiesZeroModels();
};

// Each script flag adds its own 8-byte selection between reset and tail; with both set, the Latin
// one comes first and with neither only reset and tail remain.
void TstDotMatrixLayouts::prefix_data()
{
    QTest::addColumn<bool>("latinica");
    QTest::addColumn<bool>("cirilica");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray reset("\x1B\x40", 2);
    const QByteArray latin("\x1B\x28\x74\x03\x00\x31\x0A\x00", 8);
    const QByteArray cyrillic("\x1B\x28\x74\x03\x00\x31\x06\x00", 8);
    const QByteArray tail("\x1B\x43\x00\x04"
                          "\x1B\x6C\x01"
                          "\x1B\x78\x31",
                          10);
    QTest::newRow("Latin (CP852)") << true << false << reset + latin + tail;
    QTest::newRow("Cyrillic (CP855)") << false << true << reset + cyrillic + tail;
    QTest::newRow("neither") << false << false << reset + tail;
    QTest::newRow("both") << true << true << reset + latin + cyrillic + tail;
}

// Both layouts must start with the same prefix followed by a newline, and prefix() must return it
// alone.
void TstDotMatrixLayouts::prefix()
{
    QFETCH(bool, latinica);
    QFETCH(bool, cirilica);
    QFETCH(QByteArray, expected);
    TNalogVirman n = baseOrder();
    n.PismoLatinica = latinica;
    n.PismoCirilica = cirilica;
    QVERIFY(n.layoutA().startsWith(expected + '\n'));
    QVERIFY(n.layoutB().startsWith(expected + '\n'));
    // Compared as hex so a failing row prints readable bytes instead of control characters.
    QCOMPARE(n.prefix().toHex(' '), expected.toHex(' '));
}

void TstDotMatrixLayouts::fullPageA()
{
    // Eighteen lines. On the last one the place is right-aligned in 10 columns ("   Beograd"),
    // dates are dd.MM.yy. and the X appears because Hitno is set.
    const QList<QByteArray> expected = {
        "",
        "ACME DOO",
        "Glavna 1" + sp(33) + " 221    RSD" + sp(7) + " " + sp(5) + "= 1,234.50",
        "11000 Beograd",
        "",
        sp(50) + "160-0000000012345-67",
        "Uplata po racunu",
        "broj 15/2024",
        "za mart" + sp(36) + "97" + sp(8) + "12-345",
        "",
        "",
        "Dobavljac AD" + sp(38) + "205-0000000098765-43",
        "Industrijska 7",
        "21000 Novi Sad",
        sp(43) + "11" + sp(8) + "2024-03",
        "",
        "",
        sp(16) + "   Beograd,15.03.24." + sp(6) + "18.03.24." + sp(15) + "X",
    };
    // The whole job, prefix and form feed included, must match byte for byte.
    QCOMPARE(baseOrder().layoutA(), join(expected));
}

void TstDotMatrixLayouts::fullPageB()
{
    const QList<QByteArray> expected = {
        "",
        sp(50) + "160-0000000012345-67",
        "",
        "ACME DOO",
        "Glavna 1, 11000 Beograd" + sp(17) + " 97      " + " " + sp(12) + "12-345",
        "",
        "",
        sp(42) + "= 1,234.50" + " " + sp(17) + "221",
        "Uplata po racunu",
        "broj 15/2024",
        "za mart" + sp(33) + " " + sp(9) + "205-0000000098765-43",
        "",
        "",
        "Dobavljac AD" + sp(28) + " 11      " + " " + sp(11) + "2024-03",
        "Industrijska 7, 21000 Novi Sad",
        "",
        sp(63) + "18.03.24.",
        "",
        "",
        sp(53) + "Beograd,15.03.24.",
    };
    TNalogVirman n = baseOrder();
    // The urgent mark has no place on this form.
    QCOMPARE(n.layoutB(), join(expected));
}

void TstDotMatrixLayouts::lines_data()
{
    QTest::addColumn<char>("layout");
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("expected");

    // The amount as printed, with "= " in front: 10 bytes, right-aligned in a 15-column field
    // after sp(5).
    const QByteArray amt = "= 1,234.50";
    const QByteArray date1 = "15.03.24.";
    const QByteArray date2 = "18.03.24.";
    const QByteArray sabacka("\xE6"
                             "aba"
                             "\x9F"
                             "ka 12");  // Šabačka 12 after conversion: 10 bytes

    // Layout A, line 3: payer line 2, code, currency, amount.
    QTest::newRow("A code 0 keeps the currency column")
        << 'A' << QVariantMap{{"SifPl", "0"}, {"Platilac2", "Šabačka 12"}} << 3
        << sabacka + sp(33) + sp(4) + "RSD" + sp(5) + amt;
    // With code 0 the payer field is padded to 43 instead of 41, then four spaces, the currency
    // and five spaces. Without an amount nothing follows those five spaces.
    QTest::newRow("A code 0 without amount")
        << 'A' << QVariantMap{{"SifPl", "0"}, {"Iznos", ""}} << 3 << "Glavna 1" + sp(35) + sp(4) + "RSD" + sp(5);
    // An empty code keeps its 8 columns as blanks (" " + 6 + " "), unlike code 0, which changes
    // the whole line.
    QTest::newRow("A NULL code is a code") << 'A' << QVariantMap{{"SifPl", ""}} << 3
                                           << "Glavna 1" + sp(33) + " " + sp(6) + " RSD" + sp(7) + " " + sp(5) + amt;
    // The 15-column amount field stays, all blank, including where "= " would be.
    QTest::newRow("A no amount, no equals sign")
        << 'A' << QVariantMap{{"Iznos", ""}} << 3 << "Glavna 1" + sp(33) + " 221    RSD" + sp(7) + " " + sp(15);
    QTest::newRow("A Latin payer line 2 counts converted bytes")
        << 'A' << QVariantMap{{"Platilac2", "Šabačka 12"}} << 3
        << sabacka + sp(31) + " 221    RSD" + sp(7) + " " + sp(5) + amt;
    QTest::newRow("A Cyrillic payer line 2 counts converted bytes")
        << 'A' << QVariantMap{{"Platilac2", "Кнез Милош 5"}} << 3
        << QByteArray("\xC7\xD4\xA8\xF3 \xD3\xB7\xD0\xD6\xF5 5") + sp(29) + " 221    RSD" + sp(7) + " " + sp(5) + amt;
    // Letters outside the two code pages are counted by their UTF-8 bytes: "Café" is 5 bytes, so
    // 36 spaces make 41.
    QTest::newRow("A other letters count their UTF-8 bytes")
        << 'A' << QVariantMap{{"Platilac2", "Café"}} << 3
        << QByteArray("Caf\xC3\xA9") + sp(36) + " 221    RSD" + sp(7) + " " + sp(5) + amt;
    // A payer line longer than its 41 columns gets no padding, and the code follows at once.
    QTest::newRow("A long payer line 2 pushes the fields")
        << 'A' << QVariantMap{{"Platilac2", QString(45, 'P')}} << 3
        << QByteArray(45, 'P') + " 221    RSD" + sp(7) + " " + sp(5) + amt;
    QTest::newRow("A long payer line 2 with code 0")
        << 'A' << QVariantMap{{"SifPl", "0"}, {"Platilac2", QString(45, 'P')}} << 3
        << QByteArray(45, 'P') + sp(4) + "RSD" + sp(5) + amt;
    QTest::newRow("A Cyrillic payer name")
        << 'A' << QVariantMap{{"Platilac1", "Жика Жикић"}} << 2 << QByteArray("\xEA\xB7\xC6\xA0 \xEA\xB7\xC6\xB7\x94");
    QTest::newRow("A payer place converted") << 'A' << QVariantMap{{"Platilac3", "15000 Šabac"}} << 4
                                             << QByteArray("15000 \xE6"
                                                           "abac");

    // Layout A, line 9: purpose line 3, debit model, reference.
    QTest::newRow("A debit model 0") << 'A' << QVariantMap{{"Mod1", "0"}} << 9 << "za mart" + sp(36) + sp(7) + "12-345";
    QTest::newRow("A NULL debit model is a model")
        << 'A' << QVariantMap{{"Mod1", ""}} << 9 << "za mart" + sp(36) + sp(10) + "12-345";
    QTest::newRow("A Cyrillic purpose line 3")
        << 'A' << QVariantMap{{"Svrha3", "Уплата"}} << 9
        << QByteArray("\xE8\xD8\xD0\xA0\xE5\xA0") + sp(37) + "97" + sp(8) + "12-345";
    QTest::newRow("A long purpose line 3 pushes the model")
        << 'A' << QVariantMap{{"Svrha3", QString(50, 's')}} << 9 << QByteArray(50, 's') + "97" + sp(8) + "12-345";

    // Layout A, line 12 and 15: payee and credit model.
    QTest::newRow("A Latin payee name") << 'A' << QVariantMap{{"Primalac1", "Đorđe Živković"}} << 12
                                        << QByteArray("\xD1or\xD0"
                                                      "e \xA6ivkovi\x86")
            + sp(36) + "205-0000000098765-43";
    QTest::newRow("A long payee name pushes the account")
        << 'A' << QVariantMap{{"Primalac1", QString(52, 'N')}} << 12 << QByteArray(52, 'N') + "205-0000000098765-43";
    QTest::newRow("A Cyrillic payee address")
        << 'A' << QVariantMap{{"Primalac2", "Његошева 3"}} << 13 << QByteArray("\x93\xA8\xAC\xD6\xF5\xA8\xEB\xA0 3");
    QTest::newRow("A credit model 0") << 'A' << QVariantMap{{"Mod2", "0"}} << 15 << sp(51) + "2024-03";
    QTest::newRow("A NULL credit model is a model") << 'A' << QVariantMap{{"Mod2", ""}} << 15 << sp(53) + "2024-03";

    // Layout A, line 18: place, dates, urgent mark.
    QTest::newRow("A no place, no dates, not urgent")
        << 'A' << QVariantMap{{"Mesto", ""}, {"Datum", 0.0}, {"DValute", 0.0}, {"Hitno", false}} << 18
        << sp(16) + sp(10) + " " + sp(9) + sp(6) + sp(9) + sp(15);
    // Without a place the comma becomes a blank. The line keeps its trailing 15 spaces and ends in
    // X only when urgent.
    QTest::newRow("A no place, value date, urgent") << 'A' << QVariantMap{{"Mesto", ""}, {"Datum", 0.0}} << 18
                                                    << sp(16) + sp(10) + " " + sp(9) + sp(6) + date2 + sp(15) + "X";
    QTest::newRow("A place without issue date") << 'A' << QVariantMap{{"Datum", 0.0}, {"Hitno", false}} << 18
                                                << sp(16) + "   Beograd," + sp(9) + sp(6) + date2 + sp(15);
    QTest::newRow("A Cyrillic place") << 'A' << QVariantMap{{"Mesto", "Београд"}} << 18
                                      << sp(16) + sp(3) + QByteArray("\xA3\xA8\xD6\xAC\xE1\xA0\xA6") + "," + date1
            + sp(6) + date2 + sp(15) + "X";
    QTest::newRow("A Latin place") << 'A' << QVariantMap{{"Mesto", "Čačak"}} << 18
                                   << sp(16) + sp(5)
            + QByteArray("\xAC"
                         "a\x9F"
                         "ak")
            + "," + date1 + sp(6) + date2 + sp(15) + "X";
    // A place longer than its 10 columns pushes the dates right instead of being cut.
    QTest::newRow("A long place pushes the dates")
        << 'A' << QVariantMap{{"Mesto", "Sremska Mitrovica"}} << 18
        << sp(16) + "Sremska Mitrovica," + date1 + sp(6) + date2 + sp(15) + "X";
    // Only the last two digits of the year are printed, so 2000 shows as 00.
    QTest::newRow("A dates of another century")
        << 'A' << QVariantMap{{"Datum", ole(1999, 12, 31)}, {"DValute", ole(2000, 1, 1)}} << 18
        << sp(16) + "   Beograd,31.12.99." + sp(6) + "01.01.00." + sp(15) + "X";

    // Layout B.
    QTest::newRow("B models 0 print empty (debit)")
        << 'B' << QVariantMap{{"Mod1", "0"}} << 5
        << "Glavna 1, 11000 Beograd" + sp(17) + " " + sp(8) + " " + sp(12) + "12-345";
    QTest::newRow("B models 0 print empty (credit)")
        << 'B' << QVariantMap{{"Mod2", "0"}} << 14 << "Dobavljac AD" + sp(28) + " " + sp(8) + " " + sp(11) + "2024-03";
    QTest::newRow("B Serbian payer address and place")
        << 'B' << QVariantMap{{"Platilac2", "Šabačka 12"}, {"Platilac3", "Шабац"}} << 5
        << sabacka + ", " + QByteArray("\xF6\xA0\xA2\xA0\xA4") + sp(23) + " 97      " + " " + sp(12) + "12-345";
    QTest::newRow("B long payer pushes the model")
        << 'B' << QVariantMap{{"Platilac2", QString(40, 'A')}} << 5
        << QByteArray(40, 'A') + ", 11000 Beograd" + " 97      " + " " + sp(12) + "12-345";
    // In layout B the code is right-aligned in 20 columns after one blank. An empty code leaves
    // all 20 blank, while code 0 prints "0".
    QTest::newRow("B NULL code") << 'B' << QVariantMap{{"SifPl", ""}} << 8 << sp(42) + amt + " " + sp(20);
    QTest::newRow("B code 0 printed") << 'B' << QVariantMap{{"SifPl", "0"}} << 8 << sp(42) + amt + " " + sp(19) + "0";
    QTest::newRow("B no amount") << 'B' << QVariantMap{{"Iznos", ""}} << 8 << sp(52) + " " + sp(17) + "221";
    QTest::newRow("B Cyrillic purpose line 3")
        << 'B' << QVariantMap{{"Svrha3", "Уплата"}} << 11
        << QByteArray("\xE8\xD8\xD0\xA0\xE5\xA0") + sp(34) + " " + sp(9) + "205-0000000098765-43";
    QTest::newRow("B Latin payee name") << 'B' << QVariantMap{{"Primalac1", "Đorđe Živković"}} << 14
                                        << QByteArray("\xD1or\xD0"
                                                      "e \xA6ivkovi\x86")
            + sp(26) + " 11      " + " " + sp(11) + "2024-03";
    QTest::newRow("B long payee pushes the model") << 'B' << QVariantMap{{"Primalac1", QString(45, 'N')}} << 14
                                                   << QByteArray(45, 'N') + " 11      " + " " + sp(11) + "2024-03";
    QTest::newRow("B payee address and place converted")
        << 'B' << QVariantMap{{"Primalac2", "Ђуре Ђаковића 1"}, {"Primalac3", "Ниш"}} << 15
        << QByteArray("\x81\xE7\xE1\xA8 \x81\xA0\xC6\xD6\xEB\xB7\x94\xA0 1, \xD5\xB7\xF5");
    // Without a value date the whole 72-column line is blanks.
    QTest::newRow("B no value date") << 'B' << QVariantMap{{"DValute", 0.0}} << 17 << sp(72);
    QTest::newRow("B no place, no issue date")
        << 'B' << QVariantMap{{"Mesto", ""}, {"Datum", 0.0}} << 20 << sp(60) + " " + sp(9);
    QTest::newRow("B place without issue date")
        << 'B' << QVariantMap{{"Datum", 0.0}} << 20 << sp(53) + "Beograd," + sp(9);
    QTest::newRow("B Cyrillic place") << 'B' << QVariantMap{{"Mesto", "Ниш"}} << 20
                                      << sp(57) + QByteArray("\xD5\xB7\xF5") + "," + date1;
}

// Each row is checked twice: the changed line must match exactly, and every other line must stay
// as in the base order.
void TstDotMatrixLayouts::lines()
{
    QFETCH(char, layout);
    QFETCH(QVariantMap, changes);
    QFETCH(int, line);
    QFETCH(QByteArray, expected);

    TNalogVirman n = baseOrder();
    // Fields not named in the row keep their base values.
    apply(n, changes);
    const QByteArray job = layout == 'A' ? n.layoutA() : n.layoutB();
    const QList<QByteArray> lines = pageLines(job, kLatinPrefix);
    // Checks the line count first, so a missing prefix or form feed fails here rather than at the
    // index below.
    QCOMPARE(lines.size(), layout == 'A' ? 18 : 20);
    QCOMPARE(lines.at(line - 1), expected);

    // Every field sits on one line: no other line changes.
    TNalogVirman base = baseOrder();
    // The base order is laid out again instead of using the fullPage lists, so this check follows
    // the layouts themselves. A change that spills onto another line still fails.
    const QList<QByteArray> baseLines = pageLines(layout == 'A' ? base.layoutA() : base.layoutB(), kLatinPrefix);
    for (int i = 0; i < lines.size(); ++i)
        if (i != line - 1)
            QCOMPARE(lines.at(i), baseLines.at(i));
}

// In layout B, models "0" print as blanks, and laying the page out also writes the empty models
// back into the object.
void TstDotMatrixLayouts::layoutBEmptiesZeroModels()
{
    TNalogVirman n = baseOrder();
    n.Mod1 = QStringLiteral("0");
    n.Mod2 = QStringLiteral("0");
    // This call alters the object, so it is made before the fields are read.
    const QByteArray first = n.layoutB();
    QCOMPARE(n.Mod1, QString());
    QCOMPARE(n.Mod2, QString());
    // The emptied models stay empty: a second layout gives the same page.
    QCOMPARE(n.layoutB(), first);
    // Layout A would have taken them as models without "0": the object no longer says "0".
    QCOMPARE(pageLines(n.layoutA(), kLatinPrefix).at(8), "za mart" + sp(36) + sp(10) + "12-345");

    // Layout A leaves the object alone.
    TNalogVirman a = baseOrder();
    a.Mod1 = QStringLiteral("0");
    // The returned job is ignored; only the side effect on Mod1 is checked.
    a.layoutA();
    QCOMPARE(a.Mod1, QStringLiteral("0"));
}

// Runs the tests without a GUI application, since layouts only build byte arrays.
QTEST_GUILESS_MAIN(TstDotMatrixLayouts)
#include "tst_DotMatrixLayouts.moc"
