#include "exchange/IzvozPoRedovima.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"

namespace {

// The place and the credit model as one text ("Novi Sad 97"); trimming in the field
// drops the space when either is missing.
QByteArray mestoIModel(const NalogZaIzvoz &n)
{
    QByteArray t = PrimalacRed(n, 2).toByteArray();
    t.append(' ').append(n.mod_2);
    return t;
}

// A POŠTANSKA value: ";" ends a pair and a line break ends the record, so neither may
// come through from the order's texts.
QByteArray vrednost(QByteArrayView v)
{
    QByteArray out = v.toByteArray();
    for (char &c : out) {
        if (c == ';')
            c = ',';
        else if (c == '\r' || c == '\n')
            c = ' ';
    }
    return out;
}

} // namespace

QByteArray RedErsteHalcom(const NalogZaIzvoz &n, const QDate &danas)
{
    QByteArray r;
    r.reserve(181);
    r.append(Racun18(n.rn_pr));
    dodajTekst(r, PrimalacRed(n, 0), 35);
    dodajTekst(r, mestoIModel(n), 35);
    dodajTekst(r, OpisNaloga(n), 35);
    dodajNule(r, n.mod_2, 5);
    r.append(' ');
    dodajTekst(r, n.sif_pl, 5);
    dodajNule(r, ParaZaPolje(n, 13), 13);
    r.append("  ");
    dodajTekst(r, n.poz_2, 24);
    r.append(DatumDDMMYY(PoljeDatum(n.datum, danas)));
    r.append("01");
    return r;
}

QByteArray RedHalcomNovi(const NalogZaIzvoz &n, const QDate &danas)
{
    QByteArray r;
    r.reserve(217);
    r.append(Racun18(n.rn_pr));
    dodajTekst(r, PrimalacRed(n, 0), 35);
    dodajTekst(r, PrimalacRed(n, 1), 35);
    dodajTekst(r, mestoIModel(n), 35);
    dodajTekst(r, OpisNaloga(n), 35);
    dodajNule(r, n.mod_2, 5);
    r.append(' ');
    dodajTekst(r, n.sif_pl, 5);
    dodajNule(r, ParaZaPolje(n, 13), 13);
    r.append("  ");
    dodajTekst(r, n.poz_2, 24);
    r.append(DatumDDMMYY(PoljeDatum(n.datum, danas)));
    r.append("010");
    return r;
}

QByteArray RedOfficeBankingTXT(const NalogZaIzvoz &n, const QDate &danas)
{
    QByteArray r;
    r.reserve(217);
    r.append(Racun18(n.rn_pr));
    dodajTekst(r, PrimalacRed(n, 0), 35);
    dodajTekst(r, PrimalacRed(n, 1), 40);
    dodajTekst(r, PrimalacRed(n, 2), 40);
    dodajTekst(r, n.sif_pl, 3);
    dodajTekst(r, OpisNaloga(n), 35);
    dodajNule(r, ParaZaPolje(n, 13), 13);
    r.append("  ");
    dodajTekst(r, n.poz_2, 20);
    dodajTekst(r, DatumDDMMYYYY(PoljeDatum(n.datum, danas)), 9);
    r.append("31");
    return r;
}

QByteArray RedSocieteGenerale(const NalogZaIzvoz &n, const QByteArray &maticniBroj, const QDate &danas)
{
    QByteArray maticni = SamoCifre(maticniBroj);
    if (maticni.isEmpty())
        maticni = "0";

    QByteArray r;
    r.reserve(818);
    r.append(43, '0');
    dodajTekst(r, PopuniNulama(maticni, 10), 15);
    r.append(32, '0');
    dodajTekst(r, n.sif_pl, 3);
    dodajTekst(r, OpisNaloga(n), 100);
    dodajTekst(r, "YUM", 19);
    dodajTekst(r, ParaZaPolje(n, 6), 6);
    r.append(DatumSaCrtama(PoljeDatum(n.datum, danas)));
    r.append("00/00/00");
    r.append(Racun18(n.rn_pl));
    r.append(Racun18(n.rn_pr));
    r.append(24, ' ');
    dodajTekst(r, n.poz_2, 20);
    dodajTekst(r, PlatilacRed(n, 0), 104);
    dodajTekst(r, PlatilacRed(n, 1), 128);
    dodajTekst(r, PrimalacRed(n, 0), 104);
    dodajTekst(r, PrimalacRed(n, 1), 128);
    r.append(35, '0');
    r.append("20000");
    return r;
}

QByteArray RedPostanska(const NalogZaIzvoz &n, const QDate &danas)
{
    QByteArray r;
    r.reserve(400);
    r.append("naziv_dug=").append(vrednost(UAscii(PlatilacRed(n, 0))));
    r.append(',').append(vrednost(UAscii(PlatilacRed(n, 1)))).append(';');
    r.append("mesto_dug=").append(vrednost(UAscii(PlatilacRed(n, 2)))).append(';');
    r.append("svrha=").append(vrednost(UAscii(OpisNaloga(n)))).append(';');
    r.append("svrha1=;");
    r.append("naziv_pot=").append(vrednost(UAscii(PrimalacRed(n, 0))));
    r.append(',').append(vrednost(UAscii(PrimalacRed(n, 1)))).append(';');
    r.append("mesto_pot=").append(vrednost(UAscii(PrimalacRed(n, 2)))).append(';');
    r.append("ziro_dug=").append(RacunSaCrtama(n.rn_pl)).append(';');
    r.append("ziro_pot=").append(RacunSaCrtama(n.rn_pr)).append(';');
    r.append("iznos=").append(IznosSaTackom(n.iznos)).append(';');
    r.append("sifosnpl=").append(vrednost(n.sif_pl)).append(';');
    r.append("model_dug=").append(n.mod_1).append(';');
    r.append("poziv_dug=").append(vrednost(n.poz_1)).append(';');
    r.append("model_pot=").append(n.mod_2).append(';');
    r.append("poziv_pot=").append(vrednost(n.poz_2)).append(';');
    r.append("datval=").append(DatumSaTackama(PoljeDatum(n.d_valute, danas))).append(';');
    r.append("hitan=").append(n.hitno ? '1' : '0').append(';');
    return r;
}

ListaLinija IzvozPoRedovima(const NaloziZaIzvoz &nalozi, FormatIzvoza format, const QByteArray &maticniBroj,
                            const QDate &danas)
{
    QByteArray (*red)(const NalogZaIzvoz &, const QDate &) = nullptr;
    qsizetype duzina = 0;
    switch (format) {
    case FormatErste:
    case FormatHalcom: red = RedErsteHalcom; duzina = 181; break;
    case FormatHalcomNovi: red = RedHalcomNovi; duzina = 217; break;
    case FormatOfficeBankingTXT: red = RedOfficeBankingTXT; duzina = 217; break;
    case FormatPostanska: red = RedPostanska; duzina = 400; break;
    case FormatSocieteGenerale: duzina = 818; break;
    default: throw IzvozGreska(QStringLiteral("Nepodrzan format izvoza naloga."));
    }

    ListaLinija lista;
    lista.reserve(nalozi.size() * (duzina + 2));
    for (const NalogZaIzvoz &n : nalozi)
        lista.dodaj(red ? red(n, danas) : RedSocieteGenerale(n, maticniBroj, danas));
    return lista;
}
