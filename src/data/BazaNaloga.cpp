/*
 * Runs the session's order statements: the list fill into the model, the two code tables, reads of
 * chosen orders for printing, export and envelopes, and the writes of the order dialog, statuses,
 * copies, deletions and templates. Each method opens an Operacija over the shared query m_upit
 * with its statement, then binds its values: ids through VeziIdove, filter values through
 * VeziFilterNaloga. Each write runs inside a JedinicaRada on m_transakcije and commits with
 * potvrdi() as its last step. The reads that take a callback hand each order on as its row is
 * read, and their list forms only collect what the callback receives.
 */
#include "data/BazaNaloga.h"

#include "data/JedinicaRada.h"
#include "data/NaloziModel.h"
#include "platform/Database.h"

namespace {

// Which statement an order dialog's values go into: they differ in the payment code
// and the credit block.
enum class Upis { Novi, Korekcija };

// Order texts are held as UTF-8 bytes in Nalog and become QString only here, when they are bound.
QString tekst(const QByteArray &utf8) { return QString::fromUtf8(utf8); }

void veziTekst(DbQuery &q, const char *ime, const QByteArray &vrednost)
{
    q.paramByName(QString::fromLatin1(ime)).setAsString(tekst(vrednost));
}

// An empty model field is stored as 0.
void veziModel(DbQuery &q, const char *ime, std::optional<qint64> model)
{
    // Example: no model gives 0 in the column, and model 97 gives 97; a stored 0 cannot be told
    // from an empty field.
    q.paramByName(QString::fromLatin1(ime)).setAsInt64(model.value_or(0));
}

// The sixteen columns the order dialog writes. sif_pl: a new order stores an empty
// field as NULL and any value (0 included) as it is; the correction stores an empty
// field and 0 as NULL. A new order without a credit side keeps none; the correction
// writes the credit fields whether they are shown or not.
void veziKoloneNaloga(DbQuery &q, const Nalog &n, Upis upis, bool odobrenjePrikazano)
{
    veziTekst(q, "platilac", n.platilac);
    veziTekst(q, "primalac", n.primalac);
    DbParam &sifra = q.paramByName(QStringLiteral("sif_pl"));
    // Example: no code gives NULL for both statements; code 0 gives 0 for a new order but NULL for
    // a correction; code 289 gives 289 for both.
    if (!n.sifPl || (upis == Upis::Korekcija && *n.sifPl == 0))
        sifra.clear();
    else
        sifra.setAsInt64(*n.sifPl);
    veziTekst(q, "opis", n.opis);
    veziTekst(q, "valuta", n.valuta);
    q.paramByName(QStringLiteral("iznos")).setAsDouble(n.iznos);
    veziModel(q, "mod_1", n.mod1);
    veziTekst(q, "poz_1", n.poz1);
    veziTekst(q, "rn_pl", n.rnPl);
    // Only a new order with the credit block hidden leaves mod_2, poz_2 and rn_pr NULL;
    // IspraviNalog always passes true, so a correction takes the else branch.
    if (upis == Upis::Novi && !odobrenjePrikazano) {
        for (const char *ime : {"mod_2", "poz_2", "rn_pr"})
            q.paramByName(QString::fromLatin1(ime)).clear();
    } else {
        veziModel(q, "mod_2", n.mod2);
        veziTekst(q, "poz_2", n.poz2);
        veziTekst(q, "rn_pr", n.rnPr);
    }
    veziTekst(q, "mesto", n.mesto);
    q.paramByName(QStringLiteral("datum")).setAsDate(n.datum);  // NULL when there is none
    q.paramByName(QStringLiteral("d_valute")).setAsDate(n.dValute);
    q.paramByName(QStringLiteral("hitno")).setAsBool(n.hitno);
}

}  // namespace

