#include "data/BazaRegistara.h"

#include "platform/Database.h"

namespace {
struct ZatvoriPosle
{
    DbQuery &upit;
    ~ZatvoriPosle() { upit.Close(); }
};
} // namespace

QList<TPartner> BazaRegistara::KomitentiZaPretragu()
{
    const ZatvoriPosle zatvori{m_upit};
    m_upit.Close();
    m_upit.SQL = QStringList{QStringLiteral("select * from komitenti P")};
    m_upit.Open();
    QList<TPartner> komitenti;
    komitenti.reserve(m_upit.recordCount());
    for (; !m_upit.eof(); m_upit.Next()) {
        TPartner p;
        p.Id = m_upit.fieldByName(QStringLiteral("id")).asInteger();
        p.Ptt = m_upit.fieldByName(QStringLiteral("ptt")).asInteger();
        p.Naziv = m_upit.fieldByName(QStringLiteral("naziv")).asString();
        p.Adresa = m_upit.fieldByName(QStringLiteral("adresa")).asString();
        p.Mesto = m_upit.fieldByName(QStringLiteral("mesto")).asString();
        p.BrRn = m_upit.fieldByName(QStringLiteral("br_rn")).asString();
        komitenti.append(p);
    }
    return komitenti;
}

QList<SifraPlacanja> BazaRegistara::SifrePlacanja(QChar prvaCifra)
{
    const ZatvoriPosle zatvori{m_upit};
    m_upit.Close();
    // The digit is the program's own choice, never the user's text.
    m_upit.SQL = QStringList{QStringLiteral("select * from sifre_placanja where sifra like '") + prvaCifra
                             + QStringLiteral("%'")};
    m_upit.Open();
    QList<SifraPlacanja> sifre;
    for (; !m_upit.eof(); m_upit.Next())
        sifre.append({m_upit.fieldByName(QStringLiteral("sifra")).asLargeInt(),
                      m_upit.fieldByName(QStringLiteral("opis")).asString()});
    return sifre;
}
