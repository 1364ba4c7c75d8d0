// Bulk corrections of the selected orders through the order list's popup menu, on a real
// main window: what the orders store afterwards, which cells of the selected rows change,
// and that a correction that fails changes neither the orders nor the list. The dialogs
// are answered by a timer as the user would; prompts and the calendar are scripted.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "DialogTestHelpers.h"
#include "dialogs/TKorOpisa.h"
#include "dialogs/TKorPozivaNaBr.h"
#include "platform/ErrorDispatch.h"
#include "platform/widgets/LabeledEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"

#include "ScriptedPrompts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

using namespace nalozi_test;

namespace {

// Answers the next modal dialog of type D as soon as it is shown: `odgovor` acts on it;
// a dialog still open afterwards is noted and closed.
template <typename D>
class Odgovor : public QObject
{
public:
    // Every 5 ms from construction the timer checks the active modal widget, so an Odgovor must
    // exist before the trigger that opens the dialog. Ticks are skipped until a visible D is
    // active, so other windows shown first are ignored.
    explicit Odgovor(std::function<void(D &)> odgovor) : m_odgovor(std::move(odgovor))
    {
        connect(&m_tajmer, &QTimer::timeout, this, [this] {
            auto *d = qobject_cast<D *>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            // The timer stops before the answer runs, so no later tick can answer the same dialog
            // a second time.
            m_tajmer.stop();
            prikazan = true;
            naslov = d->windowTitle();
            m_odgovor(*d);
            // A dialog still visible after the answer has refused to close, for example when OK
            // was rejected. Rejecting it lets the modal call return instead of leaving the test
            // waiting.
            if (d->isVisible()) {
                ostaoOtvoren = true;
                d->reject();
            }
        });
        m_tajmer.start(5);
    }
    // This is set once a matching dialog has been found and answered. A test that sees it false
    // knows the dialog never came up.
    bool prikazan = false;
    bool ostaoOtvoren = false;
    // The title is captured before the answer runs, while the dialog is certainly open.
    QString naslov;

private:
    std::function<void(D &)> m_odgovor;
    QTimer m_tajmer;
};

// Every column of every order, to see that nothing changed.
QString sviNalozi(const QString &baza)
{
    // Each order becomes one string of SQLite quote() values, and rows are joined by ';' in id
    // order. This keeps '' and NULL apart, and with three orders, split index [1] is the middle
    // one.
    return testdb::scalar(baza,
                          "select group_concat(r, ';') from (select quote(id)||quote(platilac)||quote(primalac)"
                          "||quote(sif_pl)||quote(opis)||quote(valuta)||quote(iznos)||quote(mod_1)||quote(poz_1)"
                          "||quote(mod_2)||quote(poz_2)||quote(datum)||quote(d_valute) as r from nalozi order by id)");
}

// The names are comma-separated and not trimmed. For example, "datum,d_valute" and id 5 give
// select quote(datum)||'|'||quote(d_valute) from nalozi where id=5, and a row with both cleared
// returns "NULL|NULL".
QString kolone(const QString &baza, int id, const QString &imena)
{
    QStringList q;
    for (const QString &ime : imena.split(u','))
        q.append(QStringLiteral("quote(%1)").arg(ime));
    return testdb::scalar(baza, QStringLiteral("select %1 from nalozi where id=%2").arg(q.join("||'|'||")).arg(id));
}

// Every cell of the list and every row's amount.
QStringList sveCelije(const TPocetna &w)
{
    // Each row adds BrojKolonaNaloga cells and then its record's amount. Row r's column k is
    // therefore at r*(BrojKolonaNaloga+1)+k, and its amount at
    // r*(BrojKolonaNaloga+1)+BrojKolonaNaloga.
    QStringList out;
    for (int r = 0; r < ui(w).ModelNaloga->rowCount(); ++r) {
        for (int k = 0; k < BrojKolonaNaloga; ++k)
            out.append(ui(w).ModelNaloga->tekst(r, k));
        // The amount is taken from the row's record, not from its cell, so a cell that changed
        // without the record, or the reverse, shows up.
        out.append(QString::number(ui(w).ModelNaloga->nalog(r).Iznos));
    }
    return out;
}

QAction *meni(const TPocetna &w, const QString &ime)
{
    // The entry is found by object name among the popup menu's children. A wrong name stops the
    // whole run through qFatal instead of returning null.
    QAction *a = ui(w).meniji.PopupMenu1->findChild<QAction *>(ime);
    if (!a)
        qFatal("no entry %s", qPrintable(ime));
    return a;
}

// Three orders in the list: rows 0 and 2 are the selected ones in most tests.
struct Prozor
{
    // This creates three orders of kind vrsta with amounts 100, 200 and 300 in id order, then
    // opens the window and takes the baselines.
    explicit Prozor(int vrsta = 1)
    {
        for (int i = 0; i < 3; ++i)
            id[i] = testdb::dodajNalog(b, testdb::primerNaloga([&](Nalog &n) {
                                           n.idVrste = vrsta;
                                           n.iznos = 100.0 * (i + 1);
                                       }));
        // The value date is set one day past the issue date, so a correction that touches only one
        // of the two dates can be seen.
        testdb::exec(b, "update nalozi set d_valute=datum+1");
        // The setting passes id_vrste as vrsta - 1. The sifre test checks that this is the kind
        // list's current index.
        w = prozor(dir, true, "id_vrste=" + QByteArray::number(vrsta - 1) + "\n");
        // Rows 0 and 2 are selected, and row 1 stays unselected. Almost every test expects row 1's
        // order to keep its original values.
        selektuj(*w, {0, 2});
        // Both snapshots are taken after the selection. nistaPromenjeno compares against them, and
        // tests copy celije as the base of their expected cells.
        baza = sviNalozi(b);
        celije = sveCelije(*w);
    }
    ScriptedPrompts prompts;
    // dir must be declared before b, because b is initialized from dir.database(). Members are
    // destroyed in reverse order, so the window goes before the directory.
    TestProgramDir dir;
    const QString b = dir.database();
    int id[3] = {};
    std::unique_ptr<TPocetna> w;
    QString baza;
    QStringList celije;
    // This checks both the stored orders and the list's cells and amounts. Tests that change the
    // database themselves must refresh baza first, as pozivNaBroj does.
    bool nistaPromenjeno() const { return sviNalozi(b) == baza && sveCelije(*w) == celije; }
};

// Every scripted calendar answer returns this day. The list shows it as "17.05.2026.".
const QDate kDan(2026, 5, 17);

}  // namespace

