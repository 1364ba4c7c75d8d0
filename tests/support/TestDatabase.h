// Fixtures made by the tests themselves: a temporary program directory with a fresh
// baza.db built from the shipped schema, and direct SQL on it. The program's own access
// to such a file is its session, SesijaBaze(dir.database()).
#pragma once

#include "data/Nalog.h"
#include "data/SesijaBaze.h"
#include "platform/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <functional>
#include <thread>

struct sqlite3;

namespace testdb {
// Creates path as a fresh database from resources/schema.sql.
void createDatabase(const QString &path);
// Runs one statement (with positional ? parameters) on the file outside the program's connection.
void exec(const QString &path, const QString &sql, const QVariantList &params = {});
// The first column of the first row of a query, as text (empty for NULL or no row).
QString scalar(const QString &path, const QString &sql);

// A live transfer order in preparation with every column filled, issued 01.03.2026;
// izmena, when given, then changes what the test is about.
Nalog primerNaloga(const std::function<void(Nalog &)> &izmena = {});
// Inserts the order into nalozi and returns its id (its own when set, else a new one).
// Dates are stored as Julian day numbers; an invalid date, a null text and a missing
// number are stored as NULL.
int dodajNalog(const QString &path, const Nalog &n);
}  // namespace testdb

// A temporary program directory holding baza.db (unless told otherwise).
class TestProgramDir
{
public:
    explicit TestProgramDir(bool withDatabase = true);
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QString database() const { return file(QStringLiteral("baza.db")); }
    void writeFile(const QString &name, const QByteArray &content) const;
    QByteArray readFile(const QString &name) const;

private:
    QTemporaryDir m_dir;
};

// Another program on the same file (a backup script, the sqlite3 shell) holding the write
// lock: it starts a write transaction at once and keeps it until released.
class WriteLockHolder
{
public:
    explicit WriteLockHolder(const QString &path);
    ~WriteLockHolder();
    WriteLockHolder(const WriteLockHolder &) = delete;
    WriteLockHolder &operator=(const WriteLockHolder &) = delete;

    // Ends the transaction without a change.
    void release();
    // Releases after ms on a thread of its own; returns at once.
    void releaseAfter(int ms);

private:
    sqlite3 *m_db = nullptr;
    std::thread m_releaser;
};