void BazaNaloga::CitajListuNaloga(const FilterNalogaVrednosti &filter, NaloziModel &model)
{
    // The filter's bezDatuma and limit shape the statement text, and its other values are bound
    // only after the statement is set.
    const Operacija operacija(m_upit, FilterNaloga(filter.bezDatuma, filter.limit));
    VeziFilterNaloga(m_upit, filter);
    struct
    {
        // Column positions, looked up by name once in the column callback so that each row is read
        // by index.
        int id, idVrste, iznos, platilac, primalac, sifPl, datum, valuta;
    } k{};
    std::optional<NaloziModel::Punjenje> punjenje;
    m_upit.forEachRow(
        [&](const DbRow &r) {
            k = {r.column(QStringLiteral("id")),       r.column(QStringLiteral("id_vrste")),
                 r.column(QStringLiteral("iznos")),    r.column(QStringLiteral("platilac")),
                 r.column(QStringLiteral("primalac")), r.column(QStringLiteral("sif_pl")),
                 r.column(QStringLiteral("datum")),    r.column(QStringLiteral("valuta"))};
            // The model's fill begins when the columns are known and is ended by zavrsi() after
            // the last row.
            punjenje.emplace(model);
        },
        [&](const DbRow &r) {
            TNalozi n;
            n.Id = qint32(r.asInt64(k.id));
            n.IdVrste = qint32(r.asInt64(k.idVrste));
            n.Iznos = r.asDouble(k.iznos);  // NULL: 0
            // The payer, payee and currency are passed as stored text, and sif_pl goes through
            // asInt64.
            punjenje->dodaj(n, r.text(k.platilac), r.text(k.primalac), r.asInt64(k.sifPl), r.asDate(k.datum),
                            r.text(k.valuta));
        });
    punjenje->zavrsi();
}

QList<StavkaSifarnika> BazaNaloga::sifarnik(const QString &tabela)
{
    // The table name is joined into the statement text; both tables must have id and naziv
    // columns.
    const Operacija operacija(m_upit, {QStringLiteral("select * from ") + tabela});
    m_upit.open();
    QList<StavkaSifarnika> stavke;
    const int id = m_upit.fieldIndex(QStringLiteral("id")), naziv = m_upit.fieldIndex(QStringLiteral("naziv"));
    for (; !m_upit.eof(); m_upit.next())
        stavke.append({m_upit.fieldAt(id).asInt(), m_upit.fieldAt(naziv).asString()});
    return stavke;
}

QList<StavkaSifarnika> BazaNaloga::VrsteNaloga() { return sifarnik(QStringLiteral("nalozi_vrste")); }

QList<StavkaSifarnika> BazaNaloga::Statusi() { return sifarnik(QStringLiteral("statusi")); }

// Shared read of the print, export and envelope statements: a CitacRedaNaloga is made from the
// column callback and then turns each row into a Nalog for the callback.
void BazaNaloga::nalozi(const QStringList &sql, const QList<qint32> &ids, const NaNalog &naNalog)
{
    const Operacija operacija(m_upit, sql);
    VeziIdove(m_upit, ids);
    std::optional<CitacRedaNaloga> citac;
    m_upit.forEachRow([&](const DbRow &red) { citac.emplace(red); },
                      [&](const DbRow &red) { naNalog(citac->procitaj(red)); });
}

void BazaNaloga::izvrsi(const QStringList &sql)
{
    const Operacija operacija(m_upit, sql);
    m_upit.execute();
}

void BazaNaloga::izvrsi(const QStringList &sql, const QList<qint32> &ids)
{
    const Operacija operacija(m_upit, sql);
    VeziIdove(m_upit, ids);
    m_upit.execute();
}

Nalog BazaNaloga::ProcitajNalog(qint32 id)
{
    const Operacija operacija(m_upit, {QStringLiteral("select * from nalozi where id=:id")});
    m_upit.paramByName(QStringLiteral("id")).setAsInt64(id);
    m_upit.open();
    // An id with no row gives a default Nalog rather than an error.
    return m_upit.eof() ? Nalog{} : CitacNaloga(m_upit).procitaj();
}

