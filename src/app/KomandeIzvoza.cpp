#include "app/KomandeIzvoza.h"

#include "exchange/IzvozENaloga.h"
#include "exchange/IzvozExcel.h"
#include "exchange/IzvozGreska.h"
#include "platform/Prompts.h"

#include <optional>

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
    // The file is asked for first and the orders read after it. A list the sheet may
    // refuse is read before the dialog, as its refusal comes before the dialog.
    std::optional<ListaNalogaExcel> lista;
    if (RadnaSveskaListeSporna(baza, filter))
        lista.emplace(RadnaSveskaListe(baza, filter));
    const QString fajl = prompts().saveFileName(ZahtevSaveDialog1());
    if (fajl.isEmpty())
        return;
    if (!lista)
        lista.emplace(RadnaSveskaListe(baza, filter));
    lista->snimi(fajl);
}
