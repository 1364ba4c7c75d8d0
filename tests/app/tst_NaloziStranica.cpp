// How the orders page shows itself: the glyph buttons beside the list, an amount column
// and a summary that show large amounts whole, and the please-wait window on the screen
// while the list is filled.
#include "NaloziFixture.h"
#include "PocetnaProbe.h"

#include "ScriptedPrompts.h"

#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>
#include <QtTest>

using namespace nalozi_test;

namespace {

// The width a list cell needs to show its text whole: the text and the view's margins.
int potrebnaSirinaCelije(const QTreeView *lista, const QString &tekst)
{
    const int margina = lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
    return lista->fontMetrics().horizontalAdvance(tekst) + 2 * margina;
}

// Where a widget stands in the coordinates of another one.
QRect uKoordinatama(const QWidget *w, const QWidget *osnova)
{
    return QRect(w->mapTo(osnova, QPoint(0, 0)), w->size());
}

}  // namespace

class TestNaloziStranica : public QObject
{
    Q_OBJECT
private slots:

    // BitBtn10, BitBtn12, BitBtn11, BitBtn14, BitBtn13: one column right of the list, top
    // to bottom, each a picture with its hint and no caption.
    void buttonsBesideTheList()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        auto w = prozor(dir);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QWidget *grupa = ui(*w).nalozi.GroupBoxNalozi;
        const QRect lista = uKoordinatama(ui(*w).nalozi.ListaNalogPrenos, grupa);

        const QList<std::pair<QPushButton *, QString>> dugmad{
            {ui(*w).nalozi.BitBtn10, "Unos novoe stavke"},
            {ui(*w).nalozi.BitBtn12, "Korekcija podataka"},
            {ui(*w).nalozi.BitBtn11, "Brisanje stavke"},
            {ui(*w).nalozi.BitBtn14, "Učitaj šablon"},
            {ui(*w).nalozi.BitBtn13, "Štampanje selektovanih virmana"},
        };
        QRect prethodno;
        for (const auto &[dugme, savet] : dugmad) {
            QVERIFY(dugme->isVisible());
            QVERIFY(dugme->isEnabled());  // orders in preparation: all five
            QCOMPARE(dugme->text(), QString());
            QVERIFY(!dugme->icon().isNull());
            QCOMPARE(dugme->toolTip(), savet);
            const QRect r = uKoordinatama(dugme, grupa);
            QVERIFY2(r.left() >= lista.right(), qPrintable(dugme->objectName()));
            QVERIFY(r.top() >= lista.top() && r.bottom() <= lista.bottom());
            if (!prethodno.isNull()) {
                QCOMPARE(r.left(), prethodno.left());
                QVERIFY(r.top() > prethodno.bottom());
            }
            prethodno = r;
        }
    }

    // The "IZNOS" cells show their amounts whole, 123.456.789,00 included, also when a
    // larger amount comes later; small amounts keep the column's 80 pixels.
    void amountColumnFitsItsAmounts()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.iznos = 100.0; }));
        for (double iznos : {100.0, 123456789.0, -98765432.1})
            testdb::dodajNalog(dir.database(), testdb::primerNaloga([&](Nalog &n) {
                                   n.idVrste = 2;
                                   n.iznos = iznos;
                               }));
        auto w = prozor(dir);
        QTreeView *lista = ui(*w).nalozi.ListaNalogPrenos;
        QCOMPARE(kolona(*w, KolonaIznos), QStringList{"100,00"});
        QCOMPARE(lista->header()->sectionSize(KolonaIznos), 80);

        ui(*w).nalozi.NalogVrste->setCurrentIndex(1);
        emit ui(*w).nalozi.NalogVrste->activated(1);
        QCOMPARE(kolona(*w, KolonaIznos), (QStringList{"100,00", "123.456.789,00", "-98.765.432,10"}));
        for (const QString &iznos : kolona(*w, KolonaIznos))
            QVERIFY2(lista->header()->sectionSize(KolonaIznos) >= potrebnaSirinaCelije(lista, iznos),
                     qPrintable(iznos));

        // A row the list gets without a fill (a new order, a corrected amount).
        TNalozi novi;
        novi.Id = 99;
        novi.Iznos = 999999999999.99;
        StavkaNaloga stavka;
        stavka.platilac = "A";
        stavka.primalac = "B";
        stavka.valuta = "RSD";
        ui(*w).ModelNaloga->dodajRed(novi, stavka);
        QVERIFY(lista->header()->sectionSize(KolonaIznos) >= potrebnaSirinaCelije(lista, "999.999.999.999,99"));
        ui(*w).ModelNaloga->postaviIznos(0, -999999999999.99);
        QVERIFY(lista->header()->sectionSize(KolonaIznos) >= potrebnaSirinaCelije(lista, "-999.999.999.999,99"));
    }

    // The selection summary shows to its closing " ]" with sums in the billions.
    void summaryShowsWhole()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        for (int i = 0; i < 3; ++i)
            testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.iznos = 999999999.99; }));
        testdb::dodajNalog(dir.database(), testdb::primerNaloga([](Nalog &n) { n.iznos = 123456789.0; }));
        auto w = prozor(dir);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->MenuItem9Click();  // "Selektuj sve"

        const QString ocekivano = QStringLiteral(
            "Broj selektovanih naloga = [4/4]       vrednost = [ 3.123.456.788,97 / 3.123.456.788,97 RSD ]");
        QLabel *panel = ui(*w).StatusNaloziPanel;
        QCOMPARE(panel->text(), ocekivano);
        QTRY_VERIFY2(panel->contentsRect().width() >= panel->fontMetrics().horizontalAdvance(ocekivano),
                     qPrintable(QString::number(panel->width())));
        // and the status bar shows the whole panel
        const QRect uTraci = uKoordinatama(panel, ui(*w).nalozi.StatusNalozi);
        QVERIFY(uTraci.left() >= 0 && uTraci.right() < ui(*w).nalozi.StatusNalozi->width());
        QVERIFY(panel->isVisible());
    }

    // While the list is filled the please-wait window is on the screen, drawn.
    void pleaseWaitDrawnDuringTheFill()
    {
        ScriptedPrompts prompts;
        TestProgramDir dir;
        testdb::dodajNalog(dir.database(), testdb::primerNaloga());
        auto w = prozor(dir, false);
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        Tucitavanje *ucitavanje = ui(*w).ucitavanje;
        struct : QObject
        {
            int nacrtan = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                nacrtan += e->type() == QEvent::Paint;
                return false;
            }
        } brojac;
        ucitavanje->installEventFilter(&brojac);

        bool izlozen = false;
        int nacrtan = 0;
        connect(ui(*w).ModelNaloga, &QAbstractItemModel::modelAboutToBeReset, this, [&] {
            izlozen = ucitavanje->isVisible() && ucitavanje->windowHandle()->isExposed();
            nacrtan = brojac.nacrtan;
        });
        ui(*w).nalozi.SpeedButton4->click();
        QCOMPARE(ui(*w).ModelNaloga->rowCount(), 1);
        QVERIFY(izlozen);
        QVERIFY(nacrtan > 0);
        QVERIFY(!ucitavanje->isVisible());
        ucitavanje->removeEventFilter(&brojac);
    }
};

QTEST_MAIN(TestNaloziStranica)
#include "tst_NaloziStranica.moc"
