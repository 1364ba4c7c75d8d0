/*
 * Turns a stored order into the texts of its list row, and picks the payment code a new order
 * starts with from the two option texts.
 */
#include "data/KoloneNaloga.h"

StavkaNaloga StavkaIzNaloga(const Nalog &n)
{
    // Each party is split into its three stored lines, which TekstStrane joins into the cell's
    // text.
    const TriLinije platilac = Linije(n.platilac);
    const TriLinije primalac = Linije(n.primalac);
    StavkaNaloga s;
    s.platilac = TekstStrane(platilac[0], platilac[1], platilac[2]);
    s.primalac = TekstStrane(primalac[0], primalac[1], primalac[2]);
    // A NULL code shows as 0.
    s.sifra = n.sifPl.value_or(0);
    s.datum = n.datum;
    s.valuta = QString::fromUtf8(n.valuta);
    return s;
}

int PocetnaSifraPlacanja(int pozicijaVrste, const QString &sifPlPrenos, const QString &sifPlUplata)
{
    const QString *tekst = pozicijaVrste == 0 ? &sifPlPrenos : pozicijaVrste == 1 ? &sifPlUplata : nullptr;
    if (!tekst)
        return 0;
    bool broj = false;
    const int sifra = tekst->toInt(&broj, 10);
    // Text such as "" or "12a" fails the decimal conversion, so the result is 0.
    return broj ? sifra : 0;
}