class TestKorekcijeNaloga : public QObject
{
    Q_OBJECT
private slots:
    void datumi_data()
    {
        QTest::addColumn<QString>("stavka");
        QTest::addColumn<bool>("kalendar");  // the calendar is asked (and answers kDan)
        // An empty string is the cell shown for cleared dates, which is different from "-".
        QTest::addColumn<QString>("celija");  // "DATUM" of the selected rows; "-": unchanged
        QTest::addColumn<QString>("datumi");  // datum|d_valute of the selected orders
        QTest::newRow("issue date") << "MenuItem12" << true << "17.05.2026."
                                    << "2461177.5|2461101.5";
        QTest::newRow("value date changes no cell") << "MenuItem3" << true << "-"
                                                    << "2461100.5|2461177.5";
        QTest::newRow("one day into both dates") << "MenuItem1" << true << "17.05.2026."
                                                 << "2461177.5|2461177.5";
        QTest::newRow("both dates cleared, no question") << "MenuItem4" << false << ""
                                                         << "NULL|NULL";
    }
    void datumi()
    {
        QFETCH(QString, stavka);
        QFETCH(bool, kalendar);
        QFETCH(QString, celija);
        QFETCH(QString, datumi);
        Prozor p;
        // The unselected middle order's row is kept so it can be compared after the correction.
        const QString srednji = sviNalozi(p.b).split(u';')[1];
        // A date is queued even for the entry that asks nothing; there the answer simply stays
        // unused.
        p.prompts.dates.enqueue(kDan);
        meni(*p.w, stavka)->trigger();

        QCOMPARE(p.prompts.asked.size(), kalendar ? 1 : 0);
        if (kalendar) {
            QCOMPARE(p.prompts.asked[0].kind, QString("calendar"));
            QCOMPARE(p.prompts.asked[0].caption, QString("Izbor datuma"));
            // Each row opens a fresh window, and the calendar is expected to start from this day.
            QCOMPARE(p.prompts.asked[0].text, QString("2019-01-01"));
        }
        for (int i : {0, 2})
            QCOMPARE(kolone(p.b, p.id[i], "datum,d_valute"), datumi);
        QCOMPARE(sviNalozi(p.b).split(u';')[1], srednji);
        QStringList ocekivane = p.celije;
        // Only the DATUM cell of each selected row is replaced in the expected list; every other
        // cell and amount must stay as in the snapshot.
        if (celija != "-")
            for (int red : {0, 2})
                ocekivane[red * (BrojKolonaNaloga + 1) + KolonaDatum] = celija;
        QCOMPARE(sveCelije(*p.w), ocekivane);
        // The rows stay until the next fill; after it the undated ones are gone.
        QCOMPARE(idovi(*p.w).size(), 3);
        if (stavka == "MenuItem4") {
            // Refilling the list drops the two selected orders whose dates were cleared, leaving
            // only the middle order, which still has its dates.
            p.w->SpeedButton4Click();
            QCOMPARE(idovi(*p.w), QList<int>{p.id[1]});
        }
    }

