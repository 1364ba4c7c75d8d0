/*
 * Writes the two XML formats line by line. OFFICE BANKING makes each element a line through tekst,
 * which escapes an order's text, or through vrednost, whose callback writes a value that needs no
 * escaping. RAIFFEISEN writes an order's 25 lines at once: mestoZaRaiffeisen sizes room for the
 * largest output, Zapis moves a raw pointer through it copying fixed text and writing values with
 * the pisi... functions, and the buffer is then cut back to what was written.
 */
#include "exchange/IzvozXml.h"

#include "exchange/IzvozKonverzije.h"
#include "platform/PoisonedRange.h"
#include "platform/TextLines.h"

#include <array>
#include <charconv>
#include <cstring>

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
    // The payer's second and third lines, joined with ", ", form the one city element.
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

// A record written in place, into room made for it beforehand.
class Zapis
{
public:
    // p points into room made beforehand, and no member checks the end, so the caller's
    // reservation must cover every write.
    explicit Zapis(char *p) : m_p(p) {}
    char *kraj() const { return m_p; }

    template <std::size_t N>
    void stalno(const char (&tekst)[N])
    {
        // N - 1 leaves out the literal's terminating null, so only the text itself is copied.
        std::memcpy(m_p, tekst, N - 1);
        m_p += N - 1;
    }
    void xml(QByteArrayView t) { m_p = pisiXml(m_p, t); }
    // A qint64 has at most 19 digits and a sign, so 20 bytes hold any value.
    void broj(qint64 v) { m_p = std::to_chars(m_p, m_p + 20, v).ptr; }
    // A model or code: its digits, none for NULL (and for 0 when bezNule).
    void broj(std::optional<qint64> v, bool bezNule)
    {
        // Model 97 gives "97"; model 0 gives nothing here, but gives "0" as SifraPlacanja, where
        // bezNule is false.
        if (v && !(bezNule && *v == 0))
            broj(*v);
    }
    void bajtovi(const char *b, qsizetype n)
    {
        std::memcpy(m_p, b, size_t(n));
        m_p += n;
    }
    void racun(QByteArrayView racun) { m_p = pisiRacun18(m_p, racun); }
    void iznos(double v) { m_p = pisiIznosSaTackom(m_p, v); }

private:
    char *m_p;
};

// Room for one order's 25 lines: the fixed text, the numbers, accounts, dates and
// amount (2 KB hold them with room to spare), and every text escaped at most.
qsizetype mestoZaRaiffeisen(const Nalog &n, QByteArrayView maticniBroj)
{
    // Each escaped text may grow sixfold, so a 100-byte opis adds 600 bytes; the whole payer and
    // payee texts are counted even though only some of their lines are written.
    return 2048
        + kXmlNajvise
        * (maticniBroj.size() + n.opis.size() + n.poz1.size() + n.poz2.size() + n.platilac.size() + n.primalac.size());
}

