// A unit of work on the database: what it runs is made permanent by potvrdi(), which
// commits (DbTransaction::commitRetaining); when it ends without that (an exception left
// it), everything it ran is rolled back, so a failed command leaves nothing half-done
// pending for the next commit.
#pragma once

#include "platform/Database.h"

class JedinicaRada
{
public:
    explicit JedinicaRada(DbTransaction &transakcije) : m_transakcije(transakcije) {}
    ~JedinicaRada()
    {
        if (m_potvrdjena)
            return;
        try {
            m_transakcije.rollback();
        } catch (...) {
            // A connection too broken to roll back: the error that left the unit is the
            // one to show, and the uncommitted work dies with the connection.
        }
    }
    JedinicaRada(const JedinicaRada &) = delete;
    JedinicaRada &operator=(const JedinicaRada &) = delete;

    void potvrdi()
    {
        m_transakcije.commitRetaining();
        m_potvrdjena = true;
    }

private:
    DbTransaction &m_transakcije;
    bool m_potvrdjena = false;
};

// The start of an operation on a shared query: whatever the query still held is closed
// and it takes the operation's statement. When the operation ends, also by an exception,
// the query is closed again, so no fetched rows or statement state outlive it.
class Operacija
{
public:
    Operacija(DbQuery &upit, const QStringList &sql) : m_upit(upit) { naredba(sql); }
    ~Operacija() { m_upit.close(); }
    Operacija(const Operacija &) = delete;
    Operacija &operator=(const Operacija &) = delete;

    // The operation's next statement.
    void naredba(const QStringList &sql)
    {
        m_upit.close();
        m_upit.SQL = sql;
    }

private:
    DbQuery &m_upit;
};
