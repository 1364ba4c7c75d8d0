// The payment-codes page: the list refilled on every keystroke of its search text, the
// code dialog with its two checks, entry, correction and deletion of codes, and the
// refusal of a code that is taken; all through the real main window.
#include "RegistriFixture.h"

#include "app/SifreStranica.h"
#include "dialogs/TAddSifPl.h"

#include "DialogTestHelpers.h"
#include "ScriptedPrompts.h"

#include <QLineEdit>
#include <QtTest>

using namespace registri_test;

namespace {

// Tests and the helper below read rows through the page's model, not the list widget, so they see
// both the shown text and the stored number of each row.
const RegistarModel *model(const TPocetna &w) { return ui(w).StranicaSifara->model(); }

// Every stored code as "sifra=opis", ordered by code.
QString sacuvane(const QString &baza)
{
    // Ordering by code makes the result independent of the order in which codes were added; an
    // empty table is compared against QString() in the tests.
    return testdb::scalar(baza,
                          "select group_concat(r, ';') from (select sifra||'='||opis as r from sifre_placanja "
                          "order by sifra)");
}

// The list's rows as "text of ŠIFRA/value=OPIS".
QStringList redovi(const TPocetna &w)
{
    QStringList out;
    // Column 0's text is paired with the row's numeric value, so a row whose shown text differs
    // from its stored value, such as "0221" against 221, shows up as a mismatch in the result.
    for (int r = 0; r < model(w)->rowCount(); ++r)
        out << model(w)->tekst(r, 0) + '/' + QString::number(model(w)->vrednost(r)) + '=' + model(w)->tekst(r, 1);
    return out;
}

}  // namespace

// Each test builds a fresh program directory and database, opens the main window on the codes page
// and drives it through its own widgets and dialogs.
class TestSifreStranica : public QObject
{
    Q_OBJECT
private slots:

    // Worked cases over the four codes added below: "2" keeps 221 and 253 by their code and 340 by
    // "Porez 2. rata", but drops 189 ("Ostali promet"). "promet" matches both "Promet robe" and
    // "Ostali promet", so case is ignored. "1_9" finds 189 because _ matches any one character.
    // The quoting text finds nothing, so it is searched as literal text. Expected lists are in
    // insertion order, not code order.
    void pretraga_data()
    {
        QTest::addColumn<QString>("trazi");
        QTest::addColumn<QStringList>("sifre");
        QTest::newRow("empty: all") << "" << QStringList{"221", "189", "340", "253"};
        QTest::newRow("a digit: in the code or the description") << "2" << QStringList{"221", "340", "253"};
        QTest::newRow("digits inside the code") << "53" << QStringList{"253"};
        QTest::newRow("part of the description") << "promet" << QStringList{"221", "189"};
        QTest::newRow("an apostrophe") << "'" << QStringList{"253"};
        QTest::newRow("_ stands for one character") << "1_9" << QStringList{"189"};
        QTest::newRow("text that would close the quote") << "' or ''='" << QStringList{};
    }
    // Only typing into FindSifPl happens; no refresh button is clicked, so the typing itself must
    // refill the list.
    void pretraga()
    {
        QFETCH(QString, trazi);
        QFETCH(QStringList, sifre);
        TestProgramDir dir;
        dodajSifru(dir.database(), 221, "Promet robe");
        dodajSifru(dir.database(), 189, "Ostali promet");
        dodajSifru(dir.database(), 340, "Porez 2. rata");
        dodajSifru(dir.database(), 253, "Uplata za D'Artanjana");
        auto w = prozor(dir, StrSifre, false);
        typeText(ui(*w).sifre.FindSifPl, trazi);
        QCOMPARE(kolona(model(*w), 0), sifre);
    }

