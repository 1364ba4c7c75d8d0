// The clients page: the list under its search text and row limit, the client dialog
// with its account list, entry, correction and deletion, and "Upis komintenata u bazu"
// from the order list; all through the real main window.
#include "RegistriFixture.h"

#include "app/KomitentiStranica.h"
#include "dialogs/TAddFirme.h"
#include "dialogs/TAddNalogPrenos.h"
#include "platform/widgets/LabeledEdit.h"

#include "DialogTestHelpers.h"
#include "ScriptedPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace registri_test;

namespace {

// The model behind the clients page's list, used by every check on rows and columns.
const RegistarModel *model(const TPocetna &w) { return ui(w).StranicaKomitenata->model(); }

// Every column of a client, as SQL quotes them, joined with "|".
QString sacuvan(const QString &baza, int id)
{
    // quote() renders NULL as NULL and text in single quotes. That lets '' and NULL be told apart,
    // as in the "third kind" row of clientsFromOrders_data.
    return testdb::scalar(baza,
                          QStringLiteral("select quote(naziv)||'|'||quote(adresa)||'|'||quote(mesto)||'|'||"
                                         "quote(br_rn)||'|'||quote(lista_rn)||'|'||quote(id_rn) "
                                         "from komitenti where id=%1")
                              .arg(id));
}

// The dialog's accounts and the chosen position, as "a,b|1".
QString racuniDijaloga(const TAddFirme &d)
{
    // izabrani is -1 when no account is chosen, as in "a,b|-1".
    const Komitent k = d.komitent();
    return k.racuni.join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(k.izabrani);
}

}  // namespace

class TestKomitentiStranica : public QObject
{
    Q_OBJECT
private slots:

    // ---- the list ----

    void pretraga_data()
    {
        QTest::addColumn<QString>("trazi");
        QTest::addColumn<QStringList>("nazivi");
        // The empty string is the client whose only data is the account "840-1". The client with
        // every field NULL is never listed, so four of the five clients appear.
        const QStringList sviSaTekstom{"Petar O'Brien", "Mika Mikić", "Žitopromet d.o.o.", ""};
        QTest::newRow("empty: every client with some text") << "" << sviSaTekstom;
        QTest::newRow("an apostrophe matches an apostrophe") << "O'Br" << QStringList{"Petar O'Brien"};
        // The search also covers lista_rn. "205-00077" is part of only the second account in the
        // list.
        QTest::newRow("part of an account that is not the chosen one") << "205-00077" << QStringList{"Petar O'Brien"};
        QTest::newRow("address") << "Kneza" << QStringList{"Mika Mikić"};
        QTest::newRow("place") << "Niš" << QStringList{"Mika Mikić"};
        QTest::newRow("an account of a client without a name") << "840-" << QStringList{""};
        // The search text is used as a LIKE pattern, so % matches every listed client and _
        // matches any single character.
        QTest::newRow("% keeps its meaning") << "%" << sviSaTekstom;
        QTest::newRow("_ stands for one character") << "M_ka" << QStringList{"Mika Mikić"};
        // The quote is matched literally, so no client matches.
        QTest::newRow("text that would close the quote") << "' or 1=1 --" << QStringList{};
    }
    void pretraga()
    {
        QFETCH(QString, trazi);
        QFETCH(QStringList, nazivi);
        TestProgramDir dir;
        const QString b = dir.database();
        dodajKomitenta(b, "Petar O'Brien", "Ulica 1", "Beograd", "160-0000000000001-01\r\n205-0007700000000-11\r\n",
                       "160-0000000000001-01", 0);
        dodajKomitenta(b, "Mika Mikić", "Kneza Miloša 5", "Niš", "170-2\r\n", "170-2", 0);
        dodajKomitenta(b, "Žitopromet d.o.o.", "Cara Dušana 3", "Novi Sad");
        dodajKomitenta(b, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant());  // never listed
        dodajKomitenta(b, QVariant(), QVariant(), QVariant(), "840-1\r\n", QVariant(), QVariant());
        auto w = prozor(dir, StrKomitenti);
        // AutoFil is on here, so each keystroke refills the list and no button is needed.
        typeText(ui(*w).komitenti.FindPlatioca, trazi);  // AutoFil: every keystroke fills
        QCOMPARE(kolona(model(*w), 1), nazivi);
    }

