/*
 * Reads payment orders from query results in two ways: CitacNaloga through the current row of a
 * DbQuery, building a fresh Nalog for each call, and CitacRedaNaloga through a DbRow, overwriting
 * one kept record. Both look their columns up once, by the names in ImenaKolonaTabele indexed by
 * KolonaTabele, and skip any column the result lacks. The shared helpers turn NULLs, blank texts
 * and numeric dates into the record's forms. Also here are the three-line text helpers and the
 * number forms written to the files.
 */
#include "data/Nalog.h"

#include "platform/Database.h"
#include "platform/TextLines.h"

#include <algorithm>

namespace {

// NULL gives an empty array; a blob gives its bytes as they are; any other value is taken as a
// string and encoded as UTF-8.
QByteArray tekst(const DbField &f)
{
    if (f.isNull())
        return QByteArray();
    const QVariant &v = f.value();
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();  // selected as blob: the stored UTF-8 bytes
    return f.asString().toUtf8();
}

// A number column that the spreadsheet import may have filled with the cell's text.
std::optional<qint64> broj(const DbField &f)
{
    if (f.isNull())
        return std::nullopt;
    const QVariant &v = f.value();
    // A text of blanks only counts as none: " " gives nullopt, while "12" goes on to asInt64.
    if ((v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) && v.toString().trimmed().isEmpty())
        return std::nullopt;
    return f.asInt64();
}

QDate datum(const DbField &f)
{
    if (f.isNull())
        return QDate();
    const int tip = f.value().typeId();
    // A date that arrives as a number, double or integer, goes through dateFromStored; any other
    // value goes through asDateTime, and its time of day is dropped.
    if (tip == QMetaType::Double || tip == QMetaType::LongLong)
        return dbdate::dateFromStored(f.value().toDouble());
    return f.asDateTime().date();
}

}  // namespace

NaloziRedom Redom(const QList<Nalog> &nalozi)
{
    // The function holds a reference to the list, so the list must outlive every call of it.
    return [&nalozi](const NaNalog &naNalog) {
        for (const Nalog &n : nalozi)
            naNalog(n);
    };
}

TriLinije Linije(const QByteArray &tekst) { return threeLines(QString::fromUtf8(tekst)); }

QByteArray SpojiLinije(const TriLinije &linije)
{
    QByteArray out;
    // Each line is written with CR LF: {"A", "B", ""} becomes "A\r\nB\r\n\r\n".
    for (const QString &l : linije)
        out += l.toUtf8() + "\r\n";
    return out;
}

const QStringList &ImenaKolonaTabele()
{
    // The order must match KolonaTabele: 21 names for its 21 enumerators, since both readers index
    // this list with the enumerator's value.
    static const QStringList imena{"id",    "id_vrste", "platilac", "primalac", "sif_pl",     "opis",    "valuta",
                                   "iznos", "mod_1",    "poz_1",    "rn_pl",    "mod_2",      "poz_2",   "rn_pr",
                                   "mesto", "datum",    "d_valute", "hitno",    "id_statusa", "obrisan", "id_sablona"};
    return imena;
}

CitacNaloga::CitacNaloga(const DbQuery &upit) : m_upit(upit)
{
    // A negative index, for a column the query does not have, makes procitaj skip that field.
    for (int k = 0; k < BrojKolonaTabele; ++k)
        m_kolone[size_t(k)] = upit.fieldIndex(ImenaKolonaTabele()[k]);
}

Nalog CitacNaloga::procitaj() const
{
    Nalog n;
    // citaj runs only for a column the query has, so a missing one leaves the Nalog default
    // (idStatusa 1, obrisan false, and so on).
    const auto polje = [this](KolonaTabele k, auto &&citaj) {
        if (const int i = m_kolone[size_t(k)]; i >= 0)
            citaj(m_upit.fieldAt(i));
    };
    polje(KolonaTabele::Id, [&](const DbField &f) { n.id = f.asInt(); });
    polje(KolonaTabele::IdVrste, [&](const DbField &f) { n.idVrste = f.asInt(); });
    polje(KolonaTabele::Platilac, [&](const DbField &f) { n.platilac = tekst(f); });
    polje(KolonaTabele::Primalac, [&](const DbField &f) { n.primalac = tekst(f); });
    polje(KolonaTabele::SifPl, [&](const DbField &f) { n.sifPl = broj(f); });
    polje(KolonaTabele::Opis, [&](const DbField &f) { n.opis = tekst(f); });
    polje(KolonaTabele::Valuta, [&](const DbField &f) { n.valuta = tekst(f); });
    polje(KolonaTabele::Iznos, [&](const DbField &f) { n.iznos = f.asDouble(); });
    polje(KolonaTabele::Mod1, [&](const DbField &f) { n.mod1 = broj(f); });
    polje(KolonaTabele::Poz1, [&](const DbField &f) { n.poz1 = tekst(f); });
    polje(KolonaTabele::RnPl, [&](const DbField &f) { n.rnPl = tekst(f); });
    polje(KolonaTabele::Mod2, [&](const DbField &f) { n.mod2 = broj(f); });
    polje(KolonaTabele::Poz2, [&](const DbField &f) { n.poz2 = tekst(f); });
    polje(KolonaTabele::RnPr, [&](const DbField &f) { n.rnPr = tekst(f); });
    polje(KolonaTabele::Mesto, [&](const DbField &f) { n.mesto = tekst(f); });
    polje(KolonaTabele::Datum, [&](const DbField &f) { n.datum = datum(f); });
    polje(KolonaTabele::DValute, [&](const DbField &f) { n.dValute = datum(f); });
    polje(KolonaTabele::Hitno, [&](const DbField &f) { n.hitno = f.asBool(); });
    polje(KolonaTabele::IdStatusa, [&](const DbField &f) { n.idStatusa = f.asInt(); });
    polje(KolonaTabele::Obrisan, [&](const DbField &f) { n.obrisan = f.asBool(); });
    // A NULL template id becomes none; any other value is read as an int.
    polje(KolonaTabele::IdSablona,
          [&](const DbField &f) { n.idSablona = f.isNull() ? std::nullopt : std::optional<qint32>(f.asInt()); });
    return n;
}

