// The database layer against real SQLite files.
#include "platform/Database.h"
#include "platform/ErrorDispatch.h"

#include "ScriptedPrompts.h"
#include "TestDatabase.h"
#include "TmpfsMount.h"

#include <QFile>
#include <QtTest>
#include <sqlite3.h>

class TestDatabase : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgramDir> dir;
    std::unique_ptr<DbConnection> con;
    std::unique_ptr<DbTransaction> trans;
    std::unique_ptr<DbQuery> q;

    void run(const QString &sql)
    {
        q->close();
        q->SQL.clear();
        q->SQL << sql;
        q->execute();
    }

private slots:
    void init()
    {
        dir = std::make_unique<TestProgramDir>();
        con = std::make_unique<DbConnection>();
        con->DatabaseName = dir->database();
        con->open();
        trans = std::make_unique<DbTransaction>(*con);
        q = std::make_unique<DbQuery>(*con, *trans);
    }
    void cleanup()
    {
        q.reset();
        trans.reset();
        con.reset();
        dir.reset();
    }

    // A query keeps its last statement prepared; closing the connection still closes the
    // file for real (the write-ahead log folded in and removed), and the query runs again
    // on the reopened connection.
    void closeWithKeptStatements()
    {
        run("insert into nalozi (id_vrste) values (1)");
        trans->commitRetaining();
        q->SQL = QStringList{"select count(*) as n from nalozi"};
        q->open();
        QCOMPARE(q->fieldByName("n").asInt(), 1);
        QVERIFY(QFile::exists(dir->database() + "-wal"));
        con->close();
        QVERIFY(!QFile::exists(dir->database() + "-wal"));
        con->open();
        q->open();  // the same statement text as before the close
        QCOMPARE(q->fieldByName("n").asInt(), 1);
    }

    void storedDates_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<double>("stored");
        QTest::newRow("1 January 2025") << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << 2460676.5;
        QTest::newRow("noon") << QDateTime(QDate(2025, 1, 1), QTime(12, 0)) << 2460677.0;
        QTest::newRow("the epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 2415018.5;
        QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(18, 30)) << 2460369.5 + 18.5 / 24;
    }
    void storedDates()
    {
        QFETCH(QDateTime, value);
        QFETCH(double, stored);
        q->SQL << "insert into nalozi (id_vrste, datum) values (1, :DATUM)";
        q->paramByName("datum").setAsDateTime(value);
        q->execute();
        trans->commitRetaining();
        QCOMPARE(testdb::scalar(dir->database(), "select datum from nalozi").toDouble(), stored);

        q->close();
        q->SQL.clear();
        q->SQL << "select datum, d_valute from nalozi";
        q->open();
        QCOMPARE(q->fieldByName("datum").asDateTime(), value);
        QCOMPARE(q->fieldByName("datum").asDate(), value.date());
        QVERIFY(q->fieldByName("d_valute").isNull());
        QVERIFY(!q->fieldByName("D_VALUTE").asDateTime().isValid());
    }

    void dateOnlyReading_data()
    {
        // The date-only reader skips building date-times; it must give the day the
        // date-time reader gives.
        QTest::addColumn<double>("stored");
        QTest::newRow("julian midnight") << 2460374.5;
        QTest::newRow("julian evening") << 2460375.25;
        QTest::newRow("a hair before midnight") << 2460375.4999999999;
        QTest::newRow("epoch") << 2415018.5;
        QTest::newRow("date-time value") << 45000.75;
        QTest::newRow("zero") << 0.0;
        QTest::newRow("before the epoch") << -1.5;
    }
    void dateOnlyReading()
    {
        QFETCH(double, stored);
        QCOMPARE(dbdate::dateFromStored(stored), dbdate::fromStored(stored).date());
    }

    void smallRealIsReadAsDateTimeValue()
    {
        testdb::exec(dir->database(), "insert into nalozi (id_vrste, datum) values (1, 45658)");
        q->SQL << "select datum from nalozi";
        q->open();
        QCOMPARE(q->fieldByName("datum").asDateTime(), QDateTime(QDate(2025, 1, 1), QTime(0, 0)));
    }

    void typedBindingAndReading()
    {
        q->SQL << "insert into nalozi (id_vrste, platilac, sif_pl, iznos, hitno, valuta)"
               << "values (:id_vrste, :Platilac, :sif_pl, :iznos, :hitno, :valuta)";
        q->paramByName("ID_VRSTE").setAsInt64(2);
        q->paramByName("platilac").setAsString(QString::fromUtf8("Đorđe Šić\r\nUlica 1\r\nNiš\r\n"));
        q->paramByName("sif_pl").clear();
        q->paramByName("iznos").setAsDouble(1234.56);
        q->paramByName("hitno").setAsBool(true);
        q->paramByName("valuta").setAsString("RSD");
        q->execute();
        QCOMPARE(q->rowsAffected(), qint64(1));

        q->close();
        q->SQL.clear();
        q->SQL << "select * from nalozi";
        q->open();
        QCOMPARE(q->recordCount(), 1);
        QCOMPARE(q->fieldByName("id_vrste").asInt(), 2);
        QCOMPARE(q->fieldByName("platilac").asString(), QString::fromUtf8("Đorđe Šić\r\nUlica 1\r\nNiš\r\n"));
        QVERIFY(q->fieldByName("sif_pl").isNull());
        QCOMPARE(q->fieldByName("sif_pl").asInt(), 0);
        QCOMPARE(q->fieldByName("sif_pl").asString(), QString());
        QCOMPARE(q->fieldByName("iznos").asDouble(), 1234.56);
        QVERIFY(q->fieldByName("hitno").asBool());
        QVERIFY(!q->fieldByName("obrisan").asBool());  // column default
        QCOMPARE(q->fieldByName("id_statusa").asInt(), 1);  // column default
        QVERIFY(q->fieldByName("id_sablona").isNull());  // column default
        QCOMPARE(testdb::scalar(dir->database(), "select typeof(hitno) from nalozi"), QString());  // not committed yet
        trans->commitRetaining();
        QCOMPARE(testdb::scalar(dir->database(), "select typeof(hitno) || typeof(iznos) from nalozi"),
                 QString("integerreal"));
    }

    void untypedColumnsFollowTheirValue()
    {
        testdb::exec(dir->database(), "insert into nalozi (id_vrste) values (1)");
        testdb::exec(dir->database(), "insert into nalozi (id_vrste) values (1)");
        q->SQL << "select max(id) as br from nalozi";
        q->open();
        QCOMPARE(q->fieldByName("BR").asInt(), 2);
    }

    void parameterReferencesStayValid()
    {
        q->SQL << "insert into nalozi (id_vrste, mod_2, poz_2, rn_pr, mesto) values (1, :a, :b, :c, :d)";
        DbParam &a = q->paramByName("a");
        DbParam &b = q->paramByName("b");
        for (const char *n : {"c", "d", "e", "f", "g", "h", "i", "j", "k"})
            q->paramByName(n).setAsString(n);
        a.setAsInt64(97);
        b.setAsString("ref");
        q->execute();
        trans->commitRetaining();
        QCOMPARE(testdb::scalar(dir->database(), "select mod_2 || poz_2 || rn_pr || mesto from nalozi"),
                 QString("97refcd"));
    }

    void sameParameterTwiceAndAnyCase()
    {
        testdb::exec(dir->database(), "insert into nalozi (id_vrste) values (1)");
        q->SQL << "update nalozi set datum=:datum,d_valute=:DATUM"
               << "where id=:ID";
        q->paramByName("Datum").setAsDate(QDate(2025, 1, 1));
        q->paramByName("id").setAsInt64(1);
        q->execute();
        trans->commitRetaining();
        QCOMPARE(testdb::scalar(dir->database(), "select datum || '/' || d_valute from nalozi"),
                 QString("2460676.5/2460676.5"));
    }

    void kindsAndStatusesComeWithTheDatabase()
    {
        q->SQL << "select * from nalozi_vrste";
        q->open();
        QStringList kinds;
        for (; !q->eof(); q->next())
            kinds << QString::number(q->fieldByName("id").asInt()) + " " + q->fieldByName("naziv").asString();
        QCOMPARE(kinds, QStringList({"1 NALOG ZA PRENOS", "2 NALOG ZA UPLATU", "3 NALOG ZA ISPLATU"}));
        q->close();
        q->SQL.clear();
        q->SQL << "select * from statusi";
        q->open();
        QStringList statuses;
        for (; !q->eof(); q->next())
            statuses << QString::number(q->fieldByName("id").asInt()) + " " + q->fieldByName("naziv").asString();
        QCOMPARE(statuses, QStringList({"1 U pripremi", "2 U banci", "3 Realizovano"}));
    }

    void wholeRowCopiesKeepColumns()
    {
        testdb::exec(dir->database(),
                     "insert into nalozi (id_vrste, platilac, iznos, datum) values (1, 'A', 5.5, 2460676.5)");
        run("INSERT into sabloni_stavke SELECT * from nalozi nn where nn.id in (1)");
        run("UPDATE sabloni_stavke SET ID=NULL,ID_STATUSA=1,ID_SABLONA=7 where id_sablona is null or id_sablona=0");
        run("INSERT into nalozi SELECT * from sabloni_stavke SS where ss.id_sablona=7");
        trans->commitRetaining();
        QCOMPARE(
            testdb::scalar(
                dir->database(),
                "select group_concat(id || platilac || iznos || datum || ifnull(id_sablona, '-'), ';') from nalozi"),
            QString("1A5.52460676.5-;2A5.52460676.57"));
    }

    // Rows read one by one straight from the statement give what the fetched fields give.
    void rowReaderMatchesFields_data()
    {
        QTest::addColumn<QString>("vrednost");  // an SQL expression
        QTest::addColumn<QByteArray>("tekst");
        QTest::addColumn<bool>("broj");  // reads as a number too
        QTest::newRow("NULL") << "NULL" << QByteArray() << true;
        QTest::newRow("integer") << "-42" << QByteArray("-42") << true;
        QTest::newRow("real, truncated to an integer") << "-7.9" << QByteArray("-7.9") << true;
        QTest::newRow("julian day") << "2460676.5" << QByteArray("2460676.5") << true;
        QTest::newRow("small real: a date-time value") << "45658.75" << QByteArray("45658.75") << true;
        QTest::newRow("number as text with blanks") << "' 12 '" << QByteArray(" 12 ") << true;
        QTest::newRow("UTF-8 text") << "'Đorđe Šić'" << QByteArray("Đorđe Šić") << false;
        QTest::newRow("ISO date-time text") << "'2025-03-04T10:00:00'" << QByteArray("2025-03-04T10:00:00") << false;
    }
    void rowReaderMatchesFields()
    {
        QFETCH(QString, vrednost);
        QFETCH(QByteArray, tekst);
        QFETCH(bool, broj);
        q->SQL << "select " + vrednost + " as V";
        q->open();
        const DbField f = q->fieldByName("v");
        const bool null = f.isNull();
        const QDate datum = f.asDate();
        const qint64 ceo = broj ? f.asInt64() : 0;
        const double realan = broj ? f.asDouble() : 0;
        int redova = 0;
        q->forEachRow({}, [&](const DbRow &r) {
            ++redova;
            const int c = r.column("v");
            QCOMPARE(r.isNull(c), null);
            QCOMPARE(r.text(c).toByteArray(), tekst);
            QCOMPARE(r.asDate(c), datum);
            if (broj) {
                QCOMPARE(r.asInt64(c), ceo);
                QCOMPARE(r.asDouble(c), realan);
            } else {
                QVERIFY_THROWS_EXCEPTION(DbError, r.asInt64(c));
                QVERIFY_THROWS_EXCEPTION(DbError, r.asDouble(c));
            }
        });
        QCOMPARE(redova, 1);
        QVERIFY(!q->active());
    }

    // Text that another program left in a number or date column: blank text reads as a
    // NULL does (0, no date), other text that is no number is an error; the fetched
    // fields and the rows read one by one follow the same rule.
    void textInNumberColumns_data()
    {
        QTest::addColumn<QString>("kolona");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("greska");
        QTest::newRow("integer, empty") << "sif_pl"
                                        << "" << false;
        QTest::newRow("integer, blanks") << "id_statusa"
                                         << "  " << false;
        QTest::newRow("integer, no number") << "sif_pl"
                                            << "x2" << true;
        QTest::newRow("real, empty") << "iznos"
                                     << "" << false;
        QTest::newRow("real, tab") << "iznos"
                                   << "\t" << false;
        QTest::newRow("real, no number") << "iznos"
                                         << "x2" << true;
        QTest::newRow("date, empty") << "datum"
                                     << "" << false;
        QTest::newRow("date, blanks") << "d_valute"
                                      << " " << false;
    }
    void textInNumberColumns()
    {
        QFETCH(QString, kolona);
        QFETCH(QString, tekst);
        QFETCH(bool, greska);
        testdb::exec(dir->database(), "insert into nalozi (id_vrste) values (1)");
        testdb::exec(dir->database(), "update nalozi set " + kolona + "=?", {tekst});
        QCOMPARE(testdb::scalar(dir->database(), "select typeof(" + kolona + ") from nalozi"), QString("text"));
        const bool datum = kolona == "datum" || kolona == "d_valute";

        q->SQL << "select " + kolona + " from nalozi";
        q->open();
        const DbField f = q->fieldAt(0);
        QVERIFY(!f.isNull());
        if (greska) {
            QVERIFY_THROWS_EXCEPTION(DbError, f.asInt64());
            QVERIFY_THROWS_EXCEPTION(DbError, f.asDouble());
        } else if (datum) {
            QVERIFY(!f.asDateTime().isValid());
            QVERIFY(!f.asDate().isValid());
            QCOMPARE(f.asString(), QString());
        } else {
            QCOMPARE(f.asInt64(), 0);
            QCOMPARE(f.asDouble(), 0.0);
        }
        q->forEachRow({}, [&](const DbRow &r) {
            if (greska) {
                QVERIFY_THROWS_EXCEPTION(DbError, r.asInt64(0));
                QVERIFY_THROWS_EXCEPTION(DbError, r.asDouble(0));
            } else if (datum) {
                QVERIFY(!r.asDate(0).isValid());
            } else {
                QCOMPARE(r.asInt64(0), 0);
                QCOMPARE(r.asDouble(0), 0.0);
            }
        });
    }

    void rowReaderParametersAndColumns()
    {
        testdb::exec(dir->database(), "insert into nalozi (id_vrste, platilac, iznos) values (1, 'Ana', 1.5)");
        testdb::exec(dir->database(), "insert into nalozi (id_vrste, platilac, iznos) values (2, 'Bora', 2.5)");
        testdb::exec(dir->database(), "insert into nalozi (id_vrste, platilac, iznos) values (2, 'Ana', 3.5)");
        q->SQL << "select * from nalozi where id_vrste=:VRSTA and platilac like :p";
        q->paramByName("vrsta").setAsInt64(2);
        q->paramByName("P").setAsString("A%");
        int pocetaka = 0, id = -1, iznos = -1;
        QList<qint64> idovi;
        q->forEachRow(
            [&](const DbRow &r) {
                ++pocetaka;
                id = r.column("ID");  // any case
                iznos = r.column("iznos");
                QVERIFY_THROWS_EXCEPTION(DbError, r.column("nema"));
            },
            [&](const DbRow &r) {
                idovi << r.asInt64(id);
                QCOMPARE(r.asDouble(iznos), 3.5);
            });
        QCOMPARE(pocetaka, 1);
        QCOMPARE(idovi, QList<qint64>{3});

        // No rows: the start runs, no row does.
        q->paramByName("vrsta").setAsInt64(9);
        pocetaka = 0;
        q->forEachRow([&](const DbRow &) { ++pocetaka; }, [](const DbRow &) { QFAIL("a row"); });
        QCOMPARE(pocetaka, 1);

        // A statement that cannot run fails before the start.
        q->SQL.clear();
        q->SQL << "select * from nalozi where id=:nije_zadat";
        QVERIFY_THROWS_EXCEPTION(DbError, q->forEachRow([](const DbRow &) { QFAIL("started"); }, [](const DbRow &) {}));
    }

    void rowReaderErrorMidway()
    {
        // abs() of the smallest integer fails on the third row.
        q->SQL << "select abs(column1) as a from (values (1), (-2), (-9223372036854775808), (4))";
        QList<qint64> procitano;
        try {
            q->forEachRow({}, [&](const DbRow &r) { procitano << r.asInt64(0); });
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains("integer overflow"), qPrintable(e.message()));
        }
        QCOMPARE(procitano, (QList<qint64>{1, 2}));

        // An error of the reader's own leaves no statement behind: the table can be dropped.
        run("create table t (x)");
        run("insert into t values ('1'), ('dva'), ('3')");
        q->close();
        q->SQL.clear();
        q->SQL << "select x from t";
        procitano.clear();
        QVERIFY_THROWS_EXCEPTION(DbError, q->forEachRow({}, [&](const DbRow &r) { procitano << r.asInt64(0); }));
        QCOMPARE(procitano, QList<qint64>{1});
        run("drop table t");
    }

    void errorsCarrySqliteMessage()
    {
        q->SQL << "select * from nema_tabele";
        try {
            q->open();
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains("no such table: nema_tabele"), qPrintable(e.message()));
        }
        q->close();
        q->SQL.clear();
        q->SQL << "select * from nalozi where id=:id";
        QVERIFY_THROWS_EXCEPTION(DbError, q->open());  // parameter never set
    }

    // A database file that is not there (moved away while the program runs) is an error
    // that names it: no empty database takes its place.
    void missingFileIsNotCreated()
    {
        const QString nema = dir->file(QStringLiteral("nema.db"));
        DbConnection c;
        c.DatabaseName = nema;
        try {
            c.open();
            QFAIL("no error");
        } catch (const DbError &e) {
            QVERIFY2(e.message().contains(nema), qPrintable(e.message()));
        }
        QVERIFY(!c.connected());
        QVERIFY(!QFile::exists(nema));
    }

    // The fixture's connection, transaction and query, on a copy of the test database at
    // `path` (opened last: a failing open leaves the objects in place).
    void openCopyAt(const QString &path)
    {
        q.reset();
        trans.reset();
        con.reset();
        if (!QFile::exists(path))
            QVERIFY(QFile::copy(dir->database(), path));
        con = std::make_unique<DbConnection>();
        con->DatabaseName = path;
        trans = std::make_unique<DbTransaction>(*con);
        q = std::make_unique<DbQuery>(*con, *trans);
        con->open();
    }
    void writeText(const char *sql, const QString &text)
    {
        q->close();
        q->SQL = QStringList{sql};
        q->paramByName("t").setAsString(text);
        q->execute();
        trans->commitRetaining();
    }

    // A text given as UTF-8 bytes, kept or only viewed, is stored as the same text given as
    // a string: the same type and bytes for Cyrillic, an empty and a null text; the kind set
    // last is the one bound.
    void utf8TextStoresAsString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("cyrillic") << QString::fromUtf8("Ђорђе Шић\r\nНиш\r\n");
        QTest::newRow("empty") << QString("");
        QTest::newRow("null") << QString();
    }
    void utf8TextStoresAsString()
    {
        QFETCH(QString, text);
        run("create table t (a, b, c, d, e)");
        q->close();
        q->SQL = QStringList{"insert into t (a, b, c, d, e) values (:a, :b, :c, :d, :e)"};
        q->paramByName("a").setAsString(text);
        q->paramByName("b").setAsUtf8(text.toUtf8());
        q->paramByName("c").setAsUtf8("stale");
        q->paramByName("c").setAsString(text);
        const QByteArray utf8 = text.toUtf8();
        q->paramByName("d").setAsUtf8View(text.isNull() ? QByteArrayView() : QByteArrayView(utf8));
        q->paramByName("e").setAsUtf8View("stale");
        q->paramByName("e").setAsUtf8(text.toUtf8());
        q->execute();
        q->SQL = QStringList{"select typeof(a) ta, typeof(b) tb, typeof(c) tc, typeof(d) td, typeof(e) te, "
                             "hex(a) ha, hex(b) hb, hex(c) hc, hex(d) hd, hex(e) he from t"};
        q->open();
        for (const char *t : {"ta", "tb", "tc", "td", "te"})
            QCOMPARE(q->fieldByName(t).asString(), QString("text"));
        for (const char *h : {"hb", "hc", "hd", "he"})
            QCOMPARE(q->fieldByName(h).asString(), q->fieldByName("ha").asString());
        QCOMPARE(q->fieldByName("ha").asString(), QString::fromLatin1(text.toUtf8().toHex().toUpper()));
    }

    // A full disk names the file and the system's reason, whether it stops a write or
    // the open (no room for the shared-memory file).
    void fullDiskNamesFileAndReason()
    {
        TmpfsMount disk(512 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.file("baza.db");
        const auto check = [&](const DbError &e) {
            // SQLite keeps the system's reason for some of the calls that fail.
            QVERIFY2(e.message().startsWith(path + ": ")
                         && (e.message().endsWith("(No space left on device)")
                             || e.message().endsWith("database or disk is full")),
                     qPrintable(e.message()));
        };
        openCopyAt(path);
        disk.fill();
        try {
            writeText("insert into komitenti (naziv) values (:t)", QString(200000, 'x'));
            QFAIL("the write was reported as done");
        } catch (const DbError &e) {
            check(e);
        }
        con->close();
        disk.fill();  // the room the closed log files gave back

        try {
            openCopyAt(path);
            run("select count(*) from komitenti");
            QFAIL("the read was reported as done");
        } catch (const DbError &e) {
            check(e);
        }
    }

    // The log has room for a commit that the file itself cannot take in (it would grow on
    // a full disk): the command stays done, the change waits in the log and reaches the
    // file once there is room again.
    void commitWhoseCopyIntoTheFileFails()
    {
        TmpfsMount disk(1024 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.file("baza.db");
        openCopyAt(path);
        writeText("insert into komitenti (id, naziv) values (1, :t)", QString(200000, 'a'));
        writeText("update komitenti set naziv=:t where id=1", QString(200000, 'b'));  // a long log
        disk.fill();
        writeText("insert into komitenti (id, naziv) values (2, :t)", QString(100000, 'c'));
        QVERIFY(QFileInfo(path + "-wal").size() > 0);
        QVERIFY(QFile::remove(disk.file("filler")));

        openCopyAt(path);
        q->SQL = QStringList{"select length(naziv) as n from komitenti where id=2"};
        q->open();
        QCOMPARE(q->fieldByName("n").asInt(), 100000);
    }

    // A failed action leaves nothing behind: what it ran before the failing statement
    // is rolled back before the error dialog shows; earlier commits stay.
    void failedActionIsRolledBack()
    {
        ScriptedPrompts prompts;
        errors::setTransaction(trans.get());

        run("insert into sifre_placanja (sifra, opis) values (1, 'trajno')");
        trans->commitRetaining();

        errors::guarded([this] {
            run("insert into sifre_placanja (sifra, opis) values (2, 'privremeno')");
            run("CREATE TABLE temp_table AS SELECT * FROM nalozi where id in (1)");
            run("insert into nepostojeca values (1)");
        });
        QCOMPARE(prompts.errors().size(), 1);
        QVERIFY(prompts.errors().first().contains("no such table: nepostojeca"));
        QVERIFY(prompts.errors().first().endsWith(
            "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program."));

        // The next action commits; the failed one's statements must not come back with it.
        run("insert into sifre_placanja (sifra, opis) values (3, 'sledece')");
        trans->commitRetaining();
        QCOMPARE(testdb::scalar(dir->database(), "select group_concat(sifra, ',') from sifre_placanja"),
                 QString("1,3"));
        QCOMPARE(testdb::scalar(dir->database(), "select count(*) from sqlite_master where name='temp_table'"),
                 QString("0"));
        errors::setTransaction(nullptr);
    }

    // A parameter belongs to the statement it was set for: a new statement that forgets
    // one is refused, however its lines were set; the same statement runs again with
    // what is still set.
    void parametersBelongToTheirStatement_data()
    {
        QTest::addColumn<QString>("nacin");
        QTest::newRow("lines assigned") << "=";
        QTest::newRow("cleared, then <<") << "<<";
        QTest::newRow("cleared, then append") << "append";
    }
    void parametersBelongToTheirStatement()
    {
        QFETCH(QString, nacin);
        q->SQL = QStringList{"insert into sifre_placanja (sifra, opis)", "values (:sifra, :opis)"};
        q->paramByName("sifra").setAsInt64(1);
        q->paramByName("opis").setAsString("prvi");
        q->execute();
        q->paramByName("sifra").setAsInt64(2);
        q->execute();

        const QString sledeca = "update sifre_placanja set opis=:opis where sifra=:sifra";
        if (nacin == "=") {
            q->SQL = QStringList{sledeca};
        } else {
            q->SQL.clear();
            if (nacin == "<<")
                q->SQL << sledeca;
            else
                q->SQL.append(sledeca);
        }
        q->paramByName("sifra").setAsInt64(1);
        try {
            q->execute();
            QFAIL("a parameter of the earlier statement was taken");
        } catch (const DbError &e) {
            QCOMPARE(e.message(), QString("Parametar \"opis\" nije zadat."));
        }
        trans->commitRetaining();
        QCOMPARE(testdb::scalar(dir->database(), "select group_concat(sifra || opis) from sifre_placanja"),
                 QString("1prvi,2prvi"));
    }

    // Nothing stays locked between actions: once the program's connection has read (the
    // list stays shown), or written and committed, another program writes at once.
    void otherWriterIsNotLockedOut_data()
    {
        QTest::addColumn<bool>("pisao");
        QTest::newRow("after a select") << false;
        QTest::newRow("after a commit and a select") << true;
    }
    void otherWriterIsNotLockedOut()
    {
        QFETCH(bool, pisao);
        testdb::exec(dir->database(), "insert into sifre_placanja (sifra, opis) values (1, 'a')");
        if (pisao) {
            run("update sifre_placanja set opis='b'");
            trans->commitRetaining();
        }
        q->close();
        q->SQL = QStringList{"select * from sifre_placanja"};
        q->open();
        QCOMPARE(q->recordCount(), 1);
        QVERIFY_THROWS_NO_EXCEPTION(
            testdb::exec(dir->database(), "insert into sifre_placanja (sifra, opis) values (2, 'c')"));
        QCOMPARE(testdb::scalar(dir->database(), "select count(*) from sifre_placanja"), QString("2"));
    }

    // Another program holding the write lock: a write waits for it up to the busy timeout,
    // then fails with the engine's message; the transaction rolls back and a later write
    // goes through.
    void busyDatabase_data()
    {
        QTest::addColumn<int>("drzi");  // ms the other program holds the lock, -1 until released
        QTest::addColumn<int>("cekanje");  // busy timeout, -1 for the program's own
        QTest::addColumn<bool>("uspeh");
        QTest::newRow("released within the wait") << 1000 << -1 << true;
        QTest::newRow("held beyond the wait") << -1 << 300 << false;
    }
    void busyDatabase()
    {
        QFETCH(int, drzi);
        QFETCH(int, cekanje);
        QFETCH(bool, uspeh);
        if (cekanje >= 0)
            con->setBusyTimeout(cekanje);
        WriteLockHolder zauzeto(dir->database());
        if (drzi >= 0)
            zauzeto.releaseAfter(drzi);
        QElapsedTimer sat;
        sat.start();
        try {
            run("insert into sifre_placanja (sifra, opis) values (1, 'a')");
            trans->commitRetaining();
            QVERIFY(uspeh);
            QVERIFY(sat.elapsed() >= drzi - 50);
        } catch (const DbError &e) {
            QVERIFY2(!uspeh, qPrintable(e.message()));
            QVERIFY2(e.message().contains("database is locked"), qPrintable(e.message()));
            QVERIFY(sat.elapsed() >= cekanje - 50);
            trans->rollback();
            zauzeto.release();
            run("insert into sifre_placanja (sifra, opis) values (1, 'a')");
            trans->commitRetaining();
        }
        QCOMPARE(testdb::scalar(dir->database(), "select count(*) from sifre_placanja"), QString("1"));
    }

    // A write that fails for want of room makes the engine roll the whole transaction back
    // by itself (as a failed read or a lack of memory can). The next write opens a new
    // transaction even where no rollback followed the failure, so that a rollback still
    // takes back everything written since the last commit. (The program's commands roll
    // back first, in their unit of work or the error dispatch; this holds the layer to it
    // for a caller that goes on.)
    void writeAfterTheEngineEndedTheTransaction()
    {
        run("insert into sifre_placanja (sifra, opis) values (1, 'a')");
        con->execute("PRAGMA max_page_count = 1");  // no page beyond those the file has
        try {
            run("insert into komitenti (naziv) values ('" + QString(100000, 'x') + "')");
            QFAIL("the write was reported as done");
        } catch (const DbError &e) {
            QVERIFY2(e.message().endsWith("database or disk is full"), qPrintable(e.message()));
        }
        QVERIFY(sqlite3_get_autocommit(con->handle()));  // the engine ended the transaction
        run("insert into sifre_placanja (sifra, opis) values (2, 'b')");
        trans->rollback();
        QCOMPARE(testdb::scalar(dir->database(), "select count(*) from sifre_placanja"), QString("0"));
    }

    void uncommittedWorkIsDiscardedAtClose()
    {
        run("insert into sifre_placanja (sifra, opis) values (1, 'x')");
        con->close();
        QCOMPARE(testdb::scalar(dir->database(), "select count(*) from sifre_placanja"), QString("0"));
    }
};

QTEST_MAIN(TestDatabase)
#include "tst_Database.moc"
