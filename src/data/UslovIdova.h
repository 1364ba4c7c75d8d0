// How a statement names the rows of a selection (the orders selected in the list, the
// clients selected in theirs): "where " + UslovIdova(), and the ids bound by VeziIdove.
// The ids reach the engine as one bound text, a JSON array ("[3,1,2]"): a million of
// them cost neither a statement a million terms long nor its parsing. The engine reads
// the array into a sorted set and takes the rows from it by ascending id, whatever the
// ids' order; a statement whose rows' order shows says "order by id" as well, which
// costs no sorting.
#pragma once

#include <QList>
#include <QString>

class DbQuery;

// "id in (select value from json_each(:idovi))"
QString UslovIdova();
// Binds the ids of UslovIdova (after the statement has been set).
void VeziIdove(DbQuery &upit, const QList<qint32> &ids);

// The ids as decimal text joined with "," (as the list's selection is shown).
QString TekstListeId(const QList<qint32> &ids);
