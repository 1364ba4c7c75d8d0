// Entering and correcting single orders: what the dialog's fields become in nalozi, and
// how the order list follows without a refill. The order dialog is answered by a timer
// that fills its fields and presses OK or Close, as the user would.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "data/KoloneNaloga.h"
#include "dialogs/TAddNalogPrenos.h"
#include "platform/Database.h"
#include "platform/ErrorDispatch.h"
#include "platform/TextLines.h"
#include "platform/widgets/LabeledEdit.h"
#include "platform/widgets/TDateTimePicker.h"
#include "platform/widgets/TJLabeledFloatEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"

#include "ScriptedPrompts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace nalozi_test;

namespace {

// Answers the order dialog as soon as it is shown: `popuni` fills it, then OK (or Close)
// is pressed. An OK that the dialog's checks refuse closes it with Close and is noted.
class OdgovorDijaloga : public QObject
{
public:
    // The dialog's modal loop blocks the click that opens it, so a 5 ms timer polls for it. The
    // same object answers every showing of the dialog, and prikazan counts them.
    explicit OdgovorDijaloga(std::function<void(TAddNalogPrenos &)> popuni, bool ok = true)
        : m_popuni(std::move(popuni)), m_ok(ok)
    {
        connect(&m_tajmer, &QTimer::timeout, this, [this] { odgovori(); });
        m_tajmer.start(5);
    }

    int prikazan = 0;
    bool odbijen = false;
    QString naslov;

private:
    void odgovori()
    {
        // Any other modal window, or none, is ignored until the order dialog is up.
        auto *d = qobject_cast<TAddNalogPrenos *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        ++prikazan;
        naslov = d->windowTitle();
        if (m_popuni)
            m_popuni(*d);
        (m_ok ? d->BitBtn1 : d->BitBtn2)->click();
        // A dialog still visible after OK refused the input. It is closed with reject so the test
        // does not hang, and the refusal is noted.
        if (d->isVisible()) {
            odbijen = true;
            d->reject();
        }
    }

    std::function<void(TAddNalogPrenos &)> m_popuni;
    bool m_ok;
    QTimer m_tajmer;
};

// The columns as SQL quotes them ('text', numbers, NULL), joined with "|".
QString kolone(const QString &baza, int id, const QString &imena)
{
    // For "id,iznos" the query becomes "select quote(id)||'|'||quote(iznos) from nalozi where
    // id=N".
    QStringList q;
    for (const QString &ime : imena.split(QLatin1Char(',')))
        q.append(QStringLiteral("quote(%1)").arg(ime));
    return testdb::scalar(baza, QStringLiteral("select %1 from nalozi where id=%2").arg(q.join("||'|'||")).arg(id));
}

// Every column of every row, to see that nothing changed.
QString sviNalozi(const QString &baza)
{
    // quote() is used on every column, so type changes show up as well as value changes (7 against
    // 7.0, NULL against '').
    return testdb::scalar(baza,
                          "select group_concat(r, ';') from (select quote(id)||quote(id_vrste)||quote(platilac)"
                          "||quote(primalac)||quote(sif_pl)||quote(opis)||quote(valuta)||quote(iznos)"
                          "||quote(mod_1)||quote(poz_1)||quote(rn_pl)||quote(mod_2)||quote(poz_2)"
                          "||quote(rn_pr)||quote(mesto)||quote(datum)||quote(d_valute)||quote(hitno)"
                          "||quote(id_statusa)||quote(obrisan)||quote(id_sablona) as r from nalozi order by id)");
}

QStringList celije(const TPocetna &w, int red)
{
    QStringList out;
    // Reads each column's display text through the model's tekst, which is the text the list
    // shows.
    for (int k = 0; k < BrojKolonaNaloga; ++k)
        out.append(ui(w).ModelNaloga->tekst(red, k));
    return out;
}

QStringList sveCelije(const TPocetna &w)
{
    QStringList out;
    for (int r = 0; r < ui(w).ModelNaloga->rowCount(); ++r)
        out.append(celije(w, r).join(QLatin1Char('|')));
    return out;
}

}  // namespace

class TestUnosNaloga : public QObject
{
    Q_OBJECT
private slots:

    // ---- the plain functions ----

