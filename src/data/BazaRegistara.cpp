/*
 * Reads and writes the client (komitenti) and payment-code (sifre_placanja) registers. Every
 * operation sets a statement on the shared query through a scoped Operacija, binds named
 * parameters, then opens or executes it, so only one operation can use m_upit at a time. Writes
 * run inside a JedinicaRada from transakcije() and are confirmed with potvrdi() only after their
 * last statement. UpisiKomitenteIzNaloga walks the orders on the second query, m_upit1, while its
 * name checks and inserts go through m_upit. The two search statements are built as text lists and
 * only the search text is bound as a parameter.
 */
#include "data/BazaRegistara.h"

#include "data/JedinicaRada.h"
#include "data/UslovIdova.h"
#include "platform/Database.h"
#include "platform/TextLines.h"

#include <stdexcept>

namespace {
// A null search text becomes an empty one, so :trazi is bound from a non-null empty string and the
// pattern becomes '%%', which matches every non-NULL value.
QString tekstTrazenja(const QString &trazi) { return trazi.isNull() ? QStringLiteral("") : trazi; }
}  // namespace

// Only the three-argument constructor sets m_transakcije, so every writing operation fails here
// with logic_error on an object made for searches only.
DbTransaction &BazaRegistara::transakcije() const
{
    if (!m_transakcije)
        throw std::logic_error("BazaRegistara: a writing operation without the transaction");
    return *m_transakcije;
}

// The message carries the conflicting code, and the code is also kept in the field so the caller
// can read it.
SifraPostoji::SifraPostoji(qint32 s) : DbError(QStringLiteral("Šifra plaćanja %1 već postoji.").arg(s)), sifra(s) {}

// The limit is spliced into the statement text as a number rather than bound, so it is always a
// plain integer.
QStringList PretragaKomitenata(int limit)
{
    return {
        QStringLiteral("select id,naziv,adresa,mesto,br_rn from komitenti"),
        QStringLiteral("where naziv like '%' || :trazi || '%'"),
        QStringLiteral("or adresa like '%' || :trazi || '%'"),
        QStringLiteral("or mesto like '%' || :trazi || '%'"),
        QStringLiteral("or lista_rn like '%' || :trazi || '%'"),
        QStringLiteral("limit ") + QString::number(limit),
    };
}

QStringList PretragaSifara(int limit)
{
    return {
        QStringLiteral("select sifra,opis from sifre_placanja"),
        QStringLiteral("where sifra like '%' || :trazi || '%'"),
        QStringLiteral("or opis like '%' || :trazi || '%'"),
        QStringLiteral("limit ") + QString::number(limit),
    };
}

QList<TPartner> BazaRegistara::KomitentiZaPretragu()
{
    const Operacija operacija(m_upit, {QStringLiteral("select * from komitenti P")});
    m_upit.open();
    QList<TPartner> komitenti;
    // The reserve is only a capacity hint; the loop still stops at eof.
    komitenti.reserve(m_upit.recordCount());
    for (; !m_upit.eof(); m_upit.next()) {
        TPartner p;
        p.Id = m_upit.fieldByName(QStringLiteral("id")).asInt();
        p.Ptt = m_upit.fieldByName(QStringLiteral("ptt")).asInt();
        p.Naziv = m_upit.fieldByName(QStringLiteral("naziv")).asString();
        p.Adresa = m_upit.fieldByName(QStringLiteral("adresa")).asString();
        p.Mesto = m_upit.fieldByName(QStringLiteral("mesto")).asString();
        p.BrRn = m_upit.fieldByName(QStringLiteral("br_rn")).asString();
        komitenti.append(p);
    }
    return komitenti;
}

// The numeric code is matched as text: with prvaCifra '2', codes 221 and 289 match but 122 does
// not.
QList<SifraPlacanja> BazaRegistara::SifrePlacanja(QChar prvaCifra)
{
    // The codes whose decimal text begins with the digit.
    const Operacija operacija(m_upit, {QStringLiteral("select * from sifre_placanja where sifra like :prva || '%'")});
    m_upit.paramByName(QStringLiteral("prva")).setAsString(QString(prvaCifra));
    m_upit.open();
    QList<SifraPlacanja> sifre;
    for (; !m_upit.eof(); m_upit.next())
        sifre.append({m_upit.fieldByName(QStringLiteral("sifra")).asInt64(),
                      m_upit.fieldByName(QStringLiteral("opis")).asString()});
    return sifre;
}

// ---- clients ----

