// The order list of the main window: filter, fill, cells, sorting, summary, keys, menus
// and availability, driven in a real main window on a database of the test's own.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "ScriptedPrompts.h"
#include "platform/ErrorDispatch.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace nalozi_test;

namespace {

// Counts how often a widget is shown.
class BrojacPrikaza : public QObject
{
public:
    // Number of Show events seen since the filter was installed. It starts at zero for each
    // instance, so shows that happened before installation are not counted.
    int prikazan = 0;
    // Runs for every event sent to the watched object but counts only QEvent::Show.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            ++prikazan;
        // Returning false lets the event go on to the widget, so the please-wait window still
        // appears and hides as usual while being counted.
        return false;
    }
};

// The program's please-wait window for one test, counted.
struct BrojanoCekanje
{
    // Installs the counter on the window's please-wait widget. Because it is installed after the
    // window has done any fill of its own, only later fills count. The member brojac is
    // constructed before this body runs, so its address is valid here.
    explicit BrojanoCekanje(TPocetna &w) { ui(w).ucitavanje->installEventFilter(&brojac); }
    // How often the please-wait window has been shown since this object was made. Each fill that
    // opens it adds one.
    int prikazan() const { return brojac.prikazan; }
    BrojacPrikaza brojac;
};

// Sets a list position as the user picks it.
void izaberi(QComboBox *c, int pozicija)
{
    // setCurrentIndex alone does not emit activated. That signal marks a user's choice.
    c->setCurrentIndex(pozicija);
    // Emitting activated by hand reaches the slots that react only to a user's pick, as a real
    // selection in the list would.
    emit c->activated(pozicija);
}

// The entry and correction commands open their modal dialog; the tests here only see
// that the keys reach the buttons' commands.
void odvojiKomandeUnosa(TPocetna &w)
{
    // Cuts every connection from the button's clicked signal to slots of the window, so no modal
    // dialog opens. A QSignalSpy connected afterwards still records the clicks.
    QObject::disconnect(ui(w).nalozi.BitBtn10, &QPushButton::clicked, &w, nullptr);
    QObject::disconnect(ui(w).nalozi.BitBtn12, &QPushButton::clicked, &w, nullptr);
}

// Clicks the header 5 pixels inside the left edge of section k. The position comes from
// sectionViewportPosition, so it holds even when the header is scrolled. A click on a section
// changes the list's sort.
void klikniKolonu(TPocetna &w, int k)
{
    QHeaderView *h = ui(w).nalozi.ListaNalogPrenos->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(k) + 5, 5));
}

// Centre of the row's cell in column 1, in the viewport's coordinates, which is where mouse clicks
// on a row must land.
QPoint centarReda(TPocetna &w, int red)
{
    return ui(w).nalozi.ListaNalogPrenos->visualRect(ui(w).ModelNaloga->index(red, 1)).center();
}

// The orders panel's status line, which carries the selection count and the sums.
QString status(const TPocetna &w) { return ui(w).StatusNaloziPanel->text(); }

// Builds the expected status line. sel and sve are the selected and listed counts, and the amounts
// come already formatted. For example, (1, 3, "2.000,00", "3.000,50", "DIN") gives "[1/3]" and "[
// 2.000,00 / 3.000,50 DIN ]".
QString statusTekst(int sel, int sve, const QString &iznosSel, const QString &iznosSvih, const QString &valuta)
{
    return QStringLiteral("Broj selektovanih naloga = [%1/%2]       vrednost = [ %3 / %4 %5 ]")
        .arg(sel)
        .arg(sve)
        .arg(iznosSel, iznosSvih, valuta);
}

}  // namespace

// Each slot builds its own program folder and database, adds orders with testdb, and opens a
// window on them. ScriptedPrompts catches every question and error box, so nothing waits for a
// user.
class TestNaloziLista : public QObject
{
    Q_OBJECT
private slots:

