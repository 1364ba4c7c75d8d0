// Rows read ahead on a thread of their own: every row arrives once and in order across the
// batches, what the reading throws arrives after the rows before it, and a caller that
// leaves early stops the reading.
#include "exchange/CitanjeUnapred.h"

#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

// A row whose batch, and only that, takes an allocation of a size nothing else asks for.
struct VelikRed
{
    char bajtovi[12347];
};
constexpr size_t kSerijaVelikihRedova = 512 * sizeof(VelikRed);

}  // namespace

// Every allocation of this program; the room for a batch of big rows is refused, as an
// address space limit refuses it.
void *operator new(size_t n)
{
    if (n == kSerijaVelikihRedova)
        throw std::bad_alloc();
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}

class TestCitanjeUnapred : public QObject
{
    Q_OBJECT
private slots:
    void rowsInOrder_data()
    {
        QTest::addColumn<int>("redova");
        QTest::addColumn<int>("greskaPosle");  // -1: no error
        for (int n : {0, 1, 511, 512, 513, 4097}) {
            QTest::addRow("%d rows", n) << n << -1;
            QTest::addRow("error after %d rows", n) << n << n;
        }
    }
    void rowsInOrder()
    {
        QFETCH(int, redova);
        QFETCH(int, greskaPosle);
        CitanjeUnapred<QString> citanje([&](const CitanjeUnapred<QString>::Predaj &predaj) {
            for (int i = 0; i < redova; ++i)
                if (!predaj(QString::number(i)))
                    return;
            if (greskaPosle >= 0)
                throw std::runtime_error("pokvaren red");
        });
        int primljeno = 0;
        try {
            while (const QString *red = citanje.sledeci()) {
                QCOMPARE(*red, QString::number(primljeno));
                ++primljeno;
            }
            QVERIFY(greskaPosle < 0);
        } catch (const std::runtime_error &e) {
            QVERIFY(greskaPosle >= 0);
            QCOMPARE(e.what(), "pokvaren red");
        }
        QCOMPARE(primljeno, redova);
        QCOMPARE(citanje.sledeci(), nullptr);  // the end stays the end
    }

    // No room for the reading's first batch: the caller gets the failure, the program goes on.
    void noRoomReachesTheCaller()
    {
        bool procitano = false;
        CitanjeUnapred<VelikRed> citanje([&](const CitanjeUnapred<VelikRed>::Predaj &predaj) {
            procitano = true;
            predaj(VelikRed{});
        });
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, citanje.sledeci());
        QVERIFY(!procitano);
        QCOMPARE(citanje.sledeci(), nullptr);
    }

    // A caller that fails part-way leaves: the reading, far ahead or waiting, ends with it.
    void leavingStopsTheReading()
    {
        std::atomic<bool> zavrseno = false;
        {
            CitanjeUnapred<int> citanje([&](const CitanjeUnapred<int>::Predaj &predaj) {
                for (int i = 0; predaj(int(i)); ++i) {
                }
                zavrseno = true;
            });
            QCOMPARE(*citanje.sledeci(), 0);
            QCOMPARE(*citanje.sledeci(), 1);
        }
        QVERIFY(zavrseno);
    }
};

QTEST_GUILESS_MAIN(TestCitanjeUnapred)
#include "tst_CitanjeUnapred.moc"
