#include "exchange/IzvozENaloga.h"

#include "data/BazaNaloga.h"
#include "exchange/FormatIzvoza.h"
#include "exchange/IzvozGreska.h"
#include "exchange/IzvozUFajl.h"
#include "exchange/NalogZaIzvoz.h"

FileDialogRequest ZahtevZaIzvoz(int format, const QDateTime &sada)
{
    FileDialogRequest r;
    r.title = QStringLiteral("Izvoz naloga");
    if (JeXmlFormat(format)) {
        r.filter = QStringLiteral("XML (*.xml)");
        r.defaultSuffix = QStringLiteral("xml");
    } else {
        r.filter = QStringLiteral("TXT (*.txt)");
        r.defaultSuffix = QStringLiteral("txt");
    }
    r.proposedName = NazivFormata(format) + QLatin1Char('_') + sada.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    r.overwritePrompt = true;
    r.existingFolderOnly = true;
    return r;
}

void ExportNalozi(const QString &fileName, int format, const QList<int> &ids, BazaNaloga &baza, const QDate &danas,
                  const QLocale &lokal)
{
    if (ids.isEmpty()) {
        dlg::info(QStringLiteral("Niste selektovali nijedan nalog za export."));
        return;
    }
    const NaloziZaIzvoz nalozi = baza.NaloziZaIzvoz(ids);
    try {
        IzvozUFajl(nalozi, fileName, format, QByteArray(), danas);
    } catch (const IzvozOdbijen &e) {
        dlg::greska(e.message(lokal));
        return;
    }
    dlg::info(QStringLiteral("Export naloga je završen."));
}

void IzvozUENalog(const QList<int> &ids, int tag, BazaNaloga &baza, const QLocale &lokal, const Sat &sat)
{
    const auto sada = [&] { return sat ? sat() : QDateTime::currentDateTime(); };
    const QString fileName = prompts().saveFileName(ZahtevZaIzvoz(tag, sada()));
    if (fileName.isEmpty())
        return;
    ExportNalozi(fileName, tag, ids, baza, sada().date(), lokal);
}