    void triLinije_data()
    {
        QTest::addColumn<QString>("sacuvano");
        QTest::addColumn<QStringList>("linije");
        QTest::newRow("three lines with CR LF") << "Firma\r\nUlica 1\r\n11000 Beograd\r\n"
                                                << QStringList{"Firma", "Ulica 1", "11000 Beograd"};
        QTest::newRow("LF and CR line ends") << "a\nb\rc" << QStringList{"a", "b", "c"};
        // Three CR LF give three empty lines, not a shorter list.
        QTest::newRow("empty lines stay") << "\r\n\r\n\r\n" << QStringList{"", "", ""};
        QTest::newRow("an empty middle line") << "a\r\n\r\nc\r\n" << QStringList{"a", "", "c"};
        // A fourth line is dropped, and written back only three lines remain.
        QTest::newRow("lines after the third are left out") << "a\r\nb\r\nc\r\nd\r\n" << QStringList{"a", "b", "c"};
        QTest::newRow("one line only") << "Samo naziv" << QStringList{"Samo naziv", "", ""};
        // A NULL text gives three empty lines, which are written back as "\r\n\r\n\r\n".
        QTest::newRow("NULL") << QString() << QStringList{"", "", ""};
    }
    void triLinije()
    {
        QFETCH(QString, sacuvano);
        QFETCH(QStringList, linije);
        const TriLinije t = threeLines(sacuvano);
        QCOMPARE((QStringList{t[0], t[1], t[2]}), linije);
        // Written back, every line ends with CR LF, the last one too.
        QCOMPARE(SpojiLinije(t), (linije.join("\r\n") + "\r\n").toUtf8());
    }

    void pocetnaSifra_data()
    {
        QTest::addColumn<int>("vrsta");
        QTest::addColumn<QString>("prenos");
        QTest::addColumn<QString>("uplata");
        QTest::addColumn<int>("sifra");
        QTest::newRow("transfer") << 0 << "221"
                                  << "189" << 221;
        QTest::newRow("deposit") << 1 << "221"
                                 << "189" << 189;
        QTest::newRow("third kind") << 2 << "221"
                                    << "189" << 0;
        QTest::newRow("empty option") << 0 << ""
                                      << "189" << 0;
        // Text that is not a whole decimal number gives 0, so "22a" and "0x1F" both give 0.
        QTest::newRow("no number") << 0 << "22a"
                                   << "189" << 0;
        QTest::newRow("not hexadecimal") << 1 << "221"
                                         << "0x1F" << 0;
        // 4294967296 is 2^32; it does not fit in the result and gives 0.
        QTest::newRow("beyond 32 bits") << 0 << "4294967296"
                                        << "" << 0;
    }
    void pocetnaSifra()
    {
        QFETCH(int, vrsta);
        QFETCH(QString, prenos);
        QFETCH(QString, uplata);
        QTEST(PocetnaSifraPlacanja(vrsta, prenos, uplata), "sifra");
    }

    // ---- new orders ----

    void noviNalog_data()
    {
        QTest::addColumn<int>("vrsta");
        QTest::addColumn<bool>("isprazniSifru");
        QTest::addColumn<bool>("bezPlatioca");
        QTest::addColumn<QString>("naslov");
        QTest::addColumn<int>("pocetnaSifra");
        // Quoted by SQL: id_vrste|sif_pl|mod_2|poz_2|rn_pr|hitno
        QTest::addColumn<QString>("sacuvano");
        QTest::addColumn<QString>("celijaSifre");

        QTest::newRow("transfer, code from the settings")
            << 0 << false << false << "\"NALOG ZA PRENOS\"" << 221 << "1|221|97|'12-345'|'170-0000000000002-02'|1"
            << "221";
        QTest::newRow("transfer, code emptied")
            << 0 << true << false << "\"NALOG ZA PRENOS\"" << 221 << "1|NULL|97|'12-345'|'170-0000000000002-02'|1"
            << "";
        QTest::newRow("deposit: no credit side, whatever the hidden fields hold")
            << 1 << false << false << "\"NALOG ZA UPLATU\"" << 189 << "2|189|NULL|NULL|NULL|1"
            << "189";
        QTest::newRow("third kind, code untouched")
            << 2 << false << false << "AddNalogPrenos" << 0 << "3|0|97|'12-345'|'170-0000000000002-02'|1"
            << "";
        QTest::newRow("third kind, code emptied, blank payer")
            << 2 << true << true << "AddNalogPrenos" << 0 << "3|NULL|97|'12-345'|'170-0000000000002-02'|1"
            << "";
    }
    void noviNalog()
    {
        QFETCH(int, vrsta);
        QFETCH(bool, isprazniSifru);
        QFETCH(bool, bezPlatioca);
        QFETCH(int, pocetnaSifra);
        QFETCH(QString, sacuvano);
        QFETCH(QString, celijaSifre);

        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        // The two existing orders make the new order id 3.
        testdb::dodajNalog(b, testdb::primerNaloga());
        testdb::dodajNalog(b, testdb::primerNaloga());
        auto w = prozor(dir);
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 2);
        ui(*w).nalozi.NalogVrste->setCurrentIndex(vrsta);

