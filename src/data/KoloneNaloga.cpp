#include "data/KoloneNaloga.h"

#include "platform/NumberForms.h"

std::array<QString, BrojKolonaNaloga - 1> PodstavkeNaloga(const Nalog &n, const QLocale &lokal)
{
    const TriLinije platilac = Linije(n.platilac);
    const TriLinije primalac = Linije(n.primalac);
    return {TekstStrane(platilac[0], platilac[1], platilac[2]),
            TekstStrane(primalac[0], primalac[1], primalac[2]),
            TekstSifre(n.sifPl.value_or(0)),
            amountText(n.iznos, lokal),
            TekstDatuma(n.datum),
            QString::fromUtf8(n.valuta)};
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
