// The please-wait window: its frame, its shadowed text, and the PleaseWait scope that shows
// it drawn before the work starts and closes it when the work ends, also on an error.
#include "dialogs/Tucitavanje.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QWindow>
#include <QtTest>
#include <stdexcept>

namespace {

// Counts the paint events of a widget.
class BrojacCrtanja : public QObject
{
public:
    int nacrtan = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++nacrtan;
        return false;
    }
};

// What the work inside a PleaseWait scope sees of the window when it starts.
struct Stanje
{
    bool vidljiv = false;
    bool izlozen = false;
    int nacrtan = 0;
    bool satic = false;
};

// The window's picture: red text pixels, and dark shadow pixels just by the text and
// anywhere else.
struct Boje
{
    int crvenih = 0;
    int senkiUzTekst = 0;
    int tamnihDrugde = 0;
};

Boje boje(const QImage &slika)
{
    const auto crven = [](const QColor &c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; };
    const auto taman = [](const QColor &c) { return c.red() < 150 && c.green() < 150 && c.blue() < 150; };
    Boje b;
    QRect tekst;
    for (int y = 0; y < slika.height(); ++y)
        for (int x = 0; x < slika.width(); ++x)
            if (crven(slika.pixelColor(x, y))) {
                ++b.crvenih;
                tekst |= QRect(x, y, 1, 1);
            }
    const QRect uzTekst = tekst.adjusted(-1, -1, 3, 3);
    for (int y = 0; y < slika.height(); ++y)
        for (int x = 0; x < slika.width(); ++x)
            if (taman(slika.pixelColor(x, y)))
                ++(uzTekst.contains(x, y) ? b.senkiUzTekst : b.tamnihDrugde);
    return b;
}

}  // namespace

class TestTucitavanje : public QObject
{
    Q_OBJECT

    std::unique_ptr<QMainWindow> glavni;
    Tucitavanje *ucitavanje = nullptr;  // the main window's please-wait window
    BrojacCrtanja brojac;

    QLabel *natpis() const { return ucitavanje->findChild<QLabel *>(QStringLiteral("Label1")); }

    Stanje uCekanju(const std::function<void()> &posao = [] {})
    {
        brojac.nacrtan = 0;
        Stanje s;
        const PleaseWait pleaseWait(ucitavanje);
        s.vidljiv = ucitavanje->isVisible();
        s.izlozen = ucitavanje->windowHandle() && ucitavanje->windowHandle()->isExposed();
        s.nacrtan = brojac.nacrtan;
        s.satic = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        posao();
        return s;
    }

private slots:
    void init()
    {
        glavni = std::make_unique<QMainWindow>();
        glavni->setCentralWidget(new QWidget);
        glavni->resize(840, 600);
        glavni->show();
        QVERIFY(QTest::qWaitForWindowActive(glavni.get()));
        ucitavanje = new Tucitavanje(glavni.get());
        natpis()->installEventFilter(&brojac);
    }
    void cleanup()
    {
        glavni.reset();  // takes the window with it
        ucitavanje = nullptr;
    }

    void formOfTheWindow()
    {
        const Qt::WindowFlags f = ucitavanje->windowFlags();
        QCOMPARE(f & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(f.testFlag(Qt::WindowStaysOnTopHint));
        // A frame that can be sized, without caption and title-bar buttons.
        QVERIFY(!f.testFlag(Qt::FramelessWindowHint));
        QVERIFY(f.testFlag(Qt::CustomizeWindowHint));
        for (Qt::WindowType t : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                                 Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
            QVERIFY(!f.testFlag(t));
        QVERIFY(ucitavanje->minimumSize() != ucitavanje->maximumSize());
        QCOMPARE(ucitavanje->size(), QSize(320, 62));
        QVERIFY(!ucitavanje->isModal());
        QCOMPARE(natpis()->text(), QStringLiteral("MOLIMO PRIČEKAJTE..."));
        natpis()->ensurePolished();
        QVERIFY(natpis()->font().bold());
    }

    // The window is on the screen and drawn before the work starts, centred over the main
    // window, with the hourglass; afterwards it is gone and the cursor is the default one.
    void shownDrawnBeforeTheWork()
    {
        QVERIFY(!ucitavanje->isVisible());
        const Stanje s = uCekanju();
        QVERIFY(s.vidljiv);
        QVERIFY(s.izlozen);
        QVERIFY(s.nacrtan > 0);
        QVERIFY(s.satic);
        QVERIFY(!ucitavanje->isVisible());
        QVERIFY(!QApplication::overrideCursor());

        // A second time, as every fill does.
        const Stanje opet = uCekanju();
        QVERIFY(opet.vidljiv && opet.izlozen && opet.nacrtan > 0 && opet.satic);
        QVERIFY(!QApplication::overrideCursor());
    }

    void centredOverTheMainWindow()
    {
        QPoint centar;
        uCekanju([&] { centar = ucitavanje->geometry().center(); });
        QVERIFY((centar - glavni->geometry().center()).manhattanLength() <= 2);
    }

    // What the window shows while the work runs: the red text with a dark shadow under it.
    void textWithShadow()
    {
        QImage slika;
        uCekanju([&] { slika = ucitavanje->grab().toImage(); });
        const Boje b = boje(slika);
        QVERIFY2(b.crvenih > 100, qPrintable(QString::number(b.crvenih)));
        QVERIFY2(b.senkiUzTekst > 50, qPrintable(QString::number(b.senkiUzTekst)));
        QCOMPARE(b.tamnihDrugde, 0);  // the shadow is the text's, not the label's box
    }

    void closedOnAnError()
    {
        bool izlozen = false;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, uCekanju([&] {
                                     izlozen = ucitavanje->windowHandle()->isExposed();
                                     throw std::runtime_error("greška");
                                 }));
        QVERIFY(izlozen);
        QVERIFY(!ucitavanje->isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Without a window the scope does nothing.
    void withoutTheWindow()
    {
        const PleaseWait pleaseWait(nullptr);
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestTucitavanje)
#include "tst_Tucitavanje.moc"