RedoviRegistra BazaRegistara::KomitentiZaListu(const QString &trazi, int limit)
{
    const Operacija operacija(m_upit, PretragaKomitenata(limit));
    m_upit.paramByName(QStringLiteral("trazi")).setAsString(tekstTrazenja(trazi));
    // Four text columns per row, matching the four texts given to dodaj below.
    RedoviRegistra redovi(4);
    int id = 0, naziv = 0, adresa = 0, mesto = 0, brRn = 0;
    // The first callback stores the column positions by name, and the second uses those positions
    // for each row instead of looking columns up by name.
    m_upit.forEachRow(
        [&](const DbRow &r) {
            id = r.column(QStringLiteral("id"));
            naziv = r.column(QStringLiteral("naziv"));
            adresa = r.column(QStringLiteral("adresa"));
            mesto = r.column(QStringLiteral("mesto"));
            brRn = r.column(QStringLiteral("br_rn"));
        },
        [&](const DbRow &r) {
            redovi.dodaj(r.asInt64(id), {r.text(naziv), r.text(adresa), r.text(mesto), r.text(brRn)});
        });
    return redovi;
}

Komitent BazaRegistara::ProcitajKomitenta(qint32 id)
{
    const Operacija operacija(m_upit, {QStringLiteral("select * from komitenti where id=:id_firme")});
    m_upit.paramByName(QStringLiteral("id_firme")).setAsInt64(id);
    m_upit.open();
    Komitent k;
    // The id is set before the eof check, so a client that has gone keeps its id but has no name
    // and no accounts.
    k.id = id;
    if (m_upit.eof())
        return k;  // deleted meanwhile: no accounts
    k.naziv = m_upit.fieldByName(QStringLiteral("naziv")).asString();
    k.adresa = m_upit.fieldByName(QStringLiteral("adresa")).asString();
    k.mesto = m_upit.fieldByName(QStringLiteral("mesto")).asString();
    k.racuni = RacuniIzListe(m_upit.fieldByName(QStringLiteral("lista_rn")).asString());
    const DbField izabrani = m_upit.fieldByName(QStringLiteral("id_rn"));
    // A NULL id_rn reads as -1 so it falls into the "none chosen" branch below.
    const qint64 pozicija = izabrani.isNull() ? -1 : izabrani.asInt64();
    // With three stored accounts, id_rn 2 gives izabrani 2, while id_rn 3 or -1 gives -1.
    k.izabrani = pozicija >= 0 && pozicija < k.racuni.size() ? qint32(pozicija) : -1;
    return k;
}

// Runs no unit of work itself; each caller wraps it in one.
void BazaRegistara::unesiKomitenta(const QString &naziv, const QString &adresa, const QString &mesto,
                                   const std::optional<RacuniZaUpis> &racuni)
{
    const Operacija operacija(m_upit,
                              {QStringLiteral("INSERT INTO komitenti (naziv,adresa,mesto,br_rn,lista_rn,id_rn)"),
                               QStringLiteral("VALUES (:naziv,:adresa,:mesto,:br_rn,:lista_rn,:id_rn)")});
    m_upit.paramByName(QStringLiteral("naziv")).setAsString(naziv);
    m_upit.paramByName(QStringLiteral("adresa")).setAsString(adresa);
    m_upit.paramByName(QStringLiteral("mesto")).setAsString(mesto);
    DbParam &brRn = m_upit.paramByName(QStringLiteral("br_rn"));
    DbParam &listaRn = m_upit.paramByName(QStringLiteral("lista_rn"));
    DbParam &idRn = m_upit.paramByName(QStringLiteral("id_rn"));
    // With accounts, all three columns are written from them; without, the three parameters are
    // cleared so the row stores no account data.
    if (racuni) {
        brRn.setAsString(racuni->brRn);
        listaRn.setAsString(racuni->listaRn);
        idRn.setAsInt64(racuni->idRn);
    } else {
        brRn.clear();
        listaRn.clear();
        idRn.clear();
    }
    m_upit.execute();
}

bool BazaRegistara::postojiKomitent(const QString &naziv)
{
    const Operacija operacija(m_upit,
                              {QStringLiteral("select naziv from komitenti"), QStringLiteral("where naziv=:naziv1")});
    m_upit.paramByName(QStringLiteral("naziv1")).setAsString(naziv);
    m_upit.open();
    // Only an exact name match counts; the address and place are not compared.
    return m_upit.recordCount() != 0;
}