    // Kalendar keeps the day it returned last for the whole run; a cancel keeps it too.
    void kalendarPamtiDan()
    {
        // The steps are traced through the starting days. The first prompt starts at 2019-01-01
        // and is answered with kDan. The second starts at kDan and is cancelled. The third starts
        // at kDan and is answered with 2027-02-03. The fourth starts there and has no queued
        // answer.
        Prozor p;
        p.prompts.dates.enqueue(kDan);
        meni(*p.w, "MenuItem12")->trigger();
        p.prompts.dates.enqueue(std::nullopt);
        meni(*p.w, "MenuItem3")->trigger();
        p.prompts.dates.enqueue(QDate(2027, 2, 3));
        meni(*p.w, "MenuItem1")->trigger();
        meni(*p.w, "MenuItem3")->trigger();  // cancelled
        QStringList pocetni;
        for (const auto &a : p.prompts.asked)
            pocetni.append(a.text);
        QCOMPARE(pocetni, (QStringList{"2019-01-01", "2026-05-17", "2026-05-17", "2027-02-03"}));
        // The cancels changed nothing after the third correction.
        QCOMPARE(kolone(p.b, p.id[0], "datum,d_valute"), QString("2461439.5|2461439.5"));
    }

    void iznos_data()
    {
        // std::nullopt stands for cancelling the prompt. celija is the cell text with regional
        // separators, for example 1234.5 shown as "1.234,50".
        QTest::addColumn<std::optional<QString>>("unos");
        QTest::addColumn<bool>("upisan");
        QTest::addColumn<double>("vrednost");
        QTest::addColumn<QString>("celija");
        QTest::newRow("regional decimal comma") << std::optional<QString>("1234,5") << true << 1234.5 << "1.234,50";
        QTest::newRow("blanks around, negative") << std::optional<QString>(" -3 ") << true << -3.0 << "-3,00";
        QTest::newRow("zero") << std::optional<QString>("0") << true << 0.0 << "0,00";
        QTest::newRow("abc") << std::optional<QString>("abc") << false << 0.0 << "";
        QTest::newRow("empty") << std::optional<QString>("") << false << 0.0 << "";
        QTest::newRow("point, not the regional separator") << std::optional<QString>("12.5") << false << 0.0 << "";
        // A thousands separator in the typed text is rejected, even though the cell itself shows
        // one.
        QTest::newRow("thousands separator") << std::optional<QString>("1.234,5") << false << 0.0 << "";
        QTest::newRow("cancelled") << std::optional<QString>() << false << 0.0 << "";
    }
    // Every selected row shows the amount and holds it in its record; the summary is not
    // rewritten. A text that is no number changes nothing and says nothing.
    void iznos()
    {
        QFETCH(std::optional<QString>, unos);
        QFETCH(bool, upisan);
        QFETCH(double, vrednost);
        QFETCH(QString, celija);
        Prozor p;
        // The summary is refreshed first, so zbir holds its current text; the correction must
        // leave it as it is.
        p.w->UpdateStatusNalozi();
        const QString zbir = ui(*p.w).StatusNaloziPanel->text();
        p.prompts.inputs.enqueue(unos);
        meni(*p.w, "MenuItem22")->trigger();

        QCOMPARE(p.prompts.asked.size(), 1);
        QCOMPARE(p.prompts.asked[0].caption, QString("Upit"));
        QCOMPARE(p.prompts.asked[0].text, QString("Unesite iznos za selektovane naloge:"));
        QCOMPARE(ui(*p.w).StatusNaloziPanel->text(), zbir);
        // A rejected text adds no prompt beyond the input itself, as the count of one shows, and
        // touches nothing.
        if (!upisan) {
            QVERIFY(p.nistaPromenjeno());
            return;
        }
        QStringList ocekivane = p.celije;
        for (int red : {0, 2}) {
            ocekivane[red * (BrojKolonaNaloga + 1) + KolonaIznos] = celija;
            // The amount slot of the row's record must hold the new value, not only its cell.
            ocekivane[red * (BrojKolonaNaloga + 1) + BrojKolonaNaloga] = QString::number(vrednost);
            // The stored real quotes with one decimal, for example -3 gives "-3.0" and 1234.5
            // gives "1234.5".
            QCOMPARE(kolone(p.b, p.id[red], "iznos"), QString::number(vrednost, 'f', 1));
        }
        QCOMPARE(sveCelije(*p.w), ocekivane);
        // The unselected order keeps the 200 it was created with, which is 100 * (1 + 1).
        QCOMPARE(kolone(p.b, p.id[1], "iznos"), QString("200.0"));
    }

