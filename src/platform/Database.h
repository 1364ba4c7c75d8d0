// A thin layer over the SQLite C library in the shape the program is written
// against: one connection, one transaction with commit-retaining, query objects
// with statement lines, named parameters and fields read by declared type.
#pragma once

#include "platform/DbError.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class DbTransaction;

class DbConnection
{
public:
    DbConnection() = default;
    ~DbConnection();
    DbConnection(const DbConnection &) = delete;
    DbConnection &operator=(const DbConnection &) = delete;

    QString DatabaseName;

    // Opens DatabaseName (an existing file is expected; see the start-up code) with write-ahead
    // logging, so that readers and the one writer do not block each other.
    void open();
    // Closes the connection; whatever no commit made permanent is discarded.
    void close();
    bool connected() const { return m_db != nullptr; }

    sqlite3 *handle() const { return m_db; }
    // Counts the closes: a statement kept from an earlier generation is gone.
    quint64 generation() const { return m_generation; }
    // Runs a statement without parameters or result (BEGIN, COMMIT, ...).
    void execute(const char *sql);
    [[noreturn]] void fail(const QString &what) const;
    // Copies the committed pages of the write-ahead log into the database file, so that
    // a copy of baza.db alone (a backup) holds every commit.
    void checkpoint();
    // How long a statement waits for a database that another connection holds busy.
    void setBusyTimeout(int ms);

    void attach(DbTransaction *t) { m_transaction = t; }
    DbTransaction *transaction() const { return m_transaction; }

private:
    sqlite3 *m_db = nullptr;
    DbTransaction *m_transaction = nullptr;
    quint64 m_generation = 0;
    int m_busyTimeoutMs = 5000;
};

class DbTransaction
{
public:
    explicit DbTransaction(DbConnection &connection);
    ~DbTransaction();

    // Called before every statement that writes: the first one after a commit opens the
    // transaction (taking the write lock at once). Reads outside it run on their own.
    void startIfNeeded();
    // Commits and ends the transaction; nothing of it is kept open (the next statement
    // that writes begins a new one). Then copies the log into the database file
    // (checkpoint()), so that baza.db alone holds the commit.
    void commitRetaining();
    // Throws away what no commit has made permanent.
    void rollback();
    bool active() const { return m_active; }
    // The commits made so far: once the count has moved, what ran before is permanent,
    // whatever fails afterwards.
    quint64 commits() const { return m_commits; }

private:
    DbConnection &m_connection;
    bool m_active = false;
    quint64 m_commits = 0;
};

// One parameter of a statement, set by kind; the kind fixes the stored form.
class DbParam
{
public:
    enum class Kind { Null, Text, Integer, Float, Boolean };

    void setAsString(const QString &v)
    {
        m_kind = Kind::Text;
        m_text = v;
        m_isUtf8 = false;
    }
    // A text given as its UTF-8 bytes, stored as setAsString stores the same text: made
    // as bytes by the caller (a selection's ids as JSON), it costs no conversion here.
    void setAsUtf8(const QByteArray &v)
    {
        m_kind = Kind::Text;
        m_utf8 = v;
        m_given = m_utf8;
        m_isUtf8 = true;
    }
    // The same for bytes the caller keeps alive and unchanged until the statement has run
    // (a row of a batch that a reading thread filled): neither copied nor shared, so the
    // thread that binds them touches nothing of theirs but the bytes.
    void setAsUtf8View(QByteArrayView v)
    {
        m_kind = Kind::Text;
        m_utf8.clear();
        m_given = v;
        m_isUtf8 = true;
    }
    void setAsInt64(qint64 v)
    {
        m_kind = Kind::Integer;
        m_int = v;
    }
    void setAsDouble(double v)
    {
        m_kind = Kind::Float;
        m_float = v;
    }
    void setAsBool(bool v)
    {
        m_kind = Kind::Boolean;
        m_int = v ? 1 : 0;
    }
    // Stored as the Julian day number (REAL).
    void setAsDateTime(const QDateTime &v);
    void setAsDate(const QDate &v);
    void clear() { m_kind = Kind::Null; }

    QString name;
    Kind kind() const { return m_kind; }
    QString text() const { return m_isUtf8 ? QString::fromUtf8(m_given) : m_text; }
    // The bytes given to setAsUtf8 or setAsUtf8View, bound as they are; false for a text
    // given as a string.
    bool givenUtf8(QByteArrayView &bytes) const
    {
        bytes = m_given;
        return m_isUtf8;
    }
    qint64 integer() const { return m_int; }
    double real() const { return m_float; }

private:
    Kind m_kind = Kind::Null;
    QString m_text;
    QByteArray m_utf8;  // what setAsUtf8 was given, kept
    QByteArrayView m_given;  // the text's bytes: m_utf8 or the caller's
    bool m_isUtf8 = false;  // the text is m_given, not m_text
    qint64 m_int = 0;
    double m_float = 0;
};

// One column of the current row.
class DbField
{
public:
    enum class Type { Text, Integer, Float, DateTime, Boolean, Untyped };

    DbField(const QVariant *value, Type type) : m_value(value), m_type(type) {}
    bool isNull() const { return !m_value || m_value->isNull(); }
    QString asString() const;
    qint64 asInt64() const;
    int asInt() const { return int(asInt64()); }
    double asDouble() const;
    QDateTime asDateTime() const;
    // The date part alone (cheaper than asDateTime: no time zone is consulted).
    QDate asDate() const;
    bool asBool() const;
    const QVariant &value() const;

private:
    const QVariant *m_value;
    Type m_type;
};

class DbQuery;

// The statement lines of a query. Any change to them makes the query forget its
// parameters, so a value bound for one statement never reaches the next one.
class SqlLines
{
public:
    explicit SqlLines(DbQuery &owner) : m_owner(owner) {}
    SqlLines(const SqlLines &) = delete;

