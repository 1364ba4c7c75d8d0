// Items made on a thread of their own: every item arrives once and in order across the
// batches, the last batch however short; what the maker throws arrives after the items
// before it, also in the middle of a batch, and so does a failure to make room for one; a
// taker that leaves early stops the maker.
#include "platform/HandOff.h"

#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

constexpr size_t kBatch = 4;
constexpr size_t kAhead = 2;

// An item whose batch, and only that, takes an allocation of a size nothing else asks for.
struct BigItem
{
    char bytes[12347];
};
constexpr size_t kBatchOfBigItems = kBatch * sizeof(BigItem);

}  // namespace

// Every allocation of this program; the room for a batch of big items is refused, as an
// address space limit refuses it.
void *operator new(size_t n)
{
    if (n == kBatchOfBigItems)
        throw std::bad_alloc();
    if (void *p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Their pair: what malloc gave back goes back to free.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, size_t) noexcept { std::free(p); }

class TestHandOff : public QObject
{
    Q_OBJECT
private slots:
    void itemsInOrder_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("error");  // thrown after the items
        for (int n : {0, 1, 3, 4, 5, 8, 9, 31}) {
            QTest::addRow("%d items", n) << n << false;
            QTest::addRow("error after %d items", n) << n << true;
        }
    }
    void itemsInOrder()
    {
        QFETCH(int, items);
        QFETCH(bool, error);
        HandOff<QString> handOff(
            [&](const HandOff<QString>::Give &give) {
                for (int i = 0; i < items; ++i)
                    if (!give(QString::number(i)))
                        return;
                if (error)
                    throw std::runtime_error("pokvaren red");
            },
            kBatch, kAhead);
        int taken = 0;
        try {
            while (const QString *item = handOff.next()) {
                QCOMPARE(*item, QString::number(taken));
                ++taken;
            }
            QVERIFY(!error);
        } catch (const std::runtime_error &e) {
            QVERIFY(error);
            QCOMPARE(e.what(), "pokvaren red");
        }
        QCOMPARE(taken, items);
        QCOMPARE(handOff.next(), nullptr);  // the end stays the end
    }

    // No room for the maker's first batch: the taker gets the failure, the program goes on.
    void noRoomReachesTheTaker()
    {
        bool made = false;
        HandOff<BigItem> handOff(
            [&](const HandOff<BigItem>::Give &give) {
                made = true;
                give(BigItem{});
            },
            kBatch, kAhead);
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, handOff.next());
        QVERIFY(!made);
        QCOMPARE(handOff.next(), nullptr);
    }

    // A taker that fails part-way leaves: the maker, far ahead or waiting, ends with it.
    void leavingStopsTheMaker()
    {
        std::atomic<int> made = 0;
        std::atomic<bool> ended = false;
        {
            HandOff<int> handOff(
                [&](const HandOff<int>::Give &give) {
                    while (give(int(made)))
                        ++made;
                    ended = true;
                },
                kBatch, kAhead);
            QCOMPARE(*handOff.next(), 0);
            QCOMPARE(*handOff.next(), 1);
        }
        QVERIFY(ended);
        QVERIFY(made <= int(kBatch * (kAhead + 2)));  // never more than a few batches ahead
    }
};

QTEST_GUILESS_MAIN(TestHandOff)
#include "tst_HandOff.moc"