QList<Nalog> BazaNaloga::NaloziZaStampu(const QList<qint32> &ids)
{
    QList<Nalog> out;
    // The reserve is only a hint: ids with no row yield fewer orders than reserved.
    out.reserve(ids.size());
    NaloziZaStampu(ids, [&](const Nalog &n) { out.append(n); });
    return out;
}

void BazaNaloga::NaloziZaStampu(const QList<qint32> &ids, const NaNalog &naNalog)
{
    // No obrisan condition here, so deleted orders among the ids are printed too; rows come in id
    // order, not in the order of `ids`.
    nalozi({QStringLiteral("select * from nalozi where ") + UslovIdova(), QStringLiteral("order by id")}, ids, naNalog);
}

QList<Nalog> BazaNaloga::NaloziZaIzvoz(const QList<qint32> &ids)
{
    QList<Nalog> out;
    NaloziZaIzvoz(ids, [&](const Nalog &n) { out.append(n); });
    return out;
}

// Unlike the print read, this one leaves out orders marked deleted.
void BazaNaloga::NaloziZaIzvoz(const QList<qint32> &ids, const NaNalog &naNalog)
{
    // The texts as their stored UTF-8 bytes, which is what the files hold.
    nalozi({QStringLiteral("select id, cast(platilac as blob) as platilac, cast(primalac as blob) as primalac, "
                           "sif_pl, cast(opis as blob) as opis, cast(valuta as blob) as valuta, iznos, mod_1, "
                           "cast(poz_1 as blob) as poz_1, cast(rn_pl as blob) as rn_pl, mod_2, "
                           "cast(poz_2 as blob) as poz_2, cast(rn_pr as blob) as rn_pr, datum, d_valute, hitno"),
            QStringLiteral("from nalozi"), QStringLiteral("where ") + UslovIdova(),
            QStringLiteral("and obrisan = false"), QStringLiteral("order by id")},
           ids, naNalog);
}

QList<Nalog> BazaNaloga::NaloziZaKoverte(const QList<qint32> &ids)
{
    QList<Nalog> out;
    NaloziZaKoverte(ids, [&](const Nalog &n) { out.append(n); });
    return out;
}

void BazaNaloga::NaloziZaKoverte(const QList<qint32> &ids, const NaNalog &naNalog)
{
    // Envelopes need only the id, payer and payee, read as their stored bytes.
    nalozi({QStringLiteral("select id, cast(platilac as blob) as platilac, cast(primalac as blob) as primalac"),
            QStringLiteral("from nalozi where ") + UslovIdova(), QStringLiteral("order by id")},
           ids, naNalog);
}

qint32 BazaNaloga::UnesiNalog(qint32 idVrste, const Nalog &nalog, bool odobrenjePrikazano)
{
    // Not const: the same operation switches to a second statement after the insert.
    Operacija operacija(
        m_upit,
        {QStringLiteral("insert into nalozi (id_vrste,platilac,primalac,sif_pl,opis,valuta,iznos,mod_1,poz_1,"
                        "rn_pl,mod_2,poz_2,rn_pr,mesto,datum,d_valute,hitno)"),
         QStringLiteral("VALUES (:id_vrste,:platilac,:primalac,:sif_pl,:opis,:valuta,:iznos,:mod_1,:poz_1,"
                        ":rn_pl,:mod_2,:poz_2,:rn_pr,:mesto,:datum,:d_valute,:hitno)")});
    JedinicaRada posao(m_transakcije);
    m_upit.paramByName(QStringLiteral("id_vrste")).setAsInt64(idVrste);
    veziKoloneNaloga(m_upit, nalog, Upis::Novi, odobrenjePrikazano);
    m_upit.execute();
    // Read inside the unit, before the commit: the transaction holds the write lock, so
    // no other writer's row can be the newest, and a failed read stores nothing.
    operacija.naredba({QStringLiteral("select max(id) as br from nalozi")});
    m_upit.open();
    // The newest id is the one the insert just made, as the comment above explains.
    const qint32 id = m_upit.fieldByName(QStringLiteral("br")).asInt();
    posao.potvrdi();
    return id;
}