// The 25 lines of an order, built whole: the fixed text between two values goes in as
// one piece, and the payer's and payee's lines are found in one pass each.
void raiffeisen(ListaLinija &l, const Nalog &n, int redniBroj, QByteArrayView maticniBroj, const QDate &danas)
{
    // The date is written once and copied into both DatumValute and DatumValuteDo.
    char datum[kDatumNajvise];
    const qsizetype duzinaDatuma = pisiDatumSaTackama(datum, PoljeDatum(n.dValute, danas)) - datum;
    const std::array<QByteArrayView, 3> platilac = threeLineViews(n.platilac);
    const std::array<QByteArrayView, 3> primalac = threeLineViews(n.primalac);

    QByteArray &o = l.linija();
    const qsizetype pocetak = o.size();
    // The buffer grows by the whole reservation before data() is taken, so the pointer Zapis
    // writes through stays valid for the entire record.
    o.resize(pocetak + mestoZaRaiffeisen(n, maticniBroj));
    const PoisonedRange izaMesta(o, o.size());
    Zapis z(o.data() + pocetak);
    z.stalno("\t<Data>\r\n"
             "\t\t<SifraProizvodaCORE>501</SifraProizvodaCORE>\r\n"
             "\t\t<TransakcijaID/>\r\n"
             "\t\t<PlacanjeID/>\r\n"
             "\t\t<DatumPrijema/>\r\n"
             "\t\t<RedniBrojNaloga>");
    z.broj(redniBroj);
    z.stalno("</RedniBrojNaloga>\r\n"
             "\t\t<MaticniBrojNalogodavca>");
    z.xml(maticniBroj);
    z.stalno("</MaticniBrojNalogodavca>\r\n"
             "\t\t<VasBrojNaloga></VasBrojNaloga>\r\n"
             "\t\t<SifraPlacanja>");
    z.broj(n.sifPl, false);
    z.stalno("</SifraPlacanja>\r\n"
             "\t\t<SvrhaDoznake>");
    z.xml(n.opis);  // XmlTekst makes the lines one
    z.stalno("</SvrhaDoznake>\r\n"
             "\t\t<SifraValute>941</SifraValute>\r\n"
             "\t\t<Iznos>");
    z.iznos(n.iznos);
    z.stalno("</Iznos>\r\n"
             "\t\t<DatumValute>");
    z.bajtovi(datum, duzinaDatuma);
    z.stalno("</DatumValute>\r\n"
             "\t\t<DatumValuteDo>");
    z.bajtovi(datum, duzinaDatuma);
    z.stalno("</DatumValuteDo>\r\n"
             "\t\t<RacunNalogodavca>");
    z.racun(n.rnPl);
    z.stalno("</RacunNalogodavca>\r\n"
             "\t\t<RacunKorisnika>");
    z.racun(n.rnPr);
    z.stalno("</RacunKorisnika>\r\n"
             "\t\t<ModelNalogodavca>");
    z.broj(n.mod1, true);
    z.stalno("</ModelNalogodavca>\r\n"
             "\t\t<PozivNaBrojNalogodavca>");
    z.xml(n.poz1);
    z.stalno("</PozivNaBrojNalogodavca>\r\n"
             "\t\t<ModelKorisnika>");
    z.broj(n.mod2, true);
    z.stalno("</ModelKorisnika>\r\n"
             "\t\t<PozivNaBrojKorisnika>");
    z.xml(n.poz2);
    z.stalno("</PozivNaBrojKorisnika>\r\n"
             "\t\t<NazivNalogodavca>");
    z.xml(platilac[0]);
    z.stalno("</NazivNalogodavca>\r\n"
             "\t\t<MestoNalogodavca>");
    z.xml(platilac[1]);  // the address line
    z.stalno("</MestoNalogodavca>\r\n"
             "\t\t<NazivKorisnika>");
    z.xml(primalac[0]);
    z.stalno("</NazivKorisnika>\r\n"
             "\t\t<MestoKorisnika>");
    z.xml(primalac[2]);
    z.stalno("</MestoKorisnika>\r\n"
             "\t</Data>\r\n");
    // Cut back from the reservation to the bytes written: the end pointer minus the buffer's
    // start.
    o.resize(z.kraj() - o.constData());
    // The buffer already holds 25 lines, each ended with CR LF, so they are reported as finished
    // instead of being closed by krajLinije.
    l.zavrseneLinije(25);
}

}  // namespace

void IzvozOfficeBankingXML(ListaLinija &lista, const NaloziRedom &nalozi, const QDate &danas)
{
    // The root element and its closing tag take a line each around the orders' lines; with no
    // orders, only these two lines are written.
    lista.dodaj("<pmtorderrq>");
    nalozi([&](const Nalog &n) { officeBanking(lista, n, danas); });
    lista.dodaj("</pmtorderrq>");
}

void IzvozRaiffeisenXML(ListaLinija &lista, const NaloziRedom &nalozi, const QByteArray &maticniBroj,
                        const QDate &danas)
{
    // The digits are taken once, not once per order.
    const QByteArray cifre = SamoCifre(maticniBroj);
    lista.dodaj("<Nalog>");
    int redniBroj = 0;
    // redniBroj is raised before each call, so the first order is numbered 1.
    nalozi([&](const Nalog &n) { raiffeisen(lista, n, ++redniBroj, cifre, danas); });
    lista.dodaj("</Nalog>");
}
