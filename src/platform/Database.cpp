#include "platform/Database.h"

#include <sqlite3.h>

#include <QTimeZone>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr double kJulianOffset = 2415018.5;  // Julian day number of 30 December 1899, 00:00
constexpr double kJulianThreshold = 1721059.5;

DbField::Type typeFromDeclaration(const char *decl)
{
    if (!decl)
        return DbField::Type::Untyped;
    const QByteArray t = QByteArray(decl).trimmed().toUpper();
    if (t.startsWith("INT"))
        return DbField::Type::Integer;
    if (t.startsWith("BOOL"))
        return DbField::Type::Boolean;
    if (t.startsWith("REAL") || t.startsWith("FLOAT") || t.startsWith("DOUBLE") || t.startsWith("NUMERIC"))
        return DbField::Type::Float;
    if (t.startsWith("DATE") || t.startsWith("TIMESTAMP") || t.startsWith("TIME"))
        return DbField::Type::DateTime;
    return DbField::Type::Text;
}

QVariant columnValue(sqlite3_stmt *stmt, int col)
{
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, col)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, col));
    case SQLITE_NULL: return QVariant();
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, col)), sqlite3_column_bytes(stmt, col)));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, col)),
                                          sqlite3_column_bytes(stmt, col)));
    }
}

}  // namespace

// ---- numbers and dates stored as text ----------------------------------------

