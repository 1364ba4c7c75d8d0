/*
 * Fills the save-dialog request for an export entry, and streams the chosen orders from the
 * database into the writer for the entry's format.
 */
#include "exchange/IzvozENaloga.h"

#include "data/BazaNaloga.h"
#include "exchange/FormatIzvoza.h"
#include "exchange/IzvozUFajl.h"
#include "exchange/NalogZaIzvoz.h"

FileDialogRequest ZahtevZaIzvoz(int format, const QDateTime &sada)
{
    FileDialogRequest r;
    r.title = QStringLiteral("Izvoz naloga");
    // Only formats 6 and 8 get the XML filter and extension.
    if (JeXmlFormat(format)) {
        r.filter = QStringLiteral("XML (*.xml)");
        r.defaultSuffix = QStringLiteral("xml");
    } else {
        r.filter = QStringLiteral("TXT (*.txt)");
        r.defaultSuffix = QStringLiteral("txt");
    }
    // A number outside 0 to 9 has an empty caption, so the proposed name then starts with "_".
    r.proposedName = NazivFormata(format) + QLatin1Char('_') + sada.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    r.overwritePrompt = true;
    r.existingFolderOnly = true;
    return r;
}

void ExportNalozi(const QString &fileName, int format, const QList<int> &ids, BazaNaloga &baza, const QDate &danas)
{
    // Each order is written as it is read: the file never waits for all of them.
    const NaloziRedom nalozi = [&](const NaNalog &naNalog) { baza.NaloziZaIzvoz(ids, naNalog); };
    IzvozUFajlRedom(nalozi, fileName, format, QByteArray(), danas);
}