void BazaNaloga::IspraviNalog(qint32 id, const Nalog &nalog)
{
    const Operacija operacija(
        m_upit,
        {QStringLiteral("update nalozi set platilac=:platilac,primalac=:primalac,sif_pl=:sif_pl,opis=:opis,"
                        "valuta=:valuta,iznos=:iznos,mod_1=:mod_1,poz_1=:poz_1,rn_pl=:rn_pl,mod_2=:mod_2,"
                        "poz_2=:poz_2,rn_pr=:rn_pr,mesto=:mesto,datum=:datum,d_valute=:d_valute,hitno=:hitno"),
         QStringLiteral("where id=:ID")});
    JedinicaRada posao(m_transakcije);
    m_upit.paramByName(QStringLiteral("ID")).setAsInt64(id);
    veziKoloneNaloga(m_upit, nalog, Upis::Korekcija, true);
    m_upit.execute();
    posao.potvrdi();
}

void BazaNaloga::PostaviStatus(qint32 pozicija, const QList<qint32> &ids)
{
    const Operacija operacija(
        m_upit, {QStringLiteral("update nalozi set id_statusa=:id"), QStringLiteral("where ") + UslovIdova()});
    JedinicaRada posao(m_transakcije);
    // Status ids are positions counted from one: position 0 writes status 1.
    m_upit.paramByName(QStringLiteral("id")).setAsInt64(pozicija + 1);
    VeziIdove(m_upit, ids);
    m_upit.execute();
    posao.potvrdi();
}

void BazaNaloga::KopirajUPripremu(const QList<qint32> &ids)
{
    // The create, update, insert and drop run in one unit of work, so the copy is committed as a
    // whole.
    JedinicaRada posao(m_transakcije);
    // The copies go through a table of their own, whose ids are emptied so that nalozi
    // gives each copy a new one, in the order of the originals.
    izvrsi({QStringLiteral("CREATE TABLE temp_table AS SELECT * FROM nalozi where ") + UslovIdova(),
            QStringLiteral("order by id")},
           ids);
    // Emptying ID lets the insert give each copy a new id, and ID_STATUSA=1 puts it in
    // preparation; every other column, obrisan and hitno included, is copied as the original holds
    // it.
    for (const char *naredba : {"UPDATE temp_table SET ID=NULL,ID_STATUSA=1",
                                "INSERT into nalozi SELECT * from temp_table", "DROP TABLE temp_table"})
        izvrsi({QString::fromLatin1(naredba)});
    posao.potvrdi();
}

void BazaNaloga::ObrisiNaloge(const QList<qint32> &ids)
{
    JedinicaRada posao(m_transakcije);
    // Deletion only sets the OBRISAN flag; the rows stay in the table.
    izvrsi({QStringLiteral("UPDATE nalozi set OBRISAN=true where ") + UslovIdova()}, ids);
    posao.potvrdi();
}

void BazaNaloga::ObrisiDupleNaloge(const FilterNalogaVrednosti &filter)
{
    // BrisanjeDuplihNaloga builds the statement from bezDatuma, and the filter's remaining values
    // are bound into it afterwards.
    const Operacija operacija(m_upit, BrisanjeDuplihNaloga(filter.bezDatuma));
    JedinicaRada posao(m_transakcije);
    VeziFilterNaloga(m_upit, filter);
    m_upit.execute();
    posao.potvrdi();
}

void BazaNaloga::ObrisiSablon(qint32 id)
{
    JedinicaRada posao(m_transakcije);
    // The template's row and its items go in one unit, each statement with its own operation
    // binding the same :id.
    for (const char *naredba :
         {"DELETE from sabloni where id=:id", "DELETE from sabloni_stavke where id_sablona=:id"}) {
        const Operacija operacija(m_upit, {QString::fromLatin1(naredba)});
        m_upit.paramByName(QStringLiteral("id")).setAsInt64(id);
        m_upit.execute();
    }
    posao.potvrdi();
}