    void valuta_data()
    {
        QTest::addColumn<QString>("stavka");
        QTest::addColumn<std::optional<QString>>("unos");
        QTest::addColumn<QString>("sacuvana");
        QTest::addColumn<QString>("celija");
        // sacuvana is the quote() form, so leading blanks survive and '' is told apart from NULL.
        QTest::newRow("typed, blanks kept") << "MenuItem18" << std::optional<QString>(" EUR") << "' EUR'"
                                            << " EUR";
        QTest::newRow("typed empty: an empty text") << "MenuItem18" << std::optional<QString>("") << "''"
                                                    << "";
        // The clearing entry asks nothing, so no input is queued for it.
        QTest::newRow("cleared: NULL") << "MenuItem19" << std::optional<QString>() << "NULL"
                                       << "";
    }
    void valuta()
    {
        QFETCH(QString, stavka);
        QFETCH(std::optional<QString>, unos);
        QFETCH(QString, sacuvana);
        QFETCH(QString, celija);
        Prozor p;
        // An input is queued only when a prompt is expected, so the count of asked prompts checks
        // that the clearing entry asks nothing.
        if (unos)
            p.prompts.inputs.enqueue(unos);
        meni(*p.w, stavka)->trigger();

        QCOMPARE(p.prompts.asked.size(), unos ? 1 : 0);
        if (unos)
            QCOMPARE(p.prompts.asked[0].text, QString("Unesite naziv valute:"));
        QStringList ocekivane = p.celije;
        for (int red : {0, 2}) {
            ocekivane[red * (BrojKolonaNaloga + 1) + KolonaValuta] = celija;
            QCOMPARE(kolone(p.b, p.id[red], "valuta"), sacuvana);
        }
        QCOMPARE(sveCelije(*p.w), ocekivane);
        // The middle order keeps 'RSD', the currency the orders were created with.
        QCOMPARE(kolone(p.b, p.id[1], "valuta"), QString("'RSD'"));
    }

    void valutaOdustanak()
    {
        Prozor p;
        // An empty optional cancels the currency prompt.
        p.prompts.inputs.enqueue(std::nullopt);
        meni(*p.w, "MenuItem18")->trigger();
        QCOMPARE(p.prompts.asked.size(), 1);
        QVERIFY(p.nistaPromenjeno());
    }

