// The condition "the row is one of these orders" of a statement on `nalozi`. A long id
// list costs the engine more to read than the rows it names: for ids that lie close
// together (a whole list selected) the statement reads the range they span in one pass,
// and the rows between them that are not among the ids are skipped here. Both ways give
// the same rows in the same order.
#pragma once

#include <QList>
#include <QString>
#include <vector>

class DbQuery;

class UslovIdova
{
public:
    explicit UslovIdova(const QList<qint32> &ids);
    // The condition for a where clause: "id in (...)" or "id between :id_od and :id_do".
    const QString &sql() const { return m_sql; }
    // Binds the condition's parameters (after the statement has been set).
    void vezi(DbQuery &upit) const;
    // Whether the row of this id is one of the ids.
    bool sadrzi(qint32 id) const
    {
        return m_izabran.empty() || (id >= m_od && id <= m_do && m_izabran[size_t(qint64(id) - m_od)]);
    }

private:
    QString m_sql;
    qint32 m_od = 0, m_do = 0;
    std::vector<bool> m_izabran;  // by id - m_od; empty: every row the condition gives
};
