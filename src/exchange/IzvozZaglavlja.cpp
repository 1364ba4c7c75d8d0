/*
 * Writes FX and HALCOM MULTI, whose order lines follow header lines taken from the first order.
 * FX's header needs only that order, so it goes out when the order arrives. HALCOM MULTI's second
 * header holds the total and the count, which are known only after the last order. Room for two
 * lines is therefore made at the first order and filled once the walk ends. Refusals raised while
 * writing lines are held back until that header has been checked.
 */
#include "exchange/IzvozZaglavlja.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"

#include <exception>
#include <optional>

namespace {

constexpr qint64 kNajviseHalcomMulti = 99999;  // its count field has five digits
constexpr qsizetype kDuzinaHalcomMulti = 180;  // every line, the headers too

QDate valutaHalcomMulti(const Nalog &n, const QDate &danas)
{
    return n.dValute.isValid() ? n.dValute : PoljeDatum(n.datum, danas);
}

// 18+35+39+3+38+8+20, then the 8-byte date padded to 9, then "31", make the 172 bytes of RedFX.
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

    // 18+35+10, then "0", 2, 22 and 36, then "00000 ", 3 and two spaces, then 13, 2 and 22, then
    // the 6-byte date and "01", make 180 bytes.
    dodajRacun18(r, n.rnPr);
    dodajTekst(r, primalac, 35);
    dodajTekst(r, PrimalacRed(n, 2), 10);
    r.append('0');
    // A model with no digits, or one that is zero, gives two spaces instead of digits.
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
    // 18+35, then 35 spaces, then 10, 4 and 3, then 56 spaces and "39", make 163 bytes; the amount
    // field comes from the order passed in.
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

void IzvozFX(ListaLinija &lista, const NaloziRedom &nalozi, const QDate &danas)
{
    bool prvi = true;
    nalozi([&](const Nalog &n) {
        // The header is written when the first order arrives, so a walk with no orders writes no
        // line at all.
        if (prvi) {
            lista.dodaj(ZaglavljeFX(n));
            prvi = false;
        }
        redFX(lista.linija(), n, danas);
        lista.krajLinije();
    });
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

QByteArray ZaglavljeHalcomMulti2(const Nalog &prvi, double ukupno, qint64 brojNaloga)
{
    const QByteArray para = IznosUParama(ukupno);
    // A total of 10^13 gives 10^15 para, which is 16 digits, and is refused; a minus sign also
    // counts toward the 15.
    if (para.size() > 15)
        throw IzvozOdbijen(QStringLiteral("Ukupan iznos naloga "), ukupno,
                           QStringLiteral(" ne staje u polje od 15 cifara formata HALCOM MULTI. Fajl nije snimljen."));
    const QByteArray broj = QByteArray::number(brojNaloga);
    if (broj.size() > 5)
        throw IzvozOdbijen(QStringLiteral("Format HALCOM MULTI prima najviše 99999 naloga u jednom fajlu, "
                                          "a izabrano je %1. Fajl nije snimljen.")
                               .arg(QString::fromLatin1(broj)));
    QByteArray r;
    r.reserve(180);
    dodajRacun18(r, prvi.rnPl);
    dodajTekst(r, PlatilacRed(prvi, 0), 35);
    dodajTekst(r, PlatilacRed(prvi, 2), 10);
    dodajNule(r, para, 15);
    dodajNule(r, broj, 5);
    r.append(96, ' ');
    r.append('9');
    return r;
}

QByteArray RedHalcomMulti(const Nalog &n, const QDate &danas)
{
    return Izgradi([&](QByteArray &r) { redHalcomMulti(r, n, danas); }, 180);
}

void IzvozHalcomMulti(ListaLinija &lista, const NaloziRedom &nalozi, const QDate &danas)
{
    // The lines go out as the orders come, after room for the headers, which are written
    // over it once the total and the count are known.
    std::optional<Nalog> prvi;
    qint64 zaglavlja = 0;
    double ukupno = 0;
    qint64 broj = 0;
    std::exception_ptr odbijen;  // the first order whose amount does not fit
    nalozi([&](const Nalog &n) {
        if (!prvi) {
            prvi = n;
            // Two 180-byte lines are reserved before any order's line, so the headers come first
            // once they are filled.
            zaglavlja = lista.ostaviLinije(2, kDuzinaHalcomMulti);
        }
        // The total and the count keep growing after a refusal, so the second header's check sees
        // the whole file.
        ukupno += n.iznos;
        ++broj;
        // Past 99999 orders the count alone refuses the file, so writing more lines would be
        // wasted.
        if (odbijen || broj > kNajviseHalcomMulti)
            return;  // the file is refused: no more lines are needed
        try {
            redHalcomMulti(lista.linija(), n, danas);
            lista.krajLinije();
        } catch (const IzvozOdbijen &) {
            odbijen = std::current_exception();
        }
    });
    if (!prvi)
        return;
    // Built before the held-back refusal is rethrown, so a total or count that does not fit is
    // reported first.
    const QByteArray zaglavlje2 = ZaglavljeHalcomMulti2(*prvi, ukupno, broj);  // may refuse the file
    if (odbijen)
        std::rethrow_exception(odbijen);
    QByteArray oba = ZaglavljeHalcomMulti1(*prvi, danas);
    // Both headers, each ended with CR LF, are written over the room reserved at the first order.
    oba.append("\r\n").append(zaglavlje2).append("\r\n");
    lista.popuniLinije(zaglavlja, oba);
}
