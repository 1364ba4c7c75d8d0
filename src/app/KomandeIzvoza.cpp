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
    // The workbook of the list as it is now is built on a thread of its own while the file
    // is asked for. A list the sheet may refuse is waited for before the dialog, as its
    // refusal comes before the dialog.
    RadnaSveskaUPozadini sveska(baza.fajlBaze(), filter);
    if (RadnaSveskaListeSporna(baza, filter))
        sveska.lista();
    sveska.cekajPocetak();
    const QString fajl = prompts().saveFileName(ZahtevSaveDialog1());
    if (fajl.isEmpty())
        return;
    sveska.lista().snimi(fajl);
}
