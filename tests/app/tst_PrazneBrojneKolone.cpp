// Number and date columns that another program (the sqlite3 shell, a script) left holding
// empty text: every window reads them as it reads a NULL there, through the real main
// window: the order list, the order dialog, the export, the clients, the payment codes.
#include "RegistriFixture.h"

#include "app/MenijiNaloga.h"
#include "dialogs/TAddFirme.h"
#include "dialogs/TAddNalogPrenos.h"
#include "platform/ErrorDispatch.h"
#include "platform/widgets/LabeledEdit.h"
#include "platform/widgets/TDateTimePicker.h"
#include "platform/widgets/TJLabeledFloatEdit.h"
#include "platform/widgets/TJLabeledIntegerEdit.h"

#include "DialogTestHelpers.h"
#include "ScriptedPrompts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using namespace registri_test;
using nalozi_test::idovi;
using nalozi_test::tekstoviReda;

namespace {

// What the order dialog shows of the order in list row `red` (closed without saving).
QStringList uDijalogu(TPocetna &w, int red)
{
    nalozi_test::selektuj(w, {red});
    QStringList polja;
    Odgovor<TAddNalogPrenos> odgovor([&](TAddNalogPrenos &d) {
        polja = QStringList{d.sifra->text(),
                            QString::number(d.iznos->value()),
                            d.mod_1->text(),
                            d.mod_2->text(),
                            d.d_valuta->isEmpty() ? "no value date" : d.d_valuta->value().toString(Qt::ISODate),
                            d.hitno->isChecked() ? "urgent" : "not urgent"};
        d.BitBtn2->click();
    });
    ui(w).nalozi.BitBtn12->click();
    if (odgovor.prikazan != 1)
        qFatal("the order dialog did not open");
    return polja;
}

}  // namespace

class TestPrazneBrojneKolone : public QObject
{
    Q_OBJECT
private slots:

    // Order 1 holds NULL in the column, order 2 the text: both read alike everywhere.
    void nalog_data()
    {
        QTest::addColumn<QString>("kolona");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("payment code, empty") << "sif_pl"
                                             << "";
        QTest::newRow("amount, empty") << "iznos"
                                       << "";
        QTest::newRow("amount, blanks") << "iznos"
                                        << "   ";
        QTest::newRow("debit model, empty") << "mod_1"
                                            << "";
        QTest::newRow("credit model, empty") << "mod_2"
                                             << "";
        QTest::newRow("value date, empty") << "d_valute"
                                           << "";
        QTest::newRow("urgent, empty") << "hitno"
                                       << "";
    }
    void nalog()
    {
        QFETCH(QString, kolona);
        QFETCH(QString, tekst);
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        for (int i = 0; i < 2; ++i)
            testdb::dodajNalog(b, testdb::primerNaloga([](Nalog &n) { n.iznos = 250.0; }));
        testdb::exec(b, "update nalozi set " + kolona + "=NULL where id=1");
        testdb::exec(b, "update nalozi set " + kolona + "=? where id=2", {tekst});
        QCOMPARE(testdb::scalar(b, "select typeof(" + kolona + ") from nalozi where id=2"), QString("text"));

        auto w = nalozi_test::prozor(dir);
        QVERIFY2(prompts.errors().isEmpty(), qPrintable(prompts.errors().join('\n')));
        QCOMPARE(idovi(*w), (QList<int>{1, 2}));
        auto prvi = tekstoviReda(*w, 0), drugi = tekstoviReda(*w, 1);
        QCOMPARE(drugi[KolonaBr], QString("2."));
        prvi[KolonaBr] = drugi[KolonaBr];
        QCOMPARE(drugi, prvi);
        QCOMPARE(ui(*w).ModelNaloga->nalog(1).Iznos, ui(*w).ModelNaloga->nalog(0).Iznos);

        const QStringList uPrvom = uDijalogu(*w, 0);
        QCOMPARE(uDijalogu(*w, 1), uPrvom);
        QVERIFY(prompts.errors().isEmpty());

        // The export reads both orders into the same line.
        nalozi_test::selektuj(*w, {0, 1});
        prompts.files.enqueue(dir.file("izvoz.txt"));
        ui(*w).meniji.MenuItem44->trigger();
        QVERIFY2(prompts.errors().isEmpty(), qPrintable(prompts.errors().join('\n')));
        const QList<QByteArray> linije = dir.readFile("izvoz.txt").split('\n');
        QCOMPARE(linije.size(), 3);
        QCOMPARE(linije[1], linije[0]);
        QVERIFY(!ui(*w).sesija.Upit.active());
    }

    // A client whose chosen account and postal code are empty text: the clients page and
    // the client dialog open, reading the position as 0 (the first account), and the
    // order dialog's payer search takes the client as with no postal code.
    void komitent()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        const int id = dodajKomitenta(b, "Firma", "Ulica 5", "Mesto", "160-1\r\n160-2\r\n", "160-1", "");
        testdb::exec(b, "update komitenti set ptt='' where id=?", {id});
        QCOMPARE(testdb::scalar(b, "select typeof(id_rn)||typeof(ptt) from komitenti"), QString("texttext"));

        auto w = prozor(dir, StrKomitenti);
        QCOMPARE(ui(*w).StranicaKomitenata->model()->rowCount(), 1);
        selektuj(ui(*w).komitenti.ListaPlatioca, {0});
        QString racuni;
        Odgovor<TAddFirme> firma([&](TAddFirme &d) {
            const Komitent k = d.komitent();
            racuni = k.racuni.join(',') + '|' + QString::number(k.izabrani);
            d.BitBtn2->click();
        });
        QTest::keyClick(ui(*w).komitenti.ListaPlatioca, Qt::Key_Return);
        QCOMPARE(firma.prikazan, 1);
        QCOMPARE(racuni, QString("160-1,160-2|0"));

        ui(*w).main.Stranice->setCurrentIndex(StrNalozi);
        QStringList izabrano;
        Odgovor<TAddNalogPrenos> nalog([&](TAddNalogPrenos &d) {
            FindObjDriver izbor(FindObjDriver::choose("Firma"));
            d.SpeedButton3->click();  // the payer search
            izabrano = QStringList{d.pl1->text(), d.pl2->text(), d.pl3->text()};
            d.BitBtn2->click();
        });
        ui(*w).nalozi.BitBtn10->click();
        QCOMPARE(nalog.prikazan, 1);
        QCOMPARE(izabrano, (QStringList{"Firma", "Ulica 5", "Mesto"}));
        QVERIFY(prompts.errors().isEmpty());
    }

    // A payment code stored as empty text is listed as a NULL code is, as 0.
    void sifra()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        dodajSifru(dir.database(), 221, "Promet robe");
        testdb::exec(dir.database(), "insert into sifre_placanja (sifra,opis) values ('', 'Bez šifre')");
        auto w = prozor(dir, StrSifre);
        const RegistarModel *m = ui(*w).StranicaSifara->model();
        QCOMPARE(kolona(m, 0), (QStringList{"221", "0"}));
        QCOMPARE(kolona(m, 1), (QStringList{"Promet robe", "Bez šifre"}));
        QVERIFY(prompts.errors().isEmpty());
    }
};

QTEST_MAIN(TestPrazneBrojneKolone)
#include "tst_PrazneBrojneKolone.moc"