    void sifre_data()
    {
        QTest::addColumn<int>("vrsta");  // the kind id; the list stands at position id - 1
        QTest::addColumn<QStringList>("ponudjene");
        QTest::newRow("transfer order") << 1 << QStringList{"221 - Promet robe", "289 - Ostalo", "2 - Dva"};
        QTest::newRow("deposit order") << 2 << QStringList{"189 - Uplata", "1 - Jedan"};
        QTest::newRow("third kind") << 3 << QStringList{"221 - Promet robe", "289 - Ostalo", "2 - Dva"};
    }
    // The codes offered follow the kind shown; the chosen one goes into the selected orders.
    void sifre()
    {
        QFETCH(int, vrsta);
        QFETCH(QStringList, ponudjene);
        Prozor p(vrsta);
        // The codes are inserted after the window has opened. Their appearing in the search shows
        // that the list is read when the entry is used.
        testdb::exec(p.b,
                     "insert into sifre_placanja (sifra, opis) values (221, 'Promet robe'), (189, 'Uplata'), "
                     "(289, 'Ostalo'), (1, 'Jedan'), (2, 'Dva'), (312, 'Tri')");
        QCOMPARE(ui(*p.w).nalozi.NalogVrste->currentIndex(), vrsta - 1);
        bool dugmeZaBrisanje = true;
        // The callback notes whether the search's BitBtn4 is visible. It then chooses by the first
        // three characters of the second offered item, which gives "289" or "1 -".
        FindObjDriver izbor([&](TFindObj *f) {
            dugmeZaBrisanje = f->BitBtn4->isVisible();
            FindObjDriver::choose(ponudjene[1].left(3))(f);
        });
        meni(*p.w, "MenuItem20")->trigger();

        QVERIFY(izbor.seen);
        QCOMPARE(izbor.caption, QString("PRETAGA ŠIFRE PLAĆANJA"));
        QCOMPARE(izbor.items, ponudjene);
        QVERIFY(!dugmeZaBrisanje);
        // The code is the text before the first blank, for example "289" from "289 - Ostalo".
        const QString sifra = ponudjene[1].section(u' ', 0, 0);
        QStringList ocekivane = p.celije;
        for (int red : {0, 2}) {
            ocekivane[red * (BrojKolonaNaloga + 1) + KolonaSifra] = sifra;
            QCOMPARE(kolone(p.b, p.id[red], "sif_pl"), sifra);
        }
        QCOMPARE(sveCelije(*p.w), ocekivane);
        // The unselected order keeps the code 221 it was created with.
        QCOMPARE(kolone(p.b, p.id[1], "sif_pl"), QString("221"));

        // Cancelled: nothing changes. Cleared: NULL, without a question.
        const QString posleIzbora = sviNalozi(p.b);
        FindObjDriver odustanak;
        meni(*p.w, "MenuItem20")->trigger();
        QVERIFY(odustanak.seen);
        QCOMPARE(sviNalozi(p.b), posleIzbora);
        // The clearing entry asks nothing. The expected cells keep the first step's values except
        // the code, which becomes empty.
        meni(*p.w, "MenuItem21")->trigger();
        for (int red : {0, 2}) {
            ocekivane[red * (BrojKolonaNaloga + 1) + KolonaSifra] = "";
            QCOMPARE(kolone(p.b, p.id[red], "sif_pl"), QString("NULL"));
        }
        QCOMPARE(sveCelije(*p.w), ocekivane);
        QVERIFY(p.prompts.asked.isEmpty());
    }

    void opis_data()
    {
        QTest::addColumn<QStringList>("linije");
        QTest::addColumn<QString>("sacuvan");  // NULL: the dialog refused OK
        // Each line is stored followed by CRLF, so "", "Druga", "" becomes "\r\nDruga\r\n\r\n".
        QTest::newRow("only the second line") << QStringList{"", "Druga", ""} << "'\r\nDruga\r\n\r\n'";
        QTest::newRow("three lines") << QStringList{"Jedan", "Dva", "Tri"} << "'Jedan\r\nDva\r\nTri\r\n'";
        QTest::newRow("blanks count as filled") << QStringList{" ", "", ""} << "' \r\n\r\n\r\n'";
        QTest::newRow("all empty: refused") << QStringList{"", "", ""} << "NULL";
    }
    void opis()
    {
        QFETCH(QStringList, linije);
        QFETCH(QString, sacuvan);
        Prozor p;
        bool fokusNaPrvoj = false;
        int rezultat = -1;
        Odgovor<TKorOpisa> odgovor([&](TKorOpisa &d) {
            // Focus is checked when the dialog opens and again after a refused OK, so the first
            // line must have focus both times.
            fokusNaPrvoj = d.focusWidget() == d.sv1;
            d.sv1->setText(linije[0]);
            d.sv2->setText(linije[1]);
            d.sv3->setText(linije[2]);
            d.BitBtn1->click();
            // A dialog still visible after OK has refused it; rezultat records that before Odgovor
            // rejects it.
            if (d.isVisible()) {
                rezultat = 0;
                fokusNaPrvoj = fokusNaPrvoj && d.focusWidget() == d.sv1;
            }
        });
        meni(*p.w, "MenuItem2")->trigger();

        QVERIFY(odgovor.prikazan);
        QCOMPARE(odgovor.naslov, QString("Korekcija opisa"));
        QVERIFY(fokusNaPrvoj);
        if (sacuvan == "NULL") {
            QVERIFY(odgovor.ostaoOtvoren);
            QCOMPARE(rezultat, 0);
            QCOMPARE(p.prompts.asked.size(), 1);
            QCOMPARE(p.prompts.asked[0].caption, QString("Greška"));
            QCOMPARE(p.prompts.asked[0].text, QString("Niste naveli opis uplate!"));
            QCOMPARE(p.prompts.asked[0].icon, Prompts::Icon::Warning);
            QVERIFY(p.nistaPromenjeno());
            return;
        }
        QVERIFY(!odgovor.ostaoOtvoren);
        for (int red : {0, 2})
            QCOMPARE(kolone(p.b, p.id[red], "opis"), sacuvan);
        // The middle order keeps the description it was created with.
        QCOMPARE(kolone(p.b, p.id[1], "opis"), QString("'Svrha\r\n\r\n\r\n'"));
        // The list's cells are compared unchanged, even though the selected orders' descriptions
        // did change.
        QCOMPARE(sveCelije(*p.w), p.celije);
    }

