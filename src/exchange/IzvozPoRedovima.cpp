/*
 * Builds one record per payment order for the six line formats and appends each record as a line.
 * Each private writer appends its fields to a QByteArray in the bank's order and widths through
 * the dodaj... conversions, so a record's length is the sum of its widths. The Red... functions
 * wrap a writer with Izgradi and reserve that length. IzvozPoRedovima picks one writer per format
 * and feeds it every order. The SOCIETE GENERALE writer also takes the registration number, so it
 * is called directly instead of through the shared function pointer.
 */
#include "exchange/IzvozPoRedovima.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"

namespace {

// The place and the credit model as one text ("Novi Sad 97"); trimming in the field
// drops the space when either is missing.
QByteArray mestoIModel(const Nalog &n)
{
    QByteArray t = PrimalacRed(n, 2).toByteArray();
    t.append(' ').append(BrojBezNule(n.mod2));
    return t;
}

// ERSTE and HALCOM; the new HALCOM has the payee's second line after the first, and a
// third digit at the end.
template <bool halcomNovi>
void erste(QByteArray &r, const Nalog &n, const QDate &danas)
{
    // The widths 18, 35, 35 and 35, then 5, a space, 5, 13, two spaces, 24, the 6-byte date and
    // the 2-byte tail, sum to 181; the new HALCOM adds a 35-byte line and one tail byte, giving
    // 217.
    dodajRacun18(r, n.rnPr);
    dodajTekst(r, PrimalacRed(n, 0), 35);
    if (halcomNovi)
        dodajTekst(r, PrimalacRed(n, 1), 35);
    dodajTekst(r, mestoIModel(n), 35);
    dodajOcisceniTekst(r, n.opis, 35);
    // Zero-filled to five, and a longer text keeps its last five bytes, so this field never shifts
    // the ones after it.
    dodajNule(r, BrojBezNule(n.mod2), 5);
    r.append(' ');
    dodajTekst(r, BrojIliPrazno(n.sifPl), 5);
    dodajNule(r, ParaZaPolje(n, 13), 13);
    r.append("  ");
    dodajTekst(r, n.poz2, 24);
    dodajDatumDDMMYY(r, PoljeDatum(n.datum, danas));
    r.append(halcomNovi ? "010" : "01");
}

void officeBankingTxt(QByteArray &r, const Nalog &n, const QDate &danas)
{
    // 18+35+40+40+3+35+13+2+20, then the 8-byte date padded to 9, then "31", make the 217 bytes.
    dodajRacun18(r, n.rnPr);
    dodajTekst(r, PrimalacRed(n, 0), 35);
    dodajTekst(r, PrimalacRed(n, 1), 40);
    dodajTekst(r, PrimalacRed(n, 2), 40);
    dodajTekst(r, BrojIliPrazno(n.sifPl), 3);
    dodajOcisceniTekst(r, n.opis, 35);
    dodajNule(r, ParaZaPolje(n, 13), 13);
    r.append("  ");
    dodajTekst(r, n.poz2, 20);
    dodajTekst(r, DatumDDMMYYYY(PoljeDatum(n.datum, danas)), 9);
    r.append("31");
}

void societeGenerale(QByteArray &r, const Nalog &n, const QByteArray &maticniBroj, const QDate &danas)
{
    // Only digits count, and with none the field still gets "0", widened to ten zeros; "12345678"
    // becomes "0012345678", set left in 15 bytes with five spaces after it.
    QByteArray maticni = SamoCifre(maticniBroj);
    if (maticni.isEmpty())
        maticni = "0";

    // The fixed parts and fields add up to 818 bytes: 43+15+32+3+100+19+6, then two 8-byte dates,
    // then 18+18+24+20, then 104+128 for each party, then 35 and 5.
    r.append(43, '0');
    dodajTekst(r, PopuniNulama(maticni, 10), 15);
    r.append(32, '0');
    dodajTekst(r, BrojIliPrazno(n.sifPl), 3);
    dodajOcisceniTekst(r, n.opis, 100);
    dodajTekst(r, "YUM", 19);
    dodajTekst(r, ParaZaPolje(n, 6), 6);
    dodajDatumSaCrtama(r, PoljeDatum(n.datum, danas));
    r.append("00/00/00");
    dodajRacun18(r, n.rnPl);
    dodajRacun18(r, n.rnPr);
    r.append(24, ' ');
    dodajTekst(r, n.poz2, 20);
    dodajTekst(r, PlatilacRed(n, 0), 104);
    dodajTekst(r, PlatilacRed(n, 1), 128);
    dodajTekst(r, PrimalacRed(n, 0), 104);
    dodajTekst(r, PrimalacRed(n, 1), 128);
    r.append(35, '0');
    r.append("20000");
}

void postanska(QByteArray &r, const Nalog &n, const QDate &danas)
{
    // The values go in as they are: no trimming and nothing escaped.
    r.append("naziv_dug=");
    dodajUAscii(r, PlatilacRed(n, 0));
    r.append(',');
    dodajUAscii(r, PlatilacRed(n, 1));
    r.append(";mesto_dug=");
    dodajUAscii(r, PlatilacRed(n, 2));
    r.append(";svrha=");
    dodajUAscii(r, OpisNaloga(n));
    r.append(";svrha1=;naziv_pot=");
    dodajUAscii(r, PrimalacRed(n, 0));
    r.append(',');
    dodajUAscii(r, PrimalacRed(n, 1));
    r.append(";mesto_pot=");
    dodajUAscii(r, PrimalacRed(n, 2));
    r.append(";ziro_dug=");
    dodajRacunSaCrtama(r, n.rnPl);
    r.append(";ziro_pot=");
    dodajRacunSaCrtama(r, n.rnPr);
    r.append(";iznos=");
    dodajIznosSaTackom(r, n.iznos);
    r.append(";sifosnpl=").append(BrojIliPrazno(n.sifPl)).append(';');
    r.append("model_dug=").append(BrojBezNule(n.mod1)).append(';');
    r.append("poziv_dug=").append(n.poz1).append(';');
    r.append("model_pot=").append(BrojBezNule(n.mod2)).append(';');
    r.append("poziv_pot=").append(n.poz2).append(';');
    r.append("datval=");
    dodajDatumSaTackama(r, PoljeDatum(n.dValute, danas));
    r.append(";hitan=").append(n.hitno ? '1' : '0').append(';');
}

}  // namespace

