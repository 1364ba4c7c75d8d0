// The order entry dialog driven through its controls, with the searches on a real database.
#include "data/BazaRegistara.h"
#include "dialogs/TAddNalogPrenos.h"
#include "platform/Database.h"
#include "platform/widgets/EmptyDateKeys.h"
#include "platform/widgets/LabeledEdit.h"
#include "platform/widgets/TDateTimePicker.h"
#include "platform/widgets/TJLabeledFloatEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"

#include "DialogTestHelpers.h"
#include "ScriptedPrompts.h"
#include "TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// These are the accounts of the three seeded clients. racunAlfa and racunSumadija also fill the
// valid dialog. racunAlfa is also what the correction makes of the short form "160-5100-12", whose
// middle part is padded with zeros to 13 digits.
const QString racunAlfa = QStringLiteral("160-0000000005100-12");
const QString racunSumadija = QStringLiteral("205-0000000012345-67");
const QString racunBor = QStringLiteral("340-0000000000777-11");

// The control that has (or, while a search has the window inactive, will get back) the focus.
QString focusName(const QWidget &dialog)
{
    const QWidget *w = dialog.focusWidget();
    return w ? w->objectName() : QString();
}

}  // namespace

// Each test row gets a fresh program directory and database from init, so rows never see each
// other's data, and each row builds its own dialog through makeDialog.
class TestAddNalogPrenos : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgramDir> dir;
    // This session is opened on the test database. registri queries through its Upit, which
    // clientSearch checks is inactive after a search.
    std::unique_ptr<SesijaBaze> baza;
    std::unique_ptr<BazaRegistara> registri;
    // Collects the prompts the dialog raises. okChecks, numberFields and modelOutOfRangeOnOk read
    // them through asked and messages().
    std::unique_ptr<ScriptedPrompts> prompts;

    // PrepareNalogDialog sets captions, labels and visibility for the order kind. The dialog is
    // then shown and awaited until active, because the focus and key tests depend on a focused
    // window. If activation times out, the test still runs with only a warning.
    std::unique_ptr<TAddNalogPrenos> makeDialog(int idVrste, bool blanko = true, bool autoKorekcija = false)
    {
        NalogDialogContext context;
        context.Registri = registri.get();
        context.BlankoNalog = blanko;
        context.AutoKorekcijaRN = autoKorekcija;
        auto d = std::make_unique<TAddNalogPrenos>(context);
        d->PrepareNalogDialog(idVrste);
        d->show();
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("dialog not active");
        return d;
    }

    // A dialog whose fields pass every check; a test breaks one of them.
    static void fillValid(TAddNalogPrenos &d)
    {
        // Payer, purpose and payee lines are filled, code 221 exists in sifre_placanja, the amount
        // is positive and both accounts are set. mod_1 and mod_2 stay at 0, so no reference is
        // required.
        d.pl1->setText(QStringLiteral("Alfa doo"));
        d.sv1->setText(QStringLiteral("Promet robe"));
        d.pr1->setText(QStringLiteral("Beta doo"));
        d.sifra->setValue(221);
        d.iznos->setValue(100);
        d.rn_1->setText(racunAlfa);
        d.rn_2->setText(racunSumadija);
    }

    // The named field of a dialog whose fields pass every check, with the focus in it.
    template <typename Field>
    static Field *validWithFocusIn(TAddNalogPrenos &d, const QString &name)
    {
        fillValid(d);
        // name must be the object name of a child of type Field, since the result is used without
        // a check.
        auto *field = d.findChild<Field *>(name);
        field->setFocus();
        return field;
    }