    void opisZatvoren()
    {
        Prozor p;
        Odgovor<TKorOpisa> odgovor([](TKorOpisa &d) {
            d.sv1->setText("Nova");
            // BitBtn2 closes the dialog without saving, even with new text typed.
            d.BitBtn2->click();
        });
        meni(*p.w, "MenuItem2")->trigger();
        QVERIFY(odgovor.prikazan);
        QVERIFY(!odgovor.ostaoOtvoren);
        QVERIFY(p.nistaPromenjeno());
    }

    void pozivNaBroj_data()
    {
        QTest::addColumn<QString>("stavka");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("poziv");
        QTest::addColumn<QString>("naslov");
        QTest::addColumn<QString>("kolone");
        QTest::addColumn<QString>("sacuvano");  // empty: refused
        QTest::newRow("debit, empty model with a reference") << "MenuItem24"
                                                             << ""
                                                             << "123"
                                                             << "Korekcija zaduženja"
                                                             << "mod_1,poz_1,mod_2,poz_2"
                                                             << "0|'123'|NULL|'97-1'";
        QTest::newRow("credit, model and reference") << "MenuItem25"
                                                     << "11"
                                                     << "55-6"
                                                     << "Korekcija odobrenja"
                                                     << "mod_1,poz_1,mod_2,poz_2"
                                                     << "97|''|11|'55-6'";
        QTest::newRow("model without a reference refused") << "MenuItem24"
                                                           << "97"
                                                           << ""
                                                           << "Korekcija zaduženja"
                                                           << "mod_1,poz_1"
                                                           << "";
    }
    void pozivNaBroj()
    {
        QFETCH(QString, stavka);
        QFETCH(QString, model);
        QFETCH(QString, poziv);
        QFETCH(QString, naslov);
        QFETCH(QString, kolone);
        QFETCH(QString, sacuvano);
        Prozor p;
        // Every order is given mod_1=97 and no mod_2. The baseline is then taken again, so
        // nistaPromenjeno compares against this state.
        testdb::exec(p.b, "update nalozi set mod_1=97, mod_2=NULL");
        p.baza = sviNalozi(p.b);
        Odgovor<TKorPozivaNaBr> odgovor([&](TKorPozivaNaBr &d) {
            // Both menu entries show the same dialog fields, mod_2 and poz_2. The entry decides
            // which pair of columns receives them.
            typeText(d.mod_2, model);
            d.poz_2->setFocus();
            typeText(d.poz_2, poziv);
            d.BitBtn1->click();
        });
        meni(*p.w, stavka)->trigger();

        QVERIFY(odgovor.prikazan);
        QCOMPARE(odgovor.naslov, naslov);
        // The dialog stays open exactly in the refused case.
        QCOMPARE(odgovor.ostaoOtvoren, sacuvano.isEmpty());
        if (sacuvano.isEmpty()) {
            QVERIFY(p.nistaPromenjeno());
            return;
        }
        for (int red : {0, 2})
            QCOMPARE(::kolone(p.b, p.id[red], kolone), sacuvano);
        // Row 1 shows the state set above for all orders, with poz_1 and poz_2 as created.
        QCOMPARE(::kolone(p.b, p.id[1], kolone), QString("97|''|NULL|'97-1'"));
        QCOMPARE(sveCelije(*p.w), p.celije);
        QVERIFY(p.prompts.asked.isEmpty());
    }