QByteArray RedErsteHalcom(const Nalog &n, const QDate &danas)
{
    return Izgradi([&](QByteArray &r) { erste<false>(r, n, danas); }, 181);
}

QByteArray RedHalcomNovi(const Nalog &n, const QDate &danas)
{
    return Izgradi([&](QByteArray &r) { erste<true>(r, n, danas); }, 217);
}

QByteArray RedOfficeBankingTXT(const Nalog &n, const QDate &danas)
{
    return Izgradi([&](QByteArray &r) { officeBankingTxt(r, n, danas); }, 217);
}

QByteArray RedPostanska(const Nalog &n, const QDate &danas)
{
    // 400 is only a starting reserve, since the pairs are as long as the texts put in them.
    return Izgradi([&](QByteArray &r) { postanska(r, n, danas); }, 400);
}

QByteArray RedSocieteGenerale(const Nalog &n, const QByteArray &maticniBroj, const QDate &danas)
{
    return Izgradi([&](QByteArray &r) { societeGenerale(r, n, maticniBroj, danas); }, 818);
}

void IzvozPoRedovima(ListaLinija &lista, const NaloziRedom &nalozi, FormatIzvoza format, const QByteArray &maticniBroj,
                     const QDate &danas)
{
    // SOCIETE GENERALE leaves this null because its writer takes one more argument; an unknown
    // format is refused before any order is read.
    void (*zapis)(QByteArray &, const Nalog &, const QDate &) = nullptr;
    switch (format) {
    case FormatErste:
    case FormatHalcom: zapis = erste<false>; break;
    case FormatHalcomNovi: zapis = erste<true>; break;
    case FormatOfficeBankingTXT: zapis = officeBankingTxt; break;
    case FormatPostanska: zapis = postanska; break;
    case FormatSocieteGenerale: break;
    default: throw IzvozGreska(QStringLiteral("Nepodrzan format izvoza naloga."));
    }
    nalozi([&](const Nalog &n) {
        if (zapis)
            zapis(lista.linija(), n, danas);
        else
            societeGenerale(lista.linija(), n, maticniBroj, danas);
        // Each record is closed as its own line before the next order is written.
        lista.krajLinije();
    });
}
