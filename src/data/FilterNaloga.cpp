/*
 * Builds the order list's statement as lines of text, and binds the page's filter values to its
 * named parameters. UsloviFilteraNaloga is the one source of the conditions, so the list select
 * and the duplicate delete always pick the same orders. VeziFilterNaloga must run after the query
 * holds one of these statements built with the same bezDatuma, since only the dated form has :dod
 * and :ddo.
 */
#include "data/FilterNaloga.h"

#include "platform/Database.h"

namespace {

// An emptied date picker: a stored date value beyond every real one.
constexpr double kPrazanDatum = 1.7e308;

// Without a date the huge value is bound, so "datum>=:dod" is true for no stored date and
// "datum<=:ddo" is true for every one.
void veziDatum(DbParam &p, const std::optional<QDateTime> &datum)
{
    if (datum)
        p.setAsDateTime(*datum);
    else
        p.setAsDouble(kPrazanDatum);
}

// A comparison with NULL is never true, so the where clause rejects every row.
void veziId(DbParam &p, const std::optional<qint32> &id)
{
    if (id)
        p.setAsInt64(*id);
    else
        p.clear();  // NULL: no order matches
}

}  // namespace

QStringList UsloviFilteraNaloga(bool bezDatuma)
{
    return {
        QStringLiteral("where (id_vrste=:id_vrste) and (id_statusa=:id_statusa) and (obrisan=false)"),
        bezDatuma ? QStringLiteral("and (datum is NULL)") : QStringLiteral("and (datum>=:dod and datum<=:ddo)"),
        QStringLiteral("and (platilac like '%' || :trazi || '%'"),
        QStringLiteral("or primalac like '%' || :trazi || '%')"),
    };
}

QStringList FilterNaloga(bool bezDatuma, int limit)
{
    QStringList sql{QStringLiteral("select * from nalozi")};
    sql << UsloviFilteraNaloga(bezDatuma);
    // The limit goes into the statement text as a number, not as a parameter, so VeziFilterNaloga
    // binds nothing for it.
    sql << QStringLiteral("limit ") + QString::number(limit);
    return sql;
}

QStringList BrisanjeDuplihNaloga(bool bezDatuma)
{
    const QStringList uslovi = UsloviFilteraNaloga(bezDatuma);
    QStringList sql{QStringLiteral("DELETE FROM NALOZI")};
    sql << uslovi;
    // The subquery repeats the same conditions, so the greatest id of a group is taken only among
    // the filtered orders, and each group keeps exactly that order.
    sql << QStringLiteral("and id not in (select max(ID) from NALOZI");
    sql << uslovi;
    sql << QStringLiteral(" group by platilac,primalac,opis,poz_2,iznos)");
    return sql;
}

void VeziFilterNaloga(DbQuery &upit, const FilterNalogaVrednosti &v)
{
    veziId(upit.paramByName(QStringLiteral("id_vrste")), v.idVrste);
    veziId(upit.paramByName(QStringLiteral("id_statusa")), v.idStatusa);
    // A null search text is bound as an empty text, so the pattern becomes '%%' and keeps every
    // order whose payer or payee is not NULL.
    upit.paramByName(QStringLiteral("trazi")).setAsString(v.trazi.isNull() ? QStringLiteral("") : v.trazi);
    // With bezDatuma the statement says "datum is NULL" and has no :dod or :ddo to look up.
    if (!v.bezDatuma) {
        veziDatum(upit.paramByName(QStringLiteral("dod")), v.od);
        veziDatum(upit.paramByName(QStringLiteral("ddo")), v.doDatuma);
    }
}
