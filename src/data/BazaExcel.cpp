#include "data/BazaExcel.h"

#include "data/JedinicaRada.h"
#include "platform/Database.h"

#include <QScopeGuard>
#include <iterator>
#include <utility>

namespace {

void tekst(DbQuery &q, const QString &ime, const QString &vrednost)
{
    q.paramByName(ime).setAsString(vrednost.isNull() ? QStringLiteral("") : vrednost);
}

// The columns the workbook holds, in the order they are selected, each read as a text
// (its bytes) or as a number. The sheet's reading and the check of what it may refuse
// both go by this table.
enum KolonaSveske { Platilac, Opis, Primalac, SifPl, Valuta, Iznos, RnPl, Mod1, Poz1, RnPr, Mod2, Poz2, Mesto, Kolona };
struct OpisKolone
{
    const char *ime;
    bool broj;
};
constexpr OpisKolone kKoloneSveske[Kolona] = {
    {"platilac", false}, {"opis", false},  {"primalac", false}, {"sif_pl", true}, {"valuta", false},
    {"iznos", true},     {"rn_pl", false}, {"mod_1", true},     {"poz_1", false}, {"rn_pr", false},
    {"mod_2", true},     {"poz_2", false}, {"mesto", false}};

}  // namespace

void BazaExcel::NaloziFiltera(const FilterNalogaVrednosti &filter, const std::function<void(const Nalog &)> &naNalog)
{
    // The list's statement with the columns the workbook holds: the same rows in the same order.
    QStringList sql = FilterNaloga(filter.bezDatuma, filter.limit);
    QStringList kolone;
    for (const OpisKolone &k : kKoloneSveske)
        kolone << QLatin1String(k.ime);
    sql[0] = QStringLiteral("select ") + kolone.join(QStringLiteral(", ")) + QStringLiteral(" from nalozi");
    const Operacija operacija(m_upit, sql);
    VeziFilterNaloga(m_upit, filter);

    int k[Kolona];
    Nalog n;
    const auto tekst = [&](const DbRow &red, int kolona, QByteArray &u) { UpisiTekst(u, red.text(k[kolona])); };
    // A model or code: none for NULL and for an empty text (a stored number is read as
    // one, without making a text of it).
    const auto broj = [&](const DbRow &red, int kolona) -> std::optional<qint64> {
        if (!red.isNumber(k[kolona]) && (red.isNull(k[kolona]) || red.text(k[kolona]).trimmed().isEmpty()))
            return std::nullopt;
        return red.asInt64(k[kolona]);
    };
    m_upit.forEachRow(
        [&](const DbRow &red) {
            for (int i = 0; i < Kolona; ++i)
                k[i] = red.column(QString::fromLatin1(kKoloneSveske[i].ime));
        },
        [&](const DbRow &red) {
            tekst(red, Platilac, n.platilac);
            tekst(red, Opis, n.opis);
            tekst(red, Primalac, n.primalac);
            n.sifPl = broj(red, SifPl);
            tekst(red, Valuta, n.valuta);
            n.iznos = red.asDouble(k[Iznos]);
            tekst(red, RnPl, n.rnPl);
            n.mod1 = broj(red, Mod1);
            tekst(red, Poz1, n.poz1);
            tekst(red, RnPr, n.rnPr);
            n.mod2 = broj(red, Mod2);
            tekst(red, Poz2, n.poz2);
            tekst(red, Mesto, n.mesto);
            naNalog(n);
        });
}

BazaExcel::RizikNaloga BazaExcel::NaloziFilteraSporni(const FilterNalogaVrednosti &filter, int najviseRedova,
                                                      int najduziTekst)
{
    const QString uslovi = UsloviFilteraNaloga(filter.bezDatuma).join(QLatin1Char('\n'));
    // A text whose bytes pass the length a cell holds may have more characters than that
    // (never fewer); a number column holding a text that is not blank may hold no number.
    QStringList sporno;
    for (const OpisKolone &k : kKoloneSveske)
        if (!k.broj)
            sporno << QStringLiteral("length(cast(%1 as blob)) > %2").arg(QLatin1String(k.ime)).arg(najduziTekst);
    for (const OpisKolone &k : kKoloneSveske)
        if (k.broj)
            sporno << QStringLiteral("(typeof(%1) in ('text', 'blob') and trim(%1) <> '')").arg(QLatin1String(k.ime));
    QStringList sql{QStringLiteral("select exists(select 1 from nalozi"), uslovi,
                    QStringLiteral("and (") + sporno.join(QStringLiteral(" or ")) + QStringLiteral(")) as sporni")};
    const bool mozePreko = filter.limit < 0 || filter.limit > najviseRedova;
    if (mozePreko)
        sql << QStringLiteral(", (select count(*) from (select 1 from nalozi") << uslovi
            << QStringLiteral("limit %1)) as redova").arg(najviseRedova + 1);
    const Operacija operacija(m_upit, sql);
    VeziFilterNaloga(m_upit, filter);
    RizikNaloga rizik;
    m_upit.forEachRow(nullptr, [&](const DbRow &red) {
        rizik.sporni = red.asInt64(0) != 0;
        rizik.previse = mozePreko && red.asInt64(1) > najviseRedova;
    });
    return rizik;
}