    // "Zaduženja" is offered only while the list shows transfer orders; "Odobrenja" always.
    void zaduzenjaSamoZaPrenos()
    {
        Prozor p;
        for (int pozicija : {0, 1, 2}) {
            ui(*p.w).nalozi.NalogVrste->setCurrentIndex(pozicija);
            // The popup handler is called directly after each kind change, so the entries' enabled
            // state is recomputed for that position.
            p.w->PopupMenu1Popup();
            QCOMPARE(ui(*p.w).meniji.MenuItem24->isEnabled(), pozicija == 0);
            QVERIFY(ui(*p.w).meniji.MenuItem25->isEnabled());
        }
    }

    // With no row selected no entry asks anything or changes anything.
    void bezSelekcije()
    {
        Prozor p;
        selektuj(*p.w, {});
        bool dijalog = false;
        QTimer tajmer;
        // Any modal widget at all is noted and rejected, so an unexpected dialog cannot block the
        // loop.
        connect(&tajmer, &QTimer::timeout, [&] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                dijalog = true;
                static_cast<QDialog *>(m)->reject();
            }
        });
        tajmer.start(5);
        for (const char *ime : {"MenuItem2", "MenuItem12", "MenuItem3", "MenuItem1", "MenuItem4", "MenuItem20",
                                "MenuItem21", "MenuItem18", "MenuItem19", "MenuItem22", "MenuItem24", "MenuItem25"}) {
            // Answers are queued for every entry, so a prompt, if one were shown, would return at
            // once. The check after the loop requires that none was asked.
            p.prompts.dates.enqueue(kDan);
            p.prompts.inputs.enqueue(QString("5"));
            meni(*p.w, ime)->trigger();
            // Processing events gives the timer a chance to see a dialog left by the entry.
            QCoreApplication::processEvents();
        }
        QVERIFY(!dijalog);
        QVERIFY(p.prompts.asked.isEmpty());
        QVERIFY(p.nistaPromenjeno());
    }

    void neuspeh_data()
    {
        QTest::addColumn<QString>("stavka");
        QTest::newRow("amount") << "MenuItem22";
        QTest::newRow("both dates") << "MenuItem1";
        QTest::newRow("dates cleared") << "MenuItem4";
        QTest::newRow("currency") << "MenuItem18";
        QTest::newRow("currency cleared") << "MenuItem19";
        QTest::newRow("payment code cleared") << "MenuItem21";
    }
    // Another program holds the write lock: the error dialog shows the database's
    // message, and neither the orders nor the list's cells and amounts change.
    void neuspeh()
    {
        QFETCH(QString, stavka);
        Prozor p;
        // A short busy timeout makes the locked write fail quickly instead of waiting.
        ui(*p.w).sesija.Konekcija.setBusyTimeout(200);
        p.prompts.dates.enqueue(kDan);
        p.prompts.inputs.enqueue(QString("5"));
        {
            // The lock lives only in this block, so it is released before the retry below.
            WriteLockHolder drugiProgram(p.b);
            errors::guarded([&] { meni(*p.w, stavka)->trigger(); });
        }
        // Exactly one error must be reported, and its text must carry the database's locking
        // message.
        QCOMPARE(p.prompts.errors().size(), 1);
        QVERIFY2(p.prompts.errors()[0].contains("locked"), qPrintable(p.prompts.errors()[0]));
        // No transaction may be left open after the failure, and the retry starts a transaction of
        // its own.
        QVERIFY(!ui(*p.w).sesija.Transakcije.active());
        QVERIFY(p.nistaPromenjeno());
        // Once the lock is gone the same correction goes through.
        p.prompts.dates.enqueue(kDan);
        p.prompts.inputs.enqueue(QString("5"));
        meni(*p.w, stavka)->trigger();
        QVERIFY(sviNalozi(p.b) != p.baza);
    }
};

QTEST_MAIN(TestKorekcijeNaloga)
#include "tst_PocetnaKorekcije.moc"
