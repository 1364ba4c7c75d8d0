#include "exchange/IzvozXml.h"

#include "exchange/IzvozKonverzije.h"

namespace {

// An element whose value is an order's text: XmlTekst of it between the two tags.
void tekst(ListaLinija &l, const char *otvori, QByteArrayView vrednost, const char *zatvori)
{
    QByteArray &o = l.linija();
    o.append(otvori);
    dodajXml(o, vrednost);
    o.append(zatvori);
    l.krajLinije();
}

// An element whose value `dodaj` writes (accounts, amounts, dates: nothing to escape).
template <typename F>
void vrednost(ListaLinija &l, const char *otvori, F dodaj, const char *zatvori)
{
    QByteArray &o = l.linija();
    o.append(otvori);
    dodaj(o);
    o.append(zatvori);
    l.krajLinije();
}

void officeBanking(ListaLinija &l, const Nalog &n, const QDate &danas)
{
    QByteArray grad = PlatilacRed(n, 1).toByteArray();
    grad.append(", ").append(PlatilacRed(n, 2));

    l.dodaj("   <pmtorder>");
    l.dodaj("      <companyinfo>");
    tekst(l, "         <name>", PlatilacRed(n, 0), "</name>");
    tekst(l, "         <city>", grad, "</city>");
    l.dodaj("      </companyinfo>");
    l.dodaj("      <accountinfo>");
    vrednost(
        l, "         <acctid>", [&](QByteArray &o) { dodajRacunSaCrtama(o, n.rnPl); }, "</acctid>");
    l.dodaj("         <bankid />");
    l.dodaj("         <bankname />");
    l.dodaj("      </accountinfo>");
    l.dodaj("      <payeecompanyinfo>");
    tekst(l, "         <name>", PrimalacRed(n, 0), "</name>");
    tekst(l, "         <address>", PrimalacRed(n, 1), "</address>");
    l.dodaj("         <postalcode></postalcode>");
    tekst(l, "         <city>", PrimalacRed(n, 2), "</city>");
    l.dodaj("      </payeecompanyinfo>");
    l.dodaj("      <payeeaccountinfo>");
    vrednost(
        l, "         <acctid>", [&](QByteArray &o) { dodajRacunSaCrtama(o, n.rnPr); }, "</acctid>");
    l.dodaj("         <bankid />");
    l.dodaj("         <bankname />");
    l.dodaj("      </payeeaccountinfo>");
    l.dodaj("      <trnuid />");
    vrednost(
        l, "      <dtdue>", [&](QByteArray &o) { dodajDatumISO(o, PoljeDatum(n.dValute, danas)); }, "</dtdue>");
    vrednost(
        l, "      <trnamt>", [&](QByteArray &o) { dodajIznosSaTackom(o, n.iznos); }, "</trnamt>");
    tekst(l, "      <purpose>", n.opis, "</purpose>");  // XmlTekst makes the lines one
    tekst(l, "      <purposecode>", BrojIliPrazno(n.sifPl), "</purposecode>");
    tekst(l, "      <curdef>", n.valuta, "</curdef>");
    tekst(l, "      <refmodel>", BrojBezNule(n.mod1), "</refmodel>");
    tekst(l, "      <refnumber>", n.poz1, "</refnumber>");
    tekst(l, "      <payeerefmodel>", BrojBezNule(n.mod2), "</payeerefmodel>");
    tekst(l, "      <payeerefnumber>", n.poz2, "</payeerefnumber>");
    l.dodaj("   </pmtorder>");
}

void raiffeisen(ListaLinija &l, const Nalog &n, int redniBroj, const QByteArray &maticniBroj, const QDate &danas)
{
    const QDate valuta = PoljeDatum(n.dValute, danas);

    l.dodaj("\t<Data>");
    l.dodaj("\t\t<SifraProizvodaCORE>501</SifraProizvodaCORE>");
    l.dodaj("\t\t<TransakcijaID/>");
    l.dodaj("\t\t<PlacanjeID/>");
    l.dodaj("\t\t<DatumPrijema/>");
    vrednost(
        l, "\t\t<RedniBrojNaloga>", [&](QByteArray &o) { o.append(QByteArray::number(redniBroj)); },
        "</RedniBrojNaloga>");
    tekst(l, "\t\t<MaticniBrojNalogodavca>", maticniBroj, "</MaticniBrojNalogodavca>");
    l.dodaj("\t\t<VasBrojNaloga></VasBrojNaloga>");
    tekst(l, "\t\t<SifraPlacanja>", BrojIliPrazno(n.sifPl), "</SifraPlacanja>");
    tekst(l, "\t\t<SvrhaDoznake>", n.opis, "</SvrhaDoznake>");
    l.dodaj("\t\t<SifraValute>941</SifraValute>");
    vrednost(
        l, "\t\t<Iznos>", [&](QByteArray &o) { dodajIznosSaTackom(o, n.iznos); }, "</Iznos>");
    vrednost(
        l, "\t\t<DatumValute>", [&](QByteArray &o) { dodajDatumSaTackama(o, valuta); }, "</DatumValute>");
    vrednost(
        l, "\t\t<DatumValuteDo>", [&](QByteArray &o) { dodajDatumSaTackama(o, valuta); }, "</DatumValuteDo>");
    vrednost(
        l, "\t\t<RacunNalogodavca>", [&](QByteArray &o) { dodajRacun18(o, n.rnPl); }, "</RacunNalogodavca>");
    vrednost(
        l, "\t\t<RacunKorisnika>", [&](QByteArray &o) { dodajRacun18(o, n.rnPr); }, "</RacunKorisnika>");
    tekst(l, "\t\t<ModelNalogodavca>", BrojBezNule(n.mod1), "</ModelNalogodavca>");
    tekst(l, "\t\t<PozivNaBrojNalogodavca>", n.poz1, "</PozivNaBrojNalogodavca>");
    tekst(l, "\t\t<ModelKorisnika>", BrojBezNule(n.mod2), "</ModelKorisnika>");
    tekst(l, "\t\t<PozivNaBrojKorisnika>", n.poz2, "</PozivNaBrojKorisnika>");
    tekst(l, "\t\t<NazivNalogodavca>", PlatilacRed(n, 0), "</NazivNalogodavca>");
    tekst(l, "\t\t<MestoNalogodavca>", PlatilacRed(n, 1), "</MestoNalogodavca>");  // the address line
    tekst(l, "\t\t<NazivKorisnika>", PrimalacRed(n, 0), "</NazivKorisnika>");
    tekst(l, "\t\t<MestoKorisnika>", PrimalacRed(n, 2), "</MestoKorisnika>");
    l.dodaj("\t</Data>");
}

}  // namespace

void IzvozOfficeBankingXML(ListaLinija &lista, const NaloziRedom &nalozi, const QDate &danas)
{
    lista.dodaj("<pmtorderrq>");
    nalozi([&](const Nalog &n) { officeBanking(lista, n, danas); });
    lista.dodaj("</pmtorderrq>");
}

void IzvozRaiffeisenXML(ListaLinija &lista, const NaloziRedom &nalozi, const QByteArray &maticniBroj,
                        const QDate &danas)
{
    const QByteArray cifre = SamoCifre(maticniBroj);
    lista.dodaj("<Nalog>");
    int redniBroj = 0;
    nalozi([&](const Nalog &n) { raiffeisen(lista, n, ++redniBroj, cifre, danas); });
    lista.dodaj("</Nalog>");
}
