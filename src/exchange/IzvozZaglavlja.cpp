#include "exchange/IzvozZaglavlja.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"

namespace {

QDate valutaHalcomMulti(const Nalog &n, const QDate &danas)
{
    return n.dValute.isValid() ? n.dValute : PoljeDatum(n.datum, danas);
}

void redFX(QByteArray &r, const Nalog &n, const QDate &danas)
{
    dodajRacun18(r, n.rnPr);
    dodajTekst(r, PrimalacRed(n, 0), 35);
    dodajTekst(r, PrimalacRed(n, 2), 39);
    dodajTekst(r, BrojIliPrazno(n.sifPl), 3);
    dodajOcisceniTekst(r, n.opis, 38);
    dodajTekst(r, ParaZaPolje(n, 8), 8);
    dodajTekst(r, n.poz2, 20);
    dodajTekst(r, DatumDDMMYYYY(PoljeDatum(n.datum, danas)), 9);
    r.append("31");
}

void redHalcomMulti(QByteArray &r, const Nalog &n, const QDate &danas)
{
    QByteArray primalac = PrimalacRed(n, 0).toByteArray();
    primalac.append(", ").append(PrimalacRed(n, 1));

    dodajRacun18(r, n.rnPr);
    dodajTekst(r, primalac, 35);
    dodajTekst(r, PrimalacRed(n, 2), 10);
    r.append('0');
    r.append(BrojnoPolje(BrojBezNule(n.mod1), 2));
    dodajTekst(r, n.poz1, 22);
    dodajOcisceniTekst(r, n.opis, 36);
    r.append("00000 ");
    dodajNule(r, SamoCifre(BrojIliPrazno(n.sifPl)), 3);
    r.append("  ");
    dodajNule(r, ParaZaPolje(n, 13), 13);
    r.append(BrojnoPolje(BrojBezNule(n.mod2), 2));
    dodajTekst(r, n.poz2, 22);
    dodajDatumDDMMYY(r, valutaHalcomMulti(n, danas));
    r.append("01");
}

}  // namespace

QByteArray ZaglavljeFX(const Nalog &prvi)
{
    QByteArray r;
    r.reserve(163);
    dodajRacun18(r, prvi.rnPl);
    dodajTekst(r, PlatilacRed(prvi, 0), 35);
    r.append(35, ' ');
    dodajTekst(r, ParaZaPolje(prvi, 10), 10);
    dodajTekst(r, "1", 4);
    dodajTekst(r, prvi.valuta, 3);
    r.append(56, ' ');
    r.append("39");
    return r;
}

QByteArray RedFX(const Nalog &n, const QDate &danas)
{
    return Izgradi([&](QByteArray &r) { redFX(r, n, danas); }, 172);
}

void IzvozFX(ListaLinija &lista, const NaloziZaIzvoz &nalozi, const QDate &danas)
{
    if (nalozi.isEmpty())
        return;
    lista.dodaj(ZaglavljeFX(nalozi.first()));
    for (const Nalog &n : nalozi) {
        redFX(lista.linija(), n, danas);
        lista.krajLinije();
    }
}

QByteArray ZaglavljeHalcomMulti1(const Nalog &prvi, const QDate &danas)
{
    QByteArray r;
    r.reserve(180);
    dodajRacun18(r, prvi.rnPl);
    dodajTekst(r, PlatilacRed(prvi, 0), 35);
    dodajTekst(r, PlatilacRed(prvi, 2), 10);
    dodajDatumDDMMYY(r, valutaHalcomMulti(prvi, danas));
    r.append(98, ' ');
    r.append("MULTI E-BANK");
    r.append('0');
    return r;
}

QByteArray ZaglavljeHalcomMulti2(const Nalog &prvi, const NaloziZaIzvoz &nalozi)
{
    const QByteArray ukupno = UkupnoUParama(nalozi);
    if (ukupno.size() > 15) {
        double suma = 0;
        for (const Nalog &n : nalozi)
            suma += n.iznos;
        throw IzvozOdbijen(QStringLiteral("Ukupan iznos naloga "), suma,
                           QStringLiteral(" ne staje u polje od 15 cifara formata HALCOM MULTI. Fajl nije snimljen."));
    }
    const QByteArray broj = QByteArray::number(BrojNalogaZaIzvoz(nalozi));
    if (broj.size() > 5)
        throw IzvozOdbijen(QStringLiteral("Format HALCOM MULTI prima najviše 99999 naloga u jednom fajlu, "
                                          "a izabrano je %1. Fajl nije snimljen.")
                               .arg(QString::fromLatin1(broj)));
    QByteArray r;
    r.reserve(180);
    dodajRacun18(r, prvi.rnPl);
    dodajTekst(r, PlatilacRed(prvi, 0), 35);
    dodajTekst(r, PlatilacRed(prvi, 2), 10);
    dodajNule(r, ukupno, 15);
    dodajNule(r, broj, 5);
    r.append(96, ' ');
    r.append('9');
    return r;
}

QByteArray RedHalcomMulti(const Nalog &n, const QDate &danas)
{
    return Izgradi([&](QByteArray &r) { redHalcomMulti(r, n, danas); }, 180);
}

void IzvozHalcomMulti(ListaLinija &lista, const NaloziZaIzvoz &nalozi, const QDate &danas)
{
    if (nalozi.isEmpty())
        return;
    const Nalog &prvi = nalozi.first();
    const QByteArray zaglavlje2 = ZaglavljeHalcomMulti2(prvi, nalozi);  // may refuse the file
    lista.dodaj(ZaglavljeHalcomMulti1(prvi, danas));
    lista.dodaj(zaglavlje2);
    for (const Nalog &n : nalozi) {
        redHalcomMulti(lista.linija(), n, danas);
        lista.krajLinije();
    }
}
