#include "exchange/IzvozXml.h"

#include "exchange/IzvozKonverzije.h"

void DodajOfficeBankingXML(ListaLinija &l, const NalogZaIzvoz &n, const QDate &danas)
{
    QByteArray grad = PlatilacRed(n, 1).toByteArray();
    grad.append(", ").append(PlatilacRed(n, 2));

    l.dodaj("   <pmtorder>");
    l.dodaj("      <companyinfo>");
    l.dodaj({"         <name>", XmlTekst(PlatilacRed(n, 0)), "</name>"});
    l.dodaj({"         <city>", XmlTekst(grad), "</city>"});
    l.dodaj("      </companyinfo>");
    l.dodaj("      <accountinfo>");
    l.dodaj({"         <acctid>", RacunSaCrtama(n.rn_pl), "</acctid>"});
    l.dodaj("         <bankid />");
    l.dodaj("         <bankname />");
    l.dodaj("      </accountinfo>");
    l.dodaj("      <payeecompanyinfo>");
    l.dodaj({"         <name>", XmlTekst(PrimalacRed(n, 0)), "</name>"});
    l.dodaj({"         <address>", XmlTekst(PrimalacRed(n, 1)), "</address>"});
    l.dodaj("         <postalcode></postalcode>");
    l.dodaj({"         <city>", XmlTekst(PrimalacRed(n, 2)), "</city>"});
    l.dodaj("      </payeecompanyinfo>");
    l.dodaj("      <payeeaccountinfo>");
    l.dodaj({"         <acctid>", RacunSaCrtama(n.rn_pr), "</acctid>"});
    l.dodaj("         <bankid />");
    l.dodaj("         <bankname />");
    l.dodaj("      </payeeaccountinfo>");
    l.dodaj("      <trnuid />");
    l.dodaj({"      <dtdue>", DatumISO(PoljeDatum(n.d_valute, danas)), "</dtdue>"});
    l.dodaj({"      <trnamt>", IznosSaTackom(n.iznos), "</trnamt>"});
    l.dodaj({"      <purpose>", XmlTekst(OpisNaloga(n)), "</purpose>"});
    l.dodaj({"      <purposecode>", XmlTekst(n.sif_pl), "</purposecode>"});
    l.dodaj({"      <curdef>", XmlTekst(n.valuta), "</curdef>"});
    l.dodaj({"      <refmodel>", XmlTekst(n.mod_1), "</refmodel>"});
    l.dodaj({"      <refnumber>", XmlTekst(n.poz_1), "</refnumber>"});
    l.dodaj({"      <payeerefmodel>", XmlTekst(n.mod_2), "</payeerefmodel>"});
    l.dodaj({"      <payeerefnumber>", XmlTekst(n.poz_2), "</payeerefnumber>"});
    l.dodaj("   </pmtorder>");
}

ListaLinija IzvozOfficeBankingXML(const NaloziZaIzvoz &nalozi, const QDate &danas)
{
    ListaLinija lista;
    lista.reserve(32 + nalozi.size() * 1100);
    lista.dodaj("<pmtorderrq>");
    for (const NalogZaIzvoz &n : nalozi)
        DodajOfficeBankingXML(lista, n, danas);
    lista.dodaj("</pmtorderrq>");
    return lista;
}

void DodajRaiffeisenXML(ListaLinija &l, const NalogZaIzvoz &n, int redniBroj, const QByteArray &maticniBroj,
                        const QDate &danas)
{
    const QByteArray valuta = DatumSaTackama(PoljeDatum(n.d_valute, danas));

    l.dodaj("\t<Data>");
    l.dodaj("\t\t<SifraProizvodaCORE>501</SifraProizvodaCORE>");
    l.dodaj("\t\t<TransakcijaID/>");
    l.dodaj("\t\t<PlacanjeID/>");
    l.dodaj("\t\t<DatumPrijema/>");
    l.dodaj({"\t\t<RedniBrojNaloga>", QByteArray::number(redniBroj), "</RedniBrojNaloga>"});
    l.dodaj({"\t\t<MaticniBrojNalogodavca>", XmlTekst(maticniBroj), "</MaticniBrojNalogodavca>"});
    l.dodaj("\t\t<VasBrojNaloga></VasBrojNaloga>");
    l.dodaj({"\t\t<SifraPlacanja>", XmlTekst(n.sif_pl), "</SifraPlacanja>"});
    l.dodaj({"\t\t<SvrhaDoznake>", XmlTekst(OpisNaloga(n)), "</SvrhaDoznake>"});
    l.dodaj("\t\t<SifraValute>941</SifraValute>");
    l.dodaj({"\t\t<Iznos>", IznosSaTackom(n.iznos), "</Iznos>"});
    l.dodaj({"\t\t<DatumValute>", valuta, "</DatumValute>"});
    l.dodaj({"\t\t<DatumValuteDo>", valuta, "</DatumValuteDo>"});
    l.dodaj({"\t\t<RacunNalogodavca>", Racun18(n.rn_pl), "</RacunNalogodavca>"});
    l.dodaj({"\t\t<RacunKorisnika>", Racun18(n.rn_pr), "</RacunKorisnika>"});
    l.dodaj({"\t\t<ModelNalogodavca>", XmlTekst(n.mod_1), "</ModelNalogodavca>"});
    l.dodaj({"\t\t<PozivNaBrojNalogodavca>", XmlTekst(n.poz_1), "</PozivNaBrojNalogodavca>"});
    l.dodaj({"\t\t<ModelKorisnika>", XmlTekst(n.mod_2), "</ModelKorisnika>"});
    l.dodaj({"\t\t<PozivNaBrojKorisnika>", XmlTekst(n.poz_2), "</PozivNaBrojKorisnika>"});
    l.dodaj({"\t\t<NazivNalogodavca>", XmlTekst(PlatilacRed(n, 0)), "</NazivNalogodavca>"});
    l.dodaj({"\t\t<MestoNalogodavca>", XmlTekst(PlatilacRed(n, 1)), "</MestoNalogodavca>"});
    l.dodaj({"\t\t<NazivKorisnika>", XmlTekst(PrimalacRed(n, 0)), "</NazivKorisnika>"});
    l.dodaj({"\t\t<MestoKorisnika>", XmlTekst(PrimalacRed(n, 2)), "</MestoKorisnika>"});
    l.dodaj("\t</Data>");
}

ListaLinija IzvozRaiffeisenXML(const NaloziZaIzvoz &nalozi, const QByteArray &maticniBroj, const QDate &danas)
{
    const QByteArray cifre = SamoCifre(maticniBroj);
    ListaLinija lista;
    lista.reserve(20 + nalozi.size() * 1000);
    lista.dodaj("<Nalog>");
    int redniBroj = 0;
    for (const NalogZaIzvoz &n : nalozi)
        DodajRaiffeisenXML(lista, n, ++redniBroj, cifre, danas);
    lista.dodaj("</Nalog>");
    return lista;
}