        int sifraPriPrikazu = -1;
        bool sifraPraznaPriPrikazu = true;
        QString valutaPriPrikazu;
        OdgovorDijaloga odgovor([&](TAddNalogPrenos &d) {
            // These values are read before the filler changes anything, so they show the dialog's
            // starting state.
            sifraPriPrikazu = d.sifra->value();
            sifraPraznaPriPrikazu = d.sifra->isEmpty();
            valutaPriPrikazu = d.valuta->text();
            if (!bezPlatioca) {
                d.pl1->setText("Firma d.o.o.");
                d.pl2->setText("Ulica 5");
                d.pl3->setText("11000 Beograd");
            }
            d.sv1->setText(QString::fromUtf8("Uplata po računu 12"));
            d.pr1->setText("Primalac");
            d.pr2->setText("Trg 2");
            d.pr3->setText("21000 Novi Sad");
            if (isprazniSifru)
                d.sifra->clearValue();
            d.iznos->setValue(1234.5);
            d.rn_1->setText("160-0000000000001-01");
            d.mod_1->setValue(97);
            // mod_1 is set and then emptied; the saved row holds 0 for it.
            d.mod_1->clearValue();  // emptied by the user
            d.rn_2->setText("170-0000000000002-02");
            d.mod_2->setValue(97);
            d.poz_2->setText("12-345");
            d.mesto->setText("Beograd");
            // 2025-01-01 is stored as the real Julian day 2460676.5.
            d.datum->setValue(QDate(2025, 1, 1));
            d.hitno->setChecked(true);
        });
        ui(*w).nalozi.BitBtn10->click();

        QCOMPARE(odgovor.prikazan, 1);
        QVERIFY2(!odgovor.odbijen, qPrintable(prompts.messages().join(";")));
        QTEST(odgovor.naslov, "naslov");
        QCOMPARE(sifraPriPrikazu, pocetnaSifra);
        QVERIFY(!sifraPraznaPriPrikazu);
        QCOMPARE(valutaPriPrikazu, QString("RSD"));

        const int id = 3;
        QCOMPARE(testdb::scalar(b, "select max(id) from nalozi"), QString::number(id));
        QCOMPARE(kolone(b, id, "id_vrste,sif_pl,mod_2,poz_2,rn_pr,hitno"), sacuvano);
        QCOMPARE(kolone(b, id, "iznos,mod_1,poz_1,rn_pl,valuta,mesto,datum,d_valute,id_statusa,obrisan,id_sablona"),
                 QString("1234.5|0|''|'160-0000000000001-01'|'RSD'|'Beograd'|2460676.5|NULL|1|0|NULL"));
        QCOMPARE(testdb::scalar(b, "select typeof(sif_pl)||typeof(iznos)||typeof(datum) from nalozi where id=3"),
                 QString(isprazniSifru ? "nullrealreal" : "integerrealreal"));
        QCOMPARE(testdb::scalar(b, "select platilac from nalozi where id=3"),
                 QString(bezPlatioca ? "\r\n\r\n\r\n" : "Firma d.o.o.\r\nUlica 5\r\n11000 Beograd\r\n"));
        QCOMPARE(testdb::scalar(b, "select primalac from nalozi where id=3"),
                 QString("Primalac\r\nTrg 2\r\n21000 Novi Sad\r\n"));
        QCOMPARE(testdb::scalar(b, "select opis from nalozi where id=3"),
                 QString::fromUtf8("Uplata po računu 12\r\n\r\n\r\n"));

