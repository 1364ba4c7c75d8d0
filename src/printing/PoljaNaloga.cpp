#include "printing/PoljaNaloga.h"

#include "platform/NumberForms.h"

namespace {

enum Kolona {
    Id,
    IdVrste,
    Platilac,
    Primalac,
    SifPl,
    Opis,
    Valuta,
    Iznos,
    Mod1,
    Poz1,
    RnPl,
    Mod2,
    Poz2,
    RnPr,
    Mesto,
    Datum,
    DValute,
    Hitno,
    IdStatusa,
    Obrisan,
    IdSablona
};

QString linije(const QByteArray &tekst)
{
    const TriLinije l = Linije(tekst);
    return l[0] + QLatin1Char('\n') + l[1] + QLatin1Char('\n') + l[2];
}

QString datum(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy.")) : QString(); }

}  // namespace

const QStringList &KoloneIzvestaja()
{
    static const QStringList imena{"id",    "id_vrste", "platilac", "primalac", "sif_pl",     "opis",    "valuta",
                                   "iznos", "mod_1",    "poz_1",    "rn_pl",    "mod_2",      "poz_2",   "rn_pr",
                                   "mesto", "datum",    "d_valute", "hitno",    "id_statusa", "obrisan", "id_sablona"};
    return imena;
}

QString TekstKoloneNaloga(const Nalog &n, int kolona, const QLocale &locale)
{
    switch (Kolona(kolona)) {
    case Id: return QString::number(n.id);
    case IdVrste: return QString::number(n.idVrste);
    case Platilac: return linije(n.platilac);
    case Primalac: return linije(n.primalac);
    case SifPl: return QString::fromUtf8(BrojIliPrazno(n.sifPl));
    case Opis: return linije(n.opis);
    case Valuta: return QString::fromUtf8(n.valuta);
    case Iznos: return amountText(n.iznos, locale);
    case Mod1: return QString::fromUtf8(BrojBezNule(n.mod1));
    case Poz1: return QString::fromUtf8(n.poz1);
    case RnPl: return QString::fromUtf8(n.rnPl);
    case Mod2: return QString::fromUtf8(BrojBezNule(n.mod2));
    case Poz2: return QString::fromUtf8(n.poz2);
    case RnPr: return QString::fromUtf8(n.rnPr);
    case Mesto: return QString::fromUtf8(n.mesto);
    case Datum: return datum(n.datum);
    case DValute: return datum(n.dValute);
    case Hitno: return n.hitno ? QStringLiteral("X") : QString();
    case IdStatusa: return QString::number(n.idStatusa);
    case Obrisan: return n.obrisan ? QStringLiteral("1") : QStringLiteral("0");
    case IdSablona: return n.idSablona ? QString::number(*n.idSablona) : QString();
    }
    return QString();
}

int NaloziZaIzvestaj::FieldIndex(const QString &name) const
{
    return int(KoloneIzvestaja().indexOf(name.trimmed().toLower()));
}

QString NaloziZaIzvestaj::FieldText(int record, int field) const
{
    return TekstKoloneNaloga(m_nalozi.at(record), field, m_locale);
}
