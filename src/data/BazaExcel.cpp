#include "data/BazaExcel.h"

#include "data/JedinicaRada.h"
#include "platform/Database.h"

#include <iterator>

namespace {

struct ZatvoriPosle
{
    DbQuery &upit;
    ~ZatvoriPosle() { upit.Close(); }
};

void tekst(DbQuery &q, const QString &ime, const QString &vrednost)
{
    q.paramByName(ime).setAsString(vrednost.isNull() ? QStringLiteral("") : vrednost);
}

} // namespace

QList<Nalog> BazaExcel::NaloziFiltera(const FilterNalogaVrednosti &filter)
{
    const ZatvoriPosle zatvori{m_upit};
    // The list's statement with the columns the workbook holds, its texts as their stored
    // UTF-8 bytes: the same rows in the same order.
    QStringList sql = FilterNaloga(filter.bezDatuma, filter.limit);
    sql[0] = QStringLiteral(
        "select cast(platilac as blob) as platilac, cast(opis as blob) as opis, cast(primalac as blob) as primalac, "
        "sif_pl, cast(valuta as blob) as valuta, iznos, cast(rn_pl as blob) as rn_pl, mod_1, "
        "cast(poz_1 as blob) as poz_1, cast(rn_pr as blob) as rn_pr, mod_2, cast(poz_2 as blob) as poz_2, "
        "cast(mesto as blob) as mesto from nalozi");
    m_upit.Close();
    m_upit.SQL = sql;
    VeziFilterNaloga(m_upit, filter);
    m_upit.Open();
    QList<Nalog> nalozi;
    nalozi.reserve(m_upit.recordCount());
    const CitacNaloga citac(m_upit);
    for (m_upit.First(); !m_upit.eof(); m_upit.Next())
        nalozi.append(citac.procitaj());
    return nalozi;
}

void BazaExcel::UveziKomitente(const QList<UvezeniKomitent> &komitenti)
{
    const ZatvoriPosle zatvori{m_upit};
    JedinicaRada posao(m_transakcije);
    const QStringList sql{QStringLiteral("insert into komitenti (naziv,mesto,adresa,br_rn,id_rn,lista_rn,ptt)"),
                          QStringLiteral("VALUES (:naziv,:mesto,:adresa,:br_rn,:id_rn,:lista_rn,:ptt)")};
    const QString naziv = QStringLiteral("naziv"), mesto = QStringLiteral("mesto"), adresa = QStringLiteral("adresa"),
                  brRn = QStringLiteral("br_rn"), idRn = QStringLiteral("id_rn"), listaRn = QStringLiteral("lista_rn"),
                  ptt = QStringLiteral("ptt");
    for (const UvezeniKomitent &k : komitenti) {
        m_upit.Close();
        m_upit.SQL = sql;
        tekst(m_upit, naziv, k.naziv);
        tekst(m_upit, mesto, k.mesto);
        tekst(m_upit, adresa, k.adresa);
        tekst(m_upit, brRn, k.brRn);
        m_upit.paramByName(idRn).setAsInteger(0);
        tekst(m_upit, listaRn, k.brRn + QStringLiteral("\r\n"));
        m_upit.paramByName(ptt).setAsInteger(k.ptt);
        m_upit.ExecSQL();
    }
    posao.potvrdi();
}

void BazaExcel::UveziNaloge(qint32 idVrste, const QList<UvezeniNalog> &nalozi)
{
    const ZatvoriPosle zatvori{m_upit};
    JedinicaRada posao(m_transakcije);
    const QStringList sql{
        QStringLiteral("insert into nalozi (id_vrste,platilac,primalac,sif_pl,opis,valuta,iznos,mod_1,poz_1,rn_pl,"
                       "mod_2,poz_2,rn_pr,mesto,hitno,id_statusa,obrisan,id_sablona)"),
        QStringLiteral("VALUES (:id_vrste,:platilac,:primalac,:sif_pl,:opis,:valuta,:iznos,:mod_1,:poz_1,:rn_pl,"
                       ":mod_2,:poz_2,:rn_pr,:mesto,:hitno,:id_statusa,:obrisan,:id_sablona)")};
    static const QString imena[] = {
        QStringLiteral("id_vrste"), QStringLiteral("platilac"), QStringLiteral("primalac"), QStringLiteral("sif_pl"),
        QStringLiteral("opis"),     QStringLiteral("valuta"),   QStringLiteral("iznos"),    QStringLiteral("mod_1"),
        QStringLiteral("poz_1"),    QStringLiteral("rn_pl"),    QStringLiteral("mod_2"),    QStringLiteral("poz_2"),
        QStringLiteral("rn_pr"),    QStringLiteral("mesto"),    QStringLiteral("hitno"),    QStringLiteral("id_statusa"),
        QStringLiteral("obrisan"),  QStringLiteral("id_sablona")};
    DbParam *p[std::size(imena)];
    const auto tekst = [](DbParam *param, const QString &v) { param->setAsString(v.isNull() ? QStringLiteral("") : v); };
    for (const UvezeniNalog &n : nalozi) {
        m_upit.Close();
        m_upit.SQL = sql;  // a new statement: its parameters anew
        for (size_t i = 0; i < std::size(imena); ++i)
            p[i] = &m_upit.paramByName(imena[i]);
        p[0]->setAsInteger(idVrste);
        tekst(p[1], n.platilac);
        tekst(p[2], n.primalac);
        p[3]->setAsInteger(n.sifPl);
        tekst(p[4], n.opis);
        tekst(p[5], n.valuta);
        p[6]->setAsFloat(n.iznos);
        tekst(p[7], n.mod1);
        tekst(p[8], n.poz1);
        tekst(p[9], n.rnPl);
        tekst(p[10], n.mod2);
        tekst(p[11], n.poz2);
        tekst(p[12], n.rnPr);
        tekst(p[13], n.mesto);
        p[14]->setAsBoolean(false);
        p[15]->setAsInteger(1);
        p[16]->setAsBoolean(false);
        p[17]->setAsInteger(0);
        m_upit.ExecSQL();
    }
    posao.potvrdi();
}