// Another program may have written text into a number or date column. Empty text (or
// blanks) is no value there, as the engine takes it in arithmetic: 0, or no date, as a
// NULL reads. Any other text must be the number itself. Both readers of columns, the
// fetched fields and the rows read one by one, go through these.
namespace {

// `parse` reads the trimmed text; `kind` names the number in the error.
template <typename Parse>
auto numberFromText(QByteArrayView text, const char *kind, Parse parse) -> decltype(parse(text, nullptr))
{
    const QByteArrayView t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const auto n = parse(t, &ok);
    if (!ok)
        throw DbError(
            QStringLiteral("\"%1\" nije ispravna %2 vrednost").arg(QString::fromUtf8(text), QLatin1String(kind)));
    return n;
}

qint64 integerFromText(QByteArrayView text)
{
    return numberFromText(text, "celobrojna", [](QByteArrayView t, bool *ok) { return qint64(t.toLongLong(ok)); });
}

double floatFromText(QByteArrayView text)
{
    return numberFromText(text, "brojna", [](QByteArrayView t, bool *ok) { return t.toDouble(ok); });
}

// Blanks, "0" and "false" (in any case) are false, any other text true.
bool boolFromText(const QString &text)
{
    const QString s = text.trimmed();
    return !(s.isEmpty() || s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// An ISO date-time text, else its number as a stored date (0 when it is none).
QDateTime dateTimeFromText(QByteArrayView text)
{
    if (text.trimmed().isEmpty())
        return QDateTime();
    const QDateTime dt = QDateTime::fromString(QString::fromUtf8(text), Qt::ISODate);
    return dt.isValid() ? dt : dbdate::fromStored(text.toDouble());
}

}  // namespace

// ---- dates -----------------------------------------------------------------

namespace dbdate {

static const QDate kOleEpoch(1899, 12, 30);

double toOle(const QDateTime &dt)
{
    const double days = double(kOleEpoch.daysTo(dt.date()));
    const double fraction = double(dt.time().msecsSinceStartOfDay()) / 86400000.0;
    // Before the epoch the fraction still counts forward from midnight (OLE convention).
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime fromOle(double ole)
{
    double whole = std::trunc(ole);
    double fraction = std::fabs(ole - whole);
    qint64 ms = qRound64(fraction * 86400000.0);
    if (ms >= 86400000) {
        ms -= 86400000;
        whole += ole >= 0 ? 1 : -1;
    }
    return QDateTime(kOleEpoch.addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double toJulian(const QDateTime &dt) { return toOle(dt) + kJulianOffset; }

qint64 wholeNumber(double v)
{
    if (std::isnan(v))
        return 0;
    // 2^63 is exactly representable; everything from it on is beyond qint64.
    if (v >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (v < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(v);
}

QDateTime fromStored(double stored)
{
    return stored > kJulianThreshold ? fromOle(stored - kJulianOffset) : fromOle(stored);
}

QDate dateFromStored(double stored)
{
    const double ole = stored > kJulianThreshold ? stored - kJulianOffset : stored;
    // Round to the millisecond first, as fromOle does, so both agree on the day.
    double whole = std::trunc(ole);
    if (qRound64(std::fabs(ole - whole) * 86400000.0) >= 86400000)
        whole += ole >= 0 ? 1 : -1;
    return kOleEpoch.addDays(qint64(whole));
}

}  // namespace dbdate

// ---- connection -------------------------------------------------------------

namespace {

// SQLite's message; where the system refused a file operation (a full disk, a file that
// cannot be opened) the file's name goes with it, and the system's own reason where SQLite
// kept one, as "…/baza.db: disk I/O error (No space left on device)".
QString errorText(sqlite3 *db, const QString &fileName)
{
    const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const int sys = sqlite3_system_errno(db);
    if (code != SQLITE_IOERR && code != SQLITE_FULL && code != SQLITE_CANTOPEN)
        return msg;
    if (sys == 0)  // SQLite keeps no reason of the system's for a full disk
        return QStringLiteral("%1: %2").arg(fileName, msg);
    return QStringLiteral("%1: %2 (%3)").arg(fileName, msg, QString::fromLocal8Bit(std::strerror(sys)));
}

}  // namespace

DbConnection::~DbConnection() { close(); }

void DbConnection::open()
{
    if (m_db)
        return;
    sqlite3 *db = nullptr;
    // A missing file is an error, never a new empty database: the program does not make baza.db.
    const int rc = sqlite3_open_v2(DatabaseName.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? errorText(db, DatabaseName) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DbError(msg.startsWith(DatabaseName) ? msg : QStringLiteral("%1: %2").arg(DatabaseName, msg));
    }
    m_db = db;
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    // Readers then never block the writer, nor the writer readers; every commit is copied
    // into the file itself at once (see checkpoint()). Where the file cannot take it
    // (read-only media) the program goes on with the file's own journal.
    sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
}

void DbConnection::setBusyTimeout(int ms)
{
    m_busyTimeoutMs = ms;
    if (m_db)
        sqlite3_busy_timeout(m_db, ms);
}

void DbConnection::close()
{
    if (!m_db)
        return;
    // The statements the queries keep prepared go first, so that the close is a real one
    // (the write-ahead log folded into the file) and no query can reuse one afterwards.
    while (sqlite3_stmt *s = sqlite3_next_stmt(m_db, nullptr))
        sqlite3_finalize(s);
    ++m_generation;
    // Closing with a transaction open throws its changes away.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (m_transaction)
        m_transaction->rollback();
}

void DbConnection::execute(const char *sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("Baza nije otvorena."));
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        const QString msg = errorText(m_db, DatabaseName);  // the same message as err
        sqlite3_free(err);
        throw DbError(msg);
    }
}

void DbConnection::checkpoint()
{
    if (!m_db)
        return;
    // Waits, as any statement does, for another program still reading what was there
    // before the commit. Where it reads beyond the wait, or the file cannot grow (a full
    // disk), the rest of the log goes into the file with the next commit or the close:
    // what was committed stays committed, and the command that committed it stays done.
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
}

void DbConnection::fail(const QString &what) const
{
    const QString msg = m_db ? errorText(m_db, DatabaseName) : QStringLiteral("Baza nije otvorena.");
    throw DbError(what.isEmpty() ? msg : what + QStringLiteral(": ") + msg);
}

// ---- transaction ------------------------------------------------------------

DbTransaction::DbTransaction(DbConnection &connection) : m_connection(connection) { m_connection.attach(this); }

DbTransaction::~DbTransaction()
{
    if (m_connection.transaction() == this)
        m_connection.attach(nullptr);
}

void DbTransaction::startIfNeeded()
{
    // The engine itself may have ended the transaction after some failures.
    if (m_active && m_connection.connected() && sqlite3_get_autocommit(m_connection.handle()))
        m_active = false;
    if (m_active)
        return;
    m_connection.execute("BEGIN IMMEDIATE");
    m_active = true;
}

void DbTransaction::commitRetaining()
{
    if (!m_active)
        return;
    m_connection.execute("COMMIT");
    m_active = false;  // the next statement begins the next transaction
    ++m_commits;
    m_connection.checkpoint();  // it throws nothing: the commit stands whatever it meets
}

void DbTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_connection.connected() && !sqlite3_get_autocommit(m_connection.handle()))
        m_connection.execute("ROLLBACK");
}

// ---- parameters and fields ---------------------------------------------------

void DbParam::setAsDateTime(const QDateTime &v)
{
    if (!v.isValid()) {
        clear();
        return;
    }
    m_kind = Kind::Float;
    m_float = dbdate::toJulian(v);
}

void DbParam::setAsDate(const QDate &v) { setAsDateTime(v.isValid() ? QDateTime(v, QTime(0, 0)) : QDateTime()); }

const QVariant &DbField::value() const
{
    static const QVariant null;
    return m_value ? *m_value : null;
}

QString DbField::asString() const
{
    if (isNull())
        return QString();
    if (m_type == Type::DateTime) {
        const QDateTime dt = asDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd.MM.yyyy."))
                                        : dt.toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"));
    }
    if (m_value->typeId() == QMetaType::Double)
        return QString::number(m_value->toDouble(), 'g', 15);
    return m_value->toString();
}

qint64 DbField::asInt64() const
{
    if (isNull())
        return 0;
    if (m_value->typeId() == QMetaType::Double)
        return dbdate::wholeNumber(m_value->toDouble());
    if (m_value->typeId() == QMetaType::QString)
        return integerFromText(m_value->toString().toUtf8());
    return m_value->toLongLong();
}

double DbField::asDouble() const
{
    if (isNull())
        return 0;
    if (m_value->typeId() == QMetaType::QString)
        return floatFromText(m_value->toString().toUtf8());
    return m_value->toDouble();
}

QDateTime DbField::asDateTime() const
{
    if (isNull())
        return QDateTime();
    if (m_value->typeId() == QMetaType::QString)
        return dateTimeFromText(m_value->toString().toUtf8());
    return dbdate::fromStored(m_value->toDouble());
}

QDate DbField::asDate() const
{
    if (isNull())
        return QDate();
    if (m_value->typeId() == QMetaType::QString)
        return asDateTime().date();
    return dbdate::dateFromStored(m_value->toDouble());
}

bool DbField::asBool() const
{
    if (isNull())
        return false;
    if (m_value->typeId() == QMetaType::QString)
        return boolFromText(m_value->toString());
    return m_value->toDouble() != 0;
}

// ---- statement lines -----------------------------------------------------------

SqlLines &SqlLines::operator=(const QStringList &lines)
{
    changed();
    m_lines = lines;
    return *this;
}

SqlLines &SqlLines::operator<<(const QString &line)
{
    changed();
    m_lines << line;
    return *this;
}

void SqlLines::clear()
{
    changed();
    m_lines.clear();
}

void SqlLines::changed()
{
    m_owner.m_params.clear();
    m_owner.m_cachedIsCurrent = false;
    m_owner.m_binding.clear();
}

// ---- rows read straight from the statement -------------------------------------

namespace {

// A column's value read through one call on the statement: the value functions that
// follow take no lock, which a fill of a million rows feels.
sqlite3_value *rowValue(sqlite3_stmt *stmt, int c) { return sqlite3_column_value(stmt, c); }

QByteArrayView valueText(sqlite3_value *v)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QByteArrayView(text, text ? sqlite3_value_bytes(v) : 0);
}

}  // namespace

int DbRow::columnCount() const { return sqlite3_column_count(m_stmt); }

int DbRow::column(const QString &name) const
{
    const int c = findColumn(name);
    if (c < 0)
        throw DbError(QStringLiteral("Polje \"%1\" ne postoji.").arg(name));
    return c;
}

int DbRow::findColumn(const QString &name) const
{
    const QByteArray utf8 = name.toUtf8();
    const int count = columnCount();
    for (int c = 0; c < count; ++c)
        if (utf8 == sqlite3_column_name(m_stmt, c))
            return c;
    for (int c = 0; c < count; ++c)
        if (QString::fromUtf8(sqlite3_column_name(m_stmt, c)).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

bool DbRow::isNull(int c) const { return sqlite3_value_type(rowValue(m_stmt, c)) == SQLITE_NULL; }

bool DbRow::isNumber(int c) const
{
    const int type = sqlite3_value_type(rowValue(m_stmt, c));
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

QByteArrayView DbRow::text(int c) const { return valueText(rowValue(m_stmt, c)); }

qint64 DbRow::asInt64(int c) const
{
    sqlite3_value *v = rowValue(m_stmt, c);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: return sqlite3_value_int64(v);
    case SQLITE_FLOAT: return dbdate::wholeNumber(sqlite3_value_double(v));
    default: return integerFromText(valueText(v));
    }
}

double DbRow::asDouble(int c) const
{
    sqlite3_value *v = rowValue(m_stmt, c);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    default: return floatFromText(valueText(v));
    }
}

QDate DbRow::asDate(int c) const
{
    sqlite3_value *v = rowValue(m_stmt, c);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return QDate();
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return dbdate::dateFromStored(sqlite3_value_double(v));
    default: return dateTimeFromText(valueText(v)).date();
    }
}

bool DbRow::asBool(int c) const
{
    sqlite3_value *v = rowValue(m_stmt, c);
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return false;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_value_double(v) != 0;
    case SQLITE_BLOB: return valueText(v).toByteArray().toDouble() != 0;  // as a fetched field of bytes reads
    default: return boolFromText(QString::fromUtf8(valueText(v)));
    }
}

// ---- query -------------------------------------------------------------------

DbQuery::DbQuery(DbConnection &connection, DbTransaction &transaction)
    : m_connection(connection), m_transaction(transaction)
{}

DbQuery::~DbQuery()
{
    if (m_cachedGeneration == m_connection.generation())
        sqlite3_finalize(m_cached);  // else the connection's close has finalized it
}

// The statement last run stays prepared: the next run of the same text on the same
// connection only resets it and binds anew (a statement rebuilt row by row is parsed once).
// Its values go: a long text bound (a list of a million ids) is not kept until the next run.
struct DbQuery::StatementGuard
{
    DbQuery &query;
    sqlite3_stmt *stmt;
    QByteArray sql;
    ~StatementGuard()
    {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (query.m_cachedGeneration == query.m_connection.generation())
            sqlite3_finalize(query.m_cached);
        query.m_cached = stmt;
        query.m_cachedSql = std::move(sql);
        query.m_cachedGeneration = query.m_connection.generation();
        query.m_cachedIsCurrent = true;
    }
};

DbParam &DbQuery::paramByName(const QString &name)
{
    QString key = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    for (DbParam &p : m_params)
        if (p.name.compare(key, Qt::CaseInsensitive) == 0)
            return p;
    m_params.emplace_back();
    m_params.back().name = key;
    m_binding.clear();  // the new one may be the better match of a name
    return m_params.back();
}

const DbParam *DbQuery::parameterFor(sqlite3_stmt *stmt, int i)
{
    const char *raw = sqlite3_bind_parameter_name(stmt, i);
    if (!raw)
        throw DbError(QStringLiteral("Neimenovani parametar u upitu."));
    const QString pname = QString::fromUtf8(raw + 1);  // without the ':' prefix
    // Names usually come as the statement writes them: the exact match first.
    for (const DbParam &p : m_params)
        if (p.name == pname)
            return &p;
    for (const DbParam &p : m_params)
        if (p.name.compare(pname, Qt::CaseInsensitive) == 0)
            return &p;
    throw DbError(QStringLiteral("Parametar \"%1\" nije zadat.").arg(pname));
}

sqlite3_stmt *DbQuery::prepareAndBind(QByteArray &sql)
{
    if (!m_connection.connected())
        throw DbError(QStringLiteral("Baza nije otvorena."));
    if (m_cachedGeneration != m_connection.generation()) {
        m_cached = nullptr;  // finalized when its connection closed
        m_cachedIsCurrent = false;
    }
    // Lines not set since the kept statement was made from them need no joining.
    const bool current = m_cached && m_cachedIsCurrent;
    if (!current)
        sql = SQL.join(QLatin1Char('\n')).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    if (current || (m_cached && m_cachedSql == sql)) {
        sql = std::move(m_cachedSql);
        stmt = std::exchange(m_cached, nullptr);  // kept with its bindings cleared
    } else {
        m_binding.clear();
        const char *tail = nullptr;
        if (sqlite3_prepare_v2(m_connection.handle(), sql.constData(), int(sql.size()), &stmt, &tail) != SQLITE_OK)
            m_connection.fail(QString());
        if (!stmt)
            throw DbError(QStringLiteral("Prazan SQL upit."));
    }
    m_cachedIsCurrent = false;  // until the statement is kept again

    try {
        const int count = sqlite3_bind_parameter_count(stmt);
        if (m_binding.size() != size_t(count)) {
            m_binding.clear();
            for (int i = 1; i <= count; ++i)
                m_binding.push_back(parameterFor(stmt, i));
        }
        for (int i = 1; i <= count; ++i) {
            const DbParam *param = m_binding[size_t(i) - 1];
            int rc = SQLITE_OK;
            switch (param->kind()) {
            case DbParam::Kind::Null: rc = sqlite3_bind_null(stmt, i); break;
            case DbParam::Kind::Text: {
                // Bytes given as UTF-8 outlive the statement's run (the guard clears the
                // bindings before the call returns): bound where they lie, not copied.
                QByteArrayView given;
                if (param->givenUtf8(given)) {
                    rc = sqlite3_bind_text(stmt, i, given.isNull() ? "" : given.data(), int(given.size()),
                                           SQLITE_STATIC);
                } else {
                    const QByteArray utf8 = param->text().toUtf8();
                    rc = sqlite3_bind_text(stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                }
                break;
            }
            case DbParam::Kind::Integer:
            case DbParam::Kind::Boolean: rc = sqlite3_bind_int64(stmt, i, param->integer()); break;
            case DbParam::Kind::Float: rc = sqlite3_bind_double(stmt, i, param->real()); break;
            }
            if (rc != SQLITE_OK)
                m_connection.fail(QString());
        }
    } catch (...) {
        m_binding.clear();
        sqlite3_finalize(stmt);
        throw;
    }
    return stmt;
}

void DbQuery::startIfWrites(sqlite3_stmt *stmt)
{
    if (!sqlite3_stmt_readonly(stmt))
        m_transaction.startIfNeeded();
}

void DbQuery::open()
{
    close();
    // All rows are fetched and the statement reset here: outside a transaction no lock
    // outlives the call.
    QByteArray sql;
    sqlite3_stmt *stmt = prepareAndBind(sql);
    StatementGuard guard{*this, stmt, std::move(sql)};
    startIfWrites(stmt);

    // The columns are read after the first step: a statement kept prepared is prepared
    // again there when the schema changed since (a table with a column more).
    int rc = sqlite3_step(stmt);
    const int columns = sqlite3_column_count(stmt);
    m_columnNames.reserve(columns);
    m_columnTypes.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        m_columnNames.append(QString::fromUtf8(sqlite3_column_name(stmt, c)));
        m_columnTypes.push_back(typeFromDeclaration(sqlite3_column_decltype(stmt, c)));
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
        for (int c = 0; c < columns; ++c)
            m_values.push_back(columnValue(stmt, c));
        ++m_rowCount;
    }
    if (rc != SQLITE_DONE) {
        close();
        m_connection.fail(QString());
    }
    m_row = 0;
    m_active = true;
}

void DbQuery::forEachRow(const std::function<void(const DbRow &)> &onStart,
                         const std::function<void(const DbRow &)> &onRow)
{
    // Started as open starts a select: a transaction only for a statement that writes;
    // the statement's read ends with the last row.
    close();
    QByteArray sql;
    sqlite3_stmt *stmt = prepareAndBind(sql);
    StatementGuard guard{*this, stmt, std::move(sql)};
    startIfWrites(guard.stmt);
    const DbRow row(guard.stmt);
    int rc = sqlite3_step(guard.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        m_connection.fail(QString());
    if (onStart)
        onStart(row);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(guard.stmt))
        onRow(row);
    if (rc != SQLITE_DONE)
        m_connection.fail(QString());
}

void DbQuery::execute()
{
    close();
    QByteArray sql;
    sqlite3_stmt *stmt = prepareAndBind(sql);
    StatementGuard guard{*this, stmt, std::move(sql)};
    startIfWrites(stmt);
    int rc;
    while ((rc = sqlite3_step(guard.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        m_connection.fail(QString());
    m_rowsAffected = sqlite3_changes64(m_connection.handle());
}

void DbQuery::close()
{
    m_values.clear();
    m_rowCount = 0;
    m_columnNames.clear();
    m_columnTypes.clear();
    m_row = 0;
    m_active = false;
}

qsizetype DbQuery::columnIndex(const QString &name) const
{
    // Names usually come as the statement wrote them: try the cheap exact match first.
    for (qsizetype i = 0; i < m_columnNames.size(); ++i)
        if (m_columnNames[i] == name)
            return i;
    for (qsizetype i = 0; i < m_columnNames.size(); ++i)
        if (m_columnNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

DbField DbQuery::fieldByName(const QString &name) const
{
    const qsizetype c = columnIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("Polje \"%1\" ne postoji.").arg(name));
    return fieldAt(int(c));
}

DbField DbQuery::fieldAt(int index) const
{
    const qsizetype c = index;
    if (c < 0 || c >= m_columnNames.size())
        throw DbError(QStringLiteral("Polje broj %1 ne postoji.").arg(index));
    if (eof())
        return DbField(nullptr, m_columnTypes[size_t(c)]);
    return DbField(&m_values[size_t(m_row * m_columnNames.size() + c)], m_columnTypes[size_t(c)]);
}
