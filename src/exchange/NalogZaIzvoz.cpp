#include "exchange/NalogZaIzvoz.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"
#include "platform/Database.h"
#include "platform/NumberForms.h"

#include <QLocale>

QByteArrayView PlatilacRed(const Nalog &n, int red) { return RedTekstaView(n.platilac, red); }

QByteArrayView PrimalacRed(const Nalog &n, int red) { return RedTekstaView(n.primalac, red); }

QByteArray OpisNaloga(const Nalog &n) { return OcistiTekst(n.opis); }

QByteArray UkupnoUParama(const NaloziZaIzvoz &nalozi)
{
    double ukupno = 0;
    for (const Nalog &n : nalozi)
        ukupno += n.iznos;
    return IznosUParama(ukupno);
}

qint32 BrojNalogaZaIzvoz(const NaloziZaIzvoz &nalozi) { return qint32(nalozi.size()); }

QString IznosZaPrikaz(double iznos) { return amountText(iznos, QLocale()); }

QByteArray ParaZaPolje(const Nalog &n, int sirina)
{
    QByteArray para = IznosUParama(n.iznos);
    if (para.size() > sirina)
        throw IzvozOdbijen(QStringLiteral("Nalog primaocu \"%1\" na iznos %2 ne može da se izveze u ovaj format: "
                                          "iznos ne staje u njegovo polje od %3 znakova. Fajl nije snimljen.")
                               .arg(QString::fromUtf8(PrimalacRed(n, 0)), IznosZaPrikaz(n.iznos))
                               .arg(sirina));
    return para;
}