private slots:
    void init()
    {
        // init and cleanup run around every data row, so each row gets its own directory and
        // database.
        dir = std::make_unique<TestProgramDir>();
        const QString db = dir->database();
        testdb::exec(
            db,
            QStringLiteral("insert into komitenti (id, naziv, adresa, mesto, br_rn, ptt) values (?, ?, ?, ?, ?, ?)"),
            {1, QStringLiteral("Alfa doo"), QStringLiteral("Nemanjina 4"), QStringLiteral("Beograd"), racunAlfa,
             11000});
        // Šumadija has postal code 0 and Mala radnja has 123. clientSearch then expects the zero
        // code left out and the code shown in a five-wide column followed by a space, as in "123
        // Bor" against "11000 Beograd".
        testdb::exec(
            db,
            QStringLiteral("insert into komitenti (id, naziv, adresa, mesto, br_rn, ptt) values (?, ?, ?, ?, ?, ?)"),
            {2, QStringLiteral("Šumadija promet"), QStringLiteral("Kralja Petra 1"), QStringLiteral("Kragujevac"),
             racunSumadija, 0});
        testdb::exec(
            db,
            QStringLiteral("insert into komitenti (id, naziv, adresa, mesto, br_rn, ptt) values (?, ?, ?, ?, ?, ?)"),
            {3, QStringLiteral("Mala radnja"), QStringLiteral("Glavna 1"), QStringLiteral("Bor"), racunBor, 123});
        // codeSearch expects codes starting with 2 in the credit block and codes starting with 1
        // for a deposit. Code 0 appears in neither list.
        testdb::exec(
            db,
            QStringLiteral("insert into sifre_placanja (sifra, opis) values (221, 'Promet robe'), "
                           "(153, 'Uplata pazara'), (289, 'Ostalo'), (189, 'Ostale uplate'), (0, 'Bez šifre')"));
        baza = std::make_unique<SesijaBaze>(db);
        // registri is built from the session's query, so it must be released before baza, as
        // cleanup does.
        registri = std::make_unique<BazaRegistara>(baza->Upit);
        prompts = std::make_unique<ScriptedPrompts>();
    }

    void cleanup()
    {
        // Undoes the fixed today that typedDayPastTheMonth sets, so later tests see the real date.
        setPickersToday(QDate());
        prompts.reset();
        registri.reset();
        baza.reset();
        dir.reset();
    }

    void prepareByKind_data()
    {
        QTest::addColumn<int>("idVrste");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("l1");
        QTest::addColumn<QString>("l3");
        QTest::addColumn<QString>("rn1Label");
        QTest::addColumn<QString>("poz1Label");
        QTest::addColumn<bool>("creditShown");
        // Kind 1 is a transfer and kind 2 a deposit. Any other kind, such as 3, keeps the caption
        // "AddNalogPrenos" and the transfer labels, with the credit block shown.
        QTest::newRow("transfer") << 1 << "\"NALOG ZA PRENOS\""
                                  << "dužnik - nalogodavac"
                                  << "poverilac - primalac"
                                  << "račun dužnika - nalogodavca"
                                  << "poziv na broj (zaduženje)" << true;
        QTest::newRow("deposit") << 2 << "\"NALOG ZA UPLATU\""
                                 << "platilac"
                                 << "primalac"
                                 << "račun primaoca"
                                 << "poziv na broj (odobrenje)" << false;
        QTest::newRow("third kind") << 3 << "AddNalogPrenos"
                                    << "dužnik - nalogodavac"
                                    << "poverilac - primalac"
                                    << "račun dužnika - nalogodavca"
                                    << "poziv na broj (zaduženje)" << true;
    }

    void prepareByKind()
    {
        QFETCH(int, idVrste);
        QFETCH(QString, caption);
        QFETCH(QString, l1);
        QFETCH(QString, l3);
        QFETCH(QString, rn1Label);
        QFETCH(QString, poz1Label);
        QFETCH(bool, creditShown);
        auto d = makeDialog(idVrste);
        QCOMPARE(d->windowTitle(), caption);
        QCOMPARE(d->l1->text(), l1);
        QCOMPARE(d->l2->text(), QStringLiteral("svrha uplate"));
        QCOMPARE(d->l3->text(), l3);
        QCOMPARE(d->rn_1->editLabel()->text(), rn1Label);
        QCOMPARE(d->poz_1->editLabel()->text(), poz1Label);
        QCOMPARE(d->rn_2->editLabel()->text(), QStringLiteral("račun poverioca - primaoca"));
        // The credit block (rn_2, mod_2, poz_2 and hitno) is shown or hidden as one, while the
        // debit account and reference are shown for every kind.
        for (QWidget *w : std::initializer_list<QWidget *>{d->rn_2, d->mod_2, d->poz_2, d->hitno})
            QCOMPARE(w->isVisible(), creditShown);
        QCOMPARE(d->rn_2->editLabel()->isVisible(), creditShown);
        QVERIFY(d->rn_1->isVisible() && d->poz_1->isVisible());
    }

    void navigation_data()
    {
        QTest::addColumn<int>("idVrste");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        // Enter and Down move to the next field and Up to the previous one, in the dialog's own
        // order. That order ends at the buttons and wraps from pl1 up to BitBtn2.
        QTest::newRow("Enter to next") << 1 << "pl3" << int(Qt::Key_Return) << "sv1";
        QTest::newRow("Down to next") << 1 << "rn_1" << int(Qt::Key_Down) << "mod_1";
        QTest::newRow("Up to previous") << 1 << "sv1" << int(Qt::Key_Up) << "pl3";
        QTest::newRow("Enter leaves a number field") << 1 << "iznos" << int(Qt::Key_Enter) << "rn_1";
        QTest::newRow("Down from hitno") << 1 << "hitno" << int(Qt::Key_Down) << "BitBtn1";
        QTest::newRow("Up from pl1 wraps") << 1 << "pl1" << int(Qt::Key_Up) << "BitBtn2";
        QTest::newRow("Down leaves a date") << 1 << "datum" << int(Qt::Key_Down) << "d_valuta";
        // In a deposit, the hidden credit block and hitno are skipped in both directions.
        QTest::newRow("deposit skips credit block") << 2 << "poz_1" << int(Qt::Key_Return) << "mesto";
        QTest::newRow("deposit back over credit block") << 2 << "mesto" << int(Qt::Key_Up) << "poz_1";
        QTest::newRow("deposit skips hitno") << 2 << "d_valuta" << int(Qt::Key_Down) << "BitBtn1";
        QTest::newRow("transfer up into credit block") << 1 << "mesto" << int(Qt::Key_Up) << "poz_2";
    }

    void navigation()
    {
        QFETCH(int, idVrste);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        auto d = makeDialog(idVrste);
        // fillValid fills pl1 and sifra, so moving into sv1, mesto or sifra opens no search, and
        // the driver then proves none opened.
        fillValid(*d);
        // A set date lets the check below catch Up or Down changing the date instead of moving the
        // focus.
        d->datum->setValue(QDate(2024, 3, 5));
        auto *start = d->findChild<QWidget *>(from);
        start->setFocus();
        QCOMPARE(focusName(*d), from);
        FindObjDriver driver;
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(focusName(*d), to);
        // Gives a deferred search time to show before the driver is checked.
        QTest::qWait(20);
        QVERIFY(!driver.seen);
        // Navigation does not change a date.
        QCOMPARE(d->datum->value(), QDate(2024, 3, 5));
    }

    void nClearsDate()
    {
        auto d = makeDialog(1);
        // A new dialog starts with an empty issue date, shown as the input mask.
        QVERIFY(d->datum->isEmpty());
        QCOMPARE(d->datum->text(), QStringLiteral("__ . __ . ____"));
        QCOMPARE(d->datum->toolTip(), QStringLiteral("Pritisnite taster \"N\" u koliko želite izbrisati datum"));
        d->datum->setValue(QDate(2024, 3, 5));
        QCOMPARE(d->datum->text(), QStringLiteral("05.03.2024"));
        d->d_valuta->setValue(QDate(2024, 3, 9));
        d->datum->setFocus();
        // N clears only the focused picker, so the value date keeps its value.
        QTest::keyClick(d->datum, Qt::Key_N);
        QVERIFY(d->datum->isEmpty());
        QVERIFY(!d->datum->value().isValid());
        QCOMPARE(d->datum->text(), QStringLiteral("__ . __ . ____"));
        QCOMPARE(d->d_valuta->value(), QDate(2024, 3, 9));
    }

    // The payer button fills pl1 to pl3 and the payee button fills pr1 to pr3, with the postal
    // code and place on line three. The account goes to rn_1 for a transfer payer or a deposit
    // payee, to rn_2 for a transfer payee, and nowhere for a deposit payer. Cancelling leaves
    // every field as it was.
    void clientSearch_data()
    {
        QTest::addColumn<int>("idVrste");
        QTest::addColumn<bool>("payer");
        QTest::addColumn<QString>("filter");  // empty: the search is cancelled
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("rn1");
        QTest::addColumn<QString>("rn2");
        QTest::newRow("transfer payer") << 1 << true << "alfa"
                                        << QStringList{"Alfa doo", "Nemanjina 4", "11000 Beograd"} << racunAlfa
                                        << "stari 2";
        QTest::newRow("transfer payee, no postal code")
            << 1 << false << "šum" << QStringList{"Šumadija promet", "Kralja Petra 1", "Kragujevac"} << "stari 1"
            << racunSumadija;
        // The filter "(bor" relies on the item text, where the place is shown in parentheses.
        QTest::newRow("deposit payee takes rn_1")
            << 2 << false << "(bor" << QStringList{"Mala radnja", "Glavna 1", "123   Bor"} << racunBor << "stari 2";
        QTest::newRow("deposit payer leaves rn_1")
            << 2 << true << "alfa" << QStringList{"Alfa doo", "Nemanjina 4", "11000 Beograd"} << "stari 1"
            << "stari 2";
        QTest::newRow("cancelled") << 1 << true << "" << QStringList{"", "", ""} << "stari 1"
                                   << "stari 2";
    }

    void clientSearch()
    {
        QFETCH(int, idVrste);
        QFETCH(bool, payer);
        QFETCH(QString, filter);
        QFETCH(QStringList, lines);
        QFETCH(QString, rn1);
        QFETCH(QString, rn2);
        auto d = makeDialog(idVrste);
        d->rn_1->setText(QStringLiteral("stari 1"));
        d->rn_2->setText(QStringLiteral("stari 2"));

        // An empty filter makes the driver cancel the search; otherwise it chooses by the filter.
        // SpeedButton3 searches payers and SpeedButton2 searches payees.
        FindObjDriver driver(filter.isEmpty() ? FindObjDriver::Action(FindObjDriver::cancel)
                                              : FindObjDriver::choose(filter));
        (payer ? d->SpeedButton3 : d->SpeedButton2)->click();
        QVERIFY(driver.seen);
        QCOMPARE(driver.caption, payer ? QStringLiteral("PRETAGA DUŽNIKA") : QStringLiteral("PRETAGA POVERIOCA"));
        // Every client is offered, in id order rather than alphabetically, as "naziv - adresa
        // (mesto)", whatever filter is used later.
        QCOMPARE(driver.items,
                 (QStringList{"Alfa doo - Nemanjina 4 (Beograd)", "Šumadija promet - Kralja Petra 1 (Kragujevac)",
                              "Mala radnja - Glavna 1 (Bor)"}));
        // The shared query must be finished once the search closes.
        QVERIFY(!baza->Upit.active());

        const QList<QLineEdit *> filled =
            payer ? QList<QLineEdit *>{d->pl1, d->pl2, d->pl3} : QList<QLineEdit *>{d->pr1, d->pr2, d->pr3};
        const QList<QLineEdit *> other =
            payer ? QList<QLineEdit *>{d->pr1, d->pr2, d->pr3} : QList<QLineEdit *>{d->pl1, d->pl2, d->pl3};
        // The other party's lines stay empty, so a search fills only its own block.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(filled[i]->text(), lines[i]);
            QCOMPARE(other[i]->text(), QString());
        }
        QCOMPARE(d->rn_1->text(), rn1);
        QCOMPARE(d->rn_2->text(), rn2);
    }

    void codeSearch_data()
    {
        QTest::addColumn<int>("idVrste");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("chosen");
        QTest::newRow("credit block: codes of 2") << 1 << QStringList{"221 - Promet robe", "289 - Ostalo"} << 289;
        QTest::newRow("deposit: codes of 1") << 2 << QStringList{"153 - Uplata pazara", "189 - Ostale uplate"} << 189;
    }

    void codeSearch()
    {
        QFETCH(int, idVrste);
        QFETCH(QStringList, items);
        QFETCH(int, chosen);
        auto d = makeDialog(idVrste);
        // sifra starts at 100, so the chosen code has to replace a value already there.
        d->sifra->setValue(100);
        // The code's digits serve as the filter that picks the item.
        FindObjDriver driver(FindObjDriver::choose(QString::number(chosen)));
        d->SpeedButton4->click();
        QCOMPARE(driver.caption, QStringLiteral("PRETAGA ŠIFRE PLAĆANJA"));
        QCOMPARE(driver.items, items);
        QCOMPARE(d->sifra->value(), chosen);
        // A chosen code also leaves the field non-empty.
        QVERIFY(!d->sifra->isEmpty());
    }

    void searchTriggers_data()
    {
        QTest::addColumn<int>("idVrste");
        QTest::addColumn<QString>("pl1");
        QTest::addColumn<int>("code");  // -1: empty field
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("search");  // caption of the search that opens, empty for none
        QTest::addColumn<QString>("focusAfter");
        const QString payer = QStringLiteral("PRETAGA DUŽNIKA");
        const QString payee = QStringLiteral("PRETAGA POVERIOCA");
        const QString code = QStringLiteral("PRETAGA ŠIFRE PLAĆANJA");
        const int enter = Qt::Key_Return, ins = Qt::Key_Insert, down = Qt::Key_Down;
        // Only pl1 is set before the key. Enter in sv1 or mesto opens the payer search while pl1
        // is empty, and Enter in pr1 opens the payee search whatever pl1 holds. In each case the
        // focus still moves on.
        QTest::newRow("Enter in sv1, payer empty") << 1 << "" << 221 << "sv1" << enter << payer << "sv2";
        QTest::newRow("Enter in sv1, payer given") << 1 << "Alfa" << 221 << "sv1" << enter << ""
                                                   << "sv2";
        QTest::newRow("Enter in mesto, payer empty") << 1 << "" << 221 << "mesto" << enter << payer << "datum";
        QTest::newRow("Enter in pr1, pr1 empty") << 1 << "Alfa" << 221 << "pr1" << enter << payee << "pr2";
        QTest::newRow("Enter in pr1 ignores the payer") << 1 << "" << 221 << "pr1" << enter << payee << "pr2";
        QTest::newRow("Enter in pr2, pr1 empty") << 1 << "Alfa" << 221 << "pr2" << enter << ""
                                                 << "pr3";
        QTest::newRow("Enter in sifra never searches") << 1 << "" << 221 << "sifra" << enter << ""
                                                       << "valuta";
        QTest::newRow("Enter in iznos never searches") << 1 << "" << 221 << "iznos" << enter << ""
                                                       << "rn_1";
        QTest::newRow("Enter in mod_1 never searches") << 1 << "" << 221 << "mod_1" << enter << ""
                                                       << "poz_1";
        // Insert opens the search for the field's own block and leaves the focus where it was,
        // while in sv1 it opens nothing.
        QTest::newRow("Insert in pl3") << 1 << "Alfa" << 221 << "pl3" << ins << payer << "pl3";
        QTest::newRow("Insert in pr2") << 1 << "Alfa" << 221 << "pr2" << ins << payee << "pr2";
        QTest::newRow("Insert in sifra") << 1 << "Alfa" << 221 << "sifra" << ins << code << "sifra";
        QTest::newRow("Insert in sv1") << 1 << "" << 221 << "sv1" << ins << ""
                                       << "sv1";
        // Entering sifra while it holds 0 or is empty opens the code search on entry, whereas 221
        // does not. These rows arrive from pr3 with Down.
        QTest::newRow("into sifra holding 0") << 3 << "Alfa" << 0 << "pr3" << down << code << "sifra";
        QTest::newRow("into empty sifra") << 3 << "Alfa" << -1 << "pr3" << down << code << "sifra";
        QTest::newRow("into sifra holding 221") << 1 << "Alfa" << 221 << "pr3" << down << ""
                                                << "sifra";
    }

    void searchTriggers()
    {
        QFETCH(int, idVrste);
        QFETCH(QString, pl1);
        QFETCH(int, code);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, search);
        QFETCH(QString, focusAfter);
        auto d = makeDialog(idVrste);
        d->pl1->setText(pl1);
        if (code < 0)
            d->sifra->clearValue();
        else
            d->sifra->setValue(code);
        auto *start = d->findChild<QWidget *>(field);
        start->setFocus();
        QTest::qWait(20);  // an entry search of sifra would show here

        FindObjDriver driver;
        QTest::keyClick(start, Qt::Key(key));
        QTest::qWait(30);
        // An unseen search maps to an empty caption, so one column covers both outcomes.
        QCOMPARE(driver.seen ? driver.caption : QString(), search);
        // QTRY_COMPARE waits for the focus to settle after any search has closed.
        QTRY_COMPARE(focusName(*d), focusAfter);
    }

    // With the option on, leaving an account field pads its middle part with zeros to 13 digits,
    // so "5100" becomes "0000000005100". With the option off, the text stays as typed.
    void korekcijaOnExit_data()
    {
        QTest::addColumn<bool>("autoKor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("after");
        QTest::newRow("rn_1 corrected") << true << "rn_1"
                                        << "160-0000000005100-12";
        QTest::newRow("rn_2 corrected") << true << "rn_2"
                                        << "160-0000000005100-12";
        QTest::newRow("option off") << false << "rn_1"
                                    << "160-5100-12";
    }

    void korekcijaOnExit()
    {
        QFETCH(bool, autoKor);
        QFETCH(QString, field);
        QFETCH(QString, after);
        auto d = makeDialog(1, true, autoKor);
        fillValid(*d);
        auto *racun = d->findChild<LabeledEdit *>(field);
        racun->setFocus();
        racun->clear();
        QTest::keyClicks(racun, QStringLiteral("160-5100-12"));
        // Tab must take the focus away, since the correction happens on leaving the field.
        QTest::keyClick(racun, Qt::Key_Tab);
        QVERIFY(!racun->hasFocus());
        QCOMPARE(racun->text(), after);
    }

    // OK also corrects both accounts, even rn_2 while it is hidden in a deposit, so "205-12-67"
    // becomes "205-0000000000012-67".
    void korekcijaOnOk_data()
    {
        QTest::addColumn<int>("idVrste");
        QTest::addColumn<bool>("autoKor");
        QTest::addColumn<QString>("rn1");
        QTest::addColumn<QString>("rn2");
        QTest::newRow("transfer") << 1 << true << "160-0000000005100-12"
                                  << "205-0000000000012-67";
        QTest::newRow("deposit, hidden rn_2 as well") << 2 << true << "160-0000000005100-12"
                                                      << "205-0000000000012-67";
        QTest::newRow("option off") << 1 << false << "160-5100-12"
                                    << "205-12-67";
    }

    void korekcijaOnOk()
    {
        QFETCH(int, idVrste);
        QFETCH(bool, autoKor);
        QFETCH(QString, rn1);
        QFETCH(QString, rn2);
        auto d = makeDialog(idVrste, true, autoKor);
        fillValid(*d);
        // Loaded by a correction, never entered.
        d->rn_1->setText(QStringLiteral("160-5100-12"));
        d->rn_2->setText(QStringLiteral("205-12-67"));
        // With the option off, the dialog is still accepted, so the short forms pass the OK
        // checks.
        d->BitBtn1->click();
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(d->rn_1->text(), rn1);
        QCOMPARE(d->rn_2->text(), rn2);
    }

    void okChecks_data()
    {
        QTest::addColumn<int>("idVrste");
        QTest::addColumn<bool>("blanko");
        QTest::addColumn<QStringList>("changes");  // field=value; "mod_1=" empties a model
        QTest::addColumn<QString>("message");  // empty: the dialog closes with OK
        QTest::addColumn<QString>("focus");
        // The messages are numbered in the order OK checks them. Only the first failing check is
        // reported, and the focus goes to the field given in the last column.
        const QString m1 = QStringLiteral("Niste uneli podatke nalogodavca!");
        const QString m2 = QStringLiteral("Niste naveli svrhu uplate!");
        const QString m3 = QStringLiteral("Niste uneli podatke primaoca!");
        const QString m4 = QStringLiteral("Iznos mora biti veći od nule!");
        const QString m5 = QStringLiteral("Niste naveli račun nalogodavca!");
        const QString m6 = QStringLiteral("Morate navesti poziv na broj zaduženja!");
        const QString m7 = QStringLiteral("Niste naveli račun primaoca!");
        const QString m8 = QStringLiteral("Morate navesti poziv na broj odobrenja!");
        QTest::newRow("all valid") << 1 << false << QStringList{} << ""
                                   << "";
        QTest::newRow("1 payer empty") << 1 << false << QStringList{"pl1="} << m1 << "pl1";
        // Any filled payer line satisfies check 1, as pl3 alone shows.
        QTest::newRow("1 payer line 3 is enough") << 1 << false << QStringList{"pl1=", "pl3=Beograd"} << ""
                                                  << "";
        // Blanko skips the payer and payee checks but not the purpose check, so purpose becomes
        // the first failure.
        QTest::newRow("1 payer empty, blanko") << 1 << true << QStringList{"pl1="} << ""
                                               << "";
        QTest::newRow("2 purpose empty") << 1 << false << QStringList{"sv1="} << m2 << "sv1";
        QTest::newRow("2 before payer when blanko") << 1 << true << QStringList{"sv1=", "pl1="} << m2 << "sv1";
        QTest::newRow("1 before purpose") << 1 << false << QStringList{"sv1=", "pl1="} << m1 << "pl1";
        QTest::newRow("3 payee empty") << 1 << false << QStringList{"pr1="} << m3 << "pr1";
        QTest::newRow("3 payee empty, blanko") << 1 << true << QStringList{"pr1="} << ""
                                               << "";
        // Only a negative amount fails; an amount of 0 passes.
        QTest::newRow("4 negative amount") << 1 << false << QStringList{"iznos=-0.01"} << m4 << "iznos";
        QTest::newRow("4 zero amount passes") << 1 << false << QStringList{"iznos=0"} << ""
                                              << "";
        QTest::newRow("5 rn_1 empty") << 1 << false << QStringList{"rn_1="} << m5 << "rn_1";
        QTest::newRow("5 rn_1 empty, deposit") << 2 << false << QStringList{"rn_1="} << m5 << "rn_1";
        // A model of 97 without a reference sends the focus to the reference field. A model of 0,
        // an emptied model or a negative credit model needs no reference.
        QTest::newRow("6 model without reference") << 1 << false << QStringList{"mod_1=97"} << m6 << "poz_1";
        QTest::newRow("6 model with reference") << 1 << false << QStringList{"mod_1=97", "poz_1=12-345"} << ""
                                                << "";
        QTest::newRow("6 model 0") << 1 << false << QStringList{"mod_1=0"} << ""
                                   << "";
        QTest::newRow("6 model emptied") << 1 << false << QStringList{"mod_1="} << ""
                                         << "";
        QTest::newRow("7 rn_2 empty") << 1 << false << QStringList{"rn_2="} << m7 << "rn_2";
        // The hidden rn_2 and mod_2 of a deposit are not checked.
        QTest::newRow("7 hidden rn_2") << 2 << false << QStringList{"rn_2=", "mod_2=97"} << ""
                                       << "";
        QTest::newRow("8 credit model without reference") << 1 << false << QStringList{"mod_2=97"} << m8 << "poz_2";
        QTest::newRow("8 negative model") << 1 << false << QStringList{"mod_2=-5"} << ""
                                          << "";
        QTest::newRow("5 before 6 before 7 before 8")
            << 1 << false << QStringList{"rn_1=", "mod_1=97", "rn_2=", "mod_2=97"} << m5 << "rn_1";
        QTest::newRow("7 before 8") << 1 << false << QStringList{"rn_2=", "mod_2=97"} << m7 << "rn_2";
    }

    void okChecks()
    {
        QFETCH(int, idVrste);
        QFETCH(bool, blanko);
        QFETCH(QStringList, changes);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto d = makeDialog(idVrste, blanko);
        fillValid(*d);
        for (const QString &change : changes) {
            // section(u'=', 1) keeps everything after the first '=', so "mod_1=" yields an empty
            // value.
            const QString name = change.section(u'=', 0, 0);
            const QString value = change.section(u'=', 1);
            // Integer fields are looked up first, so an empty value clears them through
            // clearValue. iznos is set as a number, and every other name must be a QLineEdit
            // child.
            if (auto *n = d->findChild<TJLabeledIntegerEdit *>(name))
                value.isEmpty() ? n->clearValue() : n->setValue(value.toInt());
            else if (name == QLatin1String("iznos"))
                d->iznos->setValue(value.toDouble());
            else
                d->findChild<QLineEdit *>(name)->setText(value);
        }
        d->BitBtn1->click();
        if (message.isEmpty()) {
            // An OK that closes the dialog raises no prompt at all.
            QVERIFY(prompts->asked.isEmpty());
            QCOMPARE(d->result(), int(QDialog::Accepted));
            return;
        }
        // A failing check raises exactly one prompt: a warning titled Greška with only an Ok
        // button. The dialog stays open.
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked[0].caption, QStringLiteral("Greška"));
        QCOMPARE(prompts->asked[0].text, message);
        QCOMPARE(prompts->asked[0].icon, Prompts::Icon::Warning);
        QCOMPARE(prompts->asked[0].buttons, QMessageBox::Ok);
        QVERIFY(d->isVisible());
        QCOMPARE(focusName(*d), focus);
    }

    void numberFields()
    {
        auto d = makeDialog(1);
        // A model starts at 0, shown empty; with the focus it shows 0.
        QCOMPARE(d->mod_1->text(), QString());
        // The field is shown empty yet is not empty, because isEmpty reports on the value rather
        // than the text.
        QVERIFY(!d->mod_1->isEmpty());
        d->mod_1->setFocus();
        QCOMPARE(d->mod_1->text(), QStringLiteral("0"));
        // Cleared text makes the field empty.
        d->mod_1->selectAll();
        QTest::keyClick(d->mod_1, Qt::Key_Backspace);
        QTest::keyClick(d->mod_1, Qt::Key_Tab);
        QVERIFY(d->mod_1->isEmpty());
        // An empty field reads as the value 0.
        QCOMPARE(d->mod_1->value(), 0);
        // Only digits and "-" go in.
        d->mod_1->setFocus();
        // The letter and the space are dropped as they are typed.
        QTest::keyClicks(d->mod_1, QStringLiteral("9a7 "));
        QCOMPARE(d->mod_1->text(), QStringLiteral("97"));
        QTest::keyClick(d->mod_1, Qt::Key_Tab);
        QCOMPARE(d->mod_1->value(), 97);
        QCOMPARE(d->mod_1->text(), QStringLiteral("97"));
        // A text that is no number is reported and keeps the focus.
        d->mod_1->setFocus();
        d->mod_1->selectAll();
        // "9-7" passes the key filter, since it holds only digits and '-', but it is no number.
        QTest::keyClicks(d->mod_1, QStringLiteral("9-7"));
        QTest::keyClick(d->mod_1, Qt::Key_Tab);
        QCOMPARE(prompts->messages(), QStringList{QStringLiteral("9-7 is not a valid number")});
        // QTRY_COMPARE waits until the focus is back in mod_1.
        QTRY_COMPARE(focusName(*d), QStringLiteral("mod_1"));
        // OK does not take the last value for what the field shows.
        fillValid(*d);
        // setText does not leave the field, so OK itself has to parse the text rather than use the
        // last accepted value, 97.
        d->mod_1->setText(QStringLiteral("9-7"));
        d->BitBtn1->click();
        QVERIFY(d->result() != QDialog::Accepted);
        QCOMPARE(focusName(*d), QStringLiteral("mod_1"));
    }

    // A number too big or too small for a model is no number: OK says so once, keeps the
    // focus in the field and the text as typed.
    void modelOutOfRangeOnOk_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("mouse");  // clicked, so the field loses the focus before OK runs
        QTest::newRow("debit model, OK clicked") << "mod_1"
                                                 << "2147483648" << true;
        QTest::newRow("debit model, OK without leaving the field") << "mod_1"
                                                                   << "2147483648" << false;
        QTest::newRow("credit model below the range, OK clicked") << "mod_2"
                                                                  << "-2147483649" << true;
    }
    void modelOutOfRangeOnOk()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, mouse);
        auto d = makeDialog(1);
        auto *model = validWithFocusIn<TJLabeledIntegerEdit>(*d, field);
        model->selectAll();
        QTest::keyClicks(model, typed);
        QCOMPARE(model->text(), typed);
        // A mouse click moves the focus to the button first, so both the field's exit check and
        // OK's check run, while click() runs OK alone. Either way, exactly one message is
        // expected.
        if (mouse)
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        else
            d->BitBtn1->click();
        // Lets deferred focus changes and prompts settle before the checks.
        QTest::qWait(50);
        QCOMPARE(prompts->messages(), QStringList{typed + QStringLiteral(" is not a valid number")});
        QVERIFY(d->isVisible());
        QVERIFY(d->result() != QDialog::Accepted);
        QCOMPARE(focusName(*d), field);
        QCOMPARE(model->text(), typed);
    }

    void amountField()
    {
        auto d = makeDialog(1);
        d->iznos->setFocus();
        d->iznos->selectAll();
        // "," and "." both give the decimal separator, once.
        QTest::keyClicks(d->iznos, QStringLiteral("1234,5.6x"));
        // Trace: "1234" is typed, ',' becomes '.', then '5'. The second '.' is dropped because a
        // separator already exists, then '6' is added and 'x' is refused.
        QCOMPARE(d->iznos->text(), QStringLiteral("1234.56"));
        QTest::keyClick(d->iznos, Qt::Key_Tab);
        QCOMPARE(d->iznos->value(), 1234.56);
        // Leaving the field reformats the number with thousands grouping and two decimals.
        QCOMPARE(d->iznos->text(), QStringLiteral("1,234.56"));
        d->iznos->setValue(2.005);
        QCOMPARE(d->iznos->text(), QStringLiteral("2.01"));
        // Shown as the order list shows amounts: one that rounds to zero has no sign.
        d->iznos->setValue(-0.001);
        QCOMPARE(d->iznos->text(), QStringLiteral("0.00"));
        d->iznos->setValue(-1234567.5);
        QCOMPARE(d->iznos->text(), QStringLiteral("-1,234,567.50"));
    }

    // The issue date carries a typed day past the end of its month into the next month;
    // the value date stops at the month's last day; whatever month the picker held before,
    // or today's when it was empty. Typed as the user types, ended by Enter, which moves on
    // to the next field.
    void typedDayPastTheMonth_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDate>("held");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        // Each of the two pickers gets four starting states times five typed dates, giving 40
        // rows. The held months include February and a 30-day month, because the day is typed
        // before its month and year.
        const struct
        {
            const char *name;
            QDate held;  // invalid: empty
            QDate today;
        } starts[] = {
            {"held 15.07.2025", QDate(2025, 7, 15), QDate(2025, 7, 15)},
            {"held 15.02.2023", QDate(2023, 2, 15), QDate(2025, 7, 15)},
            {"held 15.04.2025", QDate(2025, 4, 15), QDate(2025, 7, 15)},
            {"empty, today 14.02.2023", QDate(), QDate(2023, 2, 14)},
        };
        // Trace: February 2023 has 28 days, so for "29.02.23" datum carries the extra day to
        // 01.03.2023 while d_valuta stops at 28.02.2023. Typing without dots gives the same
        // result. 2024 is a leap year, so 29.02.24 fits both pickers as typed.
        const struct
        {
            const char *typed;
            QDate issue;  // datum carries
            QDate value;  // d_valuta stops at the month's last day
        } cases[] = {
            {"29.02.23", QDate(2023, 3, 1), QDate(2023, 2, 28)},  {"290223", QDate(2023, 3, 1), QDate(2023, 2, 28)},
            {"31.04.26", QDate(2026, 5, 1), QDate(2026, 4, 30)},  {"29.02.24", QDate(2024, 2, 29), QDate(2024, 2, 29)},
            {"31.03.26", QDate(2026, 3, 31), QDate(2026, 3, 31)},
        };
        for (const char *field : {"datum", "d_valuta"})
            for (const auto &start : starts)
                for (const auto &c : cases)
                    QTest::addRow("%s, %s: %s", field, start.name, c.typed)
                        << QString::fromLatin1(field) << start.held << start.today << QString::fromLatin1(c.typed)
                        << (QLatin1String(field) == QLatin1String("datum") ? c.issue : c.value);
    }
    void typedDayPastTheMonth()
    {
        QFETCH(QString, field);
        QFETCH(QDate, held);
        QFETCH(QDate, today);
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        // Fixes the pickers' today, which an empty picker starts from; cleanup undoes it.
        setPickersToday(today);
        auto d = makeDialog(1);
        auto *picker = validWithFocusIn<TDateTimePicker>(*d, field);
        picker->setValue(held);
        // Typing starts in the day section, so the day comes before the month and year.
        picker->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(picker, typed);
        QTest::keyClick(picker, Qt::Key_Return);
        // Enter both ends the entry and moves the focus to the next field.
        QVERIFY(!picker->hasFocus());
        QCOMPARE(picker->value(), expected);
    }

    void escapeCloses()
    {
        auto d = makeDialog(1);
        fillValid(*d);
        d->pl2->setFocus();
        QTest::keyClick(d->pl2, Qt::Key_Escape);
        // Escape closes the dialog as rejected, even from a filled form with a line edit focused,
        // and raises no prompt.
        QVERIFY(!d->isVisible());
        QVERIFY(d->result() != QDialog::Accepted);
        QVERIFY(prompts->asked.isEmpty());
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestAddNalogPrenos)
#include "tst_AddNalogPrenos.moc"
