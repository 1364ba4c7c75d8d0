// Order templates: named sets of copies of orders (`sabloni` with its items in
// `sabloni_stavke`, whose columns are those of `nalozi` in the same order, so rows move
// between the two tables whole). Each writing operation runs in one unit of work: it
// commits at its end, or, when a statement fails, leaves nothing of what it ran.
// The deletion of a template is BazaNaloga::ObrisiSablon.
#pragma once

#include "data/BazaNaloga.h"

#include <QList>
#include <QString>
#include <optional>

class DbQuery;
class DbTransaction;

class BazaSablona
{
public:
    BazaSablona(DbQuery &upit, DbTransaction &transakcije) : m_upit(upit), m_transakcije(transakcije) {}

    // The templates (id, naziv) in the order the table returns them.
    QList<StavkaSifarnika> Sabloni();
    // A new template named `naziv` (as typed, taken or not) holding a copy of each order
    // of `ids`; returns its id.
    qint32 SnimiNoviSablon(const QString &naziv, const QList<qint32> &ids);
    // A copy of each order of `ids` joins the template `id`; its items stay as they are.
    void DodajUSablon(qint32 id, const QList<qint32> &ids);
    // Each item of the template `id` becomes a new order in preparation: a new id,
    // status 1, no template, every other column as saved. The template stays.
    void UcitajSablon(qint32 id);

private:
    // Runs one statement; `id` is bound to :id when the statement has it.
    void izvrsi(const QString &sql, std::optional<qint32> id = std::nullopt);
    // Copies the orders into sabloni_stavke and gives the copies to the template `id`.
    void kopirajUSablon(qint32 id, const QList<qint32> &ids);

    DbQuery &m_upit;
    DbTransaction &m_transakcije;
};