QList<Nalog> BazaExcel::NaloziFiltera(const FilterNalogaVrednosti &filter)
{
    QList<Nalog> nalozi;
    NaloziFiltera(filter, [&](const Nalog &n) { nalozi.append(n); });
    return nalozi;
}

void BazaExcel::UveziKomitente(const QList<UvezeniKomitent> &komitenti)
{
    // Prepared once, run for every row with its values bound anew.
    const Operacija operacija(m_upit,
                              {QStringLiteral("insert into komitenti (naziv,mesto,adresa,br_rn,id_rn,lista_rn,ptt)"),
                               QStringLiteral("VALUES (:naziv,:mesto,:adresa,:br_rn,:id_rn,:lista_rn,:ptt)")});
    JedinicaRada posao(m_transakcije);
    const QString naziv = QStringLiteral("naziv"), mesto = QStringLiteral("mesto"), adresa = QStringLiteral("adresa"),
                  brRn = QStringLiteral("br_rn"), idRn = QStringLiteral("id_rn"), listaRn = QStringLiteral("lista_rn"),
                  ptt = QStringLiteral("ptt");
    for (const UvezeniKomitent &k : komitenti) {
        tekst(m_upit, naziv, k.naziv);
        tekst(m_upit, mesto, k.mesto);
        tekst(m_upit, adresa, k.adresa);
        tekst(m_upit, brRn, k.brRn);
        m_upit.paramByName(idRn).setAsInt64(0);
        tekst(m_upit, listaRn, k.brRn + QStringLiteral("\r\n"));
        m_upit.paramByName(ptt).setAsInt64(k.ptt);
        m_upit.execute();
    }
    posao.potvrdi();
}

void BazaExcel::UveziNaloge(qint32 idVrste, const std::function<const NalogZaUnos *()> &sledeci)
{
    // Prepared once, run for every row with its values bound anew.
    const Operacija operacija(
        m_upit,
        {QStringLiteral("insert into nalozi (id_vrste,platilac,primalac,sif_pl,opis,valuta,iznos,mod_1,poz_1,"
                        "rn_pl,mod_2,poz_2,rn_pr,mesto,hitno,id_statusa,obrisan,id_sablona)"),
         QStringLiteral("VALUES (:id_vrste,:platilac,:primalac,:sif_pl,:opis,:valuta,:iznos,:mod_1,:poz_1,"
                        ":rn_pl,:mod_2,:poz_2,:rn_pr,:mesto,:hitno,:id_statusa,:obrisan,:id_sablona)")});
    JedinicaRada posao(m_transakcije);
    static const QString imena[] = {
        QStringLiteral("id_vrste"),   QStringLiteral("platilac"), QStringLiteral("primalac"),
        QStringLiteral("sif_pl"),     QStringLiteral("opis"),     QStringLiteral("valuta"),
        QStringLiteral("iznos"),      QStringLiteral("mod_1"),    QStringLiteral("poz_1"),
        QStringLiteral("rn_pl"),      QStringLiteral("mod_2"),    QStringLiteral("poz_2"),
        QStringLiteral("rn_pr"),      QStringLiteral("mesto"),    QStringLiteral("hitno"),
        QStringLiteral("id_statusa"), QStringLiteral("obrisan"),  QStringLiteral("id_sablona")};
    DbParam *p[std::size(imena)];
    for (size_t i = 0; i < std::size(imena); ++i)
        p[i] = &m_upit.paramByName(imena[i]);
    // The same for every row.
    p[0]->setAsInt64(idVrste);
    p[14]->setAsBool(false);
    p[15]->setAsInt64(1);
    p[16]->setAsBool(false);
    p[17]->setAsInt64(0);
    // A row's texts are bound where they lie, valid until the next row is asked for; the
    // parameters let go of them when the insert ends, however it ends.
    using T = NalogZaUnos;
    const std::pair<DbParam *, T::Tekst> tekstovi[] = {{p[1], T::Platilac}, {p[2], T::Primalac}, {p[4], T::Opis},
                                                       {p[5], T::Valuta},   {p[7], T::Mod1},     {p[8], T::Poz1},
                                                       {p[9], T::RnPl},     {p[10], T::Mod2},    {p[11], T::Poz2},
                                                       {p[12], T::RnPr},    {p[13], T::Mesto}};
    const auto pusti = qScopeGuard([&] {
        for (const auto &[param, t] : tekstovi)
            param->setAsUtf8View("");
    });
    while (const NalogZaUnos *sledeciNalog = sledeci()) {
        const NalogZaUnos &n = *sledeciNalog;
        for (const auto &[param, t] : tekstovi)
            param->setAsUtf8View(n.tekst(t));
        p[3]->setAsInt64(n.sifPl);
        p[6]->setAsDouble(n.iznos);
        m_upit.execute();
    }
    posao.potvrdi();
}
