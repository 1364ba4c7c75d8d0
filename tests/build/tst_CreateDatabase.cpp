// The build step that makes baza.db: it creates a missing database and never touches
// an existing one, however old it is against the schema.
#include "TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Runs the build's database step for `db`; returns cmake's exit code.
int runStep(const QString &db, const QString &schema = QStringLiteral(TORVELA_SOURCE_DIR "/resources/schema.sql"))
{
    QProcess p;
    p.start(QStringLiteral(TORVELA_CMAKE),
            {QStringLiteral("-DSQLITE3=" TORVELA_SQLITE3), QStringLiteral("-DSCHEMA=") + schema,
             QStringLiteral("-DDB=") + db, QStringLiteral("-P"),
             QStringLiteral(TORVELA_SOURCE_DIR "/cmake/CreateDatabase.cmake")});
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
}  // namespace

class TestCreateDatabase : public QObject
{
    Q_OBJECT
private slots:
    void missingDatabaseIsCreated()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("program/baza.db"));
        QCOMPARE(runStep(db), 0);
        QVERIFY(QFileInfo::exists(db));
        QVERIFY(!QFileInfo::exists(db + QStringLiteral(".partial")));
        QCOMPARE(testdb::scalar(db, QStringLiteral("select count(*) from statusi")), QString("3"));
    }

    void existingDatabaseKeepsItsOrders()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("baza.db"));
        testdb::createDatabase(db);
        testdb::exec(db, QStringLiteral("insert into nalozi (id_vrste, iznos) values (1, 12.5)"));
        // A schema newer than the database, as after a pull that changed it.
        const QString schema = dir.filePath(QStringLiteral("schema.sql"));
        QVERIFY(QFile::copy(QStringLiteral(TORVELA_SOURCE_DIR "/resources/schema.sql"), schema));
        QFile f(schema);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
        f.close();

        QCOMPARE(runStep(db, schema), 0);
        QCOMPARE(testdb::scalar(db, QStringLiteral("select count(*) from nalozi")), QString("1"));
        QCOMPARE(testdb::scalar(db, QStringLiteral("select iznos from nalozi")), QString("12.5"));
    }

    void failedSchemaLeavesNoDatabase()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("baza.db"));
        const QString schema = dir.filePath(QStringLiteral("bad.sql"));
        QFile f(schema);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("create table a (x);\nthis is not sql;\n");
        f.close();
        QVERIFY(runStep(db, schema) != 0);
        // A half-made file would be taken for the real database by the next build.
        QVERIFY(!QFileInfo::exists(db));
        QVERIFY(!QFileInfo::exists(db + QStringLiteral(".partial")));
    }
};

QTEST_GUILESS_MAIN(TestCreateDatabase)
#include "tst_CreateDatabase.moc"
