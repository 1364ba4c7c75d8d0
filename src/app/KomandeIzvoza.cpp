#include "app/KomandeIzvoza.h"

#include "data/BazaExcel.h"
#include "exchange/IzvozENaloga.h"
#include "exchange/IzvozExcel.h"
#include "exchange/IzvozGreska.h"
#include "platform/Prompts.h"

void IzvozUENalog(const QList<int> &ids, int tag, BazaNaloga &baza, const QLocale &lokal, const Sat &sat)
{
    const auto sada = [&] { return sat ? sat() : QDateTime::currentDateTime(); };
    const QString fileName = prompts().saveFileName(ZahtevZaIzvoz(tag, sada()));
    if (fileName.isEmpty())
        return;
    if (ids.isEmpty()) {
        dlg::info(QStringLiteral("Niste selektovali nijedan nalog za export."));
        return;
    }
    try {
        ExportNalozi(fileName, tag, ids, baza, sada().date());
    } catch (const IzvozOdbijen &e) {
        dlg::error(e.message(lokal));
        return;
    }
    dlg::info(QStringLiteral("Export naloga je završen."));
}

void IzvozListeUExcel(BazaExcel &baza, const FilterNalogaVrednosti &filter)
{
    // The workbook holds the list as it is when the command runs: it is built before the
    // file is asked for, so that a list the sheet refuses is refused before the dialog.
    const ListaNalogaExcel lista = RadnaSveskaListe(baza, filter);
    const QString fajl = prompts().saveFileName(ZahtevSaveDialog1());
    if (fajl.isEmpty())
        return;
    lista.snimi(fajl);
}
