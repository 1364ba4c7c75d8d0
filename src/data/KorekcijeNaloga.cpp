/*
 * Runs each bulk correction as one update over a list of order ids. izvrsi puts the statement on
 * the shared query, opens a unit of work, lets the caller's lambda bind the value parameters,
 * binds the ids, executes and commits. Because posao is declared after operacija, on any exit it
 * is destroyed first: an uncommitted unit rolls back, and only then is the query closed. Every
 * public setter differs only in the set clause and in what its lambda binds.
 */
#include "data/KorekcijeNaloga.h"

#include "data/JedinicaRada.h"
#include "data/UslovIdova.h"
#include "platform/Database.h"

namespace {

// The parameter names are Latin-1 literals; this turns them into the QString that paramByName
// takes.
DbParam &parametar(DbQuery &q, const char *ime) { return q.paramByName(QString::fromLatin1(ime)); }

}  // namespace

QByteArray KorekcijeNaloga::TekstOpisa(const QString &linija1, const QString &linija2, const QString &linija3)
{
    QByteArray opis;
    // Every line gets CR LF, the last one too: "a", "", "" becomes "a\r\n\r\n\r\n".
    for (const QString *linija : {&linija1, &linija2, &linija3})
        opis += linija->toUtf8() + "\r\n";
    return opis;
}

template <typename Vezi>
void KorekcijeNaloga::izvrsi(const char *set, const QList<qint32> &ids, Vezi vezi)
{
    // The second line is the where condition over the ids, whose parameters VeziIdove binds below.
    const Operacija operacija(m_upit, {QString::fromLatin1(set), QStringLiteral("where ") + UslovIdova()});
    // Opened before anything runs: if the binding lambda, VeziIdove or execute throws, potvrdi is
    // not reached and the destructor rolls the update back.
    JedinicaRada posao(m_transakcije);
    vezi(m_upit);
    VeziIdove(m_upit, ids);
    m_upit.execute();
    // Commit comes last, so the unit counts as confirmed only after the commit itself succeeded.
    posao.potvrdi();
}

void KorekcijeNaloga::PostaviOpis(const QList<qint32> &ids, const QByteArray &opis)
{
    // The stored bytes are decoded as UTF-8 to be bound as text.
    izvrsi("update nalozi set opis=:opis", ids,
           [&](DbQuery &q) { parametar(q, "opis").setAsString(QString::fromUtf8(opis)); });
}

void KorekcijeNaloga::PostaviDatum(const QList<qint32> &ids, const QDate &datum)
{
    izvrsi("update nalozi set datum=:datum", ids, [&](DbQuery &q) { parametar(q, "datum").setAsDate(datum); });
}

void KorekcijeNaloga::PostaviDatumValute(const QList<qint32> &ids, const QDate &datum)
{
    izvrsi("update nalozi set d_valute=:datum", ids, [&](DbQuery &q) { parametar(q, "datum").setAsDate(datum); });
}

void KorekcijeNaloga::PostaviDatume(const QList<qint32> &ids, const QDate &datum)
{
    // One parameter appears twice in the set list, so both columns always get the same value.
    izvrsi("update nalozi set datum=:datum,d_valute=:datum", ids,
           [&](DbQuery &q) { parametar(q, "datum").setAsDate(datum); });
}

void KorekcijeNaloga::PostaviSifruPlacanja(const QList<qint32> &ids, std::optional<qint64> sifra)
{
    izvrsi("update nalozi set sif_pl=:sif_pl", ids, [&](DbQuery &q) {
        DbParam &p = parametar(q, "sif_pl");
        if (sifra)
            p.setAsInt64(*sifra);
        else
            p.clear();
    });
}

void KorekcijeNaloga::PostaviValutu(const QList<qint32> &ids, const std::optional<QString> &valuta)
{
    izvrsi("update nalozi set valuta=:valuta", ids, [&](DbQuery &q) {
        DbParam &p = parametar(q, "valuta");
        if (valuta)
            p.setAsString(*valuta);
        else
            p.clear();
    });
}

void KorekcijeNaloga::PostaviIznos(const QList<qint32> &ids, double iznos)
{
    izvrsi("update nalozi set iznos=:iznos", ids, [&](DbQuery &q) { parametar(q, "iznos").setAsDouble(iznos); });
}

void KorekcijeNaloga::PostaviZaduzenje(const QList<qint32> &ids, qint64 model, const QString &poziv)
{
    izvrsi("update nalozi set MOD_1=:MOD1,POZ_1=:POZ1", ids, [&](DbQuery &q) {
        parametar(q, "MOD1").setAsInt64(model);
        parametar(q, "POZ1").setAsString(poziv);
    });
}

void KorekcijeNaloga::PostaviOdobrenje(const QList<qint32> &ids, qint64 model, const QString &poziv)
{
    // The debit side's parameter names :MOD1 and :POZ1 are reused; only the columns differ.
    izvrsi("update nalozi set MOD_2=:MOD1,POZ_2=:POZ1", ids, [&](DbQuery &q) {
        parametar(q, "MOD1").setAsInt64(model);
        parametar(q, "POZ1").setAsString(poziv);
    });
}