qint32 BazaRegistara::UnesiKomitenta(const Komitent &k)
{
    {
        // The inner block ends the unit after it is confirmed, so the id below is read after the
        // insert has committed.
        JedinicaRada posao(transakcije());
        unesiKomitenta(k.naziv, k.adresa, k.mesto,
                       RacuniZaUpis{k.izabraniRacun(), TekstListeRacuna(k.racuni), k.izabrani});
        posao.potvrdi();
    }
    // The returned id is the table's largest id as read after the commit.
    const Operacija operacija(m_upit, {QStringLiteral("select max(id) as br from komitenti")});
    m_upit.open();
    return m_upit.fieldByName(QStringLiteral("br")).asInt();
}

void BazaRegistara::IspraviKomitenta(const Komitent &k)
{
    const Operacija operacija(m_upit,
                              {QStringLiteral("UPDATE komitenti SET"),
                               QStringLiteral("naziv=:naziv,adresa=:adresa,mesto=:mesto,br_rn=:br_rn,"
                                              "id_rn=:id_rn,lista_rn=:lista_rn"),
                               QStringLiteral("where id=:id")});
    JedinicaRada posao(transakcije());
    m_upit.paramByName(QStringLiteral("naziv")).setAsString(k.naziv);
    m_upit.paramByName(QStringLiteral("adresa")).setAsString(k.adresa);
    m_upit.paramByName(QStringLiteral("mesto")).setAsString(k.mesto);
    // br_rn is the chosen account's text and id_rn its position, which may be -1 when no account
    // is chosen.
    m_upit.paramByName(QStringLiteral("br_rn")).setAsString(k.izabraniRacun());
    m_upit.paramByName(QStringLiteral("id_rn")).setAsInt64(k.izabrani);
    m_upit.paramByName(QStringLiteral("lista_rn")).setAsString(TekstListeRacuna(k.racuni));
    m_upit.paramByName(QStringLiteral("id")).setAsInt64(k.id);
    m_upit.execute();
    posao.potvrdi();
}

void BazaRegistara::ObrisiKomitente(const QList<qint32> &idovi)
{
    // An empty list runs no statement and opens no unit.
    if (idovi.isEmpty())
        return;
    const Operacija operacija(m_upit, {QStringLiteral("DELETE from komitenti where ") + UslovIdova()});
    JedinicaRada posao(transakcije());
    VeziIdove(m_upit, idovi);
    m_upit.execute();
    posao.potvrdi();
}

int BazaRegistara::UpisiKomitenteIzNaloga(const QList<qint32> &idNaloga, int pozicijaVrste)
{
    if (idNaloga.isEmpty())
        return 0;
    if (!m_upit1)
        throw std::logic_error("BazaRegistara: clients from orders without the second query");
    // The orders are read on the second query because postojiKomitent and unesiKomitenta reset
    // m_upit for each party.
    DbQuery &upit1 = *m_upit1;
    const Operacija operacija(
        upit1, {QStringLiteral("select * from nalozi where ") + UslovIdova(), QStringLiteral("order by id")});
    VeziIdove(upit1, idNaloga);
    upit1.open();
    // Column positions are looked up once and reused for every order row.
    const int platilac = upit1.fieldIndex(QStringLiteral("platilac")),
              primalac = upit1.fieldIndex(QStringLiteral("primalac")), rnPl = upit1.fieldIndex(QStringLiteral("rn_pl")),
              rnPr = upit1.fieldIndex(QStringLiteral("rn_pr"));

    int uneto = 0;
    const auto strana = [&](const QString &tekst, const std::optional<RacuniZaUpis> &racuni) {
        // Missing lines of a short party text read as empty.
        const std::array<QString, 3> linije = threeLines(tekst);
        // The check runs after earlier parties' inserts have committed, so a payer and payee with
        // the same name, or a name repeated across orders, gives only one client.
        if (postojiKomitent(linije[0]))
            return;
        // Each new client gets its own unit, so a failure on a later order keeps the clients
        // already created.
        JedinicaRada posao(transakcije());
        unesiKomitenta(linije[0], linije[1], linije[2], racuni);
        posao.potvrdi();
        ++uneto;
    };
    for (; !upit1.eof(); upit1.next()) {
        const QString racunPlatioca = upit1.fieldAt(rnPl).asString();  // NULL: empty
        std::optional<RacuniZaUpis> racuniPlatioca;
        // For kind position 0 the payer's account becomes a one-item list: rn_pl "160-1" gives
        // br_rn "160-1", lista_rn "160-1\r\n" and id_rn 0. Position 1 stores empty texts with
        // id_rn -1; any other position leaves the optional empty, so the account columns are
        // cleared.
        if (pozicijaVrste == 0)
            racuniPlatioca = RacuniZaUpis{racunPlatioca, racunPlatioca + QStringLiteral("\r\n"), 0};
        else if (pozicijaVrste == 1)
            racuniPlatioca = RacuniZaUpis{QStringLiteral(""), QStringLiteral(""), -1};
        strana(upit1.fieldAt(platilac).asString(), racuniPlatioca);

        // The payee always gets its account as a one-item list chosen at position 0, whatever the
        // order's kind.
        const QString racunPrimaoca = upit1.fieldAt(rnPr).asString();
        strana(upit1.fieldAt(primalac).asString(),
               RacuniZaUpis{racunPrimaoca, racunPrimaoca + QStringLiteral("\r\n"), 0});
    }
    // Counts clients created, up to two per order.
    return uneto;
}

