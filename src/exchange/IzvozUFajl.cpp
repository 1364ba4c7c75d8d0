#include "exchange/IzvozUFajl.h"

#include "exchange/IzvozGreska.h"
#include "exchange/IzvozPoRedovima.h"
#include "exchange/IzvozXml.h"
#include "exchange/IzvozZaglavlja.h"

ListaLinija LinijeIzvoza(const NaloziZaIzvoz &nalozi, int format, const QByteArray &maticniBroj,
                         const QDate &danas)
{
    switch (format) {
    case FormatErste:
    case FormatHalcom:
    case FormatHalcomNovi:
    case FormatOfficeBankingTXT:
    case FormatPostanska:
    case FormatSocieteGenerale:
        return IzvozPoRedovima(nalozi, FormatIzvoza(format), maticniBroj, danas);
    case FormatFX:
        return IzvozFX(nalozi, danas);
    case FormatHalcomMulti:
        return IzvozHalcomMulti(nalozi, danas);
    case FormatOfficeBankingXML:
        return IzvozOfficeBankingXML(nalozi, danas);
    case FormatRaiffeisenXML:
        return IzvozRaiffeisenXML(nalozi, maticniBroj, danas);
    }
    throw IzvozGreska(QStringLiteral("Nepodrzan format izvoza naloga."));
}

void IzvozUFajl(const NaloziZaIzvoz &nalozi, const QString &fileName, int format, const QByteArray &maticniBroj,
                const QDate &danas)
{
    SnimiListu(LinijeIzvoza(nalozi, format, maticniBroj, danas), fileName);
}