    // vrsta and status are combo positions, limit is the Limit box's value, and bezDatuma ticks
    // "without date". odPrazan and doPrazan empty the Od and Do pickers, and trazi is the search
    // text. ocekivano lists the ids in the list's order.
    void filter_data()
    {
        QTest::addColumn<int>("vrsta");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("bezDatuma");
        QTest::addColumn<bool>("odPrazan");
        QTest::addColumn<bool>("doPrazan");
        QTest::addColumn<QString>("trazi");
        QTest::addColumn<QList<int>>("ocekivano");
        // The orders that pass the default filter. Order 3 has no date, 4 another kind, 5 another
        // status, 6 is deleted, 7 falls before Od, 11 falls after Do, and 8, with neither side
        // filled, is never listed.
        const QList<int> svi{1, 2, 9, 10, 12};
        QTest::newRow("limit -1: all, in the database's order") << 0 << 0 << -1 << false << false << false << "" << svi;
        QTest::newRow("negative limit like -1") << 0 << 0 << -5 << false << false << false << "" << svi;
        // Limit 0 lists nothing, while any negative limit lists everything, as -1 does.
        QTest::newRow("limit 0: none") << 0 << 0 << 0 << false << false << false << "" << QList<int>{};
        QTest::newRow("limit 2: the first two") << 0 << 0 << 2 << false << false << false << "" << QList<int>{1, 2};
        // With the box ticked only the undated order 3 remains, and whether the pickers are empty
        // no longer matters.
        QTest::newRow("without date") << 0 << 0 << -1 << true << false << false << "" << QList<int>{3};
        QTest::newRow("without date: empty pickers play no part")
            << 0 << 0 << -1 << true << true << true << "" << QList<int>{3};
        QTest::newRow("empty Od lists nothing") << 0 << 0 << -1 << false << true << false << "" << QList<int>{};
        // With Do empty the range has no upper end, so order 11 of 05.01.2027. appears as well.
        QTest::newRow("empty Do is open upwards")
            << 0 << 0 << -1 << false << false << true << "" << QList<int>{1, 2, 9, 10, 11, 12};
        QTest::newRow("second kind") << 1 << 0 << -1 << false << false << false << "" << QList<int>{4};
        QTest::newRow("second status") << 0 << 1 << -1 << false << false << false << "" << QList<int>{5};
        // The apostrophe, alone or inside a name, is matched as a plain character, and ASCII
        // letters match in either case.
        QTest::newRow("apostrophe") << 0 << 0 << -1 << false << false << false << "O'Brien" << QList<int>{2};
        QTest::newRow("apostrophe alone") << 0 << 0 << -1 << false << false << false << "'" << QList<int>{2};
        QTest::newRow("apostrophe, other ASCII case")
            << 0 << 0 << -1 << false << false << false << "o'BRIEN" << QList<int>{2};
        // Quote, bracket and comment marks are searched as text and raise no error, so no row
        // matches and no prompt appears.
        QTest::newRow("quote and comment marks are text")
            << 0 << 0 << -1 << false << false << false << "') or 1=1 --" << QList<int>{};
        // The percent sign matches any run of characters, even inside the text: "Popust%doo" finds
        // "Popust 50% doo".
        QTest::newRow("percent matches any run") << 0 << 0 << -1 << false << false << false << "%" << svi;
        QTest::newRow("percent inside the text")
            << 0 << 0 << -1 << false << false << false << "Popust%doo" << QList<int>{9};
        // The underscore matches exactly one character: "P_trovi" finds "Petrovi" inside
        // "Petrović", so the search matches anywhere in the text.
        QTest::newRow("underscore matches one character")
            << 0 << 0 << -1 << false << false << false << "P_trovi" << QList<int>{1};
        // The address and place lines of either party are searched too, but each line separately.
        QTest::newRow("payer's address line")
            << 0 << 0 << -1 << false << false << false << "Kneza Miloša" << QList<int>{1};
        QTest::newRow("payee's place line") << 0 << 0 << -1 << false << false << false << "Novi Sad" << QList<int>{1};
        // The " - " the cell shows between name and address is not in the searched text, so a
        // phrase across it finds nothing.
        QTest::newRow("not across the cell's separator")
            << 0 << 0 << -1 << false << false << false << "Petrović - Kneza" << QList<int>{};
        QTest::newRow("ASCII letters in either case")
            << 0 << 0 << -1 << false << false << false << "PETAR" << QList<int>{1};
        // Only ASCII letters ignore case: the lower-case "ž" does not find "Žitopromet", while
        // "Čačak" in the same case finds order 10.
        QTest::newRow("Serbian letters only in the same case")
            << 0 << 0 << -1 << false << false << false << "žitopromet" << QList<int>{};
        QTest::newRow("Serbian letters, same case")
            << 0 << 0 << -1 << false << false << false << "Čačak" << QList<int>{10};
    }
    // One scenario from filter_data on twelve orders whose ids follow the order of insertion.
    // Every filter control is set first, then a single refresh does the fill.
    void filter()
    {
        QFETCH(int, vrsta);
        QFETCH(int, status);
        QFETCH(int, limit);
        QFETCH(bool, bezDatuma);
        QFETCH(bool, odPrazan);
        QFETCH(bool, doPrazan);
        QFETCH(QString, trazi);
        QFETCH(QList<int>, ocekivano);

        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) {
                               n.platilac = strana("Petar Petrović", "Kneza Miloša 5", "11000 Beograd");
                               n.primalac = strana("Žitopromet d.o.o.", "Cara Dušana 1", "21000 Novi Sad");
                           }));  // 1
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) {
                               n.platilac = strana("O'Brien doo");
                               // Order 2 lies on the Do picker's day, which holds 10:30, so a day
                               // counts as inside the range whenever it is the Do day.
                               n.datum = n.dValute = QDate(2026, 12, 14);  // the day of "Do:", which holds 10:30
                           }));  // 2
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.datum = n.dValute = QDate(); }));  // 3
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.idVrste = 2; }));  // 4
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.idStatusa = 2; }));  // 5
        // A deleted order is never expected in any row of filter_data.
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.obrisan = true; }));  // 6
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.datum = n.dValute = QDate(2025, 12, 31); }));  // 7
        // Both parties empty: order 8 appears in no expected list.
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.platilac = n.primalac = QByteArray(); }));  // 8
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.platilac = strana("Popust 50% doo"); }));  // 9
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) {
                               n.platilac = QByteArray();
                               n.primalac = strana("Čačak promet", "Gradsko šetalište 2", "32000 Čačak");
                           }));  // 10
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.datum = n.dValute = QDate(2027, 1, 5); }));  // 11
        testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.datum = n.dValute = QDate(2026, 1, 1); }));  // 12

        // Opened with AutoFil off, so the settings below do not refill one by one. Only the click
        // at the end fills the list.
        auto w = prozor(dir, false);
        izaberi(ui(*w).nalozi.NalogVrste, vrsta);
        izaberi(ui(*w).nalozi.NalogStatus, status);
        ui(*w).opcije.Limit->setValue(limit);
        // Pressing N in a date picker empties it, and the picker then reads "NULL", as the check
        // below shows for Od.
        if (odPrazan)
            QTest::keyClick(ui(*w).nalozi.DatumOd, Qt::Key_N);
        if (doPrazan)
            QTest::keyClick(ui(*w).nalozi.DatumDo, Qt::Key_N);
        QCOMPARE(ui(*w).nalozi.DatumOd->text(), odPrazan ? QString("NULL") : QString("01.01.2026."));
        ui(*w).nalozi.BezDatuma->setChecked(bezDatuma);
        ui(*w).nalozi.FindNalog->setText(trazi);
        // SpeedButton4 is the refresh button, and its click does the fill that is checked.
        ui(*w).nalozi.SpeedButton4->click();

        QCOMPARE(idovi(*w), ocekivano);
        // No scenario, including the one with quote marks, may raise a question or an error box.
        QVERIFY(prompts.asked.isEmpty());
    }

    // Thirty orders of 100,00 each, opened with AutoFil on and no extra options, list all thirty.
    void limit25()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (int i = 0; i < 30; ++i)
            testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir, true, "");
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 30);
        // After limit 25 and a refresh only the first 25 ids remain, and the total is summed over
        // just those rows: 25 × 100,00 = 2.500,00.
        ui(*w).opcije.Limit->setValue(25);
        ui(*w).nalozi.SpeedButton4->click();
        QList<int> prvih25;
        for (int id = 1; id <= 25; ++id)
            prvih25.append(id);
        QCOMPARE(idovi(*w), prvih25);
        QCOMPARE(status(*w), statusTekst(0, 25, "0,00", "2.500,00", "RSD"));
    }

    // Cell texts for incomplete orders and the model's header data.
    void rowCells()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) {
                               n.idVrste = 1;
                               n.platilac = strana("Petar Petrović", "Kneza Miloša 5", "11000 Beograd");
                               n.primalac = "Samo naziv\r\n";
                               n.iznos = 1234567.8;
                           }));
        // Order 2 is stored without an amount, payment code, currency or dates. Its payer is three
        // empty lines.
        dodajBezIznosa(dir.database(), testdb::primerNaloga([](Nalog &n) {
                           n.sifPl = std::nullopt;
                           n.valuta = QByteArray();
                           n.datum = n.dValute = QDate();
                           // Three empty lines render as " - , ": name, address and place joined
                           // by " - " and ", ".
                           n.platilac = "\r\n\r\n\r\n";
                       }));
        // A payment code of 0 shows as an empty cell, just like a missing one.
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) {
                               n.sifPl = 0;
                               n.valuta = "EUR";
                               n.datum = n.dValute = QDate();
                           }));
        // The extra option starts the window with "without date" ticked, so only orders 2 and 3
        // are listed.
        auto w = prozor(dir, true, "BezDatuma=1\n");
        QVERIFY(ui(*w).nalozi.BezDatuma->isChecked());
        QCOMPARE(idovi(*w), (QList<int>{2, 3}));
        // Br. numbers the rows by position, not by id. The missing amount shows as "0,00", and
        // missing code, date and currency show as empty cells.
        QCOMPARE(tekstoviReda(*w, 0),
                 (std::array<QString, 7>{"1.", " - , ", "Primalac - Ulica 1, 11000 Beograd", "", "0,00", "", ""}));
        QCOMPARE(tekstoviReda(*w, 1),
                 (std::array<QString, 7>{"2.", "Platilac - Ulica 1, 11000 Beograd", "Primalac - Ulica 1, 11000 Beograd",
                                         "", "100,00", "", "EUR"}));

        // Unticking refills at once and lists the dated order 1. Its payee of a single line shows
        // empty address and place parts.
        ui(*w).nalozi.BezDatuma->click();
        QCOMPARE(idovi(*w), (QList<int>{1}));
        QCOMPARE(tekstoviReda(*w, 0),
                 (std::array<QString, 7>{"1.", "Petar Petrović - Kneza Miloša 5, 11000 Beograd", "Samo naziv - , ",
                                         "221", "1.234.567,80", "01.03.2026.", "RSD"}));
        // The model keeps the full record behind a row, so the amount compares equal to the stored
        // double, not to the rounded text.
        const TNalozi n = ui(*w).ModelNaloga->nalog(0);
        QCOMPARE(n.Id, 1);
        QCOMPARE(n.IdVrste, 1);
        QCOMPARE(n.Iznos, 1234567.8);

        // Header captions and alignments as the list shows them.
        QStringList naslovi;
        for (int k = 0; k < BrojKolonaNaloga; ++k)
            naslovi << ui(*w).ModelNaloga->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(naslovi, (QStringList{"Br.", "PLATILAC", "PRIMALAC", "ŠIF.PL.", "IZNOS", "DATUM", "VAL"}));
        // Only the horizontal part of the alignment is compared: amounts are right-aligned.
        QCOMPARE(ui(*w).ModelNaloga->index(0, KolonaIznos).data(Qt::TextAlignmentRole).value<Qt::Alignment>()
                     & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        // The payer column starts 225 pixels wide.
        QCOMPARE(ui(*w).nalozi.ListaNalogPrenos->header()->sectionSize(KolonaPlatilac), 225);
    }

    // A fill that fails before any row is read leaves the earlier rows in place and reports the
    // error once.
    void failedFillKeepsTheRows()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        BrojanoCekanje cekanje(*w);
        QCOMPARE(idovi(*w), QList<int>{1});
        // Ends the window's open read so that the rename of the table below is not blocked.
        ui(*w).sesija.Transakcije.commitRetaining();  // the window's open read would lock out the change
        // After the rename the window's next query names a table that no longer exists.
        testdb::exec(dir.database(), "alter table nalozi rename to nalozi_stari");

        // errors::guarded turns the error thrown by the click into one error prompt, which
        // ScriptedPrompts records.
        errors::guarded([&] { ui(*w).nalozi.SpeedButton4->click(); });

        QCOMPARE(prompts.errors().size(), 1);
        QVERIFY2(prompts.errors().first().contains("no such table: nalozi"), qPrintable(prompts.errors().first()));
        QCOMPARE(idovi(*w), QList<int>{1});
        // The please-wait window was shown once for this fill and is closed again even though the
        // fill failed. The query is left inactive.
        QCOMPARE(cekanje.prikazan(), 1);
        QVERIFY(!ui(*w).ucitavanje->isVisible());  // closed on the error too
        QVERIFY(!ui(*w).sesija.Upit.active());
    }

    // Rows go from the statement straight into the list: a row that cannot be read ends
    // the fill with the error and an empty list, not a part of the rows.
    void fillFailingPartWayLeavesNoRows()
    {
        // Opened with AutoFil off, so the first list comes from the page's own fill.
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (int i = 0; i < 3; ++i)
            testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir, false);
        BrojanoCekanje cekanje(*w);
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3}));
        // A text code in an integer column makes the read of row 2 fail after row 1 was already
        // read.
        testdb::exec(dir.database(), "update nalozi set sif_pl='x2' where id=2");

        errors::guarded([&] { ui(*w).nalozi.SpeedButton4->click(); });

        QCOMPARE(prompts.errors().size(), 1);
        QVERIFY2(prompts.errors().first().contains("\"x2\" nije ispravna celobrojna vrednost"),
                 qPrintable(prompts.errors().first()));
        // The list ends empty, in contrast to failedFillKeepsTheRows, where the rows stayed
        // because nothing had been read yet.
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 0);
        QVERIFY(!ui(*w).ucitavanje->isVisible());
        // The next fill works with the list as before.
        ui(*w).sesija.Transakcije.commitRetaining();
        testdb::exec(dir.database(), "update nalozi set sif_pl=253 where id=2");
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(idovi(*w), (QList<int>{1, 2, 3}));
        QCOMPARE(ui(*w).ModelNaloga->tekst(1, KolonaSifra), QString("253"));
    }

    // Ticking the box disables both date pickers and refills at once. Unticking enables them and
    // refills again.
    void bezDatumaToggles()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.datum = n.dValute = QDate(); }));
        auto w = prozor(dir);
        QVERIFY(ui(*w).nalozi.DatumOd->isEnabled());
        QCOMPARE(idovi(*w), QList<int>{1});

        ui(*w).nalozi.BezDatuma->click();
        QVERIFY(!ui(*w).nalozi.DatumOd->isEnabled());
        QVERIFY(!ui(*w).nalozi.DatumDo->isEnabled());
        QCOMPARE(idovi(*w), QList<int>{2});
        // The status line after the box's refill carries the sums over the one undated order.
        QCOMPARE(status(*w), statusTekst(0, 1, "0,00", "100,00", "RSD"));

        ui(*w).nalozi.BezDatuma->click();
        QVERIFY(ui(*w).nalozi.DatumOd->isEnabled() && ui(*w).nalozi.DatumDo->isEnabled());
        QCOMPARE(idovi(*w), QList<int>{1});
    }

    // Order 1 has payer "Prvi", 2 has "Drugi", and 3 is of the second kind. Each block opens its
    // own window on the same database.
    void autoFil()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.platilac = strana("Prvi"); }));
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.platilac = strana("Drugi"); }));
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.idVrste = 2; }));
        {
            // Ticked: every change of the filter refills and sums.
            auto w = prozor(dir, true);
            QCOMPARE(idovi(*w), (QList<int>{1, 2}));
            // Each typed key refills, so after "Drug" only order 2 remains.
            QTest::keyClicks(ui(*w).nalozi.FindNalog, "Drug");
            QCOMPARE(idovi(*w), QList<int>{2});
            QCOMPARE(status(*w), statusTekst(0, 1, "0,00", "100,00", "RSD"));
            QTest::keyClick(ui(*w).nalozi.DatumOd, Qt::Key_N);  // the user empties "Od dana:"
            QCOMPARE(idovi(*w), QList<int>{});
            // A date set from code does not refill, yet the next refill uses it. After the kind
            // changes and the search is cleared, order 3 appears, so Od took effect.
            ui(*w).nalozi.DatumOd->setDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));  // from code: no refill
            QCOMPARE(idovi(*w), QList<int>{});
            // The kind change refills, but the search "Drug" still excludes order 3, so the list
            // stays empty.
            izaberi(ui(*w).nalozi.NalogVrste, 1);
            QCOMPARE(idovi(*w), QList<int>{});
            ui(*w).nalozi.FindNalog->clear();
            QCOMPARE(idovi(*w), QList<int>{3});
        }
        {
            // Not ticked: menus and popup follow at once, the rows wait for the refresh button.
            auto w = prozor(dir, false);
            QCOMPARE(idovi(*w), (QList<int>{1, 2}));  // the page's own fill at start
            // MenuItem43 is enabled while the first kind is chosen and disabled at once when
            // another kind is picked.
            QVERIFY(ui(*w).meniji.MenuItem43->isEnabled());
            izaberi(ui(*w).nalozi.NalogVrste, 1);
            QVERIFY(!ui(*w).meniji.MenuItem43->isEnabled());
            QCOMPARE(idovi(*w), (QList<int>{1, 2}));
            // Status position 2 switches the list's popup to PopupMenu3 at once, while the rows
            // still wait for a refresh.
            izaberi(ui(*w).nalozi.NalogStatus, 2);
            QCOMPARE(ui(*w).PopupMenuNaloga, ui(*w).meniji.PopupMenu3);
            QCOMPARE(idovi(*w), (QList<int>{1, 2}));
            izaberi(ui(*w).nalozi.NalogStatus, 0);
            // The refresh fills with the second kind and the first status, and it also writes the
            // sums, even without AutoFil.
            ui(*w).nalozi.SpeedButton4->click();
            QCOMPARE(idovi(*w), QList<int>{3});
            QCOMPARE(status(*w), statusTekst(0, 1, "0,00", "100,00", "RSD"));
        }
    }

    // The saved options start the window on the orders page with AutoFil on, and the [Opcije]
    // currency EUR is the one the status line uses.
    void startOnOrdersPage()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.iznos = 1500.25; }));
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.iznos = 250.0; }));
        dir.writeFile("Opcije.ini", "[Program]\nActivePage=2\nAutoFil=1\nBezDatuma=0\n[Opcije]\nvaluta=EUR\n");
        TPocetna w(env(dir));
        // The counter is installed before show, so the fill done at start is counted.
        BrojanoCekanje cekanje(w);
        w.show();
        QCOMPARE(ui(w).main.Stranice->currentIndex(), int(StrNalozi));
        QCOMPARE(cekanje.prikazan(), 1);  // one fill, summed
        QVERIFY(!ui(w).ucitavanje->isVisible());
        QCOMPARE(idovi(w), (QList<int>{1, 2}));
        // The start fill also sums: 1.500,25 + 250,00 = 1.750,25.
        QCOMPARE(status(w), statusTekst(0, 2, "0,00", "1.750,25", "EUR"));
        QCOMPARE(ui(w).PopupMenuNaloga, ui(w).meniji.PopupMenu1);
    }

    // At start the order list is filled once, with "Prikaz naloga bez datuma" already in
    // its saved state, and shows only rows that agree with the box.
    void startFillsOnceWithTheSavedBox_data()
    {
        // stranica is the ActivePage value, where 2 opens the orders page and 3 the options page.
        // punjenja is how many times the please-wait window opens, and redovi are the listed ids.
        QTest::addColumn<int>("stranica");
        QTest::addColumn<bool>("autoFil");
        QTest::addColumn<bool>("bezDatuma");
        QTest::addColumn<int>("punjenja");
        QTest::addColumn<QList<int>>("redovi");
        QTest::addColumn<bool>("zbir");  // the status bar shows the sums
        // Order 1 carries a date in the range, order 2 none.
        QTest::newRow("orders, AutoFil, box ticked") << 2 << true << true << 1 << QList<int>{2} << true;
        QTest::newRow("orders, AutoFil, box unticked") << 2 << true << false << 1 << QList<int>{1} << true;
        QTest::newRow("orders, no AutoFil, box ticked") << 2 << false << true << 1 << QList<int>{2} << false;
        QTest::newRow("orders, no AutoFil, box unticked") << 2 << false << false << 1 << QList<int>{1} << false;
        QTest::newRow("options, AutoFil, box ticked") << 3 << true << true << 1 << QList<int>{2} << true;
        // On the options page without AutoFil nothing is filled at start, so the list and the
        // status line stay empty.
        QTest::newRow("options, no AutoFil, box ticked") << 3 << false << true << 0 << QList<int>{} << false;
    }
    // The box is set from the saved file before the single start fill, so the first and only fill
    // already lists just the orders that agree with it.
    void startFillsOnceWithTheSavedBox()
    {
        QFETCH(int, stranica);
        QFETCH(bool, autoFil);
        QFETCH(bool, bezDatuma);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.datum = n.dValute = QDate(); }));
        dir.writeFile("Opcije.ini",
                      QStringLiteral("[Program]\nActivePage=%1\nAutoFil=%2\nBezDatuma=%3\n")
                          .arg(stranica)
                          .arg(int(autoFil))
                          .arg(int(bezDatuma))
                          .toUtf8());
        TPocetna w(env(dir));
        BrojanoCekanje cekanje(w);
        w.show();
        // The pickers are enabled exactly when the box is unticked, as the box's own click does.
        QCOMPARE(ui(w).nalozi.BezDatuma->isChecked(), bezDatuma);
        QCOMPARE(ui(w).nalozi.DatumOd->isEnabled(), !bezDatuma);
        QCOMPARE(ui(w).nalozi.DatumDo->isEnabled(), !bezDatuma);
        QTEST(cekanje.prikazan(), "punjenja");
        QTEST(idovi(w), "redovi");
        QFETCH(bool, zbir);
        // The start fill writes the sums only with AutoFil. Otherwise the status line stays empty.
        QCOMPARE(status(w), zbir ? statusTekst(0, 1, "0,00", "100,00", "RSD") : QString());
        QCOMPARE(ui(w).PopupMenuNaloga, ui(w).meniji.PopupMenu1);
        QVERIFY(ui(w).nalozi.BitBtn10->isEnabled());
        QVERIFY(prompts.asked.isEmpty());
    }

    void sort_data()
    {
        // klikovi are the header sections clicked in turn. ocekivano is the resulting order of
        // ids.
        QTest::addColumn<QList<int>>("klikovi");
        QTest::addColumn<QList<int>>("ocekivano");
        // Br. is the column the list starts sorted by, so its first click reverses to descending.
        // Cells compare as text, so "9." > "2." > "12." > "1.".
        QTest::newRow("first click on Br. (the start column): descending")
            << QList<int>{KolonaBr} << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 12, 11, 10, 1};
        QTest::newRow("Br. again: ascending, 10. before 2.")
            << QList<int>{KolonaBr, KolonaBr} << QList<int>{1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9};
        // ASCII letters compare without case, and Ć, Č and Š come after Z in that order. "beta"
        // (1) and "Beta" (7) compare equal, so 1 stays before 7 in both directions.
        const QList<int> platilacRastuce{2, 5, 12, 1, 7, 9, 11, 8, 4, 6, 10, 3};
        const QList<int> platilacOpadajuce{3, 10, 6, 4, 8, 11, 9, 1, 7, 12, 5, 2};
        QTest::newRow("payer once: ascending") << QList<int>{KolonaPlatilac} << platilacRastuce;
        QTest::newRow("payer twice: descending") << QList<int>{KolonaPlatilac, KolonaPlatilac} << platilacOpadajuce;
        QTest::newRow("payer three times: ascending")
            << QList<int>{KolonaPlatilac, KolonaPlatilac, KolonaPlatilac} << platilacRastuce;
        // A click on another column starts ascending whatever the last direction was. Dates
        // compare as dd.mm.yyyy text, so 01.02.2024. sorts before 02.01.2023.
        QTest::newRow("another column after a descending sort: ascending")
            << QList<int>{KolonaPlatilac, KolonaPlatilac, KolonaDatum}
            << QList<int>{1, 2, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
        // The first click on a column other than Br. sorts ascending.
        QTest::newRow("amounts by their characters")
            << QList<int>{KolonaIznos} << QList<int>{1, 10, 11, 12, 2, 3, 4, 5, 6, 7, 8, 9};  // "1,00" < "10,00"
    }
    // Twelve orders with the payers, dates and amounts of sort_data. The header is clicked as
    // listed.
    void sort()
    {
        QFETCH(QList<int>, klikovi);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const char *const platioci[] = {"beta", "Alfa", "Šabac", "Zeta",  "alfa2",   "Ćuk",
                                        "Beta", "gama", "Delta", "Čačak", "epsilon", "Ana"};
        for (int i = 1; i <= 12; ++i) {
            testdb::dodajNalog(dir.database(), testdb::primerNaloga([&](Nalog &n) {
                                   n.platilac = strana(QString::fromUtf8(platioci[i - 1]));
                                   // 01.02.2024. sorts before 02.01.2023.; the others run backwards by day.
                                   n.datum = n.dValute = i == 1 ? QDate(2024, 2, 1)
                                       : i == 2                 ? QDate(2023, 1, 2)
                                                                : QDate(2025, 3, 15 - i);
                                   n.iznos = double(i);  // "1,00" ... "9,00", "10,00", "11,00", "12,00"
                               }));
        }
        auto w = prozor(dir, false);
        // Moves Od back to 2020 so that every order, dated 2023 to 2025, passes the filter. The
        // change set from code needs the refresh below.
        ui(*w).nalozi.DatumOd->setDateTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 12);
        for (int k : klikovi)
            klikniKolonu(*w, k);
        QTEST(idovi(*w), "ocekivano");
    }

    // Payers Vuk, Ana and Mira get ids 1 to 3.
    void sortKeepsSelectionAndRefills()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (const char *p : {"Vuk", "Ana", "Mira"})
            testdb::dodajNalog(dir.database(), testdb::primerNaloga([p](Nalog &n) { n.platilac = strana(p); }));
        auto w = prozor(dir);
        selektuj(*w, {0, 1});
        QCOMPARE(w->ListaIdNaloga(), QString("1,2"));
        // Sorting by payer gives Ana (2), Mira (3), Vuk (1). The selection moves with its rows, so
        // the selected ids now read in the new row order.
        klikniKolonu(*w, KolonaPlatilac);
        QCOMPARE(idovi(*w), (QList<int>{2, 3, 1}));
        QCOMPARE(w->ListaIdNaloga(), QString("2,1"));  // the rows' new order
        QCOMPARE(kolona(*w, KolonaBr), (QStringList{"2.", "3.", "1."}));  // numbers go with their rows

        // A refill keeps the chosen order and clears the selection.
        ui(*w).sesija.Transakcije.commitRetaining();  // the window's open read would lock out the insert
        // Order 4, "Bora", is added behind the window.
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.platilac = strana("Bora"); }));
        // The refill keeps the payer order, so Bora lands second. No row is selected afterwards,
        // which SelektovaniRedNaloga reports as -1.
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(idovi(*w), (QList<int>{2, 4, 3, 1}));
        QCOMPARE(w->ListaIdNaloga(), QString());
        QCOMPARE(w->SelektovaniRedNaloga(), -1);
    }

    // Amounts 1000,50, 2000,00 in EUR, and one order without an amount.
    void summaryFollowsTheList()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.iznos = 1000.5; }));
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) {
                               n.iznos = 2000.0;
                               n.valuta = "EUR";  // summed all the same
                           }));
        dodajBezIznosa(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        // The options currency set here, after a refresh, labels every sum whatever each row's own
        // currency.
        ui(*w).opcije.Valuta->setText("DIN");
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(status(*w), statusTekst(0, 3, "0,00", "3.000,50", "DIN"));

        QWidget *vp = ui(*w).nalozi.ListaNalogPrenos->viewport();
        // A click on row 1 selects it alone: 1 of 3 selected, 2.000,00 of 3.000,50.
        QTest::mouseClick(vp, Qt::LeftButton, {}, centarReda(*w, 1));
        QCOMPARE(status(*w), statusTekst(1, 3, "2.000,00", "3.000,50", "DIN"));
        QCOMPARE(w->SelektovaniRedNaloga(), 1);

        // Shift+Up extends the selection to rows 0 and 1 and makes row 0 current, which is the row
        // SelektovaniRedNaloga returns.
        QTest::keyClick(ui(*w).nalozi.ListaNalogPrenos, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(status(*w), statusTekst(2, 3, "3.000,50", "3.000,50", "DIN"));
        QCOMPARE(w->ListaIdNaloga(), QString("1,2"));
        QCOMPARE(w->SelektovaniRedNaloga(), 0);  // the current row

        // A command's change shows at the list's next event, not before.
        ui(*w).ModelNaloga->postaviIznos(0, 10.0);
        QCOMPARE(status(*w), statusTekst(2, 3, "3.000,50", "3.000,50", "DIN"));
        // Ctrl+click adds row 2. Both sums are then computed again: 10,00 + 2.000,00 + 0,00 =
        // 2.010,00.
        QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, centarReda(*w, 2));
        QCOMPARE(status(*w), statusTekst(3, 3, "2.010,00", "2.010,00", "DIN"));
        QCOMPARE(ui(*w).ModelNaloga->tekst(0, KolonaIznos), QString("10,00"));
    }

    // Alt+Shift+A typed in the list selects all rows, opens the please-wait window once, and sums
    // on the key's release.
    void selectAll()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (int i = 0; i < 3; ++i)
            testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        BrojanoCekanje cekanje(*w);
        QTest::keyClick(ui(*w).nalozi.ListaNalogPrenos, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(w->ListaIdNaloga(), QString("1,2,3"));
        QCOMPARE(cekanje.prikazan(), 1);
        QVERIFY(!ui(*w).ucitavanje->isVisible());
        QCOMPARE(status(*w), statusTekst(3, 3, "300,00", "300,00", "RSD"));  // on the key's release

        ui(*w).nalozi.ListaNalogPrenos->clearSelection();
        // The menu command selects all without opening the please-wait window, so the count stays
        // at 1.
        ui(*w).meniji.MenuItem9->trigger();  // "Selektuj sve"
        QCOMPARE(w->ListaIdNaloga(), QString("1,2,3"));
        QCOMPARE(status(*w), statusTekst(3, 3, "300,00", "300,00", "RSD"));
        QCOMPARE(cekanje.prikazan(), 1);  // without the please-wait window
        QCOMPARE(ui(*w).meniji.MenuItem9->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));

        // A plain A neither selects all nor opens the please-wait window.
        QTest::keyClick(ui(*w).nalozi.ListaNalogPrenos, Qt::Key_A);  // plain A selects nothing more
        QCOMPARE(cekanje.prikazan(), 1);
    }

    void keys_data()
    {
        // kljuc and modifikatori are the key typed in the list. status is the status position,
        // matched by the order's own status. komanda names the one button or question expected:
        // BitBtn10, BitBtn12 or BitBtn11.
        QTest::addColumn<int>("kljuc");
        QTest::addColumn<int>("modifikatori");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("komanda");
        QTest::newRow("Enter: correction") << int(Qt::Key_Return) << 0 << 0 << "BitBtn12";
        QTest::newRow("keypad Enter with Ctrl") << int(Qt::Key_Enter) << int(Qt::ControlModifier) << 0 << "BitBtn12";
        // The key reaches its command even while the button itself is disabled for that status, as
        // availability_data shows for status 1 and for Insert under status 2.
        QTest::newRow("Enter while the button is disabled") << int(Qt::Key_Return) << 0 << 1 << "BitBtn12";
        QTest::newRow("Insert in the realized orders") << int(Qt::Key_Insert) << 0 << 2 << "BitBtn10";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << 0 << "BitBtn10";
        QTest::newRow("Delete while the button is disabled") << int(Qt::Key_Delete) << 0 << 1 << "BitBtn11";
    }
    void keys()
    {
        QFETCH(int, kljuc);
        QFETCH(int, modifikatori);
        QFETCH(int, status);
        QFETCH(QString, komanda);
        ScriptedPrompts prompts;
        // The answer No to the delete question leaves the order in place.
        prompts.buttons.enqueue(QMessageBox::No);
        TestProgramDir dir;
        // Status ids count from 1 and combo positions from 0, so status + 1 puts the order into
        // the chosen list.
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([&](Nalog &n) { n.idStatusa = status + 1; }));
        auto w = prozor(dir);
        izaberi(ui(*w).nalozi.NalogStatus, status);
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 1);
        selektuj(*w, {0});
        odvojiKomandeUnosa(*w);
        QSignalSpy novi(ui(*w).nalozi.BitBtn10, &QPushButton::clicked);
        QSignalSpy korekcija(ui(*w).nalozi.BitBtn12, &QPushButton::clicked);

        QTest::keyClick(ui(*w).nalozi.ListaNalogPrenos, Qt::Key(kljuc), Qt::KeyboardModifiers(modifikatori));

        // Exactly one of the two entry buttons records a click, or neither does for Delete.
        QCOMPARE(novi.count(), komanda == "BitBtn10" ? 1 : 0);
        QCOMPARE(korekcija.count(), komanda == "BitBtn12" ? 1 : 0);
        // Only Delete asks its question, and it asks it once.
        QCOMPARE(prompts.messages(),
                 komanda == "BitBtn11" ? QStringList{QString::fromUtf8("Sigurno želite obrisati selektovane stavke?")}
                                       : QStringList{});
    }

    // A double click on a row runs the correction command once and makes that row the selected
    // one.
    void doubleClickCorrects()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir);
        odvojiKomandeUnosa(*w);
        QSignalSpy korekcija(ui(*w).nalozi.BitBtn12, &QPushButton::clicked);
        QTest::mouseDClick(ui(*w).nalozi.ListaNalogPrenos->viewport(), Qt::LeftButton, {}, centarReda(*w, 0));
        QCOMPARE(korekcija.count(), 1);
        QCOMPARE(w->SelektovaniRedNaloga(), 0);
    }

    void availability_data()
    {
        // popup is the 1-based number of the expected popup among PopupMenu1 to PopupMenu3. eNalog
        // is MenuItem43's state, novi covers BitBtn10 and BitBtn12, and brisanje covers BitBtn11.
        QTest::addColumn<int>("vrsta");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("popup");
        QTest::addColumn<bool>("eNalog");
        QTest::addColumn<bool>("novi");  // BitBtn10 and BitBtn12
        QTest::addColumn<bool>("brisanje");  // BitBtn11
        QTest::newRow("transfer, preparation") << 0 << 0 << 1 << true << true << true;
        QTest::newRow("deposit, preparation") << 1 << 0 << 1 << false << true << true;
        QTest::newRow("third kind, preparation") << 2 << 0 << 1 << false << true << true;
        QTest::newRow("transfer, at the bank") << 0 << 1 << 2 << true << false << false;
        QTest::newRow("transfer, realized") << 0 << 2 << 3 << true << false << true;
        QTest::newRow("deposit, realized") << 1 << 2 << 3 << false << false << true;
    }
    // The kind and status are picked with AutoFil off, so the buttons and popup are checked before
    // any refill. BitBtn13 and BitBtn14 stay enabled in every row.
    void availability()
    {
        QFETCH(int, vrsta);
        QFETCH(int, status);
        QFETCH(int, popup);
        QFETCH(bool, novi);
        QFETCH(bool, brisanje);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([&](Nalog &n) {
                               n.idVrste = vrsta + 1;
                               n.idStatusa = status + 1;
                           }));
        auto w = prozor(dir, false);
        izaberi(ui(*w).nalozi.NalogVrste, vrsta);
        izaberi(ui(*w).nalozi.NalogStatus, status);

        QMenu *const popupi[] = {ui(*w).meniji.PopupMenu1, ui(*w).meniji.PopupMenu2, ui(*w).meniji.PopupMenu3};
        QCOMPARE(ui(*w).PopupMenuNaloga, popupi[popup - 1]);
        QTEST(ui(*w).meniji.MenuItem43->isEnabled(), "eNalog");
        QCOMPARE(ui(*w).nalozi.BitBtn10->isEnabled(), novi);
        QCOMPARE(ui(*w).nalozi.BitBtn12->isEnabled(), novi);
        QCOMPARE(ui(*w).nalozi.BitBtn11->isEnabled(), brisanje);
        QVERIFY(ui(*w).nalozi.BitBtn13->isEnabled());
        QVERIFY(ui(*w).nalozi.BitBtn14->isEnabled());

        // PopupMenu1 as it opens: printing needs a selected row, "Zaduženja" and the
        // e-banking preparation the transfer order.
        ui(*w).nalozi.SpeedButton4->click();
        QMenu *m = ui(*w).meniji.PopupMenu1;
        // Each pass opens the menu once without a selection and once with row 0 selected. The
        // entries' states are set as the menu opens.
        for (bool selekcija : {false, true}) {
            selektuj(*w, selekcija ? QList<int>{0} : QList<int>{});
            m->popup(QPoint(10, 10));
            QCOMPARE(ui(*w).meniji.MenuItem14->isEnabled(), selekcija);
            QCOMPARE(ui(*w).meniji.MenuItem24->isEnabled(), vrsta == 0);
            m->hide();
            // The hidden entry keeps its enabled state for when it is shown.
            QVERIFY(!ui(*w).meniji.MenuItem32->isVisible());
            ui(*w).meniji.MenuItem32->setVisible(true);
            QCOMPARE(ui(*w).meniji.MenuItem32->isEnabled(), vrsta == 0);
            ui(*w).meniji.MenuItem32->setVisible(false);
        }
    }

    void popupMenus()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        auto w = prozor(dir, false);
        // Entries as "name=caption", separators "-", submenus in brackets.
        std::function<QStringList(QMenu *)> stavke = [&](QMenu *m) {
            QStringList out;
            for (QAction *a : m->actions()) {
                if (a->isSeparator()) {
                    out << "-";
                    continue;
                }
                QString s = a->objectName() + "=" + a->text();
                if (!a->shortcut().isEmpty())
                    s += " [" + a->shortcut().toString() + "]";
                if (a->menu())
                    s += " {" + stavke(a->menu()).join("; ") + "}";
                out << s;
            }
            return out;
        };
        // Captions are compared character for character, spaces included.
        QCOMPARE(stavke(ui(*w).meniji.PopupMenu1),
                 (QStringList{
                     "MenuItem9=Selektuj sve [Alt+A]",
                     "-",
                     "MenuItem14=Štampaj selektovane virmane",
                     "MenuItem32=Priprema naloga za e-banking {MenuItem33=Halkom}",
                     "MenuItem29=Promeni status naloga u {MenuItem30=U banci; MenuItem31=Realizovano}",
                     "MenuItem34=Snimi sel.naloge u šablon {MenuItem38=Novi šablon; MenuItem39=Dodaj u postojeći}",
                     "MenuItem40=Brisanje duplih naloga",
                     "-",
                     "MenuItem2=Korekcija opisa plaćanja",
                     "MenuItem11=Korekcija datuma {MenuItem12=Korekcija datuma izdavanja; MenuItem3=Korekcija datuma "
                     "valute; MenuItem1=Korekcija datuma izdavanja i valute; MenuItem4=Obriši sve datume (nalozi bez "
                     "datuma)}",
                     "MenuItem5=Korekcija šifre plaćanja {MenuItem20=Izbor šifre plaćnja; MenuItem21=Obriši šifre "
                     "plaćanja}",
                     "MenuItem17=Korekcija valute {MenuItem18=Upis valute ; MenuItem19=Obriši valute}",
                     "MenuItem22=Korekcija iznosa",
                     "MenuItem23=Korekcija modela i poziva na broj {MenuItem24=Zaduženja; MenuItem25=Odobrenja}",
                     "-",
                     "MenuItem7=Uvoz podataka iz Excel-a (.xls, .xlsx)",
                     "MenuItem16=Izvoz podataka u Excel (*.xls)",
                     "MenuItem35=Izvoz u datoteku (*.dat) - (koverte) {MenuItem36=Samo selektovane stavke; "
                     "MenuItem37=Celu listu}",
                     "MenuItem43=Izvoz u E-Nalog {MenuItem44=ERSTE; MenuItem45=FX; MenuItem46=HALCOM; "
                     "MenuItem47=HALCOM MULTI; MenuItem48=HALCOM NOVI; MenuItem49=OFFICE BANKING (TXT); "
                     "MenuItem50=OFFICE BANKING (XML); MenuItem51=POŠTANSKA; MenuItem52=RAIFFEISEN (XML); "
                     "MenuItem53=SOCIETE GENERALE}",
                     "-",
                     "MenuItem13=Upis komintenata u bazu"}));
        QCOMPARE(stavke(ui(*w).meniji.PopupMenu2),
                 (QStringList{"MenuItem26=Realizuj naloge", "MenuItem27=Vrati u pripremu",
                              "MenuItem42=Izvoz podataka u Excel (*.xls)"}));
        QCOMPARE(
            stavke(ui(*w).meniji.PopupMenu3),
            (QStringList{"MenuItem28=Kopiraj sel. naloge u pripremu", "MenuItem41=Izvoz podataka u Excel (*.xls)"}));
        // The ten export entries MenuItem44 to MenuItem53 carry their position, 0 to 9, as their
        // data.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w->findChild<QAction *>(QString("MenuItem%1").arg(44 + i))->data().toInt(), i);
        QVERIFY(ui(*w).meniji.MenuItem35->statusTip().startsWith("Ova opcija snima selektovane naloge"));
    }
};

// QTEST_MAIN provides main with an application object for the widgets. The moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestNaloziLista)
#include "tst_PocetnaNalozi.moc"