    void limit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("redova");
        // There are seven clients. -1 means no limit, and 0 lists none.
        QTest::newRow("-1: all") << -1 << 7;
        QTest::newRow("0: none") << 0 << 0;
        QTest::newRow("5: five") << 5 << 5;
    }
    void limit()
    {
        QFETCH(int, limit);
        QFETCH(int, redova);
        TestProgramDir dir;
        for (int i = 0; i < 7; ++i)
            dodajKomitenta(dir.database(), QStringLiteral("Firma %1").arg(i));
        auto w = prozor(dir, StrKomitenti);
        ui(*w).opcije.Limit->setValue(limit);
        ui(*w).komitenti.SpeedButton2->click();
        QCOMPARE(model(*w)->rowCount(), redova);
        QStringList brojevi;
        for (int i = 1; i <= redova; ++i)
            brojevi << QStringLiteral("%1.").arg(i);
        // The running numbers start at 1 and go up by one down the list.
        QCOMPARE(kolona(model(*w), 0), brojevi);
    }

    void searchWithoutAutoFilWaitsForTheButton()
    {
        TestProgramDir dir;
        dodajKomitenta(dir.database(), "Alfa");
        dodajKomitenta(dir.database(), "Beta");
        // With AutoFil off, setting the text leaves both rows until SpeedButton2 runs the search.
        auto w = prozor(dir, StrKomitenti, false);
        ui(*w).komitenti.FindPlatioca->setText("Beta");
        QCOMPARE(model(*w)->rowCount(), 2);
        ui(*w).komitenti.SpeedButton2->click();
        QCOMPARE(kolona(model(*w), 1), QStringList{"Beta"});
    }

    // ---- deletion and running numbers ----

    void deletingTheSecondOfFiveKeepsTheNumbers()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (int i = 1; i <= 5; ++i)
            dodajKomitenta(dir.database(), QStringLiteral("Firma %1").arg(i));
        auto w = prozor(dir, StrKomitenti);
        // Row 1 is id 2.
        selektuj(ui(*w).komitenti.ListaPlatioca, {1});
        QTest::keyClick(ui(*w).komitenti.ListaPlatioca, Qt::Key_Delete);
        // No answer is queued, yet the deletion goes ahead.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].caption, QString("Provera"));
        QCOMPARE(prompts.asked[0].text, QString("Sigurno želite obrisati selektovanu stavku?"));
        QCOMPARE(prompts.asked[0].icon, Prompts::Icon::Warning);
        QCOMPARE(prompts.asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
        // The other rows keep their numbers, so "2." is missing rather than the rows being
        // renumbered.
        QCOMPARE(kolona(model(*w), 0), (QStringList{"1.", "3.", "4.", "5."}));
        // Unlike orders, clients are removed from the table itself.
        QCOMPARE(testdb::scalar(dir.database(), "select group_concat(id) from komitenti"), QString("1,3,4,5"));

        Odgovor<TAddFirme> odgovor([](TAddFirme &d) {
            d.naziv->setText("Nova firma");
            d.BitBtn1->click();
        });
        QTest::keyClick(ui(*w).komitenti.ListaPlatioca, Qt::Key_Insert);
        QCOMPARE(odgovor.naslov, QString("Unos novog komitenta"));
        // The new row's number is the new row count. With four rows left it gets "5.", a second
        // "5.".
        QCOMPARE(kolona(model(*w), 0), (QStringList{"1.", "3.", "4.", "5.", "5."}));
        QCOMPARE(kolona(model(*w), 1).last(), QString("Nova firma"));
        // The new row's id is 6, one past the largest id, not the freed 2.
        QCOMPARE(model(*w)->vrednost(4), 6);
    }

    void deletionOfSeveral_data()
    {
        QTest::addColumn<int>("odgovor");
        QTest::addColumn<QString>("ostali");
        QTest::newRow("No") << int(QMessageBox::No) << "1,2,3";
        // Rows 2 and 0 are ids 3 and 1, so only id 2 remains, in the table and in the model.
        QTest::newRow("Yes") << int(QMessageBox::Yes) << "2";
    }
    void deletionOfSeveral()
    {
        QFETCH(int, odgovor);
        QFETCH(QString, ostali);
        ScriptedPrompts prompts;
        prompts.buttons.enqueue(QMessageBox::StandardButton(odgovor));
        TestProgramDir dir;
        for (int i = 1; i <= 3; ++i)
            dodajKomitenta(dir.database(), QStringLiteral("Firma %1").arg(i));
        auto w = prozor(dir, StrKomitenti);
        selektuj(ui(*w).komitenti.ListaPlatioca, {2, 0});
        ui(*w).komitenti.BitBtn2->click();
        QCOMPARE(testdb::scalar(dir.database(), "select group_concat(id) from komitenti"), ostali);
        QStringList lista;
        for (qint64 id : vrednosti(model(*w)))
            lista << QString::number(id);
        QCOMPARE(lista.join(','), ostali);
    }

    void altASelectsEveryRowUnderThePleaseWaitWindow()
    {
        TestProgramDir dir;
        for (int i = 1; i <= 4; ++i)
            dodajKomitenta(dir.database(), QStringLiteral("Firma %1").arg(i));
        auto w = prozor(dir, StrKomitenti);
        const Tucitavanje &cekanje = *ui(*w).ucitavanje;
        int prikazano = 0;
        // The count goes up for each selection change that happens while the please-wait window is
        // visible.
        QObject::connect(ui(*w).komitenti.ListaPlatioca->selectionModel(), &QItemSelectionModel::selectionChanged,
                         [&] { prikazano += cekanje.isVisible() ? 1 : 0; });
        QTest::keyClick(ui(*w).komitenti.ListaPlatioca, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(ui(*w).StranicaKomitenata->selektovaniRedovi(), (QList<int>{0, 1, 2, 3}));
        QVERIFY(prikazano > 0);
        // The please-wait window is shown during the select-all and hidden again afterwards.
        QVERIFY(!cekanje.isVisible());
    }

    // ---- the client dialog ----

    void newClientWithItsAccounts()
    {
        ScriptedPrompts prompts;
        // The two inputs answer the two SpeedButton1 clicks, in order.
        prompts.inputs << QString("160-1") << QString("205-2");
        TestProgramDir dir;
        auto w = prozor(dir, StrKomitenti);
        Odgovor<TAddFirme> odgovor([](TAddFirme &d) {
            d.naziv->setText("Firma");
            d.adresa->setText("Ulica 2");
            d.mesto->setText("Beograd");
            d.SpeedButton1->click();  // the first account added becomes the chosen one
            d.SpeedButton1->click();
            d.BitBtn1->click();
        });
        ui(*w).komitenti.BitBtn1->click();
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked[0].caption, QString("Upit"));
        QCOMPARE(prompts.asked[0].text, QString("Unesite broj tekućeg računa:"));
        // Each account in lista_rn ends in CR LF. id_rn 0 points at 160-1, which is also stored in
        // br_rn.
        QCOMPARE(sacuvan(dir.database(), 1), QString("'Firma'|'Ulica 2'|'Beograd'|'160-1'|'160-1\r\n205-2\r\n'|0"));
        // Column 4 shows the chosen account.
        QCOMPARE(kolona(model(*w), 4), QStringList{"160-1"});
    }

    void emptyNameIsRefused()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        auto w = prozor(dir, StrKomitenti);
        bool fokus = false;
        Odgovor<TAddFirme> odgovor([&](TAddFirme &d) {
            d.adresa->setText("Ulica");
            // OK with an empty name keeps the dialog open and moves focus back to the name field.
            d.BitBtn1->click();
            fokus = d.focusWidget() == d.naziv;
        });
        ui(*w).komitenti.BitBtn1->click();
        QVERIFY(odgovor.ostaoOtvoren);
        QVERIFY(fokus);
        QCOMPARE(prompts.messages(), QStringList{"Niste uneli naziv!"});
        QCOMPARE(testdb::scalar(dir.database(), "select count(*) from komitenti"), QString("0"));
        QCOMPARE(model(*w)->rowCount(), 0);
    }

    void closeAndEscapeWriteNothing()
    {
        TestProgramDir dir;
        auto w = prozor(dir, StrKomitenti);
        int rezultat = 0;
        Odgovor<TAddFirme> odgovor([&](TAddFirme &d) {
            d.naziv->setText("Firma");
            QObject::connect(&d, &QDialog::finished, [&](int r) { rezultat = r; });
            // Escape ends the dialog with kZatvoren, and nothing is written.
            QTest::keyClick(d.naziv, Qt::Key_Escape);
        });
        ui(*w).komitenti.BitBtn1->click();
        QCOMPARE(rezultat, TAddFirme::kZatvoren);
        QCOMPARE(testdb::scalar(dir.database(), "select count(*) from komitenti"), QString("0"));
    }

    void enterMovesThroughTheFields()
    {
        // The dialog is used here without a main window.
        TAddFirme d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QStringList put;
        for (QWidget *polje :
             {static_cast<QWidget *>(d.naziv), static_cast<QWidget *>(d.adresa), static_cast<QWidget *>(d.mesto)}) {
            polje->setFocus();
            QTest::keyClick(polje, Qt::Key_Return);
            put << (d.focusWidget() ? d.focusWidget()->objectName() : QString());
        }
        // Return moves focus through the fields to BitBtn1, and the dialog stays open. Return in
        // mesto does not accept it.
        QCOMPARE(put, (QStringList{"adresa", "mesto", "BitBtn1"}));
        QVERIFY(d.isVisible());
    }

    void correction_data()
    {
        QTest::addColumn<QVariant>("listaRn");
        QTest::addColumn<int>("idRn");
        QTest::addColumn<QString>("otvoren");  // accounts and chosen position as the dialog opens
        QTest::addColumn<QList<int>>("radnje");  // 1 add (input ""), 2 correct (input "X"), 3 delete (OK)
        QTest::addColumn<QString>("zapisano");  // br_rn|lista_rn|id_rn
        // "untouched" writes 'b' to br_rn even though "ne čita se" was stored there. br_rn is
        // rebuilt from lista_rn and id_rn.
        QTest::newRow("untouched") << QVariant("a\r\nb\r\n") << 1 << "a,b|1" << QList<int>{} << "'b'|'a\r\nb\r\n'|1";
        QTest::newRow("stored -1: none chosen")
            << QVariant("a\r\nb\r\n") << -1 << "a,b|-1" << QList<int>{} << "''|'a\r\nb\r\n'|-1";
        // An id_rn of 5 with two accounts is outside the list, so the dialog opens with none
        // chosen, and saving writes -1 and an empty br_rn.
        QTest::newRow("stored beyond the list: none chosen")
            << QVariant("a\r\nb\r\n") << 5 << "a,b|-1" << QList<int>{} << "''|'a\r\nb\r\n'|-1";
        QTest::newRow("the last account deleted: none chosen")
            << QVariant("a\r\nb\r\n") << 1 << "a,b|1" << QList<int>{3} << "''|'a\r\n'|-1";
        // Deleting account 0 moves b to position 0, so the same position is still chosen and now
        // holds b.
        QTest::newRow("the first deleted: the next takes its place")
            << QVariant("a\r\nb\r\n") << 0 << "a,b|0" << QList<int>{3} << "'b'|'b\r\n'|0";
        // Adding an account when none is chosen makes the new one the chosen one, here the empty
        // text at position 0.
        QTest::newRow("an empty account added to none") << QVariant() << -1 << "|-1" << QList<int>{1} << "''|'\r\n'|0";
        QTest::newRow("an empty account added keeps the chosen one")
            << QVariant("a\r\n") << 0 << "a|0" << QList<int>{1} << "'a'|'a\r\n\r\n'|0";
        QTest::newRow("the chosen account corrected")
            << QVariant("a\r\nb\r\n") << 0 << "a,b|0" << QList<int>{2} << "'X'|'X\r\nb\r\n'|0";
        // With none chosen, correcting and deleting do nothing. The queued "X" is never taken.
        QTest::newRow("nothing to correct or delete without a chosen one")
            << QVariant("a\r\n") << -1 << "a|-1" << QList<int>{2, 3} << "''|'a\r\n'|-1";
    }
    void correction()
    {
        QFETCH(QVariant, listaRn);
        QFETCH(int, idRn);
        QFETCH(QString, otvoren);
        QFETCH(QList<int>, radnje);
        QFETCH(QString, zapisano);
        ScriptedPrompts prompts;
        // Each add or correct action takes one input. A delete takes the confirmation, which goes
        // ahead when no answer is queued.
        for (int r : radnje)
            if (r != 3)
                prompts.inputs << (r == 1 ? QString("") : QString("X"));
        TestProgramDir dir;
        dodajKomitenta(dir.database(), "Prva");
        // The sixth argument is the br_rn stored at the start. The expected results show it is not
        // read back.
        const int id = dodajKomitenta(dir.database(), "Firma", "Ulica", "Mesto", listaRn, "ne čita se", idRn);
        auto w = prozor(dir, StrKomitenti);
        selektuj(ui(*w).komitenti.ListaPlatioca, {1});
        QString pocetak;
        Odgovor<TAddFirme> odgovor([&](TAddFirme &d) {
            pocetak =
                QStringList{d.naziv->text(), d.adresa->text(), d.mesto->text()}.join('/') + ' ' + racuniDijaloga(d);
            for (int r : radnje)
                (r == 1 ? d.SpeedButton1 : r == 2 ? d.SpeedButton2 : d.SpeedButton3)->click();
            d.mesto->setText("Novo mesto");
            d.BitBtn1->click();
        });
        // Return on the selected row opens the correction dialog.
        QTest::keyClick(ui(*w).komitenti.ListaPlatioca, Qt::Key_Return);
        QCOMPARE(odgovor.naslov, QString("Korekcija podataka komitenta"));
        QCOMPARE(pocetak, "Firma/Ulica/Mesto " + otvoren);
        QCOMPARE(sacuvan(dir.database(), id), "'Firma'|'Ulica'|'Novo mesto'|" + zapisano);
        // The row in place: number and id stay, the account shown is the chosen one.
        QCOMPARE(model(*w)->tekst(1, 0), QString("2."));
        QCOMPARE(model(*w)->vrednost(1), id);
        QCOMPARE(model(*w)->tekst(1, 3), QString("Novo mesto"));
        // The shown account is br_rn without the quotes, for example 'X' becomes X and '' becomes
        // empty.
        QCOMPARE(model(*w)->tekst(1, 4), zapisano.section('|', 0, 0).remove('\''));
    }

    void deletingAnAccountAnsweredNoKeepsIt()
    {
        ScriptedPrompts prompts;
        prompts.buttons << QMessageBox::No;
        TAddFirme d;
        // Position 1 is chosen, and the scripted No then keeps both accounts and that choice.
        d.postaviRacune({"a", "b"}, 1);
        d.SpeedButton3->click();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].caption, QString("Provera"));
        QCOMPARE(prompts.asked[0].text, QString("Sigurno želite izbrisati selektovanu stavku?"));
        QCOMPARE(prompts.asked[0].buttons, QMessageBox::No | QMessageBox::Ok);
        QCOMPARE(racuniDijaloga(d), QString("a,b|1"));
    }

    void doubleClickCorrectsWithoutASelectionNothingHappens()
    {
        TestProgramDir dir;
        dodajKomitenta(dir.database(), "Firma");
        auto w = prozor(dir, StrKomitenti);
        Odgovor<TAddFirme> bez([](TAddFirme &d) { d.BitBtn2->click(); });
        // BitBtn3 with nothing selected opens no dialog. The short wait gives a queued open the
        // chance to show up.
        ui(*w).komitenti.BitBtn3->click();
        QTest::qWait(30);
        QCOMPARE(bez.prikazan, 0);

        QTreeView *lista = ui(*w).komitenti.ListaPlatioca;
        const QPoint tacka = lista->visualRect(model(*w)->index(0, 1)).center();
        // The first click selects the row, so the double click has a client to correct.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, tacka);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, tacka);
        QTRY_COMPARE(bez.prikazan, 1);
        QCOMPARE(bez.naslov, QString("Korekcija podataka komitenta"));
    }

    // ---- the road to the order dialog ----

    void aClientEnteredHereIsChosenInTheOrderDialog()
    {
        ScriptedPrompts prompts;
        // This input becomes the account that the SpeedButton1 click adds.
        prompts.inputs << QString("160-0000000000077-01");
        TestProgramDir dir;
        auto w = prozor(dir, StrKomitenti);
        {
            Odgovor<TAddFirme> odgovor([](TAddFirme &d) {
                d.naziv->setText("Đerdap turist");
                d.adresa->setText("Kneza Miloša 7");
                d.mesto->setText("Kladovo");
                d.SpeedButton1->click();
                d.BitBtn1->click();
            });
            ui(*w).komitenti.BitBtn1->click();
        }
        ui(*w).main.Stranice->setCurrentIndex(StrNalozi);
        QStringList izabrano;
        bool pretragaPrikazana = false;
        Odgovor<TAddNalogPrenos> nalog([&](TAddNalogPrenos &d) {
            // The search dialog is answered by choosing the entry that matches "Đerdap".
            FindObjDriver izbor(FindObjDriver::choose("Đerdap"));
            d.SpeedButton3->click();  // the payer search
            pretragaPrikazana = izbor.seen;
            // The payer's name, address, place and account come from the client entered above.
            izabrano = QStringList{d.pl1->text(), d.pl2->text(), d.pl3->text(), d.rn_1->text()};
            d.BitBtn2->click();
        });
        ui(*w).nalozi.BitBtn10->click();
        QCOMPARE(nalog.prikazan, 1);
        QVERIFY(pretragaPrikazana);
        QCOMPARE(izabrano, (QStringList{"Đerdap turist", "Kneza Miloša 7", "Kladovo", "160-0000000000077-01"}));
    }

    // ---- "Upis komintenata u bazu" ----

    void clientsFromOrders_data()
    {
        QTest::addColumn<int>("vrsta");  // position in the kind list
        QTest::addColumn<QVariant>("rnPr");
        QTest::addColumn<QString>("platilac");  // br_rn|lista_rn|id_rn
        QTest::addColumn<QString>("primalac");
        QTest::newRow("transfer") << 0 << QVariant("205-2") << "'160-1'|'160-1\r\n'|0"
                                  << "'205-2'|'205-2\r\n'|0";
        // For a deposit the payer is written with an empty account list and id_rn -1. The payee
        // gets a single empty account at position 0.
        QTest::newRow("deposit, no payee account") << 1 << QVariant() << "''|''|-1"
                                                   << "''|'\r\n'|0";
        // For the third kind the payer's account columns stay NULL.
        QTest::newRow("third kind") << 2 << QVariant("205-2") << "NULL|NULL|NULL"
                                    << "'205-2'|'205-2\r\n'|0";
    }
    void clientsFromOrders()
    {
        QFETCH(int, vrsta);
        QFETCH(QVariant, rnPr);
        QFETCH(QString, platilac);
        QFETCH(QString, primalac);
        TestProgramDir dir;
        const QString b = dir.database();
        Nalog n = testdb::primerNaloga();
        n.idVrste = vrsta + 1;
        n.platilac = nalozi_test::strana("Platilac d.o.o.", "Ulica 1", "11000 Beograd");
        n.primalac = nalozi_test::strana("Primalac a.d.", "Trg 2", "21000 Novi Sad");
        n.rnPr = rnPr.isNull() ? QByteArray() : rnPr.toString().toUtf8();
        const int id = testdb::dodajNalog(b, n);
        // rn_pl is set in the table directly, so the payer's account is 160-1.
        testdb::exec(b, "update nalozi set rn_pl='160-1' where id=?", {id});
        auto w = prozor(dir, StrNalozi);
        // The kind combo is set, and its change handler is called directly so the list shows that
        // kind.
        ui(*w).nalozi.NalogVrste->setCurrentIndex(vrsta);
        w->NalogVrsteChange();
        nalozi_test::selektuj(*w, {0});
        ui(*w).meniji.MenuItem13->trigger();
        QCOMPARE(testdb::scalar(b, "select count(*) from komitenti"), QString("2"));
        const auto kolone = [&](const QString &naziv) {
            return testdb::scalar(b,
                                  "select quote(adresa)||'|'||quote(mesto)||'|'||quote(br_rn)||'|'||"
                                  "quote(lista_rn)||'|'||quote(id_rn) from komitenti where naziv='"
                                      + naziv + "'");
        };
        QCOMPARE(kolone("Platilac d.o.o."), "'Ulica 1'|'11000 Beograd'|" + platilac);
        QCOMPARE(kolone("Primalac a.d."), "'Trg 2'|'21000 Novi Sad'|" + primalac);
        // The order list stays as it was; the clients appear at the client list's next fill.
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 1);
        ui(*w).main.Stranice->setCurrentIndex(StrKomitenti);
        // Switching to the clients page fills the list, and both new clients appear there.
        QCOMPARE(kolona(model(*w), 1), (QStringList{"Platilac d.o.o.", "Primalac a.d."}));
    }

    void clientsFromOrdersInsertEachNameOnce()
    {
        TestProgramDir dir;
        const QString b = dir.database();
        // A client named "Postojeći" exists before the orders are read.
        dodajKomitenta(b, "Postojeći", "Stara adresa", "Staro mesto");
        Nalog n = testdb::primerNaloga();
        n.platilac = nalozi_test::strana("Isti platilac");
        n.primalac = nalozi_test::strana("Prvi primalac");
        testdb::dodajNalog(b, n);
        // This payee has the payer's name but another address. Names, not addresses, decide what
        // is inserted.
        n.primalac = nalozi_test::strana("Isti platilac", "Druga adresa");  // payee named as the payer
        testdb::dodajNalog(b, n);
        n.primalac = nalozi_test::strana("Postojeći", "Nova adresa");
        testdb::dodajNalog(b, n);
        // This fourth order is not selected and contributes nothing.
        testdb::dodajNalog(b, n);  // not selected
        auto w = prozor(dir, StrNalozi);
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 4);
        nalozi_test::selektuj(*w, {0, 1, 2});
        w->MenuItem13Click();
        QCOMPARE(testdb::scalar(
                     b, "select group_concat(k, ';') from (select naziv||'/'||adresa as k from komitenti order by id)"),
                 QString("Postojeći/Stara adresa;Isti platilac/Ulica 1;Prvi primalac/Ulica 1"));
    }

    void clientsFromOrdersWithoutASelectionDoNothing()
    {
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir, StrNalozi);
        nalozi_test::selektuj(*w, {});
        // With no order selected, no client is written.
        w->MenuItem13Click();
        QCOMPARE(testdb::scalar(dir.database(), "select count(*) from komitenti"), QString("0"));
    }
};

QTEST_MAIN(TestKomitentiStranica)
#include "tst_PocetnaKomitenti.moc"
