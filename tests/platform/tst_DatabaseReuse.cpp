// A statement run again with the same text is reused prepared: each run binds its own
// values (a parameter set to NULL is NULL, not the last run's value), sees the table as
// it is now, and a query on another connection prepares its statement there.
// Lines set once and run many times bind each run's values.
#include "platform/Database.h"

#include "TestDatabase.h"

#include <QtTest>

class TestDatabaseReuse : public QObject
{
    Q_OBJECT
private slots:
    void sameTextEachRunBindsAnew()
    {
        TestProgramDir dir;
        SesijaBaze c(dir.database());
        DbQuery &q = c.Upit;
        const QStringList insert{"insert into komitenti (naziv, ptt)", "values (:naziv, :ptt)"};
        for (int i = 0; i < 3; ++i) {
            q.close();
            q.SQL = insert;
            q.paramByName("naziv").setAsString(QStringLiteral("K%1").arg(i));
            if (i == 1)
                q.paramByName("ptt").clear();
            else
                q.paramByName("ptt").setAsInt64(11000 + i);
            q.execute();
        }
        c.Transakcije.commitRetaining();
        QCOMPARE(
            testdb::scalar(dir.database(), "select group_concat(naziv || '=' || ifnull(ptt, 'NULL')) from komitenti"),
            QString("K0=11000,K1=NULL,K2=11002"));

        // The same select again sees the rows written since, and a changed table.
        const QStringList select{"select * from komitenti where ptt > :p"};
        q.close();
        q.SQL = select;
        q.paramByName("p").setAsInt64(0);
        q.open();
        QCOMPARE(q.recordCount(), 2);
        c.Transakcije.commitRetaining();  // the read ends; another connection may write
        testdb::exec(dir.database(), "alter table komitenti add column napomena TEXT");
        testdb::exec(dir.database(), "insert into komitenti (naziv, ptt) values ('K3', 5)");
        q.open();
        QCOMPARE(q.recordCount(), 3);
        QVERIFY(q.hasField("napomena"));
    }

    // Lines set once and run row after row (an import's insert): each run binds the values
    // its parameters hold at that moment; a parameter given only after a failed run counts.
    void linesSetOnceBindCurrentValues()
    {
        TestProgramDir dir;
        SesijaBaze c(dir.database());
        DbQuery &q = c.Upit;
        q.SQL = QStringList{"insert into komitenti (naziv, ptt) values (:naziv, :ptt)"};
        DbParam &naziv = q.paramByName("naziv");
        QVERIFY_THROWS_EXCEPTION(DbError, q.execute());  // :ptt not given yet
        DbParam &ptt = q.paramByName("PTT");
        for (int i = 0; i < 3; ++i) {
            naziv.setAsString(QStringLiteral("K%1").arg(i));
            if (i == 1)
                ptt.clear();
            else
                ptt.setAsInt64(11000 + i);
            q.execute();
        }
        c.Transakcije.commitRetaining();
        QCOMPARE(
            testdb::scalar(dir.database(), "select group_concat(naziv || '=' || ifnull(ptt, 'NULL')) from komitenti"),
            QString("K0=11000,K1=NULL,K2=11002"));
    }

    void otherConnection()
    {
        TestProgramDir a, b;
        testdb::exec(b.database(), "insert into komitenti (naziv) values ('samo u b')");
        DbConnection k;
        DbTransaction t(k);
        DbQuery q(k, t);
        const QStringList sql{"select count(*) as n from komitenti"};
        k.DatabaseName = a.database();
        k.open();
        q.SQL = sql;
        q.open();
        QCOMPARE(q.fieldByName("n").asInt(), 0);
        q.close();
        k.close();
        k.DatabaseName = b.database();
        k.open();
        q.open();
        QCOMPARE(q.fieldByName("n").asInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseReuse)
#include "tst_DatabaseReuse.moc"