    SqlLines &operator=(const QStringList &lines);
    SqlLines &operator<<(const QString &line);
    void append(const QString &line) { *this << line; }
    void clear();

    operator const QStringList &() const { return m_lines; }
    template <typename Sep>
    QString join(const Sep &separator) const
    {
        return m_lines.join(separator);
    }
    friend bool operator==(const SqlLines &a, const QStringList &b) { return a.m_lines == b; }

private:
    void changed();
    DbQuery &m_owner;
    QStringList m_lines;
};

// The current row of a select read with DbQuery::forEachRow, straight from the statement:
// columns by index (look the index up once with column()), nothing copied. What it gives
// is valid until the next row. Conversions follow DbField's: NULL reads as 0, an empty
// text or an invalid date; a text that is no number throws DbError.
class DbRow
{
public:
    int columnCount() const;
    // The index of a column by name (exact first, then without regard to case); DbError when none.
    int column(const QString &name) const;
    // The same, -1 when the statement has no such column.
    int findColumn(const QString &name) const;
    bool isNull(int c) const;
    // Whether the value is stored as a number (integer or real).
    bool isNumber(int c) const;
    // The value as UTF-8 text (numbers as SQLite writes them); empty for NULL.
    QByteArrayView text(int c) const;
    qint64 asInt64(int c) const;
    double asDouble(int c) const;
    // A stored Julian day number (REAL) as DbField::asDate reads it.
    QDate asDate(int c) const;
    bool asBool(int c) const;

private:
    friend class DbQuery;
    explicit DbRow(sqlite3_stmt *stmt) : m_stmt(stmt) {}
    sqlite3_stmt *m_stmt;
};

class DbQuery
{
public:
    DbQuery(DbConnection &connection, DbTransaction &transaction);
    ~DbQuery();
    DbQuery(const DbQuery &) = delete;
    DbQuery &operator=(const DbQuery &) = delete;

    // The statement as lines; the lines are joined with line breaks. Changing them clears
    // the parameters: set the statement first, then its parameters.
    SqlLines SQL{*this};

    // The parameter of that name, matched without regard to case; created on first use.
    DbParam &paramByName(const QString &name);

    // Runs a select and fetches all of its rows; the first row is current.
    void open();
    // Runs a select like open, but hands its rows one by one to `onRow` instead of
    // fetching them: nothing is read ahead or kept, and the query stays closed.
    // `onStart` runs once, after the statement has been prepared, bound and stepped to
    // its first row (or its end) without error, before the first `onRow`: look the
    // columns up there. An error of a later step throws DbError after the rows before it.
    void forEachRow(const std::function<void(const DbRow &)> &onStart, const std::function<void(const DbRow &)> &onRow);
    // Runs any other statement.
    void execute();
    void close();
    bool active() const { return m_active; }

    bool eof() const { return m_row >= m_rowCount; }
    void first() { m_row = 0; }
    void next()
    {
        if (!eof())
            ++m_row;
    }
    qsizetype recordCount() const { return m_rowCount; }
    DbField fieldByName(const QString &name) const;
    bool hasField(const QString &name) const { return columnIndex(name) >= 0; }
    // The position of a column (-1 when the result has none of that name) and the field
    // at a position: for readers that look their columns up once for all rows.
    int fieldIndex(const QString &name) const { return int(columnIndex(name)); }
    DbField fieldAt(int index) const;
    // Rows changed by the last execute.
    qint64 rowsAffected() const { return m_rowsAffected; }

private:
    friend class SqlLines;
    qsizetype columnIndex(const QString &name) const;
    // The statement of SQL with its parameters bound; sql receives its text.
    sqlite3_stmt *prepareAndBind(QByteArray &sql);
    // The parameter given for position i of the statement; DbError when none is.
    const DbParam *parameterFor(sqlite3_stmt *stmt, int i);
    struct StatementGuard;
    // Opens the transaction when the statement writes.
    void startIfWrites(sqlite3_stmt *stmt);

    DbConnection &m_connection;
    DbTransaction &m_transaction;
    std::deque<DbParam> m_params;  // references handed out stay valid as parameters are added
    QStringList m_columnNames;
    std::vector<DbField::Type> m_columnTypes;
    std::vector<QVariant> m_values;  // all fetched rows, one after another
    qsizetype m_rowCount = 0;
    qsizetype m_row = 0;
    bool m_active = false;
    qint64 m_rowsAffected = 0;
    sqlite3_stmt *m_cached = nullptr;  // the last statement run, reset, with its text and connection
    QByteArray m_cachedSql;
    quint64 m_cachedGeneration = 0;  // the connection's generation when it was kept
    // Whether SQL still holds the lines m_cached was made from: a statement run again and
    // again (an import's insert) is then neither joined nor compared anew.
    bool m_cachedIsCurrent = false;
    // The parameter bound at each position of m_cached, while no parameter was added or
    // removed since (references into m_params stay valid until the lines change).
    std::vector<const DbParam *> m_binding;
};

// Date-time values as the program stores them.
namespace dbdate {
// Days since 30 December 1899, the fraction being the time of day.
double toOle(const QDateTime &dt);
QDateTime fromOle(double ole);
// A stored REAL read as a whole number: cut toward zero, NaN as 0, values beyond the
// 64-bit range as its ends.
qint64 wholeNumber(double v);
// The stored form: the OLE value plus 2415018.5 (the Julian day number).
double toJulian(const QDateTime &dt);
// A stored REAL above 1721059.5 is a Julian day number, a smaller one an OLE value.
QDateTime fromStored(double stored);
QDate dateFromStored(double stored);
}  // namespace dbdate