// ---- payment codes ----

RedoviRegistra BazaRegistara::SifreZaListu(const QString &trazi, int limit)
{
    const Operacija operacija(m_upit, PretragaSifara(limit));
    m_upit.paramByName(QStringLiteral("trazi")).setAsString(tekstTrazenja(trazi));
    // Two text columns: the code in decimal and its description.
    RedoviRegistra redovi(2);
    int sifra = 0, opis = 0;
    m_upit.forEachRow(
        [&](const DbRow &r) {
            sifra = r.column(QStringLiteral("sifra"));
            opis = r.column(QStringLiteral("opis"));
        },
        [&](const DbRow &r) {
            const qint64 s = r.asInt64(sifra);
            // The code is shown as its decimal digits, so 253 appears as "253".
            redovi.dodaj(s, {QByteArray::number(s), r.text(opis)});
        });
    return redovi;
}

bool BazaRegistara::postojiSifra(qint32 sifra)
{
    // count(*) always returns one row, so the field can be read without an eof check.
    const Operacija operacija(m_upit, {QStringLiteral("select count(*) as br from sifre_placanja where sifra=:sifra")});
    m_upit.paramByName(QStringLiteral("sifra")).setAsInt64(sifra);
    m_upit.open();
    return m_upit.fieldByName(QStringLiteral("br")).asInt64() > 0;
}

void BazaRegistara::UnesiSifru(qint32 sifra, const QString &opis)
{
    // The existence check runs inside the same unit as the insert, and throwing SifraPostoji
    // happens before potvrdi, so nothing is confirmed.
    JedinicaRada posao(transakcije());
    if (postojiSifra(sifra))
        throw SifraPostoji(sifra);
    const Operacija operacija(
        m_upit, {QStringLiteral("INSERT INTO sifre_placanja (sifra,opis)"), QStringLiteral("VALUES (:sifra,:opis)")});
    m_upit.paramByName(QStringLiteral("sifra")).setAsInt64(sifra);
    m_upit.paramByName(QStringLiteral("opis")).setAsString(opis);
    m_upit.execute();
    posao.potvrdi();
}

void BazaRegistara::IspraviSifru(qint32 stara, qint32 nova, const QString &opis)
{
    JedinicaRada posao(transakcije());
    // When the code is unchanged the check is skipped, so only the description can be edited
    // without the row conflicting with itself.
    if (nova != stara && postojiSifra(nova))
        throw SifraPostoji(nova);
    const Operacija operacija(m_upit,
                              {QStringLiteral("UPDATE sifre_placanja SET"), QStringLiteral("sifra=:sifra,opis=:opis"),
                               QStringLiteral("where sifra=:stara_sifra")});
    m_upit.paramByName(QStringLiteral("sifra")).setAsInt64(nova);
    m_upit.paramByName(QStringLiteral("opis")).setAsString(opis);
    // The row is found by its old code, which may be the same as the new one.
    m_upit.paramByName(QStringLiteral("stara_sifra")).setAsInt64(stara);
    m_upit.execute();
    posao.potvrdi();
}

void BazaRegistara::ObrisiSifru(qint32 sifra)
{
    // A code that no row has makes the statement affect no row, and the unit is still confirmed.
    const Operacija operacija(m_upit, {QStringLiteral("DELETE from sifre_placanja where sifra=:sifra")});
    JedinicaRada posao(transakcije());
    m_upit.paramByName(QStringLiteral("sifra")).setAsInt64(sifra);
    m_upit.execute();
    posao.potvrdi();
}