        // The row is appended from the dialog's fields, the list is not filled again.
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3}));
        QCOMPARE(celije(*w, 2),
                 (QStringList{"3.", bezPlatioca ? " - , " : "Firma d.o.o. - Ulica 5, 11000 Beograd",
                              "Primalac - Trg 2, 21000 Novi Sad", celijaSifre, "1.234,50", "01.01.2025.", "RSD"}));
        QCOMPARE(ui(*w).ModelNaloga->nalog(2).Iznos, 1234.5);
        QCOMPARE(ui(*w).ModelNaloga->nalog(2).IdVrste, 0);
        QVERIFY(prompts.asked.isEmpty());
    }

    // A new order outside the list's filter shows until the next fill.
    void noviNalogVanFiltera()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        // The list is filtered to dated orders of 2026. The new order has no date, yet it is
        // appended to the list anyway.
        auto w = prozor(dir);  // dated orders of 2026 only
        OdgovorDijaloga odgovor([](TAddNalogPrenos &d) {
            d.sv1->setText("Svrha");
            d.rn_1->setText("160-1-01");
            d.rn_2->setText("170-2-02");
            d.iznos->setValue(5);
        });
        ui(*w).nalozi.BitBtn10->click();
        QCOMPARE(idovi(*w), (QList<int>{1, 2}));
        QCOMPARE(ui(*w).ModelNaloga->tekst(1, KolonaDatum), QString());
        QCOMPARE(kolone(dir.database(), 2, "datum,d_valute"), QString("NULL|NULL"));

        // A refill applies the filter again and drops the undated order.
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(idovi(*w), QList<int>{1});
        // Checking BezDatuma makes the next refill show only the undated order.
        ui(*w).nalozi.BezDatuma->setChecked(true);
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(idovi(*w), QList<int>{2});
    }

    // ---- corrections ----

    void korekcija_data()
    {
        QTest::addColumn<int>("vrsta");
        QTest::addColumn<QVariant>("sifra");  // as stored before
        // When true, the corrected order holds NULL for mod_1, mod_2, poz_2 and rn_pr before it is
        // opened.
        QTest::addColumn<bool>("nullOdobrenje");  // mod_1, mod_2, poz_2, rn_pr stored as NULL
        QTest::addColumn<QString>("sifraUPolju");  // what the code field shows
        // Quoted by SQL after OK: sif_pl|mod_1|mod_2|poz_2|rn_pr
        QTest::addColumn<QString>("sacuvano");
        QTest::newRow("stored NULL code stays NULL") << 0 << QVariant() << false << ""
                                                     << "NULL|0|97|'97-1'|'R2'";
        // A stored code of 0 shows as an empty field and is saved back as NULL.
        QTest::newRow("stored 0 code becomes NULL") << 0 << QVariant(0) << false << ""
                                                    << "NULL|0|97|'97-1'|'R2'";
        QTest::newRow("stored code kept") << 0 << QVariant(289) << false << "289"
                                          << "289|0|97|'97-1'|'R2'";
        // Saving a deposit writes the hidden credit side as 0, 0, '' and '', replacing the stored
        // NULLs.
        QTest::newRow("deposit: the hidden credit side is written") << 1 << QVariant(189) << true << "189"
                                                                    << "189|0|0|''|''";
    }
    void korekcija()
    {
        QFETCH(int, vrsta);
        QFETCH(QVariant, sifra);
        QFETCH(bool, nullOdobrenje);
        QFETCH(QString, sifraUPolju);
        QFETCH(QString, sacuvano);

        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        Nalog nalog = testdb::primerNaloga([&](Nalog &n) {
            n.idVrste = vrsta + 1;
            n.platilac = "Platilac\r\nAdresa\r\nMesto\r\n";
            // A null QVariant stands for a NULL code in the database.
            n.sifPl = sifra.isNull() ? std::nullopt : std::optional<qint64>(sifra.toLongLong());
            n.rnPr = "R2";
            n.datum = n.dValute = QDate(2026, 3, 1);
        });
        // Order 1 (amount 7) sits beside the corrected order 2 (amount 100) to show that only the
        // selected row is written.
        nalog.iznos = 7.0;
        testdb::dodajNalog(b, nalog);  // 1, stays as it is
        nalog.iznos = 100.0;
        Nalog ispravljeni = nalog;
        // Order 2 has no value date, so the dialog must load it as empty.
        ispravljeni.dValute = QDate();
        if (nullOdobrenje) {
            ispravljeni.mod1.reset();
            ispravljeni.mod2.reset();
            ispravljeni.poz2 = QByteArray();
            ispravljeni.rnPr = QByteArray();
        }
        testdb::dodajNalog(b, ispravljeni);  // 2, corrected
        const QString prvi = kolone(b, 1, "sif_pl,iznos,platilac");

        auto w = prozor(dir);
        ui(*w).nalozi.NalogVrste->setCurrentIndex(vrsta);
        // The list is switched to the row's kind and refilled, so that both orders are listed.
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(idovi(*w), (QList<int>{1, 2}));
        selektuj(*w, {1});
        // The row's number is read before the correction to show that the rewritten row keeps it.
        const QString broj = ui(*w).ModelNaloga->tekst(1, KolonaBr);

        QStringList ucitano;
        OdgovorDijaloga odgovor([&](TAddNalogPrenos &d) {
            ucitano = QStringList{d.pl1->text(),
                                  d.pl2->text(),
                                  d.pl3->text(),
                                  d.sv1->text(),
                                  d.sifra->text(),
                                  QString::number(d.iznos->value()),
                                  d.datum->value().toString(Qt::ISODate),
                                  d.d_valuta->isEmpty() ? "empty" : "set",
                                  d.valuta->text()};
            // Only the amount is changed. Every other field goes back exactly as it was loaded.
            d.iznos->setValue(250.75);
        });
        ui(*w).nalozi.BitBtn12->click();

        QCOMPARE(odgovor.prikazan, 1);
        QVERIFY2(!odgovor.odbijen, qPrintable(prompts.messages().join(";")));
        QCOMPARE(
            ucitano,
            (QStringList{"Platilac", "Adresa", "Mesto", "Svrha", sifraUPolju, "100", "2026-03-01", "empty", "RSD"}));
        QCOMPARE(kolone(b, 2, "sif_pl,mod_1,mod_2,poz_2,rn_pr"), sacuvano);
        // Untouched fields are written back as they were loaded.
        QCOMPARE(kolone(b, 2, "id_vrste,iznos,datum,d_valute,hitno,id_statusa,platilac"),
                 QString("%1|250.75|2461100.5|NULL|0|1|'Platilac\r\nAdresa\r\nMesto\r\n'").arg(vrsta + 1));
        QCOMPARE(kolone(b, 1, "sif_pl,iznos,platilac"), prvi);

        // The row is rewritten in place: same number, new amount in the cell and the record.
        QCOMPARE(idovi(*w), (QList<int>{1, 2}));
        QCOMPARE(celije(*w, 1),
                 (QStringList{broj, "Platilac - Adresa, Mesto", "Primalac - Ulica 1, 11000 Beograd", sifraUPolju,
                              "250,75", "01.03.2026.", "RSD"}));
        QCOMPARE(ui(*w).ModelNaloga->nalog(1).Iznos, 250.75);
        // The neighbouring row keeps its amount of 7 in the model.
        QCOMPARE(ui(*w).ModelNaloga->nalog(0).Iznos, 7.0);
    }

    void korekcijaBezSelekcije()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        // Without a selection the correction must not open the dialog, so this answerer only
        // counts showings.
        OdgovorDijaloga odgovor(nullptr, false);
        ui(*w).nalozi.BitBtn12->click();
        // The 20 ms wait lets the 5 ms timer run several times, so a dialog opened late would
        // still be counted.
        QTest::qWait(20);
        QCOMPARE(odgovor.prikazan, 0);
    }

    // Cancelling either dialog leaves the table, the list and the shared query as they were.
    void odustajanje_data()
    {
        QTest::addColumn<bool>("korekcija");
        QTest::newRow("new order") << false;
        QTest::newRow("correction") << true;
    }
    void odustajanje()
    {
        QFETCH(bool, korekcija);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        selektuj(*w, {0});
        const QString pre = sviNalozi(dir.database());
        const QStringList listaPre = sveCelije(*w);
        const QStringList upitPre = ui(*w).sesija.Upit.SQL;

        // The filler makes changes, then Close is pressed, so none of them may reach the table or
        // the list.
        OdgovorDijaloga odgovor(
            [](TAddNalogPrenos &d) {
                d.sv1->setText("Izmenjeno");
                d.iznos->setValue(999);
            },
            false);
        (korekcija ? ui(*w).nalozi.BitBtn12 : ui(*w).nalozi.BitBtn10)->click();

        QCOMPARE(odgovor.prikazan, 1);
        QCOMPARE(sviNalozi(dir.database()), pre);
        QCOMPARE(sveCelije(*w), listaPre);
        QCOMPARE(ui(*w).ModelNaloga->nalog(0).Iznos, 100.0);
        // Only the new-order path is expected to leave the shared query's SQL text exactly as it
        // was.
        if (!korekcija)
            QCOMPARE(ui(*w).sesija.Upit.SQL, upitPre);
        QVERIFY(!ui(*w).sesija.Upit.active());
    }

    // Insert, Enter and a double click in the list reach the commands, also where the
    // buttons are disabled.
    void tasteriListe_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("akcija");
        QTest::addColumn<QString>("pl1");  // the dialog's payer line when it opened
        // Insert opens an empty new-order dialog, even on the realized list.
        QTest::newRow("Insert, preparation") << 0 << "Insert"
                                             << "";
        QTest::newRow("Insert, realized orders") << 2 << "Insert"
                                                 << "";
        // Enter and a double click open the correction of the current row, with its payer loaded.
        QTest::newRow("Enter, preparation") << 0 << "Enter"
                                            << "Platilac";
        QTest::newRow("Enter, at the bank") << 1 << "Enter"
                                            << "Platilac";
        QTest::newRow("double click") << 0 << "double click"
                                      << "Platilac";
    }
    void tasteriListe()
    {
        QFETCH(int, status);
        QFETCH(QString, akcija);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([&](Nalog &n) { n.idStatusa = status + 1; }));
        auto w = prozor(dir, true, "id_statusa=" + QByteArray::number(status) + "\n");
        QCOMPARE(ui(*w).nalozi.NalogStatus->currentIndex(), status);
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 1);
        selektuj(*w, {0});
        // Enter acts on the current index, so row 0 is made current as well as selected.
        ui(*w).nalozi.ListaNalogPrenos->setCurrentIndex(ui(*w).ModelNaloga->index(0, 0));

        QString pl1;
        OdgovorDijaloga odgovor([&](TAddNalogPrenos &d) { pl1 = d.pl1->text(); }, false);
        if (akcija == "Insert")
            QTest::keyClick(ui(*w).nalozi.ListaNalogPrenos, Qt::Key_Insert);
        else if (akcija == "Enter")
            QTest::keyClick(ui(*w).nalozi.ListaNalogPrenos, Qt::Key_Return);
        else
            QTest::mouseDClick(ui(*w).nalozi.ListaNalogPrenos->viewport(), Qt::LeftButton, {},
                               ui(*w).nalozi.ListaNalogPrenos->visualRect(ui(*w).ModelNaloga->index(0, 1)).center());
        QCOMPARE(odgovor.prikazan, 1);
        QTEST(pl1, "pl1");
    }

    // A save that fails (the database held by another program beyond the busy wait, or a
    // statement refused) says so and keeps the dialog open with what was typed; nothing of
    // it stays pending. Then OK saves once the cause is gone, or Close leaves all as it was.
    void neuspeloCuvanje_data()
    {
        QTest::addColumn<bool>("korekcija");
        // When true, another connection holds the write lock; otherwise triggers refuse every
        // insert and update.
        QTest::addColumn<bool>("zauzeta");  // held by another program, else refused by a trigger
        QTest::addColumn<bool>("ponovo");  // OK again once the cause is gone, else Close
        QTest::addColumn<QString>("poruka");
        const QString zauzeta = "Nalog nije sačuvan: baza je zauzeta drugim programom (database is locked).";
        const QString odbijen = "Nalog nije sačuvan (upis odbijen).";
        QTest::newRow("new order, database busy, OK again") << false << true << true << zauzeta;
        QTest::newRow("correction, database busy, OK again") << true << true << true << zauzeta;
        QTest::newRow("new order refused, Close") << false << false << false << odbijen;
        QTest::newRow("correction refused, Close") << true << false << false << odbijen;
    }
    void neuspeloCuvanje()
    {
        QFETCH(bool, korekcija);
        QFETCH(bool, zauzeta);
        QFETCH(bool, ponovo);
        QFETCH(QString, poruka);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        testdb::dodajNalog(b, testdb::primerNaloga());
        testdb::dodajNalog(b, testdb::primerNaloga());
        if (!zauzeta)
            for (const char *dogadjaj : {"insert", "update"})
                testdb::exec(b,
                             QString("create trigger odbij_%1 before %1 on nalozi "
                                     "begin select raise(abort, 'upis odbijen'); end")
                                 .arg(dogadjaj));
        auto w = prozor(dir);
        // The busy wait is cut to 300 ms, so a locked save fails quickly instead of hanging the
        // test.
        ui(*w).sesija.Konekcija.setBusyTimeout(300);
        selektuj(*w, {1});
        const QString pre = sviNalozi(b);
        const QStringList listaPre = sveCelije(*w);
        std::unique_ptr<WriteLockHolder> drugiProgram;
        if (zauzeta)
            drugiProgram = std::make_unique<WriteLockHolder>(b);

        int prikazan = 0;
        bool otvorenPosleGreske = false;
        QStringList posleGreske;
        QTimer tajmer;
        connect(&tajmer, &QTimer::timeout, [&] {
            auto *d = qobject_cast<TAddNalogPrenos *>(QApplication::activeModalWidget());
            // prikazan++ lets the handler answer only the first showing. Later ticks return early
            // even while the dialog stays open.
            if (!d || !d->isVisible() || prikazan++)
                return;
            d->sv1->setText("Nova svrha");
            d->rn_1->setText("160-1-01");
            d->rn_2->setText("170-2-02");
            d->iznos->setValue(250.75);
            d->BitBtn1->click();
            // Right after the failed OK, the dialog must still be open and must still hold what
            // was typed.
            otvorenPosleGreske = d->isVisible();
            posleGreske = QStringList{d->sv1->text(), d->rn_1->text(), QString::number(d->iznos->value())};
            if (ponovo) {
                // Dropping the holder releases the lock before the second OK.
                drugiProgram.reset();
                d->BitBtn1->click();
            } else {
                d->BitBtn2->click();
            }
            // Closes a dialog that stays open, for example after a Close that did not close it.
            if (d->isVisible())
                d->reject();
        });
        tajmer.start(5);
        (korekcija ? ui(*w).nalozi.BitBtn12 : ui(*w).nalozi.BitBtn10)->click();

        QCOMPARE(prikazan, 1);
        QVERIFY(otvorenPosleGreske);
        QCOMPARE(posleGreske, (QStringList{"Nova svrha", "160-1-01", "250.75"}));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().caption, QString::fromUtf8("Greška"));
        QCOMPARE(prompts.asked.first().icon, Prompts::Icon::Warning);
        QCOMPARE(prompts.asked.first().text, poruka);
        // No transaction of the failed save is left open.
        QVERIFY(!ui(*w).sesija.Transakcije.active());
        if (ponovo) {
            // A correction rewrites id 2, while a new order gets id 3 after the two existing ones.
            const int id = korekcija ? 2 : 3;
            QCOMPARE(idovi(*w), korekcija ? (QList<int>{1, 2}) : (QList<int>{1, 2, 3}));
            QCOMPARE(kolone(b, id, "opis,iznos"), QString("'Nova svrha\r\n\r\n\r\n'|250.75"));
            QCOMPARE(ui(*w).ModelNaloga->nalog(idovi(*w).indexOf(id)).Iznos, 250.75);
        } else {
            QCOMPARE(sviNalozi(b), pre);
            QCOMPARE(sveCelije(*w), listaPre);
        }
    }
};

QTEST_MAIN(TestUnosNaloga)
#include "tst_PocetnaUnos.moc"