    // Keystrokes "2" then "8" narrow two rows to 289 alone; Backspace returns the filter to "2",
    // and both rows come back without any refresh click.
    void everyKeystrokeRefillsAlsoWithoutAutoFil()
    {
        TestProgramDir dir;
        dodajSifru(dir.database(), 221, "Promet robe");
        dodajSifru(dir.database(), 289, "Promet usluga");
        auto w = prozor(dir, StrSifre, false);
        QCOMPARE(model(*w)->rowCount(), 2);
        QTest::keyClick(ui(*w).sifre.FindSifPl, Qt::Key_2);
        QTest::keyClick(ui(*w).sifre.FindSifPl, Qt::Key_8);
        QCOMPARE(kolona(model(*w), 0), QStringList{"289"});
        QTest::keyClick(ui(*w).sifre.FindSifPl, Qt::Key_Backspace);
        QCOMPARE(model(*w)->rowCount(), 2);
    }

    // Six codes 220 to 225 exist, but after the limit is set to 4 the refresh returns only four
    // rows.
    void limit()
    {
        TestProgramDir dir;
        for (int i = 0; i < 6; ++i)
            dodajSifru(dir.database(), 220 + i, "Opis");
        auto w = prozor(dir, StrSifre);
        ui(*w).opcije.Limit->setValue(4);
        ui(*w).sifre.SpeedButton3->click();
        QCOMPARE(model(*w)->rowCount(), 4);
    }

