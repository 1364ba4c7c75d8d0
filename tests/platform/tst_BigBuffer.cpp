// Growable memory for very long lists: contents survive growth (the block moves) and
// shrinking, and the array keeps its elements in order through inserts and removals.
#include "platform/BigBuffer.h"

#include <QtTest>

namespace {

struct Zapis
{
    qint64 a;
    qint32 b;
};

QList<qint64> vrednosti(const BigArray<Zapis> &niz)
{
    QList<qint64> out;
    for (const Zapis &z : niz)
        out << z.a;
    return out;
}

}  // namespace

class TestBigBuffer : public QObject
{
    Q_OBJECT
private slots:
    void contentSurvivesGrowthAndSqueeze()
    {
        BigBuffer b;
        QCOMPARE(b.size(), 0);
        // Far past the first block and the resident step; each piece tells where it stands.
        const int delova = 40000;
        for (int i = 0; i < delova; ++i) {
            char *p = b.grow(1000);
            std::memset(p, 'a' + i % 26, 1000);
            std::memcpy(p, &i, sizeof i);
        }
        QCOMPARE(b.size(), qsizetype(delova) * 1000);
        const auto proveri = [&b](int doDela) {
            for (int i = 0; i < doDela; ++i) {
                const char *p = b.data() + qsizetype(i) * 1000;
                int broj = -1;
                std::memcpy(&broj, p, sizeof broj);
                if (broj != i || p[999] != char('a' + i % 26))
                    return false;
            }
            return true;
        };
        QVERIFY(proveri(delova));

        b.resize(qsizetype(100) * 1000);
        b.squeeze();
        QVERIFY(b.capacity() < qsizetype(delova) * 1000);
        QVERIFY(proveri(100));

        b.clear();
        QCOMPARE(b.size(), 0);
        std::memcpy(b.grow(4), "abcd", 4);
        QCOMPARE(QByteArrayView(b.data(), b.size()), QByteArrayView("abcd"));

        BigBuffer drugi(std::move(b));
        QCOMPARE(b.size(), 0);
        QCOMPARE(drugi.size(), 4);
        b.squeeze();  // an empty buffer gives everything back
        drugi.clear();
        drugi.squeeze();
        QCOMPARE(drugi.capacity(), 0);
    }

    void arrayKeepsOrder()
    {
        BigArray<Zapis> niz;
        for (qint64 i = 0; i < 100000; ++i)
            niz.append({i, qint32(i)});
        niz.insert(0, {-1, 0});
        niz.insert(2, {-2, 0});
        niz.insert(niz.size(), {-3, 0});
        niz.remove(3, 99990);  // 1 .. 99990
        QCOMPARE(vrednosti(niz),
                 (QList<qint64>{-1, 0, -2, 99991, 99992, 99993, 99994, 99995, 99996, 99997, 99998, 99999, -3}));
        niz.resize(2);
        QCOMPARE(vrednosti(niz), (QList<qint64>{-1, 0}));
        QCOMPARE(niz[1].b, 0);
    }
};

QTEST_APPLESS_MAIN(TestBigBuffer)
#include "tst_BigBuffer.moc"
