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

QString ListaIdNaloga(const QList<int> &ids)
{
    QString out;
    out.reserve(ids.size() * 7);
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            out.append(QLatin1Char(','));
        out.append(QString::number(ids[i]));
    }
    return out;
}

NaloziZaIzvoz ProcitajNalogeZaIzvoz(DbQuery &q, const QList<int> &ids)
{
    struct Zatvori
    {
        DbQuery &q;
        ~Zatvori() { q.Close(); }
    } zatvori{q};

    q.Close();
    q.SQL.clear();
    // The columns the formats read, in the order they are read below; the texts as their
    // stored UTF-8 bytes, which is what the files hold.
    q.SQL << QStringLiteral("select cast(platilac as blob) as platilac, cast(primalac as blob) as primalac, sif_pl, "
                            "cast(opis as blob) as opis, cast(valuta as blob) as valuta, iznos, mod_1, "
                            "cast(poz_1 as blob) as poz_1, cast(rn_pl as blob) as rn_pl, mod_2, "
                            "cast(poz_2 as blob) as poz_2, cast(rn_pr as blob) as rn_pr, datum, d_valute, hitno")
          << QStringLiteral("from nalozi")
          << QStringLiteral("where id in (") + ListaIdNaloga(ids) + QStringLiteral(")")
          << QStringLiteral("and obrisan = false")
          << QStringLiteral("order by id");
    q.Open();

    NaloziZaIzvoz nalozi;
    nalozi.reserve(q.recordCount());
    const CitacNaloga citac(q);
    for (q.First(); !q.eof(); q.Next())
        nalozi.append(citac.procitaj());
    return nalozi;
}