CitacRedaNaloga::CitacRedaNaloga(const DbRow &red)
{
    // The positions found in the first row are used for every later row, so all rows must have the
    // same columns in the same places.
    for (int k = 0; k < BrojKolonaTabele; ++k)
        m_kolone[size_t(k)] = red.findColumn(ImenaKolonaTabele()[k]);
}

const Nalog &CitacRedaNaloga::procitaj(const DbRow &red)
{
    // The kept record is overwritten in place; a field whose column is missing keeps its default,
    // since it is missing from every row.
    Nalog &n = m_nalog;
    const auto kolona = [this](KolonaTabele k) { return m_kolone[size_t(k)]; };
    // Texts go through UpisiTekst, so the record's byte arrays keep their room from row to row.
    const auto tekst = [&](KolonaTabele k, QByteArray &u) {
        if (const int i = kolona(k); i >= 0)
            UpisiTekst(u, red.text(i));
    };
    // As broj() above: none for NULL and for a text of blanks only.
    const auto broj = [&](KolonaTabele k, std::optional<qint64> &b) {
        const int i = kolona(k);
        if (i < 0)
            return;
        if (red.isNull(i)) {
            b.reset();
            return;
        }
        if (red.isNumber(i)) {  // read as one, without making a text of it
            b = red.asInt64(i);
            return;
        }
        const QByteArrayView t = red.text(i);
        // Blanks are first checked on the raw bytes; only a text with non-ASCII bytes is decoded,
        // so blanks such as a no-break space also count as none, while ASCII texts skip the
        // decoding.
        const bool prazan = t.trimmed().isEmpty();
        const bool samoAscii = std::all_of(t.begin(), t.end(), [](char c) { return uchar(c) < 0x80; });
        if (prazan || (!samoAscii && QString::fromUtf8(t).trimmed().isEmpty()))
            b.reset();
        else
            b = red.asInt64(i);
    };
    const auto ceo = [&](KolonaTabele k, qint32 &v) {
        if (const int i = kolona(k); i >= 0)
            v = qint32(red.asInt64(i));
    };
    const auto datum = [&](KolonaTabele k, QDate &d) {
        if (const int i = kolona(k); i >= 0)
            d = red.asDate(i);
    };
    const auto logicka = [&](KolonaTabele k, bool &v) {
        if (const int i = kolona(k); i >= 0)
            v = red.asBool(i);
    };
    ceo(KolonaTabele::Id, n.id);
    ceo(KolonaTabele::IdVrste, n.idVrste);
    tekst(KolonaTabele::Platilac, n.platilac);
    tekst(KolonaTabele::Primalac, n.primalac);
    broj(KolonaTabele::SifPl, n.sifPl);
    tekst(KolonaTabele::Opis, n.opis);
    tekst(KolonaTabele::Valuta, n.valuta);
    if (const int i = kolona(KolonaTabele::Iznos); i >= 0)
        n.iznos = red.asDouble(i);
    broj(KolonaTabele::Mod1, n.mod1);
    tekst(KolonaTabele::Poz1, n.poz1);
    tekst(KolonaTabele::RnPl, n.rnPl);
    broj(KolonaTabele::Mod2, n.mod2);
    tekst(KolonaTabele::Poz2, n.poz2);
    tekst(KolonaTabele::RnPr, n.rnPr);
    tekst(KolonaTabele::Mesto, n.mesto);
    datum(KolonaTabele::Datum, n.datum);
    datum(KolonaTabele::DValute, n.dValute);
    logicka(KolonaTabele::Hitno, n.hitno);
    ceo(KolonaTabele::IdStatusa, n.idStatusa);
    logicka(KolonaTabele::Obrisan, n.obrisan);
    if (const int i = kolona(KolonaTabele::IdSablona); i >= 0)
        n.idSablona = red.isNull(i) ? std::nullopt : std::optional<qint32>(qint32(red.asInt64(i)));
    return n;
}

QByteArray BrojBezNule(std::optional<qint64> broj)
{
    // none and 0 give empty, 97 gives "97".
    return broj && *broj != 0 ? QByteArray::number(*broj) : QByteArray();
}

// Unlike BrojBezNule, 0 gives "0".
QByteArray BrojIliPrazno(std::optional<qint64> broj) { return broj ? QByteArray::number(*broj) : QByteArray(); }
