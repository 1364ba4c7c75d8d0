// Fixtures made by the tests themselves: a temporary program directory with a fresh
// baza.db built from the shipped schema, and direct SQL on it.
#pragma once

#include "data/Nalog.h"
#include "platform/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

namespace testdb {
// Creates path as a fresh database from resources/schema.sql.
void createDatabase(const QString &path);
// Runs one statement (with positional ? parameters) on the file outside the program's connection.
void exec(const QString &path, const QString &sql, const QVariantList &params = {});
// The first column of the first row of a query, as text (empty for NULL or no row).
QString scalar(const QString &path, const QString &sql);

// A live transfer order in preparation with every column filled, issued 01.03.2026.
Nalog primerNaloga();
// Inserts the order into nalozi and returns its id (its own when set, else a new one).
// Dates are stored as Julian day numbers; an invalid date, a null text and a missing
// number are stored as NULL.
int dodajNalog(const QString &path, const Nalog &n);
}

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

// The program's database components opened on a test's baza.db.
struct TestConnection
{
    explicit TestConnection(const QString &path)
    {
        konekcija.DatabaseName = path;
        konekcija.open();
    }
    DbConnection konekcija;
    DbTransaction transakcije{konekcija};
    DbQuery upit{konekcija, transakcije};
};
