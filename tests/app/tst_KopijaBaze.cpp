// A backup taken the way users take one, by copying baza.db alone (no -wal, no -shm),
// while the program is running: the copy holds every change of the commands run so far.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "ScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace nalozi_test;

namespace {

constexpr int kNaloga = 1000;

// Order 1 and its copies up to id kNaloga.
void hiljaduNaloga(const QString &baza)
{
    testdb::dodajNalog(baza, testdb::primerNaloga());
    testdb::exec(baza,
                 QStringLiteral("with recursive n(i) as (select 2 union all select i+1 from n where i<%1)"
                                " insert into nalozi select n.i, id_vrste, platilac, primalac, sif_pl, opis,"
                                " valuta, iznos, mod_1, poz_1, rn_pl, mod_2, poz_2, rn_pr, mesto, datum,"
                                " d_valute, hitno, id_statusa, obrisan, id_sablona from n, nalozi where id=1")
                     .arg(kNaloga));
}

// The file alone, copied byte for byte as a backup script would copy it, then read.
QString izKopije(const QString &baza, const QString &upit)
{
    QTemporaryDir kopije;
    const QString kopija = kopije.filePath(QStringLiteral("baza.db"));
    if (!QFile::copy(baza, kopija))
        qFatal("cannot copy baza.db");
    return testdb::scalar(kopija, upit);
}

}  // namespace

class TestKopijaBaze : public QObject
{
    Q_OBJECT
private slots:

    void copyOfTheFileAloneHoldsEveryCommand()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        const QString b = dir.database();
        hiljaduNaloga(b);
        auto w = prozor(dir);
        ui(*w).opcije.Limit->setValue(-1);
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), kNaloga);
        const auto meni = [&](const char *ime) { ui(*w).meniji.PopupMenu1->findChild<QAction *>(ime)->trigger(); };

        // A bulk amount correction of every order.
        meni("MenuItem9");  // every row selected
        prompts.inputs.enqueue(QStringLiteral("1234,5"));
        meni("MenuItem22");
        QCOMPARE(izKopije(b, "select count(*) from nalozi where iznos=1234.5"), QString::number(kNaloga));

        // A currency correction of some of them is in the copy beside the amounts.
        selektuj(*w, {0, 1, 2});
        prompts.inputs.enqueue(QStringLiteral("EUR"));
        meni("MenuItem18");
        QCOMPARE(izKopije(b, "select group_concat(id) from nalozi where valuta='EUR'"), QString("1,2,3"));

        // Orders sent to the bank, then others deleted.
        selektuj(*w, {3, 4});
        meni("MenuItem30");
        selektuj(*w, {0});
        prompts.buttons.enqueue(QMessageBox::Yes);
        ui(*w).nalozi.BitBtn11->click();
        QCOMPARE(izKopije(b, "select group_concat(id) from nalozi where id_statusa=2"), QString("4,5"));
        QCOMPARE(izKopije(b, "select group_concat(id) from nalozi where obrisan=1"), QString("1"));
        QCOMPARE(izKopije(b, "select count(*) from nalozi where iznos=1234.5"), QString::number(kNaloga));

        // The program itself still runs on its file and sees the same.
        QVERIFY(ui(*w).sesija.Konekcija.connected());
        QCOMPARE(testdb::scalar(b, "select count(*) from nalozi where iznos=1234.5"), QString::number(kNaloga));
    }
};

QTEST_MAIN(TestKopijaBaze)
#include "tst_KopijaBaze.moc"
