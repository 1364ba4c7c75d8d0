/*
 * Serves the orders to a report as named fields: fieldIndex finds a name in the table's column
 * list, and fieldText formats that column of one order through TekstKoloneNaloga.
 */
#include "printing/PoljaNaloga.h"

#include "data/NaloziTekstovi.h"
#include "platform/NumberForms.h"

namespace {

QString linije(const QByteArray &tekst)
{
    const TriLinije l = Linije(tekst);
    // Both newlines are always present, so an order with one line gives "A\n\n".
    return l[0] + QLatin1Char('\n') + l[1] + QLatin1Char('\n') + l[2];
}

}  // namespace

const QStringList &KoloneIzvestaja() { return ImenaKolonaTabele(); }

QString TekstKoloneNaloga(const Nalog &n, int kolona, const QLocale &locale)
{
    // The number is cast straight to the column enum; a value matching no case falls through to
    // the empty text at the end.
    switch (KolonaTabele(kolona)) {
    case KolonaTabele::Id: return QString::number(n.id);
    case KolonaTabele::IdVrste: return QString::number(n.idVrste);
    case KolonaTabele::Platilac: return linije(n.platilac);
    case KolonaTabele::Primalac: return linije(n.primalac);
    case KolonaTabele::SifPl: return QString::fromUtf8(BrojIliPrazno(n.sifPl));
    case KolonaTabele::Opis: return linije(n.opis);
    case KolonaTabele::Valuta: return QString::fromUtf8(n.valuta);
    case KolonaTabele::Iznos: return amountText(n.iznos, locale);
    case KolonaTabele::Mod1: return QString::fromUtf8(BrojBezNule(n.mod1));
    case KolonaTabele::Poz1: return QString::fromUtf8(n.poz1);
    case KolonaTabele::RnPl: return QString::fromUtf8(n.rnPl);
    case KolonaTabele::Mod2: return QString::fromUtf8(BrojBezNule(n.mod2));
    case KolonaTabele::Poz2: return QString::fromUtf8(n.poz2);
    case KolonaTabele::RnPr: return QString::fromUtf8(n.rnPr);
    case KolonaTabele::Mesto: return QString::fromUtf8(n.mesto);
    case KolonaTabele::Datum: return TekstDatuma(n.datum);
    case KolonaTabele::DValute: return TekstDatuma(n.dValute);
    case KolonaTabele::Hitno: return n.hitno ? QStringLiteral("X") : QString();
    case KolonaTabele::IdStatusa: return QString::number(n.idStatusa);
    case KolonaTabele::Obrisan: return n.obrisan ? QStringLiteral("1") : QStringLiteral("0");
    case KolonaTabele::IdSablona: return n.idSablona ? QString::number(*n.idSablona) : QString();
    }
    return QString();
}

int NaloziZaIzvestaj::fieldIndex(const QString &name) const
{
    // The name is trimmed and lower-cased first, so " Iznos " finds "iznos"; an unknown name gives
    // -1.
    return int(KoloneIzvestaja().indexOf(name.trimmed().toLower()));
}

QString NaloziZaIzvestaj::fieldText(int record, int field) const
{
    // `record` must lie within recordCount(), because at() does not accept other indices.
    return TekstKoloneNaloga(m_nalozi.at(record), field, m_locale);
}
