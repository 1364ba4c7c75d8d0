/*
 * Maps a format number to its writer and offers the result either as lines in memory or as a file.
 * PopuniIzvoz holds the one switch. LinijeIzvoza fills a fresh list through it, and
 * IzvozUFajlRedom hands it to SnimiListu as the callback that fills the list to be saved.
 */
#include "exchange/IzvozUFajl.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozPoRedovima.h"
#include "exchange/IzvozXml.h"
#include "exchange/IzvozZaglavlja.h"

namespace {

[[noreturn]] void nepodrzan() { throw IzvozGreska(QStringLiteral("Nepodrzan format izvoza naloga.")); }

}  // namespace

void PopuniIzvoz(ListaLinija &lista, const NaloziRedom &nalozi, int format, const QByteArray &maticniBroj,
                 const QDate &danas)
{
    switch (format) {
    case FormatErste:
    case FormatHalcom:
    case FormatHalcomNovi:
    case FormatOfficeBankingTXT:
    case FormatPostanska:
    // These six share IzvozPoRedovima, which switches on the format again; the cast is reached
    // only for the values listed.
    case FormatSocieteGenerale: return IzvozPoRedovima(lista, nalozi, FormatIzvoza(format), maticniBroj, danas);
    case FormatFX: return IzvozFX(lista, nalozi, danas);
    case FormatHalcomMulti: return IzvozHalcomMulti(lista, nalozi, danas);
    case FormatOfficeBankingXML: return IzvozOfficeBankingXML(lista, nalozi, danas);
    case FormatRaiffeisenXML: return IzvozRaiffeisenXML(lista, nalozi, maticniBroj, danas);
    }
    // A number that matches no case falls through to here.
    nepodrzan();
}

ListaLinija LinijeIzvoza(const NaloziZaIzvoz &nalozi, int format, const QByteArray &maticniBroj, const QDate &danas)
{
    ListaLinija lista;
    PopuniIzvoz(lista, Redom(nalozi), format, maticniBroj, danas);
    return lista;
}

void IzvozUFajlRedom(const NaloziRedom &nalozi, const QString &fileName, int format, const QByteArray &maticniBroj,
                     const QDate &danas)
{
    // An empty name marks a number with no format, and it is refused here so that SnimiListu is
    // never reached.
    if (NazivFormata(format).isEmpty())
        nepodrzan();  // before anything is created
    SnimiListu(fileName, [&](ListaLinija &lista) { PopuniIzvoz(lista, nalozi, format, maticniBroj, danas); });
}

void IzvozUFajl(const NaloziZaIzvoz &nalozi, const QString &fileName, int format, const QByteArray &maticniBroj,
                const QDate &danas)
{
    IzvozUFajlRedom(Redom(nalozi), fileName, format, maticniBroj, danas);
}