    // The code is checked before the description: "x" with an empty description still reports the
    // code. "2147483648" is 2^31, one past the largest 32-bit signed int, so it fails as not a
    // number.
    void checks_data()
    {
        QTest::addColumn<QString>("sifra");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<QString>("poruka");
        QTest::addColumn<QString>("fokus");
        QTest::newRow("empty code") << ""
                                    << "Opis"
                                    << "Šifra plaćanja mora biti broj!"
                                    << "sifra";
        QTest::newRow("letters") << "22a"
                                 << "Opis"
                                 << "Šifra plaćanja mora biti broj!"
                                 << "sifra";
        QTest::newRow("beyond 32 bits") << "2147483648"
                                        << "Opis"
                                        << "Šifra plaćanja mora biti broj!"
                                        << "sifra";
        QTest::newRow("the code first") << "x"
                                        << ""
                                        << "Šifra plaćanja mora biti broj!"
                                        << "sifra";
        QTest::newRow("empty description") << "221"
                                           << ""
                                           << "Morate uneti opis plaćnja!"
                                           << "opis";
    }
    // A failed check leaves the dialog open, shows exactly one warning with an empty caption and
    // only an Ok button, moves focus to the field at fault, and stores nothing.
    void checks()
    {
        QFETCH(QString, sifra);
        QFETCH(QString, opis);
        QFETCH(QString, poruka);
        QFETCH(QString, fokus);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        auto w = prozor(dir, StrSifre);
        QString uFokusu;
        Odgovor<TAddSifPl> odgovor([&](TAddSifPl &d) {
            d.sifra->setText(sifra);
            d.opis->setText(opis);
            d.BitBtn1->click();
            uFokusu = d.focusWidget() ? d.focusWidget()->objectName() : QString();
        });
        ui(*w).sifre.BitBtn7->click();
        QVERIFY(odgovor.ostaoOtvoren);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text, poruka);
        QCOMPARE(prompts.asked[0].caption, QString());
        QCOMPARE(prompts.asked[0].icon, Prompts::Icon::Warning);
        QCOMPARE(prompts.asked[0].buttons, QMessageBox::Ok);
        QCOMPARE(uFokusu, fokus);
        QCOMPARE(sacuvane(dir.database()), QString());
    }

    // Insert opens the new-code dialog, and Return in the code field moves focus to the
    // description. "0221" is stored as 221, yet the freshly added row keeps the typed text until
    // SpeedButton3 reloads the list from the database.
    void aCodeTypedWithALeadingZero()
    {
        TestProgramDir dir;
        auto w = prozor(dir, StrSifre);
        bool naOpisu = false;
        Odgovor<TAddSifPl> odgovor([&](TAddSifPl &d) {
            typeText(d.sifra, "0221");
            QTest::keyClick(d.sifra, Qt::Key_Return);  // on to the description
            naOpisu = d.focusWidget() == d.opis;
            typeText(d.opis, "Promet robe");
            d.BitBtn1->click();
        });
        QTest::keyClick(ui(*w).sifre.ListaSifPl, Qt::Key_Insert);
        QCOMPARE(odgovor.naslov, QString("Unos nove šifre plaćanja"));
        QVERIFY(naOpisu);
        QCOMPARE(sacuvane(dir.database()), QString("221=Promet robe"));
        QCOMPARE(redovi(*w), QStringList{"0221/221=Promet robe"});
        ui(*w).sifre.SpeedButton3->click();
        QCOMPARE(redovi(*w), QStringList{"221/221=Promet robe"});
    }

    // Return on the selected row opens a correction prefilled from that row. Correcting the code
    // through BitBtn9 replaces 221 with 222 and keeps the description. Delete then asks a Yes/No
    // question under "Provera"; with no answer queued, the deletion goes ahead.
    void correctionThenDeletion()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        dodajSifru(dir.database(), 189, "Ostalo");
        dodajSifru(dir.database(), 221, "Promet robe");
        auto w = prozor(dir, StrSifre);
        selektuj(ui(*w).sifre.ListaSifPl, {1});

        QString otvoren;
        {
            Odgovor<TAddSifPl> odgovor([&](TAddSifPl &d) {
                otvoren = d.sifra->text() + '=' + d.opis->text();
                d.opis->setText("Promet robe i usluga");
                d.BitBtn1->click();
            });
            QTest::keyClick(ui(*w).sifre.ListaSifPl, Qt::Key_Return);
            QCOMPARE(odgovor.naslov, QString("Korekcija podataka"));
        }
        QCOMPARE(otvoren, QString("221=Promet robe"));
        QCOMPARE(sacuvane(dir.database()), QString("189=Ostalo;221=Promet robe i usluga"));

        {
            Odgovor<TAddSifPl> odgovor([](TAddSifPl &d) {
                d.sifra->setText("222");
                d.BitBtn1->click();
            });
            ui(*w).sifre.BitBtn9->click();
        }
        QCOMPARE(sacuvane(dir.database()), QString("189=Ostalo;222=Promet robe i usluga"));
        QCOMPARE(redovi(*w), (QStringList{"189/189=Ostalo", "222/222=Promet robe i usluga"}));

        QTest::keyClick(ui(*w).sifre.ListaSifPl, Qt::Key_Delete);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].caption, QString("Provera"));
        QCOMPARE(prompts.asked[0].text, QString("Sigurno želite obrisati selektovanu stavku?"));
        QCOMPARE(prompts.asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(sacuvane(dir.database()), QString("189=Ostalo"));
        QCOMPARE(redovi(*w), QStringList{"189/189=Ostalo"});
    }

    // Answers are queued in order, No then Yes. The first click keeps the code and the second
    // removes it, while the order that uses code 221 keeps its sif_pl, so deleting a code does not
    // touch orders.
    void deletionLeavesOrdersAlone()
    {
        ScriptedPrompts prompts;
        prompts.buttons << QMessageBox::No << QMessageBox::Yes;
        TestProgramDir dir;
        dodajSifru(dir.database(), 221, "Promet robe");
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());  // code 221
        auto w = prozor(dir, StrSifre);
        selektuj(ui(*w).sifre.ListaSifPl, {0});
        ui(*w).sifre.BitBtn8->click();  // No
        QCOMPARE(sacuvane(dir.database()), QString("221=Promet robe"));
        ui(*w).sifre.BitBtn8->click();  // Yes
        QCOMPARE(sacuvane(dir.database()), QString());
        QCOMPARE(testdb::scalar(dir.database(), "select sif_pl from nalozi"), QString("221"));
    }

    // Both rows run the same script; only the button that opens the dialog differs, so the
    // duplicate check must apply to new entries and to corrections alike.
    void aCodeThatIsTakenKeepsTheDialog_data()
    {
        QTest::addColumn<bool>("korekcija");
        QTest::newRow("new code") << false;
        QTest::newRow("corrected code") << true;
    }
    // After the refusal, the dialog stays visible with "221" and "Nov opis" as typed and focus on
    // sifra, so a second attempt with 223 can succeed in the same dialog. In a correction, the
    // selected 289 becomes 223; a new entry instead appends 223 to the end of the list without
    // reloading it.
    void aCodeThatIsTakenKeepsTheDialog()
    {
        QFETCH(bool, korekcija);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        dodajSifru(dir.database(), 221, "Promet robe");
        dodajSifru(dir.database(), 289, "Promet usluga");
        auto w = prozor(dir, StrSifre);
        selektuj(ui(*w).sifre.ListaSifPl, {1});
        QString posleOdbijanja;
        Odgovor<TAddSifPl> odgovor([&](TAddSifPl &d) {
            d.sifra->setText("221");
            d.opis->setText("Nov opis");
            d.BitBtn1->click();
            posleOdbijanja = QString::number(d.isVisible()) + ' ' + d.sifra->text() + '=' + d.opis->text() + ' '
                + (d.focusWidget() ? d.focusWidget()->objectName() : QString());
            d.sifra->setText("223");
            d.BitBtn1->click();
        });
        (korekcija ? ui(*w).sifre.BitBtn9 : ui(*w).sifre.BitBtn7)->click();
        QCOMPARE(prompts.messages(), QStringList{"Šifra plaćanja 221 već postoji."});
        QCOMPARE(prompts.asked[0].icon, Prompts::Icon::Warning);
        // The refusal comes as a warning message, not through the error list, so no database error
        // reaches the user.
        QCOMPARE(prompts.errors(), QStringList());
        QCOMPARE(posleOdbijanja, QString("1 221=Nov opis sifra"));
        QVERIFY(!odgovor.ostaoOtvoren);
        if (korekcija) {
            QCOMPARE(sacuvane(dir.database()), QString("221=Promet robe;223=Nov opis"));
            QCOMPARE(redovi(*w), (QStringList{"221/221=Promet robe", "223/223=Nov opis"}));
        } else {
            QCOMPARE(sacuvane(dir.database()), QString("221=Promet robe;223=Nov opis;289=Promet usluga"));
            QCOMPARE(redovi(*w), (QStringList{"221/221=Promet robe", "289/289=Promet usluga", "223/223=Nov opis"}));
        }
    }

    // BitBtn2 ends the dialog with the TAddSifPl::kZatvoren result, and the text typed before
    // closing is neither stored nor shown in the list.
    void closeWritesNothing()
    {
        TestProgramDir dir;
        auto w = prozor(dir, StrSifre);
        int rezultat = 0;
        Odgovor<TAddSifPl> odgovor([&](TAddSifPl &d) {
            d.sifra->setText("221");
            d.opis->setText("Opis");
            QObject::connect(&d, &QDialog::finished, [&](int r) { rezultat = r; });
            d.BitBtn2->click();
        });
        ui(*w).sifre.BitBtn7->click();
        QCOMPARE(rezultat, TAddSifPl::kZatvoren);
        QCOMPARE(sacuvane(dir.database()), QString());
        QCOMPARE(model(*w)->rowCount(), 0);
    }

    // With the selection cleared, BitBtn9 and BitBtn8 open no dialog and ask nothing. The short
    // qWait gives any queued dialog time to appear before the count is checked.
    void withoutASelectionCorrectionAndDeletionDoNothing()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        dodajSifru(dir.database(), 221, "Promet robe");
        auto w = prozor(dir, StrSifre);
        Odgovor<TAddSifPl> odgovor([](TAddSifPl &d) { d.BitBtn2->click(); });
        ui(*w).sifre.ListaSifPl->selectionModel()->clearSelection();
        ui(*w).sifre.BitBtn9->click();
        ui(*w).sifre.BitBtn8->click();
        QTest::qWait(30);
        QCOMPARE(odgovor.prikazan, 0);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(sacuvane(dir.database()), QString("221=Promet robe"));
    }
};

QTEST_MAIN(TestSifreStranica)
#include "tst_PocetnaSifre.moc"
