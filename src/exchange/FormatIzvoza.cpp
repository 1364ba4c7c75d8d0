/*
 * Maps the FormatIzvoza numbers to their menu captions and lists the menu entries in number order.
 */
#include "exchange/FormatIzvoza.h"

namespace {

// Indexed by format number, so the order here must match the enum from 0 to 9.
const char *const kNazivi[] = {
    "ERSTE",
    "FX",
    "HALCOM",
    "HALCOM MULTI",
    "HALCOM NOVI",
    "OFFICE BANKING (TXT)",
    "OFFICE BANKING (XML)",
    "POŠTANSKA",
    "RAIFFEISEN (XML)",
    "SOCIETE GENERALE",
};

}  // namespace

QList<std::pair<QString, int>> StavkeMenijaIzvoza()
{
    QList<std::pair<QString, int>> out;
    // Relies on the tags running without gaps from FormatErste to FormatSocieteGenerale.
    for (int tag = FormatErste; tag <= FormatSocieteGenerale; ++tag)
        out.append({NazivFormata(tag), tag});
    return out;
}

QString NazivFormata(int format)
{
    if (format < FormatErste || format > FormatSocieteGenerale)
        return QString();
    return QString::fromUtf8(kNazivi[format]);
}

bool JeXmlFormat(int format) { return format == FormatOfficeBankingXML || format == FormatRaiffeisenXML; }
