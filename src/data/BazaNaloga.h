// Every statement of the program on orders, their kinds and statuses and the templates,
// as named operations over the session's query. An operation that writes runs in
// its own unit of work: it commits at its end, or leaves nothing behind when it fails.
// The query is closed after every operation, also on failure.
#pragma once

#include "data/FilterNaloga.h"
#include "data/Nalog.h"
#include "data/UslovIdova.h"

#include <QList>
#include <QString>
#include <functional>

class DbQuery;
class DbTransaction;
class NaloziModel;

// One row of a lookup table (kinds, statuses, templates): its id and name.
struct StavkaSifarnika
{
    qint32 id = 0;
    QString naziv;
};

class BazaNaloga
{
public:
    BazaNaloga(DbQuery &upit, DbTransaction &transakcije) : m_upit(upit), m_transakcije(transakcije) {}

    // The order list: the rows matching the filter go from the statement straight into
    // the model, which is touched only once the statement has run to its first row.
    void CitajListuNaloga(const FilterNalogaVrednosti &filter, NaloziModel &model);

    // Kinds and statuses in table order.
    QList<StavkaSifarnika> VrsteNaloga();
    QList<StavkaSifarnika> Statusi();

    // The stored order with this id (an empty record with id 0 when there is none).
    Nalog ProcitajNalog(qint32 id);
    // The orders with these ids as the print command reads them (in ascending id,
    // deleted ones included, as the list showed them).
    QList<Nalog> NaloziZaStampu(const QList<qint32> &ids);
    // The same orders handed to `naNalog` one by one as they are read, none of them kept.
    void NaloziZaStampu(const QList<qint32> &ids, const NaNalog &naNalog);
    // The orders with these ids as the e-banking export reads them: not deleted, in
    // ascending id.
    QList<Nalog> NaloziZaIzvoz(const QList<qint32> &ids);
    // The same orders handed to `naNalog` one by one as they are read, none of them kept
    // (the record is valid during the call).
    void NaloziZaIzvoz(const QList<qint32> &ids, const NaNalog &naNalog);
    // The orders with these ids as the envelope address file reads them: id, payer and
    // payee only (the texts as their stored bytes), deleted ones included, in ascending id.
    QList<Nalog> NaloziZaKoverte(const QList<qint32> &ids);
    // The same orders handed to `naNalog` one by one as they are read, none of them kept.
    void NaloziZaKoverte(const QList<qint32> &ids, const NaNalog &naNalog);

    // Inserts the order of kind `idVrste` (status, deletion and template take their
    // column defaults) and returns its new id. Without the credit block shown, a new
    // order stores no credit side (NULL model, reference and account).
    qint32 UnesiNalog(qint32 idVrste, const Nalog &nalog, bool odobrenjePrikazano);
    // Writes the dialog's sixteen columns into the order `id`.
    void IspraviNalog(qint32 id, const Nalog &nalog);

    // Status id pozicija + 1 for the orders of `ids` (none: nothing changes).
    void PostaviStatus(qint32 pozicija, const QList<qint32> &ids);
    // Copies of the orders into preparation, each with a new id.
    void KopirajUPripremu(const QList<qint32> &ids);
    // Soft deletion: the rows stay with obrisan set.
    void ObrisiNaloge(const QList<qint32> &ids);
    // Deletes for good the repeated orders among those matching the list's filter.
    void ObrisiDupleNaloge(const FilterNalogaVrednosti &filter);

    // A template with its orders, for good.
    void ObrisiSablon(qint32 id);

private:
    QList<StavkaSifarnika> sifarnik(const QString &tabela);
    // The rows of a statement whose where clause holds UslovIdova(), for these ids.
    void nalozi(const QStringList &sql, const QList<qint32> &ids, const NaNalog &naNalog);
    void izvrsi(const QStringList &sql);
    // A statement whose where clause holds UslovIdova(), for these ids.
    void izvrsi(const QStringList &sql, const QList<qint32> &ids);

    DbQuery &m_upit;
    DbTransaction &m_transakcije;
};
