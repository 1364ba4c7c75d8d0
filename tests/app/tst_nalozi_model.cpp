// The rows of the order list as the commands of the orders page change them in place:
// appended, rewritten and removed, in the list's order and in its sorted order.
#include "data/NaloziModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds a list row whose amount equals its id, with only the number and payer columns filled.
RedNaloga red(qint32 id, const QString &platilac)
{
    RedNaloga r;
    r.nalog.Id = id;
    r.nalog.Iznos = id;
    // The number text comes from the zero-based position id - 1, so the row for id 3 shows "3."
    // (appendNumbersRows relies on this).
    r.kolone[KolonaBr] = TekstRednogBroja(id - 1);
    r.kolone[KolonaPlatilac] = platilac;
    return r;
}

// A model of rows with the ids 1..n, payers "P<id>".
void napuni(NaloziModel &m, int n)
{
    std::vector<RedNaloga> redovi;
    for (int id = 1; id <= n; ++id)
        redovi.push_back(red(id, QStringLiteral("P%1").arg(id)));
    m.postaviRedove(std::move(redovi));
}

// Ids are collected in the model's row order, so comparisons check order as well as membership.
QList<int> idovi(const NaloziModel &m)
{
    QList<int> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out.append(m.nalog(r).Id);
    return out;
}

// Texts for all columns but one, payer first and the rest empty; only the payer matters to the
// sorted inserts below.
std::array<QString, BrojKolonaNaloga - 1> podstavke(const QString &platilac)
{
    return {platilac, QString(), QString(), QString(), QString(), QString()};
}

} // namespace

class TestNaloziModel : public QObject
{
    Q_OBJECT
private slots:
    void appendNumbersRows()
    {
        NaloziModel m;
        napuni(m, 3);
        // Removes the row at index 1 (id 2), leaving ids 1 and 3 with their own numbers "1." and
        // "3.".
        m.ukloniRedove({1});
        TNalozi n;
        n.Id = 9;
        // The list is unsorted, so the new row is appended at the end, index 2.
        QCOMPARE(m.dodajRed(n, podstavke("Novi")), 2);
        QCOMPARE(idovi(m), (QList<int>{1, 3, 9}));
        // The row count before it, plus 1: the removed row's number is not given back.
        QCOMPARE(m.tekst(2, KolonaBr), QString("3."));
        QCOMPARE(m.tekst(1, KolonaBr), QString("3."));
        // Only Id was set on the order, so the other fields keep the values of a default TNalozi.
        QCOMPARE(m.nalog(2).IdVrste, 0);
        QCOMPARE(m.redNaloga(9), 2);
        // An id with no row gives -1, here the removed order 2.
        QCOMPARE(m.redNaloga(2), -1);
    }

    void appendInSortedOrder_data()
    {
        QTest::addColumn<bool>("opadajuce");
        QTest::addColumn<QString>("platilac");
        QTest::addColumn<int>("mesto");
        // Rows sorted by payer: "B" "D" "F" (ascending) or "F" "D" "B".
        QTest::newRow("ascending, in between") << false << "C" << 1;
        // "d" compares equal to "D", and the new row goes after the equal one, at index 2.
        QTest::newRow("ascending, after equal texts") << false << "d" << 2;
        QTest::newRow("ascending, last") << false << "Š" << 3;
        // In "F" "D" "B", "C" falls between "D" and "B", so index 2.
        QTest::newRow("descending, in between") << true << "C" << 2;
        QTest::newRow("descending, first") << true << "Z" << 0;
    }
    void appendInSortedOrder()
    {
        QFETCH(bool, opadajuce);
        QFETCH(QString, platilac);
        NaloziModel m;
        m.postaviRedove({red(1, "F"), red(2, "B"), red(3, "D")});
        m.sortiraj(KolonaPlatilac, opadajuce);
        TNalozi n;
        n.Id = 4;
        QTEST(m.dodajRed(n, podstavke(platilac)), "mesto");
        QCOMPARE(m.rowCount(), 4);
    }

    void remove_data()
    {
        QTest::addColumn<int>("brojRedova");
        QTest::addColumn<QList<int>>("redovi");
        QTest::addColumn<QList<int>>("ostali");
        QTest::newRow("one block") << 6 << QList<int>{1, 2, 3} << QList<int>{1, 5, 6};
        // Positions 5, 0 and 3 hold ids 6, 1 and 4; the repeated 0 removes nothing more.
        QTest::newRow("unsorted, repeated") << 6 << QList<int>{5, 0, 3, 0} << QList<int>{2, 3, 5};
        QTest::newRow("all") << 4 << QList<int>{0, 1, 2, 3} << QList<int>{};
        QTest::newRow("none") << 3 << QList<int>{} << QList<int>{1, 2, 3};
        // More scattered rows than are taken out one block at a time.
        QList<int> svakiDrugi, neparni;
        for (int r = 0; r < 300; ++r)
            (r % 2 ? neparni : svakiDrugi).append(r % 2 ? r + 1 : r);
        QTest::newRow("many scattered rows") << 300 << svakiDrugi << neparni;
    }
    void remove()
    {
        QFETCH(int, brojRedova);
        QFETCH(QList<int>, redovi);
        NaloziModel m;
        napuni(m, brojRedova);
        m.ukloniRedove(redovi);
        QTEST(idovi(m), "ostali");
    }

    void removeOrders()
    {
        NaloziModel m;
        napuni(m, 5);
        // Removal by order id; 77 matches no row and is skipped.
        m.ukloniNaloge({4, 2, 77});
        QCOMPARE(idovi(m), (QList<int>{1, 3, 5}));
        // Remaining rows keep their numbers: id 5 still reads "5.".
        QCOMPARE(m.tekst(2, KolonaBr), QString("5."));
    }

    void rewrite()
    {
        NaloziModel m;
        napuni(m, 2);
        QSignalSpy promene(&m, &QAbstractItemModel::dataChanged);
        // Sets both the stored amount and its shown text; each call emits one dataChanged.
        m.postaviIznos(1, 55.5, "55,50");
        m.postaviCeliju(0, KolonaDatum, "01.02.2026.");
        QCOMPARE(promene.count(), 2);
        QCOMPARE(m.nalog(1).Iznos, 55.5);
        QCOMPARE(m.index(1, KolonaIznos).data().toString(), QString("55,50"));
        QCOMPARE(m.index(0, KolonaDatum).data().toString(), QString("01.02.2026."));
    }
};

QTEST_GUILESS_MAIN(TestNaloziModel)
#include "tst_nalozi_model.moc"
