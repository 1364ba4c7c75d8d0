#include "data/KoloneNaloga.h"

#include "platform/Database.h"

namespace {

const QString CRLF = QStringLiteral("\r\n");

} // namespace

QString SpojiTriLinije(const TriLinije &linije)
{
    return linije[0] + CRLF + linije[1] + CRLF + linije[2] + CRLF;
}

void PostaviSifruPlacanja(DbParam &param, std::optional<int> sifra, UpisNaloga upis)
{
    if (!sifra || (upis == UpisNaloga::Korekcija && *sifra == 0))
        param.clear();
    else
        param.setAsInteger(*sifra);
}

void PostaviModel(DbParam &param, std::optional<int> model) { param.setAsInteger(model.value_or(0)); }

QStringList SqlNovogNaloga()
{
    return {QStringLiteral("insert into nalozi (id_vrste,platilac,primalac,sif_pl,opis,valuta,iznos,mod_1,poz_1,"
                           "rn_pl,mod_2,poz_2,rn_pr,mesto,datum,d_valute,hitno)"),
            QStringLiteral("VALUES (:id_vrste,:platilac,:primalac,:sif_pl,:opis,:valuta,:iznos,:mod_1,:poz_1,"
                           ":rn_pl,:mod_2,:poz_2,:rn_pr,:mesto,:datum,:d_valute,:hitno)")};
}

QStringList SqlKorekcijeNaloga()
{
    return {QStringLiteral("update nalozi set platilac=:platilac,primalac=:primalac,sif_pl=:sif_pl,opis=:opis,"
                           "valuta=:valuta,iznos=:iznos,mod_1=:mod_1,poz_1=:poz_1,rn_pl=:rn_pl,mod_2=:mod_2,"
                           "poz_2=:poz_2,rn_pr=:rn_pr,mesto=:mesto,datum=:datum,d_valute=:d_valute,hitno=:hitno"),
            QStringLiteral("where id=:ID")};
}

void PostaviKoloneNaloga(DbQuery &upit, const PoljaNaloga &p, UpisNaloga upis)
{
    upit.paramByName(QStringLiteral("platilac")).setAsString(SpojiTriLinije(p.platilac));
    upit.paramByName(QStringLiteral("primalac")).setAsString(SpojiTriLinije(p.primalac));
    PostaviSifruPlacanja(upit.paramByName(QStringLiteral("sif_pl")), p.sifra, upis);
    upit.paramByName(QStringLiteral("opis")).setAsString(SpojiTriLinije(p.opis));
    upit.paramByName(QStringLiteral("valuta")).setAsString(p.valuta);
    upit.paramByName(QStringLiteral("iznos")).setAsFloat(p.iznos);
    PostaviModel(upit.paramByName(QStringLiteral("mod_1")), p.mod1);
    upit.paramByName(QStringLiteral("poz_1")).setAsString(p.poz1);
    upit.paramByName(QStringLiteral("rn_pl")).setAsString(p.rn1);

    // A new order without a credit side (the deposit order) keeps none; the correction
    // writes the fields whether they are shown or not.
    if (upis == UpisNaloga::Novi && !p.odobrenjePrikazano) {
        upit.paramByName(QStringLiteral("mod_2")).clear();
        upit.paramByName(QStringLiteral("poz_2")).clear();
        upit.paramByName(QStringLiteral("rn_pr")).clear();
    } else {
        PostaviModel(upit.paramByName(QStringLiteral("mod_2")), p.mod2);
        upit.paramByName(QStringLiteral("poz_2")).setAsString(p.poz2);
        upit.paramByName(QStringLiteral("rn_pr")).setAsString(p.rn2);
    }

    upit.paramByName(QStringLiteral("mesto")).setAsString(p.mesto);
    upit.paramByName(QStringLiteral("datum")).setAsDate(p.datum);  // NULL when invalid
    upit.paramByName(QStringLiteral("d_valute")).setAsDate(p.dValute);
    upit.paramByName(QStringLiteral("hitno")).setAsBoolean(p.hitno);
}

StavkaNaloga StavkaIzPolja(const PoljaNaloga &p)
{
    StavkaNaloga s;
    s.platilac = TekstStrane(p.platilac[0], p.platilac[1], p.platilac[2]);
    s.primalac = TekstStrane(p.primalac[0], p.primalac[1], p.primalac[2]);
    s.sifra = p.sifra.value_or(0);
    s.datum = p.datum;
    s.valuta = p.valuta;
    return s;
}

int PocetnaSifraPlacanja(int pozicijaVrste, const QString &sifPlPrenos, const QString &sifPlUplata)
{
    const QString *tekst = pozicijaVrste == 0 ? &sifPlPrenos : pozicijaVrste == 1 ? &sifPlUplata : nullptr;
    if (!tekst)
        return 0;
    bool broj = false;
    const int sifra = tekst->toInt(&broj, 10);
    return broj ? sifra : 0;
}
