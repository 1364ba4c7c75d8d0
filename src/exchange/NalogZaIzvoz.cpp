#include "exchange/NalogZaIzvoz.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozKonverzije.h"
#include "platform/Database.h"
#include "platform/NumberForms.h"

#include <QLocale>

QByteArray PoljeTekst(const DbQuery &q, const QString &kolona)
{
    const DbField f = q.fieldByName(kolona);
    if (f.isNull())
        return QByteArray();
    // A column selected as its bytes comes as they are stored: UTF-8.
    if (f.value().typeId() == QMetaType::QByteArray)
        return f.value().toByteArray();
    return f.asString().toUtf8();
}

double PoljeBroj(const DbQuery &q, const QString &kolona) { return q.fieldByName(kolona).asFloat(); }

QByteArray PoljeModel(const DbQuery &q, const QString &kolona)
{
    const DbField f = q.fieldByName(kolona);
    // The order import stores a model as the cell's text, so an empty cell is ''.
    if (f.value().typeId() == QMetaType::QString && f.value().toString().trimmed().isEmpty())
        return QByteArray();
    const qint64 model = f.asLargeInt();
    return model == 0 ? QByteArray() : QByteArray::number(model);
}

QDate PoljeDatumIliPrazan(const DbQuery &q, const QString &kolona)
{
    const DbField f = q.fieldByName(kolona);
    if (f.isNull())
        return QDate();
    const int tip = f.value().typeId();
    if (tip == QMetaType::Double || tip == QMetaType::LongLong)
        return dbdate::dateFromStored(f.value().toDouble());
    return f.asDateTime().date();
}

QByteArrayView PlatilacRed(const NalogZaIzvoz &n, int red) { return RedTekstaView(n.platilac, red); }

QByteArrayView PrimalacRed(const NalogZaIzvoz &n, int red) { return RedTekstaView(n.primalac, red); }

QByteArray OpisNaloga(const NalogZaIzvoz &n) { return OcistiTekst(n.opis); }

QByteArray UkupnoUParama(const NaloziZaIzvoz &nalozi)
{
    double ukupno = 0;
    for (const NalogZaIzvoz &n : nalozi)
        ukupno += n.iznos;
    return IznosUParama(ukupno);
}

qint32 BrojNalogaZaIzvoz(const NaloziZaIzvoz &nalozi) { return qint32(nalozi.size()); }

QString IznosZaPrikaz(double iznos) { return amountText(iznos, QLocale()); }

QByteArray ParaZaPolje(const NalogZaIzvoz &n, int sirina)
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
    for (q.First(); !q.eof(); q.Next()) {
        NalogZaIzvoz n;
        n.platilac = PoljeTekst(q, QStringLiteral("platilac"));
        n.primalac = PoljeTekst(q, QStringLiteral("primalac"));
        n.sif_pl = PoljeTekst(q, QStringLiteral("sif_pl"));
        n.opis = PoljeTekst(q, QStringLiteral("opis"));
        n.valuta = PoljeTekst(q, QStringLiteral("valuta"));
        n.iznos = PoljeBroj(q, QStringLiteral("iznos"));
        n.mod_1 = PoljeModel(q, QStringLiteral("mod_1"));
        n.poz_1 = PoljeTekst(q, QStringLiteral("poz_1"));
        n.rn_pl = PoljeTekst(q, QStringLiteral("rn_pl"));
        n.mod_2 = PoljeModel(q, QStringLiteral("mod_2"));
        n.poz_2 = PoljeTekst(q, QStringLiteral("poz_2"));
        n.rn_pr = PoljeTekst(q, QStringLiteral("rn_pr"));
        n.datum = PoljeDatumIliPrazan(q, QStringLiteral("datum"));
        n.d_valute = PoljeDatumIliPrazan(q, QStringLiteral("d_valute"));
        n.hitno = q.fieldByName(QStringLiteral("hitno")).asBoolean();
        nalozi.append(std::move(n));
    }
    return nalozi;
}
