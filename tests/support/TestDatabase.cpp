/*
 * Builds and edits test databases through the raw SQLite API, outside the program's own session.
 * Each helper opens a connection of its own through Db, which closes it when it goes out of scope
 * and turns SQLite errors into runtime_error. primerNaloga and dodajNalog make and store sample
 * orders. WriteLockHolder keeps a second connection inside a write transaction until it is
 * released.
 */
#include "TestDatabase.h"

#include <sqlite3.h>

#include <QFile>
#include <chrono>
#include <stdexcept>

namespace {

struct Db
{
    sqlite3 *db = nullptr;
    explicit Db(const QString &path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot open test database");
    }
    ~Db() { sqlite3_close(db); }
    [[noreturn]] void fail() const { throw std::runtime_error(sqlite3_errmsg(db)); }
};

}  // namespace

namespace testdb {

void createDatabase(const QString &path)
{
    // Removing the file first makes the schema run on an empty file rather than on leftovers.
    QFile::remove(path);
    QFile schema(QStringLiteral(TORVELA_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read schema.sql");
    Db db(path);
    if (sqlite3_exec(db.db, schema.readAll().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        db.fail();
}

void exec(const QString &path, const QString &sql, const QVariantList &params)
{
    Db db(path);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db.db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        db.fail();
    // SQLite parameters count from 1. A null value binds as NULL, and Double, Int, LongLong and
    // Bool bind as numbers; every other type binds as its toString text. SQLITE_TRANSIENT makes
    // SQLite copy that text, because its buffer is temporary.
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params[i];
        if (v.isNull())
            sqlite3_bind_null(stmt, i + 1);
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(stmt, i + 1, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool)
            sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        else
            sqlite3_bind_text(stmt, i + 1, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    // Only one step runs: any further rows of a query are not read, and both DONE and ROW count as
    // success.
    const int rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        db.fail();
}

QString scalar(const QString &path, const QString &sql)
{
    Db db(path);
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db.db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        db.fail();
    QString out;
    // No row and a NULL value both give an empty string, the same as empty text.
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return out;
}

Nalog primerNaloga(const std::function<void(Nalog &)> &izmena)
{
    Nalog n;
    n.idVrste = 1;
    n.platilac = "Platilac\r\nUlica 1\r\n11000 Beograd\r\n";
    n.primalac = "Primalac\r\nUlica 1\r\n11000 Beograd\r\n";
    n.sifPl = 221;
    n.opis = "Svrha\r\n\r\n\r\n";
    n.valuta = "RSD";
    n.iznos = 100.0;
    n.mod1 = 0;
    n.poz1 = "";
    n.rnPl = "160-0000000000002-02";
    n.mod2 = 97;
    n.poz2 = "97-1";
    n.rnPr = "160-0000000000001-01";
    n.mesto = "Beograd";
    n.datum = QDate(2026, 3, 1);
    n.dValute = QDate(2026, 3, 1);
    // The change runs last, so it overrides any of the values set above.
    if (izmena)
        izmena(n);
    return n;
}

int dodajNalog(const QString &path, const Nalog &n)
{
    // These store the order's absent fields as NULL: a null byte array, a missing number and an
    // invalid date.
    const auto tekst = [](const QByteArray &t) { return t.isNull() ? QVariant() : QVariant(QString::fromUtf8(t)); };
    const auto broj = [](std::optional<qint64> b) { return b ? QVariant(*b) : QVariant(); };
    const auto datum = [](const QDate &d) {
        return d.isValid() ? QVariant(dbdate::toJulian(QDateTime(d, QTime(0, 0)))) : QVariant();
    };
    exec(path,
         QStringLiteral("insert into nalozi (id, id_vrste, platilac, primalac, sif_pl, opis, valuta, iznos, mod_1, "
                        "poz_1, rn_pl, mod_2, poz_2, rn_pr, mesto, datum, d_valute, hitno, id_statusa, obrisan, "
                        "id_sablona) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {n.id > 0 ? QVariant(n.id) : QVariant(),
          n.idVrste,
          tekst(n.platilac),
          tekst(n.primalac),
          broj(n.sifPl),
          tekst(n.opis),
          tekst(n.valuta),
          n.iznos,
          broj(n.mod1),
          tekst(n.poz1),
          tekst(n.rnPl),
          broj(n.mod2),
          tekst(n.poz2),
          tekst(n.rnPr),
          tekst(n.mesto),
          datum(n.datum),
          datum(n.dValute),
          n.hitno ? 1 : 0,
          n.idStatusa,
          n.obrisan ? 1 : 0,
          n.idSablona ? QVariant(*n.idSablona) : QVariant()});
    // An id of 0 or less binds NULL, so SQLite assigns the id, and the new row is then taken to be
    // the one with the largest id.
    return n.id > 0 ? n.id : scalar(path, QStringLiteral("select max(id) from nalozi")).toInt();
}

}  // namespace testdb

TestProgramDir::TestProgramDir(bool withDatabase)
{
    if (withDatabase)
        testdb::createDatabase(database());
}

void TestProgramDir::writeFile(const QString &name, const QByteArray &content) const
{
    QFile f(file(name));
    // Truncate replaces any earlier content, and a short write counts as a failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        throw std::runtime_error("cannot write test file");
}

QByteArray TestProgramDir::readFile(const QString &name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

WriteLockHolder::WriteLockHolder(const QString &path)
{
    // BEGIN IMMEDIATE takes the write lock at once, and the update that changes nothing makes the
    // transaction an actual write.
    if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK
        || sqlite3_exec(m_db, "BEGIN IMMEDIATE; update statusi set naziv=naziv", nullptr, nullptr, nullptr)
            != SQLITE_OK) {
        // The message is copied before sqlite3_close, because the close frees the handle that owns
        // it.
        const std::string msg = sqlite3_errmsg(m_db);
        sqlite3_close(m_db);
        throw std::runtime_error("cannot take the write lock: " + msg);
    }
}

WriteLockHolder::~WriteLockHolder()
{
    // Joining first lets a pending releaseAfter finish before the connection closes. release then
    // does nothing if the thread already rolled back.
    if (m_releaser.joinable())
        m_releaser.join();
    release();
    sqlite3_close(m_db);
}

void WriteLockHolder::release()
{
    // Autocommit is on again once the transaction has ended, so a second release does not roll
    // back again.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteLockHolder::releaseAfter(int ms)
{
    // The thread uses this object, and the destructor's join keeps the object alive until the
    // thread is done.
    m_releaser = std::thread([this, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        release();
    });
}
